/*
 * Checks controllaCoerenza against a synthetic archive written into a fresh temporary folder,
 * which a test helper then damages one file at a time. Each case expects one of two results. The
 * first is a clean result. The second is a problem text naming the damaged file or record, plus a
 * three-line notice from righeIncoerenza whose last line asks for the rebuild. Separate tests
 * cover an empty archive with and without a leftover index, and a draw where one pair comes out on
 * several wheels.
 */
#include "core/Archivio.h"
#include "core/ControlloCoerenza.h"
#include "core/FileRecord.h"
#include "support/Fixture.h"

#include <QFile>
#include <climits>
#include <functional>
#include <gtest/gtest.h>

using namespace karvel;
using karvel::test::archivioSintetico;
using karvel::test::CartellaTemporanea;

namespace
{

// Writes v as four bytes, lowest first, at offset p; b must already hold p + 4 bytes, since
// indexing does not grow the array.
void scriviI32(QByteArray &b, qsizetype p, int32_t v)
{
    for (int k = 0; k < 4; ++k)
        b[p + k] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * k)) & 0xff);
}

} // namespace

// Each kind of damage found in the files, named in the notice; a sound folder passes.
TEST(ControlloCoerenza, DanniDeiFileTrovatiENominati)
{
    // Sixty draws, so the last draw is record 60, which is the number the expected texts quote.
    const Estrazioni a = archivioSintetico(60);
    using test::Danno;
    const auto modifica = test::modificaFile;
    const struct {
        const char *nome;
        Danno danno;
        const char *parola; // in the first problem; empty: sound
    } casi[] = {
        {"sana", [](const CartellaTemporanea &) {}, ""},
        {"archivio senza gli ultimi byte", modifica(CartellaProgramma::Archivio, [](QByteArray &b) { b.chop(50); }),
         "Karvel02.Dat danneggiato: lunghezza"},
        {"archivio senza l'ultima estrazione", modifica(CartellaProgramma::Archivio, [](QByteArray &b) { b.chop(128); }),
         "Karvel01.Dat"},
        {"ultima estrazione illeggibile",
         modifica(CartellaProgramma::Archivio, [](QByteArray &b) { b.replace(b.size() - 128, 128, QByteArray(128, '\xff')); }),
         "il record 60 ha lo storico -1"},
        {"ultima estrazione con una data impossibile",
         modifica(CartellaProgramma::Archivio, [](QByteArray &b) { b.replace(b.size() - 128 + 2, 10, "31/02/1939"); }),
         "estrazione storica 60 non valida"},
        // Before, only the last draw was validated: a damaged draw in the
        // middle passed, and the export then wrote a text the rebuild refuses.
        {"estrazione in mezzo con numeri fuori regola",
         modifica(CartellaProgramma::Archivio,
                  [](QByteArray &b) {
                      // Five 16-bit values, written low byte first from offset 12 of the 30th
                      // 128-byte record, either out of the 1..90 range or repeated; the expected
                      // text names that record as 30.
                      const int16_t bari[] = {200, -1, 0, 91, 32767};
                      for (int k = 0; k < 5; ++k) {
                          b[29 * 128 + 12 + 2 * k] = static_cast<char>(bari[k] & 0xff);
                          b[29 * 128 + 13 + 2 * k] = static_cast<char>((bari[k] >> 8) & 0xff);
                      }
                  }),
         "estrazione storica 30 non valida"},
        {"estrazione in mezzo con un numero ripetuto",
         modifica(CartellaProgramma::Archivio, [](QByteArray &b) { b.replace(9 * 128 + 14, 2, b.mid(9 * 128 + 12, 2)); }),
         "estrazione storica 10 non valida"},
        {"ultimo record dell'indice illeggibile",
         modifica(CartellaProgramma::IndiceEstrazioni,
                  [](QByteArray &b) { b.replace(b.size() - 14, 14, QByteArray(14, '\xff')); }),
         "Karvel01.Dat"},
        {"indice degli anni guasto", modifica(CartellaProgramma::IndiceAnni, [](QByteArray &b) { b[4] = 9; }), "Karvel04.Dat"},
        {"tabella dei mesi corta", modifica(CartellaProgramma::TabellaMesi, [](QByteArray &b) { b.chop(48); }), "Karvel03.Dat"},
        {"gruppi con un valore vicino al limite",
         modifica(CartellaProgramma::StatisticheGruppi, [](QByteArray &b) { scriviI32(b, 62 + 4 * 3, INT_MAX - 1); }),
         "Karvel05.Dat"},
        {"gruppi con un valore negativo",
         modifica(CartellaProgramma::StatisticheGruppi, [](QByteArray &b) { scriviI32(b, 782 * 7 + 62 + 4 * 100, INT_MIN); }),
         "Karvel05.Dat"},
        {"ambi con una frequenza impossibile",
         modifica(CartellaProgramma::StatisticheAmbi, [](QByteArray &b) { b[102 * 10 + 6 + 5] = 0x7f; }), "Karvel07.Dat"},
        // The file is read a block at a time: the first pair of a later block and the last pair.
        {"ambi con un ritardo negativo all'ambo 1-66",
         modifica(CartellaProgramma::StatisticheAmbi, [](QByteArray &b) { b[102 * 64 + 6 + 8 * 3 + 7] = '\x80'; }),
         "l'ambo 1 66."},
        {"ambi con un anno impossibile all'ambo 89-90",
         modifica(CartellaProgramma::StatisticheAmbi, [](QByteArray &b) { b[102 * 4004 + 6 + 8 * 10 + 3] = 0x10; }),
         "l'ambo 89 90."},
        {"ambi con il conteggio di un altro archivio",
         modifica(CartellaProgramma::StatisticheAmbi, [](QByteArray &b) { b.replace(102 * 4005, 6, " 59   "); }), "Karvel07.Dat"},
        {"ambi da 1 GB", test::dimensioneFile(CartellaProgramma::StatisticheAmbi, qint64(1) << 30), "Karvel07.Dat"},
        {"gruppi da 1 GB", test::dimensioneFile(CartellaProgramma::StatisticheGruppi, qint64(782) << 20), "Karvel05.Dat"},
    };
    // Every case starts from a fresh folder and the same archive, so one damage never leaks into
    // the next case.
    for (const auto &c : casi) {
        CartellaTemporanea t;
        t.preparaArchivio(a);
        c.danno(t);
        const Coerenza coerenza = controllaCoerenza(t.cartella());
        // A sound folder has no notice, so the notice checks are skipped for it.
        if (*c.parola == '\0') {
            EXPECT_TRUE(coerenza.ok()) << c.nome << ": " << coerenza.problemi.join(' ').toStdString();
            continue;
        }
        // A failure here ends the whole test rather than just this case, because ASSERT returns
        // from the test body.
        ASSERT_FALSE(coerenza.ok()) << c.nome;
        // The word is searched in all problems joined by spaces, so it may sit in any one of them.
        EXPECT_TRUE(coerenza.problemi.join(' ').contains(QString::fromUtf8(c.parola)))
            << c.nome << ": " << coerenza.problemi.join(' ').toStdString();
        const QStringList righe = righeIncoerenza(coerenza);
        // Every damaged case expects exactly three lines, the last being fixed text.
        ASSERT_EQ(righe.size(), 3);
        EXPECT_EQ(righe[2], "E' necessario eseguire la funzione <Ricostruzione base dati>.");
    }
}

