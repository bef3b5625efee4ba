#include "FinestreDeterminataDiabolica.h"

#include "Form74.h"
#include "widgets/RegistroFinestre.h"

namespace karvel
{

void registraFinestreDeterminataDiabolica(RegistroFinestre &registro)
{
    registro.registra(Finestra::Form74, aperturaModale<Form74>(), &Form74::staticMetaObject);
}

} // namespace karvel
