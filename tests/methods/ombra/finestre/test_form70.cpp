// The OMBRA window: its controls at opening by record 70 and the marker, the
// refused searches, a search with its lists, reminder, report and trace file,
// the clicks on the result lists, and a look at it after a real search.

#include "../motore/FixtureOmbra.h"
#include "core/ArchivioTesto.h"
#include "methods/SupportoMetodi.h"
#include "methods/common/motore/IndiceMesi.h"
#include "methods/common/motore/ReportMetodo.h"
#include "methods/ombra/finestre/Form70.h"
#include "methods/ombra/finestre/GrigliaColpi.h"
#include "methods/ombra/motore/ParametriOmbra.h"
#include "methods/ombra/motore/RicercaOmbra.h"
#include "support/Schermata.h"
#include "widgets/CorniceFinestra.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace karvel
{
namespace
{

using test::CartellaTemporanea;

// A program folder with the archive; record 70 as given, the marker when asked.
void prepara(const CartellaTemporanea &t, const Estrazioni &a, int i0 = 0, int i1 = 0, bool marcatore = false)
{
    test::preparaCartellaMetodi(t, a);
    // The options file is 100 zeroed records of 16 bytes. Record 70 starts at byte 16*69, with I0
    // in its first byte and I1 in its third.
    QByteArray opzioni(16 * 100, '\0');
    opzioni[16 * 69] = static_cast<char>(i0);
    opzioni[16 * 69 + 2] = static_cast<char>(i1);
    t.scrivi(CartellaProgramma::Opzioni, opzioni);
    if (marcatore)
        t.scrivi(FileAmministratore, "x");
}

void spunta(Form70 &f, std::initializer_list<int> ruote)
{
    // Check1 is indexed by wheel number, 1 to 11.
    for (int w : ruote)
        f.Check1(w)->setChecked(true);
}

// The wheels ticked and one colpo: on test::mesiOmbra(61) every rule on 5/50 wins 59 times.
void unColpo(Form70 &f, std::initializer_list<int> ruote)
{
    spunta(f, ruote);
    // Three characters wide, like the combo's own entries such as "  9".
    f.Combo2()->setEditText(QStringLiteral("  1"));
}

// Only record 70 with I0 = 1 shows the test controls, and only the marker shows TestoEstrazioni
// and the administrator button. The defaults are checked to be the same in every case.
TEST(Form70, ControlliAllApertura)
{
    const struct {
        const char *nome;
        int i0;
        bool marcatore;
        bool test, amministratore;
    } casi[] = {
        {"nessuna opzione", 0, false, false, false},
        {"record 70 con I0 = 1", 1, false, true, false},
        {"I0 diverso da 1", 2, false, false, false},
        {"solo il marcatore", 0, true, false, true},
        {"file delle opzioni troncato dentro il record 70", -1, false, false, false},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        CartellaTemporanea t;
        prepara(t, test::mesiOmbra(13), std::max(c.i0, 0), 0, c.marcatore);
        // Bytes of 1 that end three bytes into record 70 still give a closed window with no test
        // controls: a truncated record counts as absent even though its first byte is 1.
        if (c.i0 < 0)
            t.scrivi(CartellaProgramma::Opzioni, QByteArray(16 * 69 + 3, '\1'));
        Form70 f(t.cartella());
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Metodo OMBRA: calcolo ambate da giocare su due ruote (by DOVRENTI)"));
        // The defaults are 60 months and 9 colpi, with a threshold list of 60 entries set one
        // below the month count.
        EXPECT_EQ(f.Combo1()->currentText(), QStringLiteral("60"));
        EXPECT_EQ(f.Combo2()->currentText(), QStringLiteral("  9"));
        EXPECT_EQ(f.Combo3()->count(), 60);
        EXPECT_EQ(f.Combo3()->currentText(), QStringLiteral(" 59/60"));
        EXPECT_TRUE(f.Option1(1)->isChecked());
        EXPECT_EQ(f.Option1(18)->text(), QStringLiteral("Ultima"));
        for (int w = 1; w <= 11; ++w)
            EXPECT_FALSE(f.Check1(w)->isChecked());
        EXPECT_EQ(f.Check2()->isVisibleTo(&f), c.test);
        EXPECT_EQ(f.Check3()->isVisibleTo(&f), c.test);
        EXPECT_EQ(f.Frame7()->isVisibleTo(&f), c.test);
        EXPECT_EQ(f.Command6(0)->isVisibleTo(&f), c.test);
        EXPECT_EQ(f.TestoEstrazioni()->isVisibleTo(&f), c.amministratore);
        EXPECT_EQ(f.pulsanteReportAmministratore()->isVisibleTo(&f), c.amministratore);
        EXPECT_EQ(f.TestoEstrazioni()->text(), QStringLiteral("25"));
        EXPECT_FALSE(f.Frame11()->isVisibleTo(&f));
        EXPECT_TRUE(f.Frame6()->isVisibleTo(&f));
        EXPECT_FALSE(f.Frame5()->isVisibleTo(&f));
        // The month index is rebuilt by the search, not by the opening.
        EXPECT_FALSE(t.cartella().esiste(FileIndiceMesi));
    }
}

// The captions of the parameter frames are the OMBRA window's own, not the
// "ANALISI PERIODO STORICO:" and "COLPI DI GIOCO:" of the other method windows.
TEST(Form70, DidascalieDeiParametri)
{
    CartellaTemporanea t;
    prepara(t, test::mesiOmbra(13));
    Form70 f(t.cartella());
    // Collects label texts and group box titles alike, so a caption is found whichever kind of
    // widget holds it.
    QStringList testi;
    for (const QLabel *l : f.findChildren<QLabel *>())
        testi << l->text();
    for (const QGroupBox *g : f.findChildren<QGroupBox *>())
        testi << g->title();
    for (const char *atteso :
         {"Numero mesi da considerare:", "Mesi da analizzare:", "Numero colpi:", "Quanti colpi da considerare:",
          "&Ruote su cui effettuare le giocate:", "Selezionare DUE ruote su cui effettuare le previsioni delle giocate",
          "&Selezionare l'estrazione da analizzare:", "Selezionare l'estrazione mensile da cui iniziare ad effettuare la ricerca",
          "Percentuale di esito positivo:", "Percentuale minima di esito positivo:"})
        EXPECT_TRUE(testi.contains(QString::fromUtf8(atteso))) << atteso;
    for (const char *estraneo : {"ANALISI PERIODO STORICO:", "COLPI DI GIOCO:"})
        EXPECT_FALSE(testi.contains(QString::fromUtf8(estraneo))) << estraneo;
}

TEST(Form70, MesiCambianoLaSoglia)
{
    CartellaTemporanea t;
    prepara(t, test::mesiOmbra(13));
    Form70 f(t.cartella());
    f.Combo1()->setEditText(QStringLiteral("24"));
    // Changing the months to 24 rebuilds the threshold list from 1/24 and selects 23/24, one below
    // the count, as 59/60 is for 60.
    EXPECT_EQ(f.Combo3()->count(), 24);
    EXPECT_EQ(f.Combo3()->itemText(0), QStringLiteral("  1/24"));
    EXPECT_EQ(f.Combo3()->currentText(), QStringLiteral(" 23/24"));
}

TEST(Form70, RicercheRifiutate)
{
    CartellaTemporanea t;
    prepara(t, test::mesiOmbra(13));
    const struct {
        const char *nome;
        std::function<void(Form70 &)> imposta;
        QStringList avviso;
    } casi[] = {
        {"nessuna ruota",
         [](Form70 &) {},
         {QString(), QStringLiteral("Selezionare DUE ruote qualsiasi delle 11 previste!"), QString()}},
        {"una ruota",
         [](Form70 &f) { spunta(f, {3}); },
         {QString(), QStringLiteral("Selezionare DUE ruote qualsiasi delle 11 previste!"), QString()}},
        {"colpi oltre 12",
         [](Form70 &f) {
             spunta(f, {1, 2});
             f.Combo2()->setEditText(QStringLiteral("13"));
         },
         {QStringLiteral("Numero colpi non valido!"), QStringLiteral("Selezionare un numero di colpi compreso tra 1 e 12."),
          QString()}},
        {"colpi vuoti",
         [](Form70 &f) {
             spunta(f, {1, 2});
             f.Combo2()->setEditText(QString());
         },
         {QStringLiteral("Numero colpi non valido!"), QStringLiteral("Selezionare un numero di colpi compreso tra 1 e 12."),
          QString()}},
        {"mesi oltre l'archivio",
         [](Form70 &f) {
             // Only the wheels are set: the default 60 months reach past this short archive.
             spunta(f, {1, 2});
         },
         avvisoRicercaInterrotta()},
        {"mesi vuoti",
         [](Form70 &f) {
             spunta(f, {1, 2});
             f.Combo1()->setEditText(QString());
         },
         avvisoRicercaInterrotta()},
    };
    // One folder serves all cases, but each case gets a fresh window and a fresh fake user and
    // editor, so no ticks or counts carry over.
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        Form70 f(t.cartella());
        c.imposta(f);
        test::UtenteFinto utente;
        test::EditoreMetodi editore;
        ASSERT_TRUE(test::eseguiEAttendi(f));
        // A refused search shows exactly one message, checked line by line against the case's
        // lines.
        ASSERT_EQ(utente.viste.size(), 1u);
        EXPECT_EQ(utente.viste[0].righe, c.avviso);
        EXPECT_FALSE(f.RicercaEseguita());
        EXPECT_FALSE(f.ricercaInCorso());
        EXPECT_EQ(f.List7()->count(), 0);
        EXPECT_TRUE(f.Label4()->text().isEmpty());
        // A refused search leaves nothing to remind.
        f.PromemoriaGioco();
        EXPECT_FALSE(t.cartella().esiste(FilePromemoria));
        EXPECT_TRUE(editore.aperti.empty());
    }
}

TEST(Form70, RicercaConPromemoriaReportETraccia)
{
    CartellaTemporanea t;
    // 61 months with I0 = 1 and the marker, so both the test controls and the administrator button
    // are present.
    prepara(t, test::mesiOmbra(61), 1, 0, true);
    Form70 f(t.cartella());
    // Ticked as 2 then 1, yet the caption and the first frame name BARI first: the wheels follow
    // wheel order, not click order.
    unColpo(f, {2, 1});
    test::UtenteFinto utente;
    test::EditoreMetodi editore;
    ASSERT_TRUE(test::eseguiEAttendi(f));
    EXPECT_TRUE(utente.viste.empty());
    EXPECT_TRUE(f.RicercaEseguita());
    EXPECT_TRUE(t.cartella().esiste(FileIndiceMesi));
    // The trace is written only with Check2 ticked, as the end of this test shows.
    EXPECT_FALSE(t.cartella().esiste(Form70::FileTraccia));

    ASSERT_EQ(f.List9()->count(), 1);
    EXPECT_EQ(f.List9()->item(0)->text(), QStringLiteral("  5  -  50 59 volte su 59"));
    // List7 holds the ambate line followed by outcome lines. List8 and List1 hold 60 cases, and
    // List3 holds the 110 possible rules that Label5 counts.
    ASSERT_EQ(f.List7()->count(), 10);
    EXPECT_EQ(f.List7()->testo(0), QStringLiteral("Ambate:   5  -  50 "));
    EXPECT_EQ(f.List8()->count(), 60);
    EXPECT_EQ(f.List1()->count(), 60);
    EXPECT_EQ(f.List3()->count(), 110);
    EXPECT_EQ(f.Label5()->text(), QStringLiteral("Casi possibili: 110"));
    EXPECT_EQ(f.Label25(), QStringLiteral("60"));
    EXPECT_EQ(f.Label2()->text(), QStringLiteral("Giocare per estratto per 1 colpi."));
    EXPECT_TRUE(
        f.Label4()->text().startsWith(QStringLiteral("Alla Prima estrazione del mese, giocando per estratto per   1 colpi, "
                                                     "sulle ruota/e di BARI CAGLIARI , dal 05/01/2006")));
    // The first pair against the newest case, whose draws are not out yet.
    EXPECT_EQ(f.Label22(1)->text(), QStringLiteral("  5"));
    EXPECT_EQ(f.Label22(2)->text(), QStringLiteral(" 50"));
    EXPECT_EQ(f.Label22(0)->text(), QStringLiteral("  121"));
    EXPECT_EQ(f.Frame9(0)->title().trimmed(), QStringLiteral("BARI"));
    EXPECT_EQ(f.Frame9(0)->estrazione(1)->text(), QStringLiteral("?"));
    // The detail: the last row on the newest case.
    EXPECT_EQ(f.Label7(1)->text(), QStringLiteral("NAZIONALE "));
    EXPECT_EQ(f.Label7(3)->text(), QStringLiteral("50"));
    EXPECT_EQ(f.Label7(5)->text(), QStringLiteral(" 50"));
    EXPECT_EQ(f.Label7(6)->text(), QStringLiteral("05"));

    // Clicking the second case of List8 verifies the pair on its draw: BARI brought 5.
    f.List8()->setCurrentRow(1);
    // Moving to the second case changes the counter from 121 to 119, and BARI's first row now
    // shows draw 120 instead of "?".
    EXPECT_EQ(f.Label22(0)->text(), QStringLiteral("  119"));
    EXPECT_EQ(f.Frame9(0)->estrazione(1)->text(), QStringLiteral("120"));
    EXPECT_EQ(f.Frame9(0)->cella(1, 1)->text(), QStringLiteral("5"));
    // An outcome line holds no pair.
    f.List7()->setCurrentRow(1);
    EXPECT_EQ(f.Label22(1)->text(), QStringLiteral("-"));
    EXPECT_EQ(f.Label22(2)->text(), QStringLiteral("-"));

    f.PromemoriaGioco();
    const QByteArray promemoria = t.leggi(FilePromemoria);
    // The pair comes under "SI GIOCA PER ESTRATTO", and blank lines separate it from the version
    // line.
    EXPECT_TRUE(promemoria.contains("SI GIOCA PER ESTRATTO:\r\n  5  -  50\r\n\r\n\r\n\r\n\r\n\r\nKarvel versione"));
    // The administrator's button writes the statistics.
    ASSERT_TRUE(f.pulsanteReportAmministratore()->isEnabled());
    QTest::mouseClick(f.pulsanteReportAmministratore(), Qt::LeftButton);
    // The statistics file is written in Latin-1, so "è" is the single byte E8.
    EXPECT_TRUE(t.leggi(QStringLiteral("Statistica metodo OMBRA.Txt"))
                    .contains("Nella coppia:   5  -  50 59 volte su 59 almeno uno dei due numeri \xe8 stato estratto"));
    // Two editor openings: the reminder and the statistics.
    EXPECT_EQ(editore.aperti.size(), 2u);

    // Test view, copies of the work lists, lists panel.
    f.Option2(1)->click();
    EXPECT_TRUE(f.Frame5()->isVisibleTo(&f));
    EXPECT_FALSE(f.Frame6()->isVisibleTo(&f));
    f.Check3()->setChecked(true);
    EXPECT_EQ(f.List10()->count(), 110);
    EXPECT_EQ(f.Label1(11)->text(), QStringLiteral("110"));
    // Command6(0) toggles the lists panel, so the second click closes it.
    f.Command6(0)->click();
    EXPECT_TRUE(f.Frame11()->isVisibleTo(&f));
    // Its own panel, not the frame's empty one over the whole window.
    EXPECT_FALSE(f.Frame1Shadow()->isVisibleTo(&f));
    f.Command6(0)->click();
    EXPECT_FALSE(f.Frame11()->isVisibleTo(&f));
    // A rule and a case of the test view.
    f.List3()->setCurrentRow(5);
    // Choosing rule 5 and the first case fills the detail labels of the test view.
    f.List1()->setCurrentRow(0);
    EXPECT_EQ(f.Label7(5)->text(), QStringLiteral(" 5"));
    EXPECT_EQ(f.Label16()->text(), QStringLiteral("1"));

    // With the log option the search writes the trace.
    f.Check2()->setChecked(true);
    // The second search repeats the first with the trace on. The trace lines end with CRLF, and
    // the file ends with "--Fine riga--".
    ASSERT_TRUE(test::eseguiEAttendi(f));
    const QByteArray traccia = t.leggi(Form70::FileTraccia);
    EXPECT_TRUE(
        traccia.startsWith("Estrazione capolista: 3     Estrazione da analizzare:  1 2 45 3 4 Posizione: 1 Incremento: 4\r\n"));
    EXPECT_TRUE(traccia.endsWith("--Fine riga--\r\n"));
}

// A refused search computes nothing and leaves the last completed one in
// place: the reminder still holds its pairs.
TEST(Form70, UnaRicercaRifiutataLasciaLaPrecedente)
{
    CartellaTemporanea t;
    prepara(t, test::mesiOmbra(61));
    Form70 f(t.cartella());
    unColpo(f, {1, 2});
    test::UtenteFinto utente;
    test::EditoreMetodi editore;
    ASSERT_TRUE(test::eseguiEAttendi(f));
    const QString didascalia = f.Label4()->text();
    // A third wheel makes the next search refused, with the wheel-count message.
    f.Check1(3)->setChecked(true);
    ASSERT_TRUE(test::eseguiEAttendi(f));
    ASSERT_EQ(utente.viste.size(), 1u);
    EXPECT_EQ(utente.viste[0].righe.value(1), QStringLiteral("Selezionare DUE ruote qualsiasi delle 11 previste!"));
    // The refused search leaves the caption and the ten List7 lines of the earlier search
    // untouched.
    EXPECT_EQ(f.Label4()->text(), didascalia);
    EXPECT_EQ(f.List7()->count(), 10);
    f.PromemoriaGioco();
    EXPECT_TRUE(t.leggi(FilePromemoria).contains("SI GIOCA PER ESTRATTO:\r\n  5  -  50\r\n"));
}

TEST(Form70, UnaRuotaConIlRecord70)
{
    CartellaTemporanea t;
    // I1 = 1 in record 70 lets a search run with a single wheel ticked.
    prepara(t, test::mesiOmbra(61), 0, 1);
    Form70 f(t.cartella());
    unColpo(f, {1});
    test::UtenteFinto utente;
    ASSERT_TRUE(test::eseguiEAttendi(f));
    EXPECT_TRUE(utente.viste.empty());
    EXPECT_TRUE(f.RicercaEseguita());
    // The second wheel frame is still filled: its first cell shows 0.
    EXPECT_EQ(f.Frame9(1)->cella(1, 1)->text(), QStringLiteral("0"));
}

// The test view in place of the result view, the lists panel shown and
// hidden: the window keeps the height it opened with, which holds each of them.
TEST(Form70, LeVisteLascianoLaFinestraAltaComEra)
{
    CartellaTemporanea t;
    prepara(t, test::mesiOmbra(13), 1, 0, true);
    Form70 f(t.cartella());
    // Shown and exposed first, so that the height read is the real one the window opened with.
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QCoreApplication::processEvents();
    const int altezza = f.height();
    const struct {
        const char *passo;
        QAbstractButton *pulsante;
    } passi[] = {
        {"vista di test", f.Option2(1)},
        {"pannello delle liste", f.Command6(0)},
        {"vista dei risultati", f.Option2(0)},
        {"pannello chiuso", f.Command6(0)},
    };
    for (const auto &p : passi) {
        // Events are processed after each click so that any resize would take effect before the
        // check.
        p.pulsante->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(f.height(), altezza) << p.passo;
        EXPECT_LE(f.width(), FinestraMassima.width()) << p.passo;
    }
}

TEST(Form70, RicercaSullArchivioReale)
{
    CartellaTemporanea t;
    // Default months and colpi on the real archive, with BARI and CAGLIARI ticked.
    prepara(t, leggiArchivioTesto(test::archivioReale()).archivio);
    Form70 f(t.cartella());
    spunta(f, {1, 2});
    test::UtenteFinto utente;
    ASSERT_TRUE(test::eseguiEAttendi(f));
    EXPECT_TRUE(utente.viste.empty());
    EXPECT_EQ(f.List7()->count(), 10);
    EXPECT_GE(f.List9()->count(), 5);
    test::schermata(f, QStringLiteral("form70_ricerca"));
    // The screenshots record the result view, then the test view with the lists panel open.
    f.Option2(1)->click();
    f.Command6(0)->click();
    test::schermata(f, QStringLiteral("form70_test"));
}

} // namespace
} // namespace karvel
