/*
 * Checks leggiEstrazioneIncollata, which turns pasted lines into numbers for the boxes of the draw
 * grid, and the grid's controls. It covers three shapes of copied text, rules for single lines,
 * the stop on a grid heading, and the stop on too many numbers. It also covers the work file
 * written in Windows-1252. The helpers flatten kNumeri wheel by wheel into 55 texts and require
 * the k-th placed number to go to box k + 1. So a test passes only if numbers land in order with
 * no gaps.
 */
#include "core/Record.h"
#include "shell/EstrazioneProva.h"
#include "shell/motore/ControlliGriglia.h"
#include "shell/motore/IncollaEstrazione.h"
#include "support/Fixture.h"

#include <gtest/gtest.h>

using namespace karvel;
using karvel::test::CartellaTemporanea;
using karvel::test::kNumeri;

namespace
{

QStringList numeriAttesi()
{
    QStringList out;
    for (const auto &ruota : kNumeri)
        for (int n : ruota)
            out << QString::number(n);
    return out;
}

// Besides collecting the texts, this checks that boxes are numbered 1, 2, 3 and so on with no gap.
QStringList testiCollocati(const EsitoIncolla &e)
{
    QStringList out;
    for (std::size_t k = 0; k < e.numeri.size(); ++k) {
        EXPECT_EQ(e.numeri[k].casella, static_cast<int>(k) + 1);
        out << e.numeri[k].testo;
    }
    return out;
}

// Splitting on '\n' alone makes a text ending in a newline give a last, empty line.
QStringList righeDi(const char *testo)
{
    return QString::fromUtf8(testo).split(QLatin1Char('\n'));
}

} // namespace

TEST(IncollaEstrazione, UnRisultatoPubblicatoConIntestazioniENomiDelleRuote)
{
    // As newspapers print it: a heading with the draw's number and date, the
    // wheels with their five numbers, NAZIONALE last, then the extra games.
    const QStringList giornale = righeDi("ESTRAZIONE DEL LOTTO\n"
                                         "Concorso n. 101 di sabato 22/08/2026\n"
                                         "22/08/2026\n"
                                         "\n"
                                         "BARI        12  45  67   3  88\n"
                                         "CAGLIARI     7  21  34  56  90\n"
                                         "FIRENZE      1  19  28  77  83\n"
                                         "GENOVA       5  14  41  62  70\n"
                                         "MILANO       9  33  48  51  86\n"
                                         "NAPOLI       2  26  39  65  74\n"
                                         "PALERMO     11  17  44  59  81\n"
                                         "ROMA         8  23  36  68  79\n"
                                         "TORINO       4  30  47  53  89\n"
                                         "VENEZIA     15  24  38  60  72\n"
                                         "NAZIONALE    6  18  42  57  85  \n"
                                         "Numero Oro: 12   Doppio Oro: 12 - 45\n");
    const EsitoIncolla e = leggiEstrazioneIncollata(giornale);
    EXPECT_EQ(e.arresto, EsitoIncolla::Nessuno);
    // The headings, the lone date and the Numero Oro line add nothing, so the count is exactly 11
    // wheels times 5 numbers.
    EXPECT_EQ(e.contatore, 55);
    EXPECT_TRUE(e.completa());
    EXPECT_EQ(testiCollocati(e), numeriAttesi());
    EXPECT_TRUE(e.avviso().isEmpty());

    // As the operator's page gives it when its table is copied: a row per
    // wheel with tabs, names in mixed case, abbreviations.
    QStringList sito = {QStringLiteral("Estrazione del 22/08/2026")};
    // Wheel 11 is written "RN", wheel 5 "Mil", the others with only their first letter in
    // capitals, each number after a tab.
    for (int w = 1; w <= 11; ++w) {
        const QString nome = w == 11  ? QStringLiteral("RN")
                             : w == 5 ? QStringLiteral("Mil")
                                      : nomeRuota(w).left(1) + nomeRuota(w).mid(1).toLower();
        QString riga = nome;
        for (int n : kNumeri[w - 1])
            riga += QLatin1Char('\t') + QString::number(n);
        sito << riga;
    }
    EXPECT_EQ(testiCollocati(leggiEstrazioneIncollata(sito)), numeriAttesi());

    // A cell per line: the wheel name alone, then its numbers one by one.
    QStringList celle = {QStringLiteral("22/08/2026")};
    for (int w = 1; w <= 11; ++w) {
        celle << nomeRuota(w);
        for (int n : kNumeri[w - 1])
            celle << (n < 10 ? QStringLiteral(" ") : QString()) + QString::number(n);
    }
    const EsitoIncolla c = leggiEstrazioneIncollata(celle);
    EXPECT_TRUE(c.completa());
    EXPECT_EQ(testiCollocati(c), numeriAttesi());
}

