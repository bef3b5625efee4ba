#include "Archivi.h"
#include "statistics/motore/AnalisiParametrica.h"
#include "statistics/motore/FrequenzeRitardi.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace karvel;
using karvel::test::archivioCon;
using karvel::test::Uscita;

namespace
{

constexpr int PrimaConNazionale = BaseNazionale + 1; // first draw with NAZIONALE numbers

struct CasoFrequenze {
    const char *nome;
    int estrazioni;
    std::vector<Uscita> uscite;
    ParametriRF parametri;
    int numero;
    int frequenza, ritardo, storico;
};

// A failing case is reported by its name, not by its bytes.
void PrintTo(const CasoFrequenze &caso, std::ostream *os)
{
    *os << caso.nome;
}

ParametriRF rf(int ruota, int primo, int ultimo, int mese = TuttiIMesi, bool nazionale = false,
               RegolaStorico regola = RegolaStorico::Assenze, int posizione = 0)
{
    ParametriRF p;
    p.ruota = ruota;
    p.posizione = posizione;
    p.primo = primo;
    p.ultimo = ultimo;
    p.mese = mese;
    p.nazionaleConsiderata = nazionale;
    p.regola = regola;
    return p;
}

// Draws of March in the first 100 weekly draws from 07/01/1939: storico 9..12
// (1939), 61..65 (1940).
const std::vector<CasoFrequenze> kCasiFrequenze = {
    // A period of one draw: the numbers drawn have 1/0/0, the others 0/1/0.
    {"UnaEstrazioneNumeroUscito", 1, {{1, 1, {7, 8, 9, 10, 11}}}, rf(1, 1, 1), 9, 1, 0, 0},
    {"UnaEstrazioneNumeroNonUscito", 1, {{1, 1, {7, 8, 9, 10, 11}}}, rf(1, 1, 1), 12, 0, 1, 0},
    // First out in the fifth draw of twenty, never again.
    {"QuintaDiVenti", 20, {{5, 3, {40}}}, rf(3, 1, 20), 40, 1, 15, 4},
    // Out in the 5th and 9th of 12 draws: the four before the first are the longest run.
    {"QuintaENonaDiDodici", 12, {{5, 2, {33}}, {9, 2, {33}}}, rf(2, 1, 12), 33, 2, 3, 4},
    // Out in the first draw: no run before it.
    {"PrimaEstrazione", 10, {{1, 1, {5}}, {4, 1, {5}}}, rf(1, 1, 10), 5, 2, 6, 2},
    // Never drawn: the whole period is its delay, and no historic delay.
    {"MaiUscito", 30, {{3, 1, {1}}}, rf(1, 1, 30), 2, 0, 30, 0},
    // A period that starts later: the counter starts at its first draw.
    {"PeriodoInterno", 30, {{3, 1, {6}}, {15, 1, {6}}, {22, 1, {6}}}, rf(1, 10, 30), 6, 2, 8, 6},
    // Other wheels do not count.
    {"AltraRuota", 10, {{3, 2, {6}}}, rf(1, 1, 10), 6, 0, 10, 0},
    // All wheels: two wheels of one draw count two; the second hit changes no delay.
    {"TutteDueRuoteStessaEstrazione", 10, {{4, 1, {6}}, {4, 7, {6}}}, rf(RuotaTutte, 1, 10), 6, 2, 6, 3},
    // All wheels without NAZIONALE: its numbers are not read.
    {"TutteSenzaNazionale",
     PrimaConNazionale + 9,
     {{PrimaConNazionale + 2, 11, {6}}},
     rf(RuotaTutte, PrimaConNazionale, PrimaConNazionale + 9, TuttiIMesi, false),
     6,
     0,
     10,
     0},
    {"TutteConNazionale",
     PrimaConNazionale + 9,
     {{PrimaConNazionale + 2, 11, {6}}},
     rf(RuotaTutte, PrimaConNazionale, PrimaConNazionale + 9, TuttiIMesi, true),
     6,
     1,
     7,
     2},
    // All wheels from draw 1 with NAZIONALE: the empty NAZIONALE slots count nothing.
    {"TutteConNazionaleDaUno",
     PrimaConNazionale + 9,
     {{PrimaConNazionale + 2, 11, {6}}},
     rf(RuotaTutte, 1, PrimaConNazionale + 9, TuttiIMesi, true),
     6,
     1,
     7,
     PrimaConNazionale + 1},
    // NAZIONALE from draw 1 to its 104th draw: counted from storico 3897.
    {"NazionaleMaiUscito", BaseNazionale + 104, {}, rf(11, 1, BaseNazionale + 104), 6, 0, 104, 0},
    {"NazionaleQuartaEstrazione",
     BaseNazionale + 104,
     {{BaseNazionale + 4, 11, {0, 6}}},
     rf(11, 1, BaseNazionale + 104),
     6,
     1,
     100,
     3},
    {"NazionaleDa96Prima",
     BaseNazionale + 104,
     {{BaseNazionale + 4, 11, {0, 6}}},
     rf(11, PrimaConNazionale - 96, BaseNazionale + 104),
     6,
     1,
     100,
     3},
    {"NazionaleUltimeUndici", BaseNazionale + 104, {}, rf(11, BaseNazionale + 94, BaseNazionale + 104), 6, 0, 11, 0},
    // A NAZIONALE period that ends before the wheel existed shows zeros, never negative delays.
    {"NazionalePrimaDellaRuota", 200, {}, rf(11, 1, 200), 6, 0, 0, 0},
    // Month filter (March): hits of other months are skipped, every draw counts.
    {"MeseSaltaUsciteFuoriMese", 100, {{3, 1, {8}}, {10, 1, {8}}, {30, 1, {8}}}, rf(1, 1, 100, 3), 8, 1, 90, 9},
    {"MeseContaTutteLeEstrazioni", 100, {{10, 1, {8}}, {62, 1, {8}}}, rf(1, 1, 100, 3), 8, 2, 38, 51},
    // Statistics by position: only that position, and the whole gap.
    {"PosizioneUnaEstrazione",
     1,
     {{1, 4, {1, 2, 3, 4, 5}}},
     rf(4, 1, 1, 13, false, RegolaStorico::IntervalloIntero, 2),
     2,
     1,
     0,
     1},
    {"PosizioneAltraPosizione",
     1,
     {{1, 4, {1, 2, 3, 4, 5}}},
     rf(4, 1, 1, 13, false, RegolaStorico::IntervalloIntero, 3),
     2,
     0,
     1,
     0},
    {"PosizioneQuintaEDodicesima",
     20,
     {{5, 4, {0, 0, 9}}, {12, 4, {0, 0, 9}}},
     rf(4, 1, 20, 13, false, RegolaStorico::IntervalloIntero, 3),
     9,
     2,
     8,
     7},
    {"PosizioneNazionale",
     BaseNazionale + 104,
     {{BaseNazionale + 4, 11, {0, 6}}},
     rf(11, 1, BaseNazionale + 104, 13, false, RegolaStorico::IntervalloIntero, 2),
     6,
     1,
     100,
     4},
    // A period reaching past the archive reads nothing outside it.
    {"OltreArchivio", 10, {{2, 1, {6}}}, rf(1, 1, 15), 6, 1, 13, 1},
};

class CasiCalcolaRF : public ::testing::TestWithParam<CasoFrequenze>
{
};

TEST_P(CasiCalcolaRF, FrequenzaRitardoStorico)
{
    const CasoFrequenze &c = GetParam();
    const Estrazioni archivio = archivioCon(c.estrazioni, c.uscite);
    const TabellaRF t = CalcolaRF(archivio, c.parametri);
    const StatisticaNumero &r = t.delNumero(c.numero);
    EXPECT_EQ(r.numero, c.numero);
    EXPECT_EQ(r.frequenza, c.frequenza);
    EXPECT_EQ(r.ritardo, c.ritardo);
    EXPECT_EQ(r.ritardoStorico, c.storico);
}

INSTANTIATE_TEST_SUITE_P(Tabella, CasiCalcolaRF, ::testing::ValuesIn(kCasiFrequenze),
                         [](const ::testing::TestParamInfo<CasoFrequenze> &i) { return std::string(i.param.nome); });

TEST(CalcolaRF, UnPassaggioPerMoltiBersagliDaGliStessiRisultati)
{
    const Estrazioni archivio = karvel::test::archivioSintetico(BaseNazionale + 300);
    ParametriRF comune = rf(0, BaseNazionale - 50, BaseNazionale + 300, 4, true);
    std::vector<Bersaglio> bersagli;
    for (int w = 1; w <= 12; ++w)
        bersagli.push_back({w, 0});
    for (int p = 1; p <= 5; ++p)
        bersagli.push_back({11, p});
    const std::vector<TabellaRF> insieme = CalcolaRF(archivio, comune, bersagli);
    ASSERT_EQ(insieme.size(), bersagli.size());
    for (std::size_t k = 0; k < bersagli.size(); ++k) {
        ParametriRF p = comune;
        p.ruota = bersagli[k].ruota;
        p.posizione = bersagli[k].posizione;
        const TabellaRF da = CalcolaRF(archivio, p);
        EXPECT_EQ(insieme[k].righe, da.righe) << "bersaglio " << k;
        EXPECT_EQ(insieme[k].analizzate, da.analizzate);
    }
    EXPECT_EQ(insieme[10].analizzate, 300); // NAZIONALE from 3897
    EXPECT_EQ(insieme[0].analizzate, 351);
}

TEST(CalcolaRF, PeriodoSenzaEstrazioniDaZeri)
{
    const Estrazioni archivio = archivioCon(10, {{2, 1, {6}}});
    for (const ParametriRF &p : {rf(1, 5, 4), rf(RuotaTutte, 1, 0), rf(11, 1, 10)}) {
        const TabellaRF t = CalcolaRF(archivio, p);
        EXPECT_EQ(t.analizzate, 0);
        for (int n = 1; n <= 90; ++n) {
            EXPECT_EQ(t.riga(n).numero, n);
            EXPECT_EQ(t.riga(n).frequenza, 0);
            EXPECT_EQ(t.riga(n).ritardo, 0);
            EXPECT_EQ(t.riga(n).ritardoStorico, 0);
        }
    }
}

std::vector<int> numeriIn(const TabellaRF &t, int quanti)
{
    std::vector<int> out;
    for (int r = 1; r <= quanti; ++r)
        out.push_back(t.riga(r).numero);
    return out;
}

TEST(OrdinaTabella, ParitaRestanoNellOrdinePrecedente)
{
    // 10 draws: 3 twice (last at 9), 5 twice (last at 6), 7 once (at 9), 2 once (at 6), 4 once (at 2).
    const Estrazioni archivio = archivioCon(10, {{1, 1, {3, 5}}, {2, 1, {4}}, {6, 1, {5, 2}}, {9, 1, {3, 7}}});
    TabellaRF t = CalcolaRF(archivio, rf(1, 1, 10));

    OrdinaTabella(t, PerFrequenza);
    EXPECT_EQ(numeriIn(t, 5), (std::vector<int>{3, 5, 2, 4, 7}));
    // By delay after frequency: 3 and 7 (delay 1) keep the frequency order, then 5 and 2 (delay 4).
    OrdinaTabella(t, PerRitardo);
    EXPECT_EQ(t.riga(1).numero, 1); // never drawn: delay 10, number order kept from before
    const std::vector<int> dopo = numeriIn(t, 90);
    auto pos = [&](int n) { return std::find(dopo.begin(), dopo.end(), n) - dopo.begin(); };
    EXPECT_LT(pos(4), pos(5)); // delay 8 before delay 4
    EXPECT_LT(pos(5), pos(2)); // same delay 4: frequency order (5 then 2)
    EXPECT_LT(pos(2), pos(3));
    EXPECT_LT(pos(3), pos(7)); // same delay 1: frequency order (3 then 7)

    OrdinaTabella(t, PerNumero);
    for (int r = 1; r <= 90; ++r)
        EXPECT_EQ(t.riga(r).numero, r);

    // Key 0 downwards: a later sort lists equal figures from the higher number.
    OrdinaTabella(t, PerNumero, OrdineNumeri::Decrescente);
    EXPECT_EQ(t.riga(1).numero, 90);
    OrdinaTabella(t, PerFrequenza);
    EXPECT_EQ(numeriIn(t, 5), (std::vector<int>{5, 3, 7, 4, 2}));

    // An unknown key leaves the table as it is.
    const TabellaRF prima = t;
    OrdinaTabella(t, 7);
    EXPECT_EQ(t.righe, prima.righe);
}

TEST(MatriceRuote, OgniRuotaOrdinataPerFrequenzaEInOrdineDiNumero)
{
    ParametriAnalisi periodo = parametriPredefiniti(6);
    const Estrazioni archivio = archivioCon(6, {{1, 1, {40, 41}}, {3, 1, {41, 12}}, {5, 2, {12}}, {6, 11, {9}}});
    MatriceRuote m = CalcolaMatriceRuote(archivio, periodo);
    EXPECT_EQ(numeriIn(m[0], 5), (std::vector<int>{41, 12, 40, 1, 2}));
    EXPECT_EQ(numeriIn(m[1], 2), (std::vector<int>{12, 1}));
    // TUTTE without NAZIONALE: 12 counts on two wheels, the NAZIONALE 9 (before 3897 anyway) not at all.
    EXPECT_EQ(m[11].riga(1).numero, 12);
    EXPECT_EQ(m[11].riga(1).frequenza, 2);
    EXPECT_EQ(m[11].delNumero(9).frequenza, 0);
    // By delay, the ties of the wheel keep the frequency order.
    OrdinaMatrice(m, PerRitardo);
    EXPECT_EQ(numeriIn(m[0], 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(m[0].delNumero(40).ritardo, 5);
    EXPECT_EQ(m[0].delNumero(41).ritardo, 3);
}

TEST(RiepilogoNumero, IgnoraIlMeseEContaOgniRuota)
{
    ParametriAnalisi periodo = parametriPredefiniti(20);
    periodo.mese = 7; // no draw of July in the first 20 weeks of 1939
    const Estrazioni archivio = archivioCon(20, {{2, 1, {30}}, {2, 5, {30}}, {15, 5, {30}}});
    const RiepilogoNumero r = CalcolaRiepilogoNumero(archivio, periodo, 30);
    EXPECT_EQ(r[0], (StatisticaNumero{30, 1, 18, 1}));
    EXPECT_EQ(r[4], (StatisticaNumero{30, 2, 5, 12}));
    EXPECT_EQ(r[1], (StatisticaNumero{30, 0, 20, 0}));
    EXPECT_EQ(r[11], (StatisticaNumero{30, 3, 5, 12}));
    EXPECT_EQ(r[10].ritardo, 0); // NAZIONALE: no draw of it in the period
}

} // namespace
