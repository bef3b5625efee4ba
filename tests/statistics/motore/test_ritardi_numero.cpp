/*
 * Checks delay statistics of one number over a period, on one wheel or on all wheels. The
 * statistics cover the gaps between its hits, their counts by exact value and by delay class, its
 * frequency and its current delay. Archives come from archivioCon, and each Uscita gives a draw
 * number, a wheel and the numbers drawn there. The helper parametri fills only the fields
 * CalcolaRitardi reads. Further tests fix the class limits and captions, and check that
 * parametriRitardi brings read values into range, setting wheel or number to 0 when invalid so
 * that nothing is computed.
 */
#include "Archivi.h"
#include "statistics/motore/RitardiNumero.h"

#include <gtest/gtest.h>

using namespace karvel;
using karvel::test::archivioCon;
using karvel::test::Uscita;

namespace
{

// Fields not set keep ParametriAnalisi's defaults. Nazionale 1 leaves NAZIONALE out of all-wheel
// scans, and 0 brings it in.
ParametriAnalisi parametri(int ruota, int numero, int primo, int ultimo, int nazionale = 1)
{
    ParametriAnalisi p;
    p.ruota = ruota;
    p.numero = numero;
    p.primo = primo;
    p.ultimo = ultimo;
    p.nazionale = nazionale;
    return p;
}

// Hits of `numero` on BARI at the given draws.
std::vector<Uscita> usciteA(std::initializer_list<int> storici, int numero = 7)
{
    std::vector<Uscita> u;
    for (int s : storici)
        u.push_back({s, 1, {numero}});
    return u;
}

} // namespace

TEST(ClassiRitardo, CaptionComeMostrate)
{
    const char *attese[36] = {
        nullptr,          "Da     0 a     5", "Da     6 a   10", "Da   11 a   15", "Da   16 a   20", "Da   21 a   25",
        "Da   26 a   30", "Da   31 a   35",   "Da   36 a   40",  "Da   41 a   45", "Da   46 a   50", "Da   51 a   55",
        "Da   56 a   60", "Da   61 a   65",   "Da   66 a   70",  "Da   71 a   75", "Da   76 a   80", "Da   81 a   85",
        "Da   86 a   90", "Da   91 a   95",   "Da   96 a 100",   "Da 101 a 105",   "Da 106 a 110",   "Da 111 a 115",
        "Da 116 a 120",   "Da 121 a 125",     "Da 126 a 130",    "Da 131 a 135",   "Da 136 a 140",   "Da 141 a 150",
        "Da 151 a 160",   "Da 161 a 170",     "Da 171 a 180",    "Da 181 a 190",   "Da 191 a 200",   "Oltre 200"};
    // Index 0 of the captions is unused because classes start at 1. Bands are 5 wide up to 140,
    // then 10 wide up to 200, and the last one is open.
    for (int i = 1; i <= NumeroClassiRitardo; ++i)
        EXPECT_EQ(captionClasseRitardo(i), QString::fromLatin1(attese[i])) << "classe " << i;
}

TEST(ClassiRitardo, LimitiInclusi)
{
    // Each pair is {delay, class}. Both ends of a band are inclusive, every delay past 200 is
    // class 35, and a delay of -1 still maps to class 1.
    const std::pair<int, int> casi[] = {{0, 1},    {5, 1},    {6, 2},    {10, 2},    {11, 3},   {100, 20}, {101, 21},
                                        {140, 28}, {141, 29}, {150, 29}, {151, 30},  {190, 33}, {191, 34}, {200, 34},
                                        {201, 35}, {250, 35}, {251, 35}, {5000, 35}, {-1, 1}};
    for (const auto &[ritardo, classe] : casi)
        EXPECT_EQ(classeRitardo(ritardo), classe) << "ritardo " << ritardo;
    // Every class starts right after the previous one ends.
    for (int i = 1; i < NumeroClassiRitardo; ++i) {
        // The last class has no following class, so the loop stops one short of it.
        const auto [da, a] = limitiClasseRitardo(i);
        EXPECT_EQ(classeRitardo(da), i);
        EXPECT_EQ(classeRitardo(a), i);
        EXPECT_EQ(limitiClasseRitardo(i + 1).first, a + 1);
    }
}

