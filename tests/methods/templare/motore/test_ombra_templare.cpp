// OMBRA TEMPLARE: the cases of two numbers of two wheels adding up to a sum of
// the interval, the 42-character case line, the forecast numbers, the order
// of the cases, the work files' bytes, and a default run on the real archive
// against a count written in the test.

#include "methods/ArchiviMetodi.h"
#include "methods/templare/motore/FileLavoroTemplare.h"
#include "methods/templare/motore/OmbraTemplare.h"
#include "support/Interruzione.h"

#include <gtest/gtest.h>

using namespace karvel;
using namespace karvel::test;

namespace
{

ParametriCorsa parametriTemplare(const IndiceMesi &indice, int colpi = 18)
{
    ParametriCorsa p;
    p.mesi = static_cast<int>(indice.size());
    p.colpi = colpi;
    return p;
}

} // namespace

TEST(OmbraTemplare, NumeriDellaPrevisione)
{
    struct Caso {
        int a, b;
        std::array<int, 6> attesi;
    } casi[] = {
        {90, 88, {79, 77, 11, 19, 10, 12}}, {88, 90, {79, 77, 11, 19, 10, 12}}, // a figure 9 goes second
        {89, 90, {89, 88, 1, 10, 0, 2}},                                        // five numbers: slot 5 stays empty
        {85, 86, {45, 54, 44, 46, 0, 0}},                                       // four numbers
        {9, 90, {9, 90, 18, 81, 80, 82}},                                       // figures 9 and 9
        {10, 9, {19, 11, 17, 71, 70, 72}},  {10, 10, {11, 19, 77, 79, 78, 80}},
        {8, 10, {81, 18, 9, 90, 8, 10}},    {50, 0, {50, 5, 4, 40, 39, 41}}, // NAZIONALE 0
    };
    for (const Caso &c : casi)
        EXPECT_EQ(OmbraTemplare::previsioneNumeri(c.a, c.b).numeri, c.attesi) << c.a << " " << c.b;
}

// 90 second on MILANO and 88 fourth on TORINO (178): the case line, the head
// of its block with the abbinamenti of the first ambata, and the lunghetta.
TEST(OmbraTemplare, CasoDiEsempioRigaEBlocco)
{
    const Estrazioni a = archivioOgniDueGiorni(1200, {{1200, {{5, {1, 90, 2, 3, 4}}, {9, {5, 6, 7, 88, 8}}}}});
    const IndiceMesi indice = costruisciIndiceMesi(a);
    const RisultatoCorsa r = eseguiCorsa(OmbraTemplare(), parametriTemplare(indice), a, indice);
    const QString data = dataOgniDueGiorni(1200);
    ASSERT_EQ(r.casi, QStringList{QStringLiteral(" 1200 ") + data + QStringLiteral("   5  9 90(  2) 88(  4)178")});
    EXPECT_EQ(r.casi[0].size(), 42);
    EXPECT_EQ(r.analitica.mid(2, 5), (QStringList{QStringLiteral("Numeri in gioco per ambata:  79 - 77"),
                                                  QStringLiteral("Per ambata determinata giocare sulle posizioni:  2 e  4"),
                                                  QStringLiteral("Abbinamenti per ambo e ambetto:  79 - 11 e 79 - 19"),
                                                  QStringLiteral("Lunghetta      :  79 - 77 - 11 - 19 - 10 - 12"),
                                                  QStringLiteral("          V I N C I T E  O T T E N U T E :")}));
    EXPECT_EQ(r.gioco.front(),
              QString(15, QLatin1Char('=')) + QStringLiteral("Previsione n°    1 del ") + data + QString(17, QLatin1Char('=')));
    EXPECT_EQ(r.gioco[r.gioco.size() - 1],
              QString(27, QLatin1Char('=')) + QStringLiteral("FINE RICERCA") + QString(26, QLatin1Char('=')));
    // Five numbers: the lunghetta skips the empty slot.
    const Estrazioni b = archivioOgniDueGiorni(40, {{40, {{1, {89, 0, 0, 0, 0}}, {2, {90, 0, 0, 0, 0}}}}});
    const IndiceMesi ib = costruisciIndiceMesi(b);
    const RisultatoCorsa s = eseguiCorsa(OmbraTemplare(), parametriTemplare(ib), b, ib);
    EXPECT_TRUE(s.analitica.contains(QStringLiteral("Lunghetta      :  89 - 88 -  1 - 10 -  2")));
    EXPECT_TRUE(s.analitica.contains(QStringLiteral("Abbinamenti per ambo e ambetto:  89 -  1 e 89 - 10")));
}

