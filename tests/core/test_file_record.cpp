#include "core/FileRecord.h"
#include "core/FileSicuro.h"
#include "core/FileTesto.h"
#include "support/CauseScrittura.h"
#include "support/DiscoPieno.h"
#include "support/Fixture.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>

using namespace karvel;
using karvel::test::CartellaTemporanea;

TEST(FileRecord, FileMancanteSiLeggeVuoto)
{
    CartellaTemporanea t;
    FileRecord f = fileDi<RecordEstrazione>(t.percorso("Karvel02.Dat"));
    EXPECT_EQ(f.conteggio(), 0);
    EXPECT_TRUE(f.leggiTutto().isEmpty());
    bool fine = false;
    EXPECT_EQ(f.leggi(1, &fine), QByteArray(128, '\0'));
    EXPECT_TRUE(fine);
    EXPECT_TRUE(f.leggiRecords<RecordEstrazione>().empty());
}

TEST(FileRecord, OltreLaFineUnRecordDiZeriEIlSegnaleDiFine)
{
    CartellaTemporanea t;
    FileRecord f(t.percorso("x.dat"), 4);
    ASSERT_TRUE(f.scrivi(1, "abcd"));
    ASSERT_TRUE(f.scrivi(2, "efgh"));
    bool fine = true;
    EXPECT_EQ(f.leggi(2, &fine), "efgh");
    EXPECT_FALSE(fine);
    EXPECT_EQ(f.leggi(3, &fine), QByteArray(4, '\0'));
    EXPECT_TRUE(fine);
    EXPECT_EQ(f.conteggio(), 2);
}

TEST(FileRecord, ScrivereOltreLaFineAllungaIlFile)
{
    CartellaTemporanea t;
    FileRecord f(t.percorso("x.dat"), 4);
    ASSERT_TRUE(f.scrivi(3, "wxyz"));
    EXPECT_EQ(f.conteggio(), 3);
    EXPECT_EQ(f.leggiTutto(), QByteArray(8, '\0') + "wxyz");
    ASSERT_TRUE(f.scrivi(1, "abcd"));
    EXPECT_EQ(f.leggiTutto(), "abcd" + QByteArray(4, '\0') + "wxyz");
    EXPECT_FALSE(f.scrivi(1, "abc")); // a record of the wrong length is refused
}

TEST(FileRecord, UnRecordParzialeInCodaNonSiConta)
{
    CartellaTemporanea t;
    t.scrivi("x.dat", "abcdef");
    FileRecord f(t.percorso("x.dat"), 4);
    EXPECT_EQ(f.conteggio(), 1);
    bool fine = false;
    EXPECT_EQ(f.leggi(2, &fine), QByteArray("ef\0\0", 4));
    EXPECT_TRUE(fine);
}

// A disk that fills half-way through a record (a file size limit stands in
// for it). Before, the failure was told while half the record stayed in the
// file, and the buffered rest was written again on close; now a failed write
// leaves the file as it was, and a reported success is what the file holds.
TEST(FileRecord, DiscoPienoNessunRecordAMeta)
{
    CartellaTemporanea t;
    t.scrivi("x.dat", QByteArray(32, 'a'));
    FileRecord f(t.percorso("x.dat"), 16);
    EsitoScrittura oltre, lontano, dentro;
    {
        const test::DiscoPieno pieno(40); // room for half of record 3
        oltre = f.scrivi(3, QByteArray(16, 'b'));
        lontano = f.scrivi(5, QByteArray(16, 'c')); // past a gap of zeros
        dentro = f.scrivi(2, QByteArray(16, 'd'));  // in place: no new room needed
    }
    EXPECT_FALSE(oltre);
    EXPECT_FALSE(lontano);
    EXPECT_TRUE(dentro);
    EXPECT_EQ(t.leggi("x.dat"), QByteArray(16, 'a') + QByteArray(16, 'd'));
    // The cause is the kernel's answer to the write, not a guess.
    EXPECT_EQ(oltre.codice, EFBIG);
    EXPECT_EQ(oltre.causa(), CausaErrore::DiscoPieno);
    EXPECT_EQ(oltre.percorso, t.percorso("x.dat"));
}

