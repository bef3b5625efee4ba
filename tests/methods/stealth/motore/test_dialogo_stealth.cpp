// What the parameter dialog of the STEALTH and AMBO REALE methods shows of a
// record and what APPLICA writes: the texts at opening, the case selection, the refused addends.

#include "methods/stealth/motore/DialogoStealth.h"

#include <gtest/gtest.h>

namespace karvel
{
namespace
{

RecordOpzioni record(std::array<int16_t, 8> i)
{
    RecordOpzioni r;
    r.i = i;
    return r;
}

TEST(DialogoStealth, TestiAllApertura)
{
    const struct {
        std::array<int16_t, 8> i;
        int numero;
        QString colpi, primo, secondo;
        bool visibile;
        int selezione;
    } casi[] = {
        {{}, 76, " 14", " 45", " 51", false, 0},
        {{18, 45, 51, 0, 0, 0, 0, 0}, 76, " 18", " 45", " 51", false, 0},
        {{18, 0, 30, 0, 0, 0, 0, 0}, 79, " 18", " 45", " 51", false, 0},
        {{18, 30, 0, 1, 0, 0, 0, 0}, 79, " 18", " 30", "  0", false, 0},
        {{1234, 7, 90, 1, 0, 0, 0, 0}, 78, "123", "  7", " 90", true, 1},
        {{18, 45, 51, 2, 0, 0, 0, 0}, 78, " 18", " 45", " 51", true, 0},
        {{18, 45, 51, -1, 0, 0, 0, 0}, 78, " 18", " 45", " 51", true, 0},
    };
    for (const auto &c : casi) {
        const TestiDialogo76 t = testiDialogo76(record(c.i), c.numero);
        EXPECT_EQ(t.colpi, c.colpi) << c.i[0];
        EXPECT_EQ(t.primo, c.primo) << c.i[1];
        EXPECT_EQ(t.secondo, c.secondo) << c.i[2];
        EXPECT_EQ(t.selezioneVisibile, c.visibile) << c.numero;
        EXPECT_EQ(t.selezione, c.selezione) << c.i[3];
    }
}

TEST(DialogoStealth, Applica)
{
    const RecordOpzioni letto = record({18, 45, 51, 1, 4, 5, 6, 7});
    // Written: I0..I2 as typed, I3 the selection, I4..I7 as read.
    const EsitoDialogo76 a = applicaDialogo76(letto, QStringLiteral("15.5"), QStringLiteral(" 1 2"), QStringLiteral("90"), 0);
    ASSERT_TRUE(a.record);
    EXPECT_EQ(a.record->i, (std::array<int16_t, 8>{16, 12, 90, 0, 4, 5, 6, 7}));
    EXPECT_FALSE(a.rifiuto);
    EXPECT_EQ(applicaDialogo76(letto, QStringLiteral("60"), QStringLiteral("1"), QStringLiteral("1"), 1).record->i[3], 1);
    // An addend of 0, empty or not a number is written as 0 (the engines then take 45 and 51).
    for (const char *zero : {"0", "", "x", "  "}) {
        const EsitoDialogo76 e =
            applicaDialogo76(letto, QStringLiteral("18"), QString::fromLatin1(zero), QStringLiteral("0.4"), 0);
        ASSERT_TRUE(e.record) << '"' << zero << '"';
        EXPECT_EQ(e.record->i[1], 0);
        EXPECT_EQ(e.record->i[2], 0);
        EXPECT_EQ(addendiStealth(e.record->i[1], e.record->i[2]), std::make_pair(45, 51));
    }

    // Colpi not above 0: nothing written, no notice.
    for (const char *colpi : {"0", "", "abc", "-4"}) {
        const EsitoDialogo76 e =
            applicaDialogo76(letto, QString::fromLatin1(colpi), QStringLiteral("45"), QStringLiteral("51"), 0);
        EXPECT_FALSE(e.record) << colpi;
        EXPECT_FALSE(e.rifiuto) << colpi;
    }

    // Refused, the dialog stays open.
    const struct {
        const char *colpi, *primo, *secondo;
        CampoDialogo76 campo;
    } rifiuti[] = {
        {"18", "91", "51", CampoDialogo76::PrimoAddendo},
        {"18", "4294967298", "51", CampoDialogo76::PrimoAddendo},
        {"18", "45", "-5", CampoDialogo76::SecondoAddendo},
        {"40000", "45", "51", CampoDialogo76::Colpi},
    };
    for (const auto &r : rifiuti) {
        const EsitoDialogo76 e = applicaDialogo76(letto, QString::fromLatin1(r.colpi), QString::fromLatin1(r.primo),
                                                  QString::fromLatin1(r.secondo), 0);
        EXPECT_FALSE(e.record) << r.primo << " " << r.secondo;
        ASSERT_TRUE(e.rifiuto) << r.primo << " " << r.secondo;
        EXPECT_EQ(e.rifiuto->campo, r.campo);
        EXPECT_FALSE(e.rifiuto->messaggio.isEmpty());
    }
}

} // namespace
} // namespace karvel
