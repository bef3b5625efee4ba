/*
 * Checks Form91, the window that rebuilds every archive file from the text archive. Command1
 * starts the rebuild, Command2 closes the window, and the callback given to the constructor runs
 * once after a successful rebuild. During a run the window lets the event loop turn, shows step
 * ticks Picture1(1) to Picture1(7) and two progress bars, and refuses to close or restart.
 * Successful runs are compared file by file with folders rebuilt directly by ricostruisciArchivi.
 * Each failure tried here, from a bad text line to a write error, must leave the folder's contents
 * unchanged and Command1 enabled for another try.
 */
#include "core/ArchivioTesto.h"
#include "core/FileSicuro.h"
#include "maintenance/finestre/Form91.h"
#include "maintenance/motore/RicostruzioneArchivi.h"
#include "support/CauseScrittura.h"
#include "support/Fixture.h"
#include "support/Schermata.h"
#include "widgets/Form04.h"
#include "widgets/Modale.h"

#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <gtest/gtest.h>

using namespace karvel;
using karvel::test::archivioSintetico;
using karvel::test::CartellaTemporanea;
using karvel::test::contenuti;
using karvel::test::testoDi;

namespace
{

// Stands in for the user: answers every notice box with its first button and
// every message box with OK, and keeps what they said.
struct UtenteForm91 {
    QList<QStringList> avvisi;
    QStringList messaggi;
    // Notices are answered with the first button. Message boxes are accepted after checking they
    // are warnings, and any other dialog kind fails the test.
    InterceptoreTemporaneo interceptore{[this](QDialog &d) {
        if (auto *box = qobject_cast<Form04 *>(&d)) {
            avvisi.append(box->righe());
            box->premi(0);
        } else if (auto *m = qobject_cast<QMessageBox *>(&d)) {
            messaggi.append(m->text());
            EXPECT_EQ(m->icon(), QMessageBox::Warning);
            m->accept();
        } else {
            ADD_FAILURE() << "unexpected window " << d.metaObject()->className();
        }
        return d.result();
    }};
};

// Records the order in which the ticks appear.
class OrdineSpunte : public QObject
{
public:
    // Filters the events of each tick Picture1(1..7) and maps the tick to its step number; it must
    // be installed before the rebuild starts.
    explicit OrdineSpunte(Form91 &f)
    {
        for (int k = 1; k <= 7; ++k) {
            f.Picture1(k)->installEventFilter(this);
            passo_[f.Picture1(k)] = k;
        }
    }
    std::vector<int> ordine;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // A Show event marks the moment a tick becomes visible, so ordine lists the steps in the
        // order they appeared.
        if (e->type() == QEvent::Show)
            ordine.push_back(passo_.at(o));
        // Returning false lets the event go on to the widget.
        return false;
    }

private:
    std::map<QObject *, int> passo_;
};

// True when the window shows no sign of a run: no tick visible and both bars hidden.
bool nessunaSpunta(const Form91 &f)
{
    for (int k = 1; k <= 7; ++k)
        if (!f.Picture1(k)->isHidden())
            return false;
    return f.ProgressBar1()->isHidden() && f.ProgressBar2()->isHidden();
}

} // namespace

