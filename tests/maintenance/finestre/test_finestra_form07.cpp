/*
 * Checks the install window Form07 and its instructions window Form08. On construction Form07
 * reads the text archive. When the archive is present, Form07 deletes any old archive copy,
 * fetches a new one through the downloader passed in, and fills its labels from whichever source
 * it holds. Accepting with Command1(0) creates Stampe and Sistemi, moves system files, offers an
 * update when the text archive is newer, warns about missing files and writes the options.
 * Refusing with Command1(1) calls the termination callback and writes nothing. Utente answers each
 * dialog and records what was shown and what the folder held at that moment.
 */
#include "core/ArchivioTesto.h"
#include "core/Impostazioni.h"
#include "maintenance/finestre/Form07.h"
#include "maintenance/finestre/Form08.h"
#include "maintenance/motore/Installazione.h"
#include "support/Fixture.h"
#include "widgets/Form04.h"
#include "widgets/Modale.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using namespace karvel;
using karvel::test::archivioSintetico;
using karvel::test::CartellaTemporanea;

namespace
{

// Label2 shows this both when the download fails and when no downloader is given.
const QString kFallito =
    QStringLiteral("Connessione non attiva o problemi di accesso al sito.... Impossibile scaricare aggiornamento.");

// Stands in for the user: answers every notice with its first button, and
// notes for each window what the program folder held at that moment.
struct Utente {
    // Only a reference is kept, so the folder must outlive the Utente; each test declares the
    // folder first.
    explicit Utente(const CartellaTemporanea &cartella) : t(cartella) {}
    const CartellaTemporanea &t;
    QList<QStringList> avvisi;
    QStringList finestre;
    // Overwritten at every notice, so it tells whether the options file existed when the last
    // notice appeared.
    bool opzioniPrimaDellUltimoAvviso = false;
    // Every dialog's class name is logged before it is answered. Dialogs other than Form04 are
    // accepted, and the dialog's result is returned as its answer.
    InterceptoreTemporaneo interceptore{[this](QDialog &d) {
        finestre.append(QString::fromLatin1(d.metaObject()->className()));
        if (auto *box = qobject_cast<Form04 *>(&d)) {
            avvisi.append(box->righe());
            opzioniPrimaDellUltimoAvviso = QFile::exists(t.percorso(CartellaProgramma::Opzioni));
            box->premi(0);
        } else {
            d.accept();
        }
        return d.result();
    }};
};

// A program folder as shipped: text archive, archive files and statistics.
void cartellaCompleta(const CartellaTemporanea &t, int estrazioniArchivio, int estrazioniTesto)
{
    t.preparaStatistiche();
    t.scrivi(CartellaProgramma::Archivio, codificaTutti(archivioSintetico(estrazioniArchivio)));
    t.scrivi(CartellaProgramma::ArchivioTesto, test::testoDi(archivioSintetico(estrazioniTesto)));
}

// The default options depend on the screen, so the expected file is built from the same primary
// screen, converted to twips.
DimensioniSchermo schermo()
{
    const QSize s = QGuiApplication::primaryScreen()->size();
    return dimensioniInTwips(s.width(), s.height());
}

} // namespace

TEST(Form07, CaricamentoSenzaArchivioTestoNonScarica)
{
    CartellaTemporanea t;
    int scaricamenti = 0;
    // The comma expression counts the call and returns true. The count staying at 0 shows that
    // nothing is downloaded when the text archive is missing.
    Form07 f(t.cartella(), [&](const QString &, const QString &) { return ++scaricamenti, true; });
    EXPECT_EQ(scaricamenti, 0);
    EXPECT_EQ(f.windowTitle(), "Installazione di Karvel");
    EXPECT_EQ(f.Label1()->text(), "Installazione di Karvel - Disclaimer");
    EXPECT_TRUE(f.Text1()->toPlainText().contains(
        "Solo accettando queste condizioni il software verrà installato e potrà essere quindi utilizzato."));
    EXPECT_EQ(f.Label4(0)->text(), "Il file ARCHIVIOSTORICO.TXT presente nella cartella di lavoro:");
    EXPECT_EQ(f.Label4(1)->text(), QDir::toNativeSeparators(t.cartella().radice()));
    EXPECT_EQ(f.Label4(3)->text(), "è aggiornato fino alla estrazione del:");
    // Label4(2) holds either the date of the last draw or this line about the missing file.
    EXPECT_EQ(f.Label4(2)->text(), "Il file non è presente nella cartella di lavoro!");
    EXPECT_TRUE(f.Label2()->text().isEmpty());
    EXPECT_EQ(f.estrazioniTesto(), 0);
    EXPECT_EQ(f.estrazioniCopia(), 0);
}

