// The systems library: the bytes of the index and sequence records, the notes
// file, a save that writes the index and the system's files together or not
// at all, and a deletion that only marks the record.

#include "core/ScritturaAtomica.h"
#include "support/Fixture.h"
#include "tables_systems/motore/Sistemi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace karvel;
using namespace karvel::test;

namespace
{

QByteArray i16(int v)
{
    QByteArray b(2, '\0');
    b[0] = static_cast<char>(v & 0xff);
    b[1] = static_cast<char>((v >> 8) & 0xff);
    return b;
}

// The 46 bytes of an index record, field by field as the file lays them out.
QByteArray bytesRecord(int id, const QByteArray &titolo, int tipo, int comb, const QByteArray &garanzia, int n, int s, int stato)
{
    return i16(id) + titolo.leftJustified(30, ' ') + i16(tipo) + i16(comb) + garanzia + i16(n) + i16(s) + i16(stato);
}

RecordSistema sistema(int id, const QByteArray &titolo, int comb, int garanzia, int n, int s)
{
    RecordSistema r;
    r.idSistema = static_cast<int16_t>(id);
    r.titolo = titolo.leftJustified(30, ' ');
    r.tipoCombinazione = static_cast<int16_t>(comb);
    r.impostaGaranzia(garanzia);
    r.quantitaNumeri = static_cast<int16_t>(n);
    r.numeroSequenze = static_cast<int16_t>(s);
    return r;
}

class LibreriaTest : public ::testing::Test
{
protected:
    void SetUp() override { QDir(t.cartella().radice()).mkdir(QStringLiteral("Sistemi")); }
    CartellaTemporanea t;
    LibreriaSistemi lib{t.cartella()};
};

} // namespace

TEST(RecordSistema, BytesDelRecordEDelleSequenze)
{
    RecordSistema r = sistema(7, " 6 Numeri in 10 Terzine", 3, 2, 6, 10);
    r.tipoSistema = 3;
    r.statoSequenze = -1;
    const QByteArray atteso = bytesRecord(7, " 6 Numeri in 10 Terzine", 3, 3, " 2  ", 6, 10, -1);
    ASSERT_EQ(atteso.size(), 46);
    EXPECT_EQ(codifica(r), atteso);
    EXPECT_EQ(RecordSistema::leggi(atteso.constData()), r);
    EXPECT_EQ(r.codiceGaranzia(), 2);

    // A sequence: the positions as two digits in the order given, blanks after.
    const SequenzaSistema s = SequenzaSistema::da(12, {3, 1, 10});
    EXPECT_EQ(codifica(s), i16(12) + QByteArray("030110              "));
    EXPECT_EQ(s.valori(), (std::vector<int>{3, 1, 10}));
    // A reader stops at the first cell whose value is 0; "-5" and "+5" read as numbers.
    SequenzaSistema x;
    x.posizioni = QByteArray("01-5+5  07          ");
    EXPECT_EQ(x.valori(), (std::vector<int>{1, -5, 5}));
}

TEST(NoteSistema, VirgoletteERigheConservate)
{
    struct Caso {
        QString note;
        QByteArray file;
    } casi[] = {
        {QStringLiteral("Garanzia ambo."), QByteArray("\"Garanzia ambo.\"\r\n")},
        {QStringLiteral("riga 1\nriga 2"), QByteArray("\"riga 1\r\nriga 2\"\r\n")},
        {QStringLiteral("il \"classico\" sistema\""), QByteArray("\"il \"\"classico\"\" sistema\"\"\"\r\n")},
        {QStringLiteral("più è"), QByteArray("\"pi\xf9 \xe8\"\r\n")},
        {QString(), QByteArray("\"\"\r\n")},
    };
    for (const Caso &c : casi) {
        EXPECT_EQ(codificaNote(c.note), c.file) << c.note.toStdString();
        EXPECT_EQ(decodificaNote(c.file), c.note) << c.note.toStdString();
    }
    // Files of the older form read as they always did: up to the next quote.
    EXPECT_EQ(decodificaNote("\"vecchie note\"\r\n"), QStringLiteral("vecchie note"));
    EXPECT_EQ(decodificaNote("\"tagliate\"qui\"\r\n"), QStringLiteral("tagliate"));
    EXPECT_EQ(decodificaNote("senza virgolette"), QString());
    EXPECT_EQ(decodificaNote("\"senza fine"), QStringLiteral("senza fine"));
}

