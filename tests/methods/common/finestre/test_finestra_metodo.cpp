// The common method window: the eleven windows' captions, combos and extras,
// the run guard, the tabs, and the two reports.

#include "core/Dominio.h"
#include "methods/SupportoMetodi.h"
#include "methods/common/finestre/FinestraMetodo.h"
#include "methods/common/finestre/FormDialogoMetodi.h"
#include "methods/common/finestre/ServiziMetodi.h"
#include "methods/common/motore/IndiceMesi.h"
#include "methods/common/motore/ReportMetodo.h"
#include "support/Schermata.h"
#include "widgets/EtichettaCliccabile.h"
#include "widgets/RegistroFinestre.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QTest>
#include <atomic>
#include <stdexcept>

namespace karvel
{
namespace
{

using test::CartellaTemporanea;

// Each test builds its folder from this synthetic archive of 300 draws, and
// OgniFinestraDellaTabella rebuilds it to compare against what the window read, so every call must
// keep the same count.
Estrazioni archivioProva()
{
    return test::archivioSintetico(300);
}

// A method window whose engine waits for the test's word and answers `esito`.
class FinestraProva : public FinestraMetodo
{
public:
    // Hands the base class the configuration from configurazione(m), so every test window has an
    // engine and one hidden list, whatever the base configuration of m holds.
    FinestraProva(const CartellaProgramma &c, Metodo m) : FinestraMetodo(c, configurazione(m)) {}
    // Starts from configurazioneBase(m) and adds two things: motore, without which ESEGUI stays
    // disabled (as the bare-frame test checks), and a hidden list List1Shadow captioned "Casi
    // trovati nel periodo:", so a result can fill hidden list 0.
    static ConfigurazioneFinestraMetodo configurazione(Metodo m)
    {
        ConfigurazioneFinestraMetodo c = configurazioneBase(m);
        c.motore = true;
        c.listeNascoste = {{QStringLiteral("List1Shadow"), QStringLiteral("Casi trovati nel periodo:"), true}};
        return c;
    }
    // Releases 100 permits so a job still blocked in acquire() can return before the semaphore
    // goes away; a test that starts a run and never releases it would otherwise leave the job
    // waiting on a destroyed object.
    ~FinestraProva() override { via.release(100); }
    // A whole run that answers `e`.
    bool esegui(RisultatoRicerca e)
    {
        esito = std::move(e);
        via.release();
        return test::eseguiEAttendi(*this);
    }
    // Counts the calls to preparaRicerca; tests compare it with 0 or 1 to prove that a refused run
    // never reached the engine.
    std::atomic<int> avvii{0};
    // Each permit lets one job past acquire(). With none, the job blocks and the run stays in
    // progress while the test inspects the window.
    QSemaphore via;
    // Copied when a run is prepared, so changing it afterwards does not alter a run already
    // started.
    RisultatoRicerca esito;
    bool lancia = false; // the engine fails with an exception

protected:
    // Runs once per accepted run: it counts the run, then captures copies of esito and lancia and
    // a pointer to via, so the job sees the settings as they stood at preparation.
    std::optional<LavoroMetodo> preparaRicerca() override
    {
        ++avvii;
        RisultatoRicerca e = esito;
        QSemaphore *s = &via;
        const bool l = lancia;
        return LavoroMetodo([e, s, l](Avanzamento &a) {
            // Waits for a permit from the test; the gap is where tests check ricercaInCorso and
            // the disabled buttons.
            s->acquire();
            // With lancia set the job throws instead of returning, and the window must treat that
            // as a failed engine.
            if (l)
                throw std::runtime_error("guasto");
            // Reports progress 1 of 2 and then 2 of 2 before handing back the copied result.
            a.imposta(1, 2);
            a.imposta(2, 2);
            return e;
        });
    }
};

// Checks the caption, object name, archive caption, month index file and combo contents of a bare
// FinestraMetodo built from configurazioneBase, for every method in the table.
TEST(FinestraMetodo, OgniFinestraDellaTabella)
{
    CartellaTemporanea t;
    test::preparaCartellaMetodi(t, archivioProva());
    // A null first entry for the months or the shots means the window has no such combo, and the
    // other two strings of that group are unused. The strings keep the combos' padding, so "  12"
    // and " 60" are compared exactly.
    struct Atteso {
        Metodo metodo;
        const char *caption;
        const char *mesiPrimo, *mesiUltimo, *mesiTesto;
        const char *colpiPrimo, *colpiUltimo, *colpiTesto;
        bool spia;
    };
    // One row per method, eleven in all; the spia flag is true only for the two STEALTH methods.
    const Atteso attesi[] = {
        {Metodo::Ombra, "Metodo OMBRA: calcolo ambate da giocare su due ruote (by DOVRENTI)", "  12", "  96", "60", "  1", " 12",
         "  9", false},
        {Metodo::Fantasma, "Metodologia FANTASMA (by Dovrenti)", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false},
        {Metodo::OmbraCiclica, "Metodo OMBRA CICLICA (by DOVRENTI)", "  12", "  96", "60", nullptr, nullptr, nullptr, false},
        {Metodo::DeterminataDiabolica, "Metodo OMBRA DETERMINATA DIABOLICA (by DOVRENTI)", "  12", "  96", " 60", "  12", "  50",
         " 25", false},
        {Metodo::OmbraSomma, "Metodo OMBRA SOMMA (by DOVRENTI)", "   2", "  96", " 60", "  12", "  50", " 18", false},
        {Metodo::OmbraTemplare, "Metodo OMBRA TEMPLARE", "   2", "  96", " 60", "  12", "  50", " 18", false},
        {Metodo::OmbraStealth, "Metodo OMBRA STEALTH", "   2", "  96", " 60", "  12", "  50", " 18", true},
        {Metodo::AmboReale, "Metodo OMBRA AMBO REALE", "   2", "  48", " 24", "  12", "  50", " 18", false},
        {Metodo::StealthDiametraleGemella, "Metodo OMBRA STEALTH DIAMETRALE GEMELLA", "   2", "  96", " 60", "  12", "  50",
         " 18", true},
        {Metodo::AmboRealeDiametraleGemella, "Metodo OMBRA AMBO REALE DIAMETRALE GEMELLA", "   2", "  48", " 24", "  12", "  50",
         " 18", false},
        {Metodo::Vento, "Metodo VEnTO", "   2", "  48", " 60", "  12", "  50", " 18", false},
    };
    const Estrazioni a = archivioProva();
    for (const Atteso &x : attesi) {
        SCOPED_TRACE(descrizioneMetodo(x.metodo).nomeForm.toStdString());
        // Writes an arbitrary 8-byte index before each window opens, so the check that follows
        // shows that opening replaces the file rather than keeping it.
        t.scrivi(FileIndiceMesi, QByteArray(8, '\x55'));
        FinestraMetodo f(t.cartella(), configurazioneBase(x.metodo));
        EXPECT_EQ(f.windowTitle(), QString::fromLatin1(x.caption));
        EXPECT_EQ(f.objectName(), descrizioneMetodo(x.metodo).nomeForm);
        // configurazioneBase gives no engine, so ESEGUI starts disabled.
        EXPECT_FALSE(f.Command1()->isEnabled()); // no engine in the bare frame
        EXPECT_EQ(f.etichettaArchivio()->text(), DidascaliaArchivio(a.back()));
        // Opening rebuilt the month index, whatever was there.
        EXPECT_EQ(t.leggi(FileIndiceMesi), codificaTutti(costruisciIndiceMesi(a)));
        // Compares presence before dereferencing, so a missing combo stops this iteration instead
        // of crashing on a null pointer.
        ASSERT_EQ(f.comboMesi() != nullptr, x.mesiPrimo != nullptr);
        if (x.mesiPrimo) {
            EXPECT_EQ(f.comboMesi()->itemText(0), x.mesiPrimo);
            EXPECT_EQ(f.comboMesi()->itemText(f.comboMesi()->count() - 1), x.mesiUltimo);
            EXPECT_EQ(f.comboMesi()->currentText(), x.mesiTesto);
        }
        ASSERT_EQ(f.comboColpi() != nullptr, x.colpiPrimo != nullptr);
        if (x.colpiPrimo) {
            EXPECT_EQ(f.comboColpi()->itemText(0), x.colpiPrimo);
            EXPECT_EQ(f.comboColpi()->itemText(f.comboColpi()->count() - 1), x.colpiUltimo);
            EXPECT_EQ(f.comboColpi()->currentText(), x.colpiTesto);
        }
        ASSERT_EQ(f.comboSpia() != nullptr, x.spia);
        if (x.spia) {
            // The spy combo has 90 entries and starts on " -", which valoreSpia reads as 0.
            EXPECT_EQ(f.comboSpia()->count(), 90);
            EXPECT_EQ(f.comboSpia()->currentText(), " -");
            EXPECT_EQ(f.valoreSpia(), 0);
        }
        // ab is true for any layout other than Proprio, that is, layouts A and B; only those
        // windows have Text3 and a shown CmdStampaReport.
        const bool ab = descrizioneMetodo(x.metodo).layout != LayoutMetodo::Proprio;
        EXPECT_EQ(f.Text3() != nullptr, ab);
        // The double negation asserts that CmdStampaReport is hidden exactly when ab is false.
        EXPECT_FALSE(f.CmdStampaReport()->isHidden() != !ab);
        // Without the marker no administrator extras; layouts A and B have no report button of the administrator.
        if (ab)
            EXPECT_EQ(f.pulsanteReportAmministratore(), nullptr);
        else
            EXPECT_TRUE(f.pulsanteReportAmministratore()->isHidden());
        // Without the administrator file, both Command6 buttons and the panel start hidden.
        EXPECT_TRUE(f.Command6(0)->isHidden());
        EXPECT_TRUE(f.Command6(1)->isHidden());
        EXPECT_TRUE(f.Frame1Shadow()->isHidden());
        EXPECT_EQ(f.Command3()->text(), "STAMPA PROMEMORIA"); // Form74 names it in its own configuration
        // Saves a screenshot named after the form, for visual inspection.
        test::schermata(f, descrizioneMetodo(x.metodo).nomeForm);
    }
}

// With FileAmministratore present (written empty), checks which administrator extras each method
// shows, then what the dialog button and the panel buttons do.
TEST(FinestraMetodo, ExtraAmministratore)
{
    CartellaTemporanea t;
    test::preparaCartellaMetodi(t, archivioProva());
    t.scrivi(FileAmministratore, QByteArray());
    // report is the own-layout STAMPA REPORT STATISTICA button, pannello is Command6(0) and
    // dialogo is Command6(1).
    const struct {
        Metodo metodo;
        bool report, pannello, dialogo;
    } casi[] = {
        {Metodo::Fantasma, true, false, false},  {Metodo::OmbraCiclica, true, false, false},
        {Metodo::OmbraSomma, false, true, true}, {Metodo::AmboRealeDiametraleGemella, false, true, true},
        {Metodo::Vento, false, true, true}, // its second button has no action
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(descrizioneMetodo(c.metodo).nomeForm.toStdString());
        FinestraMetodo f(t.cartella(), configurazioneBase(c.metodo));
        EXPECT_EQ(f.pulsanteReportAmministratore() && !f.pulsanteReportAmministratore()->isHidden(), c.report);
        EXPECT_EQ(!f.Command6(0)->isHidden(), c.pannello);
        EXPECT_EQ(!f.Command6(1)->isHidden(), c.dialogo);
    }
    // The dialog opens with the window's settings record (Form71 edits record 78);
    // the sum methods' own dialog is opened by the window itself.
    std::vector<std::pair<DialogoMetodo, int>> aperti;
    // altre handles dialogs the fake user has no other rule for and returns 0 as their result; any
    // FormDialogoMetodi opened here must carry method 77.
    test::UtenteFinto utente;
    utente.altre = [](QDialog &d) {
        if (auto *dialogo = qobject_cast<FormDialogoMetodi *>(&d)) {
            EXPECT_EQ(dialogo->pMetodoInCorso(), 77);
        }
        return 0;
    };
    // Keeps the global services so they can be restored after the block. Leaving the stub
    // installed would make later tests write into the destroyed vector aperti.
    const ServiziMetodi prima = serviziMetodi();
    ServiziMetodi s = prima;
    // The stub records which dialog and settings record were asked for instead of opening
    // anything.
    s.dialogoParametri = [&](DialogoMetodo d, int record, const CartellaProgramma &, QWidget *) {
        aperti.push_back({d, record});
    };
    impostaServiziMetodi(s);
    {
        FinestraMetodo f(t.cartella(), configurazioneBase(Metodo::AmboRealeDiametraleGemella));
        // Between them the two clicks give exactly one service call and one FormDialogoMetodi, as
        // the last two assertions check.
        QTest::mouseClick(f.Command6(1), Qt::LeftButton);
        FinestraMetodo g(t.cartella(), configurazioneBase(Metodo::OmbraTemplare));
        QTest::mouseClick(g.Command6(1), Qt::LeftButton);
        // The hidden panel opens and closes.
        QTest::mouseClick(g.Command6(0), Qt::LeftButton);
        EXPECT_FALSE(g.Frame1Shadow()->isHidden());
        // The panel's own close button hides it again.
        QTest::mouseClick(g.pulsanteChiudiPannello(), Qt::LeftButton);
        EXPECT_TRUE(g.Frame1Shadow()->isHidden());
    }
    impostaServiziMetodi(prima);
    EXPECT_EQ(aperti, (std::vector<std::pair<DialogoMetodo, int>>{{DialogoMetodo::DlgMetodo76, 78}}));
    EXPECT_EQ(utente.classi(), QStringList{QStringLiteral("karvel::FormDialogoMetodi")});
}

// "STAMPA REPORT STATISTICA" belongs to the windows of their own layout only
// (OMBRA, FANTASMA, OMBRA CICLICA): there it is shown with the administrator's
// marker and off while a search runs. The windows of layouts A and B hold no
// such button, hidden or not, for a screen reader walking their children.
TEST(FinestraMetodo, ReportAmministratoreSoloNelleFinestreDelProprioLayout)
{
    // Walks the whole method table with FinestraProva, which has an engine, so the button's
    // enabled state can be followed through a run.
    CartellaTemporanea t;
    test::preparaCartellaMetodi(t, archivioProva());
    t.scrivi(FileAmministratore, QByteArray());
    const QStringList proprie{"Form70", "Form72", "Form73"};
    // Counts the own-layout windows checked; it must reach 3 at the end, so the loop cannot pass
    // without testing any of them.
    int viste = 0;
    for (const DescrizioneMetodo &m : tabellaMetodi()) {
        SCOPED_TRACE(m.nomeForm.toStdString());
        FinestraProva f(t.cartella(), m.metodo);
        QList<QAbstractButton *> report;
        // Searches every button child by its text, hidden ones included, so a hidden copy in a
        // layout A or B window would still be caught.
        for (QAbstractButton *b : f.findChildren<QAbstractButton *>())
            if (b->text() == QLatin1String("STAMPA REPORT STATISTICA"))
                report << b;
        if (!proprie.contains(m.nomeForm)) {
            EXPECT_TRUE(report.isEmpty());
            EXPECT_EQ(f.pulsanteReportAmministratore(), nullptr);
            continue;
        }
        ++viste;
        ASSERT_EQ(report.size(), 1);
        EXPECT_EQ(report.front(), f.pulsanteReportAmministratore());
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        EXPECT_TRUE(report.front()->isVisible());
        EXPECT_TRUE(report.front()->isEnabled());
        // The spy exists before the click, so the end signal cannot be missed.
        QSignalSpy fine(&f, &FinestraMetodo::ricercaTerminata);
        // No permit has been given yet, so the job waits in acquire() and the run stays in
        // progress while the button's state is checked.
        f.esito.completata = true;
        QTest::mouseClick(f.Command1(), Qt::LeftButton);
        ASSERT_TRUE(f.ricercaInCorso());
        EXPECT_FALSE(report.front()->isEnabled());
        // One permit lets the job finish; the wait allows up to 60 seconds.
        f.via.release();
        ASSERT_TRUE(fine.wait(60000));
        EXPECT_TRUE(report.front()->isEnabled());
    }
    EXPECT_EQ(viste, 3);
}

// Checks the tab strip of a layout A window (OmbraSomma) and a layout B window (AmboReale):
// labels, the selected colour and which frame is shown.
TEST(FinestraMetodo, SchedeDeiLayout)
{
    CartellaTemporanea t;
    test::preparaCartellaMetodi(t, archivioProva());
    FinestraMetodo a(t.cartella(), configurazioneBase(Metodo::OmbraSomma));
    EXPECT_EQ(a.etichettaScheda(0)->text(), "STATISTICA GENERALE:");
    EXPECT_EQ(a.etichettaScheda(1)->text(), "STATISTICA ANALITICA:");
    // Layout A offers tabs 0 and 1 only; the label for tab 2 exists but stays hidden.
    EXPECT_TRUE(a.etichettaScheda(2)->isHidden());
    EXPECT_EQ(a.listaGioco()->objectName(), "List2_0");
    QTest::mouseClick(a.etichettaScheda(1), Qt::LeftButton);
    EXPECT_EQ(a.scheda(), 1);
    // The selected tab's label turns yellow and the others stay grey at 224.
    EXPECT_EQ(a.etichettaScheda(1)->sfondo(), QColor(255, 255, 0));
    EXPECT_EQ(a.etichettaScheda(0)->sfondo(), QColor(224, 224, 224));
    // As painted, not only as set.
    a.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&a));
    // Grabbing the shown window reads the pixel at (3, 3) inside each label, proving the colour is
    // actually painted and not only stored.
    const QImage finestra = a.grab().toImage();
    EXPECT_EQ(finestra.pixelColor(a.etichettaScheda(1)->mapTo(&a, QPoint(3, 3))), QColor(255, 255, 0));
    EXPECT_EQ(finestra.pixelColor(a.etichettaScheda(0)->mapTo(&a, QPoint(3, 3))), QColor(224, 224, 224));
    EXPECT_TRUE(a.frameScheda(0)->isHidden());
    EXPECT_FALSE(a.frameScheda(1)->isHidden());
    // Tab 2 is not offered in layout A and 7 lies outside the range: both calls are ignored and
    // tab 1 stays selected.
    a.ColoraTab(2); // never offered
    a.ColoraTab(7); // outside the range
    EXPECT_EQ(a.scheda(), 1);
    EXPECT_TRUE(a.frameScheda(2)->isHidden());