// An empty archive as installed is consistent; an index left over from a lost archive is not.
TEST(ControlloCoerenza, ArchivioVuoto)
{
    CartellaTemporanea t;
    // An archive prepared from no draws passes the check.
    t.preparaArchivio({});
    EXPECT_TRUE(controllaCoerenza(t.cartella()).ok());
    // A missing archive file still passes while the other files describe no draws.
    QFile::remove(t.percorso(CartellaProgramma::Archivio));
    EXPECT_TRUE(controllaCoerenza(t.cartella()).ok());
    // An index of three draws with no archive behind it must be reported.
    t.scrivi(CartellaProgramma::IndiceEstrazioni, codificaTutti(costruisciIndiceEstrazioni(archivioSintetico(3))));
    EXPECT_FALSE(controllaCoerenza(t.cartella()).ok());
}

// Found by fuzzing the rebuild: a pair out on two wheels of the same draw
// counts twice on wheel 0, so a one-draw archive has a frequency of 2 there.
TEST(ControlloCoerenza, AmboSuPiuRuoteNellaStessaEstrazione)
{
    Estrazioni a = archivioSintetico(1);
    for (int w : {1, 2, 3}) {
        // On wheels 1 to 3 the pair 27-43 comes out together, while the other three numbers differ
        // from wheel to wheel and within each wheel, so every wheel stays a valid draw.
        const int numeri[] = {27, 43, 50 + w, 60 + w, 70 + w};
        for (int p = 1; p <= 5; ++p)
            a[0].setNumero(w, p, numeri[p - 1]);
    }
    CartellaTemporanea t;
    t.preparaArchivio(a);
    // The problems are joined into the failure message to show which check refused the draw.
    EXPECT_TRUE(controllaCoerenza(t.cartella()).ok()) << controllaCoerenza(t.cartella()).problemi.join(' ').toStdString();
}
