// The VEnTO engine on small archives built here: the ambate of a case, the
// cases of the period with their lines, the three outcome classes with the
// ambata occurrences, the synchronous numbers with their order among equal
// sums, and the checks of the parameters.

#include "methods/ArchiviMetodi.h"
#include "methods/vento/motore/Vento.h"

#include <gtest/gtest.h>
#include <random>

using namespace karvel;
using namespace karvel::vento;

namespace
{

using Ruote = std::map<int, std::vector<int>>;

} // namespace

TEST(VentoAmbate, DifferenzaEVertibileInOrdine)
{
    struct Caso {
        int torino, venezia, differenza, prima, seconda;
    };
    const Caso casi[] = {
        {57, 23, 68, 68, 86}, // 68 and its reversal
        {80, 20, 30, 3, 30},  // 120 loses 90: 30, whose Vertibile is 3
        {60, 15, 90, 9, 90},  // 90 stays 90
        {90, 1, 88, 88, 89},  // 178 - 90; a repeated digit gives 8 and 9
        {6, 1, 10, 1, 10},    // "01" read as 1
        {11, 10, 2, 2, 20},   // one digit gains a 0
        {62, 1, 32, 23, 32},  // 122 - 90
        {50, 39, 22, 22, 29}, // 22 -> 29
        {46, 1, 90, 9, 90},   // exactly 90 is not brought back
        {47, 1, 2, 2, 20},    // 92 - 90
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(testing::Message() << c.torino << " - " << c.venezia);
        EXPECT_EQ(Differenza(c.torino, c.venezia), c.differenza);
        EXPECT_EQ(ambateVento({1, c.torino, c.venezia}), (AmbateVento{c.prima, c.seconda}));
    }
    // Every case gives two different even-or-reversed numbers of 1..90, the lower first.
    for (int t = 2; t <= 90; ++t)
        for (int v = 1; v < t; ++v) {
            const int d = Differenza(t, v);
            ASSERT_EQ(d, (2 * (t - v) - 1) % 90 + 1) << t << " " << v;
            ASSERT_EQ(d % 2, 0);
            const AmbateVento a = ambateVento({1, t, v});
            ASSERT_LT(a.prima, a.seconda);
            ASSERT_TRUE(a.prima == d || a.seconda == d);
            ASSERT_GE(a.prima, 1);
            ASSERT_LE(a.seconda, 90);
        }
}

namespace
{

// 30 draws from 02/01/2021, two days apart: January holds draws 1..15,
// February 16..29, March draw 30. Cases on TORINO and VENEZIA:
//   2: 80 > 20, ambate 3 and 30: 3 on TORINO 1st in draw 5, 30 on VENEZIA 4th in draw 4;
//   6: 40 = 40, no case; 4, 5, 7: TORINO's 4th not greater;
//   8: 60 > 15, ambate 9 and 90, never drawn: negative;
//  27: 57 > 23, ambate 68 and 86, not drawn in 28..30 (27 is the last draw with all 3 colpi): negative;
//  28: 50 > 5, ambate 9 and 90: 90 on TORINO 1st in draw 30: positive with 2 colpi only;
//  29: 11 > 10, ambate 2 and 20, not drawn in draw 30: in play;
//  30: 33 > 3, the last draw: in play.
Estrazioni archivioCasi()
{
    return test::archivioOgniDueGiorni(30, {
                                               {2, Ruote{{9, {11, 12, 13, 80, 14}}, {10, {21, 22, 23, 20, 24}}}},
                                               {4, Ruote{{10, {31, 32, 33, 30, 34}}}},
                                               {5, Ruote{{9, {3, 35, 36, 37, 38}}, {10, {41, 42, 43, 44, 45}}}},
                                               {6, Ruote{{9, {61, 62, 63, 40, 64}}, {10, {71, 72, 73, 40, 74}}}},
                                               {7, Ruote{{10, {46, 47, 48, 49, 50}}}},
                                               {8, Ruote{{9, {11, 12, 13, 60, 14}}, {10, {21, 22, 23, 15, 24}}}},
                                               {27, Ruote{{9, {11, 12, 13, 57, 14}}, {10, {21, 22, 24, 23, 25}}}},
                                               {28, Ruote{{9, {11, 12, 13, 50, 14}}, {10, {21, 22, 24, 5, 25}}}},
                                               {29, Ruote{{9, {16, 17, 18, 11, 19}}, {10, {26, 27, 28, 10, 29}}}},
                                               {30, Ruote{{9, {90, 41, 42, 33, 44}}, {10, {51, 52, 53, 3, 55}}}},
                                           });
}

std::vector<int> storici(const std::vector<CasoVento> &casi)
{
    std::vector<int> s;
    for (const CasoVento &c : casi)
        s.push_back(c.storico);
    return s;
}

} // namespace