    FinestraMetodo b(t.cartella(), configurazioneBase(Metodo::AmboReale));
    // Layout B has no list at tab 0; its play list is List3_0 and its general statistics sit on
    // tab 3.
    EXPECT_EQ(b.listaScheda(0), nullptr);
    EXPECT_EQ(b.listaGioco()->objectName(), "List3_0");
    EXPECT_EQ(b.etichettaScheda(3)->text(), "STATISTICA GENERALE:");
    QTest::mouseClick(b.etichettaScheda(2), Qt::LeftButton);
    EXPECT_EQ(b.etichettaScheda(2)->text(), "CASI CON AMBATA SORTITA");
    EXPECT_FALSE(b.frameScheda(2)->isHidden());
    EXPECT_TRUE(b.frameScheda(1)->isHidden());
    EXPECT_TRUE(b.frameScheda(3)->isHidden());
}

TEST(FinestraMetodo, UnaRicercaAllaVoltaEChiusuraRifiutata)
{
    CartellaTemporanea t;
    test::preparaCartellaMetodi(t, archivioProva());
    FinestraProva f(t.cartella(), Metodo::AmboReale);
    f.esito.completata = true;
    f.esito.listaGioco = QStringList{"12 - 34", "56 - 78"};
    // schede maps a tab number to its lines. Hidden list 0 gets one line and a counter of 7, to
    // show that the counter comes from the result and is not a line count.
    f.esito.schede = {{3, {"riga generale"}}, {1, {"negativo"}}};
    f.esito.listeNascoste = {{0, {{"caso 1"}, 7}}}; // the counter tells the cases analysed, not the lines
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // Selects tab 1 first, so the check after the click shows that ESEGUI moves to tab 3.
    QTest::mouseClick(f.etichettaScheda(1), Qt::LeftButton);
    QSignalSpy fine(&f, &FinestraMetodo::ricercaTerminata);
    QTest::mouseClick(f.Command1(), Qt::LeftButton);
    ASSERT_TRUE(f.ricercaInCorso());
    EXPECT_EQ(f.scheda(), 3); // layout B: ESEGUI chooses the general statistics
    EXPECT_EQ(f.Text3()->text(), "RICERCA IN CORSO.....");
    // While it runs: no second run, no FINE, no close box, no Esc.
    EXPECT_FALSE(f.Command1()->isEnabled());
    EXPECT_FALSE(f.Command2()->isEnabled());
    // A second ESEGUI, a FINE click, close() and Esc are all refused while the job waits: the
    // window stays visible and avvii stays at 1.
    f.EseguiRicerca();
    QTest::mouseClick(f.Command2(), Qt::LeftButton);
    EXPECT_FALSE(f.close());
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.avvii.load(), 1);
    // Only now does the job finish, and the lists and Text3 are checked against the answer.
    f.via.release();
    ASSERT_TRUE(fine.wait(60000));
    EXPECT_FALSE(f.ricercaInCorso());
    EXPECT_TRUE(f.RicercaEseguita());
    EXPECT_TRUE(f.Command1()->isEnabled());
    EXPECT_EQ(f.listaGioco()->righe(), QStringList({"12 - 34", "56 - 78"}));
    EXPECT_EQ(f.listaScheda(3)->righe(), QStringList({"riga generale"}));
    EXPECT_EQ(f.listaScheda(1)->righe(), QStringList({"negativo"}));
    EXPECT_EQ(f.listaNascosta(0)->righe(), QStringList({"caso 1"}));
    EXPECT_EQ(f.contatore(0)->text(), "7");
    // The 18 here equals AmboReale's default shots value in OgniFinestraDellaTabella.
    EXPECT_EQ(f.Text3()->text(),
              "Giocate valide in corso da giocare per le 18 estrazioni successive alla data della previsione.");
    // Once the run is over, closing is accepted.
    EXPECT_TRUE(f.close());
}

