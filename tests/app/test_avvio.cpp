// The program started as a user starts it, in processes of its own (the
// harness avvio_prova.cpp: the program with its modal windows written down
// and answered): two starts on one folder, a data folder left half-made or
// holding something else, a place of the folder taken by a file.

#include "core/Archivio.h"
#include "core/BloccoCartella.h"
#include "core/ControlloCoerenza.h"
#include "core/ScritturaAtomica.h"
#include "maintenance/motore/CartellaPronta.h"
#include "support/Fixture.h"
#include "support/Interruzione.h"
#include "support/StampaTesto.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <map>
#include <memory>

using namespace karvel;
using namespace karvel::test;

namespace
{

constexpr int AttesaMs = 60000;
const QString Installazione = QStringLiteral("Form07");
const QString Principale = QStringLiteral("Form00");

// A start of the program and what it showed.
struct Avvio {
    std::unique_ptr<QProcess> processo = std::make_unique<QProcess>();
    QString registro;

    QStringList modali() const
    {
        QFile f(registro);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    bool termina() { return processo->waitForFinished(AttesaMs) && processo->exitStatus() == QProcess::NormalExit; }
    int codice() const { return processo->exitCode(); }
    // Waits until the main window is shown.
    bool attendiPrincipale() const
    {
        const QDeadlineTimer scadenza(AttesaMs);
        while (!scadenza.hasExpired()) {
            if (modali().contains(Principale))
                return true;
            if (processo->state() == QProcess::NotRunning)
                return false;
            QThread::msleep(20);
        }
        return false;
    }
};

// A home of the user's with its data folder (absent at first), and the built
// program folder the program is started from: 30 shipped draws.
struct Casa {
    QTemporaryDir dir;
    QString origine = dir.filePath("programma");
    QString datiXdg = dir.filePath("casa/.local/share");
    int avvii = 0;

    static constexpr int Spedite = 30;

