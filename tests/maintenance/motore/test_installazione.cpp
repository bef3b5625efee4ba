/*
 * Checks the maintenance engine's first-install steps against fixed expectations. It covers the
 * 100 default settings records and their exact bytes, and writing them using the year of the
 * archive's last draw. It also covers reading the state of a text archive and of a downloaded
 * archive copy, and choosing which of the two refreshes the archive. The remaining tests check the
 * order in which missing files are listed, and the making of folders and moving of system files
 * into them. Each test builds its files in its own CartellaTemporanea, so no test depends on
 * another.
 */
#include "core/ArchivioTesto.h"
#include "core/Impostazioni.h"
#include "maintenance/motore/Installazione.h"
#include "support/Fixture.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace karvel;
using karvel::test::archivioSintetico;
using karvel::test::CartellaTemporanea;

namespace
{

using Valori = std::array<int, 8>;

// Copies the eight integer fields of a record into a std::array, so that EXPECT_EQ can compare and
// print a whole record at once.
Valori valori(const RecordOpzioni &r)
{
    Valori v{};
    for (std::size_t k = 0; k < 8; ++k)
        v[k] = r.i[k];
    return v;
}

// The records the installation writes; every other record is zero.
const std::map<int, Valori> kAttesi = {
    {1, {1, 1, 0, 0, 0, 0, 0, 0}},       {2, {3, 0, 0, 3, 0, 5, 0, 7}},
    {50, {2025, 6, 0, 50, 0, 0, 0, 0}},  {71, {18, 45, 51, 0, 0, 0, 0, 0}},
    {75, {18, 89, 101, 0, 0, 0, 0, 0}},  {76, {18, 45, 51, 0, 0, 0, 0, 0}},
    {77, {18, 175, 179, 0, 0, 0, 0, 0}}, {78, {18, 45, 51, 0, 0, 0, 0, 0}},
    {79, {18, 45, 51, 0, 0, 0, 0, 0}},   {100, {19200, 12000, 19000, 10900, 0, 0, 0, 0}},
};

} // namespace

TEST(Installazione, OpzioniPredefiniteByteEsatte)
{
    // dimensioniInTwips(1280, 800) must give {19200, 12000}, the first two fields expected in
    // record 100; record 50 must hold 2025, one less than the year passed.
    const std::vector<RecordOpzioni> r = opzioniPredefinite(2026, dimensioniInTwips(1280, 800));
    const QByteArray bytes = codificaTutti(r);
    // Each record is eight 16-bit fields, or 16 bytes, so 100 records take 100 × 16 = 1600 bytes.
    ASSERT_EQ(bytes.size(), 1600);
    // Records are numbered from 1 but the vector is indexed from 0, so record n is r[n - 1]; any
    // record absent from kAttesi must be all zero.
    for (int n = 1; n <= 100; ++n) {
        const auto atteso = kAttesi.find(n);
        EXPECT_EQ(valori(r[static_cast<std::size_t>(n - 1)]), atteso == kAttesi.end() ? Valori{} : atteso->second)
            << "record " << n;
    }
    // Little-endian, fields back to back: record 100 starts at byte 1584.
    EXPECT_EQ(bytes.mid(1584, 8), QByteArray::fromHex("004b e02e 384a 942a"));
    // Record 75 starts at byte 16 × 74 = 1184; its first three fields 18, 89 and 101 are 0x12,
    // 0x59 and 0x65, each written low byte first.
    EXPECT_EQ(bytes.mid(16 * 74, 6), QByteArray::fromHex("1200 5900 6500"));

    // No archived draw: record 50 keeps 0, which its reader takes as "last year - 1".
    EXPECT_EQ(valori(opzioniPredefinite(0, {})[49]), (Valori{0, 6, 0, 50, 0, 0, 0, 0}));
    // A screen too wide for a 16-bit field is stored as the largest value.
    const auto grande = opzioniPredefinite(2026, dimensioniInTwips(3840, 2160))[99];
    // 3840 pixels give 57600 twips at the 15 per pixel the other figures show (1280 → 19200, 2160
    // → 32400); that is past 32767, so the width is capped while the height fits.
    EXPECT_EQ(valori(grande), (Valori{32767, 32400, 19000, 10900, 0, 0, 0, 0}));
}

