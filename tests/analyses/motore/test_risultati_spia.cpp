// What the spy-number results show: the order and the threshold of the
// numbers, the sortita list and the test grid of a sortita.

#include "ArchivioProva.h"
#include "analyses/motore/RisultatiSpia.h"

#include <gtest/gtest.h>

using namespace karvel;
using namespace karvel::spia;
using namespace karvel::test;

namespace
{

std::vector<int> numeri(const std::vector<VoceSpia> &voci)
{
    std::vector<int> n;
    for (const VoceSpia &v : voci)
        n.push_back(v.numero);
    return n;
}

TEST(RisultatiSpia, OrdineESoglia)
{
    std::array<int, 91> f{};
    f[12] = 5;
    f[4] = 3;
    f[40] = 3;
    std::vector<VoceSpia> voci = vociSpia(f);
    ordinaVoci(voci, Ordine::Frequenza);
    std::vector<int> attesi{12, 4, 40};
    for (int n = 1; n <= 90; ++n)
        if (n != 12 && n != 4 && n != 40)
            attesi.push_back(n);
    EXPECT_EQ(numeri(voci), attesi);
    // Max and min are the frequencies of the first and last rows.
    EXPECT_EQ(voci.front().frequenza, 5);
    EXPECT_EQ(voci.back().frequenza, 0);

    EXPECT_EQ(righeSpia(voci, 4), (QStringList{QStringLiteral("    12     05"), FineElenco}));
    EXPECT_EQ(righeSpia(voci, 1), (QStringList{QStringLiteral("    12     05"), QStringLiteral("    04     03"),
                                               QStringLiteral("    40     03"), FineElenco}));
    EXPECT_EQ(righeSpia(voci, -1).size(), 91);

    ordinaVoci(voci, Ordine::Numero);
    std::vector<int> unoANovanta;
    for (int n = 1; n <= 90; ++n)
        unoANovanta.push_back(n);
    EXPECT_EQ(numeri(voci), unoANovanta);
    EXPECT_EQ(rigaSpia({90, 123}), QStringLiteral("    90    123"));
}

TEST(RisultatiSpia, ElencoDelleSortite)
{
    const std::vector<SortitaCapogioco> s = {
        {QStringLiteral("034 26/08/1939"), 34}, {QStringLiteral("030 29/07/1939"), 30}, {QStringLiteral("004 28/01/1939"), 4}};
    const QStringList righe = righeSortite(s, 120);
    EXPECT_EQ(righe,
              (QStringList{QStringLiteral("  ???   ??? ?\?/?\?/????    120"), QStringLiteral("    3   034 26/08/1939     34"),
                           QStringLiteral("    2   030 29/07/1939     30"), QStringLiteral("    1   004 28/01/1939      4")}));
    for (const QString &r : righe)
        EXPECT_EQ(r.size(), 29);
    // The selected numbers: each line's first six characters; the closing line sets nothing.
    const std::array<bool, 91> spia = flagSpia({QStringLiteral("    12     05"), QStringLiteral("    04     03"), FineElenco});
    for (int n = 0; n <= 90; ++n)
        EXPECT_EQ(spia[static_cast<std::size_t>(n)], n == 12 || n == 4) << n;
}

class GrigliaProva : public ::testing::Test
{
protected:
    // 7 on BARI in draws 5 and 40; 7 again in draw 36 (in 40's look-back) with the spy 12.
    Estrazioni archivio = archivioProva(60, {{RuotaBari,
                                              {{1, {1, 2, 3, 4, 6}},
                                               {4, {12, 13, 14, 15, 16}},
                                               {5, {7, 20, 21, 22, 23}},
                                               {36, {12, 7, 30, 31, 32}},
                                               {39, {12, 33, 34, 35, 36}},
                                               {40, {40, 41, 7, 42, 43}}}}});
    ParametriSpia p = [] {
        ParametriSpia x;
        x.capogioco = 7;
        x.ruota = RuotaBari;
        x.indietro = 8;
        x.iniziale = 1;
        x.finale = 50;
        return x;
    }();
    std::array<bool, 91> spia = flagSpia({QStringLiteral("    12     02")});
};

TEST_F(GrigliaProva, UnaSortitaConLoSguardoIndietro)
{
    const GrigliaTest g = grigliaTest(archivio, p, 40, spia);
    EXPECT_EQ(g[0].estrazione, QStringLiteral("040 07/10/1939"));
    EXPECT_EQ(g[0].numeri, (std::array<QString, 5>{"40", "41", "7", "42", "43"}));
    EXPECT_EQ(g[0].celle,
              (std::array<Cella, 5>{Cella::Sortita, Cella::Sortita, Cella::SortitaCapogioco, Cella::Sortita, Cella::Sortita}));
    // Rows 2..9 are the look-back 39..32, rows 10..19 the draws 31..22 beyond it.
    for (int r = 2; r <= 19; ++r) {
        EXPECT_EQ(g[static_cast<std::size_t>(r - 1)].indietro, r <= 9) << r;
        EXPECT_EQ(g[static_cast<std::size_t>(r - 1)].estrazione.left(3),
                  QStringLiteral("%1").arg(40 - (r - 1), 3, 10, QLatin1Char('0')));
    }
    EXPECT_EQ(g[1].celle,
              (std::array<Cella, 5>{Cella::Spia, Cella::Indietro, Cella::Indietro, Cella::Indietro, Cella::Indietro}));
    // Draw 36: the capogioco red even beside a spy number; a capogioco that is also a spy number stays red.
    EXPECT_EQ(g[4].numeri, (std::array<QString, 5>{"12", "7", "30", "31", "32"}));
    EXPECT_EQ(g[4].celle[1], Cella::CapogiocoIndietro);
    EXPECT_EQ(g[4].celle[0], Cella::Spia);
    std::array<bool, 91> anche7 = spia;
    anche7[7] = true;
    EXPECT_EQ(grigliaTest(archivio, p, 40, anche7)[4].celle[1], Cella::CapogiocoIndietro);
    EXPECT_EQ(g[9].celle, (std::array<Cella, 5>{Cella::Oltre, Cella::Oltre, Cella::Oltre, Cella::Oltre, Cella::Oltre}));
    EXPECT_EQ(g[9].numeri[0], QStringLiteral("0"));
}

TEST_F(GrigliaProva, PrimaRigaELimiti)
{
    // The first line: "??" on row 1, row 2 is the final draw of the period.
    GrigliaTest g = grigliaTest(archivio, p, 0, spia);
    EXPECT_EQ(g[0].estrazione, QStringLiteral("???   ?\?/?\?/????"));
    EXPECT_EQ(g[0].numeri, (std::array<QString, 5>{"??", "??", "??", "??", "??"}));
    EXPECT_EQ(g[0].celle[0], Cella::Sortita);
    EXPECT_EQ(g[1].estrazione.left(3), QStringLiteral("050"));
    EXPECT_TRUE(g[8].indietro);
    EXPECT_FALSE(g[9].indietro);

    // A sortita at storico 5: rows 2..5 show draws 4..1, rows 6..19 are blank.
    g = grigliaTest(archivio, p, 5, spia);
    EXPECT_EQ(g[1].numeri[0], QStringLiteral("12"));
    EXPECT_EQ(g[1].celle[0], Cella::Spia);
    EXPECT_EQ(g[4].estrazione.left(3), QStringLiteral("001"));
    for (int r = 6; r <= 19; ++r) {
        EXPECT_TRUE(g[static_cast<std::size_t>(r - 1)].estrazione.isEmpty()) << r;
        EXPECT_EQ(g[static_cast<std::size_t>(r - 1)].celle[0], Cella::Vuota) << r;
        EXPECT_TRUE(g[static_cast<std::size_t>(r - 1)].numeri[0].isEmpty()) << r;
    }

    // d = 18: every row 2..19 is a look-back row.
    p.indietro = 18;
    g = grigliaTest(archivio, p, 40, spia);
    for (int r = 2; r <= 19; ++r)
        EXPECT_TRUE(g[static_cast<std::size_t>(r - 1)].indietro) << r;
    EXPECT_EQ(g[18].celle[0], Cella::Indietro);
}

TEST(RisultatiSpiaNazionale, ZeriPrimaDellaRuota)
{
    // NAZIONALE, a sortita at 3898: the look-back rows of draws up to 3896 show 0 in the plain colours.
    const Estrazioni a = archivioProva(3900, {{RuotaNazionale, {{3897, {1, 2, 3, 4, 5}}, {3898, {7, 8, 9, 10, 11}}}}});
    ParametriSpia p;
    p.capogioco = 7;
    p.ruota = RuotaNazionale;
    p.indietro = 8;
    p.finale = 3900;
    const GrigliaTest g = grigliaTest(a, p, 3898, flagSpia({QStringLiteral("    01     01")}));
    EXPECT_EQ(g[1].celle[0], Cella::Spia);
    EXPECT_EQ(g[2].numeri, (std::array<QString, 5>{"0", "0", "0", "0", "0"}));
    EXPECT_EQ(g[2].celle[0], Cella::Indietro);
}

} // namespace
