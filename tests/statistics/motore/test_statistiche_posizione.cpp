/*
 * Checks statistics by extraction position, from the 1st to the 5th number of a wheel.
 * CalcolaMatricePosizioni builds one table per wheel and position, OrdinaMatrice sorts them, and
 * celleGriglia and celleRuota cut views from them. CalcolaPosizioniNumero follows one number at
 * every position of one wheel and keeps a text line per hit. The tests also cover the options
 * record built from a cell, and the year and draw lists used to pick a period. A gap here is the
 * distance in draws from the previous hit, or from the draw before the period starts.
 */
#include "Archivi.h"
#include "statistics/motore/StatistichePosizione.h"

#include <gtest/gtest.h>

using namespace karvel;
using karvel::test::archivioCon;

namespace
{

// The arguments follow this file's order (wheel, number, first, last) and are passed on in the
// callee's order (wheel, first, last, number).
ParametriAnalisi parametri(int ruota, int numero, int primo, int ultimo)
{
    return parametriNumeroPosizione(ruota, primo, ultimo, numero);
}

// A template, so it takes the vectors returned by both celleGriglia and celleRuota.
template <typename Righe> std::vector<int> numeri(const Righe &righe)
{
    std::vector<int> out;
    for (const StatisticaNumero &r : righe)
        out.push_back(r.numero);
    return out;
}

} // namespace

TEST(StatistichePosizione, UnaEstrazione)
{
    // On wheel 2, position p holds 11 * p. NAZIONALE holds 1..5 in draw 1, which lies before its
    // first draw.
    const Estrazioni a = archivioCon(1, {{1, 2, {11, 22, 33, 44, 55}}, {1, 11, {1, 2, 3, 4, 5}}});
    const MatricePosizioni m = CalcolaMatricePosizioni(a, 1, 1);
    for (int p = 1; p <= 5; ++p) {
        const TabellaRF &t = tabellaPosizione(m, p, 2);
        for (int n = 1; n <= 90; ++n) {
            const StatisticaNumero &r = t.delNumero(n);
            const bool uscito = n == 11 * p;
            EXPECT_EQ(r.frequenza, uscito ? 1 : 0);
            // A hit in draw 1 has current delay 0 and historic delay 1, while every other number
            // has delay 1 and no historic delay.
            EXPECT_EQ(r.ritardo, uscito ? 0 : 1);
            EXPECT_EQ(r.ritardoStorico, uscito ? 1 : 0);
        }
        // NAZIONALE before storico 3897 holds nothing, whatever the record says.
        EXPECT_EQ(tabellaPosizione(m, p, 11).delNumero(p).frequenza, 0);
        EXPECT_EQ(tabellaPosizione(m, p, 11).delNumero(p).ritardo, 0);
    }
}

TEST(StatistichePosizione, OrdinamentoGrigliaEVistaRuota)
{
    // BARI position 1: 9 twice, 4 and 6 once each.
    const Estrazioni a = archivioCon(12, {{2, 1, {9}}, {5, 1, {4}}, {7, 1, {9}}, {9, 1, {6}}});
    MatricePosizioni m = CalcolaMatricePosizioni(a, 1, 12);
    OrdinaMatrice(m, PerFrequenza);
    // Frequency descending: 9, then 4 and 6, then the never-drawn numbers from 1. Ties are broken
    // by the lower number.
    EXPECT_EQ(numeri(celleGriglia(m, 1, 1)), (std::vector<int>{9, 4, 6, 1, 2}));
    // The view of one wheel shows the table from the first row under the figures...
    std::vector<StatisticaNumero> ruota = celleRuota(m, 1, 1, PerFrequenza);
    ASSERT_EQ(ruota.size(), 90u);
    EXPECT_EQ(ruota[0].numero, 9);
    // ... and under key 0 from the last row, so the numbers run 1 to 90; the grid shows 90 to 86.
    OrdinaMatrice(m, PerNumero);
    EXPECT_EQ(numeri(celleGriglia(m, 1, 1)), (std::vector<int>{90, 89, 88, 87, 86}));
    ruota = celleRuota(m, 1, 1, PerNumero);
    EXPECT_EQ(ruota.front().numero, 1);
    EXPECT_EQ(ruota.back().numero, 90);
    // Historic delay: 9 has gaps 2 and 5; 4 has 5; 6 has 9.
    OrdinaMatrice(m, PerRitardoStorico);
    // Number 6 is first seen at draw 9, a gap of 9, which is larger than any gap of 9 or 4.
    EXPECT_EQ(celleGriglia(m, 1, 1)[0].numero, 6);
    EXPECT_EQ(celleGriglia(m, 1, 1)[0].ritardoStorico, 9);
    // Outside the matrix: nothing.
    EXPECT_TRUE(celleRuota(m, 6, 1, 1).empty());
    EXPECT_EQ(celleGriglia(m, 1, 12)[0].numero, 0);
}

