/*
 * Covers the single-number engine. CaricaFile82 turns an archive into RecordSortita rows for one
 * number on one wheel, or on every wheel with 12. CaricaVettoreBufferList1 and OrdinaList1 turn
 * those rows into list lines, and scriviFile82, leggiFile82 and eliminaFile82 keep the rows in a
 * file of 28-byte records. Archives come from archivioCon, so only placed numbers exist and every
 * delay can be counted by hand.
 */
#include "Archivi.h"
#include "statistics/motore/AnalisiNumero.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace karvel;
using karvel::test::archivioCon;
using karvel::test::CartellaTemporanea;

namespace
{

// Wheel 5; month 13 means all months, and nazionale defaults to 1.
ParametriAnalisi periodo(int primo, int ultimo, int mese = 13, int nazionale = 1)
{
    ParametriAnalisi p;
    p.ruota = 5;
    p.primo = primo;
    p.ultimo = ultimo;
    p.mese = mese;
    p.nazionale = nazionale;
    return p;
}

// Joins each row's text and its storico with '|', so one comparison checks both.
std::vector<QString> righe(const Sortite &s)
{
    std::vector<QString> out;
    for (const RecordSortita &r : s.records)
        out.push_back(QString::fromLatin1(r.riga) + QLatin1Char('|') + QString::number(r.storico));
    return out;
}

TEST(RecordSortita, VentottoByteRigaEStorico)
{
    static_assert(RecordSortita::Lunghezza == 28);
    RecordSortita r{"    1*   2 14/01/1939   1 ", 7300};
    const QByteArray b = codifica(r);
    ASSERT_EQ(b.size(), 28);
    EXPECT_EQ(b.left(26), r.riga);
    // 26 text bytes, then the storico low byte first: 7300 is 0x1C84, so byte 26 is 0x84 and byte
    // 27 is 0x1C.
    EXPECT_EQ(static_cast<unsigned char>(b[26]), 7300 & 0xff);
    EXPECT_EQ(static_cast<unsigned char>(b[27]), 7300 >> 8);
    EXPECT_EQ(RecordSortita::leggi(b.constData()), r);
}

TEST(CaricaFile82, RigheDelleUscite)
{
    // 20 weekly draws from 07/01/1939: storico 2 is 14/01 (January), 15 is 15/04.
    const Estrazioni archivio = archivioCon(20, {{2, 5, {30}}, {15, 5, {1, 30}}, {9, 4, {30}}});
    // With month 1 the January row is marked '*'. The delay is the draws since the start or the
    // previous appearance: 2-1 = 1 and 15-2-1 = 12. The appearance on wheel 4 is ignored.
    const Sortite s = CaricaFile82(archivio, periodo(1, 20, 1), 5, 30);
    EXPECT_EQ(righe(s), (std::vector<QString>{"    1*   2 14/01/1939   1 |2", "    2   15 15/04/1939  12 |15"}));
    EXPECT_EQ(s.perMese[1], 1);
    EXPECT_EQ(s.perMese[4], 1);
    EXPECT_EQ(s.perMese[3], 0);

    // All months: no marks. A later start counts the first delay from it.
    const Sortite dopo = CaricaFile82(archivio, periodo(10, 20), 5, 30);
    // Counted from storico 10, the delay before storico 15 is 15-10 = 5.
    EXPECT_EQ(righe(dopo), (std::vector<QString>{"    1   15 15/04/1939   5 |15"}));

    // Never drawn, or no number: nothing.
    EXPECT_TRUE(CaricaFile82(archivio, periodo(1, 20), 5, 31).records.empty());
    EXPECT_TRUE(CaricaFile82(archivio, periodo(1, 20), 5, 0).records.empty());
}

TEST(CaricaFile82, TutteLeRuoteDueUsciteNellaStessaEstrazione)
{
    const Estrazioni archivio = archivioCon(10, {{4, 2, {30}}, {4, 9, {30}}, {7, 1, {30}}});
    // Wheel 12 covers all wheels. Storico 4 gives a row for wheel 2 and one for wheel 9, the
    // second with delay "-"; storico 7's delay is 7-4-1 = 2.
    const Sortite s = CaricaFile82(archivio, periodo(1, 10), 12, 30);
    EXPECT_EQ(righe(s), (std::vector<QString>{"    1    4 28/01/1939   3 |4", "    2    4 28/01/1939   - |4",
                                              "    3    7 18/02/1939   2 |7"}));
}

TEST(CaricaFile82, NazionaleContaDalla3897)
{
    const int n = BaseNazionale + 40;
    const Estrazioni archivio = archivioCon(n, {{BaseNazionale + 4, 11, {0, 0, 30}}, {BaseNazionale + 30, 11, {30}}});
    // Position 3 counts too. The delays are 3 at BaseNazionale+4 and 30-4-1 = 25 at
    // BaseNazionale+30.
    const Sortite s = CaricaFile82(archivio, periodo(1, n), 11, 30);
    ASSERT_EQ(s.records.size(), 2u);
    EXPECT_EQ(QString::fromLatin1(s.records[0].riga).mid(21, 4), "   3");
    EXPECT_EQ(QString::fromLatin1(s.records[1].riga).mid(21, 4), "  25");
    // With the month of the first appearance, the month list counts from 3897 as well.
    const int mese = archivio[BaseNazionale + 3].mese();
    // The month list, started at 1, gives the same delay of 3 in a five-character field.
    const std::vector<QString> buffer = CaricaVettoreBufferList1(s.records, true, mese, 1, 11);
    ASSERT_FALSE(buffer.empty());
    EXPECT_EQ(buffer[0].mid(21, 5), "    3");
    // From a later start both count from that start.
    const Sortite tardi = CaricaFile82(archivio, periodo(BaseNazionale + 10, n), 11, 30);
    ASSERT_EQ(tardi.records.size(), 1u);
    // From BaseNazionale+10 the delay is 30-10 = 20, in both the row and the month list.
    EXPECT_EQ(QString::fromLatin1(tardi.records[0].riga).mid(21, 4), "  20");
    const int meseTardi = archivio[BaseNazionale + 29].mese();
    EXPECT_EQ(CaricaVettoreBufferList1(tardi.records, true, meseTardi, BaseNazionale + 10, 11)[0].mid(21, 5), "   20");
}

TEST(CaricaVettoreBufferList1, TutteOSoloDelMese)
{
    // March 1939: storico 9..12; March 1940: 61..65.
    const Estrazioni archivio = archivioCon(70, {{3, 5, {30}}, {10, 5, {30}}, {12, 5, {30}}, {40, 5, {30}}, {63, 5, {30}}});
    const Sortite s = CaricaFile82(archivio, periodo(1, 70, 3), 5, 30);
    // March appearances: storici 10, 12 and 63.
    ASSERT_EQ(s.perMese[3], 3);

    const std::vector<QString> tutte = CaricaVettoreBufferList1(s.records, false, 3, 1, 5);
    ASSERT_EQ(tutte.size(), 5u);
    EXPECT_EQ(tutte[0], "    1    3 21/01/1939   2     3");
    // Storico 10's delay is 10-3-1 = 6, and the storico is repeated right-aligned at the end of
    // the line.
    EXPECT_EQ(tutte[1], "    2*  10 11/03/1939   6    10");

    // The month list: the delay counts every draw since the previous March appearance.
    const std::vector<QString> mese = CaricaVettoreBufferList1(s.records, true, 3, 1, 5);
    // Storici 3 and 40 drop out. The delays are 10-1 = 9, 12-10-1 = 1 and 63-12-1 = 50.
    EXPECT_EQ(mese, (std::vector<QString>{"    2*  10 11/03/1939    9   10", "    3*  12 25/03/1939    1   12",
                                          "    5*  11 16/03/1940   50   63"}));
    // Nothing in the month: an empty list (the window then gives its notice).
    EXPECT_TRUE(CaricaVettoreBufferList1(s.records, true, 7, 1, 5).empty());
    EXPECT_TRUE(CaricaVettoreBufferList1({}, false, 3, 1, 5).empty());

    // OrdinaList1: the heading above and below, oldest or newest first.
    const std::vector<QString> su = OrdinaList1(mese, false);
    const std::vector<QString> giu = OrdinaList1(mese, true);
    ASSERT_EQ(su.size(), 5u);
    EXPECT_EQ(su.front(), "Freq.  Nr. Data estr. Rit. Storica");
    EXPECT_EQ(su.back(), su.front());
    EXPECT_EQ(su[1], mese[0]);
    EXPECT_EQ(giu[1], mese[2]);
    EXPECT_EQ(OrdinaList1({}, true).size(), 2u);
}

TEST(CaricaVettoreBufferList1, StoricoDiCinqueCifreIntero)
{
    const std::vector<RecordSortita> r = {{"    1   12 02/01/2030   3 ", 12345}};
    // A five-digit storico is printed whole, not cut to the field width.
    EXPECT_EQ(CaricaVettoreBufferList1(r, false, 13, 1, 5)[0], "    1   12 02/01/2030   3  12345");
}

TEST(File82, ScrittoDaCapoLettoEdEliminato)
{
    CartellaTemporanea t;
    const Estrazioni archivio = archivioCon(20, {{2, 5, {30}}, {15, 5, {30}}});
    const Sortite s = CaricaFile82(archivio, periodo(1, 20), 5, 30);
    // The older, longer file must not leave a tail: two records take 2*28 = 56 bytes, and an empty
    // list leaves an empty file.
    t.scrivi(FileSortite, QByteArray(100, 'x')); // an older, longer file
    ASSERT_TRUE(scriviFile82(t.cartella(), s.records));
    EXPECT_EQ(QFileInfo(t.percorso(FileSortite)).size(), 56);
    EXPECT_EQ(leggiFile82(t.cartella()), s.records);
    ASSERT_TRUE(scriviFile82(t.cartella(), {}));
    EXPECT_EQ(QFileInfo(t.percorso(FileSortite)).size(), 0);
    // Once the file is deleted, leggiFile82 returns nothing.
    eliminaFile82(t.cartella());
    EXPECT_FALSE(QFileInfo::exists(t.percorso(FileSortite)));
    EXPECT_TRUE(leggiFile82(t.cartella()).empty());
}

} // namespace
