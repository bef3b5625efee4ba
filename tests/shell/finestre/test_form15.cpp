/*
 * Tests the options window Form15 against a settings file of 100 fixed-length records: record 1
 * holds the two extraction checks and record 2 holds the automatic dating choice and its days.
 * Each test writes a file into a temporary folder and opens the window on screen through
 * FinestraForm15. It then clicks as a user would and compares the whole file byte for byte with an
 * expected file, built by swapping single records into the original. The tests cover loading,
 * which record each tab's APPLICA writes, FINE writing nothing, and the Form04 notice when the
 * file cannot be written.
 */
#include "core/Impostazioni.h"
#include "shell/finestre/Form15.h"
#include "support/Fixture.h"
#include "support/Schermata.h"
#include "widgets/Form04.h"
#include "widgets/Modale.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace karvel;
using karvel::test::CartellaTemporanea;

namespace
{

// Builds a record whose eight 16-bit fields take the given values in order.
RecordOpzioni record(std::array<int16_t, 8> campi)
{
    RecordOpzioni r;
    r.i = campi;
    return r;
}

// A settings file of 100 records: the two option records as given, and every
// other record filled with recognisable values, so a stray write shows.
QByteArray fileImpostazioni(const RecordOpzioni &controlli, const RecordOpzioni &datazione)
{
    // Record n gets n in its first field and 11 to 77 in the rest, so every filler record differs
    // from the others and from both option records; a write to the wrong record changes the bytes.
    std::vector<RecordOpzioni> records(100);
    for (int n = 1; n <= 100; ++n)
        records[static_cast<std::size_t>(n - 1)] = record({static_cast<int16_t>(n), 11, 22, 33, 44, 55, 66, 77});
    records[0] = controlli;
    records[1] = datazione;
    return codificaTutti(records);
}

// The file with record n replaced.
QByteArray conRecord(QByteArray file, int n, const RecordOpzioni &r)
{
    // Records are numbered from 1 and each is Lunghezza bytes long, so record n starts at
    // (n-1)*Lunghezza; for example, record 2 starts one record length in. The file is taken by
    // value, so the caller's copy is untouched.
    file.replace((n - 1) * RecordOpzioni::Lunghezza, RecordOpzioni::Lunghezza, codifica(r));
    return file;
}

// Field 0 drives Check3 and field 1 drives Check4, as the cases of CaricaIRecordUnoEDue show:
// {1,0} ticks only Check3 and {0,1} ticks only Check4.
const RecordOpzioni ControlliInstallazione = record({1, 1, 0, 0, 0, 0, 0, 0});
// A nonzero first field means automatic dating and counts the ticked days, and field d holds d
// when day d is ticked; days 3, 5 and 7 give {3,0,0,3,0,5,0,7}.
const RecordOpzioni DatazioneInstallazione = record({3, 0, 0, 3, 0, 5, 0, 7});

// Waiting for exposure before any test clicks lets the mouse events reach real widget geometry.
struct FinestraForm15 {
    explicit FinestraForm15(const CartellaProgramma &c) : f(c)
    {
        f.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
    }
    // Presses six pixels from the left edge at half height, which stays inside push buttons and on
    // the box of check and radio buttons.
    void clic(QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }
    // Lists the ticked days among 1 to 7 in ascending order.
    std::vector<int> giorniSpuntati() const
    {
        std::vector<int> out;
        for (int d = 1; d <= 7; ++d)
            if (f.Check1(d)->isChecked())
                out.push_back(d);
        return out;
    }
    Form15 f;
};

} // namespace

