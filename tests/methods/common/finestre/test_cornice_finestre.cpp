// What every method window shows of the shared frame, one table for all: the
// tooltips, the counters at opening, the captions of the administrator's
// lists, the page each opens on, the default button, the yellow box of the
// play list, the administrator buttons; then the status text shown whole
// after a run, the progress bar kept after a run, the status text of a silent
// stop, a months count too large for an int.

#include "methods/ArchiviMetodi.h"
#include "methods/SupportoMetodi.h"
#include "methods/ambo_reale/finestre/Form78.h"
#include "methods/determinata_diabolica/finestre/Form74.h"
#include "methods/somma/finestre/Form75.h"
#include "methods/stealth/finestre/Form76.h"
#include "methods/templare/finestre/Form77.h"
#include "methods/vento/finestre/Form66.h"
#include "widgets/EtichettaCliccabile.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>

using namespace karvel;

namespace
{

using Apertura = std::function<std::unique_ptr<FinestraMetodo>(const CartellaProgramma &)>;
template <typename F> Apertura apri()
{
    return [](const CartellaProgramma &c) { return std::make_unique<F>(c); };
}

struct FinestraAttesa {
    const char *nome;
    Apertura apertura;
    bool eseguiPredefinito;      // Enter runs the search
    std::vector<int> schede;     // the tabs shown, from left to right
    int paginaIniziale;          // the page shown at opening
    QStringList captionPannello; // the captions of the administrator's lists
    bool secondoPulsante;        // Command6(1) shown with the marker file
};

const QString CasiTrovati = QStringLiteral("Casi trovati nel periodo:");
const QString AmbateSortite = QStringLiteral("Casi con ambate sortite:");
const QString Positivi = QStringLiteral("Casi con esito positivo:");
const QString InGioco = QStringLiteral("Casi in gioco:");
const QString Negativi = QStringLiteral("Casi con esito negativo:");
const QString AmbiDaAnalizzare = QStringLiteral("Ambi da analizzare:");
const QString Ambetti = QStringLiteral("Ambetti ultima coppia analizzata");
const QString PerSpia = QStringLiteral("Casi trovati per nr spia:");

std::vector<FinestraAttesa> finestre()
{
    const QStringList standard{CasiTrovati,      AmbateSortite, Positivi,
                               InGioco,          Negativi,      QStringLiteral("Sequenza ultimo caso positivo trovato:"),
                               AmbiDaAnalizzare, Ambetti};
    const QStringList classi{CasiTrovati, AmbateSortite, Positivi, InGioco, Negativi, PerSpia, AmbiDaAnalizzare, Ambetti};
    const QStringList spia{CasiTrovati, AmbateSortite, Positivi, InGioco, Negativi, AmbiDaAnalizzare, Ambetti};
    return {
        {"Form75", apri<Form75>(), true, {0, 1}, 0, standard, true},
        {"Form77", apri<Form77>(), true, {0, 1}, 0, standard, true},
        {"Form66", apri<Form66>(), true, {3, 2, 1}, 3, classi, true},
        {"Form76", apri<Form76>(), false, {1, 2, 3}, 3, spia, true},
        {"Form79", apri<Form79>(), false, {1, 2, 3}, 3, spia, true},
        {"Form78", apri<Form78>(), false, {1, 2, 3}, 3, classi, true},
        {"Form71", apri<Form71>(), false, {1, 2, 3}, 3, classi, true},
        {"Form74", apri<Form74>(), false, {0, 1}, 0, {CasiTrovati, AmbateSortite, InGioco, Negativi, Positivi, Ambetti}, false},
    };
}

// The tab labels in the order they stand, left to right.
std::vector<int> schedeDaSinistra(const FinestraMetodo &f)
{
    std::vector<std::pair<int, int>> x;
    for (int i = 0; i <= 3; ++i)
        if (EtichettaCliccabile *e = f.etichettaScheda(i); e && e->isVisibleTo(&f))
            x.push_back({e->mapTo(&f, QPoint(0, 0)).x(), i});
    std::sort(x.begin(), x.end());
    std::vector<int> out;
    for (const auto &[_, i] : x)
        out.push_back(i);
    return out;
}

} // namespace

