/*
 * Checks the fixed-size binary records. Every record type must turn any byte buffer of its
 * Lunghezza back into the same bytes after R::leggi followed by codifica. Selected fields of each
 * type must also land at fixed offsets and widths. The helpers build seeded random buffers and run
 * that read-then-encode round trip for one type.
 */
#include "core/Bytes.h"
#include "core/Record.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace karvel;

namespace
{
QByteArray casuale(int n, quint32 seme)
{
    // A fixed seed gives the same bytes on every run, so a failing seed can be reproduced.
    QRandomGenerator g(seme);
    QByteArray b(n, '\0');
    for (char &c : b)
        c = static_cast<char>(g.bounded(256));
    return b;
}

template <typename R> void verificaAndataRitorno()
{
    // Twenty fully random buffers per type, so byte patterns that a field would not normally hold
    // must still come back unchanged.
    for (quint32 seme = 1; seme <= 20; ++seme) {
        const QByteArray originale = casuale(R::Lunghezza, seme);
        const R r = R::leggi(originale.constData());
        EXPECT_EQ(codifica(r), originale) << "length " << R::Lunghezza;
    }
}
} // namespace

TEST(Record, OgniRecordTornaUgualeByteperByte)
{
    verificaAndataRitorno<RecordEstrazione>();
    verificaAndataRitorno<RecordIndiceEstrazione>();
    verificaAndataRitorno<RecordAnno>();
    verificaAndataRitorno<RecordMesiAnno>();
    verificaAndataRitorno<RecordOpzioni>();
    verificaAndataRitorno<RecordAmbo>();
    verificaAndataRitorno<RecordGruppo>();
}

TEST(Record, CampiDellEstrazioneAiLoroOffset)
{
    RecordEstrazione r;
    r.storico = 7370;
    r.data = "21/08/2026";
    r.setNumero(1, 1, 81);  // BARI first
    r.setNumero(11, 5, 37); // NAZIONALE fifth
    r.numeroAnno = 134;
    r.ordinaleMese = 9;
    const QByteArray b = codifica(r);
    ASSERT_EQ(b.size(), 128);
    EXPECT_EQ(bytes::leggiI16(b.constData()), 7370);
    EXPECT_EQ(b.mid(2, 10), "21/08/2026");
    EXPECT_EQ(bytes::leggiI16(b.constData() + 12), 81);
    // Number (wheel w, position p) sits at 12 + 2 × ((w − 1) × 5 + p − 1). Wheel 11, position 5 is
    // index 54, and the 55 numbers end at 122, where numeroAnno starts.
    EXPECT_EQ(bytes::leggiI16(b.constData() + 12 + 2 * 54), 37);
    EXPECT_EQ(bytes::leggiI16(b.constData() + 122), 134);
    EXPECT_EQ(bytes::leggiI16(b.constData() + 124), 9);
    // The last two bytes are never set, so they stay zero and fill the record out to 128.
    EXPECT_EQ(bytes::leggiI16(b.constData() + 126), 0);
    EXPECT_EQ(r.giorno(), 21);
    EXPECT_EQ(r.mese(), 8);
    EXPECT_EQ(r.anno(), 2026);
}

TEST(Record, IndiceAnnoEMesi)
{
    const QByteArray indice = codifica(RecordIndiceEstrazione{7370, "21/08/2026", 134});
    // Fourteen bytes with no padding: a two-byte field, the ten date characters, then another
    // two-byte field.
    EXPECT_EQ(indice, QByteArray("\xca\x1c"
                                 "21/08/2026"
                                 "\x86\x00",
                                 14));
    const QByteArray anno = codifica(RecordAnno{"2026", 7237, 7370});
    EXPECT_EQ(anno, QByteArray("2026\x45\x1c\xca\x1c", 8));
    RecordMesiAnno m;
    m.primo[0] = 1;
    m.ultimo[11] = -2;
    const QByteArray mb = codifica(m);
    EXPECT_EQ(bytes::leggiI16(mb.constData()), 1);
    // primo takes twelve 16-bit values in bytes 0..23, so ultimo[11] starts at 24 + 2 × 11 = 46.
    EXPECT_EQ(mb.mid(46, 2), QByteArray("\xfe\xff", 2));
}

TEST(Record, ChiaviDegliAmbiENumeriDiRecord)
{
    EXPECT_EQ(RecordAmbo::chiaveAmbo(1, 2), "  1  2");
    EXPECT_EQ(RecordAmbo::chiaveAmbo(89, 90), " 89 90");
    EXPECT_EQ(RecordAmbo::chiaveConteggio(7370), " 7370 ");
    EXPECT_EQ(RecordAmbo::chiaveConteggio(12345), " 12345");
    EXPECT_EQ(RecordAmbo::chiaveConteggio(0), " 0    ");
    // Pairs are numbered by first number, then second: (1, j) takes 1..89, (2, 3) is 90, and (89,
    // 90) is 89 × 90 / 2 = 4005.
    EXPECT_EQ(RecordAmbo::numeroRecord(1, 2), 1);
    EXPECT_EQ(RecordAmbo::numeroRecord(1, 90), 89);
    EXPECT_EQ(RecordAmbo::numeroRecord(2, 3), 90);
    EXPECT_EQ(RecordAmbo::numeroRecord(89, 90), 4005);

    RecordAmbo a;
    a.chiave = RecordAmbo::chiaveAmbo(1, 2);
    a.ruote[0] = {7, 3, 1, 6};
    a.ruote[11] = {4, 2, 1, 3};
    const QByteArray b = codifica(a);
    EXPECT_EQ(b.left(6), "  1  2");
    EXPECT_EQ(bytes::leggiI16(b.constData() + 6), 7);
    EXPECT_EQ(bytes::leggiI16(b.constData() + 12), 6);
    // After the six-byte key, each wheel holds four 16-bit values in 8 bytes. Wheel 0's fourth
    // value is therefore at 12, and wheel 11 starts at 6 + 8 × 11.
    EXPECT_EQ(bytes::leggiI16(b.constData() + 6 + 8 * 11), 4);
}

TEST(Record, ValoriDelGruppoAiLoroOffset)
{
    RecordGruppo g;
    g.testo = "01 11 21";
    g.quantita = 3;
    g.valore(0, 1, RecordGruppo::Frequenza) = 100000;
    g.valore(11, 5, RecordGruppo::RitardoMassimo) = -5;
    g.valore(3, 2, RecordGruppo::UltimaUscita) = 7;
    const QByteArray b = codifica(g);
    ASSERT_EQ(b.size(), 782);
    EXPECT_EQ(b.left(8), "01 11 21");
    EXPECT_EQ(b.mid(8, 52), QByteArray(52, ' '));
    EXPECT_EQ(bytes::leggiI16(b.constData() + 60), 3);
    EXPECT_EQ(bytes::leggiI32(b.constData() + 62), 100000);
    // The slot index is wheel + 12 × (sort − 1) + 60 × kind, with Frequenza, UltimaUscita and
    // RitardoMassimo in that order. Wheel 11, sort 5 of the third kind gives 179, at 62 + 4 × 179
    // = 778.
    EXPECT_EQ(bytes::leggiI32(b.constData() + 62 + 4 * (3 + 12 * 1 + 60 * 1)), 7);
    EXPECT_EQ(bytes::leggiI32(b.constData() + 778), -5);
    EXPECT_TRUE(g.contiene(11));
    EXPECT_FALSE(g.contiene(12));
    EXPECT_FALSE(g.contiene(0));
}
