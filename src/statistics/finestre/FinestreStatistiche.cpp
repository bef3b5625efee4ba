/*
 * Registers each statistics window with the window registry, pairing its Finestra id with a
 * factory that opens it modally. Every window except Form89 also gets its Qt meta-object.
 */
#include "FinestreStatistiche.h"

#include "Form80.h"
#include "Form82.h"
#include "Form83.h"
#include "Form84.h"
#include "Form86.h"
#include "Form87.h"
#include "Form88.h"
#include "Form89.h"
#include "widgets/RegistroFinestre.h"

namespace karvel
{

void registraFinestreStatistiche(RegistroFinestre &r)
{
    using W = Finestra;
    // Form82 and Form83 are the windows Form80 opens, and Form80 enables its DATI STATISTICI
    // button only when the registry reports Form83 available.
    r.registra(W::Form80, aperturaModale<Form80>(), &Form80::staticMetaObject);
    r.registra(W::Form82, aperturaModale<Form82>(), &Form82::staticMetaObject);
    r.registra(W::Form83, aperturaModale<Form83>(), &Form83::staticMetaObject);
    r.registra(W::Form84, aperturaModale<Form84>(), &Form84::staticMetaObject);
    r.registra(W::Form86, aperturaModale<Form86>(), &Form86::staticMetaObject);
    r.registra(W::Form87, aperturaModale<Form87>(), &Form87::staticMetaObject);
    r.registra(W::Form88, aperturaModale<Form88>(), &Form88::staticMetaObject);
    r.registra(W::Form89, aperturaModale<Form89>());
}

} // namespace karvel