TEST(RitardiNumero, ConteggiEsattiEPerClasse)
{
    // Two delays of 138 and three of 123 on BARI.
    int s = 0;
    std::vector<int> uscite;
    // A delay r means r draws without the number, so each hit sits r + 1 after the previous one.
    // The hits fall at 139, 263, 402, 526 and 650, and the period ends 10 draws later at 660.
    for (int r : {138, 123, 138, 123, 123}) {
        s += r + 1;
        uscite.push_back(s);
    }
    std::vector<Uscita> u;
    for (int x : uscite)
        u.push_back({x, 1, {7}});
    const int n = s + 10;
    const RisultatoRitardi r = CalcolaRitardi(archivioCon(n, u), parametri(1, 7, 1, n));
    ASSERT_TRUE(r.calcolato);
    // A delay of 138 falls in class 28 (136..140), and 123 falls in class 25 (121..125).
    EXPECT_EQ(r.conteggioClasse(28), 2);
    EXPECT_EQ(r.conteggioClasse(25), 3);
    EXPECT_EQ(r.frequenza, 5);
    EXPECT_EQ(r.ritardoAttuale, 10);
    // The current delay of 10 falls in class 2 (6..10).
    EXPECT_EQ(r.classeAttuale(), 2);
    // esatti holds {delay, count} pairs sorted by delay.
    EXPECT_EQ(r.esatti, (std::vector<std::pair<int, int>>{{123, 3}, {138, 2}}));
}

TEST(RitardiNumero, RitardoAttualeNellaSuaClasse)
{
    const std::pair<int, int> casi[] = {{3, 1}, {8, 2}, {146, 29}, {205, 35}};
    for (const auto &[attuale, classe] : casi) {
        const int n = 300;
        // A single hit at n - attuale leaves exactly attuale draws after it.
        const RisultatoRitardi r = CalcolaRitardi(archivioCon(n, usciteA({n - attuale})), parametri(1, 7, 1, n));
        EXPECT_EQ(r.ritardoAttuale, attuale);
        EXPECT_EQ(r.classeAttuale(), classe);
    }
}

TEST(RitardiNumero, RitardiOltreIlLimiteDellaTabellaEsatta)
{
    // Delays of 300 and 1000: class 35, and each keeps its own exact row.
    const int n = 1400;
    // The first delay counts the 300 draws before draw 301. The second is 1302 - 301 - 1 = 1000,
    // and the current delay is 1400 - 1302 = 98.
    const RisultatoRitardi r = CalcolaRitardi(archivioCon(n, usciteA({301, 1302})), parametri(1, 7, 1, n));
    EXPECT_EQ(r.conteggioClasse(35), 2);
    EXPECT_EQ(r.esatti, (std::vector<std::pair<int, int>>{{300, 1}, {1000, 1}}));
    EXPECT_EQ(r.ritardoAttuale, 98);
}

TEST(RitardiNumero, MaiUscito)
{
    // Only number 8 is drawn. Number 7 has no gaps, and its current delay is the whole period of
    // 40, which is class 8 (36..40).
    const RisultatoRitardi r = CalcolaRitardi(archivioCon(40, usciteA({3}, 8)), parametri(1, 7, 1, 40));
    EXPECT_EQ(r.frequenza, 0);
    EXPECT_TRUE(r.esatti.empty());
    for (int i = 1; i <= NumeroClassiRitardo; ++i)
        EXPECT_EQ(r.conteggioClasse(i), 0);
    EXPECT_EQ(r.ritardoAttuale, 40);
    EXPECT_EQ(r.classeAttuale(), 8);
}

