// Pictures of the browsing, calendar and notes windows on the real archive, in
// the folder KARVEL_SCHERMATE names. A tool, not a test: it checks nothing and
// is run by hand (build/tests/karvel_schermate).

#include "core/Appunti.h"
#include "core/Impostazioni.h"
#include "maintenance/motore/RicostruzioneArchivi.h"
#include "shell/finestre/Form02.h"
#include "shell/finestre/Form03.h"
#include "shell/finestre/Form05.h"
#include "shell/finestre/Form16.h"
#include "support/Fixture.h"
#include "support/Schermata.h"
#include "widgets/EtichettaCliccabile.h"
#include "widgets/Form95.h"
#include "widgets/Form96.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace karvel;
using karvel::test::CartellaTemporanea;
using karvel::test::schermata;

TEST(Schermate, ConsultazioneCalendariEAppunti)
{
    // FAIL stops the case here when no picture folder is named.
    if (qEnvironmentVariableIsEmpty("KARVEL_SCHERMATE"))
        FAIL() << "KARVEL_SCHERMATE must name the folder of the pictures";
    CartellaTemporanea t;
    // The text archive is written into the prepared folder and the archives are rebuilt from it,
    // so the windows read the real draws.
    t.preparaStatistiche();
    t.scrivi(CartellaProgramma::ArchivioTesto, karvel::test::archivioReale());
    ASSERT_TRUE(ricostruisciArchivi(t.cartella()).ok());

    // Scrolls the row into view before clicking its centre, since the rectangle of a row outside
    // the viewport would put the click off the list.
    auto scegli = [](Form02 &f, int riga) {
        QListWidget *l = f.List1();
        l->scrollToItem(l->item(riga));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(riga)).center());
    };
    {
        // The years picture is taken before anything is chosen. Then a row is chosen twice, around
        // a click on Command(1).
        Form02 f(t.cartella(), Form02::Consultazione);
        schermata(f, QStringLiteral("form02_anni"));
        scegli(f, 0);
        QTest::mouseClick(f.Command(1), Qt::LeftButton);
        scegli(f, 0);
        QTest::mouseClick(f.Text1(3), Qt::LeftButton);
        QTest::mouseClick(f.Text1(24), Qt::LeftButton);
        f.List1()->setFocus();
        schermata(f, QStringLiteral("form02_consultazione"));
        QTest::mouseClick(f.Option1(2), Qt::LeftButton);
        QTest::mouseClick(f.Option2(2), Qt::LeftButton);
        QTest::mouseClick(f.Command(5), Qt::LeftButton);
        schermata(f, QStringLiteral("form02_storico"));
    }
    {
        // Shown first, so that the window can be activated and take the typed keys.
        Form02 f(t.cartella(), Form02::Correzione);
        f.show();
        scegli(f, 0);
        QTest::mouseClick(f.Command(1), Qt::LeftButton);
        scegli(f, 1);
        QTest::mouseClick(f.Command(7), Qt::LeftButton);
        f.activateWindow();
        static_cast<void>(QTest::qWaitForWindowActive(&f)); // best effort: only the picture depends on it
        QCoreApplication::processEvents();
        // Types 9 in the first box, then Tab moves focus away before the picture.
        QTest::keyClicks(f.Text1(1), "9");
        QTest::keyClick(f.Text1(1), Qt::Key_Tab);
        QCoreApplication::processEvents();
        schermata(f, QStringLiteral("form02_correzione"));
    }
    {
        RecordAppunti r;
        // Six numbers noted in the general notes before Form95 opens and reads them.
        for (int n : {3, 17, 29, 45, 71, 88})
            r.nota(n, true);
        scriviAppunti(t.cartella(), r);
        Form95 f(t.cartella());
        schermata(f, QStringLiteral("form95"));
        // The wheels' notes start empty, and only wheel index 5 gets three numbers.
        AppuntiRuote ruote{};
        for (int n : {7, 21, 64})
            ruote[5].nota(n, true);
        scriviAppuntiRuote(t.cartella(), ruote);
        Form96 g(t.cartella());
        schermata(g, QStringLiteral("form96_vuota"));
        // The picture before the click shows the notes window as it opens; the one after shows it
        // after Label4(6) is clicked.
        QTest::mouseClick(g.Label4(6), Qt::LeftButton);
        schermata(g, QStringLiteral("form96"));
    }
    {
        Form03 f(t.cartella());
        schermata(f, QStringLiteral("form03_oggi"));
        // A fixed month, so this picture does not depend on the day the tool runs, unlike the
        // first one.
        f.mostraMese(2026, 8);
        schermata(f, QStringLiteral("form03_agosto"));
        RecordOpzioni r;
        // A default record is written before Form05 is made.
        Impostazioni(t.cartella()).scrivi(Impostazioni::EstrazioneDaVisualizzare, r);
        Form05 v(t.cartella());
        schermata(v, QStringLiteral("form05"));
        Form16 y(t.cartella());
        schermata(y, QStringLiteral("form16"));
    }
}
