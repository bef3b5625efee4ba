/*
 * Checks the options file, read and written as 16-byte records of eight 16-bit values, and its
 * installed test.
 */
#include "core/Impostazioni.h"
#include "support/Fixture.h"

#include <gtest/gtest.h>

using namespace karvel;
using karvel::test::CartellaTemporanea;

TEST(Impostazioni, InstallatoSoloOltre1584Byte)
{
    CartellaTemporanea t;
    Impostazioni imp(t.cartella());
    EXPECT_FALSE(imp.installato());
    t.scrivi(CartellaProgramma::Opzioni, QByteArray(1584, '\0'));
    // 1584 bytes is 99 whole records; only 1600, reaching the end of record 100, counts as
    // installed.
    EXPECT_FALSE(imp.installato());
    t.scrivi(CartellaProgramma::Opzioni, QByteArray(1600, '\0'));
    EXPECT_TRUE(imp.installato());
}

TEST(Impostazioni, LetturaEScritturaDiRecordInteri)
{
    CartellaTemporanea t;
    Impostazioni imp(t.cartella());
    // Missing file, or a file shorter than the record: zeros.
    EXPECT_EQ(imp.leggi(3), RecordOpzioni{});
    t.scrivi(CartellaProgramma::Opzioni, QByteArray(20, '\x01'));
    // A 20-byte file holds 4 bytes of record 2, starting at byte 16, so only i[0] and i[1] come
    // from the file.
    EXPECT_EQ(imp.leggi(2).i[0], 0x0101); // the 4 bytes there, then zeros
    EXPECT_EQ(imp.leggi(2).i[2], 0);
    EXPECT_EQ(imp.leggi(5), RecordOpzioni{});

    RecordOpzioni r;
    r.i = {2, 0, 0, 0, 0, 5, 0, 7};
    ASSERT_TRUE(imp.scrivi(100, r));
    EXPECT_EQ(imp.leggi(100), r);
    EXPECT_EQ(t.leggi(CartellaProgramma::Opzioni).size(), 1600);
    EXPECT_TRUE(imp.installato());
}
