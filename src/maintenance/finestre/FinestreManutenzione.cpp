/*
 * Registers the maintenance windows with the window registry. Each entry builds its window on the
 * stack, shows it through mostraModale, and ends its life when that call returns. Form07 gets the
 * context's download function, Form91, Form92 and Form93 the archive-changed callback.
 */
#include "FinestreManutenzione.h"

#include "Form07.h"
#include "Form08.h"
#include "Form17.h"
#include "Form90.h"
#include "Form91.h"
#include "Form92.h"
#include "Form93.h"
#include "widgets/Modale.h"
#include "widgets/RegistroFinestre.h"

namespace karvel
{

namespace
{

// A window that tells the opener when the archive changed.
template <typename F> Apertura conAggiornamento()
{
    return [](const ContestoApertura &c) {
        F finestra(c.cartella, c.archivioCambiato, c.genitore);
        mostraModale(finestra);
    };
}

} // namespace

void registraFinestreManutenzione(RegistroFinestre &r)
{
    using W = Finestra;
    r.registra(W::Form07, [](const ContestoApertura &c) {
        Form07 finestra(c.cartella, c.scaricaDalServer, c.genitore);
        mostraModale(finestra);
    });
    r.registra(W::Form08, [](const ContestoApertura &c) {
        Form08 finestra(c.genitore);
        mostraModale(finestra);
    });
    r.registra(W::Form17, aperturaModale<Form17>());
    r.registra(W::Form90, aperturaModale<Form90>());
    r.registra(W::Form91, conAggiornamento<Form91>());
    r.registra(W::Form92, conAggiornamento<Form92>());
    r.registra(W::Form93, [](const ContestoApertura &c) {
        Form93 finestra(c.cartella, c.archivioCambiato, c.genitore);
        // Form93 also reports a completed update to the opener through the context's
        // copiaWebUsata.
        QObject::connect(&finestra, &Form93::aggiornamentoEseguito, c.copiaWebUsata);
        mostraModale(finestra);
    });
}

} // namespace karvel
