// OMBRA SOMMA: the cases of two wheels at the same two positions, the case
// line, the forecast numbers, the order in which cases are handled, and a
// default run on the real archive against a count written in the test.

#include "methods/ArchiviMetodi.h"
#include "methods/somma/motore/OmbraSomma.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace karvel;
using namespace karvel::test;

namespace
{

ParametriCorsa parametri(const IndiceMesi &indice, int colpi = 18)
{
    ParametriCorsa p;
    p.mesi = static_cast<int>(indice.size());
    p.colpi = colpi;
    return p;
}

CasoMetodo casoNumeri(int aX, int aY, int bX, int bY)
{
    CasoMetodo c;
    c.numeri = {aX, aY, bX, bY};
    return c;
}

} // namespace

// The worked case: 45 and 50 at positions 1 and 3 of CAGLIARI (95), 2 and 3 at
// the same positions of PALERMO (the reduced sum 5).
TEST(OmbraSomma, CasoDiEsempioRigaEBlocco)
{
    const Estrazioni a = archivioOgniDueGiorni(712, {{712, {{2, {45, 0, 50, 0, 0}}, {7, {2, 0, 3, 0, 0}}}}});
    const IndiceMesi indice = costruisciIndiceMesi(a);
    const RisultatoCorsa r = eseguiCorsa(OmbraSomma(), parametri(indice), a, indice);
    const QString data = dataOgniDueGiorni(712);
    ASSERT_EQ(r.casi,
              QStringList{QStringLiteral("  712 ") + data + QStringLiteral("  2 45(  1) 50(  3) 95  7  2(  1)  3(  3)  5")});
    EXPECT_EQ(r.casi[0].size(), 60);
    EXPECT_EQ(r.analitica.mid(0, 6), (QStringList{QStringLiteral("====================Previsione n°    1 del ") + data +
                                                      QStringLiteral("===================="),
                                                  QStringLiteral("Ruote in gioco: CAGLIARI   e PALERMO   "),
                                                  QStringLiteral("Numeri in gioco per ambata:  55 - 59"),
                                                  QStringLiteral("Per ambata determinata giocare sulle posizioni:  1 e  3"),
                                                  QStringLiteral("Abbinamenti per ambo e ambetto:  25 - 52 - 35 - 53"),
                                                  QStringLiteral("Lunghetta      :  55 - 59 - 25 - 52 - 35 - 53")}));
    // The last draw: in play, its block in the play list.
    EXPECT_EQ(r.gioco.front(),
              QStringLiteral("================Previsione n°    1 del ") + data + QStringLiteral("================"));
}

TEST(OmbraSomma, NumeriDellaPrevisione)
{
    struct Caso {
        std::array<int, 4> numeri; // A at x, A at y, B at x, B at y
        std::array<int, 6> attesi;
    } casi[] = {
        {{45, 50, 2, 3}, {55, 59, 25, 52, 35, 53}},
        {{48, 50, 3, 5}, {35, 53, 55, 59, 0, 0}}, // the second pair repeats the first
        {{43, 52, 16, 79}, {77, 79, 0, 0, 0, 0}}, // all four figures 7
        {{13, 9, 13, 13}, {4, 40, 0, 0, 0, 0}},   // 94 becomes 4; the other pairs repeat it
    };
    OmbraSomma m;
    for (const Caso &c : casi) {
        const PrevisioneMetodo p = m.previsione(casoNumeri(c.numeri[0], c.numeri[1], c.numeri[2], c.numeri[3]));
        EXPECT_EQ(p.numeri, c.attesi) << c.numeri[0] << " " << c.numeri[1];
    }
}