// A device that is always full answers every write with ENOSPC: said as a full disk.
TEST(FileRecord, UnDispositivoPienoDiceDiscoPieno)
{
    if (!QFileInfo("/dev/full").exists())
        GTEST_SKIP() << "no /dev/full";
    FileRecord f("/dev/full", 4);
    const EsitoScrittura e = f.scrivi(1, "abcd");
    EXPECT_EQ(e.codice, ENOSPC);
    EXPECT_EQ(testoCausa(e), "Spazio su disco esaurito.");
}

// Every writer of a file carries the errno of the failing call to its caller
// (here injected at the write, as a full disk or a read-only mount would make
// it fail) and leaves the file it was replacing as it was, with nothing beside.
TEST(FileSicuro, OgniScrittoreRiportaLaCausaDellaChiamataFallita)
{
    const struct {
        const char *nome;
        std::function<EsitoScrittura(const QString &)> scrivi;
    } scrittori[] = {
        {"un record", [](const QString &p) { return FileRecord(p, 4).scrivi(2, "wxyz"); }},
        {"un record in coda", [](const QString &p) { return FileRecord(p, 4).scrivi(4, "wxyz"); }},
        {"il file intero", [](const QString &p) { return FileRecord(p, 4).scriviTutto("nuovo contenuto"); }},
        {"un file di testo", [](const QString &p) { return scriviFileTesto(p, "nuovo\r\n"); }},
    };
    for (const auto &c : test::causeScrittura())
        for (const auto &s : scrittori) {
            SCOPED_TRACE(std::string(s.nome) + " " + c.testo);
            CartellaTemporanea t;
            t.scrivi("x.dat", "abcdefgh");
            simulaErroreDisco(c.codice);
            const EsitoScrittura e = s.scrivi(t.percorso("x.dat"));
            simulaErroreDisco(0);
            EXPECT_FALSE(e);
            EXPECT_EQ(e.codice, c.codice);
            EXPECT_EQ(e.causa(), c.causa);
            EXPECT_EQ(testoCausa(e), QString::fromUtf8(c.testo));
            EXPECT_EQ(e.nomeFile(), "x.dat");
            EXPECT_EQ(t.leggi("x.dat"), "abcdefgh");
            EXPECT_EQ(QDir(t.cartella().radice()).entryList(QDir::Files), QStringList{"x.dat"});
        }
    // With nothing injected, each of them writes.
    for (const auto &s : scrittori) {
        CartellaTemporanea t;
        t.scrivi("x.dat", "abcdefgh");
        EXPECT_TRUE(s.scrivi(t.percorso("x.dat"))) << s.nome;
        EXPECT_NE(t.leggi("x.dat"), "abcdefgh") << s.nome;
    }
}

// The text writer makes a missing folder; one it cannot make says why.
TEST(FileSicuro, IlTestoSiScriveInUnaCartellaNuova)
{
    CartellaTemporanea t;
    t.scrivi("x.dat", "a");
    EXPECT_TRUE(scriviFileTesto(t.percorso("Stampe/sotto/r.txt"), "r"));
    EXPECT_EQ(t.leggi("Stampe/sotto/r.txt"), "r");
    QString errore;
    const EsitoScrittura e = scriviFileTesto(t.percorso("x.dat/r.txt"), "r", &errore);
    EXPECT_EQ(e.codice, ENOTDIR);
    EXPECT_EQ(errore, "Errore di scrittura sul disco.");
}

TEST(CartellaProgramma, NomiSenzaDistinzioneTraMaiuscoleEMinuscole)
{
    CartellaTemporanea t;
    t.scrivi("KARVEL02.DAT", "x");
    const CartellaProgramma &c = t.cartella();
    EXPECT_TRUE(c.percorso("Karvel02.Dat").endsWith("/KARVEL02.DAT"));
    EXPECT_TRUE(c.esiste("karvel02.dat"));
    // A new file gets the given spelling.
    EXPECT_TRUE(c.percorso("Karvel01.Dat").endsWith("/Karvel01.Dat"));
    // Subfolders too.
    ASSERT_TRUE(QDir(c.radice()).mkdir("stampe"));
    EXPECT_TRUE(c.percorso("Stampe/Estrazioni 2026.Txt").endsWith("/stampe/Estrazioni 2026.Txt"));
    EXPECT_TRUE(c.percorso("\\Stampe\\a.txt").endsWith("/stampe/a.txt"));
}