TEST(CorniceFinestre, OgniFinestraComeLaSuaParte)
{
    test::CartellaTemporanea t;
    test::preparaCartellaMetodi(t, test::archivioSintetico(400));
    t.scrivi(FileAmministratore, QByteArray());
    for (const FinestraAttesa &a : finestre()) {
        SCOPED_TRACE(a.nome);
        std::unique_ptr<FinestraMetodo> f = a.apertura(t.cartella());
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));

        EXPECT_EQ(f->Cmdhelp()->toolTip(), QStringLiteral("Descrizione dettagliata del metodo"));
        EXPECT_EQ(f->Command4(0)->toolTip(), QStringLiteral("Consulta archivio estrazioni"));
        EXPECT_EQ(f->Command4(1)->toolTip(), QStringLiteral("Analisi combinazioni"));
        EXPECT_EQ(f->CmdStampaReport()->toolTip(), QStringLiteral("Stampa il contenuto della statistica"));
        EXPECT_EQ(f->Command3()->toolTip(), QStringLiteral("Stampa promemoria giocate in corso"));

        // The administrator's panel: each list under the caption its Part gives,
        // never an internal name; every counter "0" until a run.
        QStringList captions;
        const std::vector<ListaPannello> &pannello = f->configurazione().listeNascoste;
        for (std::size_t k = 0; k < pannello.size(); ++k) {
            const ListaPannello &l = pannello[k];
            captions << l.caption;
            ASSERT_NE(f->listaNascosta(k), nullptr) << l.caption.toStdString();
            EXPECT_EQ(f->listaNascosta(k)->objectName(), l.nome);
            if (l.contatore) {
                ASSERT_NE(f->contatore(k), nullptr) << l.caption.toStdString();
                EXPECT_EQ(f->contatore(k)->text(), QStringLiteral("0"));
            } else {
                EXPECT_EQ(f->contatore(k), nullptr) << l.caption.toStdString();
            }
        }
        EXPECT_EQ(captions, a.captionPannello);
        for (const QLabel *e : f->Frame1Shadow()->findChildren<QLabel *>())
            EXPECT_FALSE(e->text().contains(QStringLiteral("Shadow"))) << e->text().toStdString();
        EXPECT_TRUE(f->Command6(0)->isVisible());
        EXPECT_EQ(f->Command6(1)->isVisible(), a.secondoPulsante);

        // The tabs in the Part's order; the page of STATISTICA GENERALE shown, no label yellow.
        EXPECT_EQ(schedeDaSinistra(*f), a.schede);
        EXPECT_EQ(f->scheda(), a.paginaIniziale);
        for (int i : a.schede)
            EXPECT_EQ(f->frameScheda(i)->isVisible(), i == a.paginaIniziale) << i;
        EXPECT_EQ(f->etichettaScheda(a.paginaIniziale)->text().left(19), QStringLiteral("STATISTICA GENERALE"));

        // Picture2: the light green play list in a yellow box.
        const auto *picture2 = f->findChild<QFrame *>(QStringLiteral("Picture2"));
        ASSERT_NE(picture2, nullptr);
        EXPECT_TRUE(picture2->autoFillBackground());
        EXPECT_EQ(picture2->palette().color(QPalette::Window), QColor(255, 255, 0));

        // Enter in the months box runs the search where ESEGUI is the default button.
        EXPECT_EQ(f->Command1()->isDefault(), a.eseguiPredefinito);
        if (a.eseguiPredefinito) {
            QSignalSpy fine(f.get(), &FinestraMetodo::ricercaTerminata);
            f->comboMesi()->setEditText(QStringLiteral("6"));
            f->comboMesi()->setFocus();
            QTest::keyClick(f->comboMesi(), Qt::Key_Return);
            EXPECT_TRUE(f->ricercaInCorso() || fine.size() == 1);
            if (f->ricercaInCorso()) {
                ASSERT_TRUE(fine.wait(60000));
            }
            EXPECT_TRUE(f->RicercaEseguita());
            EXPECT_FALSE(f->Frame1Shadow()->isVisible());
        }
    }
}

// The width a line box has for its text: its contents less the frame the
// style draws, its text margins and the two pixels QLineEdit keeps on each side.
int larghezzaTesto(const QLineEdit &riga)
{
    QStyleOptionFrame opzioni;
    opzioni.initFrom(&riga);
    opzioni.rect = riga.contentsRect();
    opzioni.lineWidth = riga.hasFrame() ? riga.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opzioni, &riga) : 0;
    const QRect testo = riga.style()->subElementRect(QStyle::SE_LineEditContents, &opzioni, &riga) - riga.textMargins();
    return testo.width() - 2 * 2;
}