TEST(Form91, RicostruzioneCompletaConPassiBarreEDidascalia)
{
    CartellaTemporanea t;
    t.preparaStatistiche();
    // BaseNazionale + 20 draws also cover the NAZIONALE period.
    const Estrazioni a = archivioSintetico(BaseNazionale + 20);
    t.scrivi(CartellaProgramma::ArchivioTesto, testoDi(a));
    // A reference folder rebuilt directly by ricostruisciArchivi from the same text; the window's
    // result must match it file by file.
    CartellaTemporanea riferimento;
    riferimento.preparaStatistiche();
    riferimento.scrivi(CartellaProgramma::ArchivioTesto, testoDi(a));
    ASSERT_TRUE(ricostruisciArchivi(riferimento.cartella()).ok());

    UtenteForm91 utente;
    int didascalie = 0;
    Form91 f(t.cartella(), [&] { ++didascalie; });
    EXPECT_EQ(f.windowTitle(), "Ricostruzione completa base dati archivi");
    EXPECT_EQ(f.Label4(2)->text(), QString::fromLatin1(a.back().data));
    EXPECT_TRUE(nessunaSpunta(f));
    EXPECT_TRUE(f.Label3()->text().isEmpty());
    OrdineSpunte spunte(f);
    f.show();

    // While the rebuild runs the window yields to the interface: it can then
    // be neither closed nor started again.
    bool provato = false;
    // A zero-delay timer fires only when the event loop turns, which happens while the rebuild
    // yields. provato being true shows these checks ran in the middle of the rebuild.
    QTimer::singleShot(0, &f, [&] {
        provato = true;
        EXPECT_TRUE(f.inCorso());
        EXPECT_FALSE(f.close());
        QTest::keyClick(&f, Qt::Key_Escape);
        // Command2 and a second Command1 must do nothing while the rebuild runs.
        QTest::mouseClick(f.Command2(), Qt::LeftButton);
        QTest::mouseClick(f.Command1(), Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
    });
    QTest::mouseClick(f.Command1(), Qt::LeftButton);

    EXPECT_TRUE(provato);
    EXPECT_TRUE(utente.avvisi.isEmpty());
    // The tick of step 2 appears before that of step 1; the rest follow in order.
    EXPECT_EQ(spunte.ordine, (std::vector<int>{2, 1, 3, 4, 5, 6, 7}));
    EXPECT_FALSE(f.ProgressBar1()->isHidden());
    EXPECT_EQ(f.ProgressBar1()->value(), f.ProgressBar1()->maximum());
    EXPECT_EQ(f.ProgressBar2()->maximum(), 4005);
    EXPECT_EQ(f.ProgressBar2()->value(), 4005);
    EXPECT_EQ(f.Label3()->text(), "Ricostruzione eseguita correttamente.");
    EXPECT_FALSE(f.Command1()->isEnabled());
    EXPECT_TRUE(f.Command2()->isEnabled());
    EXPECT_EQ(didascalie, 1);
    EXPECT_EQ(contenuti(t), contenuti(riferimento));
    // Saves a screenshot of the finished window under this name.
    karvel::test::schermata(f, QStringLiteral("Form91_eseguita"));

    QTest::mouseClick(f.Command2(), Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
}

TEST(Form91, SenzaArchivioTestoSoloFine)
{
    CartellaTemporanea t;
    t.preparaStatistiche();
    UtenteForm91 utente;
    Form91 f(t.cartella(), [] { ADD_FAILURE() << "caption rewritten"; });
    // The notice comes at construction, before any click.
    ASSERT_EQ(utente.avvisi.size(), 1);
    EXPECT_EQ(utente.avvisi[0],
              (QStringList{"Il file ARCHIVIO.TXT non è presente", "nella cartella di lavoro.", "Verificare e riprovare."}));
    // Without a text archive only the close button remains.
    EXPECT_TRUE(f.Command1()->isHidden());
    EXPECT_FALSE(f.Command2()->isHidden());
    EXPECT_TRUE(f.Label4(2)->text().isEmpty());
}

// A folder that lost a statistics file is rebuilt whole from the window, with
// no notice: the rebuild writes the file anew.
TEST(Form91, StatisticheMancantiRicostruite)
{
    const Estrazioni a = archivioSintetico(10);
    CartellaTemporanea attesa;
    attesa.preparaArchivio(a);
    // Each round removes one statistics file. The rebuilt file must match the one in a folder
    // prepared from the same draws.
    for (const QString &manca : {CartellaProgramma::StatisticheGruppi, CartellaProgramma::StatisticheAmbi}) {
        CartellaTemporanea t;
        t.preparaArchivio(a);
        t.scrivi(CartellaProgramma::ArchivioTesto, testoDi(a));
        ASSERT_TRUE(QFile::remove(t.percorso(manca)));

        UtenteForm91 utente;
        int caption = 0;
        Form91 f(t.cartella(), [&caption] { ++caption; });
        QTest::mouseClick(f.Command1(), Qt::LeftButton);
        EXPECT_TRUE(utente.avvisi.isEmpty()) << manca.toStdString();
        EXPECT_EQ(f.Label3()->text(), QStringLiteral("Ricostruzione eseguita correttamente.")) << manca.toStdString();
        EXPECT_EQ(caption, 1);
        EXPECT_EQ(t.leggi(manca), attesa.leggi(manca)) << manca.toStdString();
    }
}

TEST(Form91, RigaErrataSpiegataEArchiviIntatti)
{
    CartellaTemporanea t;
    t.preparaStatistiche();
    t.scrivi(CartellaProgramma::ArchivioTesto, testoDi(archivioSintetico(20)));
    ASSERT_TRUE(ricostruisciArchivi(t.cartella()).ok());
    const auto prima = contenuti(t);

    QByteArray errato = testoDi(archivioSintetico(30));
    // 95 is above 90, so the text archive cannot be used.
    errato.replace(27 * 187 + 20, 2, "95"); // line 28, first number of BARI
    t.scrivi(CartellaProgramma::ArchivioTesto, errato);

    UtenteForm91 utente;
    Form91 f(t.cartella(), [] { ADD_FAILURE() << "caption rewritten"; });
    QTest::mouseClick(f.Command1(), Qt::LeftButton);
    ASSERT_EQ(utente.avvisi.size(), 1);
    const QStringList righe = utente.avvisi[0];
    EXPECT_EQ(righe[0], "Il file ARCHIVIO.TXT contiene un errore e non può essere utilizzato.");
    EXPECT_TRUE(righe[1].startsWith("Riga 28 di Archivio.Txt")) << righe[1].toStdString();
    EXPECT_TRUE(righe[1].contains("95")) << righe[1].toStdString();
    EXPECT_EQ(righe[2], "Gli archivi non sono stati modificati. Correggere il file e riprovare.");
    EXPECT_TRUE(utente.messaggi.isEmpty());
    // Every file is unchanged and the window is ready for another try.
    EXPECT_EQ(contenuti(t), prima);
    EXPECT_TRUE(nessunaSpunta(f));
    EXPECT_TRUE(f.Label3()->text().isEmpty());
    EXPECT_TRUE(f.Command1()->isEnabled());
}

TEST(Form91, ErroreDiScritturaAvvisaELaRicostruzioneSiPuoRipetere)
{
    CartellaTemporanea t;
    t.preparaStatistiche();
    t.scrivi(CartellaProgramma::ArchivioTesto, testoDi(archivioSintetico(15)));
    // The month table's new content cannot be written beside it.
    const QString ostacolo = t.percorso(CartellaProgramma::TabellaMesi) + ".nuovo";
    // A directory under the temporary name blocks that write.
    ASSERT_TRUE(QDir().mkdir(ostacolo));
    const auto prima = contenuti(t);

    UtenteForm91 utente;
    int didascalie = 0;
    Form91 f(t.cartella(), [&] { ++didascalie; });
    QTest::mouseClick(f.Command1(), Qt::LeftButton);
    // A write error, not a missing permission: said as such.
    EXPECT_EQ(utente.messaggi, QStringList{"Errore di scrittura sul disco.\nGli archivi non sono stati modificati."});
    EXPECT_EQ(contenuti(t), prima);
    // A failed rebuild does not call the caption callback.
    EXPECT_EQ(didascalie, 0);
    EXPECT_TRUE(nessunaSpunta(f));
    EXPECT_TRUE(f.Command1()->isEnabled());

    // With the obstacle gone, the same window rebuilds: no new message, the caption called once,
    // and the archive holding the 15 draws.
    ASSERT_TRUE(QDir().rmdir(ostacolo));
    QTest::mouseClick(f.Command1(), Qt::LeftButton);
    EXPECT_EQ(utente.messaggi.size(), 1);
    EXPECT_EQ(didascalie, 1);
    EXPECT_EQ(f.Label3()->text(), "Ricostruzione eseguita correttamente.");
    EXPECT_EQ(t.leggi(CartellaProgramma::Archivio), codificaTutti(archivioSintetico(15)));
}

// The message tells the cause of the failing call, from its errno. Before,
// the rebuild guessed it from the free space of the folder afterwards: an
// error of the disk on a folder with room read as a write error whatever it
// was, and a missing permission was told only when the folder looked so.
TEST(Form91, LErroreDiScritturaDiceLaCausa)
{
    // Each case gives an errno code, its cause and the sentence shown for it.
    for (const auto &c : karvel::test::causeScrittura()) {
        SCOPED_TRACE(c.testo);
        // A missing permission keeps the program's own sentence alone.
        const QString messaggio =
            QString::fromUtf8(c.testo) +
            (c.causa == CausaErrore::Permesso ? QString() : QStringLiteral("\nGli archivi non sono stati modificati."));
        CartellaTemporanea t;
        t.preparaStatistiche();
        t.scrivi(CartellaProgramma::ArchivioTesto, testoDi(archivioSintetico(15)));
        const auto prima = contenuti(t);
        UtenteForm91 utente;
        Form91 f(t.cartella(), [] { ADD_FAILURE() << "caption rewritten"; });
        // Injects the case's errno into disk writes. The reset with 0 right after the click lets
        // later cases and tests write normally.
        simulaErroreDisco(c.codice, 3);
        QTest::mouseClick(f.Command1(), Qt::LeftButton);
        simulaErroreDisco(0);
        EXPECT_TRUE(utente.avvisi.isEmpty());
        // Exactly one message: the cause's sentence, with the suffix where it applies.
        EXPECT_EQ(utente.messaggi, QStringList{messaggio});
        EXPECT_EQ(contenuti(t), prima);
        EXPECT_TRUE(f.Command1()->isEnabled());
    }
}

// A text archive shorter than the archive: the window asks, naming both
// counts, with "NO" first; the first button (Enter) keeps every file.
TEST(Form91, MenoEstrazioniChiedeENoLasciaTutto)
{
    CartellaTemporanea t;
    t.preparaStatistiche();
    // The archives are first rebuilt from 30 draws, then the text archive is replaced by one with
    // only 12.
    t.scrivi(CartellaProgramma::ArchivioTesto, testoDi(archivioSintetico(30)));
    ASSERT_TRUE(ricostruisciArchivi(t.cartella()).ok());
    const auto prima = contenuti(t);
    t.scrivi(CartellaProgramma::ArchivioTesto, testoDi(archivioSintetico(12)));

    UtenteForm91 utente;
    Form91 f(t.cartella(), [] { ADD_FAILURE() << "caption rewritten"; });
    QTest::mouseClick(f.Command1(), Qt::LeftButton);
    // Two notices: the question, then the cancellation after the first button, which is NO.
    ASSERT_EQ(utente.avvisi.size(), 2);
    EXPECT_EQ(utente.avvisi[0].value(0), "Il file ARCHIVIO.TXT contiene 12 estrazioni, l'archivio attuale 30.");
    EXPECT_EQ(utente.avvisi[0].value(2), "Continuare con la ricostruzione?");
    EXPECT_EQ(utente.avvisi[1].value(0), "Ricostruzione annullata.");
    EXPECT_EQ(contenuti(t), prima);
    EXPECT_TRUE(f.Command1()->isEnabled());
}

// A text archive with no draw (here an error page saved in its place) is refused with a notice.
TEST(Form91, ArchivioTestoSenzaEstrazioniRifiutato)
{
    CartellaTemporanea t;
    t.preparaStatistiche();
    t.scrivi(CartellaProgramma::ArchivioTesto, testoDi(archivioSintetico(10)));
    ASSERT_TRUE(ricostruisciArchivi(t.cartella()).ok());
    const auto prima = contenuti(t);
    t.scrivi(CartellaProgramma::ArchivioTesto, "<html><body>502 Bad Gateway</body></html>\r\n");

    UtenteForm91 utente;
    Form91 f(t.cartella(), [] { ADD_FAILURE() << "caption rewritten"; });
    QTest::mouseClick(f.Command1(), Qt::LeftButton);
    ASSERT_EQ(utente.avvisi.size(), 1);
    EXPECT_EQ(utente.avvisi[0],
              (QStringList{"Il file ARCHIVIO.TXT non può essere utilizzato.",
                           "Il file Archivio.Txt non contiene alcuna estrazione.", "Gli archivi non sono stati modificati."}));
    EXPECT_EQ(contenuti(t), prima);
    // Label3 stays empty because no rebuild ran.
    EXPECT_TRUE(f.Label3()->text().isEmpty());
}
