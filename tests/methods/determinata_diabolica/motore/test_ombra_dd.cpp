// The DETERMINATA DIABOLICA engine: the cases of pairs summing to 91, their
// ambate and ambetti, the blocks of the analytic tab, the outcome of each case
// and the statistics, on small archives built here and on the real archive
// against a count written out in the test.

#include "methods/ArchiviMetodi.h"
#include "methods/common/motore/StatisticheMetodo.h"
#include "methods/common/motore/Trasformazioni.h"
#include "methods/determinata_diabolica/motore/OmbraDD.h"

#include <gtest/gtest.h>
#include <set>
#include <tuple>

using namespace karvel;

namespace
{

struct Esecuzione {
    Estrazioni archivio;
    IndiceMesi indice;
    RisultatoCorsa r;
};

Esecuzione esegui(Estrazioni archivio, int mesi, int colpi, QChar sep = QLatin1Char(','))
{
    Esecuzione x{std::move(archivio), {}, {}};
    x.indice = costruisciIndiceMesi(x.archivio);
    ParametriCorsa p;
    p.mesi = mesi;
    p.colpi = colpi;
    p.testoMesi = QStringLiteral("%1").arg(mesi, 4);
    p.separatoreDecimale = sep;
    const OmbraDeterminataDiabolica metodo;
    EXPECT_FALSE(controllaCorsa(p, x.archivio, x.indice, metodo.formato().mesiMinimi).has_value());
    x.r = eseguiCorsa(metodo, p, x.archivio, x.indice);
    return x;
}

} // namespace

// The figures of two numbers summing to 91 always sum to 10, so every case
// gives one of six pairs; which figure leads is decided by the positions.
TEST(OmbraDDAmbate, CasiDellaSomma91)
{
    struct Caso {
        int f, g, a1, a2;
    };
    const Caso casi[] = {
        {10, 81, 19, 11}, {81, 10, 91 - 90, 10}, {90, 1, 1, 10},   {50, 41, 55, 59},
        {45, 46, 1, 10},  {46, 45, 19, 11},      {28, 63, 19, 11}, {2, 89, 28, 82},
    };
    for (const Caso &c : casi) {
        const AmbateOmbraDD a = ambateCaso(c.f, c.g);
        EXPECT_EQ(a.a1, c.a1) << c.f << "+" << c.g;
        EXPECT_EQ(a.a2, c.a2) << c.f << "+" << c.g;
    }
    const std::set<std::pair<int, int>> coppie{{11, 19}, {28, 82}, {37, 73}, {46, 64}, {55, 59}, {1, 10}};
    for (int f = 1; f <= 90; ++f) {
        const AmbateOmbraDD a = ambateCaso(f, 91 - f);
        EXPECT_TRUE(coppie.count({std::min(a.a1, a.a2), std::max(a.a1, a.a2)})) << f;
    }
}

TEST(OmbraDDAmbate, AmbettiInOrdine)
{
    using V = std::vector<std::pair<int, int>>;
    EXPECT_EQ(ambettiCoppia(28, 82), (V{{28, 81}, {28, 83}, {27, 82}, {29, 82}}));
    // 90 is the neighbour of 1: (1, 90) is left out, (10, 90) kept.
    EXPECT_EQ(ambettiCoppia(1, 10), (V{{1, 9}, {1, 11}, {2, 10}, {10, 90}}));
    EXPECT_EQ(ambettiCoppia(55, 59), (V{{55, 58}, {55, 60}, {54, 59}, {56, 59}}));
}

TEST(OmbraDDPercentuali, ArrotondamentoESeparatore)
{
    struct Caso {
        int parte, totale;
        const char *positiva, *negativa;
    };
    const Caso casi[] = {
        {2, 3, "66,67", "33,33"}, {1, 32, "3,13", "96,87"}, {1, 2, "50", "50"},       {0, 0, "0", "100"},
        {3, 3, "100", "0"},       {1, 8, "12,5", "87,5"},   {1, 3, "33,33", "66,67"}, {0, 5, "0", "100"},
    };
    for (const Caso &c : casi) {
        const int cent = centesimiPercentuale(c.parte, c.totale);
        EXPECT_EQ(testoPercentuale(cent, QLatin1Char(',')), QLatin1String(c.positiva)) << c.parte << "/" << c.totale;
        EXPECT_EQ(testoPercentuale(10000 - cent, QLatin1Char(',')), QLatin1String(c.negativa)) << c.parte << "/" << c.totale;
    }
    EXPECT_EQ(testoPercentuale(centesimiPercentuale(2, 3), QLatin1Char('.')), QStringLiteral("66.67"));
}

