// Number transforms and case-line fields of the methods, on the values that
// Lotto tradition fixes for them.

#include "methods/common/motore/RigaCaso.h"
#include "methods/common/motore/Trasformazioni.h"

#include <gtest/gtest.h>
#include <set>

namespace karvel
{
namespace
{

// The table fixes the digit swap and its exceptions: a single digit gains a trailing zero, and
// numbers whose swap would leave 1..90 or give back themselves are paired instead (19 and 11, 33
// and 39, 88 and 89). Three digits give empty text, and blanks around the digits are dropped
// first.
TEST(Vertibile, TabellaDeiValori)
{
    const struct {
        QString ingresso;
        QString atteso;
    } casi[] = {
        {"1", "10"},  {"9", "90"},  {"10", "01"}, {"12", "21"}, {"19", "11"},  {"11", "19"},
        {"33", "39"}, {"39", "33"}, {"89", "88"}, {"88", "89"}, {"90", "09"},  {"45", "54"},
        {"99", "99"}, {"0", "00"},  {"", ""},     {"123", ""},  {" 7 ", "70"}, {"  80", "08"},
    };
    for (const auto &c : casi)
        EXPECT_EQ(Vertibile(c.ingresso), c.atteso) << c.ingresso.toStdString();
    // valoreVertibile reads the swapped text back as a number, so 90 gives "09", that is 9.
    EXPECT_EQ(valoreVertibile(90), 9);
    EXPECT_EQ(valoreVertibile(80), 8);
    EXPECT_EQ(valoreNumerico(Vertibile(QString())), 0);
}

// Checked number by number, the numeric swap stays in 1..90, never returns its input and undoes
// itself, so it splits 1..90 into 45 pairs.
TEST(Vertibile, SuUnoNovantaAccoppiaSenzaPuntiFissi)
{
    for (int n = 1; n <= 90; ++n) {
        const int v = valoreVertibile(n);
        ASSERT_GE(v, 1) << n;
        ASSERT_LE(v, 90) << n;
        EXPECT_NE(v, n) << n;
        EXPECT_EQ(valoreVertibile(v), n) << n;
    }
}

TEST(Figura, TabellaEFigureAccostate)
{
    const struct {
        int numero;
        QString atteso;
    } casi[] = {{1, "1"},  {9, "9"},  {10, "1"}, {19, "1"}, {29, "2"}, {35, "8"},
                {47, "2"}, {90, "9"}, {99, "9"}, {0, "0"},  {100, ""}};
    for (const auto &c : casi)
        EXPECT_EQ(Figura(c.numero), c.atteso) << c.numero;
    // Blanks inside the text are skipped before the figure is taken: 47 gives 4 + 7 = 11, then 1 +
    // 1 = 2.
    EXPECT_EQ(Figura(QStringLiteral(" 4 7")), "2");
    // Digital root for every Lotto number.
    for (int n = 1; n <= 90; ++n)
        EXPECT_EQ(valoreNumerico(Figura(n)), 1 + (n - 1) % 9) << n;
    // The two figures become tens and units: 35 has figure 8 and 47 figure 2, giving 82; 99 and 98
    // give 98, which one subtraction of 90 brings to 8.
    EXPECT_EQ(FigureAccostate(35, 47), 82);
    EXPECT_EQ(FigureAccostate(99, 98), 98);
    EXPECT_EQ(Fuori90(FigureAccostate(99, 98), ModoFuori90::Una), 8);
}

// Una subtracts 90 once from values above 90 (270 gives 180). Ripetuta keeps subtracting until the
// value is at most 90 (8100 gives 90). Rialzo adds 90 to values of 0 or less (-9 gives 81) and
// leaves values above 90 as they are.
TEST(Fuori90, LeTreForme)
{
    const struct {
        int x;
        ModoFuori90 modo;
        int atteso;
    } casi[] = {
        {180, ModoFuori90::Una, 90},     {91, ModoFuori90::Una, 1},        {90, ModoFuori90::Una, 90},
        {270, ModoFuori90::Una, 180},    {270, ModoFuori90::Ripetuta, 90}, {8100, ModoFuori90::Ripetuta, 90},
        {181, ModoFuori90::Ripetuta, 1}, {-89, ModoFuori90::Rialzo, 1},    {0, ModoFuori90::Rialzo, 90},
        {-9, ModoFuori90::Rialzo, 81},   {5, ModoFuori90::Rialzo, 5},      {95, ModoFuori90::Rialzo, 95},
    };
    for (const auto &c : casi)
        EXPECT_EQ(Fuori90(c.x, c.modo), c.atteso) << c.x << " " << static_cast<int>(c.modo);
}

// Neighbours wrap around, so 1 and 90 are neighbours; a number is not its own neighbour, and a gap
// of two is too wide.
TEST(VicinoAmbetto, VicinanzaCiclica)
{
    EXPECT_TRUE(VicinoAmbetto(1, 90));
    EXPECT_TRUE(VicinoAmbetto(90, 1));
    EXPECT_TRUE(VicinoAmbetto(45, 46));
    EXPECT_TRUE(VicinoAmbetto(46, 45));
    EXPECT_FALSE(VicinoAmbetto(1, 89));
    EXPECT_FALSE(VicinoAmbetto(45, 45));
    EXPECT_FALSE(VicinoAmbetto(45, 47));
    // Every number has exactly two neighbours.
    for (int a = 1; a <= 90; ++a) {
        int vicini = 0;
        for (int b = 1; b <= 90; ++b)
            vicini += VicinoAmbetto(a, b) ? 1 : 0;
        EXPECT_EQ(vicini, 2) << a;
    }
}

// Dieci pads each name to ten characters, while Spazio adds a single blank; wheel numbers outside
// 1..11 give empty text.
TEST(NomiRuote, DueFormeESigle)
{
    EXPECT_EQ(NomiRuote(1, FormaNomiRuote::Dieci), "BARI      ");
    EXPECT_EQ(NomiRuote(11, FormaNomiRuote::Dieci), "NAZIONALE ");
    EXPECT_EQ(NomiRuote(1, FormaNomiRuote::Spazio), "BARI ");
    EXPECT_EQ(NomiRuote(5, FormaNomiRuote::Spazio), "MILANO ");
    EXPECT_EQ(NomiRuote(11, FormaNomiRuote::Spazio), "NAZIONALE ");
    EXPECT_EQ(NomiRuote(0, FormaNomiRuote::Spazio), "");
    EXPECT_EQ(NomiRuote(12, FormaNomiRuote::Dieci), "");
    const QStringList dieci = tabellaNomiRuote(FormaNomiRuote::Dieci);
    ASSERT_EQ(dieci.size(), 11);
    for (const QString &n : dieci)
        EXPECT_EQ(n.size(), 10) << n.toStdString();
    const QStringList sigle = {"BAR", "CAG", "FIR", "GEN", "MIL", "NAP", "PAL", "ROM", "TOR", "VEN", "NAZ"};
    for (int r = 1; r <= 11; ++r) {
        EXPECT_EQ(SigleRuote(r), sigle[r - 1]);
        EXPECT_EQ(ruotaDaSigla(QStringView(dieci[r - 1]).left(3)), r);
    }
}

TEST(RigaCaso, CampiNumericiEDate)
{
    // campoNumero right-aligns the number in the width and, when the number is wider, keeps its
    // leftmost characters (123 in width 2 gives "12").
    EXPECT_EQ(campoNumero(7, 3), "  7");
    EXPECT_EQ(campoNumero(123, 2), "12");
    EXPECT_EQ(campoNumero(123, 3), "123");
    EXPECT_EQ(campoNumero(-5, 3), " -5");
    const QString riga = QStringLiteral("  7 - 82(12/03/2020) 6215");
    // Fields take a 1-based start and a width: characters 1 to 3 hold "  7", and the date starts
    // at 10.
    EXPECT_EQ(valoreCampo(riga, 1, 3), 7);
    EXPECT_EQ(valoreCampo(riga, 7, 2), 82);
    EXPECT_EQ(testoCampo(riga, 10, 10), "12/03/2020");
    EXPECT_EQ(valoreCampo(riga, 22, 5), 6215);
    EXPECT_EQ(valoreCampo(riga, 24, 10), 15); // the field runs past the end of the line
    EXPECT_EQ(valoreCampo(riga, 40, 3), 0);   // past the end
    EXPECT_EQ(valoreCampo(QStringLiteral("abc"), 1, 3), 0);
    EXPECT_EQ(valoreCampo(QStringLiteral(" 1 2"), 1, 4), 12); // blanks ignored
    // The dd/mm/yyyy field at 10 becomes the key yyyymmdd.
    EXPECT_EQ(chiaveData(riga, 10), "20200312");
}

TEST(RigaCaso, OrdinePerDataStabile)
{
    QStringList righe = {
        QStringLiteral("a 05/01/2021"), QStringLiteral("b 28/12/2020"), QStringLiteral("c 05/01/2021"),
        QStringLiteral("d 30/12/2020"), QStringLiteral("e 01/02/1999"),
    };
    // Sorting on the date at column 3 puts the year first, so 28/12/2020 precedes 05/01/2021, and
    // keeps a ahead of c, whose dates are equal.
    ordinaPerData(righe, 3);
    EXPECT_EQ(righe, QStringList({"e 01/02/1999", "b 28/12/2020", "d 30/12/2020", "a 05/01/2021", "c 05/01/2021"}));
}

} // namespace
} // namespace karvel
