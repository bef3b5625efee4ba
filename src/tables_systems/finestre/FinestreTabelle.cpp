#include "FinestreTabelle.h"

#include "Form20.h"
#include "Form30.h"
#include "Form40.h"
#include "widgets/RegistroFinestre.h"

namespace karvel
{

void registraFinestreTabelle(RegistroFinestre &r)
{
    r.registra(Finestra::Form20, aperturaModale<Form20>(), &Form20::staticMetaObject);
    r.registra(Finestra::Form30, aperturaModale<Form30>(), &Form30::staticMetaObject);
    r.registra(Finestra::Form40, aperturaModale<Form40>(), &Form40::staticMetaObject);
}

} // namespace karvel