// Each invalid shots text ("0", empty, letters, " -") stops EseguiRicerca before the engine: no
// run, Text3 left empty, and focus back on the combo, or on nothing when the application has no
// focused widget.
TEST(FinestraMetodo, ColpiNonValidiNessunaRicerca)
{
    CartellaTemporanea t;
    test::preparaCartellaMetodi(t, archivioProva());
    FinestraProva f(t.cartella(), Metodo::OmbraSomma);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    for (const char *testo : {"0", "", "abc", " -"}) {
        f.comboColpi()->setEditText(QString::fromLatin1(testo));
        f.EseguiRicerca();
        EXPECT_FALSE(f.ricercaInCorso()) << testo;
        EXPECT_EQ(f.Text3()->text(), "") << testo;
        EXPECT_TRUE(f.comboColpi()->hasFocus() || !QApplication::focusWidget()) << testo;
    }
    EXPECT_EQ(f.avvii.load(), 0);
    // Letters cannot be typed into the combos.
    f.comboColpi()->setEditText(QString());
    QTest::keyClicks(f.comboColpi()->lineEdit(), QStringLiteral("a1b2"));
    EXPECT_EQ(f.comboColpi()->currentText(), "12");
}

TEST(FinestraMetodo, PromemoriaDopoUnaRicerca)
{
    CartellaTemporanea t;
    test::preparaCartellaMetodi(t, archivioProva());
    test::UtenteFinto utente;
    test::EditoreMetodi editore;
    FinestraProva f(t.cartella(), Metodo::AmboRealeDiametraleGemella);
    // Before any run PromemoriaGioco writes nothing, so no file exists.
    f.PromemoriaGioco(); // before any run: nothing
    EXPECT_FALSE(QFile::exists(t.percorso(FilePromemoria)));
    RisultatoRicerca esito;
    esito.completata = true;
    esito.listaGioco = QStringList{" 1 -  2"};
    // The è checks the encoding: the statistics file below holds it as the single byte 0xE8.
    esito.schede = {{2, {"positivo è"}}};
    ASSERT_TRUE(f.esegui(esito));
    f.PromemoriaGioco();
    // The reminder is written with CRLF line ends: the caption, the Text3 sentence, the play list,
    // then the version line.
    EXPECT_EQ(t.leggi(FilePromemoria),
              "Metodo OMBRA AMBO REALE DIAMETRALE GEMELLA\r\n"
              "Giocate valide in corso da giocare per le 18 estrazioni successive alla data della previsione.\r\n\r\n"
              "Le previsioni ricavate sono le seguenti:\r\n\r\n 1 -  2\r\n\r\n" +
                  rigaVersione().toLatin1() + " Metodo OMBRA AMBO REALE DIAMETRALE GEMELLA by DOVRENTI & Karvel Software.\r\n");
    // Writing the reminder opens the editor once, on that same file.
    ASSERT_EQ(editore.aperti.size(), 1u);
    EXPECT_EQ(QFileInfo(editore.aperti[0]).fileName(), FilePromemoria);

    // Statistics of the chosen tab: tab 3 is empty, so nothing; tab 2 has its line.
    f.ReportStatistica();
    EXPECT_FALSE(QFile::exists(t.percorso("Statistica metodo OMBRA AMBO REALE DIAMETRALE GEMELLA.Txt")));
    f.ColoraTab(2);
    f.ReportStatistica();
    EXPECT_EQ(t.leggi("Statistica metodo OMBRA AMBO REALE DIAMETRALE GEMELLA.Txt"),
              "Metodo OMBRA AMBO REALE DIAMETRALE GEMELLA - Report casi ambata sortita:\r\n\r\npositivo \xe8\r\n\r\n" +
                  rigaVersione().toLatin1() + " Metodo OMBRA AMBO REALE DIAMETRALE GEMELLA by DOVRENTI & Karvel Software.\r\n");
    // Neither report has shown a notice to the user.
    EXPECT_TRUE(utente.viste.empty());

    // A later run that stops early (no lists, not completed) leaves the first run's lists and reminder.
    const QByteArray promemoria = t.leggi(FilePromemoria);
    // A default RisultatoRicerca is not completed and holds no lists; RicercaEseguita stays true
    // and the first run's lists and reminder remain.
    ASSERT_TRUE(f.esegui(RisultatoRicerca{}));
    EXPECT_TRUE(f.RicercaEseguita());
    EXPECT_EQ(f.listaGioco()->righe(), QStringList({" 1 -  2"}));
    f.PromemoriaGioco();
    EXPECT_EQ(t.leggi(FilePromemoria), promemoria);
    // An engine that fails: one notice, the window usable again.
    f.lancia = true;
    // The failing engine still lets esegui return true; the failure shows only as the notice
    // checked next.
    ASSERT_TRUE(f.esegui(RisultatoRicerca{}));
    ASSERT_EQ(utente.viste.size(), 1u);
    EXPECT_EQ(utente.viste[0].righe, QStringList({"", "La ricerca si è interrotta per un errore imprevisto.", ""}));
    EXPECT_TRUE(f.Command1()->isEnabled());
    EXPECT_TRUE(f.Command2()->isEnabled());
    EXPECT_EQ(f.listaGioco()->righe(), QStringList({" 1 -  2"}));

    // A reminder that cannot be written: one notice (not one per line), no editor.
    ASSERT_TRUE(QFile::remove(t.percorso(FilePromemoria)));
    // A directory under the reminder's name makes the write fail.
    QDir(t.cartella().radice()).mkpath(FilePromemoria + QStringLiteral("/occupato"));
    const std::size_t aperti = editore.aperti.size();
    f.PromemoriaGioco();
    ASSERT_EQ(utente.viste.size(), 2u);
    EXPECT_EQ(utente.viste[1].righe, QStringList({"", "Impossibile scrivere il file Report.Txt.", ""}));
    // The failed write does not open the editor again.
    EXPECT_EQ(editore.aperti.size(), aperti);
}

