/*
 * Builds small archives in a temporary folder and checks the consultation engine on them: the
 * range of years, the lines listing years and draws in both orders, the combo lines, the text and
 * value of a grid cell, and the writing of a correction with archiviaCorrezione. Lookups by year
 * and by draw are made after ricostruisciIndici, once the archive file has been written. The
 * correction tests save the data files' bytes before the call and compare them after it. An
 * accepted correction may change only the bytes of the number it alters, and a refused one may
 * change none.
 */
#include "core/Archivio.h"
#include "core/FileRecord.h"
#include "core/RigheEstrazione.h"
#include "shell/motore/Consultazione.h"
#include "support/Fixture.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace karvel;
using karvel::test::archivioDi;
using karvel::test::archivioSintetico;
using karvel::test::CartellaTemporanea;

namespace
{
// 1939: three draws, 1940: two, 1941: one.
void preparaPiccolo(const CartellaTemporanea &t)
{
    const Estrazioni a = archivioDi({
        {"07/01/1939", {{1, {5, 12, 33, 47, 80}}}},
        {"14/01/1939", {{1, {1, 2, 3, 4, 5}}}},
        {"04/02/1939", {}},
        {"06/01/1940", {}},
        {"13/01/1940", {}},
        {"04/01/1941", {}},
    });
    t.scrivi(CartellaProgramma::Archivio, codificaTutti(a));
    ASSERT_TRUE(ricostruisciIndici(t.cartella()));
}
} // namespace

TEST(Consultazione, AnniEdEstrazioniNeiDueOrdini)
{
    CartellaTemporanea t;
    preparaPiccolo(t);
    const IntervalloAnni anni = intervalloAnni(t.cartella());
    EXPECT_EQ(anni.primo, 1939);
    EXPECT_EQ(anni.ultimo, 1941);
    // Each year line is ten blanks and the four-digit year, fourteen characters; OrdineRecenti
    // puts the newest year first and OrdineVecchie the oldest.
    EXPECT_EQ(righeAnni(anni, OrdineRecenti), (QStringList{"          1941", "          1940", "          1939"}));
    EXPECT_EQ(righeAnni(anni, OrdineVecchie).first(), "          1939");

    // A draw line holds the draw's place within its year right-aligned in four, the date, then its
    // place in the whole archive right-aligned in five: the third 1939 draw is "   3 04/02/1939
    // 3", while 1940 starts again from 1 with archive places 4 and 5.
    EXPECT_EQ(righeEstrazioniAnno(t.cartella(), 1939, OrdineRecenti),
              (QStringList{"   3 04/02/1939    3", "   2 14/01/1939    2", "   1 07/01/1939    1"}));
    EXPECT_EQ(righeEstrazioniAnno(t.cartella(), 1940, OrdineVecchie),
              (QStringList{"   1 06/01/1940    4", "   2 13/01/1940    5"}));
    // Years just before and just after the archive's range give no lines rather than an error.
    EXPECT_TRUE(righeEstrazioniAnno(t.cartella(), 1938, OrdineRecenti).isEmpty());
    EXPECT_TRUE(righeEstrazioniAnno(t.cartella(), 1942, OrdineRecenti).isEmpty());

    // Combo lines carry the archive place in five characters and the date; true lists from the
    // oldest draw, false from the newest, and every draw gets a line.
    EXPECT_EQ(righeCombo(t.cartella(), true).first(), "N°    1 del 07/01/1939");
    EXPECT_EQ(righeCombo(t.cartella(), false).first(), "N°    6 del 04/01/1941");
    EXPECT_EQ(righeCombo(t.cartella(), false).size(), 6);
}

TEST(Consultazione, ArchivioVuotoNonDaRighe)
{
    CartellaTemporanea t;
    EXPECT_FALSE(intervalloAnni(t.cartella()).valido());
    EXPECT_TRUE(righeAnni(intervalloAnni(t.cartella()), OrdineRecenti).isEmpty());
    EXPECT_TRUE(righeCombo(t.cartella(), true).isEmpty());
}

