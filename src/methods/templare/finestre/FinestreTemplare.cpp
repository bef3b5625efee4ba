/*
 * Registers the OMBRA TEMPLARE window as a modal Form77, and registers the sums entry for the
 * TEMPLARE settings record with its default sums.
 */
#include "FinestreTemplare.h"

#include "Form77.h"
#include "methods/common/finestre/FormDialogoMetodi.h"
#include "methods/templare/motore/OmbraTemplare.h"
#include "widgets/FinestreMetodi.h"
#include "widgets/RegistroFinestre.h"

namespace karvel
{

void registraFinestreTemplare(RegistroFinestre &registro)
{
    registro.registra(finestraMetodo(Metodo::OmbraTemplare), aperturaModale<Form77>(), &Form77::staticMetaObject);
    registraSommeDialogo({ParametriMetodo::RecordTemplare, QStringLiteral("Ombra TEMPLARE"), SommePredefiniteTemplare});
}

} // namespace karvel
