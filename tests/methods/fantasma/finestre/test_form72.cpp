// The FANTASMA window on the real archive: opening, the run, the tabs and the reports.

#include "methods/fantasma/finestre/Form72.h"

#include "core/ArchivioTesto.h"
#include "core/Dominio.h"
#include "methods/SupportoMetodi.h"
#include "methods/common/motore/ReportMetodo.h"
#include "methods/fantasma/motore/Fantasma.h"
#include "support/Schermata.h"
#include "widgets/EtichettaCliccabile.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace karvel
{
namespace
{

// Reads the real text archive shared by these tests. A failed read is only a non-fatal
// expectation, so the test goes on with whatever archive the read returned.
Estrazioni archivioReale()
{
    const LetturaArchivioTesto l = leggiArchivioTesto(test::archivioReale());
    EXPECT_TRUE(l.ok());
    return l.archivio;
}

// Follows one window through its life: its state before any run, a run, a second run on the same
// window, and the reminder written from the results.
TEST(Form72, ApreEsegueEStampa)
{
    test::CartellaTemporanea t;
    const Estrazioni a = archivioReale();
    test::preparaCartellaMetodi(t, a);
    // Kept for the whole test: at the end it expects exactly one file opened in the editor, the
    // reminder, and no message shown to the user.
    test::UtenteFinto utente;
    test::EditoreMetodi editore;
    Form72 f(t.cartella());
    EXPECT_EQ(f.windowTitle(), "Metodologia FANTASMA (by Dovrenti)");
    EXPECT_EQ(f.Label3()->text(), "Sequenze valide per il mese di Agosto 2026:");
    EXPECT_TRUE(f.Text1()->isReadOnly());
    EXPECT_TRUE(f.Text1()->toPlainText().startsWith("Metodo per ricavare una previsione giocabile per il mese corrente.\n"));
    EXPECT_TRUE(f.pulsanteReportAmministratore()->isHidden());
    EXPECT_TRUE(f.Command1()->isEnabled());
    EXPECT_EQ(f.etichettaScheda(0)->text(), "STATISTICA SU MI - NA - RN");
    EXPECT_EQ(f.List2(0)->count(), 0);
    f.PromemoriaGioco(); // nothing before a run
    EXPECT_FALSE(QFile::exists(t.percorso(FilePromemoria)));

    // Tab 2 is selected before the run to show that a run brings the window back to tab 0. The
    // chosen tab is painted yellow and the others grey.
    f.ColoraTab(2);
    ASSERT_TRUE(test::eseguiEAttendi(f));
    const IndiceMesi indice = costruisciIndiceMesi(a);
    // The expected forecast is made from the first draw of the newest month. indice.back().primo
    // counts from 1, hence the minus one when indexing the archive.
    const QStringList previsione = RighePrevisione(previsioneFantasma(a[static_cast<std::size_t>(indice.back().primo - 1)]));
    EXPECT_EQ(f.List2(0)->righe(), previsione);
    EXPECT_EQ(f.List1()->count(), 60);
    // The tab 1 list also holds three lines, as many as RighePrevisione gives for one forecast.
    EXPECT_EQ(f.List2(1)->count(), 3);
    EXPECT_EQ(f.scheda(), 0);
    EXPECT_EQ(f.etichettaScheda(0)->sfondo(), QColor(255, 255, 0));
    EXPECT_EQ(f.etichettaScheda(2)->sfondo(), QColor(224, 224, 224));
    EXPECT_FALSE(f.frameScheda(0)->isHidden());
    // The third tab holds the totals and opens with the heading of the engine's third list.
    EXPECT_EQ(f.List4(2)->testo(0), "Analisi del metodo FANTASMA nel corso degli ultimi 60 mesi:");
    EXPECT_TRUE(f.RicercaEseguita());
    test::schermata(f, QStringLiteral("form72_dopo_ricerca"));

    // A second run shows the same lists, not twice as many.
    const int righe0 = f.List4(0)->count();
    ASSERT_TRUE(test::eseguiEAttendi(f));
    EXPECT_EQ(f.List4(0)->count(), righe0);

    f.PromemoriaGioco();
    // previsione[0], [1] and [2] are the ambate, abbinamenti and lunghetta lines. The "Abbinare"
    // line joins the first two, and it is used for both the MILANO/NAPOLI and the all-wheels
    // plays.
    const QString abbinare = "Abbinare le " + previsione[0] + " con i seguenti " + previsione[1];
    const QStringList attese = {"Metodo FANTASMA - Sequenze valide per il mese di Agosto 2026:",
                                "",
                                "Le previsioni ricavate sono le seguenti:",
                                "",
                                "Per estratto sulle ruote di MILANO e NAPOLI:",
                                previsione[0],
                                "",
                                "Per gioco di ambo e/o ambetto sulle ruote di MILANO e NAPOLI:",
                                abbinare,
                                "",
                                "Per gioco di ambo e terno sulle ruote di MILANO e NAPOLI e NAZIONALE:",
                                "Giocare la " + previsione[2],
                                "",
                                "Per gioco di ambo su TUTTE LE RUOTE :",
                                abbinare,
                                "",
                                rigaVersione() + " Metodo FANTASMA."};
    // The reminder is stored as Latin-1 with CRLF line ends, and a CRLF also follows the last
    // line.
    EXPECT_EQ(t.leggi(FilePromemoria), attese.join("\r\n").toLatin1() + "\r\n");
    EXPECT_EQ(editore.aperti.size(), 1u);
    EXPECT_TRUE(utente.viste.empty());
}

// With the administrator marker file present, the statistics button is visible. Clicked before a
// run, with empty tabs, it writes nothing. Clicked after a run, it writes each of the three tabs
// under its caption.
TEST(Form72, ReportStatisticaConMarcatore)
{
    test::CartellaTemporanea t;
    test::preparaCartellaMetodi(t, archivioReale());
    t.scrivi(FileAmministratore, "x");
    test::EditoreMetodi editore;
    Form72 f(t.cartella());
    ASSERT_FALSE(f.pulsanteReportAmministratore()->isHidden());
    QTest::mouseClick(f.pulsanteReportAmministratore(), Qt::LeftButton); // empty tab: no file
    EXPECT_FALSE(QFile::exists(t.percorso("Statistica metodo FANTASMA.Txt")));
    ASSERT_TRUE(test::eseguiEAttendi(f));
    QTest::mouseClick(f.pulsanteReportAmministratore(), Qt::LeftButton);
    QStringList attese = {"Metodo FANTASMA - Sequenze valide per il mese di Agosto 2026:"};
    const char *captions[] = {"STATISTICA SU MI - NA - RN", "STATISTICA SU TUTTE", "STATISTICA GENERALE"};
    for (int k = 0; k < 3; ++k)
        attese << "" << captions[k] << "" << f.List4(k)->righe();
    attese << "" << rigaVersione() + " Metodo FANTASMA by DOVRENTI & Karvel Software.";
    // testoWindows gives the same CRLF-joined and CRLF-terminated bytes that the reminder check
    // builds by hand.
    EXPECT_EQ(t.leggi("Statistica metodo FANTASMA.Txt"), testoWindows(attese));
    EXPECT_EQ(editore.aperti.size(), 1u);
}

} // namespace
} // namespace karvel