TEST(Consultazione, TestiEValoriDelleCelle)
{
    // Below 10 the text gets a trailing blank and is five characters long ("   7 "), from 10 up it
    // is four ("  45"), so single digits stand one place to the left.
    EXPECT_EQ(testoCella(0), "   0 ");
    EXPECT_EQ(testoCella(7), "   7 ");
    EXPECT_EQ(testoCella(45), "  45");
    struct Caso {
        const char *testo;
        int valore;
        const char *digitato;
    };
    // valoreCifre reads only the digits, so "   5 0" is 50 and an empty text is 0;
    // testoCellaDigitato right-aligns to four with no trailing blank.
    for (const Caso c : {Caso{"", 0, ""}, Caso{"   7 ", 7, "   7"}, Caso{"5", 5, "   5"}, Caso{"50", 50, "  50"},
                         Caso{"  45", 45, "  45"}, Caso{"   5 0", 50, "  50"}, Caso{"95", 95, "  95"}}) {
        EXPECT_EQ(valoreCifre(QString::fromLatin1(c.testo)), c.valore) << c.testo;
        EXPECT_EQ(testoCellaDigitato(c.testo), c.digitato) << c.testo;
    }
    // Numbers are split on blanks and collected into a set.
    EXPECT_EQ(numeriDaStringa("  7 45 90"), (std::set<int>{7, 45, 90}));
    EXPECT_EQ(numeriDaStringa(" 12"), (std::set<int>{12}));
    EXPECT_TRUE(numeriDaStringa("").empty());
}

TEST(Consultazione, LaCorrezioneRiscriveSoloI55NumeriDiQuellaEstrazione)
{
    CartellaTemporanea t;
    t.preparaStatistiche();
    const Estrazioni a = archivioSintetico(40);
    t.scrivi(CartellaProgramma::Archivio, codificaTutti(a));
    ASSERT_TRUE(ricostruisciIndici(t.cartella()));
    std::map<QString, QByteArray> prima = test::contenuti(t);

    // Index 16 is the seventeenth record of the synthetic archive.
    const RecordEstrazione mostrato = a[16]; // storico 17
    std::array<int, NumeriPerEstrazione> numeri{};
    for (std::size_t i = 0; i < numeri.size(); ++i)
        numeri[i] = mostrato.numeri[i];
    // The new BARI number starts at 50 and steps past any of BARI's other four numbers (positions
    // 1 to 4), so the corrected draw repeats no number on its wheel; it stays at most 54.
    int nuovo = 50; // a number not already on BARI
    while (std::find(numeri.begin() + 1, numeri.begin() + 5, nuovo) != numeri.begin() + 5)
        ++nuovo;
    numeri[0] = nuovo;
    ASSERT_EQ(archiviaCorrezione(t.cartella(), mostrato, numeri), EsitoCorrezione::Archiviata);

    QByteArray atteso = prima[CartellaProgramma::Archivio];
    // The expected archive is the old one with only the first number of record 16 changed, stored
    // in bytes 12 and 13 of the record, low byte first; the value is below 256, so the high byte
    // is 0.
    const qsizetype base = 16 * RecordEstrazione::Lunghezza;
    atteso[base + 12] = static_cast<char>(nuovo);
    atteso[base + 13] = 0;
    EXPECT_EQ(t.leggi(CartellaProgramma::Archivio), atteso);
    // Every other file in test::FileDati, including those from preparaStatistiche, must keep its
    // bytes.
    for (const QString &f : test::FileDati) {
        if (f != CartellaProgramma::Archivio) {
            EXPECT_EQ(t.leggi(f), prima[f]) << f.toStdString();
        }
    }
}