TEST(VentoRicerca, CasiClassiESortite)
{
    const Estrazioni a = archivioCasi();
    const IndiceMesi indice = costruisciIndiceMesi(a);
    ASSERT_EQ(indice.size(), 3u);
    const RicercaVento r = cercaVento({3, 3}, a, indice);

    EXPECT_EQ(r.periodo, (PeriodoStorico{1, 30}));
    EXPECT_EQ(r.dataInizio, QStringLiteral("02/01/2021"));
    EXPECT_EQ(r.dataFine, QStringLiteral("01/03/2021"));
    EXPECT_EQ(r.limiteInGioco, 27);
    EXPECT_EQ(storici(r.casi), (std::vector<int>{2, 8, 27, 28, 29, 30}));
    EXPECT_EQ(r.casi.front(), (CasoVento{2, 80, 20}));
    EXPECT_EQ(storici(r.classe(ClasseEsito::InGioco)), (std::vector<int>{29, 30}));
    EXPECT_EQ(storici(r.classe(ClasseEsito::Negativo)), (std::vector<int>{8, 27}));
    EXPECT_EQ(storici(r.classe(ClasseEsito::Positivo)), (std::vector<int>{2, 28}));

    // Found newest case first; within a case TORINO, then VENEZIA.
    const std::vector<SortitaAmbata> attese = {
        {28, 9, 90, 2, 1, 2},
        {2, 9, 3, 1, 1, 3},
        {2, 10, 30, 2, 4, 2},
    };
    EXPECT_EQ(r.sortite, attese);
    EXPECT_TRUE(r.sortite[2].determinata());
    EXPECT_FALSE(r.sortite[1].determinata());

    // The hidden lists: every case ascending, each class newest first, the last occurrence found at the top.
    EXPECT_EQ(righeCasi(r, a), (QStringList{
                                   QStringLiteral("    2 04/01/2021   9 10 80(  4) 20(  4)"),
                                   QStringLiteral("    8 16/01/2021   9 10 60(  4) 15(  4)"),
                                   QStringLiteral("   27 23/02/2021   9 10 57(  4) 23(  4)"),
                                   QStringLiteral("   28 25/02/2021   9 10 50(  4)  5(  4)"),
                                   QStringLiteral("   29 27/02/2021   9 10 11(  4) 10(  4)"),
                                   QStringLiteral("   30 01/03/2021   9 10 33(  4)  3(  4)"),
                               }));
    EXPECT_EQ(righeClasse(r, ClasseEsito::InGioco, a), (QStringList{QStringLiteral("   30 01/03/2021   9 10 33(  4)  3(  4)"),
                                                                    QStringLiteral("   29 27/02/2021   9 10 11(  4) 10(  4)")}));
    EXPECT_EQ(righeSortite(r), (QStringList{QStringLiteral("    2 10 30 30  4  4"), QStringLiteral("    2  9  3  3  1  4"),
                                            QStringLiteral("   28  9 90 90  1  4")}));
    for (const QString &riga : righeCasi(r, a))
        EXPECT_EQ(riga.size(), 39);
}

TEST(VentoRicerca, PeriodoEColpi)
{
    const Estrazioni a = archivioCasi();
    const IndiceMesi indice = costruisciIndiceMesi(a);

    // Two months: February and March only.
    const RicercaVento due = cercaVento({2, 3}, a, indice);
    EXPECT_EQ(due.periodo, (PeriodoStorico{16, 30}));
    EXPECT_EQ(storici(due.casi), (std::vector<int>{27, 28, 29, 30}));

    // One colpo: only draw 30 follows draw 29; 28's ambata 90 comes out in its 2nd draw, too late.
    const RicercaVento uno = cercaVento({3, 1}, a, indice);
    EXPECT_EQ(uno.limiteInGioco, 29);
    EXPECT_EQ(storici(uno.classe(ClasseEsito::InGioco)), (std::vector<int>{30}));
    EXPECT_EQ(storici(uno.classe(ClasseEsito::Negativo)), (std::vector<int>{2, 8, 27, 28, 29}));
    EXPECT_TRUE(uno.classe(ClasseEsito::Positivo).empty());
    EXPECT_TRUE(uno.sortite.empty());

    // Colpi far past the end: only the draws the archive holds are examined,
    // and every case without a hit is still in play; 8's ambata 90 now comes out in draw 30.
    const RicercaVento lunga = cercaVento({3, 500}, a, indice);
    EXPECT_EQ(storici(lunga.classe(ClasseEsito::Positivo)), (std::vector<int>{2, 8, 28}));
    EXPECT_EQ(storici(lunga.classe(ClasseEsito::InGioco)), (std::vector<int>{27, 29, 30}));
    EXPECT_TRUE(lunga.classe(ClasseEsito::Negativo).empty());
}