TEST(Installazione, FileOpzioniScrittoDallArchivioEInstallato)
{
    CartellaTemporanea t;
    const Estrazioni a = archivioSintetico(120); // from 1939 into 1940
    // The archive ends in 1940, so record 50 must later hold 1939.
    ASSERT_EQ(a.back().anno(), 1940);
    t.scrivi(CartellaProgramma::Archivio, codificaTutti(a));
    // A short settings file from an interrupted installation is replaced whole.
    t.scrivi(CartellaProgramma::Opzioni, QByteArray(Impostazioni::DimensioneInstallata, '\x7f'));
    Impostazioni opzioni(t.cartella());
    // A file of DimensioneInstallata bytes still counts as not installed; the same object answers
    // differently after the write, so installato() is not settled when the object is built.
    ASSERT_FALSE(opzioni.installato());

    ASSERT_TRUE(scriviOpzioniPredefinite(t.cartella(), {19200, 12000}));
    EXPECT_TRUE(opzioni.installato());
    const QByteArray scritto = t.leggi(CartellaProgramma::Opzioni);
    // The short file is replaced whole: 1600 bytes, equal to the defaults encoded for 1940 and the
    // screen size passed.
    ASSERT_EQ(scritto.size(), 1600);
    auto attesi = opzioniPredefinite(1940, {19200, 12000});
    EXPECT_EQ(scritto, codificaTutti(attesi));
    // leggi takes the record number from 1, so leggi(50) is r[49], which holds 1940 − 1 = 1939.
    EXPECT_EQ(opzioni.leggi(50).i[0], 1939);
    EXPECT_EQ(opzioni.leggi(3), RecordOpzioni{});

    // Without a draw archive record 50 holds 0.
    CartellaTemporanea vuota;
    // With no draw archive the year passed is 0, so record 50 stays 0 rather than becoming −1.
    ASSERT_TRUE(scriviOpzioniPredefinite(vuota.cartella(), {}));
    EXPECT_EQ(Impostazioni(vuota.cartella()).leggi(50).i[0], 0);
}

TEST(Installazione, LetturaDellArchivioTesto)
{
    const QByteArray dodici = scriviArchivioTesto(archivioSintetico(12), rigaVersione());
    struct Caso {
        const char *nome;
        QByteArray contenuto;
        int estrazioni;
        QByteArray data;
    };
    const std::vector<Caso> casi = {
        {"dodici estrazioni", dodici, 12, archivioSintetico(12).back().data},
        {"solo intestazioni e piedi", scriviArchivioTesto({}, rigaVersione()), 0, {}},
        {"file troncato", dodici.left(2 * 187), 0, {}},
        {"file vuoto", {}, 0, {}},
    };
    for (const Caso &c : casi) {
        const StatoArchivioTesto s = leggiStatoArchivioTesto(c.contenuto);
        // presente is true for every buffer, even an empty one; only the folder-level reader below
        // can report the file as absent.
        EXPECT_TRUE(s.presente) << c.nome;
        EXPECT_EQ(s.estrazioni, c.estrazioni) << c.nome;
        EXPECT_EQ(s.ultimaData, c.data) << c.nome;
    }

    CartellaTemporanea t;
    EXPECT_FALSE(statoArchivioTesto(t.cartella()).presente);
    // The file is found under a name that differs from CartellaProgramma::ArchivioTesto only in
    // letter case.
    t.scrivi(QStringLiteral("ARCHIVIO.TXT"), dodici); // any letter case
    EXPECT_EQ(statoArchivioTesto(t.cartella()).estrazioni, 12);
}

TEST(Installazione, CopiaScaricata)
{
    CartellaTemporanea t;
    EXPECT_FALSE(statoCopiaArchivio(t.cartella()).presente);

    const Estrazioni a = archivioSintetico(3);
    // The 50 trailing bytes are shorter than one draw record and are not counted as a draw.
    t.scrivi(CartellaProgramma::CopiaArchivio, codificaTutti(a) + QByteArray(50, '\1'));
    StatoCopiaArchivio s = statoCopiaArchivio(t.cartella());
    EXPECT_TRUE(s.presente);
    EXPECT_EQ(s.estrazioni, 3);
    EXPECT_EQ(s.ultimaData, a[2].data);

    // Ten bytes hold no whole record, so the copy is present with 0 draws and no last date.
    t.scrivi(CartellaProgramma::CopiaArchivio, QByteArray(10, 'x'));
    s = statoCopiaArchivio(t.cartella());
    EXPECT_TRUE(s.presente);
    EXPECT_EQ(s.estrazioni, 0);
    EXPECT_TRUE(s.ultimaData.isEmpty());
}