TEST(OmbraDDParametri, MesiColpiEArchivio)
{
    const Estrazioni a = test::archivioOgniDueGiorni(40, {}); // January, February, March
    const IndiceMesi indice = costruisciIndiceMesi(a);
    ASSERT_EQ(indice.size(), 3u);
    const auto messaggio = [&](int mesi, int colpi, const Estrazioni &arch, const IndiceMesi &ind) {
        ParametriCorsa p;
        p.mesi = mesi;
        p.colpi = colpi;
        return controllaCorsa(p, arch, ind, formatoDeterminataDiabolica().mesiMinimi).value_or(QString());
    };
    EXPECT_EQ(messaggio(3, 25, a, indice), QString());
    EXPECT_EQ(messaggio(2, 25, a, indice), QStringLiteral("Selezionare un periodo compreso tra 3 e 3 mesi."));
    EXPECT_EQ(messaggio(4, 25, a, indice), QStringLiteral("Selezionare un periodo compreso tra 3 e 3 mesi."));
    EXPECT_EQ(messaggio(3, 0, a, indice), QStringLiteral("Selezionare un numero di colpi compreso tra 1 e 999."));
    EXPECT_EQ(messaggio(3, 1000, a, indice), QStringLiteral("Selezionare un numero di colpi compreso tra 1 e 999."));
    EXPECT_EQ(messaggio(3, 999, a, indice), QString());
    EXPECT_EQ(messaggio(3, 25, Estrazioni{}, IndiceMesi{}), QStringLiteral("L'archivio non contiene estrazioni da analizzare."));
}

