/*
 * Adds the DETERMINATA DIABOLICA method's window to the registry, opened modally as a Form74,
 * together with its meta-object.
 */
#include "FinestreDeterminataDiabolica.h"

#include "Form74.h"
#include "widgets/FinestreMetodi.h"
#include "widgets/RegistroFinestre.h"

namespace karvel
{

void registraFinestreDeterminataDiabolica(RegistroFinestre &registro)
{
    registro.registra(finestraMetodo(Metodo::DeterminataDiabolica), aperturaModale<Form74>(), &Form74::staticMetaObject);
}

} // namespace karvel