TEST(RitardiNumero, TutteLeRuote)
{
    const int n = BaseNazionale + 20;
    const std::vector<Uscita> u = {{BaseNazionale + 3, 1, {7}}, {BaseNazionale + 3, 5, {7}}, {BaseNazionale + 8, 11, {7}}};
    const Estrazioni a = archivioCon(n, u);
    // Two wheels of the same draw: the second is a delay of 0.
    const RisultatoRitardi senza = CalcolaRitardi(a, parametri(RuotaTutte, 7, BaseNazionale + 1, n, 1));
    // The period starts at BaseNazionale + 1, so the hit at +3 has delay 2. The current delay is
    // 20 - 3 = 17.
    EXPECT_EQ(senza.esatti, (std::vector<std::pair<int, int>>{{0, 1}, {2, 1}}));
    EXPECT_EQ(senza.ritardoAttuale, 17);
    // With NAZIONALE considered its appearance counts too.
    const RisultatoRitardi con = CalcolaRitardi(a, parametri(RuotaTutte, 7, BaseNazionale + 1, n, 0));
    EXPECT_EQ(con.esatti, (std::vector<std::pair<int, int>>{{0, 1}, {2, 1}, {4, 1}}));
    EXPECT_EQ(con.ritardoAttuale, 12);
}

TEST(RitardiNumero, NazionaleDaUnPeriodoDel1939)
{
    const int n = BaseNazionale + 30;
    const Estrazioni a = archivioCon(n, {{BaseNazionale + 6, 11, {7}}, {BaseNazionale + 10, 11, {3, 7}}});
    // On NAZIONALE a period from draw 1 visits only the 30 draws after BaseNazionale. The hit at
    // +6 has delay 5, counted from +1, and the hit at +10 has delay 3. The current delay is 30 -
    // 10 = 20.
    const RisultatoRitardi r = CalcolaRitardi(a, parametri(11, 7, 1, n));
    EXPECT_EQ(r.visitate, 30);
    EXPECT_EQ(r.esatti, (std::vector<std::pair<int, int>>{{3, 1}, {5, 1}}));
    EXPECT_EQ(r.ritardoAttuale, 20);
}

TEST(RitardiNumero, ParametriSenzaRuotaONumeroNonCalcolanoNulla)
{
    const Estrazioni a = archivioCon(20, usciteA({5}));
    // A wheel of 0 or a number of 0 leaves the result not computed.
    EXPECT_FALSE(CalcolaRitardi(a, parametri(0, 7, 1, 20)).calcolato);
    EXPECT_FALSE(CalcolaRitardi(a, parametri(1, 0, 1, 20)).calcolato);

    struct Caso {
        ParametriAnalisi letti;
        int ruota, numero, primo, ultimo;
    };
    // Wheel 13 or a negative wheel becomes 0, and number 91 or a negative number becomes 0. A
    // start of 0 becomes 1, and an end past the 20 draws becomes 20. A start after the end gives
    // 1..20, and RuotaTutte is kept.
    const Caso casi[] = {
        {parametri(0, 7, 1, 20), 0, 7, 1, 20},
        {parametri(13, 7, 1, 20), 0, 7, 1, 20},
        {parametri(-2, 7, 1, 20), 0, 7, 1, 20},
        {parametri(1, 91, 1, 20), 1, 0, 1, 20},
        {parametri(1, -5, 1, 20), 1, 0, 1, 20},
        {parametri(1, 7, 0, 20), 1, 7, 1, 20},
        {parametri(1, 7, 5, 32000), 1, 7, 5, 20},
        {parametri(1, 7, 15, 4), 1, 7, 1, 20},
        {parametri(RuotaTutte, 7, 2, 9), RuotaTutte, 7, 2, 9},
    };
    for (const Caso &c : casi) {
        const ParametriAnalisi p = parametriRitardi(c.letti, 20);
        EXPECT_EQ(p.ruota, c.ruota);
        EXPECT_EQ(p.numero, c.numero);
        EXPECT_EQ(p.primo, c.primo);
        EXPECT_EQ(p.ultimo, c.ultimo);
        const RisultatoRitardi r = CalcolaRitardi(a, p);
        EXPECT_EQ(r.calcolato, c.ruota != 0 && c.numero != 0);
        // Even when nothing is computed, the current delay is never negative.
        EXPECT_GE(r.ritardoAttuale, 0);
    }
}