TEST(VentoRicerca, ControlloDeiParametri)
{
    const Estrazioni a = archivioCasi();
    const IndiceMesi indice = costruisciIndiceMesi(a);
    struct Caso {
        int mesi, colpi;
        AvvioVento avvio;
    };
    const Caso casi[] = {
        {3, 0, AvvioVento::FuocoSuColpi}, {1, -4, AvvioVento::FuocoSuColpi}, {1, 18, AvvioVento::Niente},
        {0, 18, AvvioVento::Avviso},      {-2, 18, AvvioVento::Avviso},      {4, 18, AvvioVento::Avviso},
        {3, 1000, AvvioVento::Avviso},    {3, 999, AvvioVento::Esegui},      {2, 1, AvvioVento::Esegui},
    };
    for (const Caso &c : casi) {
        const ControlloVento k = controllaParametriVento({c.mesi, c.colpi}, a, indice);
        EXPECT_EQ(k.avvio, c.avvio) << c.mesi << " " << c.colpi;
        EXPECT_EQ(k.avviso.isEmpty(), c.avvio != AvvioVento::Avviso) << c.mesi << " " << c.colpi;
    }
    EXPECT_EQ(controllaParametriVento({4, 18}, a, indice).avviso,
              QStringLiteral("Selezionare un periodo compreso tra 2 e 3 mesi."));
    EXPECT_EQ(controllaParametriVento({60, 18}, {}, {}).avvio, AvvioVento::Avviso);
    // A period the index cannot give yields no case and reads nothing.
    EXPECT_TRUE(cercaVento({4, 18}, a, indice).casi.empty());
    EXPECT_TRUE(cercaVento({0, 18}, a, indice).casi.empty());
}

namespace
{

// Draws with the ambate 3 and 30 on TORINO and VENEZIA:
//   1: TORINO 3 50 60 1 2     2: VENEZIA 30 50 60 1 2     3: TORINO 3 50 61 62 63
//   4: TORINO 3 30 70 71 72 (both ambate: each number twice)
//   5: VENEZIA 8 9 10 11 12 (no ambata: nothing)
// TORINO: 3: 1+1+2, 50: 1+1, 60: 1, 1: 1, 2: 1, 61..63: 1, 30: 2, 70..72: 2
// VENEZIA: 30: 1, 50: 1, 60: 1, 1: 1, 2: 1
Estrazioni archivioSincroni()
{
    return test::archivioOgniDueGiorni(5, {
                                              {1, Ruote{{9, {3, 50, 60, 1, 2}}}},
                                              {2, Ruote{{10, {30, 50, 60, 1, 2}}}},
                                              {3, Ruote{{9, {3, 50, 61, 62, 63}}}},
                                              {4, Ruote{{9, {3, 30, 70, 71, 72}}}},
                                              {5, Ruote{{10, {8, 9, 10, 11, 12}}}},
                                          });
}

} // namespace