// One case followed through its window: a1 found late beats a2 found early,
// the determined position, an ambo elsewhere and an ambetto on NAZIONALE.
TEST(OmbraDDCaso, BloccoAnaliticoCompleto)
{
    // Draw 1: BARI 10 at position 1 and 81 at 3: case p = 1, q = 3, ambate 19 and 11.
    // Draw 4 (colpo 3): 19 on BARI at position 3; draw 10 (colpo 9): 11 on BARI at position 1.
    // Draw 6 (colpo 5): 11 and 19 on ROMA; draw 7 (colpo 6): 12 and 19 on NAZIONALE.
    const Estrazioni a = test::archivioOgniDueGiorni(40, {{1, {{1, {10, 5, 81, 6, 7}}}},
                                                          {4, {{1, {2, 3, 19, 4, 5}}}},
                                                          {6, {{8, {11, 40, 50, 19, 60}}}},
                                                          {7, {{11, {12, 30, 19, 33, 44}}}},
                                                          {10, {{1, {11, 3, 4, 5, 6}}}}});
    const Esecuzione x = esegui(a, 3, 12);
    const RisultatoCorsa &r = x.r;
    ASSERT_EQ(r.casi, QStringList{QStringLiteral("    1  1 10(  1) 81(  3) 19 11")});
    const QStringList atteso{
        QStringLiteral("================Previsione n°    1 del 02/01/2021================"),
        QStringLiteral("Ruota in gioco : BARI      "),
        QStringLiteral("Numeri in gioco:  11 - 19"),
        QStringLiteral("Per ambata determinata giocare sulle posizioni:  1 e  3"),
        QStringLiteral("Ambata semplice   : 11 dopo  9 estrazioni."),
        QStringLiteral("Ambata determinata: 11 dopo  9 estrazioni (1a posizione)."),
        QStringLiteral("Ambo              : 11-19 dopo  5 estrazioni su ROMA      "),
        QStringLiteral("Ambetto           : 12-19 dopo  6 estrazioni su NAZIONALE "),
        QStringLiteral("==========================FINE RICERCA==========================="),
    };
    EXPECT_EQ(r.analitica, atteso);
    EXPECT_EQ(r.ambateSortite, QStringList{QStringLiteral("   1   1  11  11   1   1")});
    EXPECT_EQ(r.ambettiUltimaCoppia, (QStringList{QStringLiteral(" 11 18"), QStringLiteral(" 11 20"), QStringLiteral(" 10 19"),
                                                  QStringLiteral(" 12 19")}));
    EXPECT_EQ(r.casiPositivi, QStringList{QStringLiteral("   1 02/01/2021   1 11 - 19  1 e  3")});
    EXPECT_TRUE(r.casiNegativi.isEmpty());
    EXPECT_EQ(r.gioco, QStringList{QStringLiteral("===========================FINE RICERCA==========================")});

    const QStringList statistica{
        QStringLiteral("Previsioni calcolate nel periodo di    3 mesi giocando"),
        QStringLiteral("per 12 estrazioni successive a quella della previsione:"),
        QStringLiteral("Dal 02/01/2021 al ") + test::dataOgniDueGiorni(40) + QStringLiteral(" sono state trovate:"),
        QStringLiteral("Previsioni totali           : 1"),
        QStringLiteral("Previsioni in corso         : 0"),
        QStringLiteral("Previsioni chiuse           : 1"),
        QStringLiteral("Casi con ambata non sortita : 0 su 1"),
        QStringLiteral("Percentuale esito positivo  : 100%"),
        QStringLiteral("Percentuale esito negativo  : 0%"),
        QStringLiteral("GIOCO D'AMBATA SEMPLICE E DETERMINATA:"),
        QStringLiteral("Totale ambate estratte      : 1"),
        QStringLiteral("Ambate semplici estratte    : 0"),
        QStringLiteral("Ambate determinate estratte : 1"),
        QStringLiteral("Sortite con ritardo  9: 1 volte"),
        QStringLiteral("GIOCO DI AMBO E AMBETTO:"),
        QStringLiteral("Ambi su ruota secca         : 0"),
        QStringLiteral("Ambi su tutte e Nazionale   : 1"),
        QStringLiteral("Ambetti su ruota secca      : 0"),
        QStringLiteral("Ambetti su tutte e Nazionale: 1"),
    };
    EXPECT_EQ(r.generale, statistica);
    EXPECT_EQ(r.stato,
              QStringLiteral("Giocate valide in corso da giocare per le 12 estrazioni successive alla data della previsione."));
}

// A case whose ambata comes out outside its positions, and an ambo on its own
// wheel (which always comes with the ambata), counted as semplice.
TEST(OmbraDDCaso, AmbataSempliceEAmboSullaRuota)
{
    // Draw 2: MILANO 50 at 2 and 41 at 5: ambate 55 and 59. Draw 5 (colpo 3): 59 and 55 on MILANO at 1 and 4.
    const Estrazioni a = test::archivioOgniDueGiorni(40, {{2, {{5, {3, 50, 4, 6, 41}}}}, {5, {{5, {59, 7, 8, 55, 9}}}}});
    const RisultatoCorsa r = esegui(a, 3, 25).r;
    ASSERT_EQ(r.casi, QStringList{QStringLiteral("    2  5 50(  2) 41(  5) 55 59")});
    // a1 = 55 is looked for first: it came out at position 4, not a case position.
    EXPECT_TRUE(r.analitica.contains(QStringLiteral("Ambata semplice   : 55 dopo  3 estrazioni.")));
    EXPECT_FALSE(r.analitica.join(QLatin1Char('\n')).contains(QStringLiteral("determinata:")));
    EXPECT_EQ(r.ambateSortite, QStringList{QStringLiteral("   2   5  55  55   4   2")});
    EXPECT_TRUE(r.analitica.contains(QStringLiteral("Ambo              : 55-59 dopo  3 estrazioni su MILANO    ")));
    EXPECT_TRUE(r.generale.contains(QStringLiteral("Ambate semplici estratte    : 1")));
    EXPECT_TRUE(r.generale.contains(QStringLiteral("Ambi su ruota secca         : 1")));
    EXPECT_TRUE(r.generale.contains(QStringLiteral("Sortite con ritardo  3: 1 volte")));
}

