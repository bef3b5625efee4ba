/*
 * Registers each table window in the registry with a modal opener. Form20, Form30 and Form40 also
 * pass their meta-object; the other five are registered without one.
 */
#include "FinestreTabelle.h"

#include "Form20.h"
#include "Form21.h"
#include "Form22.h"
#include "Form23.h"
#include "Form24.h"
#include "Form30.h"
#include "Form40.h"
#include "Form41.h"
#include "widgets/RegistroFinestre.h"

namespace karvel
{

void registraFinestreTabelle(RegistroFinestre &r)
{
    r.registra(Finestra::Form20, aperturaModale<Form20>(), &Form20::staticMetaObject);
    r.registra(Finestra::Form30, aperturaModale<Form30>(), &Form30::staticMetaObject);
    r.registra(Finestra::Form40, aperturaModale<Form40>(), &Form40::staticMetaObject);
    // Form21 to Form24 are opened from Form20 through the registry by their Finestra value.
    r.registra(Finestra::Form21, aperturaModale<Form21>());
    r.registra(Finestra::Form22, aperturaModale<Form22>());
    r.registra(Finestra::Form23, aperturaModale<Form23>());
    r.registra(Finestra::Form24, aperturaModale<Form24>());
    r.registra(Finestra::Form41, aperturaModale<Form41>());
}

} // namespace karvel
