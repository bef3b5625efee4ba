// The main window's first methods item opens the OMBRA window with its engine.

#include "ProgrammaProva.h"
#include "methods/ombra/finestre/Form70.h"

#include <QAction>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace karvel;
using namespace karvel::test;

TEST(Form00Metodi, OmbraApreForm70)
{
    ProgrammaProva p;
    RecordOpzioni accettato;
    accettato.i[7] = 1;
    // The disclaimer record is written before Form00 is built on the same folder.
    p.impostazioni().scrivi(Impostazioni::AccettazioneDisclaimer, accettato);
    Form00 f(p.t.cartella());
    bool ombra = false;
    bool esegui = false;
    // Notes that a Form70 was shown and whether its Command1 is enabled. Every dialog, Form70 or
    // not, is accepted.
    Risponditore r({}, [&](QDialog &d) {
        if (auto *o = qobject_cast<Form70 *>(&d)) {
            ombra = true;
            esegui = o->Command1()->isEnabled();
        }
        return QDialog::Accepted;
    });
    // mnuMet(0) is the first methods item.
    f.voce(QStringLiteral("mnuMet(0)"))->trigger();
    EXPECT_TRUE(ombra);
    EXPECT_TRUE(esegui);
}