TEST(Form15, CaricaIRecordUnoEDue)
{
    struct Caso {
        const char *nome;
        RecordOpzioni controlli, datazione;
        bool automatica;
        std::vector<int> giorni;
        bool doppi, zeri;
    };
    // In the second case the first field is zero, so day 3 stored in field 3 stays unticked. In
    // the third case a first field of 2 with no day fields set still shows automatic mode with no
    // days.
    const Caso casi[] = {
        {"installazione", ControlliInstallazione, DatazioneInstallazione, true, {3, 5, 7}, true, true},
        {"manuale con giorni rimasti nel record",
         record({0, 1, 0, 0, 0, 0, 0, 0}),
         record({0, 1, 0, 3, 0, 0, 0, 0}),
         false,
         {},
         false,
         true},
        {"automatica senza giorni", record({1, 0, 0, 0, 0, 0, 0, 0}), record({2, 0, 0, 0, 0, 0, 0, 0}), true, {}, true, false},
        {"tutti i giorni",
         record({0, 0, 0, 0, 0, 0, 0, 0}),
         record({7, 1, 2, 3, 4, 5, 6, 7}),
         true,
         {1, 2, 3, 4, 5, 6, 7},
         false,
         false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        CartellaTemporanea t;
        t.scrivi(CartellaProgramma::Opzioni, fileImpostazioni(c.controlli, c.datazione));
        FinestraForm15 w(t.cartella());
        EXPECT_EQ(w.f.windowTitle(), "Opzioni.");
        EXPECT_EQ(w.f.SSTab1()->currentIndex(), 0);
        EXPECT_EQ(w.f.SSTab1()->tabText(0), "Datazione automatica");
        EXPECT_EQ(w.f.SSTab1()->tabText(1), "Controllo estrazioni");
        EXPECT_EQ(w.f.Option1(1)->isChecked(), c.automatica);
        EXPECT_EQ(w.f.Option1(0)->isChecked(), !c.automatica);
        // Frame1 holds the day boxes and is visible only while automatic dating is chosen.
        EXPECT_EQ(w.f.Frame1()->isVisible(), c.automatica);
        EXPECT_EQ(w.giorniSpuntati(), c.giorni);
        EXPECT_EQ(w.f.Check3()->isChecked(), c.doppi);
        EXPECT_EQ(w.f.Check4()->isChecked(), c.zeri);
    }
}

// With no settings file, the window falls back to manual dating with both checks off.
TEST(Form15, UnFileMancanteValeDatazioneManualeSenzaControlli)
{
    CartellaTemporanea t;
    FinestraForm15 w(t.cartella());
    EXPECT_TRUE(w.f.Option1(0)->isChecked());
    EXPECT_FALSE(w.f.Frame1()->isVisible());
    EXPECT_FALSE(w.f.Check3()->isChecked());
    EXPECT_FALSE(w.f.Check4()->isChecked());
}

TEST(Form15, ApplicaSenzaModificheRiscriveGliStessiByte)
{
    CartellaTemporanea t;
    const QByteArray originale = fileImpostazioni(ControlliInstallazione, DatazioneInstallazione);
    t.scrivi(CartellaProgramma::Opzioni, originale);
    FinestraForm15 w(t.cartella());
    w.clic(w.f.Command1());
    w.f.SSTab1()->setCurrentIndex(1);
    // APPLICA on each tab with nothing changed must reproduce the original bytes exactly.
    w.clic(w.f.Command4());
    EXPECT_EQ(t.leggi(CartellaProgramma::Opzioni), originale);
    EXPECT_TRUE(w.f.isVisible()); // APPLICA leaves the window open
    karvel::test::schermata(w.f, QStringLiteral("form15_controlli"));
    w.f.SSTab1()->setCurrentIndex(0);
    karvel::test::schermata(w.f, QStringLiteral("form15_datazione"));
}

TEST(Form15, OgniApplicaScriveSoloIlRecordDellaSuaScheda)
{
    CartellaTemporanea t;
    const QByteArray originale = fileImpostazioni(ControlliInstallazione, DatazioneInstallazione);
    t.scrivi(CartellaProgramma::Opzioni, originale);
    FinestraForm15 w(t.cartella());

    // Monday on, Saturday off, and a check changed on the other tab.
    w.clic(w.f.Check1(2));
    w.clic(w.f.Check1(7));
    w.f.SSTab1()->setCurrentIndex(1);
    w.clic(w.f.Check3());
    w.f.SSTab1()->setCurrentIndex(0);
    w.clic(w.f.Command1());
    // Ticking day 2 and unticking day 7 turns days 3,5,7 into 2,3,5. The count stays 3, field 2
    // becomes 2 and field 7 becomes 0. The Check3 change on the other tab is not part of this
    // write.
    const QByteArray dopoDatazione = conRecord(originale, 2, record({3, 0, 2, 3, 0, 5, 0, 0}));
    EXPECT_EQ(t.leggi(CartellaProgramma::Opzioni), dopoDatazione);

    w.f.SSTab1()->setCurrentIndex(1);
    w.clic(w.f.Command4());
    // Only now does record 1 take the Check3 change, its first field going from 1 to 0.
    EXPECT_EQ(t.leggi(CartellaProgramma::Opzioni), conRecord(dopoDatazione, 1, record({0, 1, 0, 0, 0, 0, 0, 0})));
}

TEST(Form15, DatazioneManualeAzzeraIlRecordEIlRiquadroScompare)
{
    CartellaTemporanea t;
    const QByteArray originale = fileImpostazioni(ControlliInstallazione, DatazioneInstallazione);
    t.scrivi(CartellaProgramma::Opzioni, originale);
    FinestraForm15 w(t.cartella());
    w.clic(w.f.Option1(0));
    EXPECT_FALSE(w.f.Frame1()->isVisible());
    EXPECT_EQ(w.giorniSpuntati(), (std::vector<int>{3, 5, 7})); // hidden, not cleared
    w.clic(w.f.Command1());
    // Manual dating stores an all-zero record 2, even though the days remain ticked in the hidden
    // frame.
    EXPECT_EQ(t.leggi(CartellaProgramma::Opzioni), conRecord(originale, 2, RecordOpzioni{}));

    // Back to automatic: the frame shows again with the days as they were.
    w.clic(w.f.Option1(1));
    EXPECT_TRUE(w.f.Frame1()->isVisible());
    for (int d : {3, 5, 7})
        w.clic(w.f.Check1(d));
    w.clic(w.f.Command1()); // automatic with no day: stored as manual
    EXPECT_EQ(t.leggi(CartellaProgramma::Opzioni), conRecord(originale, 2, RecordOpzioni{}));

    FinestraForm15 riaperta(t.cartella());
    EXPECT_TRUE(riaperta.f.Option1(0)->isChecked());
    EXPECT_TRUE(riaperta.giorniSpuntati().empty());
}

TEST(Form15, FineSenzaApplicaNonScriveNulla)
{
    CartellaTemporanea t;
    const QByteArray originale = fileImpostazioni(ControlliInstallazione, DatazioneInstallazione);
    t.scrivi(CartellaProgramma::Opzioni, originale);
    // On each tab, Command2 of that tab closes the window and leaves the file unchanged despite
    // the edits.
    for (int scheda : {0, 1}) {
        FinestraForm15 w(t.cartella());
        w.clic(w.f.Option1(0));
        w.clic(w.f.Check4());
        w.f.SSTab1()->setCurrentIndex(scheda);
        w.clic(w.f.Command2(scheda));
        EXPECT_FALSE(w.f.isVisible());
        EXPECT_EQ(t.leggi(CartellaProgramma::Opzioni), originale);
    }
}

TEST(Form15, UnaScritturaNonRiuscitaNonPassaInSilenzio)
{
    CartellaTemporanea t;
    // A folder where the settings file should be: it can be neither read nor written.
    ASSERT_TRUE(QDir(t.cartella().radice()).mkdir(CartellaProgramma::Opzioni));
    QStringList righe;
    InterceptoreTemporaneo i([&](QDialog &d) {
        auto *box = qobject_cast<Form04 *>(&d);
        EXPECT_NE(box, nullptr);
        if (!box)
            return 0;
        righe = box->righe();
        box->premi(0);
        return box->result();
    });
    FinestraForm15 w(t.cartella());
    w.clic(w.f.Command1());
    ASSERT_EQ(righe.size(), 3);
    EXPECT_EQ(righe[0], "Impossibile salvare le opzioni nel file:");
    EXPECT_EQ(righe[1], QDir::toNativeSeparators(t.percorso(CartellaProgramma::Opzioni)));
    righe.clear();
    w.f.SSTab1()->setCurrentIndex(1);
    w.clic(w.f.Command4());
    EXPECT_EQ(righe.value(0), "Impossibile salvare le opzioni nel file:");
}
