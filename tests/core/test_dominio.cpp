/*
 * Checks the small domain helpers. These are win counts per kind of bet, the names and
 * abbreviations of numbers, wheels, months and kinds, the year-to-record mapping, and the version
 * line. It also drives the family of text-to-number readers from one table, each row giving the
 * expected result of every reader.
 */
#include "core/Dominio.h"
#include "core/ValoreNumerico.h"

#include <gtest/gtest.h>
#include <limits>

using namespace karvel;

TEST(Dominio, VinciteDiUnGruppoPerSorte)
{
    // rows: k = 0..5; columns: kinds 1..5
    const int atteso[6][5] = {{0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {2, 1, 0, 0, 0},
                              {3, 3, 1, 0, 0}, {4, 6, 4, 1, 0}, {5, 10, 10, 5, 1}};
    // The expected table is the binomial C(k, t), so k numbers drawn win C(k, t) bets of kind t;
    // for example k = 4, t = 2 gives 6, and t > k gives 0.
    for (int k = 0; k <= 5; ++k)
        for (int t = 1; t <= 5; ++t)
            EXPECT_EQ(vinciteSorte(t, k), atteso[k][t - 1]) << "k=" << k << " t=" << t;
}

TEST(Dominio, NomiNumeriEAnni)
{
    EXPECT_EQ(dueCifre(7), "07");
    EXPECT_EQ(dueCifre(90), "90");
    EXPECT_EQ(nomeRuota(1), "BARI");
    EXPECT_EQ(nomeRuota(11), "NAZIONALE");
    EXPECT_EQ(siglaRuota2(8), "RO");
    EXPECT_EQ(siglaRuota3(11), "NAZ");
    // Wheels run from 1 to 11; 0 and 12 give an empty name.
    EXPECT_TRUE(nomeRuota(0).isEmpty());
    EXPECT_TRUE(nomeRuota(12).isEmpty());
    EXPECT_EQ(nomeMese(13), "TUTTI I MESI");
    EXPECT_EQ(nomeSorte(4), "Quaderna");
    // Year records start at 1 for 1939, so 2026 maps to 2026 - 1938 = 88.
    EXPECT_EQ(recordAnno(1939), 1);
    EXPECT_EQ(recordAnno(2026), 88);
    EXPECT_EQ(estrazioneNazionale(3897), 1);
}

TEST(Dominio, RigaVersioneSenzaPuntoTraMinoreERevisione)
{
    // Minor and revision follow the dot back to back, so {1, 2, 10} reads 1.210.
    EXPECT_EQ(rigaVersione({1, 2, 3}), "Karvel versione 1.23");
    EXPECT_EQ(rigaVersione({1, 2, 10}), "Karvel versione 1.210");
    EXPECT_EQ(rigaVersione({2, 0, 5}), "Karvel versione 2.05");
}

// Both abbreviations of every wheel, and nothing else.
TEST(Dominio, RuotaDaSigla)
{
    const char *sigle[][2] = {{"BA", "BAR"}, {"CA", "CAG"}, {"FI", "FIR"}, {"GE", "GEN"}, {"MI", "MIL"}, {"NA", "NAP"},
                              {"PA", "PAL"}, {"RO", "ROM"}, {"TO", "TOR"}, {"VE", "VEN"}, {"RN", "NAZ"}};
    for (int r = 1; r <= 11; ++r)
        for (const char *s : sigle[r - 1])
            EXPECT_EQ(ruotaDaSigla(QString::fromLatin1(s)), r) << s;
    // Matching is exact: lower case, a leading blank, a partial or full name, or an unknown code
    // all give 0.
    for (const char *s : {"", "B", "XYZ", "BARI", "ba", "RM", " BA", "TU"})
        EXPECT_EQ(ruotaDaSigla(QString::fromLatin1(s)), 0) << s;
}

// Every variant of the one number reader on the same texts: huge, signed,
// blank, decimal and empty. Columns: valoreNumerico, valoreDecimale and
// valoreArrotondato with leading blanks, valoreArrotondato with blanks
// anywhere, valoreCampo16 (-99999 for none), valoreConEsponente, valoreCifre.
TEST(ValoreNumerico, OgniVarianteDelloStessoLettore)
{
    // Expected result of valoreConEsponente when the exponent overflows a double, as in 9e999.
    constexpr double Max = std::numeric_limits<double>::max();
    // Stands for the empty optional of valoreCampo16, which refuses texts outside the 16-bit
    // range, such as 32768.
    constexpr int Nessuno = -99999;
    const struct {
        const char *testo;
        int numerico;
        double decimale;
        int arrotondato, ovunque, campo16;
        double esponente;
        int cifre;
        bool inizia; // the text starts with a number (valoreConEsponente)
    } casi[] = {
        // text, numerico, decimale, arrotondato, ovunque, campo16, esponente, cifre, inizia
        {"", 0, 0, 0, 0, 0, 0, 0, false},
        {"   ", 0, 0, 0, 0, 0, 0, 0, false},
        {"abc", 0, 0, 0, 0, 0, 0, 0, false},
        {" -", 0, 0, 0, 0, 0, 0, 0, false},
        {"  12", 12, 12, 12, 12, 12, 12, 12, true},
        {"\t7", 7, 7, 7, 7, 7, 7, 7, true},
        {"0042", 42, 42, 42, 42, 42, 42, 42, true},
        {"-3 x", -3, -3, -3, -3, -3, -3, 3, true},
        {"+45", 45, 45, 45, 45, 45, 45, 45, true},
        {"  -0", 0, 0, 0, 0, 0, 0, 0, true},
        {"- 5", 0, 0, 0, -5, -5, 0, 5, false},
        {"1 2", 1, 1, 1, 12, 12, 1, 12, true},
        {"7x", 7, 7, 7, 7, 7, 7, 7, true},
        {"x7", 0, 0, 0, 0, 0, 0, 7, false},
        {"12/2024", 12, 12, 12, 12, 12, 12, 122024, true},
        {"7e5", 7, 7, 7, 7, 7, 700000, 75, true},
        {"2e", 2, 2, 2, 2, 2, 2, 2, true},
        {"1.9", 1, 1.9, 2, 2, 2, 1.9, 19, true},
        {"14.5", 14, 14.5, 14, 14, 14, 14.5, 145, true},
        {"15.5", 15, 15.5, 16, 16, 16, 15.5, 155, true},
        {"2.51", 2, 2.51, 3, 3, 3, 2.51, 251, true},
        {".5", 0, 0.5, 0, 0, 0, 0.5, 5, true},
        {"-.5", 0, -0.5, 0, 0, 0, -0.5, 5, true},
        {"7,5", 7, 7, 7, 7, 7, 7, 75, true},
        {"32767", 32767, 32767, 32767, 32767, 32767, 32767, 32767, true},
        {"-32768", -32768, -32768, -32768, -32768, -32768, -32768, 32768, true},
        {"32768", 32768, 32768, 32768, 32768, Nessuno, 32768, 32768, true},
        // Past the int's range: never wrapped into a small number.
        {"4294967298", 1000000000, 1e9, 1000000000, 1000000000, Nessuno, 4294967298.0, 1000000000, true},
        {"-99999999999999", -1000000000, -1e9, -1000000000, -1000000000, Nessuno, -99999999999999.0, 1000000000, true},
        {"99999999999999999999", 1000000000, 1e9, 1000000000, 1000000000, Nessuno, 1e20, 1000000000, true},
        {"9e999", 9, 9, 9, 9, 9, Max, 9999, true},
        {"٣", 0, 0, 0, 0, 0, 0, 0, false}, // an Arabic-Indic digit is not a digit of a box
    };
    for (const auto &c : casi) {
        const QString t = QString::fromUtf8(c.testo);
        SCOPED_TRACE(c.testo);
        // Values past the int range are clamped to plus or minus 1000000000, as the rows for
        // 4294967298 and -99999999999999 show.
        EXPECT_EQ(valoreNumerico(t), c.numerico);
        EXPECT_DOUBLE_EQ(valoreDecimale(t), c.decimale);
        // Ties go to the even neighbour: 14.5 gives 14, 15.5 gives 16 and .5 gives 0, while 2.51
        // gives 3.
        EXPECT_EQ(valoreArrotondato(t), c.arrotondato);
        // With blanks allowed anywhere, "1 2" reads 12 and "- 5" reads -5, whereas the default
        // stops at the first blank.
        EXPECT_EQ(valoreArrotondato(t, SpaziNumero::Ovunque), c.ovunque);
        EXPECT_EQ(valoreCampo16(t).value_or(Nessuno), c.campo16);
        // The flag starts as the opposite of the expected answer, so the check proves the call
        // writes it either way.
        bool numerico = !c.inizia;
        EXPECT_DOUBLE_EQ(valoreConEsponente(t, &numerico), c.esponente);
        EXPECT_EQ(numerico, c.inizia);
        EXPECT_EQ(valoreCifre(t), c.cifre);
    }
}
