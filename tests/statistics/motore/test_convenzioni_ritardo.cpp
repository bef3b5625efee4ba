// The three ways the statistics windows count a delay, side by side on the
// same archives:
//  - period statistics: historic delay = the longest run of draws without the number (gap - 1);
//  - statistics by position: historic delay = the longest gap, the draw of the hit included;
//  - delays of one number: every run of draws without the number before a hit.
#include "Archivi.h"
#include "statistics/motore/RitardiNumero.h"
#include "statistics/motore/StatistichePeriodo.h"
#include "statistics/motore/StatistichePosizione.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace karvel;
using karvel::test::archivioCon;
using karvel::test::Uscita;

namespace
{

constexpr int N1 = BaseNazionale + 1;

struct Figure {
    int frequenza, ritardo, storico;
};

struct Caso {
    const char *nome;
    int estrazioni;
    std::vector<Uscita> uscite;
    int ruota, posizione, numero, primo, ultimo;
    Figure periodo;           // period statistics on the wheel
    Figure posizioneFig;      // statistics by position, at `posizione`
    std::vector<int> ritardi; // delays of one number on the wheel, in order of value
    int ritardoAttuale;       // ... and its current delay
};

// A failing case is reported by its name, not by its bytes.
void PrintTo(const Caso &caso, std::ostream *os)
{
    *os << caso.nome;
}

const std::vector<Caso> kCasi = {
    // One draw: the number drawn there.
    {"UnaEstrazione", 1, {{1, 3, {7, 8, 9, 10, 11}}}, 3, 3, 9, 1, 1, {1, 0, 0}, {1, 0, 1}, {0}, 0},
    // First out in the fifth of twenty draws, at position 2.
    {"QuintaDiVenti", 20, {{5, 4, {1, 40}}}, 4, 2, 40, 1, 20, {1, 15, 4}, {1, 15, 5}, {4}, 15},
    // Out at position 3 in the 5th and 12th of 20 draws: gaps 5 and 7.
    {"QuintaEDodicesima", 20, {{5, 4, {1, 2, 9}}, {12, 4, {3, 4, 9}}}, 4, 3, 9, 1, 20, {2, 8, 6}, {2, 8, 7}, {4, 6}, 8},
    // Out in the first draw and again after three draws without it.
    {"PrimaEQuinta", 10, {{1, 1, {5}}, {5, 1, {5}}}, 1, 1, 5, 1, 10, {2, 5, 3}, {2, 5, 4}, {0, 3}, 5},
    // Never out: the whole period is the current delay, and there is no historic delay.
    {"MaiUscito", 30, {{3, 1, {1}}}, 1, 1, 2, 1, 30, {0, 30, 0}, {0, 30, 0}, {}, 30},
    // NAZIONALE from draw 1 to its 104th draw, out at position 2 in its fourth draw.
    {"NazionaleQuarta",
     BaseNazionale + 104,
     {{BaseNazionale + 4, 11, {1, 6}}},
     11,
     2,
     6,
     1,
     BaseNazionale + 104,
     {1, 100, 3},
     {1, 100, 4},
     {3},
     100},
    // The same from 96 draws before the wheel existed.
    {"NazionaleDa96Prima",
     BaseNazionale + 104,
     {{BaseNazionale + 4, 11, {1, 6}}},
     11,
     2,
     6,
     N1 - 96,
     BaseNazionale + 104,
     {1, 100, 3},
     {1, 100, 4},
     {3},
     100},
    // The last eleven of those draws, the number never out there.
    {"NazionaleUltimeUndici",
     BaseNazionale + 104,
     {{BaseNazionale + 4, 11, {1, 6}}},
     11,
     2,
     6,
     BaseNazionale + 94,
     BaseNazionale + 104,
     {0, 11, 0},
     {0, 11, 0},
     {},
     11},
    // A NAZIONALE period that ends before the wheel existed: zeros, never a negative delay.
    {"NazionalePrimaDellaRuota", 300, {{20, 11, {6}}}, 11, 1, 6, 1, 300, {0, 0, 0}, {0, 0, 0}, {}, 0},
    {"NazionaleFinoA3896",
     BaseNazionale + 5,
     {{BaseNazionale + 2, 11, {6}}},
     11,
     1,
     6,
     1,
     BaseNazionale,
     {0, 0, 0},
     {0, 0, 0},
     {},
     0},
};

ParametriAnalisi periodo(const Caso &c)
{
    ParametriAnalisi p = parametriPredefiniti(c.estrazioni);
    p.ruota = c.ruota;
    p.primo = c.primo;
    p.ultimo = c.ultimo;
    p.numero = c.numero;
    return p;
}

class Convenzioni : public ::testing::TestWithParam<Caso>
{
};

TEST_P(Convenzioni, StessoArchivioTreRegole)
{
    const Caso &c = GetParam();
    const Estrazioni archivio = archivioCon(c.estrazioni, c.uscite);

    const StatisticaNumero p = CalcolaStatistichePeriodo(archivio, periodo(c)).delNumero(c.numero);
    EXPECT_EQ(p.frequenza, c.periodo.frequenza);
    EXPECT_EQ(p.ritardo, c.periodo.ritardo);
    EXPECT_EQ(p.ritardoStorico, c.periodo.storico);

    const MatricePosizioni m = CalcolaMatricePosizioni(archivio, c.primo, c.ultimo);
    const StatisticaNumero q = tabellaPosizione(m, c.posizione, c.ruota).delNumero(c.numero);
    EXPECT_EQ(q.frequenza, c.posizioneFig.frequenza);
    EXPECT_EQ(q.ritardo, c.posizioneFig.ritardo);
    EXPECT_EQ(q.ritardoStorico, c.posizioneFig.storico);

    // The window about one number by position agrees with the table of all numbers.
    const StatistichePosizioniNumero uno = CalcolaPosizioniNumero(archivio, periodo(c));
    ASSERT_TRUE(uno.calcolato);
    for (int pos = 1; pos <= 5; ++pos) {
        const StatisticaNumero attesa = tabellaPosizione(m, pos, c.ruota).delNumero(c.numero);
        EXPECT_EQ(uno.posizione(pos).frequenza, attesa.frequenza) << "posizione " << pos;
        EXPECT_EQ(uno.posizione(pos).ritardo, attesa.ritardo) << "posizione " << pos;
        EXPECT_EQ(uno.posizione(pos).ritardoStorico, attesa.ritardoStorico) << "posizione " << pos;
    }

    const RisultatoRitardi r = CalcolaRitardi(archivio, periodo(c));
    ASSERT_TRUE(r.calcolato);
    std::vector<int> ritardi;
    for (const auto &[valore, volte] : r.esatti)
        ritardi.insert(ritardi.end(), static_cast<std::size_t>(volte), valore);
    EXPECT_EQ(ritardi, c.ritardi);
    EXPECT_EQ(r.frequenza, static_cast<int>(c.ritardi.size()));
    EXPECT_EQ(r.ritardoAttuale, c.ritardoAttuale);
    // The period statistics' historic delay is the longest of these delays.
    EXPECT_EQ(c.ritardi.empty() ? 0 : c.ritardi.back(), c.periodo.storico);
}

INSTANTIATE_TEST_SUITE_P(Tabella, Convenzioni, ::testing::ValuesIn(kCasi),
                         [](const ::testing::TestParamInfo<Caso> &i) { return std::string(i.param.nome); });

} // namespace
