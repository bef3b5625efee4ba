// No writer of the program follows a symbolic link planted where one of its
// files goes: for each kind of writer, a link to a file of the user (and a
// link to nowhere) stands in place of the file, and the user's file must keep
// its bytes (or, for the link to nowhere, never come into being).

#include "core/FileRecord.h"
#include "core/FileSicuro.h"
#include "core/FileTesto.h"
#include "core/Impostazioni.h"
#include "core/ScritturaAtomica.h"
#include "support/Fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace karvel;
using karvel::test::CartellaTemporanea;

namespace
{

struct Scrittore {
    const char *nome;
    QString file;                                           // the name written in the program folder
    std::function<bool(const CartellaTemporanea &)> scrivi; // true when the write succeeded
    bool sostituisce;                                       // the link is replaced (else refused)
    QByteArray atteso;                                      // what the file holds when replaced
};

const QByteArray Utente = "file dell'utente";

std::vector<Scrittore> scrittori()
{
    return {
        {"testo intero (report, esportazioni, sviluppi)", "Report.Txt",
         [](const CartellaTemporanea &t) { return scriviFileTesto(t.percorso("Report.Txt"), "report").ok(); }, true, "report"},
        {"file di record intero", "Karvel82.Dat",
         [](const CartellaTemporanea &t) { return FileRecord(t.percorso("Karvel82.Dat"), 4).scriviTutto("abcd").ok(); }, true,
         "abcd"},
        {"un record sul posto (impostazioni)",
         "Karvel00.Dat",
         [](const CartellaTemporanea &t) { return Impostazioni(t.cartella()).scrivi(60, RecordOpzioni{}).ok(); },
         false,
         {}},
        {"scrittura con giornale", "Karvel02.Dat",
         [](const CartellaTemporanea &t) {
             ScritturaAtomica s;
             s.prepara(t.percorso("Karvel02.Dat"), "archivio");
             s.prepara(t.percorso("Karvel01.Dat"), "indice");
             return s.esegui().ok();
         },
         true, "archivio"},
        {"nuovo contenuto accanto al file (giornale)",
         "Karvel02.Dat.nuovo",
         [](const CartellaTemporanea &t) {
             ScritturaAtomica s;
             s.prepara(t.percorso("Karvel02.Dat"), "archivio");
             return s.esegui() && t.leggi("Karvel02.Dat") == "archivio" && !voceEsiste(t.percorso("Karvel02.Dat.nuovo"));
         },
         true,
         {}},
        {"il giornale accanto",
         "Karvel.Jrn.nuovo",
         [](const CartellaTemporanea &t) {
             ScritturaAtomica s;
             s.prepara(t.percorso("Karvel02.Dat"), "archivio");
             return s.esegui() && t.leggi("Karvel02.Dat") == "archivio";
         },
         true,
         {}},
        {"file scritto a flusso (traccia)", "Karvel70.Log",
         [](const CartellaTemporanea &t) {
             QFile f;
             return apriSenzaLink(f, t.percorso("Karvel70.Log"), QIODevice::WriteOnly) && f.write("riga") == 4;
         },
         true, "riga"},
    };
}

} // namespace

// Before, QSaveFile and QFile followed the link and wrote over the user's
// file (or created the file a dangling link named); now the link is replaced
// by the program's own file, or, where a file is changed in place, refused.
TEST(FileSicuro, NessunoScrittoreSegueUnLink)
{
    for (const Scrittore &s : scrittori()) {
        for (const bool pendente : {false, true}) {
            CartellaTemporanea t;
            QTemporaryDir fuori;
            const QString vittima = QDir(fuori.path()).filePath("appunti.txt");
            if (!pendente) {
                QFile f(vittima);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(Utente) == Utente.size());
            }
            const QString percorso = t.percorso(s.file);
            ASSERT_TRUE(QFile::link(vittima, percorso)) << s.nome;
            const bool ok = s.scrivi(t);
            EXPECT_EQ(ok, s.sostituisce) << s.nome << " " << pendente;
            if (pendente) {
                EXPECT_FALSE(QFileInfo::exists(vittima)) << s.nome;
            } else {
                QFile f(vittima);
                ASSERT_TRUE(f.open(QIODevice::ReadOnly));
                EXPECT_EQ(f.readAll(), Utente) << s.nome;
            }
            if (s.sostituisce && !s.atteso.isEmpty()) {
                EXPECT_FALSE(eLink(percorso)) << s.nome;
                EXPECT_EQ(t.leggi(s.file), s.atteso) << s.nome;
            }
            if (!s.sostituisce) {
                EXPECT_TRUE(eLink(percorso)) << s.nome;
            }
        }
    }
}

// The whole-file writer keeps an old file's permissions, gives a new one the
// usual ones, and on failure leaves the old file and no working file.
TEST(FileSicuro, SostituzioneInteraDelFile)
{
    CartellaTemporanea t;
    const QString p = t.percorso("Report.Txt");
    ASSERT_TRUE(sostituisciFile(p, "uno"));
    const mode_t maschera = ::umask(0);
    ::umask(maschera);
    struct stat info {
    };
    ASSERT_EQ(::stat(QFile::encodeName(p).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0666 & ~maschera);
    ASSERT_EQ(::chmod(QFile::encodeName(p).constData(), 0640), 0);
    ASSERT_TRUE(sostituisciFile(p, "due"));
    ASSERT_EQ(::stat(QFile::encodeName(p).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(t.leggi("Report.Txt"), "due");

    // A folder that does not exist: the errno of the failing call, nothing written.
    const EsitoScrittura e = sostituisciFile(t.percorso("manca/Report.Txt"), "tre");
    EXPECT_FALSE(e);
    EXPECT_EQ(e.codice, ENOENT);
    EXPECT_EQ(QDir(t.cartella().radice()).entryList(QDir::Files), QStringList{"Report.Txt"});
}
