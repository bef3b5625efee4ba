#include "Archivi.h"
#include "statistics/motore/NumeriSincroni.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace karvel;
using karvel::test::archivioCon;

namespace
{

struct Atteso {
    int numero, frequenza, ritardo, storico;
};

struct CasoSincroni {
    const char *nome;
    int estrazioni;
    std::vector<test::Uscita> uscite;
    ParametriSincroni parametri;
    int analizzate;
    std::vector<Atteso> attesi;
};

// A failing case is reported by its name, not by its bytes.
void PrintTo(const CasoSincroni &caso, std::ostream *os)
{
    *os << caso.nome;
}

const std::vector<CasoSincroni> kCasiSincroni = {
    // One draw with the capogioco: it and its four companions 1/0/0, the rest 0/1/0.
    {"UnaEstrazione",
     1,
     {{1, 3, {10, 20, 30, 40, 50}}},
     {3, 1, 1, 13, 30},
     1,
     {{30, 1, 0, 0}, {10, 1, 0, 0}, {50, 1, 0, 0}, {11, 0, 1, 0}}},
    // Out in the 5th and 9th of 12 draws.
    {"QuintaENonaDiDodici",
     12,
     {{5, 2, {7, 8, 9, 10, 11}}, {9, 2, {12, 7, 13, 14, 8}}},
     {2, 1, 12, 13, 7},
     12,
     {{7, 2, 3, 4}, {8, 2, 3, 4}, {9, 1, 7, 4}, {13, 1, 3, 8}, {1, 0, 12, 0}}},
    // Only the draws of the month are sortite, but every draw counts: May 1939 is storico 18..21.
    {"SoloMaggio",
     30,
     {{5, 2, {7, 8}}, {19, 2, {7, 9}}, {25, 2, {7, 8}}},
     {2, 1, 30, 5, 7},
     30,
     {{7, 1, 11, 18}, {9, 1, 11, 18}, {8, 0, 30, 0}}},
    // Another wheel does not count.
    {"AltraRuota", 10, {{4, 1, {7, 8}}}, {2, 1, 10, 13, 7}, 10, {{7, 0, 10, 0}, {8, 0, 10, 0}}},
    // A capogioco outside 1..90 matches nothing: zero frequencies, every delay the period.
    {"CapogiocoZero", 10, {{4, 2, {7, 8}}}, {2, 1, 10, 13, 0}, 10, {{7, 0, 10, 0}, {90, 0, 10, 0}}},
    {"Capogioco95", 10, {{4, 2, {7, 8}}}, {2, 1, 10, 13, 95}, 10, {{7, 0, 10, 0}}},
    // All wheels is no wheel here.
    {"TutteLeRuote", 10, {{4, 2, {7, 8}}}, {12, 1, 10, 13, 7}, 10, {{7, 0, 10, 0}}},
    // NAZIONALE from draw 1: scanned from 3897.
    {"NazionaleDaUno",
     BaseNazionale + 20,
     {{BaseNazionale + 5, 11, {7, 8}}},
     {11, 1, BaseNazionale + 20, 13, 7},
     20,
     {{7, 1, 15, 4}, {8, 1, 15, 4}, {9, 0, 20, 0}}},
    // A NAZIONALE period before the wheel existed: nothing scanned, zeros.
    {"NazionalePrima", 100, {}, {11, 1, 100, 13, 7}, 0, {{7, 0, 0, 0}}},
};

class CasiSincroni : public ::testing::TestWithParam<CasoSincroni>
{
};

TEST_P(CasiSincroni, Figure)
{
    const CasoSincroni &c = GetParam();
    const TabellaRF t = CalcolaSincroni(archivioCon(c.estrazioni, c.uscite), c.parametri);
    EXPECT_EQ(t.analizzate, c.analizzate);
    for (const Atteso &a : c.attesi) {
        const StatisticaNumero &r = t.riga(a.numero);
        EXPECT_EQ(r.numero, a.numero);
        EXPECT_EQ(r.frequenza, a.frequenza) << a.numero;
        EXPECT_EQ(r.ritardo, a.ritardo) << a.numero;
        EXPECT_EQ(r.ritardoStorico, a.storico) << a.numero;
    }
}

INSTANTIATE_TEST_SUITE_P(Tabella, CasiSincroni, ::testing::ValuesIn(kCasiSincroni),
                         [](const ::testing::TestParamInfo<CasoSincroni> &i) { return std::string(i.param.nome); });

TEST(Sincroni, OrdinaleRovesciatoDecideLeParita)
{
    const Estrazioni archivio = archivioCon(3, {{1, 1, {5, 6, 7, 8, 9}}, {3, 1, {5, 1, 2, 3, 4}}});
    TabellaRF t = CalcolaSincroni(archivio, {1, 1, 3, 13, 5});
    OrdinaTabella(t, PerFrequenza);
    EXPECT_EQ(t.riga(1).numero, 5);
    EXPECT_EQ(t.riga(2).numero, 1); // right after the computation: ties from the lower number
    OrdinaTabella(t, PerNumero, OrdineNumeri::Decrescente);
    OrdinaTabella(t, PerFrequenza);
    EXPECT_EQ(t.riga(2).numero, 9); // after the number order: ties from the higher number
}

} // namespace