// An empty archive gives the empty caption, a disabled ESEGUI and a refused EseguiRicerca. The
// same folder is then refilled with a single draw.
TEST(FinestraMetodo, ArchivioVuotoOUnaEstrazione)
{
    CartellaTemporanea t;
    test::preparaCartellaMetodi(t, Estrazioni{});
    {
        FinestraProva f(t.cartella(), Metodo::OmbraSomma);
        EXPECT_EQ(f.etichettaArchivio()->text(), DidascaliaArchivioVuoto());
        EXPECT_FALSE(f.Command1()->isEnabled());
        f.EseguiRicerca();
        EXPECT_EQ(f.avvii.load(), 0);
    }
    const Estrazioni una = test::archivioSintetico(1);
    test::preparaCartellaMetodi(t, una);
    FinestraProva f(t.cartella(), Metodo::OmbraSomma);
    EXPECT_TRUE(f.Command1()->isEnabled());
    // A one-draw archive yields the month index {{1, 1}}, and ESEGUI becomes enabled.
    EXPECT_EQ(f.indiceMesi(), (IndiceMesi{{1, 1}}));
    EXPECT_EQ(f.etichettaArchivio()->text(),
              QStringLiteral("Archivio aggiornato alla estrazione n° 1 del 07/01/1939, prima estrazione del mese."));
}

