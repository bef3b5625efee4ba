#include "FinestreOmbraCiclica.h"

#include "Form73.h"
#include "widgets/RegistroFinestre.h"

namespace karvel
{

void registraFinestreOmbraCiclica(RegistroFinestre &registro)
{
    registro.registra(Finestra::Form73, aperturaModale<Form73>(), &Form73::staticMetaObject);
}

} // namespace karvel