TEST_F(LibreriaTest, SalvataggioScriveITreFileInsieme)
{
    const RecordSistema r = sistema(1, " 4 Numeri in 2 Terzine", 3, 3, 4, 2);
    ASSERT_EQ(lib.salva(r, {{1, 2, 3}, {4, 2, 1}}, QStringLiteral("prova \"uno\"")), LibreriaSistemi::Esito::Ok);
    EXPECT_EQ(t.leggi(QStringLiteral("Karvel08.Dat")), bytesRecord(1, " 4 Numeri in 2 Terzine", 0, 3, " 3  ", 4, 2, 0));
    EXPECT_EQ(t.leggi(QStringLiteral("Sistemi/Karvel1.Sis")),
              i16(1) + QByteArray("010203              ") + i16(2) + QByteArray("040201              "));
    EXPECT_EQ(t.leggi(QStringLiteral("Sistemi/Karvel1.Txt")), QByteArray("\"prova \"\"uno\"\"\"\r\n"));
    EXPECT_EQ(lib.leggiNote(1), QStringLiteral("prova \"uno\""));
    EXPECT_FALSE(ScritturaAtomica::giornalePresente(t.cartella().radice()));

    // A second system appends; a save of the first rewrites its sequences whole.
    ASSERT_EQ(lib.salva(sistema(2, " 5 Numeri in 1 Quartine", 4, 2, 5, 1), {{1, 2, 3, 4}}, QString()),
              LibreriaSistemi::Esito::Ok);
    ASSERT_EQ(lib.salva(r, {{1, 2, 4}}, QString()), LibreriaSistemi::Esito::Ok);
    const IndiceSistemi indice = lib.leggiIndice();
    ASSERT_EQ(indice.records.size(), 2u);
    EXPECT_EQ(indice.stato, StatoFile::Ok);
    EXPECT_EQ(indice.records[1].tipoCombinazione, 4);
    EXPECT_EQ(t.leggi(QStringLiteral("Sistemi/Karvel1.Sis")), i16(1) + QByteArray("010204              "));
    EXPECT_EQ(lib.leggiNote(1), QString());

    // An id past the next one is refused, and nothing changes.
    const QByteArray prima = t.leggi(QStringLiteral("Karvel08.Dat"));
    EXPECT_EQ(lib.salva(sistema(4, " x", 3, 1, 3, 1), {{1, 2, 3}}, QString()), LibreriaSistemi::Esito::IdNonValido);
    EXPECT_EQ(t.leggi(QStringLiteral("Karvel08.Dat")), prima);
    EXPECT_FALSE(QFileInfo::exists(t.percorso(QStringLiteral("Sistemi/Karvel4.Sis"))));
}

TEST_F(LibreriaTest, SenzaCartellaOInSolaLetturaNienteCambia)
{
    ASSERT_EQ(lib.salva(sistema(1, " 4 Numeri in 2 Terzine", 3, 3, 4, 2), {{1, 2, 3}}, QStringLiteral("a")),
              LibreriaSistemi::Esito::Ok);
    const QByteArray indice = t.leggi(QStringLiteral("Karvel08.Dat"));
    const QByteArray sequenze = t.leggi(QStringLiteral("Sistemi/Karvel1.Sis"));

    // "Sistemi" read-only: the sequence file cannot be replaced, so neither is the index.
    if (::geteuid() != 0) {
        ::chmod(QFile::encodeName(t.percorso(QStringLiteral("Sistemi"))).constData(), 0555);
        EsitoScrittura errore;
        EXPECT_EQ(lib.salva(sistema(1, " 4 Numeri in 2 Terzine", 3, 3, 4, 2), {{2, 3, 4}}, QStringLiteral("b"), &errore),
                  LibreriaSistemi::Esito::ErroreScrittura);
        EXPECT_EQ(errore.causa(), CausaErrore::Permesso);
        EXPECT_EQ(lib.salva(sistema(2, " 9 Numeri", 3, 3, 9, 1), {{2, 3, 4}}, QString()),
                  LibreriaSistemi::Esito::ErroreScrittura);
        ::chmod(QFile::encodeName(t.percorso(QStringLiteral("Sistemi"))).constData(), 0755);
        EXPECT_EQ(t.leggi(QStringLiteral("Karvel08.Dat")), indice);
        EXPECT_EQ(t.leggi(QStringLiteral("Sistemi/Karvel1.Sis")), sequenze);
        EXPECT_EQ(lib.leggiNote(1), QStringLiteral("a"));
        EXPECT_FALSE(ScritturaAtomica::giornalePresente(t.cartella().radice()));
    }

    // No "Sistemi" folder: refused before anything is written.
    ASSERT_TRUE(QDir(t.percorso(QStringLiteral("Sistemi"))).removeRecursively());
    EXPECT_EQ(lib.salva(sistema(2, " 9 Numeri", 3, 3, 9, 1), {{1, 2, 3}}, QString()), LibreriaSistemi::Esito::CartellaMancante);
    EXPECT_EQ(t.leggi(QStringLiteral("Karvel08.Dat")), indice);
}

