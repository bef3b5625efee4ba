/*
 * Registers Form78 for AmboReale and Form71 for its DIAMETRALE GEMELLA variant; each opens modally
 * under its method's window entry.
 */
#include "FinestreAmboReale.h"

#include "Form78.h"
#include "widgets/FinestreMetodi.h"
#include "widgets/RegistroFinestre.h"

namespace karvel
{

void registraFinestreAmboReale(RegistroFinestre &registro)
{
    registro.registra(finestraMetodo(Metodo::AmboReale), aperturaModale<Form78>(), &Form78::staticMetaObject);
    registro.registra(finestraMetodo(Metodo::AmboRealeDiametraleGemella), aperturaModale<Form71>(), &Form71::staticMetaObject);
}

} // namespace karvel
