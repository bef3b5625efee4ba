/*
 * Registers the analysis windows with the window registry. Four of them open through
 * aperturaModale, and Form61 opens through its own opener, which checks its results before
 * anything is shown.
 */
#include "FinestreAnalisi.h"

#include "ControlliAnalisi.h"
#include "Form10.h"
#include "Form50.h"
#include "Form55.h"
#include "Form60.h"
#include "Form61.h"
#include "widgets/RegistroFinestre.h"

namespace karvel
{

void registraFinestreAnalisi(RegistroFinestre &r)
{
    r.registra(Finestra::Form50, aperturaModale<Form50>(), &Form50::staticMetaObject);
    r.registra(Finestra::Form55, aperturaModale<Form55>(), &Form55::staticMetaObject);
    r.registra(Finestra::Form60, aperturaModale<Form60>(), &Form60::staticMetaObject);
    r.registra(Finestra::Form10, aperturaModale<Form10>(), &Form10::staticMetaObject);
    // Results that cannot be shown give their notice instead.
    r.registra(Finestra::Form61, [](const ContestoApertura &c) {
        // The window is built first so that valido() can judge the results. When they are refused,
        // only the notice appears, and the unshown window is destroyed as the lambda returns.
        Form61 risultati(c.cartella, c.genitore);
        if (!risultati.valido()) {
            analisi::avvisa(c.genitore, risultati.avviso());
            return;
        }
        mostraModale(risultati);
    });
}

} // namespace karvel
