/*
 * Registers Form66 as the VEnTO method window, opened through aperturaModale.
 */
#include "FinestreVento.h"

#include "Form66.h"
#include "widgets/FinestreMetodi.h"
#include "widgets/RegistroFinestre.h"

namespace karvel
{

void registraFinestreVento(RegistroFinestre &registro)
{
    registro.registra(finestraMetodo(Metodo::Vento), aperturaModale<Form66>(), &Form66::staticMetaObject);
}

} // namespace karvel
