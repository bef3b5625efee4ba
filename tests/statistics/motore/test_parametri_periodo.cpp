/*
 * Checks how analysis parameters are stored in the options file, how values read back are brought
 * into range, and how numbers become fixed-width text. scriviParametriAnalisi writes one 16-byte
 * record and leggiParametriAnalisi reads a record by its number. correggi takes the values read, a
 * set of defaults and the archive limits {draw count, highest allowed wheel}. The table of
 * correction cases runs once per entry, and each failure is reported under that entry's name.
 */
#include "Archivi.h"
#include "core/FileRecord.h"
#include "core/RigheEstrazione.h"
#include "statistics/motore/ParametriAnalisi.h"
#include "statistics/motore/TestoNumeri.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace karvel;
using karvel::test::CartellaTemporanea;

namespace
{

TEST(ParametriAnalisi, RecordDiOttoInteriNelPostoGiusto)
{
    CartellaTemporanea t;
    // The options file is pre-filled with 100 zeroed 16-byte records, so the write lands inside an
    // existing file and its size must stay 1600.
    t.scrivi(CartellaProgramma::Opzioni, QByteArray(16 * 100, '\0'));
    const ParametriAnalisi p{12, 1, 7370, 3, 0, 0, 45, 1};
    ASSERT_TRUE(scriviParametriAnalisi(t.cartella(), p, ParametriAnalisi::RecordSincroni));
    const QByteArray file = t.leggi(CartellaProgramma::Opzioni);
    ASSERT_EQ(file.size(), 1600);
    // The record is read back below as number 89. Records count from 1, so its bytes start at 16 *
    // 88 = 1408.
    const QByteArray r = file.mid(16 * 88, 16);
    const QByteArray atteso("\x0c\x00\x01\x00\xca\x1c\x03\x00\x00\x00\x00\x00\x2d\x00\x01\x00", 16);
    EXPECT_EQ(r, atteso);
    EXPECT_EQ(leggiParametriAnalisi(t.cartella(), 89), p);
    // Record 80 was never written, so it must equal what daRecord builds from an empty record. A
    // write touches only its own 16 bytes.
    EXPECT_EQ(leggiParametriAnalisi(t.cartella(), 80), ParametriAnalisi::daRecord({}));
}

struct CasoCorrezione {
    const char *nome;
    ParametriAnalisi letti;
    int ruotaMassima;
    ParametriAnalisi attesi;
};

// A failing case is reported by its name, not by its bytes.
void PrintTo(const CasoCorrezione &caso, std::ostream *os)
{
    *os << caso.nome;
}

// The archive holds 500 draws; the window's default is {9, 1, 500, 13}.
const ParametriAnalisi kPredefiniti{9, 1, 500, 13, 0, 0, 0, 1};
// A bound that is out of range on its own is clamped (900 becomes 500, -4 becomes 1). A start
// after the end, or both bounds past the archive, resets the period to 1..500. Wheel 12 falls back
// to the default when ruotaMassima is 11. Nazionale 5 becomes 0 rather than the default's 1.
const std::vector<CasoCorrezione> kCorrezioni = {
    {"Validi", {3, 10, 200, 4, 7, 8, 33, 1}, 12, {3, 10, 200, 4, 7, 8, 33, 1}},
    {"Ruota0", {0, 10, 200, 4, 0, 0, 0, 1}, 12, {9, 10, 200, 4, 0, 0, 0, 1}},
    {"Ruota99", {99, 10, 200, 4, 0, 0, 0, 1}, 12, {9, 10, 200, 4, 0, 0, 0, 1}},
    {"Ruota12DoveNonAmmessa", {12, 10, 200, 4, 0, 0, 5, 1}, 11, {9, 10, 200, 4, 0, 0, 5, 1}},
    {"Mese14", {2, 10, 200, 14, 0, 0, 0, 1}, 12, {2, 10, 200, 13, 0, 0, 0, 1}},
    {"Mese0", {2, 10, 200, 0, 0, 0, 0, 1}, 12, {2, 10, 200, 13, 0, 0, 0, 1}},
    {"UltimoOltreArchivio", {2, 10, 900, 13, 0, 0, 0, 1}, 12, {2, 10, 500, 13, 0, 0, 0, 1}},
    {"PrimoNegativo", {2, -4, 200, 13, 0, 0, 0, 1}, 12, {2, 1, 200, 13, 0, 0, 0, 1}},
    {"FinePrimaDellInizio", {2, 300, 200, 13, 0, 0, 0, 1}, 12, {2, 1, 500, 13, 0, 0, 0, 1}},
    {"EntrambiOltre", {2, 600, 700, 13, 0, 0, 0, 1}, 12, {2, 1, 500, 13, 0, 0, 0, 1}},
    {"Numero91", {2, 10, 200, 13, 0, 0, 91, 1}, 12, {2, 10, 200, 13, 0, 0, 0, 1}},
    {"NazionaleAltroValore", {2, 10, 200, 13, 0, 0, 0, 5}, 12, {2, 10, 200, 13, 0, 0, 0, 0}},
};

class Correzioni : public ::testing::TestWithParam<CasoCorrezione>
{
};

TEST_P(Correzioni, FuoriLimiteDiventaPredefinito)
{
    const CasoCorrezione &c = GetParam();
    EXPECT_EQ(correggi(c.letti, kPredefiniti, {500, c.ruotaMassima}), c.attesi);
}

INSTANTIATE_TEST_SUITE_P(Tabella, Correzioni, ::testing::ValuesIn(kCorrezioni),
                         [](const ::testing::TestParamInfo<CasoCorrezione> &i) { return std::string(i.param.nome); });

TEST(ParametriAnalisi, PredefinitiEArchivioVuoto)
{
    // With 7370 draws the default is wheel 12 over the whole archive, month 13 and nazionale 1.
    EXPECT_EQ(parametriPredefiniti(7370), (ParametriAnalisi{12, 1, 7370, 13, 0, 0, 0, 1}));
    // An empty archive: a period of no draws.
    const ParametriAnalisi vuoto = correggi({5, 3, 9, 13, 0, 0, 0, 1}, parametriPredefiniti(0), {0, 12});
    // With zero draws the period becomes 1..0: empty, with no negative bound.
    EXPECT_EQ(vuoto.primo, 1);
    EXPECT_EQ(vuoto.ultimo, 0);
    // copiaPerNumero replaces only the wheel and the number (here 6 and 45) and keeps the other
    // six fields.
    EXPECT_EQ(copiaPerNumero({12, 4, 9, 3, 1, 2, 0, 1}, 6, 45), (ParametriAnalisi{6, 4, 9, 3, 1, 2, 45, 1}));
}

TEST(TestoNumeri, StrECampiFissi)
{
    // A non-negative number gets a leading space, and a minus sign takes that place for a negative
    // one.
    EXPECT_EQ(str(12), " 12");
    EXPECT_EQ(str(0), " 0");
    EXPECT_EQ(str(-3), "-3");
    EXPECT_EQ(aDestra(str(7), 5), "    7");
    // aDestra pads up to the width but never cuts, so five digits plus the sign space give 6
    // characters.
    EXPECT_EQ(aDestra(str(12345), 5), " 12345");
    EXPECT_EQ(campoFisso(str(1234), 4), "1234");
    // A value longer than the field fills it with asterisks instead of being cut.
    EXPECT_EQ(campoFisso(str(12345), 4), "****");
}

} // namespace