TEST_F(LibreriaTest, EliminazioneSegnaSoloIlRecord)
{
    ASSERT_EQ(lib.salva(sistema(1, " 4 Numeri in 2 Terzine", 3, 3, 4, 2), {{1, 2, 3}}, QStringLiteral("n")),
              LibreriaSistemi::Esito::Ok);
    const QByteArray sequenze = t.leggi(QStringLiteral("Sistemi/Karvel1.Sis"));
    ASSERT_EQ(lib.elimina(1), LibreriaSistemi::Esito::Ok);
    EXPECT_EQ(t.leggi(QStringLiteral("Karvel08.Dat")), bytesRecord(1, " 4 Numeri in 2 Terzine", 0, 3, " 3  ", 0, 2, 0));
    EXPECT_EQ(t.leggi(QStringLiteral("Sistemi/Karvel1.Sis")), sequenze);
    EXPECT_EQ(lib.leggiNote(1), QStringLiteral("n"));
    EXPECT_EQ(lib.elimina(2), LibreriaSistemi::Esito::IdNonValido);
    EXPECT_EQ(lib.elimina(0), LibreriaSistemi::Esito::IdNonValido);
}

TEST_F(LibreriaTest, FileRovinatiOMancanti)
{
    // Missing: an empty library, a system without sequences.
    EXPECT_EQ(lib.leggiIndice().stato, StatoFile::Mancante);
    EXPECT_TRUE(lib.leggiIndice().records.empty());
    EXPECT_FALSE(lib.leggiSistema(1).has_value());
    EXPECT_EQ(lib.leggiSequenze(3).stato, StatoFile::Mancante);

    // A length that is not a whole number of records: the whole ones are kept.
    t.scrivi(QStringLiteral("Karvel08.Dat"), bytesRecord(1, " a", 0, 3, " 2  ", 6, 1, 0) + QByteArray(10, 'x'));
    t.scrivi(QStringLiteral("Sistemi/Karvel1.Sis"), i16(1) + QByteArray("010203              ") + QByteArray(5, 'x'));
    const IndiceSistemi indice = lib.leggiIndice();
    EXPECT_EQ(indice.stato, StatoFile::Rovinato);
    ASSERT_EQ(indice.records.size(), 1u);
    EXPECT_EQ(indice.records[0].quantitaNumeri, 6);
    const SequenzeSistema seq = lib.leggiSequenze(1);
    EXPECT_EQ(seq.stato, StatoFile::Rovinato);
    ASSERT_EQ(seq.records.size(), 1u);
    EXPECT_EQ(seq.records[0].valori(), (std::vector<int>{1, 2, 3}));

    // A save over a damaged index writes it whole again.
    ASSERT_EQ(lib.salva(sistema(2, " b", 3, 2, 3, 1), {{1, 2, 3}}, QString()), LibreriaSistemi::Esito::Ok);
    EXPECT_EQ(lib.leggiIndice().stato, StatoFile::Ok);
    EXPECT_EQ(lib.leggiIndice().records.size(), 2u);
}

