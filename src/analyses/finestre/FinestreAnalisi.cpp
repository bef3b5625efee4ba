#include "FinestreAnalisi.h"

#include "Form50.h"
#include "widgets/RegistroFinestre.h"

namespace karvel
{

void registraFinestreAnalisi(RegistroFinestre &r)
{
    r.registra(Finestra::Form50, aperturaModale<Form50>(), &Form50::staticMetaObject);
}

} // namespace karvel
