#include "FinestreSomma.h"

#include "Form75.h"
#include "widgets/RegistroFinestre.h"

namespace karvel
{

void registraFinestreSomma(RegistroFinestre &registro)
{
    registro.registra(Finestra::Form75, aperturaModale<Form75>(), &Form75::staticMetaObject);
}

} // namespace karvel