// After a run the status box Text3 of every window shows its whole text, the
// longest it takes (colpi with two digits), nothing of it cut off.
TEST(CorniceFinestre, TestoDiStatoIntero)
{
    test::CartellaTemporanea t;
    test::preparaCartellaMetodi(t, test::archivioSintetico(400));
    for (const FinestraAttesa &a : finestre()) {
        SCOPED_TRACE(a.nome);
        std::unique_ptr<FinestraMetodo> f = a.apertura(t.cartella());
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
        f->comboMesi()->setEditText(QStringLiteral("6"));
        f->comboColpi()->setEditText(QStringLiteral(" 50"));
        if (f->comboSpia())
            f->comboSpia()->setEditText(QStringLiteral("  7"));
        test::UtenteFinto utente;
        ASSERT_TRUE(test::eseguiEAttendi(*f));
        QCoreApplication::processEvents();
        const QString atteso =
            QStringLiteral("Giocate valide in corso da giocare per le 50 estrazioni successive alla data della previsione.");
        ASSERT_EQ(f->Text3()->text(), atteso);
        EXPECT_TRUE(f->Text3()->isVisible());
        EXPECT_LE(f->Text3()->fontMetrics().horizontalAdvance(atteso), larghezzaTesto(*f->Text3()))
            << "box " << f->Text3()->width() << " px wide";
    }
}

// After a run the progress bar shows its whole count (OMBRA SOMMA: one step
// per case analysed), never emptied.
TEST(CorniceFinestre, BarraDiAvanzamentoTieneIlConteggio)
{
    test::CartellaTemporanea t;
    // Three draws with a case each: 45 + 50 on BARI and 40 + 55 on CAGLIARI at positions 1 and 2.
    const std::map<int, std::vector<int>> caso{{1, {45, 50, 0, 0, 0}}, {2, {40, 55, 0, 0, 0}}};
    test::preparaCartellaMetodi(t, test::archivioOgniDueGiorni(60, {{20, caso}, {40, caso}, {55, caso}}));
    Form75 f(t.cartella());
    f.comboMesi()->setEditText(QStringLiteral("3"));
    ASSERT_TRUE(test::eseguiEAttendi(f));
    EXPECT_EQ(f.lista(ListaCorsa::Casi)->count(), 3);
    EXPECT_EQ(f.ProgressBar1()->maximum(), 3);
    EXPECT_EQ(f.ProgressBar1()->value(), 3);
}

// Months of 1 (or less) end OMBRA SOMMA and OMBRA TEMPLARE silently with the
// status text "RICERCA IN CORSO....." left in Text3; colpi below 1 end before
// it, and a refused months count puts back what Text3 showed; the same
// months in VEnTO end before its status text too. A count too large for an
// int is refused as out of range, never read as a small number.
TEST(CorniceFinestre, FermataSilenziosaETestoDiStato)
{
    test::CartellaTemporanea t;
    test::preparaCartellaMetodi(t, test::archivioSintetico(400));
    const QString inCorso = QStringLiteral("RICERCA IN CORSO.....");
    struct Caso {
        const char *nome;
        Apertura apertura;
        bool lascia;
    } casi[] = {{"Form75", apri<Form75>(), true}, {"Form77", apri<Form77>(), true}, {"Form66", apri<Form66>(), false}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        std::unique_ptr<FinestraMetodo> f = c.apertura(t.cartella());
        test::UtenteFinto utente;
        // A completed run leaves its status text, which a stopped one keeps.
        const auto corsaCompleta = [&f] {
            f->comboMesi()->setEditText(QStringLiteral("6"));
            f->comboColpi()->setEditText(QStringLiteral(" 18"));
            EXPECT_TRUE(test::eseguiEAttendi(*f));
            return f->Text3()->text();
        };
        f->comboMesi()->setEditText(QStringLiteral("1"));
        EXPECT_FALSE(test::eseguiEAttendi(*f));
        EXPECT_FALSE(f->RicercaEseguita());
        for (const char *mesi : {"1", "0", "-4", ""}) {
            const QString prima = corsaCompleta();
            ASSERT_TRUE(prima.startsWith(QStringLiteral("Giocate valide"))) << prima.toStdString();
            f->comboMesi()->setEditText(QString::fromLatin1(mesi));
            EXPECT_FALSE(test::eseguiEAttendi(*f)) << mesi;
            EXPECT_EQ(f->Text3()->text(), c.lascia ? inCorso : prima) << mesi;
        }
        const QString prima = corsaCompleta();
        f->comboColpi()->setEditText(QStringLiteral("0"));
        EXPECT_FALSE(test::eseguiEAttendi(*f));
        EXPECT_EQ(f->Text3()->text(), prima);
        EXPECT_TRUE(utente.viste.empty());

        f->comboColpi()->setEditText(QStringLiteral(" 18"));
        f->comboMesi()->setEditText(QStringLiteral("4294967298"));
        EXPECT_FALSE(test::eseguiEAttendi(*f));
        ASSERT_EQ(utente.viste.size(), 1u);
        EXPECT_TRUE(utente.avviso().value(1).startsWith(QStringLiteral("Selezionare un periodo compreso tra 2 e ")))
            << utente.avviso().value(1).toStdString();
        EXPECT_EQ(f->Text3()->text(), prima);
    }
}
