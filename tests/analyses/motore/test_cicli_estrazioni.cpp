// The cycles of draws on small archives counted by hand, their lines, and on
// the real archive against a count made straight from the text lines.

#include "ArchivioProva.h"
#include "analyses/motore/CicliEstrazioni.h"
#include "support/ArchivioRealeTesto.h"

#include <gtest/gtest.h>
#include <set>

using namespace karvel;
using namespace karvel::cicli;
using namespace karvel::test;

namespace
{

} // namespace

namespace karvel::cicli
{
void PrintTo(const Ciclo &c, std::ostream *os)
{
    *os << "{" << c.numero << ", " << c.primo << ", " << c.ultimo << ", " << c.differenza << ", " << c.conteggio << "}";
}
} // namespace karvel::cicli

namespace
{

const CicliLista &lista(const CicliListe &l, int k)
{
    return l[static_cast<std::size_t>(k - 1)];
}

TEST(CicliEstrazioni, CicliDiUnaRuotaContatiAMano)
{
    // BARI: draws 1..3 bring 1..5, 3..7 and 6..10: ten distinct numbers by
    // draw 3; draws 4 and 5 bring 5 and then 5 more.
    const Estrazioni a = archivioProva(8, {{RuotaBari,
                                            {{1, {1, 2, 3, 4, 5}},
                                             {2, {3, 4, 5, 6, 7}},
                                             {3, {6, 7, 8, 9, 10}},
                                             {4, {1, 2, 3, 4, 5}},
                                             {5, {6, 7, 8, 9, 10}},
                                             {6, {11, 12, 13, 14, 15}}}}});
    const CicliListe l = calcolaCicli(a, 10, 7);
    EXPECT_EQ(lista(l, RuotaBari), (CicliLista{{3, 6, 0, 1, 5}, {2, 4, 5, 1, 10}, {1, 1, 3, 2, 10}}));
    QStringList righe;
    for (const Ciclo &c : lista(l, RuotaBari))
        righe << rigaCiclo(RuotaBari, c);
    EXPECT_EQ(righe, (QStringList{QStringLiteral("  3    6 ????   1  5"), QStringLiteral("  2    4    5   1 10"),
                                  QStringLiteral("  1    1    3   2 10")}));
    // A cycle closing exactly at F: the open cycle starts at F + 1 with difference 0 and count 0.
    EXPECT_EQ(calcolaCicli(a, 10, 5)[0].front(), (Ciclo{3, 6, 0, 0, 0}));
    // The other wheels hold zeros: only the open cycle, from draw 1.
    EXPECT_EQ(lista(l, 2), (CicliLista{{1, 1, 0, 6, 0}}));
    // All wheels: BARI's numbers are read, the reading of a draw stops at CAGLIARI's first 0.
    EXPECT_EQ(lista(l, ListaTutte).back(), (Ciclo{1, 1, 3, 2, 10}));
}

TEST(CicliEstrazioni, PocheQuantitaChiudonoOgniEstrazione)
{
    const Estrazioni a = archivioSintetico(30);
    for (int q : {1, 4, 5}) {
        const CicliLista bari = calcolaCicli(a, q, 30)[0];
        ASSERT_EQ(bari.size(), 31u) << q;
        EXPECT_EQ(bari.front(), (Ciclo{31, 31, 0, 0, 0})) << q; // F - first < 0 gives 0
        for (std::size_t i = 1; i < bari.size(); ++i) {
            const int d = 31 - static_cast<int>(i);
            EXPECT_EQ(bari[i], (Ciclo{d, d, d, 0, 5})) << q;
        }
    }
    // All wheels, a small q: every draw closes, with up to 50 distinct numbers.
    const CicliLista tutte = calcolaCicli(a, 20, 30)[ListaTutte - 1];
    ASSERT_EQ(tutte.size(), 31u);
    for (std::size_t i = 1; i < tutte.size(); ++i) {
        const int d = 31 - static_cast<int>(i);
        std::set<int> distinti(a[static_cast<std::size_t>(d - 1)].numeri.begin(),
                               a[static_cast<std::size_t>(d - 1)].numeri.begin() + 50);
        EXPECT_EQ(tutte[i].conteggio, static_cast<int>(distinti.size())) << d;
        EXPECT_EQ(tutte[i].primo, d);
    }
}

TEST(CicliEstrazioni, NazionalePrimaDelSuoInizio)
{
    const Estrazioni a = archivioSintetico(3910);
    // F below 3897: the open cycle numbered 1 from 3897, difference 0, count 0.
    CicliListe l = calcolaCicli(a, 90, 3000);
    EXPECT_EQ(lista(l, RuotaNazionale), (CicliLista{{1, 3897, 0, 0, 0}}));
    EXPECT_EQ(rigaCiclo(RuotaNazionale, lista(l, RuotaNazionale)[0]), QStringLiteral("  1 3897 ????   0  0"));
    EXPECT_EQ(captionCicli(static_cast<int>(lista(l, RuotaNazionale).size())), QStringLiteral(" 1 cicli."));
    // From draw 3897 the wheel counts: the open cycle of the last 14 draws.
    l = calcolaCicli(a, 90, 3910);
    const Ciclo &aperto = lista(l, RuotaNazionale).front();
    EXPECT_EQ(aperto.primo, 3897);
    EXPECT_EQ(aperto.differenza, 13);
    std::set<int> distinti;
    for (int s = 3897; s <= 3910; ++s)
        for (int p = 1; p <= 5; ++p)
            distinti.insert(a[static_cast<std::size_t>(s - 1)].numero(RuotaNazionale, p));
    EXPECT_EQ(aperto.conteggio, static_cast<int>(distinti.size()));
}

TEST(CicliEstrazioni, RigheEColonne)
{
    EXPECT_EQ(IntestazioneCicli.size(), 20);
    EXPECT_EQ(rigaCiclo(ListaTutte, {12, 101, 104, 3, 90}), QStringLiteral("  12  101  104  3 90"));
    EXPECT_EQ(rigaCiclo(ListaTutte, {13, 105, 0, 2, 40}), QStringLiteral("  13  105 ????  2 40"));
    // Beyond a column's limit the sign blank goes first, and the field widens only after that.
    EXPECT_EQ(rigaCiclo(RuotaBari, {100, 7000, 7090, 90, 90}), QStringLiteral("100 7000 7090  90 90"));
    EXPECT_EQ(rigaCiclo(ListaTutte, {1700, 7000, 7004, 4, 90}), QStringLiteral("1700 7000 7004  4 90"));
    EXPECT_EQ(rigaCiclo(ListaTutte, {12, 7000, 7120, 120, 90}), QStringLiteral("  12 7000 7120120 90"));
    EXPECT_EQ(rigaCiclo(RuotaBari, {1000, 1, 2, 1, 5}), QStringLiteral("1000    1    2   1  5"));
    EXPECT_EQ(captionCicli(79), QStringLiteral(" 79 cicli."));
    EXPECT_TRUE(finaleValido(1, 10));
    EXPECT_TRUE(finaleValido(10, 10));
    EXPECT_FALSE(finaleValido(0, 10));
    EXPECT_FALSE(finaleValido(11, 10));
}

// q = 90 on the real archive: BARI, NAZIONALE and all wheels against a count
// made from the text lines.
TEST(CicliEstrazioni, ArchivioRealeConfrontatoColTesto)
{
    const std::vector<std::array<int, 55>> testo = numeriDaArchivioTesto(archivioReale());
    const Estrazioni a = archivioRealeLetto();
    const int n = static_cast<int>(testo.size());
    const CicliListe l = calcolaCicli(a, 90, n);
    struct Caso {
        int lista, primoSlot, slot, inizio;
    };
    for (const Caso &c : {Caso{RuotaBari, 0, 5, 1}, Caso{RuotaNazionale, 50, 5, 3897}, Caso{ListaTutte, 0, 50, 1}}) {
        // (first draw, last draw) of each closed cycle, oldest first.
        std::vector<std::pair<int, int>> chiusi;
        std::set<int> visti;
        int primo = c.inizio;
        for (int s = c.inizio; s <= n; ++s) {
            // A draw is read up to its first 0 (a wheel not drawn).
            for (int k = c.primoSlot; k < c.primoSlot + c.slot; ++k) {
                const int numero = testo[static_cast<std::size_t>(s - 1)][static_cast<std::size_t>(k)];
                if (numero == 0)
                    break;
                visti.insert(numero);
            }
            if (visti.size() == 90) {
                chiusi.emplace_back(primo, s);
                visti.clear();
                primo = s + 1;
            }
        }
        const CicliLista &calcolati = lista(l, c.lista);
        ASSERT_EQ(calcolati.size(), chiusi.size() + 1) << c.lista;
        EXPECT_GT(chiusi.size(), 30u);
        for (std::size_t i = 0; i < chiusi.size(); ++i) {
            const Ciclo &x = calcolati[calcolati.size() - 1 - i];
            EXPECT_EQ(x.numero, static_cast<int>(i) + 1);
            EXPECT_EQ(std::make_pair(x.primo, x.ultimo), chiusi[i]) << c.lista << " ciclo " << i + 1;
            EXPECT_EQ(x.conteggio, 90);
        }
        EXPECT_EQ(calcolati.front().primo, primo);
        EXPECT_EQ(calcolati.front().conteggio, static_cast<int>(visti.size()));
        EXPECT_LT(calcolati.front().conteggio, 90);
    }
}

} // namespace