// Three wheels matching at the same positions give three cases in wheel
// order; the cases of one draw are handled in the reverse of that order, and
// the oldest draw first.
TEST(OmbraSomma, TreRuoteTreCasiEOrdineDiTrattamento)
{
    const Estrazioni a = archivioOgniDueGiorni(40, {{10, {{1, {40, 50, 0, 0, 0}}, {4, {45, 45, 0, 0, 0}}, {9, {1, 89, 0, 0, 0}}}},
                                                    {20, {{3, {60, 30, 0, 0, 0}}, {5, {89, 1, 0, 0, 0}}}}});
    const IndiceMesi indice = costruisciIndiceMesi(a);
    OmbraSomma m({90, 90});
    const RisultatoCorsa r = eseguiCorsa(m, parametri(indice, 5), a, indice);
    ASSERT_EQ(r.casi.size(), 4);
    // Newest draw first; in one draw the order found: wheel pairs 1-4, 1-9, 4-9.
    EXPECT_EQ(r.casi[0].mid(16, 3), QStringLiteral("  3"));
    EXPECT_EQ(r.casi[1].mid(16, 3) + r.casi[1].mid(38, 3), QStringLiteral("  1  4"));
    EXPECT_EQ(r.casi[2].mid(16, 3) + r.casi[2].mid(38, 3), QStringLiteral("  1  9"));
    EXPECT_EQ(r.casi[3].mid(16, 3) + r.casi[3].mid(38, 3), QStringLiteral("  4  9"));
    // Handled from the last line up: n° 1 is wheels 4 and 9 of draw 10.
    const int primo = static_cast<int>(r.analitica.indexOf(QRegularExpression(QStringLiteral("^=+Previsione n°    1 del .*"))));
    ASSERT_GE(primo, 0);
    EXPECT_EQ(r.analitica[primo + 1], QStringLiteral("Ruote in gioco: GENOVA     e TORINO    "));
}

TEST(OmbraSomma, IntervalloVuotoNessunCaso)
{
    const Estrazioni a = archivioOgniDueGiorni(40, {{10, {{1, {40, 50, 0, 0, 0}}, {4, {45, 45, 0, 0, 0}}}}});
    const IndiceMesi indice = costruisciIndiceMesi(a);
    const RisultatoCorsa r = eseguiCorsa(OmbraSomma({120, 101}), parametri(indice), a, indice);
    EXPECT_TRUE(r.completata);
    EXPECT_TRUE(r.casi.isEmpty());
    EXPECT_EQ(r.generale[3], QStringLiteral("Previsioni totali           : 0"));
    EXPECT_EQ(r.generale[6], QStringLiteral("Casi con ambata non sortita : 0 su 0"));
}

// A default run (60 months, 18 draws) on the real archive: the cases and
// their outcome classes against a count made here from the text lines.
TEST(OmbraSomma, ArchivioRealeCasiEClassiContatiDalTesto)
{
    const std::vector<EstrazioneTesto> testo = estrazioniDaTesto(archivioReale());
    const Estrazioni a = leggiArchivioTesto(archivioReale()).archivio;
    const IndiceMesi indice = costruisciIndiceMesi(a);
    ParametriCorsa p;
    p.mesi = 60;
    p.colpi = 18;
    const RisultatoCorsa r = eseguiCorsa(OmbraSomma(), p, a, indice);

    // The period: the last 60 calendar months of the text.
    const int n = static_cast<int>(testo.size());
    const int prima = inizioUltimiMesi(testo, 60);
    int casi = 0, positivi = 0, negativi = 0, inGioco = 0;
    for (int somma = 89; somma <= 101; ++somma)
        for (int s = prima; s <= n; ++s) {
            const EstrazioneTesto &e = testo[static_cast<std::size_t>(s - 1)];
            for (int x = 1; x <= 4; ++x)
                for (int y = x + 1; y <= 5; ++y) {
                    std::vector<int> ruote;
                    for (int w = 1; w <= 11; ++w) {
                        const int t = e.numero(w, x) + e.numero(w, y);
                        if (t == somma || (somma > 90 && t == somma - 90))
                            ruote.push_back(w);
                    }
                    for (std::size_t i = 0; i < ruote.size(); ++i)
                        for (std::size_t j = i + 1; j < ruote.size(); ++j) {
                            ++casi;
                            int n1 = figuraNumero(e.numero(ruote[i], y)) * 10 + figuraNumero(e.numero(ruote[i], x));
                            if (n1 > 90)
                                n1 -= 90;
                            const int n2 = vertibileNumero(n1);
                            if (ambataUscita(testo, s, 18, ruote[i], ruote[j], n1, n2))
                                ++positivi;
                            else if (s > n - 18)
                                ++inGioco;
                            else
                                ++negativi;
                        }
                }
        }
    EXPECT_GT(casi, 500);
    EXPECT_EQ(r.statistiche.numeroCasi, casi);
    EXPECT_EQ(r.statistiche.casiPositivi, positivi);
    EXPECT_EQ(r.statistiche.casiNegativi, negativi);
    EXPECT_EQ(r.statistiche.previsioniInCorso, inGioco);
}