TEST(FinestraMetodo, AiutoCalendarioCombinazioni)
{
    CartellaTemporanea t;
    test::preparaCartellaMetodi(t, archivioProva());
    std::vector<QString> chiamate;
    const ServiziMetodi prima = serviziMetodi();
    // A fresh ServiziMetodi with only aiuto set; the saved services are restored at the end.
    ServiziMetodi s;
    s.aiuto = [&](int k, QWidget *) { chiamate.push_back(QStringLiteral("aiuto %1").arg(k)); };
    impostaServiziMetodi(s);
    RegistroFinestre &r = registroFinestre();
    // These registrations replace the openers of Form03 and Form55 until ripristinaPredefinite
    // restores them.
    r.registra(Finestra::Form03, [&](const ContestoApertura &) { chiamate.push_back(QStringLiteral("calendario")); });
    r.registra(Finestra::Form55, [&](const ContestoApertura &) { chiamate.push_back(QStringLiteral("combinazioni")); });
    {
        FinestraMetodo f(t.cartella(), configurazioneBase(Metodo::Vento));
        // The Vento window asks for help topic 10; Command4(0) opens the calendar and Command4(1)
        // the combinations, in the order the vector expects.
        QTest::mouseClick(f.Cmdhelp(), Qt::LeftButton);
        QTest::mouseClick(f.Command4(0), Qt::LeftButton);
        QTest::mouseClick(f.Command4(1), Qt::LeftButton);
    }
    r.ripristinaPredefinite();
    impostaServiziMetodi(prima);
    EXPECT_EQ(chiamate, (std::vector<QString>{"aiuto 10", "calendario", "combinazioni"}));
}

} // namespace
} // namespace karvel

