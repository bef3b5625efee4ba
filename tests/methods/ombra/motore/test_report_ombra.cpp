// The reminder and the statistics report of the OMBRA window, byte for byte, and its settings record.

#include "core/Dominio.h"
#include "core/FileTesto.h"
#include "methods/ombra/motore/ParametriOmbra.h"
#include "methods/ombra/motore/ReportOmbra.h"
#include "support/Fixture.h"

#include <gtest/gtest.h>

namespace karvel
{
namespace
{

// Returns the version line as Latin-1 bytes, so it can be joined to the expected byte strings
// below.
QByteArray versione()
{
    return rigaVersione().toLatin1();
}

TEST(PromemoriaGioco, OmbraCinqueCoppie)
{
    // Lines end in CR LF; each pair prints its two numbers right-aligned in three columns, and the
    // third field of each pair (40, 7) does not appear.
    const QByteArray atteso =
        "Metodo OMBRA: ricerca ambate da giocare su due ruote (by DOVRENTI & Karvel Software)\r\n\r\n"
        "Esito\r\n\r\nLe coppie di numeri da giocare per ambata sono le seguenti:\r\nSI GIOCA PER ESTRATTO:\r\n"
        " 12  -  34\r\n  1  -   2\r\n\r\n\r\n\r\n\r\n" +
        versione() + " Metodo OMBRA.\r\n\r\n";
    EXPECT_EQ(testoWindows(PromemoriaGiocoOmbra("Esito", {{12, 34, 40}, {1, 2, 7}})), atteso);
}

TEST(ReportStatistica, OmbraCinqueCoppie)
{
    // Single-byte Western code page: è is one byte.
    const QByteArray ombra = testoWindows(righeReportOmbra("R", {{1, 2, 7}}, 60, "F"));
    // With 60 months the count is given out of 59.
    EXPECT_TRUE(ombra.contains("Nella coppia:   1  -   2  7 volte su 59 almeno uno dei due numeri \xe8 stato estratto entro il "
                               "numero di colpi previsto.\r\n"));
    EXPECT_TRUE(ombra.contains("Nella coppia:  almeno")); // a missing pair keeps its line
    // Five pair lines even though only one pair is passed.
    EXPECT_EQ(ombra.count("Nella coppia:"), 5);
}

TEST(OpzioniOmbra, Record70)
{
    test::CartellaTemporanea t;
    EXPECT_FALSE(OpzioniOmbra::leggi(t.cartella()).controlliTest); // no settings file: zeros
    const struct {
        int i0, i1;
        bool test, singola;
    } casi[] = {{0, 0, false, false}, {1, 0, true, false}, {2, 5, false, true}, {-1, -1, false, true}};
    for (const auto &c : casi) {
        // Record 70 is the 16 bytes from offset 16 * 69 = 1104; its first two fields are
        // little-endian 16-bit values, so -1 becomes bytes 0xff 0xff.
        QByteArray file(16 * 100, '\0');
        file[16 * 69] = static_cast<char>(c.i0 & 0xff);
        file[16 * 69 + 1] = static_cast<char>((c.i0 >> 8) & 0xff);
        file[16 * 69 + 2] = static_cast<char>(c.i1 & 0xff);
        file[16 * 69 + 3] = static_cast<char>((c.i1 >> 8) & 0xff);
        t.scrivi(QStringLiteral("Karvel00.Dat"), file);
        const OpzioniOmbra o = OpzioniOmbra::leggi(t.cartella());
        // Among these cases only i0 = 1 turns the test controls on, while any nonzero i1 (5 or -1)
        // sets the single wheel.
        EXPECT_EQ(o.controlliTest, c.test) << c.i0;
        EXPECT_EQ(o.ruotaSingola, c.singola) << c.i1;
    }
}

} // namespace
} // namespace karvel