TEST(Form07, CaricamentoScaricaLaCopia)
{
    CartellaTemporanea t;
    cartellaCompleta(t, 10, 10);
    t.scrivi(CartellaProgramma::CopiaArchivio, "una copia vecchia");
    const Estrazioni copia = archivioSintetico(12);

    QStringList richieste;
    // The downloader receives the remote path and the local path of the copy, then writes a
    // 12-draw copy at that path.
    Form07 f(t.cartella(), [&](const QString &indirizzo, const QString &file) {
        richieste << indirizzo << file;
        EXPECT_FALSE(QFile::exists(file)) << "the old copy is deleted first";
        t.scrivi(CartellaProgramma::CopiaArchivio, codificaTutti(copia));
        return true;
    });
    EXPECT_EQ(richieste, (QStringList{"/downloads/Karvel02.Dat", t.percorso(CartellaProgramma::CopiaArchivio)}));
    EXPECT_EQ(f.Label2()->text(), "Download aggiornamento eseguito.......");
    EXPECT_EQ(f.Label4(0)->text(), "L'aggiornamento scaricato nella cartella:");
    // With a downloaded copy the labels describe the copy: its last date and its 12 draws. The
    // text archive count stays 10.
    EXPECT_EQ(f.Label4(2)->text(), QString::fromLatin1(copia.back().data));
    EXPECT_EQ(f.estrazioniCopia(), 12);
    EXPECT_EQ(f.estrazioniTesto(), 10);
}

TEST(Form07, CaricamentoSenzaConnessione)
{
    CartellaTemporanea t;
    cartellaCompleta(t, 10, 11);
    const QString data = QString::fromLatin1(archivioSintetico(11).back().data);

    // A download that fails, and the window built with no download at all.
    for (bool conScaricatore : {true, false}) {
        // Rewritten each round because the window deletes the old copy before trying, as the check
        // below confirms.
        t.scrivi(CartellaProgramma::CopiaArchivio, "una copia vecchia");
        auto f = conScaricatore ? std::make_unique<Form07>(t.cartella(), [](const QString &, const QString &) { return false; })
                                : std::make_unique<Form07>(t.cartella());
        EXPECT_FALSE(QFile::exists(t.percorso(CartellaProgramma::CopiaArchivio)));
        EXPECT_EQ(f->Label2()->text(), kFallito);
        EXPECT_EQ(f->Label4(0)->text(), "Il file ARCHIVIOSTORICO.TXT presente nella cartella di lavoro:");
        // The date falls back to the last draw of the text archive, number 11.
        EXPECT_EQ(f->Label4(2)->text(), data);
        EXPECT_EQ(f->estrazioniCopia(), 0);
        EXPECT_EQ(f->estrazioniTesto(), 11);
    }
}

TEST(Form07, AccettareInstallaConTuttiGliAvvisi)
{
    CartellaTemporanea t; // an empty program folder
    Utente utente(t);
    Form07 f(t.cartella());
    QTest::mouseClick(f.Command1(0), Qt::LeftButton);

    // Three notices in order: first the text archive, then the two .Dat files. Each is answered
    // with its first button.
    const QList<QStringList> attesi = {
        {"Il file ARCHIVIO.TXT non è presente nella cartella di lavoro.",
         "Se disponibile una connessione interntet verranno cercati", "ed installati gli aggiornamenti delle estrazioni."},
        {"Il file Karvel07.Dat non è presente nella cartella di lavoro.",
         "Eseguire Ricostruzione base dati dal menù Manutenzione archivi.", "al termine dell'installazione."},
        {"Il file Karvel05.Dat non è presente nella cartella di lavoro.",
         "Eseguire Ricostruzione base dati dal menù Manutenzione archivi.", "al termine dell'installazione."},
    };
    EXPECT_EQ(utente.avvisi, attesi);
    // Missing files do not stop the install: the window is still accepted, the folders are created
    // and the default options are written.
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_TRUE(QFileInfo(t.percorso("Stampe")).isDir());
    EXPECT_TRUE(QFileInfo(t.percorso("Sistemi")).isDir());
    EXPECT_EQ(t.leggi(CartellaProgramma::Opzioni), codificaTutti(opzioniPredefinite(0, schermo())));
    EXPECT_TRUE(Impostazioni(t.cartella()).installato());
}

TEST(Form07, AccettareSuUnaCartellaCompleta)
{
    CartellaTemporanea t;
    cartellaCompleta(t, 120, 120);
    // A system index and a system file in the root show where system files end up.
    t.scrivi(IndiceSistemi, QByteArray(LunghezzaRecordSistema, ' '));
    t.scrivi(QStringLiteral("Karvel1.Sis"), "sistema");

    Utente utente(t);
    Form07 f(t.cartella());
    QTest::mouseClick(f.Command1(0), Qt::LeftButton);
    // A complete folder with equal counts opens no window at all.
    EXPECT_TRUE(utente.finestre.isEmpty());
    // Settings record 50 starts with the year before the year of the last draw.
    EXPECT_EQ(Impostazioni(t.cartella()).leggi(50).i[0], archivioSintetico(120).back().anno() - 1);
    EXPECT_EQ(t.leggi(CartellaProgramma::Opzioni).size(), 1600);
    EXPECT_EQ(t.leggi(QStringLiteral("Sistemi/Karvel1.Sis")), "sistema");
    // Karvel1.Sis is moved, not copied: the same content sits under Sistemi and none is left in
    // the root.
    EXPECT_FALSE(QFile::exists(t.percorso(QStringLiteral("Karvel1.Sis"))));
}