namespace karvel
{
namespace
{

TEST(FinestraMetodo, IndiceMesiNonScrivibile)
{
    test::CartellaTemporanea t;
    const Estrazioni a = test::archivioSintetico(40);
    test::preparaCartellaMetodi(t, a);
    // A directory at the index path keeps the file from being written, while the archive itself
    // stays readable.
    QDir(t.cartella().radice()).mkpath(FileIndiceMesi + QStringLiteral("/occupato"));
    test::UtenteFinto utente;
    FinestraMetodo f(t.cartella(), configurazioneBase(Metodo::OmbraSomma));
    // The window works from the index in memory and says once that the file could not be written.
    EXPECT_EQ(f.indiceMesi(), costruisciIndiceMesi(a));
    f.show();
    // The single notice is checked only after the window is shown and pending events have run.
    QCoreApplication::processEvents();
    ASSERT_EQ(utente.viste.size(), 1u);
    EXPECT_EQ(utente.viste[0].righe, QStringList({"", "Impossibile aggiornare l'indice dei mesi Karvel102.Dat.", ""}));
    // Each explicit retry that fails adds exactly one more notice.
    EXPECT_FALSE(f.aggiornaIndiceMesi());
    EXPECT_EQ(utente.viste.size(), 2u);
    // Once the path is freed, a retry succeeds and writes the same bytes as a fresh encoding of
    // the archive.
    QDir(t.percorso(FileIndiceMesi)).removeRecursively();
    EXPECT_TRUE(f.aggiornaIndiceMesi());
    EXPECT_EQ(t.leggi(FileIndiceMesi), codificaTutti(costruisciIndiceMesi(a)));
}

// In an emptied number box a key that cannot start a number changes nothing:
// the box does not take its first item ("  12") in its place.
TEST(FinestraMetodo, TastoNonNumericoInUnaCasellaVuota)
{
    test::CartellaTemporanea t;
    test::preparaCartellaMetodi(t, test::archivioSintetico(40));
    // DeterminataDiabolica has both a months combo and a shots combo, so both are exercised.
    FinestraMetodo f(t.cartella(), configurazioneBase(Metodo::DeterminataDiabolica));
    f.show();
    for (QComboBox *box : {f.comboMesi(), f.comboColpi()}) {
        for (const char tasto : {'a', 'Z', '-', '/', ' ', '.'}) {
            box->setFocus();
            box->setEditText(QString());
            // The box starts empty; a key that cannot start a number leaves it empty instead of
            // completing to the first item.
            QTest::keyClick(box, tasto);
            EXPECT_EQ(box->currentText(), QString()) << tasto;
        }
        box->setEditText(QString());
        // Typing "4a5" gives "45": the letter is dropped and the digits on either side are kept.
        QTest::keyClicks(box, QStringLiteral("4a5"));
        EXPECT_EQ(box->currentText(), QStringLiteral("45"));
    }
}

} // namespace
} // namespace karvel