    Casa()
    {
        const QString testo = dir.filePath("Archivio spedito.Txt");
        QFile f(testo);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testoDi(archivioSintetico(Spedite)));
        f.close();
        EXPECT_EQ(preparaCartellaPronta(testo, CartellaProgramma(origine), dir.filePath("impronta")),
                  EsitoCartellaPronta::Preparata);
        QDir().mkpath(dir.filePath("casa"));
        QDir().mkpath(dir.filePath("run"));
        QFile::setPermissions(dir.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString dati() const { return datiXdg + QStringLiteral("/Karvel"); }

    // Starts the program on the user's data folder (or, with `portatile`, on
    // its own folder); it ends at its first paint unless `resta`.
    Avvio avvia(bool resta = false, bool portatile = false)
    {
        Avvio a;
        a.registro = dir.filePath(QStringLiteral("modali-%1.txt").arg(++avvii));
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("QT_QPA_PLATFORM", "offscreen");
        ambiente.insert("HOME", dir.filePath("casa"));
        ambiente.insert("XDG_DATA_HOME", datiXdg);
        ambiente.insert("XDG_CACHE_HOME", dir.filePath("cache"));
        ambiente.insert("XDG_RUNTIME_DIR", dir.filePath("run"));
        ambiente.insert("KARVEL_PROVA_MODALI", a.registro);
        ambiente.insert("KARVEL_PROVA_ESEGUIBILE", origine);
        if (resta)
            ambiente.remove("KARVEL_ESCI_AL_PRIMO_DISEGNO");
        else
            ambiente.insert("KARVEL_ESCI_AL_PRIMO_DISEGNO", "1");
        a.processo->setProcessEnvironment(ambiente);
        a.processo->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        a.processo->start(QStringLiteral(KARVEL_AVVIO_PROVA),
                          portatile ? QStringList() : QStringList{QString::fromLatin1("--cartella-utente")});
        return a;
    }
};

// Every file under a folder with its bytes.
std::map<QString, QByteArray> tutto(const QString &cartella)
{
    std::map<QString, QByteArray> m;
    QDirIterator it(cartella, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        m[QDir(cartella).relativeFilePath(f.fileName())] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?");
    }
    return m;
}

// The folder holds a whole archive of `estrazioni` draws, and nothing of a
// start or a change is left in it.
void intera(const QString &cartella, int estrazioni)
{
    const CartellaProgramma c(cartella);
    const Coerenza coerenza = controllaCoerenza(c);
    EXPECT_TRUE(coerenza.ok()) << coerenza.problemi.value(0).toStdString();
    EXPECT_EQ(static_cast<int>(caricaArchivio(c).size()), estrazioni);
    EXPECT_FALSE(c.esiste(BloccoCartella::NomeFile));
    EXPECT_FALSE(ScritturaAtomica::modificaInSospeso(cartella)) << QDir(cartella).entryList().join(' ').toStdString();
}

// What a start that ran shows: the installation of a first start (its window
// is closed here without installing), then the main window.
const QStringList PrimoAvvio = {Installazione, Principale};

QString avvisoGiaAperta(const QString &cartella, qint64 processo)
{
    return QStringLiteral("Form04 | Karvel è già aperto su questa cartella: | %1 | "
                          "Usare la finestra già aperta (processo %2), oppure chiuderla e riprovare. | CONTINUA")
        .arg(QDir::toNativeSeparators(cartella))
        .arg(processo);
}

} // namespace

// Two starts at once on a data folder not made yet (a double click on the
// first start). Before, in 4 tries of 4 one ended on "Impossibile preparare
// la cartella dei dati ... Errore di scrittura sul disco", and the other at
// times went through the installation on an empty folder. Now one fills the
// folder and opens; the other says the folder is open and touches nothing.
TEST(Avvio, DueAvviiInsiemeSuUnaCartellaDaFare)
{
    for (int prova = 0; prova < 3; ++prova) {
        SCOPED_TRACE(prova);
        Casa casa;
        Avvio a = casa.avvia();
        Avvio b = casa.avvia();
        ASSERT_TRUE(a.termina());
        ASSERT_TRUE(b.termina());
        int aperti = 0;
        for (Avvio *x : {&a, &b}) {
            const QStringList visti = x->modali();
            if (visti == PrimoAvvio) {
                ++aperti;
                EXPECT_EQ(x->codice(), 0);
            } else {
                // The other start, while the first held the folder.
                ASSERT_EQ(visti.size(), 1) << visti.join('\n').toStdString();
                EXPECT_TRUE(
                    visti[0].startsWith(QStringLiteral("Form04 | Karvel è già aperto su questa cartella: | ") + casa.dati()))
                    << visti[0].toStdString();
                EXPECT_EQ(x->codice(), 1);
            }
        }
        EXPECT_GE(aperti, 1);
        intera(casa.dati(), Casa::Spedite);
    }
}

// A second start while the first runs (archiving, or doing nothing at all)
// says so in one notice and touches nothing. Before, its recovery completed
// or rolled back the first one's change under way, and the first then told
// a failure that had not happened. A program that dies leaves its lock
// behind; the next start takes it over. The same for a program folder of its own.
TEST(Avvio, UnSecondoAvvioNonToccaLaCartellaDelPrimo)
{
    for (const bool portatile : {false, true}) {
        SCOPED_TRACE(portatile ? "cartella del programma" : "cartella dei dati");
        Casa casa;
        const QString cartella = portatile ? casa.origine : casa.dati();
        Avvio primo = casa.avvia(true, portatile);
        ASSERT_TRUE(primo.attendiPrincipale()) << primo.modali().join('\n').toStdString();
        const auto prima = tutto(cartella);
        ASSERT_TRUE(prima.count(BloccoCartella::NomeFile));

        Avvio secondo = casa.avvia(false, portatile);
        ASSERT_TRUE(secondo.termina());
        EXPECT_EQ(secondo.codice(), 1);
        EXPECT_EQ(secondo.modali(), QStringList{avvisoGiaAperta(cartella, primo.processo->processId())});
        EXPECT_EQ(tutto(cartella), prima);

        // Killed: its lock stays, and is taken over by the next start.
        primo.processo->kill();
        ASSERT_TRUE(primo.processo->waitForFinished(AttesaMs));
        ASSERT_TRUE(QFileInfo::exists(QDir(cartella).filePath(BloccoCartella::NomeFile)));
        Avvio terzo = casa.avvia(false, portatile);
        ASSERT_TRUE(terzo.termina());
        EXPECT_EQ(terzo.codice(), 0);
        EXPECT_EQ(terzo.modali(), PrimoAvvio);
        intera(cartella, Casa::Spedite);
    }
}

// A data folder that holds nothing of the archive but what a change cut
// short, or someone else, left there: the start sets it aside or completes
// or rolls it back, and then fills the folder, all in one start. Before, it
// was recovered after the fill had been skipped, and the start went through
// the installation on an empty folder to a failed rebuild and its end.
TEST(Avvio, UnaCartellaConSoloResiduiSiRiempieInUnAvvio)
{
    const QString giornaleScartato =
        QStringLiteral("Form04 | Il file Karvel.Jrn non è un giornale scritto da Karvel: nessun file è stato toccato. | "
                       "È stato messo da parte come Karvel.Jrn.non-valido. | "
                       "Se gli archivi risultano incoerenti, eseguire la ricostruzione. | CONTINUA");
    const struct {
        const char *nome;
        const char *file; // left there
        int interrotto;   // or a fill of the data folder cut short after this rename (0: after its journal)
        QStringList visti;
        const char *resta; // a file still there afterwards
    } casi[] = {
        {"un giornale non valido", "Karvel.Jrn", -1, {giornaleScartato, Installazione, Principale}, "Karvel.Jrn.non-valido"},
        {"un file nuovo senza giornale", "Karvel02.Dat.nuovo", -1, PrimoAvvio, nullptr},
        {"un file di lavoro d'altri", "Report.Txt.nuovo", -1, PrimoAvvio, "Report.Txt.nuovo"},
        {"un riempimento fermato dopo il giornale", nullptr, 0, PrimoAvvio, nullptr},
        {"un riempimento fermato a metà", nullptr, 3, PrimoAvvio, nullptr},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        Casa casa;
        QDir().mkpath(casa.dati());
        if (c.file) {
            QFile f(QDir(casa.dati()).filePath(QString::fromLatin1(c.file)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("lasciato qui");
        } else {
            ASSERT_EQ(eseguiInterrotto(c.interrotto,
                                       [&] {
                                           return riempiCartellaUtente(CartellaProgramma(casa.origine),
                                                                       CartellaProgramma(casa.dati())) ==
                                                  EsitoCartellaUtente::Riempita;
                                       }),
                      FineFiglio::Fermato);
            ASSERT_TRUE(ScritturaAtomica::giornalePresente(casa.dati()));
        }
        Avvio a = casa.avvia();
        ASSERT_TRUE(a.termina());
        EXPECT_EQ(a.codice(), 0);
        EXPECT_EQ(a.modali(), c.visti);
        if (c.resta)
            QFile::rename(QDir(casa.dati()).filePath(QString::fromLatin1(c.resta)), casa.dir.filePath("messo da parte"));
        intera(casa.dati(), Casa::Spedite);
    }
}

// A data folder holding only the user's own Archivio.Txt ends, in one start,
// in the program with the archive made from it (never from the shipped
// draws). One that cannot be used is said, with what to do, and kept.
TEST(Avvio, DalSoloArchivioDiTestoDellUtente)
{
    Casa casa;
    QDir().mkpath(casa.dati());
    const QString testo = QDir(casa.dati()).filePath(CartellaProgramma::ArchivioTesto);
    QFile f(testo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(testoDi(archivioSintetico(25)));
    f.close();
    Avvio a = casa.avvia();
    ASSERT_TRUE(a.termina());
    EXPECT_EQ(a.codice(), 0);
    EXPECT_EQ(a.modali(), PrimoAvvio);
    intera(casa.dati(), 25);

    Casa rotta;
    QDir().mkpath(rotta.dati());
    QFile g(QDir(rotta.dati()).filePath(CartellaProgramma::ArchivioTesto));
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write("non un archivio\r\n");
    g.close();
    Avvio b = rotta.avvia();
    ASSERT_TRUE(b.termina());
    EXPECT_EQ(b.codice(), 1);
    const QStringList visti = b.modali();
    ASSERT_EQ(visti.size(), 1) << visti.join('\n').toStdString();
    EXPECT_TRUE(visti[0].startsWith("Form04 | Il file Archivio.Txt della cartella dei dati non può essere utilizzato: | "))
        << visti[0].toStdString();
    EXPECT_TRUE(visti[0].endsWith("| Correggerlo, oppure spostarlo altrove per partire dall'archivio fornito; "
                                  "poi avviare di nuovo Karvel. | CONTINUA"))
        << visti[0].toStdString();
    EXPECT_EQ(QDir(rotta.dati()).entryList(QDir::Files), QStringList{CartellaProgramma::ArchivioTesto});
}

// A folder that lost a statistics file is offered the rebuild at start, as
// one that lost an index. Before, nothing was said, and the next archiving
// wrote a pair file of the new draw's pairs alone.
TEST(Avvio, UnaStatisticaMancanteOffreLaRicostruzione)
{
    for (const QString &manca : {CartellaProgramma::StatisticheGruppi, CartellaProgramma::StatisticheAmbi}) {
        SCOPED_TRACE(manca.toStdString());
        Casa casa;
        Avvio primo = casa.avvia();
        ASSERT_TRUE(primo.termina());
        ASSERT_TRUE(QFile::remove(QDir(casa.dati()).filePath(manca)));
        Avvio a = casa.avvia();
        ASSERT_TRUE(a.termina());
        EXPECT_EQ(a.modali(),
                  (QStringList{Installazione,
                               QStringLiteral("Form04 | Gli archivi sono incompleti: | Il file %1 non è presente nella cartella "
                                              "di lavoro. | E' necessario eseguire la funzione <Ricostruzione base dati>. | "
                                              "RICOSTRUZIONE/ANNULLA")
                                   .arg(manca),
                               Principale}));
    }
}

// Something else where the data folder should be: the notice says what and
// where, and what to do. Before, it said "Errore di scrittura sul disco".
TEST(Avvio, UnFileAlPostoDellaCartellaDeiDati)
{
    const struct {
        const char *nome;
        bool collegamento;
        bool sopra; // in place of the folder above it
    } casi[] = {
        {"un file", false, false},
        {"un collegamento a nulla", true, false},
        {"un file al posto della cartella sopra", false, true},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        Casa casa;
        const QString intralcio = c.sopra ? casa.datiXdg : casa.dati();
        QDir().mkpath(QFileInfo(intralcio).path());
        if (c.collegamento) {
            ASSERT_TRUE(QFile::link(casa.dir.filePath("altrove"), intralcio));
        } else {
            QFile f(intralcio);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("di qualcun altro");
        }
        Avvio a = casa.avvia();
        ASSERT_TRUE(a.termina());
        EXPECT_EQ(a.codice(), 1);
        const QString dove = c.sopra ? QStringLiteral("nel suo percorso") : QStringLiteral("al suo posto");
        const QString atteso =
            c.collegamento
                ? QStringLiteral("Form04 | La cartella dei dati non può essere creata: %1 c'è un collegamento a un percorso "
                                 "che non esiste: | %2 -> %3 | Spostare o rinominare il collegamento (o ricreare la sua "
                                 "destinazione), poi avviare di nuovo Karvel. | CONTINUA")
                      .arg(dove, intralcio, casa.dir.filePath("altrove"))
                : QStringLiteral("Form04 | La cartella dei dati non può essere creata: %1 c'è un file, non una cartella: | %2 | "
                                 "Spostare o rinominare il file, poi avviare di nuovo Karvel: la cartella sarà creata. | "
                                 "CONTINUA")
                      .arg(dove, intralcio);
        EXPECT_EQ(a.modali(), QStringList{atteso});
        if (!c.collegamento) {
            QFile f(intralcio);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), "di qualcun altro");
        }
    }
}
