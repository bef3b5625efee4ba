#include "core/Dominio.h"
#include "core/ValoreNumerico.h"

#include <gtest/gtest.h>

using namespace karvel;

TEST(Dominio, VinciteDiUnGruppoPerSorte)
{
    // rows: k = 0..5; columns: kinds 1..5
    const int atteso[6][5] = {{0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {2, 1, 0, 0, 0},
                              {3, 3, 1, 0, 0}, {4, 6, 4, 1, 0}, {5, 10, 10, 5, 1}};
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
    EXPECT_TRUE(nomeRuota(0).isEmpty());
    EXPECT_TRUE(nomeRuota(12).isEmpty());
    EXPECT_EQ(nomeMese(13), "TUTTI I MESI");
    EXPECT_EQ(nomeSorte(4), "Quaderna");
    EXPECT_EQ(recordAnno(1939), 1);
    EXPECT_EQ(recordAnno(2026), 88);
    EXPECT_EQ(estrazioneNazionale(3897), 1);
}

TEST(Dominio, RigaVersioneSenzaPuntoTraMinoreERevisione)
{
    EXPECT_EQ(rigaVersione({1, 2, 3}), "Karvel versione 1.23");
    EXPECT_EQ(rigaVersione({1, 2, 10}), "Karvel versione 1.210");
    EXPECT_EQ(rigaVersione({2, 0, 5}), "Karvel versione 2.05");
}

TEST(ValoreNumerico, IlNumeroInTestaAlTesto)
{
    const struct {
        const char *testo;
        int valore;
    } casi[] = {
        {"", 0},    {"   ", 0},      {"abc", 0},   {"12", 12},  {"  12", 12},
        {"\t7", 7}, {"-3 x", -3},    {"+45", 45},  {"- 5", 0},  {"7e5", 7},
        {"1.9", 1}, {"12/2024", 12}, {"0042", 42}, {"  -0", 0}, {"99999999999999", 1000000000},
        {"٣", 0}, // an Arabic-Indic digit is not a digit of a box
    };
    for (const auto &c : casi)
        EXPECT_EQ(valoreNumerico(QString::fromUtf8(c.testo)), c.valore) << '"' << c.testo << '"';
}
