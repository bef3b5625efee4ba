#include "FinestreTemplare.h"

#include "Form77.h"
#include "widgets/RegistroFinestre.h"

namespace karvel
{

void registraFinestreTemplare(RegistroFinestre &registro)
{
    registro.registra(Finestra::Form77, aperturaModale<Form77>(), &Form77::staticMetaObject);
}

} // namespace karvel
