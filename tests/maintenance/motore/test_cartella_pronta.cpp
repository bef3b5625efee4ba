#include "core/Archivio.h"
#include "core/BloccoCartella.h"
#include "core/ControlloCoerenza.h"
#include "maintenance/motore/AggiornamentoArchivio.h"
#include "maintenance/motore/CartellaPronta.h"
#include "support/AmbienteTemporaneo.h"
#include "support/Fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

using namespace karvel;
using karvel::test::archivioSintetico;
using karvel::test::testoDi;

namespace
{

struct Build {
    QTemporaryDir dir;
    QString testo = dir.filePath("Archivio spedito.Txt");
    CartellaProgramma cartella{dir.filePath("bin")};
    QString impronta = dir.filePath("program_folder.impronta");

    void spedisci(const Estrazioni &a) const
    {
        QFile f(testo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testoDi(a));
    }
    EsitoCartellaPronta relink() const { return preparaCartellaPronta(testo, cartella, impronta); }
};

} // namespace

// Every relink lays out the build's program folder again. Before, it put the
// shipped archive back over the user's: every draw archived since was gone
// without a word. Now a folder whose data changed since the last layout is
// left to the user, and one that did not change still gets a new shipped archive.
TEST(CartellaPronta, UnRelinkDopoUnArchiviazioneTieneLEstrazione)
{
    Build b;
    const Estrazioni tutte = archivioSintetico(41);
    b.spedisci(Estrazioni(tutte.begin(), tutte.begin() + 30));
    ASSERT_EQ(b.relink(), EsitoCartellaPronta::Preparata);
    ASSERT_EQ(caricaArchivio(b.cartella).size(), 30u);

    // Nothing changed by the user: a new shipped archive is laid out.
    b.spedisci(Estrazioni(tutte.begin(), tutte.begin() + 40));
    ASSERT_EQ(b.relink(), EsitoCartellaPronta::Preparata);
    ASSERT_EQ(caricaArchivio(b.cartella).size(), 40u);

    // The user archives draw 41; the next relink keeps it.
    ASSERT_TRUE(accodaEstrazioni(b.cartella, {tutte.back()}).ok());
    EXPECT_EQ(b.relink(), EsitoCartellaPronta::LasciataAllUtente);
    const Estrazioni dopo = caricaArchivio(b.cartella);
    ASSERT_EQ(dopo.size(), 41u);
    EXPECT_EQ(dopo.back(), tutte.back());

    // A folder with data but no fingerprint (laid out before, or by hand) is the user's too.
    QFile::remove(b.impronta);
    EXPECT_EQ(b.relink(), EsitoCartellaPronta::LasciataAllUtente);
    EXPECT_EQ(caricaArchivio(b.cartella).size(), 41u);
}

