// The month index Karvel102.Dat, the archive caption and the method period.

#include "methods/common/motore/IndiceMesi.h"

#include "core/ArchivioTesto.h"
#include "core/FileRecord.h"
#include "support/Fixture.h"

#include <QDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace karvel
{
namespace
{

using test::archivioDi;
using test::Estrazione;

// Builds an expected index from (first, last) pairs, narrowing each to int16_t as the records hold
// them; {{1, 0}, {1, 2}} is an empty leading record followed by one spanning storici 1 to 2.
IndiceMesi indiceDi(std::initializer_list<std::pair<int, int>> r)
{
    IndiceMesi out;
    for (auto [p, u] : r)
        out.push_back({static_cast<int16_t>(p), static_cast<int16_t>(u)});
    return out;
}

// Every date becomes one draw with the same five numbers on wheel 5, so only the dates differ
// between cases; storici follow the list order from 1.
Estrazioni archivioDate(std::initializer_list<const char *> date)
{
    std::vector<Estrazione> e;
    for (const char *d : date)
        e.push_back({QString::fromLatin1(d), {{5, {1, 2, 3, 4, 5}}}});
    return archivioDi(e);
}

// An archive whose first draw is not in January gets exactly one empty record {1, 0} in front,
// whatever month it starts in; a new record begins whenever the month number changes from the
// previous draw's.
TEST(IndiceMesi, CasiDelCalendario)
{
    const struct {
        const char *nome;
        Estrazioni archivio;
        IndiceMesi atteso;
    } casi[] = {
        {"una estrazione di gennaio", archivioDate({"07/01/1939"}), indiceDi({{1, 1}})},
        {"inizio a marzo: un mese vuoto in testa", archivioDate({"04/03/1939", "11/03/1939", "01/04/1939"}),
         indiceDi({{1, 0}, {1, 2}, {3, 3}})},
        {"a cavallo dell'anno", archivioDate({"02/12/2020", "28/12/2020", "30/12/2020", "02/01/2021", "05/01/2021"}),
         indiceDi({{1, 0}, {1, 3}, {4, 5}})},
        {"ultima estrazione prima del suo mese", archivioDate({"10/01/1939", "20/01/1939", "01/02/1939"}),
         indiceDi({{1, 2}, {3, 3}})},
        // The month number alone decides: January 1939 followed by January 1940 is one record.
        {"stesso mese di due anni", archivioDate({"10/01/1939", "10/01/1940", "10/02/1940"}), indiceDi({{1, 2}, {3, 3}})},
        {"archivio vuoto", Estrazioni{}, IndiceMesi{}},
    };
    // The case name is printed on failure so a broken calendar rule is identified.
    for (const auto &c : casi)
        EXPECT_EQ(costruisciIndiceMesi(c.archivio), c.atteso) << c.nome;
}

// Rewriting must truncate: 400 stale bytes have to become exactly the 12 of the new index.
TEST(IndiceMesi, FileRiscrittoDaCapo)
{
    test::CartellaTemporanea t;
    // A longer index left by an earlier archive must vanish whole.
    t.scrivi(FileIndiceMesi, QByteArray(400, '\x7f'));
    const Estrazioni a = archivioDate({"02/12/2020", "28/12/2020", "02/01/2021"});
    const auto indice = RicostruisciIndiceMesi(t.cartella(), a);
    ASSERT_TRUE(indice.has_value());
    // December, December, January gives the records {1, 0}, {1, 2}, {3, 3}, written as first then
    // last, two bytes each, low byte first.
    const QByteArray atteso("\x01\x00\x00\x00"
                            "\x01\x00\x02\x00"
                            "\x03\x00\x03\x00",
                            12);
    EXPECT_EQ(t.leggi(FileIndiceMesi), atteso);
    // Reading the file back must return the same index the rebuild returned.
    EXPECT_EQ(leggiIndiceMesi(t.cartella()), *indice);
}

// The rebuild reports failure as an empty optional rather than leaving a partial file.
TEST(IndiceMesi, FileNonScrivibile)
{
    test::CartellaTemporanea t;
    // A folder where the file should be: it can be neither deleted as a file nor written.
    QDir(t.cartella().radice()).mkpath(FileIndiceMesi + QStringLiteral("/dentro"));
    EXPECT_FALSE(RicostruisciIndiceMesi(t.cartella(), archivioDate({"07/01/1939"})).has_value());
}

// The month runs of the real archive, counted from the dates of its text lines.
std::vector<std::pair<int, int>> mesiDelTesto(const QByteArray &testo)
{
    std::vector<std::pair<int, int>> mesi;
    int storico = 0;
    QByteArray mesePrecedente;
    for (const QByteArray &riga : testo.split('\n')) {
        // Only lines shaped like a date (slashes at positions 2 and 5) count as draws; anything
        // else is skipped without advancing storico.
        if (riga.size() < 10 || riga[2] != '/' || riga[5] != '/')
            continue;
        ++storico;
        const QByteArray mese = riga.mid(3, 2);
        if (mese != mesePrecedente)
            mesi.push_back({storico, storico});
        else
            mesi.back().second = storico;
        mesePrecedente = mese;
    }
    return mesi;
}

TEST(IndiceMesi, ArchivioReale)
{
    const QByteArray testo = test::archivioReale();
    const LetturaArchivioTesto l = leggiArchivioTesto(testo);
    ASSERT_TRUE(l.ok());
    const IndiceMesi indice = costruisciIndiceMesi(l.archivio);
    const auto mesi = mesiDelTesto(testo);
    // Equal sizes hold only because the archive's first draw is in January; otherwise the index
    // would have one extra leading record.
    ASSERT_EQ(indice.size(), mesi.size()); // the archive starts in January: no empty record
    for (std::size_t k = 0; k < mesi.size(); ++k) {
        ASSERT_EQ(indice[k].primo, mesi[k].first) << k;
        ASSERT_EQ(indice[k].ultimo, mesi[k].second) << k;
    }
    // The last record closing on the archive size shows storici run from 1 to size without gaps.
    EXPECT_EQ(indice.back().ultimo, static_cast<int>(l.archivio.size()));
    // April 2020 had no draws: March's record is followed straight by May's.
    auto marzo = std::find_if(indice.begin(), indice.end(), [&](const RecordIndiceMese &r) {
        // primo is 1-based, so one is subtracted to index the archive vector.
        return l.archivio[static_cast<std::size_t>(r.primo - 1)].dataTesto().endsWith(QStringLiteral("/03/2020"));
    });
    ASSERT_NE(marzo, indice.end());
    EXPECT_EQ(l.archivio[static_cast<std::size_t>(marzo->ultimo - 1)].dataTesto(), "21/03/2020");
    const RecordIndiceMese maggio = *(marzo + 1);
    // With no April draws, May's record starts on the draw right after March's last.
    EXPECT_EQ(maggio.primo, marzo->ultimo + 1);
    EXPECT_EQ(l.archivio[static_cast<std::size_t>(maggio.primo - 1)].dataTesto(), "05/05/2020");
}

TEST(DidascaliaArchivio, ParoleEOrdinali)
{
    const char *parole[] = {"prima",         "seconda",         "terza",        "quarta",     "quinta",         "sesta",
                            "settima",       "ottava",          "nona",         "decima",     "undicesima",     "dodicesima",
                            "tredicesima",   "quattordicesima", "quindicesima", "sedicesima", "diciasettesima", "diciottesima",
                            "diciannovesima"};
    // Positions 1 to 19 use the word table, compared exactly as written.
    for (int k = 1; k <= 19; ++k)
        EXPECT_EQ(OrdinaliMese(k), QString::fromLatin1(parole[k - 1]));
    // No word outside 1..19: a readable fallback, never a read outside the table.
    EXPECT_EQ(OrdinaliMese(0), QStringLiteral("0ª"));
    EXPECT_EQ(OrdinaliMese(20), QStringLiteral("20ª"));

    RecordEstrazione r;
    r.storico = 7370;
    r.data = "12/12/2026";
    r.ordinaleMese = 17;
    // The caption takes the storico, the date text and the month ordinal straight from the record.
    EXPECT_EQ(DidascaliaArchivio(r),
              QStringLiteral("Archivio aggiornato alla estrazione n° 7370 del 12/12/2026, diciasettesima estrazione del mese."));
}

TEST(PeriodoMetodo, UltimiMesi)
{
    // The leading empty record counts as a month, so 4 records allow at most 4;
    // PeriodoMetodo(indice, 2) takes {5, 9} and {10, 10} and returns the first of the older and
    // the last of the newer, {5, 10}.
    const IndiceMesi indice = indiceDi({{1, 0}, {1, 4}, {5, 9}, {10, 10}});
    EXPECT_EQ(PeriodoMetodo(indice, 1), (PeriodoStorico{10, 10}));
    EXPECT_EQ(PeriodoMetodo(indice, 2), (PeriodoStorico{5, 10}));
    EXPECT_EQ(PeriodoMetodo(indice, 4), (PeriodoStorico{1, 10}));
    // More months than records, zero or negative months, and an empty index give no period.
    EXPECT_FALSE(PeriodoMetodo(indice, 5).has_value());
    EXPECT_FALSE(PeriodoMetodo(indice, 0).has_value());
    EXPECT_FALSE(PeriodoMetodo(indice, -3).has_value());
    EXPECT_FALSE(PeriodoMetodo(IndiceMesi{}, 1).has_value());
}

TEST(EstrazioneOZero, OltreLaFineNessunNumero)
{
    const Estrazioni a = archivioDate({"07/01/1939", "14/01/1939"});
    EXPECT_EQ(estrazioneOZero(a, 2).storico, 2);
    // Storici below 1 or beyond the archive size all return a record whose storico, month ordinal
    // and numbers are zero.
    for (int s : {0, 3, 40000, -1}) {
        const RecordEstrazione &z = estrazioneOZero(a, s);
        EXPECT_EQ(z.storico, 0);
        EXPECT_EQ(z.ordinaleMese, 0);
        for (int16_t n : z.numeri)
            EXPECT_EQ(n, 0);
    }
}

} // namespace
} // namespace karvel
