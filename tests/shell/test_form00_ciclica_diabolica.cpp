// The methods menu opens the OMBRA CICLICA and DETERMINATA DIABOLICA windows
// with their engines (ESEGUI LA RICERCA enabled).

#include "ProgrammaProva.h"
#include "methods/determinata_diabolica/finestre/Form74.h"
#include "methods/ombra_ciclica/finestre/Form73.h"

#include <QAction>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace karvel;
using namespace karvel::test;

TEST(Form00Metodi, CiclicaEDiabolicaConIlLoroMotore)
{
    ProgrammaProva p;
    // Slot 7 of the AccettazioneDisclaimer record is set to 1 and written before Form00 is built
    // on the same folder.
    RecordOpzioni accettato;
    accettato.i[7] = 1;
    p.impostazioni().scrivi(Impostazioni::AccettazioneDisclaimer, accettato);
    Form00 f(p.t.cartella());
    bool ciclica = false, diabolica = false;
    // Each dialog the menu opens goes to this callback. It notes whether that window's Command1 is
    // enabled and accepts the dialog.
    Risponditore r({}, [&](QDialog &d) {
        if (auto *w = qobject_cast<Form73 *>(&d))
            ciclica = w->Command1()->isEnabled();
        if (auto *w = qobject_cast<Form74 *>(&d))
            diabolica = w->Command1()->isEnabled();
        return QDialog::Accepted;
    });
    // The menu items are looked up by their object names.
    f.voce(QStringLiteral("mnuMet(2)"))->trigger();
    f.voce(QStringLiteral("mnuMet(3)"))->trigger();
    EXPECT_TRUE(ciclica);
    EXPECT_TRUE(diabolica);
}
