/*
 * Registers the OMBRA SOMMA window as a modal Form75 and gives the shared sum dialog this method's
 * record, its caption and its default interval.
 */
#include "FinestreSomma.h"

#include "Form75.h"
#include "methods/common/finestre/FormDialogoMetodi.h"
#include "methods/somma/motore/OmbraSomma.h"
#include "widgets/FinestreMetodi.h"
#include "widgets/RegistroFinestre.h"

namespace karvel
{

void registraFinestreSomma(RegistroFinestre &registro)
{
    registro.registra(finestraMetodo(Metodo::OmbraSomma), aperturaModale<Form75>(), &Form75::staticMetaObject);
    registraSommeDialogo({ParametriMetodo::RecordSomma, QStringLiteral("Ombra SOMMA"), SommePredefiniteSomma});
}

} // namespace karvel