TEST(IncollaEstrazione, RigheUnaPerUna)
{
    struct Caso {
        const char *riga;
        QStringList numeri;
    } casi[] = {
        {"22/08/2026", {}},                   // exactly 10 characters: a date, skipped
        {"1 2 3 4 56", {}},                   // 10 characters, whatever they hold
        {" 1 2 3 4 56", {"3", "4", "56"}},    // 11: read from the fifth character on
        {"1234567 89 1", {"567", "89", "1"}}, // a run cut at the fifth character
        {"BARI12 34 56 78 90", {"12", "34", "56", "78", "90"}},
        {"BARI 12 34 56 78 90  ", {"12", "34", "56", "78", "90"}}, // trailing blanks
        {"CAGLIARI 1 2 3 4 5 6", {"1", "2", "3", "4", "5"}},       // a wheel has five numbers
        {"RN 12 34 56 78 90", {"12", "34", "56", "78", "90"}},     // a short wheel name
        {"MILANO senza numeri", {}},
        {"Estrazione del 22/08/2026", {}}, // a heading
        {"Numero Oro: 12", {}},
        {"XXXXXXXXXXXXXXX", {}},
        {"12", {"12"}},
        {"  7", {"7"}},
        {"07", {"07"}},
        {"91", {"91"}}, // placed; the box's own rule refuses it
        {"123456789", {"123456789"}},
        {"0", {}},
        {"00", {}},
        {"-5", {}},
        {"BARI", {}},
        {"", {}},
    };
    // Each row is pasted alone, so no stop can occur and the count must equal the numbers placed.
    for (const Caso &c : casi) {
        const EsitoIncolla e = leggiEstrazioneIncollata({QString::fromLatin1(c.riga)});
        EXPECT_EQ(e.arresto, EsitoIncolla::Nessuno) << c.riga;
        EXPECT_EQ(testiCollocati(e), c.numeri) << c.riga;
        EXPECT_EQ(e.contatore, c.numeri.size()) << c.riga;
    }
}

TEST(IncollaEstrazione, IntestazioneDellaGrigliaFermaTutto)
{
    // The third heading is only the start of the word, indented; it still stops the reading.
    for (const char *intestazione : {"RUOTA 1° 2° 3° 4° 5°", "Ruota\t1°\t2°\t3°\t4°\t5°", "  RUO"}) {
        QStringList righe = {QStringLiteral("BARI 12 45 67 3 88"), QString::fromUtf8(intestazione),
                             QStringLiteral("CAGLIARI 7 21 34 56 90")};
        const EsitoIncolla e = leggiEstrazioneIncollata(righe);
        EXPECT_EQ(e.arresto, EsitoIncolla::IntestazioneGriglia) << intestazione;
        // Only BARI's five, before the heading, are counted; CAGLIARI after it is never read.
        EXPECT_EQ(e.contatore, 5);
        EXPECT_FALSE(e.completa());
        EXPECT_EQ(e.avviso(),
                  (QStringList{"Operazione di copia-incolla non eseguita.",
                               "La griglia dei numeri non è stata selezionata correttamente.", "Ripetere l'operazione!"}));
    }
    // A heading with nothing before it places no number.
    EXPECT_TRUE(leggiEstrazioneIncollata({QStringLiteral("RUOTA")}).numeri.empty());
}