TEST(StatistichePosizione, RigheDelleUscite)
{
    // 20 draws; number 9 at position 3 of TORINO in the 5th and 12th.
    const Estrazioni a = archivioCon(20, {{5, 9, {1, 2, 9}}, {12, 9, {3, 4, 9}}});
    const StatistichePosizioniNumero s = CalcolaPosizioniNumero(a, parametri(9, 9, 1, 20));
    ASSERT_TRUE(s.calcolato);
    const PosizioneNumero &p3 = s.posizione(3);
    EXPECT_EQ(p3.frequenza, 2);
    // The current delay is 20 - 12 = 8, and the historic delay is the larger of 5 and 12 - 5 = 7.
    EXPECT_EQ(p3.ritardo, 8);
    EXPECT_EQ(p3.ritardoStorico, 7);
    // Dates a week apart from 07/01/1939: the 5th is 04/02, the 12th 25/03.
    const QStringList attese = {
        QStringLiteral("Freq  Nr.Data estr. Rit"), QStringLiteral("   1   5 04/02/1939   5              5"),
        QStringLiteral("   2  12 25/03/1939   7             12"), QStringLiteral("Freq  Nr.Data estr. Rit")};
    EXPECT_EQ(p3.righe, attese);
    EXPECT_EQ(p3.righe[1].size(), LunghezzaRigaPosizioni);
    for (int p : {1, 2, 4, 5}) {
        EXPECT_EQ(s.posizione(p).frequenza, 0);
        EXPECT_EQ(s.posizione(p).ritardo, 20);
        EXPECT_EQ(s.posizione(p).ritardoStorico, 0);
        // With no hits, only the two header lines remain.
        EXPECT_EQ(s.posizione(p).righe.size(), 2);
    }
    // The order button reverses the list; twice gives the first order back (lines made 38 long).
    const QStringList una = invertiRighe(p3.righe);
    EXPECT_EQ(una[1], attese[2]);
    EXPECT_EQ(una[0], attese[0].leftJustified(38));
    EXPECT_EQ(invertiRighe(una), invertiRighe(invertiRighe(p3.righe)));
    EXPECT_EQ(invertiRighe(una)[1], attese[1]);
}