// The boundary between closed and in-play cases: with C draws of colpi and N
// draws archived, a case at N - C has its whole window archived.
TEST(OmbraDDCaso, ConfineTraChiusiEInGioco)
{
    const int N = 40, C = 25;
    struct Caso {
        int storico;
        bool conAmbata; // 11 on the case wheel in the last draw of the archive
        const char *esito;
    };
    const Caso casi[] = {
        {N - C, false, "negativo"}, {N - C + 1, false, "in gioco"}, {N - C + 1, true, "positivo"},
        {N, false, "in gioco"},     {N - C - 1, false, "negativo"}, {N - C, true, "positivo"},
    };
    for (const Caso &c : casi) {
        std::map<int, std::map<int, std::vector<int>>> ruote{{c.storico, {{3, {10, 81, 1, 2, 3}}}}};
        if (c.conAmbata && c.storico < N)
            ruote[N] = {{3, {5, 6, 7, 8, 11}}};
        const RisultatoCorsa r = esegui(test::archivioOgniDueGiorni(N, ruote), 3, C).r;
        ASSERT_EQ(r.casi.size(), 1) << c.storico;
        const QString esito = !r.casiPositivi.isEmpty()   ? QStringLiteral("positivo")
                              : !r.casiNegativi.isEmpty() ? QStringLiteral("negativo")
                              : !r.casiInGioco.isEmpty()  ? QStringLiteral("in gioco")
                                                          : QString();
        EXPECT_EQ(esito, QLatin1String(c.esito)) << c.storico << (c.conAmbata ? " con ambata" : "");
        EXPECT_EQ(r.casiPositivi.size() + r.casiNegativi.size() + r.casiInGioco.size(), 1);
        const bool inGioco = esito == QStringLiteral("in gioco");
        EXPECT_EQ(r.analitica.contains(QStringLiteral("***** PREVISIONE IN CORSO *****")), inGioco);
        EXPECT_EQ(r.gioco.size(), inGioco ? 6 : 1);
    }
}

// The in-play list and the play list of a case in the last archived draw,
// after a positive case: numbered by the in-play count, ambi and ambetti of
// in-play cases in both lists.
TEST(OmbraDDCaso, PrevisioniInGioco)
{
    const int N = 40;
    const Estrazioni a =
        test::archivioOgniDueGiorni(N, {{20, {{2, {10, 81, 1, 2, 3}}}},  // case 1 on CAGLIARI, ambate 11 and 19
                                        {21, {{2, {19, 4, 5, 6, 7}}}},   // its ambata 19 at colpo 1: positive
                                        {30, {{9, {28, 63, 4, 5, 6}}}},  // case 2 on TORINO: 19 and 11, in play (30 > 40 - 25)
                                        {33, {{4, {11, 8, 19, 9, 44}}}}, // ambo 11-19 on GENOVA at colpo 3 of case 2
                                        {N, {{10, {5, 90, 3, 4, 1}}}}}); // case 3 in the last draw: 90 + 1, ambate 1 and 10
    const RisultatoCorsa r = esegui(a, 3, 25).r;
    ASSERT_EQ(r.casi.size(), 3);
    EXPECT_EQ(r.casiInGioco,
              (QStringList{QStringLiteral("  30   9 11 - 19  1 e  2"), QStringLiteral("  40  10  1 - 10  2 e  5")}));
    const QStringList giocate{
        QStringLiteral("================Previsione n°    1 del ") + test::dataOgniDueGiorni(30) +
            QStringLiteral("================"),
        QStringLiteral("Previsione n°    1 del ") + test::dataOgniDueGiorni(30),
        QStringLiteral("Ruota in gioco : TORINO    "),
        QStringLiteral("Numeri in gioco:  11 - 19"),
        QStringLiteral("Per ambata determinata giocare sulle posizioni:  1 e  2"),
        QStringLiteral("Ambo              : 11-19 dopo  3 estrazioni su GENOVA    "),
        QStringLiteral("================Previsione n°    2 del ") + test::dataOgniDueGiorni(N) +
            QStringLiteral("================"),
        QStringLiteral("Previsione n°    2 del ") + test::dataOgniDueGiorni(N),
        QStringLiteral("Ruota in gioco : VENEZIA   "),
        QStringLiteral("Numeri in gioco:   1 - 10"),
        QStringLiteral("Per ambata determinata giocare sulle posizioni:  2 e  5"),
        QStringLiteral("===========================FINE RICERCA=========================="),
    };
    EXPECT_EQ(r.gioco, giocate);
    // The case in the last draw has a block with its header and the in-play mark only.
    const qsizetype k = r.analitica.indexOf(QStringLiteral("================Previsione n°    3 del ") +
                                            test::dataOgniDueGiorni(N) + QStringLiteral("================"));
    ASSERT_GE(k, 0);
    EXPECT_EQ(r.analitica.mid(k + 4),
              (QStringList{QStringLiteral("***** PREVISIONE IN CORSO *****"),
                           QStringLiteral("==========================FINE RICERCA===========================")}));
    EXPECT_TRUE(r.generale.contains(QStringLiteral("Previsioni in corso         : 2")));
    EXPECT_TRUE(r.generale.contains(QStringLiteral("Previsioni chiuse           : 1")));
    EXPECT_TRUE(r.generale.contains(QStringLiteral("Percentuale esito positivo  : 100%")));
}

