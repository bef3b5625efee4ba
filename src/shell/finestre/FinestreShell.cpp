// The shell's windows that other windows open. Each window, once it exists,
// is given here with one line; every command that shows it is then enabled.

#include "FinestreShell.h"

#include "Form01.h"
#include "Form02.h"
#include "Form03.h"
#include "Form05.h"
#include "Form12.h"
#include "Form15.h"
#include "Form16.h"
#include "Form99.h"
#include "widgets/Form96.h"
#include "widgets/Modale.h"
#include "widgets/RegistroFinestre.h"

#include <memory>

namespace karvel
{

void registraFinestreShell(RegistroFinestre &r)
{
    using W = Finestra;
    r.registra(W::Form15, aperturaModale<Form15>());
    r.registra(W::Form99, aperturaModale<Form99>());
    r.registra(W::Form12, [](const ContestoApertura &c) {
        Form12 finestra(c.cartella, c.genitore);
        QObject::connect(&finestra, &Form12::sfondoApplicato, c.sfondoCambiato);
        mostraModale(finestra);
    });
    r.registra(W::Form01, [](const ContestoApertura &c) {
        Form01 finestra(c.cartella, c.archivioCambiato, c.genitore);
        mostraModale(finestra);
    });
    // The mode the main window last set stays for every later opening, whoever opens it.
    r.registra(
        W::Form02,
        [ultimoModo = std::make_shared<int>(0)](const ContestoApertura &c) {
            if (c.modo != 0)
                *ultimoModo = c.modo;
            Form02 finestra(c.cartella, *ultimoModo, c.genitore);
            if (c.estrazioneRichiesta > 0)
                finestra.mostraRichiesta(c.estrazioneRichiesta, c.ruotaRichiesta, c.numeriRichiesti);
            mostraModale(finestra);
        },
        &Form02::staticMetaObject);
    r.registra(W::Form03, aperturaModale<Form03>(), &Form03::staticMetaObject);
    r.registra(W::Form05, aperturaModale<Form05>());
    r.registra(W::Form16, aperturaModale<Form16>());
    r.registra(W::Form96, aperturaModale<Form96>());
}

} // namespace karvel
