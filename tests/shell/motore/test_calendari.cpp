#include "core/Archivio.h"
#include "core/Record.h"
#include "shell/motore/Calendari.h"
#include "support/Fixture.h"

#include <gtest/gtest.h>

using namespace karvel;
using karvel::test::archivioDi;
using karvel::test::CartellaTemporanea;

namespace
{
// The rows of a month as text, e.g. "w10: . . . . . . 1".
std::vector<std::string> righe(const MeseCalendario &m)
{
    std::vector<std::string> out;
    for (int r = 0; r < 6; ++r) {
        std::string s = "w" + std::to_string(m.settimana[static_cast<std::size_t>(r)]) + ":";
        for (int c = 0; c < 7; ++c) {
            const int d = m.giorno[static_cast<std::size_t>(7 * r + c)];
            s += " " + (d ? std::to_string(d) : std::string("."));
        }
        out.push_back(s);
    }
    return out;
}
} // namespace

TEST(CalendarioMese, SettimaneDaLunediENumerazioneNonIso)
{
    struct Caso {
        QDate data;
        int settimana;
    };
    const Caso casi[] = {
        {{2026, 1, 1}, 1},                          // a Thursday: ISO would say week 1 too
        {{2026, 1, 4}, 1},                          // Sunday closes week 1
        {{2026, 1, 5}, 2},                          // Monday opens week 2
        {{2021, 1, 1}, 1},                          // a Friday: ISO week 53 of 2020
        {{2021, 1, 4}, 2},                          // ISO week 1
        {{2023, 1, 1}, 1},                          // a Sunday, alone in week 1
        {{2023, 1, 2}, 2},    {{2000, 12, 31}, 53}, // leap year from Saturday
        {{2012, 12, 31}, 54},                       // leap year from Sunday: the only way to week 54
        {{2026, 12, 14}, 51},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(numeroSettimana(c.data), c.settimana) << c.data.toString().toStdString();
}

TEST(CalendarioMese, MesiVeri)
{
    // March 2026: 31 days from a Sunday, so the 1 sits in column 7 and six rows are needed.
    const MeseCalendario marzo = calcolaMese(2026, 3, QDate(2026, 3, 1));
    EXPECT_EQ(righe(marzo), (std::vector<std::string>{
                                "w9: . . . . . . 1",
                                "w10: 2 3 4 5 6 7 8",
                                "w11: 9 10 11 12 13 14 15",
                                "w12: 16 17 18 19 20 21 22",
                                "w13: 23 24 25 26 27 28 29",
                                "w14: 30 31 . . . . .",
                            }));
    EXPECT_EQ(marzo.righe, 6);
    EXPECT_EQ(marzo.cellaOggi, 6); // today on the 1st

    // February 2021: 28 days from a Monday, four rows and four week numbers.
    const MeseCalendario feb21 = calcolaMese(2021, 2, QDate(2026, 12, 14));
    EXPECT_EQ(feb21.righe, 4);
    EXPECT_EQ(feb21.settimana, (std::array<int, 6>{6, 7, 8, 9, 0, 0}));
    EXPECT_EQ(feb21.giorno[0], 1);
    EXPECT_EQ(feb21.giorno[27], 28);
    EXPECT_EQ(feb21.giorno[28], 0);
    EXPECT_EQ(feb21.cellaOggi, -1);

    // February 2024, leap, from a Thursday: the 29 on a Thursday of row 5.
    const MeseCalendario feb24 = calcolaMese(2024, 2, QDate(2024, 2, 29));
    EXPECT_EQ(feb24.giorno[3], 1);
    EXPECT_EQ(feb24.giorno[31], 29);
    EXPECT_EQ(feb24.cellaOggi, 31);
    EXPECT_EQ(feb24.righe, 5);
    EXPECT_EQ(feb24.settimana, (std::array<int, 6>{5, 6, 7, 8, 9, 0}));

    // December 2012 ends in week 54; January starts again from 1.
    EXPECT_EQ(calcolaMese(2012, 12, {}).settimana[5], 54);
    EXPECT_EQ(calcolaMese(2013, 1, {}).settimana[0], 1);
}

TEST(CalendarioMese, PassiDiMeseAlCambioDAnno)
{
    int a = 1939, m = 1;
    mesePrecedente(a, m);
    EXPECT_EQ(std::pair(a, m), std::pair(1938, 12));
    meseSuccessivo(a, m);
    EXPECT_EQ(std::pair(a, m), std::pair(1939, 1));
    a = AnnoMassimoCalendario, m = 12;
    meseSuccessivo(a, m);
    EXPECT_EQ(std::pair(a, m), std::pair(AnnoMassimoCalendario, 12));
}

TEST(CalendarioMese, GiorniDiEstrazioneDallaTabellaMesi)
{
    CartellaTemporanea t;
    const Estrazioni archivio = archivioDi({
        {"28/12/1939", {}},
        {"02/01/1940", {}},
        {"09/01/1940", {}},
        {"09/01/1940", {}}, // a second draw on the same day
        {"03/02/1940", {}},
    });
    t.scrivi(CartellaProgramma::Archivio, codificaTutti(archivio));
    ASSERT_TRUE(ricostruisciIndici(t.cartella()));

    const auto gennaio = giorniEstrazione(t.cartella(), 1940, 1);
    std::map<int, int> segnati;
    for (int d = 1; d <= 31; ++d)
        if (gennaio[static_cast<std::size_t>(d)])
            segnati[d] = gennaio[static_cast<std::size_t>(d)];
    EXPECT_EQ(segnati, (std::map<int, int>{{2, 2}, {9, 4}})); // the later of the two
    EXPECT_EQ(giorniEstrazione(t.cartella(), 1939, 12)[28], 1);

    for (const auto &[anno, mese] : {std::pair(1938, 12), std::pair(1940, 3), std::pair(1941, 1)}) {
        const auto vuoto = giorniEstrazione(t.cartella(), anno, mese);
        EXPECT_TRUE(std::all_of(vuoto.begin(), vuoto.end(), [](int s) { return s == 0; })) << anno << "/" << mese;
    }
}

TEST(CalendarioAnno, ColonneDiSettimanaERigheDaDomenica)
{
    // 2022: January from a Saturday (bottom of the first column, reaches the sixth);
    // May from a Sunday (top of the first column).
    const auto anno = calendarioAnno(2022);
    const auto &gen = anno[0];
    EXPECT_EQ(gen[6], 1);
    EXPECT_EQ(gen[36], 31); // column 36 / 7 = 5, the sixth
    EXPECT_EQ(anno[4][0], 1);
    EXPECT_EQ(anno[4][30], 31);

    struct Caso {
        int anno;
        int giorniFebbraio;
    };
    for (const Caso c : {Caso{2024, 29}, Caso{2023, 28}, Caso{1900, 28}, Caso{2000, 29}, Caso{1583, 28}}) {
        const GrigliaMeseAnno feb = calendarioAnno(c.anno)[1];
        const int ultimo = *std::max_element(feb.begin(), feb.end());
        EXPECT_EQ(ultimo, c.giorniFebbraio) << c.anno;
    }
    EXPECT_EQ(giornoSettimanaDaDomenica(QDate(2026, 12, 13)), 1);
    EXPECT_EQ(giornoSettimanaDaDomenica(QDate(2026, 12, 19)), 7);
    EXPECT_EQ(nomeGiornoSettimana(2), "Lunedi");
}