TEST(Form07, LAggiornamentoVieneProspettatoPrimaDelleImpostazioni)
{
    // No copy, and a text archive newer than the archive.
    CartellaTemporanea t;
    cartellaCompleta(t, 10, 14);
    Utente utente(t);
    Form07 f(t.cartella());
    bool opzioniPrimaDellAggiornamento = true;
    // Declared after utente, this interceptor answers the windows. It logs into utente.finestre
    // itself, and the list holding a single entry shows that each window was handled once.
    InterceptoreTemporaneo aggiornamento([&](QDialog &d) {
        utente.finestre.append(QString::fromLatin1(d.metaObject()->className()));
        opzioniPrimaDellAggiornamento = QFile::exists(t.percorso(CartellaProgramma::Opzioni));
        d.reject();
        return d.result();
    });
    QTest::mouseClick(f.Command1(0), Qt::LeftButton);
    // The update from the text archive is offered before the settings are written.
    EXPECT_EQ(utente.finestre, QStringList{"karvel::Form92"});
    EXPECT_FALSE(opzioniPrimaDellAggiornamento);
    // Rejecting the update still lets the install finish and write the options.
    EXPECT_EQ(t.leggi(CartellaProgramma::Opzioni).size(), 1600);
}

TEST(Form07, RifiutareTerminaSenzaScrivere)
{
    CartellaTemporanea t;
    cartellaCompleta(t, 10, 10);
    Utente utente(t);
    int terminato = 0;
    Form07 f(t.cartella());
    f.impostaTermina([&] { ++terminato; });
    f.show();
    EXPECT_FALSE(f.close()); // no close command: only the two answers leave
    // Escape does not close the window either.
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_TRUE(f.isVisible());

    // Command1(1) refuses: the termination callback runs once, and the window ends rejected and
    // hidden.
    QTest::mouseClick(f.Command1(1), Qt::LeftButton);
    EXPECT_EQ(terminato, 1);
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_FALSE(f.isVisible());
    // Refusing creates neither the options file nor the Stampe folder.
    EXPECT_FALSE(QFile::exists(t.percorso(CartellaProgramma::Opzioni)));
    EXPECT_FALSE(QFile::exists(t.percorso(CartellaProgramma::Stampe)));
    EXPECT_TRUE(utente.finestre.isEmpty());
}

TEST(Form07, IstruzioniADuePagine)
{
    CartellaTemporanea t;
    QStringList pagine;
    // Drives the instructions window from inside its modal run and records which page shows after
    // each step.
    InterceptoreTemporaneo i([&](QDialog &d) {
        auto *istruzioni = qobject_cast<Form08 *>(&d);
        // Any other dialog fails the test and is answered with 0.
        EXPECT_NE(istruzioni, nullptr);
        if (!istruzioni)
            return 0;
        auto &f = *istruzioni;
        // The pages shown: "1-" page 1 alone, "-2" page 2 alone.
        auto pagina = [&f] {
            return QString(f.Frame1(0)->isHidden() ? "-" : "1") + QString(f.Frame1(1)->isHidden() ? "-" : "2");
        };
        pagine << pagina();
        EXPECT_TRUE(f.Command1()->isHidden());
        // Command2(0) turns to page 2 and Command2(1) back to page 1. The last two clicks turn
        // forward again and close with Command1.
        QTest::mouseClick(f.Command2(0), Qt::LeftButton);
        pagine << pagina();
        QTest::mouseClick(f.Command2(1), Qt::LeftButton);
        pagine << pagina();
        QTest::mouseClick(f.Command2(0), Qt::LeftButton);
        QTest::mouseClick(f.Command1(), Qt::LeftButton);
        return f.result();
    });
    Form07 f(t.cartella());
    // Form07's Command2 opens the instructions.
    QTest::mouseClick(f.Command2(), Qt::LeftButton);
    EXPECT_EQ(pagine, (QStringList{"1-", "-2", "1-"}));

    // A second Form08, built outside any modal run, checks the fixed texts and that all four
    // pictures load.
    Form08 istruzioni;
    EXPECT_EQ(istruzioni.windowTitle(), "Installazione di Karvel");
    EXPECT_EQ(istruzioni.Text1(1)->text(),
              "e successivamente, sul tab \"Compatibilità\" cliccare sulla casella evidenziata e poi "
              "confermare con Applica e Ok.");
    EXPECT_EQ(istruzioni.Text1(2)->text(), "e successivamente sul comando Esegui comunque");
    for (int k = 0; k < 4; ++k)
        EXPECT_FALSE(istruzioni.Picture1(k)->pixmap().isNull()) << k;
}
