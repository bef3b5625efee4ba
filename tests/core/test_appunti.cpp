/*
 * Tests the notes record and the notes files: the 182-byte encoding of a record, reading, writing
 * and clearing the single notes file, merging highlighted draw numbers into the per-wheel records,
 * and the twelve-record per-wheel file. Expected records are built with conNumeri and compared
 * whole.
 */
#include "core/Appunti.h"
#include "support/Fixture.h"

#include <gtest/gtest.h>

using namespace karvel;
using karvel::test::CartellaTemporanea;

namespace
{
// Builds an empty record with each given number marked as noted.
RecordAppunti conNumeri(std::initializer_list<int> numeri)
{
    RecordAppunti r;
    for (int n : numeri)
        r.nota(n, true);
    return r;
}
} // namespace

TEST(Appunti, RecordDi182ByteSoloIlValore1ENotato)
{
    RecordAppunti r = conNumeri({1, 90});
    // Values other than 1 must survive the round trip without counting as noted.
    r.elemento[45] = 2;
    r.elemento[0] = 7;
    const QByteArray b = codifica(r);
    // Each element takes two bytes at twice its index: number 1 at byte 2, number 90 at byte 180,
    // element 45 at byte 90. So 91 elements fill 182 bytes.
    ASSERT_EQ(b.size(), 182);
    EXPECT_EQ(b[2], 1);
    EXPECT_EQ(b[180], 1);
    EXPECT_EQ(b[90], 2);
    EXPECT_EQ(b[0], 7);
    const RecordAppunti letto = RecordAppunti::leggi(b.constData());
    EXPECT_EQ(letto, r);
    EXPECT_EQ(letto.numeri(), (std::vector<int>{1, 90}));
    EXPECT_FALSE(letto.notato(45));
    EXPECT_FALSE(letto.notato(0));
}

TEST(Appunti, FileMancanteSiLeggeVuotoEPrimaScritturaLoCrea)
{
    CartellaTemporanea t;
    EXPECT_TRUE(leggiAppunti(t.cartella()).vuoto());
    // Reading a missing file yields an empty record and does not create the file.
    EXPECT_FALSE(t.cartella().esiste(FileAppunti));
    ASSERT_TRUE(scriviAppunti(t.cartella(), conNumeri({7, 12})));
    EXPECT_EQ(t.leggi(FileAppunti).size(), 182);
    EXPECT_EQ(leggiAppunti(t.cartella()).numeri(), (std::vector<int>{7, 12}));
    // Clearing leaves the file at full size, all zero bytes.
    ASSERT_TRUE(cancellaAppunti(t.cartella()));
    EXPECT_EQ(t.leggi(FileAppunti), QByteArray(182, '\0'));
}

TEST(Appunti, EvidenziatiPerRuotaAggiungiSovrascrivi)
{
    AppuntiRuote ruote{};
    ruote[0] = conNumeri({5});     // BARI
    ruote[7] = conNumeri({33});    // ROMA
    ruote[11] = conNumeri({1, 2}); // TUTTE
    ruote[0].elemento[0] = 3;
    EXPECT_TRUE(ciSonoAppuntiRuote(ruote));

    std::array<int, NumeriPerEstrazione> numeri{};
    std::array<bool, NumeriPerEstrazione> evidenziato{};
    numeri[0] = 12, numeri[3] = 80, numeri[4] = 44; // BARI 12 _ _ 80 44
    evidenziato[0] = evidenziato[3] = true;
    numeri[50] = 0, evidenziato[50] = true; // a NAZIONALE cell holding 0 adds nothing

    // Adding keeps each wheel's notes, element 0 included, and notes the highlighted numbers on
    // top. Cell 50 lies in wheel 10 and holds 0, so that wheel stays empty.
    const AppuntiRuote aggiunti = memorizzaEvidenziati(ruote, numeri, evidenziato, false);
    EXPECT_EQ(aggiunti[0].numeri(), (std::vector<int>{5, 12, 80}));
    EXPECT_EQ(aggiunti[0].elemento[0], 3);
    EXPECT_EQ(aggiunti[7].numeri(), (std::vector<int>{33}));
    EXPECT_TRUE(aggiunti[10].vuoto());
    EXPECT_EQ(aggiunti[11], ruote[11]);

    // Overwriting drops earlier notes, element 0 included, so wheel 7, with nothing highlighted,
    // ends empty. Record 11 is left alone in both modes.
    const AppuntiRuote sovrascritti = memorizzaEvidenziati(ruote, numeri, evidenziato, true);
    EXPECT_EQ(sovrascritti[0].numeri(), (std::vector<int>{12, 80}));
    EXPECT_EQ(sovrascritti[0].elemento[0], 0);
    EXPECT_TRUE(sovrascritti[7].vuoto());
    EXPECT_EQ(sovrascritti[11], ruote[11]);

    AppuntiRuote soloTutte{};
    soloTutte[11] = conNumeri({9});
    EXPECT_FALSE(ciSonoAppuntiRuote(soloTutte)); // record 12 is not consulted
}

TEST(Appunti, FileDeiNumeriPerRuota)
{
    CartellaTemporanea t;
    EXPECT_FALSE(esistonoAppuntiRuote(t.cartella()));
    EXPECT_FALSE(ciSonoAppuntiRuote(leggiAppuntiRuote(t.cartella())));
    AppuntiRuote ruote{};
    ruote[2] = conNumeri({3, 30});
    ASSERT_TRUE(scriviAppuntiRuote(t.cartella(), ruote));
    EXPECT_EQ(t.leggi(FileAppuntiRuote).size(), 12 * 182);
    EXPECT_EQ(leggiAppuntiRuote(t.cartella()), ruote);

    // A short file reads as zeros beyond its end.
    t.scrivi(FileAppuntiRuote, codifica(conNumeri({8})));
    const AppuntiRuote corto = leggiAppuntiRuote(t.cartella());
    EXPECT_EQ(corto[0].numeri(), (std::vector<int>{8}));
    EXPECT_TRUE(corto[1].vuoto());
}
