#include "FinestreVento.h"

#include "Form66.h"
#include "widgets/RegistroFinestre.h"

namespace karvel
{

void registraFinestreVento(RegistroFinestre &registro)
{
    registro.registra(Finestra::Form66, aperturaModale<Form66>(), &Form66::staticMetaObject);
}

} // namespace karvel
