#include "core/FileRecord.h"
#include "support/DiscoPieno.h"
#include "support/Fixture.h"

#include <QFile>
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
    bool oltre = false, lontano = false, dentro = false;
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
