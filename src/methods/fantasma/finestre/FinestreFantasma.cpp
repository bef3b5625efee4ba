#include "FinestreFantasma.h"

#include "Form72.h"
#include "widgets/RegistroFinestre.h"

namespace karvel
{

void registraFinestreFantasma(RegistroFinestre &registro)
{
    registro.registra(Finestra::Form72, aperturaModale<Form72>(), &Form72::staticMetaObject);
}

} // namespace karvel
