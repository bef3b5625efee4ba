/*
 * Checks how the dating and control options map to their records. recordDatazione turns a
 * SceltaDatazione into record 2, and datazioneDaRecord reads it back. recordControlli and
 * controlliDaRecord do the same for the two control flags of record 1. Records are compared
 * through codifica, and the round-trip loop checks that writing then reading returns each
 * automatic choice unchanged.
 */
#include "shell/motore/OpzioniDatazione.h"

#include <gtest/gtest.h>

using namespace karvel;

namespace
{

// Wraps eight raw slots in a RecordOpzioni so expectations can be written slot by slot.
RecordOpzioni record(std::array<int16_t, 8> campi)
{
    RecordOpzioni r;
    r.i = campi;
    return r;
}

// Indices are 1..7, as in the record's day slots; an empty list gives automatic dating with no
// day.
SceltaDatazione automatica(std::initializer_list<int> giorni)
{
    SceltaDatazione s;
    s.automatica = true;
    for (int d : giorni)
        s.giorni[static_cast<std::size_t>(d)] = true;
    return s;
}

} // namespace

TEST(OpzioniDatazione, RecordDueDaiGiorniSpuntati)
{
    struct Caso {
        const char *nome;
        SceltaDatazione scelta;
        std::array<int16_t, 8> atteso;
    };
    // Days ticked and then manual dating chosen: the record must drop them.
    SceltaDatazione manualeConGiorni = automatica({2, 4});
    manualeConGiorni.automatica = false;
    const Caso casi[] = {
        {"martedi, giovedi e sabato: la scelta dell'installazione", automatica({3, 5, 7}), {3, 0, 0, 3, 0, 5, 0, 7}},
        {"tutta la settimana", automatica({1, 2, 3, 4, 5, 6, 7}), {7, 1, 2, 3, 4, 5, 6, 7}},
        {"solo la domenica", automatica({1}), {1, 1, 0, 0, 0, 0, 0, 0}},
        {"automatica senza giorni vale manuale", automatica({}), {0, 0, 0, 0, 0, 0, 0, 0}},
        {"manuale azzera anche i giorni spuntati prima", manualeConGiorni, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // Slot 0 counts the days and slot d holds d, so Tuesday, Thursday and Saturday become {3,
        // 0, 0, 3, 0, 5, 0, 7}. Manual dating, or automatic with no day, writes all zeros.
        EXPECT_EQ(codifica(recordDatazione(c.scelta)), codifica(record(c.atteso)));
    }
}

TEST(OpzioniDatazione, RecordDueLettoEdAndataERitorno)
{
    EXPECT_EQ(datazioneDaRecord(record({3, 0, 0, 3, 0, 5, 0, 7})), automatica({3, 5, 7}));
    // Manual dating shows no day, whatever the slots hold.
    EXPECT_EQ(datazioneDaRecord(record({0, 1, 0, 3, 0, 0, 0, 0})), SceltaDatazione{});
    // A slot counts when it is not 0, even with a value other than its day.
    EXPECT_EQ(datazioneDaRecord(record({2, 0, 9, 0, 0, 0, -1, 0})), automatica({2, 6}));
    // Automatic with no slot set: the automatic option with no day, written back as manual.
    const SceltaDatazione vuota = datazioneDaRecord(record({4, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(vuota, automatica({}));
    // Slot 0 at 4 is read as automatic, yet the choice with no day is written back as an all-zero
    // record.
    EXPECT_EQ(recordDatazione(vuota), RecordOpzioni{});

    // Each of these day sets survives a write followed by a read.
    for (const auto &giorni : {std::initializer_list<int>{1}, {3, 5, 7}, {2, 3, 4, 5, 6}}) {
        const SceltaDatazione s = automatica(giorni);
        EXPECT_EQ(datazioneDaRecord(recordDatazione(s)), s);
    }
}

TEST(OpzioniDatazione, RecordUnoDeiControlli)
{
    // Record 1 keeps the first flag in slot 0 and the second in slot 1, as 1 or 0.
    EXPECT_EQ(codifica(recordControlli({true, true})), codifica(record({1, 1, 0, 0, 0, 0, 0, 0})));
    EXPECT_EQ(codifica(recordControlli({false, true})), codifica(record({0, 1, 0, 0, 0, 0, 0, 0})));
    EXPECT_EQ(codifica(recordControlli({true, false})), codifica(record({1, 0, 0, 0, 0, 0, 0, 0})));
    // Reading treats any non-zero slot as true, 2 and -1 included, and ignores slots 2..7.
    EXPECT_EQ(controlliDaRecord(record({1, 0, 5, 5, 5, 5, 5, 5})), (SceltaControlli{true, false}));
    EXPECT_EQ(controlliDaRecord(record({0, 1, 0, 0, 0, 0, 0, 0})), (SceltaControlli{false, true}));
    EXPECT_EQ(controlliDaRecord(record({2, -1, 0, 0, 0, 0, 0, 0})), (SceltaControlli{true, true}));
    EXPECT_EQ(controlliDaRecord(RecordOpzioni{}), SceltaControlli{});
}
