// What a STEALTH case won over its play window, on small archives: the
// ambate of the worked case, the ambi and ambetti on the wheels of each
// window, the lunghetta on the case wheels and on NAZIONALE, the ambetti of a
// pair, and the counters the statistics print.

#include "methods/stealth/motore/AnalisiStealth.h"

#include "methods/ArchiviMetodi.h"

#include <gtest/gtest.h>
#include <numeric>

namespace karvel
{
namespace
{

using test::archivioOgniDueGiorni;
using Ruote = std::map<int, std::vector<int>>;

// An archive of `n` draws with the case at draw 10 and the wheels of the
// draws after it given by distance.
struct Fixture {
    Estrazioni archivio;
    MaschereStealth maschere;
    CasoStealth caso;

    Fixture(const CasoStealth &c, const std::map<int, Ruote> &dopo, int n = 40)
    {
        std::map<int, std::map<int, std::vector<int>>> ruote;
        for (const auto &[distanza, r] : dopo)
            ruote[10 + distanza] = r;
        archivio = archivioOgniDueGiorni(n, ruote);
        maschere = MaschereStealth(archivio, 1);
        caso = c;
        caso.storico = 10;
    }
    FinestraGioco finestra(int colpi = 18) const { return FinestraGioco(maschere, archivio, 10, colpi); }
};

const NumeriPrevisioneStealth spia27 = numeriPrevisioneStealth(27, 45, 51); // 72 78 87 27
const CasoStealth bariNapoli{0, {}, 1, 6, 27, 27, 3, 1};

TEST(AnalisiStealth, AmbateDelCasoDiEsempio)
{
    // 72 on NAPOLI 4 draws after the case at position 2 and 11 draws after at position 1 (P2).
    const Fixture f(bariNapoli, {{4, {{6, {1, 72, 2, 3, 4}}}}, {11, {{6, {72, 1, 2, 3, 4}}}}});
    EXPECT_EQ(analizzaAmbate(f.finestra(), f.caso, {72}),
              (std::vector<VincitaAmbata>{{72, 6, 4, 2, false}, {72, 6, 11, 1, true}}));
    // Beyond the colpi, nothing; R1's hits come before R2's, a hit at P1 on R2 is determinata too.
    const Fixture g(bariNapoli, {{2, {{6, {1, 2, 72, 3, 4}}}}, {5, {{1, {72, 1, 2, 3, 4}}}}, {19, {{1, {72, 1, 2, 3, 4}}}}});
    EXPECT_EQ(analizzaAmbate(g.finestra(), g.caso, {72}), (std::vector<VincitaAmbata>{{72, 1, 5, 1, true}, {72, 6, 2, 3, true}}));
    // The archive ends 3 draws after the case.
    const Fixture h(bariNapoli, {{3, {{1, {1, 2, 3, 4, 72}}}}}, 13);
    EXPECT_EQ(analizzaAmbate(h.finestra(), h.caso, {72}), (std::vector<VincitaAmbata>{{72, 1, 3, 5, false}}));
}

TEST(AnalisiStealth, AmbettiDiUnaCoppia)
{
    using C = std::vector<std::pair<int, int>>;
    const struct {
        int x, y;
        C attesi;
    } casi[] = {
        {10, 40, {{10, 39}, {10, 41}, {9, 40}, {11, 40}}},
        {70, 12, {{11, 70}, {13, 70}, {12, 69}, {12, 71}}},
        {72, 78, {{72, 77}, {72, 79}, {71, 78}, {73, 78}}},
        {5, 7, {{5, 8}, {4, 7}}},
        {5, 6, {{5, 7}, {4, 6}}},
        {12, 14, {{12, 15}, {11, 14}}},
        {1, 90, {{1, 89}, {2, 90}}},
        {90, 45, {{44, 90}, {46, 90}, {1, 45}, {45, 89}}},
        {5, 5, {}},
    };
    for (const auto &c : casi)
        EXPECT_EQ(ambettiStealth(c.x, c.y), c.attesi) << c.x << " " << c.y;
}

TEST(AnalisiStealth, AmbiEAmbettiSulleRuoteDiOgniFinestra)
{
    // N0-N1 = 72-78, N0-N2 = 72-87; a case on BARI (1) and FIRENZE (3), whose
    // DIAMETRALE GEMELLA play wheels are 1, 3, 6, 8 and 10.
    const CasoStealth caso{0, {}, 1, 3, 27, 27, 2, 4};
    const Fixture f(caso, {
                              {1, {{1, {72, 78, 1, 2, 3}}, {2, {72, 87, 1, 2, 3}}}},  // ambi on BARI and CAGLIARI
                              {2, {{6, {87, 1, 72, 2, 3}}, {11, {72, 78, 1, 2, 3}}}}, // ambo on NAPOLI; NAZIONALE not scanned
                              {3, {{3, {72, 77, 1, 2, 3}}, {5, {79, 72, 1, 2, 3}}}},  // ambetti on FIRENZE and MILANO
                              {4, {{10, {73, 87, 1, 2, 3}}, {1, {73, 78, 1, 2, 3}}}}, // ambetti on VENEZIA and BARI
                          });
    const std::vector<std::pair<int, int>> coppie = {{72, 78}, {72, 87}};

    const VinciteCoppie s = analizzaCoppie(f.finestra(), coppie, ruoteCoppieStealth(f.caso, false));
    EXPECT_EQ(s.ambi, (std::vector<VincitaCoppia>{{72, 78, 1, 1, true}, {72, 87, 2, 1, false}, {72, 87, 6, 2, false}}));
    EXPECT_EQ(s.ambetti, (std::vector<VincitaCoppia>{
                             {72, 77, 3, 3, true}, {72, 79, 5, 3, false}, {73, 78, 1, 4, true}, {73, 87, 10, 4, false}}));

    const VinciteCoppie g = analizzaCoppie(f.finestra(), coppie, ruoteCoppieStealth(f.caso, true));
    EXPECT_EQ(g.ambi, (std::vector<VincitaCoppia>{{72, 78, 1, 1, true}, {72, 87, 6, 2, true}}));
    EXPECT_EQ(g.ambetti, (std::vector<VincitaCoppia>{{72, 77, 3, 3, true}, {73, 78, 1, 4, true}}));

    // Only within the colpi.
    EXPECT_EQ(analizzaCoppie(f.finestra(1), coppie, ruoteCoppieStealth(f.caso, false)).ambi.size(), 2u);
}

TEST(AnalisiStealth, LunghettaDelCasoDiEsempio)
{
    // BARI 3 draws after: 27 at position 2 and 72 at 4; NAZIONALE 7 draws after: 78 and 86.
    const Fixture f(bariNapoli, {{3, {{1, {5, 27, 6, 72, 8}}}}, {7, {{11, {78, 1, 2, 3, 86}}}}});
    const AnalisiCasoStealth a = analizzaCasoStealth(f.finestra(), f.caso, spia27, false);
    EXPECT_EQ(a.lunghettaFisse, (std::vector<VincitaLunghetta>{{1, 3, {27, 72}}}));
    EXPECT_TRUE(a.lunghettaNazionale.empty());
    EXPECT_EQ(a.ambettiNazionale, (std::vector<VincitaCoppia>{{78, 86, 11, 7, false}}));
    EXPECT_TRUE(a.coppie.ambi.empty());
    EXPECT_TRUE(a.coppie.ambetti.empty());
}

TEST(AnalisiStealth, LunghettaTernoENazionaleComeRuotaDelCaso)
{
    // Case on GENOVA and NAZIONALE: a terno on NAZIONALE counts on the fixed
    // wheels and on NAZIONALE; an ambo on GENOVA in another draw.
    const CasoStealth caso{0, {}, 4, 11, 27, 27, 1, 2};
    const Fixture f(caso, {{2, {{11, {87, 1, 27, 72, 2}}}}, {6, {{4, {78, 1, 2, 3, 27}}}}});
    const AnalisiCasoStealth a = analizzaCasoStealth(f.finestra(), f.caso, spia27, false);
    EXPECT_EQ(a.lunghettaFisse, (std::vector<VincitaLunghetta>{{4, 6, {78, 27}}, {11, 2, {87, 27, 72}}}));
    EXPECT_EQ(a.lunghettaNazionale, (std::vector<VincitaLunghetta>{{11, 2, {87, 27, 72}}}));

    ConteggiStealth c(18);
    c.aggiungi(a);
    EXPECT_EQ(c.ruoteFisse[2], 1);
    EXPECT_EQ(c.ruoteFisse[3], 1);
    EXPECT_EQ(c.nazionale[2], 0);
    EXPECT_EQ(c.nazionale[3], 1);
}

TEST(AnalisiStealth, NumeroDueVolteNellaLunghetta)
{
    // Equal addends: 52 25 52 25. 52 alone on the wheel matches twice: an ambo that shows it twice.
    const NumeriPrevisioneStealth n = numeriPrevisioneStealth(7, 45, 45);
    ASSERT_EQ(n.n, (std::array<int, 4>{52, 25, 52, 25}));
    const Fixture f(bariNapoli, {{5, {{1, {52, 1, 2, 3, 4}}}}});
    const AnalisiCasoStealth a = analizzaCasoStealth(f.finestra(), f.caso, n, false);
    EXPECT_EQ(a.lunghettaFisse, (std::vector<VincitaLunghetta>{{1, 5, {52, 52}}}));
    EXPECT_TRUE(a.coppie.ambi.empty()); // the pair 52-52 never comes out as an ambo
}

TEST(AnalisiStealth, Conteggi)
{
    const Fixture f(bariNapoli, {
                                    {1, {{1, {72, 78, 1, 2, 3}}}},
                                    {2, {{6, {2, 72, 1, 3, 4}}, {4, {72, 87, 1, 2, 3}}}},
                                    {18, {{1, {1, 2, 3, 4, 72}}, {11, {72, 77, 1, 2, 3}}}},
                                });
    const AnalisiCasoStealth a = analizzaCasoStealth(f.finestra(), f.caso, spia27, false);
    ConteggiStealth c(18);
    c.aggiungi(a);
    c.aggiungi(a);
    // Ambate: distance 1 on BARI at position 1 (P2: determinata), distance 18 on BARI at 5, distance 2 on NAPOLI at 2.
    EXPECT_EQ(c.determinate, 2);
    EXPECT_EQ(c.semplici, 4);
    EXPECT_EQ(c.conRitardo[0], 2);
    EXPECT_EQ(c.conRitardo[1], 2);
    EXPECT_EQ(c.conRitardo[17], 2);
    EXPECT_EQ(std::accumulate(c.conRitardo.begin(), c.conRitardo.end(), 0), c.semplici + c.determinate);
    EXPECT_EQ(c.ambiSecchi, 2); // 72-78 on BARI
    EXPECT_EQ(c.ambiTutte, 2);  // 72-87 on GENOVA
    EXPECT_EQ(c.ruoteFisse[2], 2);
    EXPECT_EQ(c.ambettiNazionale, 2); // 72-77 on NAZIONALE
}

} // namespace
} // namespace karvel