namespace karvel
{
namespace
{
// A global, so the plain function installed as Qt's message handler can append to it.
QStringList avvertimenti;
void registraAvvertimento(QtMsgType tipo, const QMessageLogContext &, const QString &testo)
{
    // Only warnings are collected; every other message type is dropped.
    if (tipo == QtWarningMsg)
        avvertimenti << testo;
}

// A result naming a list the window lacks is a fault of the window's code:
// the run ends as a failed engine does, with the notice, nothing of it shown,
// and the fault said for the developer.
TEST(FinestraMetodo, RisultatoConUnaListaCheLaFinestraNonHa)
{
    test::CartellaTemporanea t;
    test::preparaCartellaMetodi(t, archivioProva());
    test::UtenteFinto utente;
    // detto is the text that the single warning must contain to name the fault.
    struct Caso {
        const char *nome;
        std::map<int, QStringList> schede;
        std::map<std::size_t, ListaRisultato> nascoste;
        const char *detto;
    };
    // The first case adds hidden list 1, which AmboReale lacks; the second fills tab 0, which
    // layout B lacks.
    const Caso casi[] = {
        {"second work list", {{3, {"generale"}}}, {{0, {{"caso 1"}}}, {1, {{"perso"}}}}, "no work list at place 1"},
        {"tab of layout A", {{0, {"generale"}}, {3, {"generale"}}}, {{0, {{"caso 1"}}}}, "no tab 0"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        FinestraProva f(t.cartella(), Metodo::AmboReale); // layout B: tabs 1, 2, 3; one work list
        RisultatoRicerca e;
        e.completata = true;
        e.listaGioco = QStringList{"12 - 34"};
        e.schede = c.schede;
        e.listeNascoste = c.nascoste;
        avvertimenti.clear();
        utente.viste.clear();
        // The handler is active only around the run and restored straight after. esegui waits for
        // the end, so the warning arrives inside that window and warnings from other tests are not
        // collected.
        const QtMessageHandler prima = qInstallMessageHandler(registraAvvertimento);
        const bool eseguita = f.esegui(e);
        qInstallMessageHandler(prima);
        ASSERT_TRUE(eseguita);
        ASSERT_EQ(avvertimenti.size(), 1);
        EXPECT_TRUE(avvertimenti[0].contains(QLatin1String(c.detto))) << avvertimenti[0].toStdString();
        ASSERT_EQ(utente.viste.size(), 1u);
        EXPECT_EQ(utente.viste[0].righe, QStringList({"", "La ricerca si è interrotta per un errore imprevisto.", ""}));
        // Nothing of the faulty result is kept: the lists are empty, the counter reads "0" and
        // risultato().schede is empty.
        EXPECT_FALSE(f.RicercaEseguita());
        EXPECT_TRUE(f.listaGioco()->righe().isEmpty());
        EXPECT_TRUE(f.listaScheda(3)->righe().isEmpty());
        EXPECT_TRUE(f.listaNascosta(0)->righe().isEmpty());
        EXPECT_EQ(f.contatore(0)->text(), "0");
        EXPECT_TRUE(f.risultato().schede.empty());
    }
    // The same lists at the places the window has are shown; the counter
    // tells the lines of its list.
    FinestraProva f(t.cartella(), Metodo::OmbraSomma);
    RisultatoRicerca e;
    e.completata = true;
    e.listeNascoste = {{0, {{"caso 1", "caso 2", "caso 3"}}}};
    ASSERT_TRUE(f.esegui(e));
    EXPECT_EQ(f.listaNascosta(0)->righe(), QStringList({"caso 1", "caso 2", "caso 3"}));
    // A ListaRisultato given only lines gets a counter equal to their number, 3, whereas the
    // explicit count in UnaRicercaAllaVolta showed 7 over a single line.
    EXPECT_EQ(f.contatore(0)->text(), "3");
    // There is no hidden list 1, so both the list and its counter are null.
    EXPECT_EQ(f.listaNascosta(1), nullptr);
    EXPECT_EQ(f.contatore(1), nullptr);
}

} // namespace
} // namespace karvel
