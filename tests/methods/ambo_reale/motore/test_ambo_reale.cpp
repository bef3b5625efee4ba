// An AMBO REALE run on the shared method run, on small archives written for
// each behaviour: the two ambate of a spy number, the cases of every spy
// number sorted by date or one per spy number, the case block of the worked
// examples line for line, the NAZIONALE section and the statistics of each window.

#include "methods/ambo_reale/motore/AmboReale.h"

#include "methods/ArchiviMetodi.h"
#include "support/StampaTesto.h"

#include <gtest/gtest.h>

using namespace karvel;
using namespace karvel::test;

namespace
{

RisultatoCorsa corsa(const Estrazioni &a, Metodo metodo, int colpi, int selezione = 0, int primo = 45, int secondo = 51)
{
    const IndiceMesi indice = costruisciIndiceMesi(a);
    ParametriCorsa p;
    p.mesi = static_cast<int>(indice.size());
    p.colpi = colpi;
    p.testoMesi = QStringLiteral("  24");
    p.separatoreDecimale = QLatin1Char(',');
    return eseguiCorsa(AmboReale(varianteAmboReale(metodo), primo, secondo, selezione), p, a, indice);
}

std::vector<int> storici(const QStringList &righe)
{
    std::vector<int> s;
    for (const QString &r : righe)
        s.push_back(r.left(5).trimmed().toInt());
    return s;
}

QStringList tratto(const QStringList &lista, const QString &da, const QString &a = {})
{
    const qsizetype i = lista.indexOf(da);
    if (i < 0)
        return {};
    const qsizetype j = a.isEmpty() ? -1 : lista.indexOf(a, i + 1);
    return lista.mid(i, j < 0 ? -1 : j - i);
}

TEST(AmboReale, AmbateDiUnNumeroSpia)
{
    const struct {
        int spia;
        std::array<int, 2> ambate;
    } casi[] = {
        {7, {4, 10}}, {20, {1, 85}}, {30, {45, 51}}, {60, {45, 51}}, {90, {45, 51}}, {45, {6, 90}}, {3, {54, 60}},
    };
    for (const auto &c : casi)
        EXPECT_EQ(ambateAmboReale(c.spia, 45, 51), c.ambate) << c.spia;
}

TEST(AmboReale, CasiDiOgniSpiaPerDataOUnoPerSpia)
{
    // Draw 4: spy 7 on BARI (1) and CAGLIARI (2), spy 3 on ROMA (1) and TORINO
    // (3); draw 2: spy 50 on GENOVA (2) and NAZIONALE (4); draw 6: spy 3 again.
    const Estrazioni a = archivioOgniDueGiorni(
        30, {{2, {{4, {61, 50, 62, 63, 64}}, {11, {65, 66, 67, 50, 68}}}},
             {4, {{1, {7, 69, 70, 71, 72}}, {2, {73, 7, 74, 75, 76}}, {8, {3, 77, 78, 79, 80}}, {9, {81, 82, 3, 83, 84}}}},
             {6, {{8, {3, 77, 78, 79, 80}}, {9, {81, 82, 3, 83, 84}}}}});
    const RisultatoCorsa r = corsa(a, Metodo::AmboReale, 18);
    EXPECT_EQ(storici(r.casi), (std::vector<int>{2, 4, 4, 6}));
    EXPECT_EQ(r.casi[1].mid(17), QStringLiteral("  8  9  3(  1)  3(  3)")); // spy 3 before spy 7 in one draw
    EXPECT_EQ(r.casi[2].mid(17), QStringLiteral("  1  2  7(  1)  7(  2)"));
    // The first case of each spy number, by spy number: 3 (draw 4), 7, 50;
    // kept in both selections, analysed in the second.
    EXPECT_EQ(storici(r.casiPerSpia), (std::vector<int>{4, 4, 2}));
    EXPECT_EQ(r.statistiche.numeroCasi, 4);
    const RisultatoCorsa u = corsa(a, Metodo::AmboReale, 18, 1);
    EXPECT_EQ(u.casi, r.casi);
    EXPECT_EQ(storici(u.casiPerSpia), (std::vector<int>{4, 4, 2}));
    EXPECT_EQ(u.casiPerSpia[0].mid(17), QStringLiteral("  8  9  3(  1)  3(  3)"));
    EXPECT_EQ(u.statistiche.numeroCasi, 3);
    EXPECT_EQ(u.generale[3], QStringLiteral("Previsioni totali           : 3"));
    // The DIAMETRALE GEMELLA search leaves NAZIONALE out; its classes are filled from the last case.
    const RisultatoCorsa g = corsa(a, Metodo::AmboRealeDiametraleGemella, 18);
    EXPECT_EQ(storici(g.casi), (std::vector<int>{4, 4, 6}));
    EXPECT_EQ(storici(g.casiNegativi), (std::vector<int>{6, 4, 4}));
}

TEST(AmboReale, BloccoDelCasoDiEsempio)
{
    // Spy 7 at position 3 on BARI and 1 on NAPOLI in draw 10; 10 on BARI 5
    // draws after at position 2; 4 on NAPOLI 2 draws after at position 1.
    // NAZIONALE 5 draws after: 10 at 2 and 4 at 5; 9 draws after: 9 at 1 and 4 at 3.
    const Estrazioni a = archivioOgniDueGiorni(40, {{10, {{1, {61, 62, 7, 63, 64}}, {6, {7, 65, 66, 67, 68}}}},
                                                    {12, {{6, {4, 69, 70, 71, 72}}}},
                                                    {15, {{1, {73, 10, 74, 75, 76}}, {11, {77, 10, 78, 79, 4}}}},
                                                    {19, {{11, {9, 80, 4, 81, 82}}}}});
    const RisultatoCorsa r = corsa(a, Metodo::AmboReale, 18);
    const QString data = dataOgniDueGiorni(10);
    const QStringList attese = {
        "====================Previsione n°    1 del " + data + "====================",
        "Ruote in gioco: BARI       e NAPOLI    ",
        "Numeri in gioco per ambata:   4 e  10",
        "Per ambata determinata giocare sulle posizioni:  3 e  1",
        "Abbinamenti per ambo e ambetto:   4 - 10",
        "Lunghetta      :   4 - 10",
        "          V I N C I T E  O T T E N U T E :",
        "ANALISI AMBATE:",
        "Ambata semplice   : 10 su BARI       dopo  5 estrazioni.",
        "Ambata semplice   :  4 su NAPOLI     dopo  2 estrazioni.",
        "Ambata determinata:  4 su NAPOLI     dopo  2 estrazioni (1a posizione).",
        "ANALISI AMBO E AMBETTI:",
        "Nessuna ambo/ambetto estratto entro il periodo :(",
        "ANALISI AMBO SU NAZIONALE PER SORTE DI AMBO E AMBETTO:",
        "Ambo              : 10 -  4 dopo  5 estrazioni su NAZIONALE ",
        "Ambetto           :  4 -  9 dopo  9 estrazioni su NAZIONALE ",
        QString(73, QLatin1Char('=')),
    };
    EXPECT_EQ(r.bloccoPositivi, attese);
    EXPECT_EQ(r.statistiche.lunghettaNazionale[2], 1);
    EXPECT_EQ(r.statistiche.ambettiNazionale, 1);
    EXPECT_EQ(r.ambiDaAnalizzare, QStringList{"  4 10"});
    EXPECT_EQ(r.ambettiUltimaCoppia, (QStringList{"  4  9", "  4 11", "  3 10", "  5 10"}));
    // No list starts with a spy line.
    EXPECT_EQ(r.bloccoNegativi, (QStringList{"Nessun caso con ambata non sortita :)", QString(73, QLatin1Char('='))}));

    // DIAMETRALE GEMELLA: the play wheels after the positions.
    const RisultatoCorsa g = corsa(a, Metodo::AmboRealeDiametraleGemella, 18);
    ASSERT_GE(g.bloccoPositivi.size(), 7);
    EXPECT_EQ(g.bloccoPositivi[1], attese[1]);
    EXPECT_EQ(g.bloccoPositivi[4], QStringLiteral("Per giocate di ambo e ambetto giocare sulle ruote di:"));
    EXPECT_EQ(g.bloccoPositivi[5], QStringLiteral("BARI / MILANO / NAPOLI / VENEZIA / "));
    EXPECT_EQ(g.bloccoPositivi[6], attese[4]);
}

TEST(AmboReale, AmboEAmbettiSulleRuoteDiOgniFinestra)
{
    // Spy 7 on BARI and NAPOLI in draw 10; the draw after: 4-10 on ROMA and
    // MILANO, the ambetto 4-9 on VENEZIA.
    const Estrazioni a =
        archivioOgniDueGiorni(40, {{10, {{1, {7, 61, 62, 63, 64}}, {6, {65, 7, 66, 67, 68}}}},
                                   {11, {{8, {4, 10, 69, 70, 71}}, {5, {10, 72, 4, 73, 74}}, {10, {9, 75, 4, 76, 77}}}}});
    const QString dopo = QStringLiteral(" dopo  1 estrazioni su ");
    const RisultatoCorsa r = corsa(a, Metodo::AmboReale, 18);
    EXPECT_EQ(
        tratto(r.bloccoNegativi, QStringLiteral("ANALISI AMBO E AMBETTI:"),
               QStringLiteral("ANALISI AMBO SU NAZIONALE PER SORTE DI AMBO E AMBETTO:")),
        (QStringList{"ANALISI AMBO E AMBETTI:", "Ambo su tutte     :  4 - 10" + dopo + "MILANO    ",
                     "Ambo su tutte     :  4 - 10" + dopo + "ROMA      ", "Ambetto su tutte  :  4 -  9" + dopo + "VENEZIA   "}));
    // Play wheels BARI, MILANO, NAPOLI, VENEZIA: MILANO and VENEZIA secco, ROMA not played.
    const RisultatoCorsa g = corsa(a, Metodo::AmboRealeDiametraleGemella, 18);
    EXPECT_EQ(tratto(g.bloccoNegativi, QStringLiteral("ANALISI AMBO E AMBETTI:"),
                     QStringLiteral("ANALISI AMBO SU NAZIONALE PER SORTE DI AMBO E AMBETTO:")),
              (QStringList{"ANALISI AMBO E AMBETTI:", "Ambo secco        :  4 - 10" + dopo + "MILANO    ",
                           "Ambetto           :  4 -  9" + dopo + "VENEZIA   "}));
    EXPECT_EQ(g.statistiche.ambiRuotaSecca, 1);
    EXPECT_EQ(g.statistiche.ambettiRuotaSecca, 1);
    EXPECT_EQ(g.statistiche.ambiTutte + g.statistiche.ambettiTutte, 0);
}

TEST(AmboReale, StatisticheDelleDueFinestre)
{
    const Estrazioni a =
        archivioOgniDueGiorni(40, {{10, {{1, {61, 62, 7, 63, 64}}, {6, {7, 65, 66, 67, 68}}}}, {12, {{6, {4, 69, 70, 71, 72}}}}});
    const RisultatoCorsa r = corsa(a, Metodo::AmboReale, 18);
    const QStringList attese = {
        "Previsioni calcolate nel periodo di   24 mesi giocando",
        "per 18 estrazioni successive a quella della previsione:",
        "Dal " + dataOgniDueGiorni(1) + " al " + dataOgniDueGiorni(40) + " sono state trovate:",
        "Previsioni totali           : 1",
        "Previsioni in corso         : 0",
        "Previsioni chiuse           : 1",
        "Casi con ambata non sortita : 0 su 1",
        "Percentuale esito positivo  : 100%",
        "Percentuale esito negativo  : 0%",
        "GIOCO D'AMBATA SEMPLICE E DETERMINATA:",
        "--------------------------------------",
        "Totale ambate estratte      : 1",
        "Ambate semplici estratte    : 0",
        "Ambate determinate estratte : 1",
        "Sortite con ritardo  2: 1 volte",
        "GIOCO DI AMBO E AMBETTO:",
        "------------------------",
        "Ambi su ruota secca         : 0",
        "Ambi su TUTTE               : 0",
        "Ambetti su ruota secca      : 0",
        "Ambetti su TUTTE            : 0",
        "GIOCO LUNGHETTA SU NAZIONALE:",
        "-----------------------------",
        "Ambi                        : 0",
        "Ambetti                     : 0",
    };
    EXPECT_EQ(r.generale, attese);
    QStringList gemella = attese;
    gemella.removeAll(QStringLiteral("Ambi su TUTTE               : 0"));
    gemella.removeAll(QStringLiteral("Ambetti su TUTTE            : 0"));
    gemella.replace(gemella.indexOf(QStringLiteral("GIOCO LUNGHETTA SU NAZIONALE:")),
                    QStringLiteral("GIOCO A RECUPERO SU NAZIONALE:"));
    gemella.replace(gemella.indexOf(QString(29, QLatin1Char('-'))), QString(30, QLatin1Char('-')));
    EXPECT_EQ(corsa(a, Metodo::AmboRealeDiametraleGemella, 18).generale, gemella);
}

} // namespace
