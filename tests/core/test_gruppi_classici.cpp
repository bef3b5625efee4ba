/*
 * Checks the fixed list of 290 classic groups, which are laid out in tables of consecutive
 * records. It tests the group size in each table and a few sample groups. It checks that six
 * tables split 1..90 with no number twice. It also checks that each record's 60-character text
 * lists exactly its group's numbers.
 */
#include "core/GruppiClassici.h"

#include <gtest/gtest.h>
#include <set>

using namespace karvel;

TEST(GruppiClassici, DuecentonovantaGruppiNellOrdineDelleTabelle)
{
    const auto g = gruppiClassici();
    ASSERT_EQ(g.size(), 290u);
    struct Tabella {
        int primo, ultimo;
        std::size_t numeri;
    };
    // Each entry gives the first and last record of a table and the size of every group in it;
    // records are 1-based, hence r - 1.
    const Tabella tabelle[] = {{1, 10, 9},    {11, 19, 10},  {20, 28, 10}, {29, 29, 8},   {30, 37, 11},
                               {38, 52, 6},   {53, 70, 5},   {71, 100, 3}, {101, 144, 2}, {145, 189, 2},
                               {190, 217, 2}, {218, 262, 2}, {263, 290, 2}};
    for (const Tabella &t : tabelle)
        for (int r = t.primo; r <= t.ultimo; ++r)
            EXPECT_EQ(g[static_cast<std::size_t>(r - 1)].size(), t.numeri) << "record " << r;

    EXPECT_EQ(g[0], (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90})); // cadenza 0
    EXPECT_EQ(g[10], (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 90}));     // decina 01
    EXPECT_EQ(g[100], (std::vector<int>{1, 89}));
    EXPECT_EQ(g[144], (std::vector<int>{1, 46}));
    EXPECT_EQ(g[217], (std::vector<int>{1, 90}));
    EXPECT_EQ(g[262], (std::vector<int>{12, 21}));

    // Tables that partition 1..90 hold each number once.
    for (const Tabella &t : {tabelle[0], tabelle[1], tabelle[2], tabelle[5], tabelle[6], tabelle[7]}) {
        // 90 entries with 90 distinct values means no number repeats inside the table.
        std::multiset<int> tutti;
        for (int r = t.primo; r <= t.ultimo; ++r)
            tutti.insert(g[static_cast<std::size_t>(r - 1)].begin(), g[static_cast<std::size_t>(r - 1)].end());
        EXPECT_EQ(tutti.size(), 90u);
        EXPECT_EQ(std::set<int>(tutti.begin(), tutti.end()).size(), 90u);
    }
}

TEST(GruppiClassici, IlTestoContieneEsattamenteINumeriDelGruppo)
{
    const auto g = gruppiClassici();
    const auto r = recordGruppiClassici();
    ASSERT_EQ(r.size(), g.size());
    for (std::size_t k = 0; k < g.size(); ++k) {
        EXPECT_EQ(r[k].testo.size(), 60);
        EXPECT_EQ(r[k].quantita, static_cast<int16_t>(g[k].size()));
        const std::set<int> membri(g[k].begin(), g[k].end());
        // Every two-digit string from 00 to 99 is searched, so a stray number outside the group
        // would also fail.
        for (int n = 0; n <= 99; ++n)
            EXPECT_EQ(r[k].testo.contains(dueCifreLatin1(n)), membri.count(n) == 1) << "record " << k + 1 << " number " << n;
    }
    EXPECT_EQ(r[0].testo.trimmed(), "10 20 30 40 50 60 70 80 90");
}