// Two cases in one draw (sums 175 and 176) stand in the order found and are
// handled the other way round; the work files hold the records of the run.
TEST(OmbraTemplare, DueCasiInUnaEstrazioneEFileDiLavoro)
{
    // Draw 10: 85 + 90 = 175 (BARI-CAGLIARI), 86 + 90 = 176 (FIRENZE-CAGLIARI).
    // Draw 12: 55 on CAGLIARI, an ambata of the 176 case (figures 5 and 9: 59, 55).
    const Estrazioni a = archivioOgniDueGiorni(
        30, {{10, {{1, {85, 0, 0, 0, 0}}, {2, {0, 90, 0, 0, 0}}, {3, {0, 0, 86, 0, 0}}}}, {12, {{2, {0, 55, 0, 0, 0}}}}});
    const IndiceMesi indice = costruisciIndiceMesi(a);
    CartellaTemporanea t;
    ScritturaFileTemplare file(t.cartella());
    const RisultatoCorsa r = eseguiCorsa(OmbraTemplare(), parametriTemplare(indice, 5), a, indice, &file);
    const QString d = dataOgniDueGiorni(10);
    ASSERT_EQ(r.casi, (QStringList{QStringLiteral("   10 ") + d + QStringLiteral("   1  2 85(  1) 90(  2)175"),
                                   QStringLiteral("   10 ") + d + QStringLiteral("   2  3 90(  2) 86(  3)176")}));
    // n° 1 is the 176 case, found last.
    EXPECT_EQ(r.analitica[1], QStringLiteral("Ruote in gioco: CAGLIARI   e FIRENZE   "));
    EXPECT_EQ(r.statistiche.casiPositivi, 1);
    EXPECT_EQ(t.leggi(QStringLiteral("OTCT01.Dat")), (r.casi[0] + r.casi[1]).toLatin1());
    EXPECT_EQ(t.leggi(QStringLiteral("OTAS01.Dat")), QByteArray("   10  2 55 55  2  3"));
    EXPECT_EQ(t.leggi(QStringLiteral("OTEP01.Dat")), ("   10 " + d + "  2  3").toLatin1());
    EXPECT_EQ(t.leggi(QStringLiteral("OTEP01.Dat")).size(), 22);

    // No case: the three files exist, empty; the next run's removal clears them first.
    ScritturaFileTemplare vuoto(t.cartella());
    QString rimasto;
    ASSERT_TRUE(rimuoviFileLavoroTemplare(t.cartella(), &rimasto));
    EXPECT_FALSE(QFile::exists(t.percorso(QStringLiteral("OTCT01.Dat"))));
    eseguiCorsa(OmbraTemplare({1, 2}), parametriTemplare(indice, 5), a, indice, &vuoto);
    for (const QString &nome : FileLavoroTemplare) {
        EXPECT_TRUE(QFile::exists(t.percorso(nome))) << nome.toStdString();
        EXPECT_TRUE(t.leggi(nome).isEmpty()) << nome.toStdString();
    }

    // The three are one set. Before, each was replaced on its own: a crash
    // after the first left the run's case lines with no ambata hits and no
    // positive cases beside them. Stopped after the journal or any of the
    // three renames, the next start finds the whole set of the run.
    for (int k = 0; k <= 3; ++k) {
        CartellaTemporanea u;
        ScritturaFileTemplare interrotta(u.cartella());
        ASSERT_EQ(eseguiInterrotto(k,
                                   [&] {
                                       eseguiCorsa(OmbraTemplare(), parametriTemplare(indice, 5), a, indice, &interrotta);
                                       return true;
                                   }),
                  FineFiglio::Fermato)
            << k;
        ASSERT_TRUE(ScritturaAtomica::completaInterrotta(u.cartella().radice())) << k;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(u.leggi(FileLavoroTemplare[static_cast<std::size_t>(i)]), file.contenuto(i)) << k << " " << i;
    }
}

// A default run (60 months, 18 draws) on the real archive: the cases and
// their outcome classes against a count made here from the text lines.
TEST(OmbraTemplare, ArchivioRealeCasiEClassiContatiDalTesto)
{
    const std::vector<EstrazioneTesto> testo = estrazioniDaTesto(archivioReale());
    const Estrazioni a = leggiArchivioTesto(archivioReale()).archivio;
    const IndiceMesi indice = costruisciIndiceMesi(a);
    ParametriCorsa p;
    p.mesi = 60;
    p.colpi = 18;
    const RisultatoCorsa r = eseguiCorsa(OmbraTemplare(), p, a, indice);

    const int n = static_cast<int>(testo.size());
    const int prima = inizioUltimiMesi(testo, 60);
    int casi = 0, positivi = 0, negativi = 0, inGioco = 0;
    for (int somma = 175; somma <= 179; ++somma)
        for (int s = prima; s <= n; ++s) {
            const EstrazioneTesto &e = testo[static_cast<std::size_t>(s - 1)];
            for (int ra = 1; ra <= 10; ++ra)
                for (int rb = ra + 1; rb <= 11; ++rb)
                    for (int i = 1; i <= 5; ++i)
                        for (int j = 1; j <= 5; ++j) {
                            if (e.numero(ra, i) + e.numero(rb, j) != somma)
                                continue;
                            ++casi;
                            int fa = figuraNumero(e.numero(ra, i)), fb = figuraNumero(e.numero(rb, j));
                            if (fa == 9)
                                std::swap(fa, fb);
                            int n1 = fa * 10 + fb;
                            if (n1 > 90)
                                n1 -= 90;
                            const int n2 = vertibileNumero(n1);
                            if (ambataUscita(testo, s, 18, ra, rb, n1, n2))
                                ++positivi;
                            else if (s > n - 18)
                                ++inGioco;
                            else
                                ++negativi;
                        }
        }
    EXPECT_GT(casi, 2000);
    EXPECT_EQ(r.statistiche.numeroCasi, casi);
    EXPECT_EQ(r.statistiche.casiPositivi, positivi);
    EXPECT_EQ(r.statistiche.casiNegativi, negativi);
    EXPECT_EQ(r.statistiche.previsioniInCorso, inGioco);
}