TEST(Installazione, SceltaDellAggiornamento)
{
    using A = AggiornamentoInstallazione;
    struct Caso {
        int copia, testo, locali;
        A attesa;
    };
    // Fields are copy, text archive and local counts. A copy longer than the local archive wins.
    // The text archive is chosen only when there is no copy and it is longer than the local
    // archive. Anything else chooses nothing.
    const std::vector<Caso> casi = {
        {0, 0, 0, A::Nessuno},         {8, 0, 7, A::DaCopia},
        {7, 9, 7, A::Nessuno},                                 // a copy as long as the archive: the text archive is not looked at
        {0, 9, 7, A::DaArchivioTesto},                         // no copy, newer text archive
        {0, 7, 7, A::Nessuno},         {8, 20, 7, A::DaCopia}, // both newer: the copy only
        {3, 0, 0, A::DaCopia},                                 // no archive at all
    };
    for (const Caso &c : casi)
        EXPECT_EQ(sceltaAggiornamento(c.copia, c.testo, c.locali), c.attesa) << c.copia << " " << c.testo << " " << c.locali;
}

TEST(Installazione, FileMancantiNellOrdineDegliAvvisi)
{
    CartellaTemporanea t;
    // In an empty folder all three files are missing, listed in the order the warnings use.
    EXPECT_EQ(fileMancanti(t.cartella()), (std::vector<FileMancante>{FileMancante::ArchivioTesto, FileMancante::StatisticheAmbi,
                                                                     FileMancante::StatisticheGruppi}));
    t.preparaStatistiche();
    EXPECT_EQ(fileMancanti(t.cartella()), (std::vector<FileMancante>{FileMancante::ArchivioTesto}));
    // A text archive holding only headings and footers is enough to count as present.
    t.scrivi(CartellaProgramma::ArchivioTesto, scriviArchivioTesto({}, rigaVersione()));
    EXPECT_TRUE(fileMancanti(t.cartella()).empty());
}

TEST(Installazione, CartelleESistemiSpostati)
{
    CartellaTemporanea t;
    // An index of three records makes systems 1 to 3 the ones looked for.
    t.scrivi(IndiceSistemi, QByteArray(3 * LunghezzaRecordSistema, ' '));
    t.scrivi(QStringLiteral("Karvel1.Sis"), "uno");
    t.scrivi(QStringLiteral("Karvel1.Txt"), "uno testo");
    t.scrivi(QStringLiteral("karvel2.sis"), "due");     // found whatever its letter case
    t.scrivi(QStringLiteral("Karvel4.Sis"), "quattro"); // beyond the index: stays
    // Karvel3.Sis is missing: skipped.

    // Without the folder nothing can be copied and no source is lost.
    EXPECT_EQ(spostaSistemi(t.cartella()), 0);
    // Before the Sistemi folder exists nothing is copied, and the source file stays where it was.
    EXPECT_EQ(t.leggi(QStringLiteral("Karvel1.Sis")), "uno");

    creaCartelle(t.cartella());
    creaCartelle(t.cartella()); // existing folders are fine
    EXPECT_TRUE(QFileInfo(t.percorso(CartellaProgramma::Stampe)).isDir());
    EXPECT_TRUE(QFileInfo(t.percorso(CartellaProgramma::Sistemi)).isDir());

    // Three files move (Karvel1.Sis, Karvel1.Txt and karvel2.sis); the missing system 3 is skipped
    // without stopping the rest.
    EXPECT_EQ(spostaSistemi(t.cartella()), 3);
    EXPECT_EQ(t.leggi(QStringLiteral("Sistemi/Karvel1.Sis")), "uno");
    EXPECT_EQ(t.leggi(QStringLiteral("Sistemi/Karvel1.Txt")), "uno testo");
    // The lower-case source arrives under the capitalised name Karvel2.Sis.
    EXPECT_EQ(t.leggi(QStringLiteral("Sistemi/Karvel2.Sis")), "due");
    for (const char *origine : {"Karvel1.Sis", "Karvel1.Txt", "Karvel2.Sis"})
        EXPECT_FALSE(QFile::exists(t.percorso(QString::fromLatin1(origine)))) << origine;
    // System 4 lies past the three index records, so it stays in the program folder.
    EXPECT_EQ(t.leggi(QStringLiteral("Karvel4.Sis")), "quattro");
    EXPECT_FALSE(QFile::exists(t.percorso(QStringLiteral("Sistemi/Karvel4.Sis"))));

    // No systems index: nothing moves.
    CartellaTemporanea senzaIndice;
    senzaIndice.scrivi(QStringLiteral("Karvel1.Sis"), "uno");
    creaCartelle(senzaIndice.cartella());
    // With no systems index nothing moves, even though the Sistemi folder exists.
    EXPECT_EQ(spostaSistemi(senzaIndice.cartella()), 0);
    EXPECT_EQ(senzaIndice.leggi(QStringLiteral("Karvel1.Sis")), "uno");
}
