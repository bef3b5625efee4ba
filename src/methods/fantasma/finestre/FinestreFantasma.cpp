/*
 * Adds the FANTASMA window to the registry, opened modally as a Form72, together with its
 * meta-object.
 */
#include "FinestreFantasma.h"

#include "Form72.h"
#include "widgets/FinestreMetodi.h"
#include "widgets/RegistroFinestre.h"

namespace karvel
{

void registraFinestreFantasma(RegistroFinestre &registro)
{
    registro.registra(finestraMetodo(Metodo::Fantasma), aperturaModale<Form72>(), &Form72::staticMetaObject);
}

} // namespace karvel
