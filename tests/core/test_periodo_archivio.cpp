/*
 * Checks the fixed-width period lines built from index records and read back by position. It
 * covers the year and draw lookups loaded from the index files and the lines for one year in both
 * orders. It also checks the year buttons, which wrap around.
 */
#include "core/Archivio.h"
#include "core/FileRecord.h"
#include "core/PeriodoArchivio.h"
#include "core/RigheEstrazione.h"
#include "support/Fixture.h"

#include <gtest/gtest.h>

using namespace karvel;
using karvel::test::CartellaTemporanea;

TEST(PeriodoArchivio, RigaPeriodoLettaPerPosizione)
{
    const RecordIndiceEstrazione e{12, "14/01/1939", 7};
    // The draw number is padded to three digits, followed by the date, then the history number
    // right-aligned; the second argument narrows the gap.
    EXPECT_EQ(RigaPeriodo(e), "007 14/01/1939        12");
    EXPECT_EQ(RigaPeriodo(e).size(), 24);
    EXPECT_EQ(RigaPeriodo(e, 1), "007 14/01/1939    12");
    EXPECT_EQ(RigaPeriodo(e, 0), "007 14/01/1939   12");
    const RecordIndiceEstrazione grande{12345, "02/01/2100", 123};
    // Fields wider than usual still come back whole when read by position.
    const VocePeriodo v = leggiRigaPeriodo(RigaPeriodo(grande));
    EXPECT_EQ(v.numero, "123");
    EXPECT_EQ(v.data, "02/01/2100");
    EXPECT_EQ(v.storico, "12345");
}

TEST(PeriodoArchivio, AnniERigheDalleTabelleIndice)
{
    CartellaTemporanea t;
    const Estrazioni a = karvel::test::archivioSintetico(160); // 1939 .. 1941
    t.scrivi(CartellaProgramma::IndiceAnni, codificaTutti(costruisciIndiceAnni(a)));
    t.scrivi(CartellaProgramma::IndiceEstrazioni, codificaTutti(costruisciIndiceEstrazioni(a)));
    const IndiciArchivio i = caricaIndiciArchivio(t.cartella());
    EXPECT_EQ(i.ultimoAnno(), a.back().anno());
    EXPECT_EQ(i.ultimoStorico(), 160);
    // Draws are looked up from 1 to the last history number, so 0 and 161 are out of range.
    EXPECT_EQ(i.estrazione(0), nullptr);
    EXPECT_EQ(i.estrazione(161), nullptr);
    EXPECT_EQ(i.anno(1938), nullptr);
    const std::vector<QString> su = righeAnno(i, 1940, false);
    const std::vector<QString> giu = righeAnno(i, 1940, true);
    ASSERT_FALSE(su.empty());
    EXPECT_EQ(su.front().left(3), "001");
    EXPECT_EQ(std::vector<QString>(su.rbegin(), su.rend()), giu);
    EXPECT_EQ(valoreNumerico(su.front().right(5)), i.anno(1940)->primo);
    EXPECT_TRUE(righeAnno(i, 2050, false).empty());

    // Empty indexes: nothing to show, nothing read out of range.
    const IndiciArchivio vuoti = caricaIndiciArchivio(CartellaTemporanea().cartella());
    EXPECT_EQ(vuoti.ultimoAnno(), 0);
    EXPECT_TRUE(righeAnno(vuoti, 1939, false).empty());
}

TEST(PeriodoArchivio, PulsantiAnnoGiranoIntorno)
{
    // Stepping past either end jumps to the other end: going back from 1939 gives the last year,
    // and going forward from the last year gives 1939.
    EXPECT_EQ(annoAccanto(1939, -1, 2026), 2026);
    EXPECT_EQ(annoAccanto(2026, +1, 2026), 1939);
    EXPECT_EQ(annoAccanto(1950, +1, 2026), 1951);
    EXPECT_EQ(annoAccanto(1950, -1, 2026), 1949);
}