// A change cut short (its journal written, no file moved yet) or one under
// way leaves working files beside the data files, which still match the
// fingerprint. Before, the next relink laid the folder out again, and the
// draw the journal would have completed at the next start was lost. Now a
// journal or any working file leaves the folder to the user.
TEST(CartellaPronta, UnaModificaInSospesoLasciaLaCartellaAllUtente)
{
    for (const char *traccia :
         {"Karvel.Jrn", "Karvel02.Dat.nuovo", "Karvel07.Dat.vecchio", "Report.Txt.nuovo", "Sistemi/Karvel1.Sis.nuovo"}) {
        SCOPED_TRACE(traccia);
        Build b;
        b.spedisci(archivioSintetico(30));
        ASSERT_EQ(b.relink(), EsitoCartellaPronta::Preparata);
        b.spedisci(archivioSintetico(35));
        QDir(b.cartella.radice()).mkdir(CartellaProgramma::Sistemi);
        QFile f(b.cartella.percorso(QString::fromLatin1(traccia)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        QString dettaglio;
        EXPECT_EQ(preparaCartellaPronta(b.testo, b.cartella, b.impronta, &dettaglio), EsitoCartellaPronta::LasciataAllUtente);
        EXPECT_TRUE(dettaglio.contains("change under way")) << dettaglio.toStdString();
        EXPECT_EQ(caricaArchivio(b.cartella).size(), 30u);
        EXPECT_TRUE(f.exists());
    }
}

// A program running from the built folder holds it: a build meanwhile lays
// nothing out there, and does once the program has ended.
TEST(CartellaPronta, UnProgrammaApertoSullaCartellaLaTiene)
{
    Build b;
    b.spedisci(archivioSintetico(30));
    ASSERT_EQ(b.relink(), EsitoCartellaPronta::Preparata);
    b.spedisci(archivioSintetico(35));
    {
        BloccoCartella programma(b.cartella.radice());
        ASSERT_EQ(programma.prendi(), BloccoCartella::Esito::Preso);
        QString dettaglio;
        EXPECT_EQ(preparaCartellaPronta(b.testo, b.cartella, b.impronta, &dettaglio), EsitoCartellaPronta::LasciataAllUtente);
        EXPECT_TRUE(dettaglio.contains("running")) << dettaglio.toStdString();
        EXPECT_EQ(caricaArchivio(b.cartella).size(), 30u);
    }
    EXPECT_EQ(b.relink(), EsitoCartellaPronta::Preparata);
    EXPECT_EQ(caricaArchivio(b.cartella).size(), 35u);
    EXPECT_FALSE(b.cartella.esiste(BloccoCartella::NomeFile));
}

namespace
{

// The built program folder: laid out from 30 draws, with two shipped systems
// beside the index (the second without notes), as the build leaves them.
struct ProgrammaCostruito : Build {
    ProgrammaCostruito()
    {
        spedisci(archivioSintetico(30));
        EXPECT_EQ(relink(), EsitoCartellaPronta::Preparata);
        scrivi(cartella, QStringLiteral("Karvel08.Dat"), QByteArray(2 * 46, 's'));
        scrivi(cartella, QStringLiteral("Karvel1.Sis"), "sequenze 1");
        scrivi(cartella, QStringLiteral("Karvel1.Txt"), "\"note 1\"\r\n");
        scrivi(cartella, QStringLiteral("Karvel2.Sis"), "sequenze 2");
    }
    static void scrivi(const CartellaProgramma &c, const QString &nome, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(c.percorso(nome)).absolutePath());
        QFile f(c.percorso(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray leggi(const CartellaProgramma &c, const QString &nome)
    {
        QFile f(c.percorso(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("-");
    }
    // Every file under the folder, with its bytes.
    static std::map<QString, QByteArray> tutto(const CartellaProgramma &c)
    {
        std::map<QString, QByteArray> m;
        QDirIterator it(c.radice(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            m[QDir(c.radice()).relativeFilePath(p)] = leggi(c, QDir(c.radice()).relativeFilePath(p));
        }
        return m;
    }
};

} // namespace

// The first start in the user's data folder fills it from the built program
// folder: the archive files as they are, the shipped systems into "Sistemi",
// no settings (the installation of the first start writes them). After that
// it is the user's: a new build or another start never fills it again.
TEST(CartellaUtente, IlPrimoAvvioLaRiempieDalProgrammaCostruito)
{
    ProgrammaCostruito p;
    QTemporaryDir casa;
    const CartellaProgramma utente(casa.filePath(".local/share/Karvel"));
    EsitoScrittura errore;
    ASSERT_EQ(riempiCartellaUtente(p.cartella, utente, &errore), EsitoCartellaUtente::Riempita) << errore.codice;

    std::map<QString, QByteArray> atteso;
    for (const QString &nome :
         {CartellaProgramma::ArchivioTesto, CartellaProgramma::IndiceEstrazioni, CartellaProgramma::Archivio,
          CartellaProgramma::TabellaMesi, CartellaProgramma::IndiceAnni, CartellaProgramma::StatisticheGruppi,
          CartellaProgramma::StatisticheAmbi, QStringLiteral("Karvel08.Dat")})
        atteso[nome] = ProgrammaCostruito::leggi(p.cartella, nome);
    atteso["Sistemi/Karvel1.Sis"] = "sequenze 1";
    atteso["Sistemi/Karvel1.Txt"] = "\"note 1\"\r\n";
    atteso["Sistemi/Karvel2.Sis"] = "sequenze 2";
    EXPECT_EQ(ProgrammaCostruito::tutto(utente), atteso);
    EXPECT_EQ(caricaArchivio(utente).size(), 30u);

    // The user archives a draw; a new build lays out more draws; the next
    // start leaves the user's folder as it is.
    const Estrazioni tutte = archivioSintetico(40);
    ASSERT_TRUE(accodaEstrazioni(utente, {tutte[30]}).ok());
    const auto dellUtente = ProgrammaCostruito::tutto(utente);
    p.spedisci(tutte);
    ASSERT_EQ(p.relink(), EsitoCartellaPronta::Preparata);
    EXPECT_EQ(riempiCartellaUtente(p.cartella, utente), EsitoCartellaUtente::GiaPronta);
    EXPECT_EQ(ProgrammaCostruito::tutto(utente), dellUtente);
    EXPECT_EQ(caricaArchivio(utente).size(), 31u);
}

// What the first start leaves alone: a folder with any archive file, or with
// a journal it could not complete; and the user's own systems index, when
// only the archive files are missing. A working file no journal names is
// what the start's recovery removes anyway (the fill's own commit does so);
// a text archive of the user's is what the folder is made from, never the
// shipped one: one that cannot be used is said and kept, and no archive file made.
TEST(CartellaUtente, CioCheLUtenteHaNonSiTocca)
{
    ProgrammaCostruito p;
    const struct {
        const char *nome;
        const char *file;
        EsitoCartellaUtente esito;
        bool resta;   // the user's file is still there, as it was
        bool sistemi; // the shipped systems were copied
    } casi[] = {
        {"un file d'archivio", "Karvel02.Dat", EsitoCartellaUtente::GiaPronta, true, false},
        {"un giornale", "Karvel.Jrn", EsitoCartellaUtente::GiaPronta, true, false},
        {"un archivio di testo illeggibile", "Archivio.Txt", EsitoCartellaUtente::TestoNonValido, true, true},
        {"un file di lavoro senza giornale", "Karvel03.Dat.vecchio", EsitoCartellaUtente::Riempita, false, true},
        {"i propri sistemi", "Karvel08.Dat", EsitoCartellaUtente::Riempita, true, false},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir casa;
        const CartellaProgramma utente(casa.path());
        ProgrammaCostruito::scrivi(utente, QString::fromLatin1(c.file), "dell'utente");
        QString dettaglio;
        EXPECT_EQ(riempiCartellaUtente(p.cartella, utente, nullptr, &dettaglio), c.esito);
        EXPECT_EQ(ProgrammaCostruito::leggi(utente, QString::fromLatin1(c.file)), c.resta ? "dell'utente" : "-");
        const bool riempita = c.esito == EsitoCartellaUtente::Riempita;
        EXPECT_EQ(utente.esiste(CartellaProgramma::IndiceEstrazioni), riempita);
        EXPECT_EQ(utente.esiste(CartellaProgramma::StatisticheAmbi), riempita);
        EXPECT_EQ(utente.esiste("Sistemi/Karvel1.Sis"), c.sistemi);
        EXPECT_EQ(dettaglio.isEmpty(), c.esito != EsitoCartellaUtente::TestoNonValido) << dettaglio.toStdString();
    }

    // A built folder that was installed keeps its systems in "Sistemi": they come from there.
    ProgrammaCostruito installato;
    for (const char *nome : {"Karvel1.Sis", "Karvel1.Txt", "Karvel2.Sis"}) {
        const QString n = QString::fromLatin1(nome);
        ProgrammaCostruito::scrivi(installato.cartella, "Sistemi/" + n, ProgrammaCostruito::leggi(installato.cartella, n));
        QFile::remove(installato.cartella.percorso(n));
    }
    QTemporaryDir casa;
    const CartellaProgramma utente(casa.path());
    ASSERT_EQ(riempiCartellaUtente(installato.cartella, utente), EsitoCartellaUtente::Riempita);
    EXPECT_EQ(ProgrammaCostruito::leggi(utente, "Sistemi/Karvel1.Txt"), "\"note 1\"\r\n");
    EXPECT_EQ(ProgrammaCostruito::leggi(utente, "Sistemi/Karvel2.Sis"), "sequenze 2");
}

// A data folder holding only the user's own text archive is made from it in
// one go, every record file and the shipped systems: the shipped draws never
// replace the user's. Before, such a folder was never filled, and every start
// went through the installation's notices to a rebuild that refused.
TEST(CartellaUtente, DalSoloArchivioDiTestoDellUtente)
{
    ProgrammaCostruito p; // ships 30 draws
    const Estrazioni proprie = archivioSintetico(BaseNazionale + 7);
    QTemporaryDir casa;
    const CartellaProgramma utente(casa.path());
    ProgrammaCostruito::scrivi(utente, CartellaProgramma::ArchivioTesto, testoDi(proprie));
    ASSERT_EQ(riempiCartellaUtente(p.cartella, utente), EsitoCartellaUtente::RicostruitaDalTesto);

    test::CartellaTemporanea attesa;
    attesa.preparaArchivio(proprie);
    for (const QString &nome : test::FileDati)
        EXPECT_EQ(ProgrammaCostruito::leggi(utente, nome), attesa.leggi(nome)) << nome.toStdString();
    EXPECT_EQ(ProgrammaCostruito::leggi(utente, CartellaProgramma::ArchivioTesto), testoDi(proprie));
    EXPECT_EQ(ProgrammaCostruito::leggi(utente, "Sistemi/Karvel1.Txt"), "\"note 1\"\r\n");
    EXPECT_TRUE(controllaCoerenza(utente).ok());
    // From now on it is the user's.
    EXPECT_EQ(riempiCartellaUtente(p.cartella, utente), EsitoCartellaUtente::GiaPronta);
}

// The folder of a run: the executable's own unless the option asks for the
// user's data folder, which follows XDG_DATA_HOME as every desktop program does.
TEST(CartellaUtente, LaCartellaSiSceglieConLOpzione)
{
    EXPECT_EQ(cartellaDelProgramma({"Karvel"}, "/opt/karvel"), "/opt/karvel");
    EXPECT_EQ(cartellaDelProgramma({"Karvel", "-platform", "offscreen"}, "/opt/karvel"), "/opt/karvel");
    // The option is an option, not the program's own name.
    EXPECT_EQ(cartellaDelProgramma({"--cartella-utente"}, "/opt/karvel"), "/opt/karvel");

    // XDG_DATA_HOME moves it; a relative value is not a valid one and is ignored
    // (taken as it is, it put the archive inside the folder the program was
    // started from: a clone of the repository, which git clean empties).
    QTemporaryDir dati, casa;
    QStringList scelte;
    {
        test::AmbienteTemporaneo ambiente("Karvel"); // as main() names it
        ambiente.imposta("HOME", QFile::encodeName(casa.path()));
        for (const QByteArray &valore : {QFile::encodeName(dati.path()), QByteArray("dati-utente"), QByteArray("./dati")}) {
            ambiente.imposta("XDG_DATA_HOME", valore);
            scelte << cartellaDelProgramma({"Karvel", "--cartella-utente"}, "/opt/karvel");
        }
    }
    EXPECT_EQ(scelte,
              (QStringList{dati.filePath("Karvel"), casa.filePath(".local/share/Karvel"), casa.filePath(".local/share/Karvel")}));
}