// Two pairs on one wheel give two cases in position order; NAZIONALE before
// its first draw holds zeros and gives none.
TEST(OmbraDDCaso, PiuCasiNellaStessaRuota)
{
    const Estrazioni a = test::archivioOgniDueGiorni(40, {{3, {{7, {45, 1, 90, 46, 50}}}}});
    const RisultatoCorsa r = esegui(a, 3, 25).r;
    // 45 + 46 (positions 1 and 4) and 1 + 90 (positions 2 and 3).
    EXPECT_EQ(r.casi,
              (QStringList{QStringLiteral("    3  7 45(  1) 46(  4)  1 10"), QStringLiteral("    3  7  1(  2) 90(  3) 19 11")}));
}

// No case at all: both closing lines, zero counts, 0% and 100%, no line per colpo.
TEST(OmbraDDCaso, NessunCaso)
{
    const RisultatoCorsa r = esegui(test::archivioOgniDueGiorni(40, {}), 3, 25, QLatin1Char('.')).r;
    EXPECT_TRUE(r.casi.isEmpty());
    EXPECT_EQ(r.gioco, QStringList{QStringLiteral("===========================FINE RICERCA==========================")});
    EXPECT_EQ(r.analitica, QStringList{QStringLiteral("==========================FINE RICERCA===========================")});
    EXPECT_EQ(r.generale.size(), 18);
    EXPECT_EQ(r.generale[3], QStringLiteral("Previsioni totali           : 0"));
    EXPECT_EQ(r.generale[7], QStringLiteral("Percentuale esito positivo  : 0%"));
    EXPECT_EQ(r.generale[8], QStringLiteral("Percentuale esito negativo  : 100%"));
    EXPECT_FALSE(r.generale.join(QLatin1Char('\n')).contains(QStringLiteral("Sortite con ritardo")));
}

// The period is the last M months, the current one included.
TEST(OmbraDDCaso, SoloICasiDelPeriodo)
{
    // 61 draws two days apart from 02/01/2021: January to April, and 02/05/2021 alone in May.
    const Estrazioni a = test::archivioOgniDueGiorni(61, {{5, {{1, {10, 81, 1, 2, 3}}}}, {40, {{1, {10, 81, 1, 2, 3}}}}});
    ASSERT_EQ(a[39].mese(), 3);
    ASSERT_EQ(a[60].dataTesto(), QStringLiteral("02/05/2021"));
    const RisultatoCorsa r = esegui(a, 3, 25).r;
    EXPECT_EQ(r.casi, QStringList{QStringLiteral("   40  1 10(  1) 81(  2) 19 11")});
    const int primoDiMarzo = 30; // 01/03/2021
    ASSERT_EQ(test::dataOgniDueGiorni(primoDiMarzo), QStringLiteral("01/03/2021"));
    EXPECT_EQ(r.generale[2], QStringLiteral("Dal 01/03/2021 al 02/05/2021 sono state trovate:"));
    EXPECT_EQ(esegui(a, 5, 25).r.casi.size(), 2);
}