TEST(Consultazione, CorrezioneRifiutataNonScriveNulla)
{
    CartellaTemporanea t;
    const Estrazioni a = archivioSintetico(5);
    t.scrivi(CartellaProgramma::Archivio, codificaTutti(a));
    const QByteArray prima = t.leggi(CartellaProgramma::Archivio);
    std::array<int, NumeriPerEstrazione> numeri{};

    RecordEstrazione oltre = a[4];
    // With five records, place 6 is past the end; FuoriArchivio means the file is not grown to
    // hold it.
    oltre.storico = 6; // past the end: must not lengthen the archive
    EXPECT_EQ(archiviaCorrezione(t.cartella(), oltre, numeri), EsitoCorrezione::FuoriArchivio);
    RecordEstrazione altraData = a[2];
    // A record whose date no longer matches the stored one is refused as RecordCambiato.
    altraData.data = "01/01/2000";
    EXPECT_EQ(archiviaCorrezione(t.cartella(), altraData, numeri), EsitoCorrezione::RecordCambiato);
    // The grid is zero apart from this 91, yet the result is NumeroNonValido: the range check
    // decides here, before the rule that a draw with no wheel is NonValida.
    numeri[3] = 91;
    EXPECT_EQ(archiviaCorrezione(t.cartella(), a[2], numeri), EsitoCorrezione::NumeroNonValido);
    EXPECT_EQ(t.leggi(CartellaProgramma::Archivio), prima);
}

// The correction goes through the rules of every other road into the
// archive. Before, BARI 63 -> 19 on a draw with 19 already on BARI was
// written and called "correttamente archiviata"; the next export carried
// the line, and the rebuild refused it, so the user could no longer rebuild.
TEST(Consultazione, CorrezioneCheViolaLeRegoleDellArchivioRifiutata)
{
    CartellaTemporanea t;
    const Estrazioni a = archivioSintetico(20);
    t.scrivi(CartellaProgramma::Archivio, codificaTutti(a));
    const QByteArray prima = t.leggi(CartellaProgramma::Archivio);
    const RecordEstrazione mostrato = a[9];
    auto numeriDi = [&] {
        std::array<int, NumeriPerEstrazione> n{};
        for (std::size_t i = 0; i < n.size(); ++i)
            n[i] = mostrato.numeri[i];
        return n;
    };
    struct Caso {
        const char *cosa;
        std::function<void(std::array<int, NumeriPerEstrazione> &)> cambia;
    };
    // Positions 0 to 4 are BARI, 5 to 9 CAGLIARI, 50 to 54 NAZIONALE; n[7] = 0 leaves CAGLIARI
    // with one empty number among four drawn ones.
    const Caso casi[] = {
        {"a number twice on BARI", [](auto &n) { n[0] = n[1]; }},
        {"a lone zero on CAGLIARI", [](auto &n) { n[7] = 0; }},
        {"NAZIONALE drawn before it existed", [](auto &n) { n[50] = 1, n[51] = 2, n[52] = 3, n[53] = 4, n[54] = 5; }},
        {"no wheel drawn", [](auto &n) { n.fill(0); }},
    };
    for (const Caso &c : casi) {
        std::array<int, NumeriPerEstrazione> numeri = numeriDi();
        c.cambia(numeri);
        QString motivo;
        // Each refusal must fill the reason and leave the archive's bytes as they were.
        EXPECT_EQ(archiviaCorrezione(t.cartella(), mostrato, numeri, &motivo), EsitoCorrezione::NonValida) << c.cosa;
        EXPECT_FALSE(motivo.isEmpty()) << c.cosa;
        EXPECT_EQ(t.leggi(CartellaProgramma::Archivio), prima) << c.cosa;
    }
    // A whole wheel put to zero (not drawn) is a sound draw.
    std::array<int, NumeriPerEstrazione> numeri = numeriDi();
    // Zeroing positions 5 to 9 blanks CAGLIARI as a whole, which is accepted, unlike the single
    // zero above.
    std::fill(numeri.begin() + 5, numeri.begin() + 10, 0);
    EXPECT_EQ(archiviaCorrezione(t.cartella(), mostrato, numeri), EsitoCorrezione::Archiviata);
}