// A record holds what the editor writes, or it is damaged: one field out of
// its range is enough. A deleted record (N = 0) is never damaged.
TEST(RecordSistema, UnRecordRovinatoSiRiconosce)
{
    const RecordSistema buono = sistema(2, " 10 Numeri in 45 Terzine", 3, 2, 10, 45);
    EXPECT_TRUE(buono.integro(2));
    const struct {
        const char *nome;
        std::function<void(RecordSistema &)> guasta;
    } danni[] = {
        {"N = 500, S = -3",
         [](RecordSistema &r) {
             r.quantitaNumeri = 500;
             r.numeroSequenze = -3;
         }},
        {"N = 91", [](RecordSistema &r) { r.quantitaNumeri = 91; }},
        {"N negativo", [](RecordSistema &r) { r.quantitaNumeri = -10; }},
        {"S = 0", [](RecordSistema &r) { r.numeroSequenze = 0; }},
        {"tipo 2", [](RecordSistema &r) { r.tipoCombinazione = 2; }},
        {"tipo 12", [](RecordSistema &r) { r.tipoCombinazione = 12; }},
        {"garanzia 6", [](RecordSistema &r) { r.impostaGaranzia(6); }},
        {"garanzia illeggibile", [](RecordSistema &r) { r.garanzia = "????"; }},
        {"tipo di sistema 4", [](RecordSistema &r) { r.tipoSistema = 4; }},
        {"stato 2", [](RecordSistema &r) { r.statoSequenze = 2; }},
        {"id di un altro record", [](RecordSistema &r) { r.idSistema = 3; }},
    };
    for (const auto &d : danni) {
        RecordSistema r = buono;
        d.guasta(r);
        EXPECT_FALSE(r.integro(2)) << d.nome;
        // Deleted, it is no longer damaged.
        r.quantitaNumeri = 0;
        EXPECT_TRUE(r.integro(2)) << d.nome;
    }

    RecordSistema rovinato = buono;
    rovinato.quantitaNumeri = 500;
    rovinato.numeroSequenze = -3;
    const std::vector<RecordSistema> indice = {sistema(1, " a", 3, 2, 6, 1), rovinato, sistema(3, " b", 4, 2, 8, 2)};
    EXPECT_EQ(sistemiRovinati(indice), std::vector<int>{2});
    EXPECT_EQ(avvisoSistemiRovinati(indice, {2}),
              (QStringList{"Il sistema n° 2 (10 Numeri in 45 Terzine) dell'indice dei sistemi è rovinato.",
                           "Non compare nell'elenco; gli altri sistemi restano utilizzabili.",
                           "Eliminarlo dall'indice? Con ANNULLA resta com'è."}));
    EXPECT_EQ(avvisoSistemiRovinati(indice, {1, 2, 3}).value(0), "I sistemi n° 1, 2 e 3 dell'indice dei sistemi sono rovinati.");
    EXPECT_EQ(righeListaSistemi(indice, FiltroTutteCombinazioni, FiltroTutteGaranzie),
              (QStringList{"  6 numeri in   1 Terzine              1", "  8 numeri in   2 Quartine             3"}));
}

// A damaged record keeps its bytes through every save and deletion of the
// other systems: each of them writes the bytes of its own record only. Its
// own deletion changes N alone. Before, every save wrote the index anew from
// the records as decoded.
TEST_F(LibreriaTest, UnRecordRovinatoRestaComEra)
{
    ASSERT_EQ(lib.salva(sistema(1, " 4 Numeri in 2 Terzine", 3, 3, 4, 2), {{1, 2, 3}}, QString()), LibreriaSistemi::Esito::Ok);
    // A title with bytes outside any code page and wild numbers.
    const QByteArray rovinato = i16(2) + QByteArray("\xff\x01 rovinato\xfe").leftJustified(30, '\x7f') + i16(-7) + i16(3) +
                                QByteArray("\x00\x01\x02\x03", 4) + i16(500) + i16(-3) + i16(9);
    ASSERT_EQ(rovinato.size(), RecordSistema::Lunghezza);
    t.scrivi(QStringLiteral("Karvel08.Dat"), t.leggi(QStringLiteral("Karvel08.Dat")) + rovinato);
    auto record2 = [&] {
        return t.leggi(QStringLiteral("Karvel08.Dat")).mid(RecordSistema::Lunghezza, RecordSistema::Lunghezza);
    };

    ASSERT_EQ(lib.salva(sistema(3, " 5 Numeri in 1 Quartine", 4, 2, 5, 1), {{1, 2, 3, 4}}, QString()),
              LibreriaSistemi::Esito::Ok);
    EXPECT_EQ(record2(), rovinato);
    ASSERT_EQ(lib.salva(sistema(1, " 4 Numeri in 2 Terzine", 3, 3, 4, 2), {{2, 3, 4}}, QStringLiteral("nuove")),
              LibreriaSistemi::Esito::Ok);
    EXPECT_EQ(record2(), rovinato);
    ASSERT_EQ(lib.elimina(3), LibreriaSistemi::Esito::Ok);
    EXPECT_EQ(record2(), rovinato);
    EXPECT_EQ(sistemiRovinati(lib.leggiIndice().records), std::vector<int>{2});

    ASSERT_EQ(lib.elimina(2), LibreriaSistemi::Esito::Ok);
    QByteArray eliminato = rovinato;
    eliminato.replace(40, 2, i16(0));
    EXPECT_EQ(record2(), eliminato);
    EXPECT_TRUE(sistemiRovinati(lib.leggiIndice().records).empty());
    EXPECT_EQ(lib.leggiIndice().records.size(), 3u);
}
