/*
 * Registers the OMBRA CICLICA window with the registry, found by its method and opened as a modal
 * Form73.
 */
#include "FinestreOmbraCiclica.h"

#include "Form73.h"
#include "widgets/FinestreMetodi.h"
#include "widgets/RegistroFinestre.h"

namespace karvel
{

void registraFinestreOmbraCiclica(RegistroFinestre &registro)
{
    registro.registra(finestraMetodo(Metodo::OmbraCiclica), aperturaModale<Form73>(), &Form73::staticMetaObject);
}

} // namespace karvel
