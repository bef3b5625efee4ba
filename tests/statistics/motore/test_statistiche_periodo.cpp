/*
 * Checks period statistics on an archive. These cover parity, decade and sequence counts of the
 * numbers drawn, the fixed number tables and their selector, the row order after successive sorts,
 * range correction of read parameters, and wheel names. CalcolaStatistichePeriodo builds one row
 * per number for a wheel and period, and contaPeriodo sums those rows into counts. righeTabella
 * returns the rows of one number table in the current sort order. parametriPeriodo brings read
 * values into range before the computation.
 */
#include "Archivi.h"
#include "statistics/motore/StatistichePeriodo.h"

#include <gtest/gtest.h>

using namespace karvel;
using karvel::test::archivioCon;

namespace
{

// Month 13 applies no month filter, and nazionale 1 leaves NAZIONALE out when all wheels are
// scanned.
ParametriAnalisi periodo(int ruota, int primo, int ultimo, int mese = 13, int nazionale = 1)
{
    ParametriAnalisi p;
    p.ruota = ruota;
    p.primo = primo;
    p.ultimo = ultimo;
    p.mese = mese;
    p.nazionale = nazionale;
    return p;
}

} // namespace

TEST(StatistichePeriodo, ConteggiDiDecineSequenzePariDispari)
{
    // Draw 1 (January) and draw 9 (March) on BARI and NAPOLI; draw 10 on NAZIONALE.
    const Estrazioni a = archivioCon(BaseNazionale + 10, {{1, 1, {1, 2, 45, 46, 90}},
                                                          {1, 6, {30, 31, 60, 61, 11}},
                                                          {9, 1, {1, 12, 23, 34, 89}},
                                                          {BaseNazionale + 2, 11, {2, 4, 6, 8, 10}}});
    {
        // Wheel 1 over draws 1..20 sees 1, 2, 45, 46, 90 and 1, 12, 23, 34, 89. Number 1 counts
        // twice.
        const ConteggiPeriodo c = contaPeriodo(CalcolaStatistichePeriodo(a, periodo(1, 1, 20)));
        EXPECT_EQ(c.pari, 5);    // 2, 46, 90, 12, 34
        EXPECT_EQ(c.dispari, 5); // 1, 45, 1, 23, 89
        // Index k counts numbers 10k+1..10k+10. Decade 1..10 has 1, 2 and 1, and decade 81..90 has
        // 90 and 89.
        EXPECT_EQ((std::array<long, 9>{3, 1, 1, 1, 2, 0, 0, 0, 2}), c.decine);
        // The order is 1..30, 31..60, 61..90, 1..45, 46..90, the same as table types 9 to 13. For
        // example, 1..45 holds 1, 2, 45, 1, 12, 23 and 34, which gives 7.
        EXPECT_EQ((std::array<long, 5>{5, 3, 2, 7, 3}), c.sequenze);
    }
    {
        // The month filter keeps the March draw only.
        const ConteggiPeriodo c = contaPeriodo(CalcolaStatistichePeriodo(a, periodo(1, 1, 20, 3)));
        EXPECT_EQ(c.pari + c.dispari, 5);
        EXPECT_EQ(c.decine[0], 1);
    }
    {
        // All wheels: BARI and NAPOLI; NAZIONALE only when it is considered.
        const ConteggiPeriodo senza = contaPeriodo(CalcolaStatistichePeriodo(a, periodo(RuotaTutte, 1, BaseNazionale + 10)));
        // BARI's ten numbers plus NAPOLI's five. Passing nazionale 0 adds NAZIONALE's five even
        // numbers.
        EXPECT_EQ(senza.pari + senza.dispari, 15);
        const ConteggiPeriodo con = contaPeriodo(CalcolaStatistichePeriodo(a, periodo(RuotaTutte, 1, BaseNazionale + 10, 13, 0)));
        EXPECT_EQ(con.pari + con.dispari, 20);
        EXPECT_EQ(con.pari - senza.pari, 5);
    }
}

TEST(StatistichePeriodo, TipiDiTabella)
{
    struct Atteso {
        int tipo;
        const char *nome;
        int quanti, primo, ultimo;
    };
    // Each entry gives a table type, its name, how many numbers it holds, and its first and last
    // number.
    const Atteso casi[] = {
        {0, "Decina 01 - 10", 10, 1, 10},    {4, "Decina 41 - 50", 10, 41, 50},         {8, "Decina 81 - 90", 10, 81, 90},
        {9, "Sequenza 01 - 30", 30, 1, 30},  {10, "Sequenza 31 - 60", 30, 31, 60},      {11, "Sequenza 61 - 90", 30, 61, 90},
        {12, "Sequenza 01 - 45", 45, 1, 45}, {13, "Sequenza 46 - 90", 45, 46, 90},      {14, "Numeri PARI", 45, 2, 90},
        {15, "Numeri DISPARI", 45, 1, 89},   {16, "Tabella personalizzata", 90, 1, 90},
    };
    for (const Atteso &c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(nomeTipoTabella(c.tipo), QString::fromUtf8(c.nome));
        // The fixed tables are checked with the range 1..90; the range bounds shape the custom
        // table.
        const std::vector<int> n = numeriTabella({c.tipo, 1, 90});
        ASSERT_EQ(static_cast<int>(n.size()), c.quanti);
        EXPECT_EQ(n.front(), c.primo);
        EXPECT_EQ(n.back(), c.ultimo);
    }
    EXPECT_EQ(nomeTipoTabella(NessunaTabella), QStringLiteral("Nessuna tabella selezionata"));
    EXPECT_TRUE(numeriTabella({NessunaTabella, 1, 90}).empty());
    // A custom range with its start after its end yields no numbers rather than a reversed list.
    EXPECT_TRUE(numeriTabella({TabellaPersonalizzata, 90, 1}).empty());
    EXPECT_EQ(numeriTabella({TabellaPersonalizzata, 17, 19}), (std::vector<int>{17, 18, 19}));

    // The selector: from none, "+" gives the first decade and "-" the custom table; both wrap.
    EXPECT_EQ(tipoTabellaAccanto(NessunaTabella, +1), 0);
    // The selector wraps between type 0 and type 16 in both directions.
    EXPECT_EQ(tipoTabellaAccanto(NessunaTabella, -1), 16);
    EXPECT_EQ(tipoTabellaAccanto(16, +1), 0);
    EXPECT_EQ(tipoTabellaAccanto(0, -1), 16);
    // The custom range boxes.
    EXPECT_EQ(numeroAccanto(90, +1), 1);
    EXPECT_EQ(numeroAccanto(1, -1), 90);
    // Out-of-range numbers wrap: 91 becomes 1 and 0 becomes 90.
    EXPECT_EQ(correggiNumeroTabella(91), 1);
    EXPECT_EQ(correggiNumeroTabella(0), 90);
    EXPECT_EQ(correggiNumeroTabella(45), 45);
}