TEST(IncollaEstrazione, SogliaDeiNumeriUnoPerRiga)
{
    // (k - 1) % 90 + 1 keeps each line between 1 and 90, so the count, not the values, decides the
    // stop.
    auto unoPerRiga = [](int quanti) {
        QStringList righe;
        for (int k = 1; k <= quanti; ++k)
            righe << QString::number((k - 1) % 90 + 1);
        return righe;
    };
    // 56: the 56th is counted and dropped.
    const EsitoIncolla e56 = leggiEstrazioneIncollata(unoPerRiga(56));
    EXPECT_EQ(e56.arresto, EsitoIncolla::Nessuno);
    EXPECT_EQ(e56.contatore, 56);
    EXPECT_EQ(e56.numeri.size(), 55u);
    EXPECT_TRUE(e56.completa());
    // 57: the reading stops at the 57th.
    QStringList righe57 = unoPerRiga(57);
    // Two lines follow the 57th; the count staying at 57 shows that reading ended there.
    righe57 << QStringLiteral("1") << QStringLiteral("2");
    const EsitoIncolla e57 = leggiEstrazioneIncollata(righe57);
    EXPECT_EQ(e57.arresto, EsitoIncolla::TroppiNumeri);
    EXPECT_EQ(e57.contatore, 57);
    EXPECT_EQ(e57.numeri.size(), 55u);
    EXPECT_FALSE(e57.completa());
    EXPECT_EQ(e57.avviso(), (QStringList{"Operazione di copia-incolla non eseguita o da verificare.",
                                         "La griglia dei numeri potrebbe non essere stata selezionata correttamente.",
                                         "Se incompleta od errata si consiglia di ripetere l'operazione!"}));
    // Numbers of long lines beyond the 55th are dropped without counting;
    // one-number lines after them still count toward the stop.
    QStringList lunghe;
    for (int w = 0; w < 12; ++w)
        lunghe << QStringLiteral("BARI 1 2 3 4 5");
    // Eleven lines fill the 55 boxes; the twelfth line's five numbers are not counted.
    EXPECT_EQ(leggiEstrazioneIncollata(lunghe).contatore, 55);
    EXPECT_TRUE(leggiEstrazioneIncollata(lunghe).completa());
    // The lone number counts as the 56th, which still leaves the draw complete, as with 56 single
    // lines.
    lunghe << QStringLiteral("7");
    EXPECT_TRUE(leggiEstrazioneIncollata(lunghe).completa());
    lunghe << QStringLiteral("8");
    // The 57th counted number triggers TroppiNumeri.
    EXPECT_EQ(leggiEstrazioneIncollata(lunghe).arresto, EsitoIncolla::TroppiNumeri);
    // Fewer than 55: not complete.
    EXPECT_FALSE(leggiEstrazioneIncollata(unoPerRiga(54)).completa());
}

TEST(IncollaEstrazione, FileDiLavoroWindows1252)
{
    CartellaTemporanea t;
    // Before any paste has been saved, reading gives no value rather than an empty list.
    EXPECT_FALSE(leggiFileEstrazioneIncollata(t.cartella()).has_value());
    // The text is saved as Windows-1252: '°' becomes byte 0xB0, "\n" and "\r\n" both become CRLF,
    // a final CRLF is added, and '✓', outside the code page, becomes '?'.
    ASSERT_TRUE(scriviEstrazioneIncollata(t.cartella(), QStringLiteral("RUOTA 1°\nBARI 12 45 67 3 88\r\nNAPOLI ✓ 2")));
    EXPECT_EQ(t.leggi(FileEstrazioneIncollata), QByteArray("RUOTA 1\xb0\r\nBARI 12 45 67 3 88\r\nNAPOLI ? 2\r\n"));
    const auto righe = leggiFileEstrazioneIncollata(t.cartella());
    ASSERT_TRUE(righe.has_value());
    // Reading back decodes 0xB0 to '°' and drops the line ends, so the mark lost on writing comes
    // back as '?'.
    EXPECT_EQ(*righe, (QStringList{"RUOTA 1°", "BARI 12 45 67 3 88", "NAPOLI ? 2"}));
    // A new paste replaces the old one; the file is found whatever its case.
    eliminaEstrazioneIncollata(t.cartella());
    // The file is written under an upper-case name by hand; finding it shows the lookup ignores
    // case.
    t.scrivi(QStringLiteral("ESTRAZIONE.TMP"), "12\r\n");
    EXPECT_EQ(leggiFileEstrazioneIncollata(t.cartella()).value_or(QStringList()), QStringList{"12"});
    eliminaEstrazioneIncollata(t.cartella());
    EXPECT_FALSE(leggiFileEstrazioneIncollata(t.cartella()).has_value());
}