TEST(VentoSincroni, ConteggiOrdineEPari)
{
    const Estrazioni a = archivioSincroni();
    const SincroniPeriodo s(a, {1, 5});
    const TabellaSincroni t = s.tabella(3, 30);
    const auto riga = [&t](int n) { return t[static_cast<std::size_t>(n - 1)]; };
    EXPECT_EQ(riga(3), (RigaSincroni{3, 4, 0, 4}));
    EXPECT_EQ(riga(30), (RigaSincroni{30, 2, 1, 3}));
    EXPECT_EQ(riga(50), (RigaSincroni{50, 2, 1, 3}));
    EXPECT_EQ(riga(60), (RigaSincroni{60, 1, 1, 2}));
    EXPECT_EQ(riga(70), (RigaSincroni{70, 2, 0, 2}));
    EXPECT_EQ(riga(61), (RigaSincroni{61, 1, 0, 1}));
    EXPECT_EQ(riga(8), (RigaSincroni{8, 0, 0, 0}));

    // Sorted: 3 (4); 30, 50 (3); 1, 2, 60, 70, 71, 72 (2); the equal sums by ascending number.
    TabellaSincroni ordinata = t;
    OrdinaVettore(ordinata);
    std::vector<int> testa;
    for (std::size_t k = 0; k < 9; ++k)
        testa.push_back(ordinata[k].numero);
    EXPECT_EQ(testa, (std::vector<int>{3, 30, 50, 1, 2, 60, 70, 71, 72}));
    // Rows 1 and 2 are skipped: the companions are rows 3..5, an ambata among them if it ranks there.
    EXPECT_EQ(s.sincroni(3, 30), (std::array<int, 3>{50, 1, 2}));

    // Only the period counts: without draw 4 the sums of 3, 30 and 70..72
    // drop, and the table runs 50 (3), then 1, 2, 3, 60 (2).
    const SincroniPeriodo senza4(a, {1, 3});
    EXPECT_EQ(senza4.sincroni(3, 30), (std::array<int, 3>{2, 3, 60}));
    EXPECT_EQ(senza4.tabella(3, 30)[2], (RigaSincroni{3, 2, 0, 2}));

    // Ambate never drawn in the period: every sum 0, nothing moves.
    EXPECT_EQ(s.sincroni(44, 45), (std::array<int, 3>{3, 4, 5}));
}

TEST(VentoSincroni, OrdinaVettoreComeLePassateDiScambi)
{
    // The exchange passes written out, on tables with many equal sums.
    const auto passate = [](TabellaSincroni t) {
        bool scambio = true;
        while (scambio) {
            scambio = false;
            for (std::size_t i = 0; i + 1 < t.size(); ++i)
                if (t[i + 1].somma > t[i].somma) {
                    std::swap(t[i], t[i + 1]);
                    scambio = true;
                }
        }
        return t;
    };
    std::mt19937 caso(24);
    for (int giro = 0; giro < 200; ++giro) {
        TabellaSincroni t;
        const int ampiezza = 1 + giro % 6;
        for (int n = 1; n <= 90; ++n) {
            const int x = static_cast<int>(caso() % static_cast<unsigned>(ampiezza));
            const int y = static_cast<int>(caso() % static_cast<unsigned>(ampiezza));
            t[static_cast<std::size_t>(n - 1)] = {n, x, y, x + y};
        }
        if (giro % 2)
            std::shuffle(t.begin(), t.end(), caso);
        TabellaSincroni o = t;
        OrdinaVettore(o);
        ASSERT_EQ(o, passate(t)) << "giro " << giro;
    }
}

TEST(VentoPrevisione, LunghettaECoppie)
{
    // Draw 6 is a case: TORINO 4th 80 over VENEZIA 4th 20 gives 3 and 30.
    // TORINO 3 50 60 1 2 (draw 1) and 3 50 61 62 63 (draw 3), VENEZIA 30 50 60 1 2 (draw 2):
    // 50 has 3; 1, 2, 3, 60 have 2; so the table runs 50, 1, 2, 3, 60 and the
    // companions are 2, 3 and 60, the ambata 3 among them.
    const Estrazioni a = test::archivioOgniDueGiorni(6, {
                                                            {1, Ruote{{9, {3, 50, 60, 1, 2}}}},
                                                            {2, Ruote{{10, {30, 50, 60, 1, 2}}}},
                                                            {3, Ruote{{9, {3, 50, 61, 62, 63}}}},
                                                            {6, Ruote{{9, {11, 12, 13, 80, 14}}, {10, {21, 22, 23, 20, 24}}}},
                                                        });
    const SincroniPeriodo s(a, {1, 6});
    const PrevisioneVento p = previsioneVento({6, 80, 20}, s);
    EXPECT_EQ(p.numeri, (std::array<int, 5>{3, 30, 2, 3, 60}));
    EXPECT_EQ(p.ambate(), (AmbateVento{3, 30}));

    const std::array<std::pair<int, int>, 10> attese = {{
        {3, 30},
        {3, 2},
        {3, 3},
        {3, 60},
        {30, 2},
        {30, 3},
        {30, 60},
        {2, 3},
        {2, 60},
        {3, 60},
    }};
    EXPECT_EQ(coppieLunghetta(p), attese);
}