TEST(StatistichePosizione, NazionaleEParametriFuoriIntervallo)
{
    const int n = BaseNazionale + 104;
    const Estrazioni a = archivioCon(n, {{BaseNazionale + 4, 11, {1, 6}}});
    const StatistichePosizioniNumero s = CalcolaPosizioniNumero(a, parametri(11, 6, 1, n));
    // Characters 19..22 hold the gap. It is 4 because NAZIONALE's count starts at BaseNazionale,
    // not at draw 1.
    EXPECT_EQ(s.posizione(2).righe[1].mid(19, 4), QStringLiteral("   4"));
    EXPECT_EQ(s.posizione(2).ritardoStorico, 4);
    EXPECT_EQ(s.posizione(2).ritardo, 100);
    // Number 6 never appears at position 1, so its delay is the 104 NAZIONALE draws in the period.
    EXPECT_EQ(s.posizione(1).ritardo, 104);
    EXPECT_EQ(s.posizione(1).ritardoStorico, 0);

    struct Caso {
        ParametriAnalisi letti;
        int ruota, numero, primo, ultimo;
    };
    // Wheel 12 or 0 becomes 0, and number 0 or 95 becomes 0. An end past n is clamped to n, and a
    // start after the end gives 1..n.
    const Caso casi[] = {
        {parametri(12, 6, 1, n), 0, 6, 1, n}, {parametri(0, 6, 1, n), 0, 6, 1, n},      {parametri(3, 0, 1, n), 3, 0, 1, n},
        {parametri(3, 95, 1, n), 3, 0, 1, n}, {parametri(3, 6, -1, 99999), 3, 6, 1, n}, {parametri(3, 6, 50, 10), 3, 6, 1, n},
    };
    for (const Caso &c : casi) {
        const ParametriAnalisi p = parametriPosizioni(c.letti, n);
        EXPECT_EQ(p.ruota, c.ruota);
        EXPECT_EQ(p.numero, c.numero);
        EXPECT_EQ(p.primo, c.primo);
        EXPECT_EQ(p.ultimo, c.ultimo);
        // A result is computed only when both the wheel and the number are non-zero.
        EXPECT_EQ(CalcolaPosizioniNumero(a, p).calcolato, c.ruota != 0 && c.numero != 0);
    }
}

TEST(StatistichePosizione, Record88DaUnaCella)
{
    const RecordOpzioni r = parametriNumeroPosizione(11, 120, 7000, 42).record();
    // The wheel and the first and last draw fill the first three fields, and the number fills the
    // seventh. The others are 0.
    EXPECT_EQ(r.i, (std::array<int16_t, 8>{11, 120, 7000, 0, 0, 0, 42, 0}));
}

TEST(StatistichePosizione, ElenchiDegliAnni)
{
    EXPECT_EQ(testoAnnoPosizione(1939), QStringLiteral(" 1939"));
    // The flag picks the fallback for text that is not a valid year: 1939 when false, the given
    // current year when true. A leading space still parses.
    EXPECT_EQ(annoCorretto(QStringLiteral(" 1950"), false, 2026), 1950);
    EXPECT_EQ(annoCorretto(QStringLiteral("1900"), false, 2026), 1939);
    EXPECT_EQ(annoCorretto(QStringLiteral("3000"), false, 2026), 1939);
    EXPECT_EQ(annoCorretto(QStringLiteral("abc"), true, 2026), 2026);
    EXPECT_EQ(annoCorretto(QStringLiteral("1938"), true, 2026), 2026);

    IndiciArchivio indici;
    // 60 weekly draws from 07/01/1939.
    indici.estrazioni = costruisciIndiceEstrazioni(archivioCon(60, {}));
    indici.anni = costruisciIndiceAnni(archivioCon(60, {}));
    const std::vector<QString> su = righeEstrazioniAnno(indici, 1939, false);
    // Weekly from 07/01, 1939 holds 52 draws.
    ASSERT_EQ(su.size(), 52u);
    // Each line holds the draw's ordinal in its year, its date and its storico right-aligned, 19
    // characters in all.
    EXPECT_EQ(su.front(), QStringLiteral("001 07/01/1939    1"));
    EXPECT_EQ(su.front().size(), 19);
    // With true the list runs from the latest draw: 1940's eighth draw, storico 60.
    const std::vector<QString> giu = righeEstrazioniAnno(indici, 1940, true);
    EXPECT_EQ(giu.front(), QStringLiteral("008 24/02/1940   60"));
    EXPECT_EQ(storicoDaRigaPosizione(giu.front()), 60);
    // Text that is not a list line gives 0, and so does an empty string.
    EXPECT_EQ(storicoDaRigaPosizione(QStringLiteral("qualcosa")), 0);
    EXPECT_EQ(storicoDaRigaPosizione(QString()), 0);
    EXPECT_EQ(siglaRuotaPosizione(8), QStringLiteral("RM"));
    EXPECT_EQ(siglaRuotaPosizione(11), QStringLiteral("RN"));
    EXPECT_EQ(nomePosizione(3), QStringLiteral("3° estratto"));
}