TEST(ControlliGriglia, RegoleDellaCasellaEAllineamento)
{
    // The second argument decides whether 0 is refused: 0 passes with false and fails with true,
    // while 91 fails either way.
    EXPECT_TRUE(valoreCasellaAmmesso(90, true));
    EXPECT_FALSE(valoreCasellaAmmesso(91, false));
    EXPECT_TRUE(valoreCasellaAmmesso(0, false));
    EXPECT_FALSE(valoreCasellaAmmesso(0, true));
    EXPECT_TRUE(valoreCasellaAmmesso(1, true));
    // Texts are right-aligned to four; a written leading zero stays ("07") but "007" is read as
    // the value 7.
    EXPECT_EQ(testoCasellaAllineato("7"), "   7");
    EXPECT_EQ(testoCasellaAllineato("12"), "  12");
    EXPECT_EQ(testoCasellaAllineato("07"), "  07");
    EXPECT_EQ(testoCasellaAllineato("  12"), "  12");
    EXPECT_EQ(testoCasellaAllineato("007"), "   7");
}

TEST(ControlliGriglia, DoppiZeriEdEstrazioneGiaPresente)
{
    // Box 5 * w + p holds number p of wheel w, as in kNumeri.
    GrigliaNumeri g{};
    for (int w = 0; w < 11; ++w)
        for (int p = 0; p < 5; ++p)
            g[static_cast<std::size_t>(5 * w + p)] = kNumeri[w][p];
    EXPECT_TRUE(controllaGriglia(g, true, true).ok());

    GrigliaNumeri doppio = g;
    doppio[28] = doppio[26]; // NAPOLI: the 4th number repeats the 2nd
    doppio[29] = doppio[26]; // and the 5th too
    // The first flag turns on the duplicate check; doppi lists the repeating boxes, 1-based, so
    // indices 28 and 29 are 29 and 30, not the first occurrence at box 27.
    EXPECT_EQ(controllaGriglia(doppio, true, false).doppi, (std::vector<int>{29, 30}));
    EXPECT_TRUE(controllaGriglia(doppio, false, true).ok());
    EXPECT_TRUE(controllaGriglia(doppio, false, false).ok());
    // Index 5 is CAGLIARI's first number; duplicates are looked for only within a wheel, so the
    // count stays 2.
    doppio[5] = g[0]; // the same number on another wheel is no duplicate
    EXPECT_EQ(controllaGriglia(doppio, true, false).doppi.size(), 2u);

    GrigliaNumeri zeri = g;
    zeri[53] = 0;
    zeri[54] = 0;
    // The second flag turns on the zero check; empty boxes are flagged as zeri, not as duplicates.
    EXPECT_TRUE(controllaGriglia(zeri, true, true).zeri);
    EXPECT_TRUE(controllaGriglia(zeri, true, false).ok()); // two empty boxes are not a duplicate

    RecordEstrazione ultima;
    for (std::size_t k = 0; k < 55; ++k)
        ultima.numeri[k] = static_cast<int16_t>(g[k]);
    GrigliaNumeri simile = g;
    for (std::size_t k = 50; k < 55; ++k)
        simile[k] = 0; // NAZIONALE is not compared
    for (std::size_t k = 0; k < 4; ++k)
        simile[k] = 0;
    // NAZIONALE's five and BARI's first four are zeroed, so 55 - 5 - 4 = 46 numbers match the last
    // draw.
    EXPECT_EQ(numeriUgualiAllUltima(simile, ultima), 46);
    // 46 equal numbers count as the same draw; one less, 45, does not.
    EXPECT_TRUE(estrazioneGiaPresente(simile, ultima));
    simile[4] = 0;
    EXPECT_EQ(numeriUgualiAllUltima(simile, ultima), 45);
    EXPECT_FALSE(estrazioneGiaPresente(simile, ultima));
}
