/*
 * Registers the OMBRA method window, opened modally as Form70, under Form70's meta-object.
 */
#include "FinestreOmbra.h"

#include "Form70.h"
#include "widgets/FinestreMetodi.h"
#include "widgets/RegistroFinestre.h"

namespace karvel
{

void registraFinestreOmbra(RegistroFinestre &registro)
{
    registro.registra(finestraMetodo(Metodo::Ombra), aperturaModale<Form70>(), &Form70::staticMetaObject);
}

} // namespace karvel
