// A STEALTH run on the shared method run, on small archives written for each
// behaviour: the outcome classes with the hit lines, the case block of the
// worked examples line for line (head, ambate, ambi and ambetti on the wheels
// of each window, lunghetta on the case wheels and on NAZIONALE), the lists of
// each class, and the general statistics with their percentages.

#include "methods/common/motore/Trasformazioni.h"
#include "methods/stealth/motore/OmbraStealth.h"

#include "methods/ArchiviMetodi.h"
#include "support/StampaTesto.h"

#include <gtest/gtest.h>

using namespace karvel;
using namespace karvel::test;

namespace
{

using Ruote = std::map<int, std::map<int, std::vector<int>>>;

const std::map<int, std::vector<int>> casoBariCagliari = {{1, {7, 1, 2, 3, 4}}, {2, {1, 7, 2, 3, 4}}};

// A run over every month of the archive (or the last `mesi`).
RisultatoCorsa corsa(const Estrazioni &a, Metodo metodo, int spia, int colpi, int mesi = 0, int primo = 45, int secondo = 51)
{
    const IndiceMesi indice = costruisciIndiceMesi(a);
    ParametriCorsa p;
    p.mesi = mesi > 0 ? mesi : static_cast<int>(indice.size());
    p.colpi = colpi;
    p.testoMesi = QStringLiteral("  60");
    p.separatoreDecimale = QLatin1Char(',');
    const OmbraStealth m(varianteStealth(metodo), spia, primo, secondo);
    return eseguiCorsa(m, p, a, indice);
}

// The storici of the case lines of a list.
std::vector<int> storici(const QStringList &righe)
{
    std::vector<int> s;
    for (const QString &r : righe)
        s.push_back(r.left(5).trimmed().toInt());
    return s;
}

// The lines of `lista` from the first equal to `da` up to the first equal to
// `a` (excluded; to the end when absent).
QStringList tratto(const QStringList &lista, const QString &da, const QString &a = {})
{
    const qsizetype i = lista.indexOf(da);
    if (i < 0)
        return {};
    qsizetype j = a.isEmpty() ? -1 : lista.indexOf(a, i + 1);
    return lista.mid(i, j < 0 ? -1 : j - i);
}

TEST(CorsaStealth, InGiocoNegativoPositivoEUscite)
{
    // 20 draws, colpi 3, spy 7 (ambata 52): 17 = 20 - 3 has all its colpi, no
    // hit: negative; 18 and 20 in play; 2: the ambata in its third colpo on
    // CAGLIARI; 6: only in its fourth colpo (draw 10): negative; 19 on FIRENZE
    // and GENOVA: on GENOVA in draw 20, its first colpo.
    const Estrazioni a = archivioOgniDueGiorni(20, {
                                                       {2, casoBariCagliari},
                                                       {5, {{2, {52, 1, 2, 3, 4}}}},
                                                       {6, casoBariCagliari},
                                                       {10, {{1, {1, 2, 3, 4, 52}}}},
                                                       {17, casoBariCagliari},
                                                       {18, casoBariCagliari},
                                                       {19, {{3, {7, 1, 2, 3, 4}}, {4, {1, 7, 2, 3, 4}}}},
                                                       {20, {{1, {7, 1, 2, 3, 4}}, {2, {1, 7, 2, 3, 4}}, {4, {1, 2, 3, 4, 52}}}},
                                                   });
    const RisultatoCorsa r = corsa(a, Metodo::OmbraStealth, 7, 3);
    ASSERT_TRUE(r.completata);
    EXPECT_EQ(storici(r.casi), (std::vector<int>{2, 6, 17, 18, 19, 20}));
    EXPECT_EQ(r.casi[0], QStringLiteral("    2 ") + dataOgniDueGiorni(2) + QStringLiteral("   1  2  7(  1)  7(  2)"));
    EXPECT_EQ(storici(r.casiInGioco), (std::vector<int>{18, 20}));
    EXPECT_EQ(storici(r.casiNegativi), (std::vector<int>{6, 17}));
    EXPECT_EQ(storici(r.casiPositivi), (std::vector<int>{2, 19}));
    EXPECT_EQ(r.ambateSortite, (QStringList{"    2  2 52 52  1  1", "   19  4 52 52  5  1"}));

    // DIAMETRALE GEMELLA walks the cases from the last: its lists newest first,
    // its report still in the order of the case table.
    const RisultatoCorsa g = corsa(a, Metodo::StealthDiametraleGemella, 7, 3);
    EXPECT_EQ(storici(g.casiNegativi), (std::vector<int>{17, 6}));
    EXPECT_EQ(storici(g.casiPositivi), (std::vector<int>{19, 2}));
    EXPECT_EQ(g.ambateSortite, (QStringList{"   19  4 52 52  5  1", "    2  2 52 52  1  1"}));
    const auto titoli = [](const QStringList &l) {
        QStringList t;
        for (const QString &x : l)
            if (x.contains(QStringLiteral("Previsione n")))
                t << x.mid(20, 18);
        return t;
    };
    EXPECT_EQ(titoli(g.bloccoNegativi), titoli(r.bloccoNegativi));
    EXPECT_EQ(titoli(r.bloccoNegativi), (QStringList{"Previsione n°    1", "Previsione n°    2"}));
}

TEST(CorsaStealth, OgniUscitaUnaRigaIlCasoUnaVolta)
{
    // The ambata on both case wheels of draw 4 and again on BARI in draw 5.
    const Estrazioni a = archivioOgniDueGiorni(20, {{3, casoBariCagliari},
                                                    {4, {{1, {1, 52, 2, 3, 4}}, {2, {52, 1, 2, 3, 4}}, {3, {52, 1, 2, 3, 4}}}},
                                                    {5, {{1, {1, 2, 3, 4, 52}}}}});
    const RisultatoCorsa r = corsa(a, Metodo::OmbraStealth, 7, 3);
    EXPECT_EQ(storici(r.casiPositivi), std::vector<int>{3});
    EXPECT_EQ(r.ambateSortite, (QStringList{"    3  1 52 52  2  1", "    3  1 52 52  5  1", "    3  2 52 52  1  1"}));
    const QString d = QStringLiteral(" estrazioni.");
    EXPECT_EQ(tratto(r.bloccoPositivi, QStringLiteral("ANALISI AMBATE:"), QStringLiteral("ANALISI AMBI E AMBETTI:")),
              (QStringList{"ANALISI AMBATE:", "Ambata semplice   : 52 su BARI       dopo  1" + d,
                           "Ambata determinata: 52 su BARI       dopo  1 estrazioni (2a posizione).",
                           "Ambata semplice   : 52 su BARI       dopo  2" + d, "Ambata semplice   : 52 su CAGLIARI   dopo  1" + d,
                           "Ambata determinata: 52 su CAGLIARI   dopo  1 estrazioni (1a posizione)."}));
    // Position 1 on CAGLIARI is P1, the spy's position on BARI: determinata too.
    EXPECT_EQ(r.statistiche.ambateSemplici, 1);
    EXPECT_EQ(r.statistiche.ambateDeterminate, 2);
}

TEST(CorsaStealth, BloccoDelCasoDiEsempio)
{
    // Spy 27 at position 3 on BARI and 1 on NAPOLI in draw 10; 72 on NAPOLI
    // 4 draws after at position 2 and 11 draws after at position 1.
    const Estrazioni a = archivioOgniDueGiorni(
        40, {{10, {{1, {1, 2, 27, 3, 4}}, {6, {27, 1, 2, 3, 4}}}}, {14, {{6, {1, 72, 2, 3, 4}}}}, {21, {{6, {72, 1, 2, 3, 4}}}}});
    const RisultatoCorsa r = corsa(a, Metodo::OmbraStealth, 27, 18);
    const QString data = dataOgniDueGiorni(10);
    const QStringList attese = {
        "Analisi del numero spia: 27",
        "====================Previsione n°    1 del " + data + "====================",
        "Ruote in gioco: BARI       e NAPOLI    ",
        "Numero in gioco per ambata:  72",
        "Per ambata determinata giocare sulle posizioni:  3 e  1",
        "Abbinamenti per ambo e ambetto:  72 - 78 e 72 - 87",
        "Lunghetta      :  72 - 78 - 87 - 27",
        "          V I N C I T E  O T T E N U T E :",
        "ANALISI AMBATE:",
        "Ambata semplice   : 72 su NAPOLI     dopo  4 estrazioni.",
        "Ambata semplice   : 72 su NAPOLI     dopo 11 estrazioni.",
        "Ambata determinata: 72 su NAPOLI     dopo 11 estrazioni (1a posizione).",
        "ANALISI AMBI E AMBETTI:",
        "Nessuna ambo/ambetto estratto entro il periodo :(",
        "ANALISI LUNGHETTA SU RUOTE FISSE PER SORTE DI AMBO e TERNO:",
        "Nessuna vincita.... :(",
        "ANALISI LUNGHETTA SU NAZIONALE PER SORTE DI AMBO, TERNO E AMBETTO:",
        "Nessuna vincita.... :(",
        "====================================FINE RICERCA=====================================",
    };
    EXPECT_EQ(r.bloccoPositivi, attese);
    EXPECT_EQ(attese[1].size(), 73);
    EXPECT_EQ(attese.back().size(), 85);
    EXPECT_EQ(r.statistiche.ambateSemplici, 1);
    EXPECT_EQ(r.statistiche.ambateDeterminate, 1);
    EXPECT_EQ(r.statistiche.ritardiAmbata[3], 1);
    EXPECT_EQ(r.statistiche.ritardiAmbata[10], 1);
    // The other classes: the notice that nothing is in play, none negative.
    const QString barre(64, QLatin1Char('='));
    EXPECT_EQ(r.gioco,
              (QStringList{"Analisi del numero spia: 27", barre, "Nessuna previsione in quanto non si è verificata nessuna",
                           "condizione del metodo..... :(", barre, attese.back()}));
    EXPECT_EQ(r.bloccoNegativi,
              (QStringList{"Analisi del numero spia: 27", "Nessun caso con ambata non sortita :)", attese.back()}));

    // DIAMETRALE GEMELLA: its wheels line, the play wheels, its closing line.
    const RisultatoCorsa g = corsa(a, Metodo::StealthDiametraleGemella, 27, 18);
    ASSERT_GE(g.bloccoPositivi.size(), 8);
    EXPECT_EQ(g.bloccoPositivi[2], QStringLiteral("Ruote in gioco per ambata: BARI       e NAPOLI    "));
    EXPECT_EQ(g.bloccoPositivi[5], QStringLiteral("Per giocate di ambo, ambetto e terno giocare sulle ruote di:"));
    EXPECT_EQ(g.bloccoPositivi[6], QStringLiteral("BARI / MILANO / NAPOLI / VENEZIA / "));
    EXPECT_EQ(g.bloccoPositivi[7], attese[5]);
    EXPECT_EQ(g.bloccoPositivi.back(), QString(73, QLatin1Char('=')));
}

TEST(CorsaStealth, LunghettaDelCasoDiEsempio)
{
    // The lunghetta 72 78 87 27 on BARI and NAPOLI: BARI 3 draws after holds
    // 27 at position 2 and 72 at 4; NAZIONALE 7 draws after 78 and 86.
    const Estrazioni a = archivioOgniDueGiorni(
        40,
        {{10, {{1, {1, 2, 27, 3, 4}}, {6, {27, 1, 2, 3, 4}}}}, {13, {{1, {5, 27, 6, 72, 8}}}}, {17, {{11, {78, 1, 2, 3, 86}}}}});
    const RisultatoCorsa r = corsa(a, Metodo::OmbraStealth, 27, 18);
    EXPECT_EQ(tratto(r.bloccoPositivi, QStringLiteral("ANALISI LUNGHETTA SU RUOTE FISSE PER SORTE DI AMBO e TERNO:"),
                     QStringLiteral("====================================FINE RICERCA=====================================")),
              (QStringList{"ANALISI LUNGHETTA SU RUOTE FISSE PER SORTE DI AMBO e TERNO:",
                           "Ambo              : 27 72 dopo  3 estrazioni su BARI      ",
                           "ANALISI LUNGHETTA SU NAZIONALE PER SORTE DI AMBO, TERNO E AMBETTO:",
                           "Ambetto           : 78 - 86 dopo  7 estrazioni su NAZIONALE "}));
    EXPECT_EQ(r.statistiche.lunghettaFisse[2], 1);
    EXPECT_EQ(r.statistiche.ambettiNazionale, 1);
    EXPECT_EQ(r.ambiDaAnalizzare, (QStringList{" 72 78", " 72 87", " 78 87"}));
    EXPECT_EQ(r.ambettiUltimaCoppia, (QStringList{" 78 86", " 78 88", " 77 87", " 79 87"}));
}

TEST(CorsaStealth, AmbiEAmbettiSulleRuoteDiOgniFinestra)
{
    // Spy 27 on BARI (1) and FIRENZE (3). Draw after: 72-78 on BARI (case
    // wheel), on MILANO and on ROMA (the twin and diametral of FIRENZE); the
    // ambetto 72-79 on FIRENZE and on TORINO.
    const Estrazioni a = archivioOgniDueGiorni(40, {{10, {{1, {27, 1, 2, 3, 4}}, {3, {1, 27, 2, 3, 4}}}},
                                                    {11,
                                                     {{1, {72, 78, 1, 2, 3}},
                                                      {5, {1, 2, 3, 72, 78}},
                                                      {8, {78, 72, 1, 2, 3}},
                                                      {3, {72, 79, 1, 2, 3}},
                                                      {9, {1, 2, 3, 79, 72}}}}});
    const QString dopo = QStringLiteral(" dopo  1 estrazioni su ");
    const RisultatoCorsa r = corsa(a, Metodo::OmbraStealth, 27, 18);
    EXPECT_EQ(
        tratto(r.bloccoPositivi, QStringLiteral("ANALISI AMBI E AMBETTI:"),
               QStringLiteral("ANALISI LUNGHETTA SU RUOTE FISSE PER SORTE DI AMBO e TERNO:")),
        (QStringList{"ANALISI AMBI E AMBETTI:", "Ambo secco        : 72 - 78" + dopo + "BARI      ",
                     "Ambo su tutte     : 72 - 78" + dopo + "MILANO    ", "Ambo su tutte     : 72 - 78" + dopo + "ROMA      ",
                     "Ambetto           : 72 - 79" + dopo + "FIRENZE   ", "Ambetto su tutte  : 72 - 79" + dopo + "TORINO    "}));
    EXPECT_EQ(r.statistiche.ambiRuotaSecca, 1);
    EXPECT_EQ(r.statistiche.ambiTutte, 2);
    EXPECT_EQ(r.statistiche.ambettiRuotaSecca, 1);
    EXPECT_EQ(r.statistiche.ambettiTutte, 1);

    // Play wheels 1, 3, 6, 8, 10: the ambi of BARI and ROMA, both secco; the ambetti of the case wheels alone.
    const RisultatoCorsa g = corsa(a, Metodo::StealthDiametraleGemella, 27, 18);
    EXPECT_EQ(
        tratto(g.bloccoPositivi, QStringLiteral("ANALISI AMBI E AMBETTI:"),
               QStringLiteral("ANALISI LUNGHETTA SU RUOTE FISSE PER SORTE DI AMBO e TERNO:")),
        (QStringList{"ANALISI AMBI E AMBETTI:", "Ambo secco        : 72 - 78" + dopo + "BARI      ",
                     "Ambo secco        : 72 - 78" + dopo + "ROMA      ", "Ambetto           : 72 - 79" + dopo + "FIRENZE   "}));
    EXPECT_EQ(g.statistiche.ambiRuotaSecca, 2);
    EXPECT_EQ(g.statistiche.ambiTutte, 0);
    EXPECT_EQ(g.statistiche.ambettiTutte, 0);
}

TEST(CorsaStealth, TernoSuNazionaleComeRuotaDelCaso)
{
    // Case on GENOVA and NAZIONALE: a terno on NAZIONALE is listed and counted
    // on the fixed wheels and on NAZIONALE.
    const Estrazioni a =
        archivioOgniDueGiorni(40, {{10, {{4, {27, 1, 2, 3, 4}}, {11, {1, 27, 2, 3, 4}}}}, {12, {{11, {87, 1, 27, 72, 2}}}}});
    const RisultatoCorsa r = corsa(a, Metodo::OmbraStealth, 27, 18);
    const QString terno = QStringLiteral("Terno             : 87 27 72 dopo  2 estrazioni su NAZIONALE ");
    EXPECT_EQ(r.bloccoPositivi.count(terno), 2);
    EXPECT_EQ(r.statistiche.lunghettaFisse[3], 1);
    EXPECT_EQ(r.statistiche.lunghettaNazionale[3], 1);
    EXPECT_EQ(r.statistiche.lunghettaFisse[2], 0);
}

TEST(CorsaStealth, StatisticheConUnPositivoSuTrentadue)
{
    // 33 draws, colpi 1: cases in draws 1..32 (spy 7 first on BARI, second on
    // CAGLIARI); 52 in draw 2 at position 2 (P2): case 1 positive, determinata.
    Ruote ruote;
    for (int s = 1; s <= 32; ++s)
        ruote[s] = casoBariCagliari;
    ruote[2][1] = {7, 52, 1, 2, 3};
    const Estrazioni a = archivioOgniDueGiorni(33, ruote);
    const RisultatoCorsa r = corsa(a, Metodo::OmbraStealth, 7, 1);
    const QStringList attese = {
        "Previsioni calcolate nel periodo di   60 mesi giocando",
        "per 1 estrazioni successive a quella della previsione:",
        "Dal " + dataOgniDueGiorni(1) + " al " + dataOgniDueGiorni(33) + " sono state trovate:",
        "Previsioni totali           : 32",
        "Previsioni in corso         : 0",
        "Previsioni chiuse           : 32",
        "Casi con ambata non sortita : 31 su 32",
        "Percentuale esito positivo  : 3,13%",
        "Percentuale esito negativo  : 96,87%",
        "GIOCO D'AMBATA SEMPLICE E DETERMINATA:",
        "--------------------------------------",
        "Totale ambate estratte      : 1",
        "Ambate semplici estratte    : 0",
        "Ambate determinate estratte : 1",
        "Sortite con ritardo  1: 1 volte",
        "GIOCO DI AMBO E AMBETTO:",
        "------------------------",
        "Ambi su ruota secca         : 0",
        "Ambi su TUTTE               : 0",
        "Ambetti su ruota secca      : 0",
        "Ambetti su TUTTE            : 0",
        "GIOCO LUNGHETTA SU RUOTE FISSE:",
        "-------------------------------",
        "Ambi                        : 0",
        "Terni                       : 0",
        "GIOCO LUNGHETTA SU NAZIONALE:",
        "-----------------------------",
        "Ambi                        : 0",
        "Terni                       : 0",
        "Ambetti                     : 0",
    };
    EXPECT_EQ(r.generale, attese);
    EXPECT_EQ(r.stato,
              QStringLiteral("Giocate valide in corso da giocare per le 1 estrazioni successive alla data della previsione."));
    // DIAMETRALE GEMELLA: the two "su TUTTE" lines are not written.
    QStringList gemella = attese;
    gemella.removeAll(QStringLiteral("Ambi su TUTTE               : 0"));
    gemella.removeAll(QStringLiteral("Ambetti su TUTTE            : 0"));
    EXPECT_EQ(corsa(a, Metodo::StealthDiametraleGemella, 7, 1).generale, gemella);
}

TEST(CorsaStealth, NessunCasoEUltimaEstrazione)
{
    // No case: the three lists with their fixed lines, the percentages 0 and 100.
    const Estrazioni vuoto = archivioOgniDueGiorni(20, {});
    const RisultatoCorsa r = corsa(vuoto, Metodo::OmbraStealth, 7, 3);
    EXPECT_TRUE(r.completata);
    EXPECT_EQ(r.bloccoPositivi.size(), 2);
    EXPECT_EQ(r.bloccoNegativi.size(), 3);
    EXPECT_EQ(r.gioco.size(), 6);
    EXPECT_TRUE(r.generale.contains(QStringLiteral("Percentuale esito negativo  : 100%")));
    EXPECT_TRUE(r.generale.contains(QStringLiteral("Casi con ambata non sortita : 0 su 0")));
    // A case on the archive's last draw: in play, nothing to scan.
    const RisultatoCorsa u = corsa(archivioOgniDueGiorni(20, {{20, casoBariCagliari}}), Metodo::OmbraStealth, 7, 3);
    EXPECT_EQ(storici(u.casiInGioco), std::vector<int>{20});
    EXPECT_TRUE(u.gioco.contains(QStringLiteral("PREVISIONE IN CORSO!!")));
    EXPECT_TRUE(u.gioco.contains(QStringLiteral("Nessuna ambo/ambetto estratto entro il periodo :(")));
}

TEST(CorsaStealth, PeriodoDegliUltimiMesiEVarianti)
{
    // 100 draws two days apart from 02/01/2021: July holds draws 91..100.
    // Months 2: June and July. A case in May (draw 70) is outside, one in June
    // (draw 80) with NAZIONALE for Form76 only, one in July on two traditional
    // wheels for both.
    const Estrazioni a = archivioOgniDueGiorni(100, {
                                                        {70, {{1, {9, 1, 2, 3, 4}}, {2, {1, 9, 2, 3, 4}}}},
                                                        {80, {{3, {9, 1, 2, 3, 4}}, {11, {1, 9, 2, 3, 4}}}},
                                                        {95, {{6, {1, 2, 9, 3, 4}}, {7, {9, 1, 2, 3, 4}}}},
                                                    });
    const RisultatoCorsa s = corsa(a, Metodo::OmbraStealth, 9, 18, 2);
    EXPECT_EQ(s.dataInizio, QStringLiteral("01/06/2021"));
    EXPECT_EQ(s.dataFine, dataOgniDueGiorni(100));
    EXPECT_EQ(storici(s.casi), (std::vector<int>{80, 95}));
    EXPECT_EQ(storici(s.casiInGioco), std::vector<int>{95});
    EXPECT_EQ(storici(s.casiNegativi), std::vector<int>{80});
    EXPECT_TRUE(s.gioco.contains(QStringLiteral("Lunghetta      :  54 -  6 - 60 - 45")));
    EXPECT_EQ(storici(corsa(a, Metodo::StealthDiametraleGemella, 9, 18, 2).casi), std::vector<int>{95});
}

TEST(CorsaStealth, AmbettiDiUnaCoppia)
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
        EXPECT_EQ(ambettiCoppia(c.x, c.y), c.attesi) << c.x << " " << c.y;
}

} // namespace
