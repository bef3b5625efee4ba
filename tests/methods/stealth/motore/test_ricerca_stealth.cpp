// The STEALTH search on small archives written for each behaviour: the
// forecast numbers, the wheels of DIAMETRALE GEMELLA, the case lines and their
// order, the checks of the parameters.

#include "methods/common/motore/RuoteInGioco.h"
#include "methods/stealth/motore/RicercaStealth.h"

#include "methods/ArchiviMetodi.h"

#include <gtest/gtest.h>

namespace karvel
{
namespace
{

using test::archivioOgniDueGiorni;

// Each expected array follows spy plus first addend, spy plus second addend (less 90 above 90),
// then the reversed digits of the second and of the first; for spy 27 that is 72, 78, 87, 27, and
// spy 30 is the case where the middle two come exchanged.
TEST(NumeriPrevisioneStealth, ValoriDiEsempio)
{
    const struct {
        int spia;
        std::array<int, 4> n;
    } casi[] = {
        {7, {52, 58, 85, 25}},  {30, {75, 18, 81, 57}}, // 81 and its Vertibile 18, exchanged
        {40, {85, 1, 10, 58}},                          // 91 becomes 1, whose Vertibile is 10
        {45, {90, 6, 60, 9}},                           // the Vertibile of 90 is 9
        {27, {72, 78, 87, 27}},
    };
    for (const auto &c : casi)
        EXPECT_EQ(numeriPrevisioneStealth(c.spia, 45, 51).n, c.n) << c.spia;
    // With addends 1 and 2 the sums stay single-digit, 8 and 9, and their Vertibili come out as 90
    // and 80, in the reverse order of the sums.
    EXPECT_EQ(numeriPrevisioneStealth(7, 1, 2).n, (std::array<int, 4>{8, 9, 90, 80}));
}

// Every row of the table keeps twin plus wheel equal to 11, and the diametral five wheels away
// within 1..10 (wheel 7 gives 2).
TEST(RuoteStealth, GemellaEDiametrale)
{
    // wheel, twin, diametral
    const std::array<std::array<int, 3>, 10> tabella = {{
        {1, 10, 6},
        {2, 9, 7},
        {3, 8, 8},
        {4, 7, 9},
        {5, 6, 10},
        {6, 5, 1},
        {7, 4, 2},
        {8, 3, 3},
        {9, 2, 4},
        {10, 1, 5},
    }};
    for (const auto &r : tabella) {
        EXPECT_EQ(RuotaGemella(r[0]), r[1]) << r[0];
        EXPECT_EQ(RuotaDiametrale(r[0]), r[2]) << r[0];
    }
    // Numbers outside 1..10, such as NAZIONALE (11) or 0, get 0 from both functions.
    EXPECT_EQ(RuotaGemella(11), 0);
    EXPECT_EQ(RuotaDiametrale(0), 0);
}

// The expected line is the union of the two case wheels with their twins and diametrals, named in
// wheel order, each followed by " / "; wheels 1 and 6 give {1, 5, 6, 10}, and 3 and 8 collapse to
// FIRENZE and ROMA alone.
TEST(RuoteStealth, RigaDelleRuoteInGioco)
{
    const QString bmnv = QStringLiteral("BARI / MILANO / NAPOLI / VENEZIA / ");
    const struct {
        int r1, r2;
        QString riga;
    } casi[] = {
        {1, 6, bmnv},
        {1, 10, bmnv},
        {1, 5, bmnv},
        {5, 6, bmnv},
        {3, 8, QStringLiteral("FIRENZE / ROMA / ")},
        {1, 2, QStringLiteral("BARI / CAGLIARI / NAPOLI / PALERMO / TORINO / VENEZIA / ")},
        {1, 3, QStringLiteral("BARI / FIRENZE / NAPOLI / ROMA / VENEZIA / ")},
        {4, 9, QStringLiteral("CAGLIARI / GENOVA / PALERMO / TORINO / ")},
    };
    for (const auto &c : casi)
        EXPECT_EQ(rigaRuoteInGioco(RuoteInGioco(c.r1, c.r2)), c.riga) << c.r1 << " " << c.r2;
}

TEST(CasiStealth, RigaDelCaso)
{
    // The arguments put wheels 1 and 5 and positions 2 and 4 around the two spy values, so the
    // line shows them as "7(  2)" and "7(  4)" with the storico padded to five columns.
    const CasoStealth caso{987, QStringLiteral("05/01/1957"), 1, 5, 7, 7, 2, 4};
    EXPECT_EQ(caso.riga(), QStringLiteral("  987 05/01/1957   1  5  7(  2)  7(  4)"));
}

// The cases of one draw (storico 2) of a small archive whose wheels hold `ruote`.
std::vector<CasoStealth> casiDi(const std::map<int, std::vector<int>> &ruote, int spia, int ultimaRuota)
{
    // The searched span 1..3 covers the whole three-draw archive, so only the draw-2 wheels can
    // yield cases.
    const Estrazioni a = archivioOgniDueGiorni(3, {{2, ruote}});
    const MaschereStealth m(a, 1);
    return cercaCasiStealth(a, m, 1, 3, spia, ultimaRuota);
}

// Wheels, positions of each case, as "r1 r2 p1 p2".
QStringList coppie(const std::vector<CasoStealth> &casi)
{
    QStringList out;
    for (const CasoStealth &c : casi)
        out << QStringLiteral("%1 %2 %3 %4").arg(c.ruota1).arg(c.ruota2).arg(c.posizione1).arg(c.posizione2);
    return out;
}

// A case needs the spy on two wheels at different positions; each such pair of wheels is one case,
// in wheel order, and pairs sharing a position are skipped.
TEST(CasiStealth, CondizioneDelCaso)
{
    const struct {
        const char *nome;
        std::map<int, std::vector<int>> ruote;
        int ultimaRuota;
        QStringList attese;
    } casi[] = {
        {"same position: no case", {{1, {7, 1, 2, 3, 4}}, {2, {7, 5, 6, 8, 9}}}, 11, {}},
        {"first and second", {{1, {7, 1, 2, 3, 4}}, {2, {5, 7, 6, 8, 9}}}, 11, {"1 2 1 2"}},
        {"three wheels, three positions",
         {{2, {7, 1, 2, 3, 4}}, {5, {5, 7, 6, 8, 9}}, {9, {5, 6, 7, 8, 9}}},
         11,
         {"2 5 1 2", "2 9 1 3", "5 9 2 3"}},
        {"three wheels, two in one position",
         {{2, {7, 1, 2, 3, 4}}, {5, {7, 5, 6, 8, 9}}, {9, {5, 6, 7, 8, 9}}},
         11,
         {"2 9 1 3", "5 9 1 3"}},
        {"NAZIONALE as second wheel", {{10, {1, 2, 3, 4, 7}}, {11, {7, 1, 2, 3, 4}}}, 11, {"10 11 5 1"}},
        {"NAZIONALE left out", {{10, {1, 2, 3, 4, 7}}, {11, {7, 1, 2, 3, 4}}}, 10, {}},
        {"the spy on one wheel only", {{4, {1, 2, 3, 4, 7}}, {6, {8, 1, 2, 3, 4}}}, 11, {}},
    };
    for (const auto &c : casi)
        EXPECT_EQ(coppie(casiDi(c.ruote, 7, c.ultimaRuota)), c.attese) << c.nome;
}

// Two cases in separate draws come out in draw order, each line with its storico, the draw date,
// the wheels and the spy's positions.
TEST(CasiStealth, OrdineEDatiDeiCasi)
{
    const Estrazioni a = archivioOgniDueGiorni(6, {
                                                      {2, {{1, {7, 1, 2, 3, 4}}, {3, {1, 7, 2, 3, 4}}}},
                                                      {5, {{4, {1, 2, 3, 4, 7}}, {8, {7, 2, 3, 4, 5}}}},
                                                  });
    const MaschereStealth m(a, 1);
    const std::vector<CasoStealth> casi = cercaCasiStealth(a, m, 1, 6, 7, 11);
    ASSERT_EQ(casi.size(), 2u);
    EXPECT_EQ(casi[0].riga(), QStringLiteral("    2 ") + test::dataOgniDueGiorni(2) + QStringLiteral("   1  3  7(  1)  7(  2)"));
    EXPECT_EQ(casi[1].riga(), QStringLiteral("    5 ") + test::dataOgniDueGiorni(5) + QStringLiteral("   4  8  7(  5)  7(  1)"));
    // The period bounds the search: draw 5 alone.
    EXPECT_EQ(coppie(cercaCasiStealth(a, m, 3, 6, 7, 11)), QStringList{"4 8 5 1"});
}

TEST(ParametriStealth, Controlli)
{
    // One hundred draws two days apart span seven calendar months, the upper bound that the Mesi
    // checks below use.
    const IndiceMesi indice = costruisciIndiceMesi(archivioOgniDueGiorni(100, {})); // January..July 2021
    ASSERT_EQ(indice.size(), 7u);
    const auto con = [](int mesi, int spia, int colpi) {
        ParametriStealth p;
        p.mesi = mesi;
        p.spia = spia;
        p.colpi = colpi;
        return p;
    };
    // Focus tells whether the refused field is to be selected, and notizia whether a message goes
    // with the refusal.
    const struct {
        ParametriStealth p;
        std::optional<CampoStealth> campo;
        bool focus;
        bool notizia;
    } casi[] = {
        {con(7, 7, 18), std::nullopt, false, false},        {con(2, 90, 1), std::nullopt, false, false},
        {con(7, 7, 0), CampoStealth::Colpi, true, false},   {con(0, 0, -3), CampoStealth::Colpi, true, false}, // colpi first
        {con(7, 7, 1000), CampoStealth::Colpi, true, true}, {con(7, 0, 18), CampoStealth::Spia, true, true},
        {con(7, 91, 18), CampoStealth::Spia, true, true},   {con(1, 7, 18), CampoStealth::Mesi, false, false},
        {con(0, 7, 18), CampoStealth::Mesi, false, false},  {con(8, 7, 18), CampoStealth::Mesi, true, true},
    };
    for (const auto &c : casi) {
        const std::optional<RifiutoStealth> r = controllaParametriStealth(c.p, indice);
        ASSERT_EQ(r.has_value(), c.campo.has_value()) << c.p.mesi << " " << c.p.spia << " " << c.p.colpi;
        if (!r)
            continue;
        EXPECT_EQ(r->campo, *c.campo);
        EXPECT_EQ(r->focus, c.focus);
        EXPECT_EQ(!r->messaggio.isEmpty(), c.notizia);
    }
    EXPECT_EQ(controllaParametriStealth(con(7, 0, 18), indice)->messaggio,
              QStringLiteral("Selezionare o digitare un numero da 1 a 90 da utilizzare con numero spia."));
    EXPECT_EQ(controllaParametriStealth(con(8, 7, 18), indice)->messaggio,
              QStringLiteral("Selezionare un periodo compreso tra 2 e 7 mesi."));
    // With an empty month index the months message refers to the archive instead of giving a
    // range.
    EXPECT_TRUE(controllaParametriStealth(con(2, 7, 18), {})->messaggio.contains(QStringLiteral("archivio")));
}

// If either addend lies outside 1..90 both fall back to 45 and 51, so a single bad value such as
// 91 or -4 also discards the valid one.
TEST(ParametriStealth, Addendi)
{
    const struct {
        int i1, i2, primo, secondo;
    } casi[] = {
        {45, 51, 45, 51}, {30, 40, 30, 40}, {0, 30, 45, 51}, {30, 0, 45, 51}, {91, 10, 45, 51}, {10, -4, 45, 51}, {1, 90, 1, 90},
    };
    for (const auto &c : casi)
        EXPECT_EQ(addendiStealth(c.i1, c.i2), std::make_pair(c.primo, c.secondo)) << c.i1 << " " << c.i2;
}

} // namespace
} // namespace karvel