TEST(StatistichePeriodo, RigheDellaTabellaNellOrdineDellUltimoOrdinamento)
{
    // Frequencies 2 (numbers 3, 7), 1 (5, 9); the delays of 3 and 5 are equal.
    const Estrazioni a = archivioCon(10, {{1, 1, {3, 7}}, {4, 1, {7, 9}}, {8, 1, {3, 5}}});
    // At draw 10, numbers 3 and 5 (last seen at 8) have delay 2, numbers 7 and 9 (last seen at 4)
    // have delay 6, and the rest have delay 10.
    TabellaRF t = CalcolaStatistichePeriodo(a, periodo(1, 1, 10));
    OrdinaTabella(t, PerFrequenza);
    OrdinaTabella(t, PerRitardo);
    // Type 0 is decade 1..10, so only those ten rows come back. The earlier frequency sort
    // survives among rows with equal delay.
    const std::vector<StatisticaNumero> righe = righeTabella(t, {0, 1, 90});
    std::vector<int> numeri;
    for (const StatisticaNumero &r : righe)
        numeri.push_back(r.numero);
    // Never drawn first (delay 10), then 9 and 7 (delay 6), then 3 before 5 (delay 2, 3 is more frequent).
    EXPECT_EQ(numeri, (std::vector<int>{1, 2, 4, 6, 8, 10, 7, 9, 3, 5}));
    // The odd-numbers table returns its 45 rows.
    EXPECT_EQ(righeTabella(t, {TabellaDispari, 1, 90}).size(), 45u);
}

TEST(StatistichePeriodo, ParametriFuoriIntervalloPrendonoIPredefiniti)
{
    const Estrazioni a = archivioCon(50, {{50, 2, {77}}});
    struct Caso {
        ParametriAnalisi letti;
        int ruota, primo, ultimo, mese;
    };
    // Here wheel 0 or 99 becomes RuotaTutte. A start of -3 becomes 1, an end past 50 becomes 50,
    // and a start after the end gives 1..50. Month 0 or 14 becomes 13, and NAZIONALE with month 5
    // is kept.
    const Caso casi[] = {
        {periodo(0, 1, 50), RuotaTutte, 1, 50, 13}, {periodo(99, 1, 50), RuotaTutte, 1, 50, 13},
        {periodo(2, -3, 50), 2, 1, 50, 13},         {periodo(2, 10, 30000), 2, 10, 50, 13},
        {periodo(2, 40, 20), 2, 1, 50, 13},         {periodo(2, 10, 20, 0), 2, 10, 20, 13},
        {periodo(2, 10, 20, 14), 2, 10, 20, 13},    {periodo(11, 5, 20, 5), 11, 5, 20, 5},
    };
    for (const Caso &c : casi) {
        const ParametriAnalisi p = parametriPeriodo(c.letti, 50);
        EXPECT_EQ(p.ruota, c.ruota);
        EXPECT_EQ(p.primo, c.primo);
        EXPECT_EQ(p.ultimo, c.ultimo);
        EXPECT_EQ(p.mese, c.mese);
        const TabellaRF t = CalcolaStatistichePeriodo(a, p);
        // Whatever the correction, no number's delay is negative.
        for (int n = 1; n <= 90; ++n)
            EXPECT_GE(t.riga(n).ritardo, 0);
    }
    // An empty archive: nothing to read, nothing negative.
    const ParametriAnalisi vuoto = parametriPeriodo(periodo(3, 1, 10), 0);
    const TabellaRF t = CalcolaStatistichePeriodo({}, vuoto);
    EXPECT_EQ(t.delNumero(5).ritardo, 0);
}

TEST(StatistichePeriodo, NomiDellaRuotaAnalizzata)
{
    EXPECT_EQ(nomeRuotaAnalizzata(RuotaTutte), QStringLiteral("TUTTE LE RUOTE"));
    EXPECT_EQ(nomeRuotaAnalizzata(1), QStringLiteral("BARI"));
    EXPECT_EQ(nomeRuotaAnalizzata(10), QStringLiteral("VENEZIA"));
    // Wheel 11 gets its own name rather than the short one.
    EXPECT_EQ(nomeRuotaAnalizzata(11), QStringLiteral("RUOTA NAZIONALE"));
}
