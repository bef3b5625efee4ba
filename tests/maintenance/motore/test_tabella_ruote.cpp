/*
 * Checks the plain-text wheel tables and the year-export helpers. A table is built by loading an
 * annata with caricaAnnata, copying it into DatiTabellaRuote as the year window's grid would, then
 * turning that into lines with righeTabellaRuote and into file bytes with TabellaRuote. The tests
 * check line widths, separator columns, cell layout and CR LF endings. Further tests cover
 * NAZIONALE zeros, the temporary year file, the list of year entries, the export path and writing
 * the export file.
 */
#include "core/FileRecord.h"
#include "core/TabellaRuote.h"
#include "maintenance/motore/EsportazioneAnno.h"
#include "support/Fixture.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace karvel;
using karvel::test::archivioSintetico;
using karvel::test::CartellaTemporanea;

namespace
{

// Columns (from 1) of every "|" or "+" of a line.
std::vector<int> separatori(const QString &riga)
{
    // Columns are counted from 1, so a separator at index 0 is reported as column 1.
    std::vector<int> out;
    for (int k = 0; k < riga.size(); ++k)
        if (riga[k] == QLatin1Char('|') || riga[k] == QLatin1Char('+'))
            out.push_back(k + 1);
    return out;
}

std::vector<int> separatoriAttesi()
{
    // The head column spans 14 characters between columns 1 and 16, then each of the 11 wheel
    // columns spans 15, closing at 16 × 12 = 192.
    std::vector<int> out{1};
    for (int k = 1; k <= 12; ++k)
        out.push_back(16 * k);
    return out;
}

std::array<bool, NumeroRuote> ruote(std::initializer_list<int> scelte)
{
    // Wheels are given as 1 to NumeroRuote and wheel w sets element w − 1; an empty list leaves
    // every wheel unticked.
    std::array<bool, NumeroRuote> r{};
    for (int w : scelte)
        r[static_cast<std::size_t>(w - 1)] = true;
    return r;
}

// The rows of a table as the year window's grid holds them after a load.
DatiTabellaRuote datiAnnata(const std::vector<RecordAnnata> &annata, const std::array<bool, NumeroRuote> &scelte)
{
    DatiTabellaRuote d;
    d.intestazioni = intestazioniAnnata(scelte);
    // Cells are packed to the left: only the first colonne cells are filled, one for each ticked
    // wheel, whichever wheels those are.
    const auto colonne = static_cast<std::size_t>(std::count(scelte.begin(), scelte.end(), true));
    for (const RecordAnnata &a : annata) {
        RigaTabellaRuote r;
        r.testa = QString::fromLatin1(a.testa);
        for (std::size_t j = 0; j < colonne; ++j)
            r.celle[j] = QString::fromLatin1(a.celle[j].left(14));
        d.righe.push_back(r);
    }
    d.codaVersione = QStringLiteral(" 2026");
    return d;
}

} // namespace

TEST(TabellaRuote, EsportazioneAnnoConTreRuote)
{
    const Estrazioni a = archivioSintetico(12);
    const auto scelte = ruote({1, 6, 10});
    const auto annata = caricaAnnata(a, 3, 7, scelte);
    // Draws 3 to 7 inclusive give five rows.
    ASSERT_EQ(annata.size(), 5u);
    const QStringList righe = righeTabellaRuote(datiAnnata(annata, scelte));
    // There are three heading lines (border, titles, border), five draw rows, then the closing
    // border and the version line.
    ASSERT_EQ(righe.size(), 3 + 5 + 2);

    const QString bordo = QStringLiteral("+--------------+") + QStringLiteral("---------------+").repeated(11);
    EXPECT_EQ(righe[0], bordo);
    EXPECT_EQ(righe[2], bordo);
    EXPECT_EQ(righe[8], bordo);
    EXPECT_EQ(righe[1].left(16), "|Data estr. Rit|");
    // The ticked wheels 1, 6 and 10 fill the first three wheel columns in wheel order, and the
    // other eight columns stay blank.
    EXPECT_EQ(righe[1].mid(16, 9), "BARI     ");
    EXPECT_EQ(righe[1].mid(32, 9), "NAPOLI   ");
    EXPECT_EQ(righe[1].mid(48, 9), "VENEZIA  ");
    EXPECT_EQ(righe[1].mid(64), QStringLiteral("               |").repeated(8));
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(righe[k].size(), LunghezzaRigaTabellaRuote) << k;
        EXPECT_EQ(separatori(righe[k]), separatoriAttesi()) << k;
    }
    // A row: the head, then " " and each ticked wheel's cell; blanks in the columns after them.
    const RecordEstrazione &e = a[2];
    const QString riga = righe[3];
    // Row 3 is the first draw row, storico 3 or a[2]; its head is the date followed by the storico
    // right-aligned in four characters.
    EXPECT_EQ(riga.mid(1, 14), e.dataTesto() + QStringLiteral("   3"));
    EXPECT_EQ(riga.mid(16, 15), QLatin1Char(' ') + QString::fromLatin1(cellaAnnata(e, 1)));
    EXPECT_EQ(riga.mid(32, 15), QLatin1Char(' ') + QString::fromLatin1(cellaAnnata(e, 6)));
    EXPECT_EQ(riga.mid(48, 15), QLatin1Char(' ') + QString::fromLatin1(cellaAnnata(e, 10)));
    EXPECT_EQ(riga.mid(64, 15), QString(15, QLatin1Char(' ')));
    // The version line has no border: it is rigaVersione followed by codaVersione.
    EXPECT_EQ(righe[9], rigaVersione() + " 2026");

    // The file: Windows-1252 lines ended by CR LF.
    const QByteArray file = TabellaRuote(datiAnnata(annata, scelte));
    EXPECT_EQ(file.count("\r\n"), righe.size());
    // A border line is 192 characters, so the first 194 bytes are that line and its CR LF.
    EXPECT_EQ(file.left(194), righe[0].toLatin1() + "\r\n");
}

TEST(TabellaRuote, Tabellone)
{
    DatiTabellaRuote d;
    d.variante = VarianteTabellaRuote::Tabellone;
    d.titolo = titoloTabellone(QStringLiteral("N° 7370 del 02/05/2026"));
    RigaTabellaRuote r;
    r.testa = QStringLiteral("02/05/2026   0");
    r.celle[0] = QStringLiteral(" 5  .  .  . 90 ");
    r.celle[10] = QStringLiteral("  . 12  .  .  .");
    d.righe.push_back(r);
    d.codaVersione = QStringLiteral(" 2026");
    const QStringList righe = righeTabellaRuote(d);
    // One row gives seven lines, with the title first, the column titles at index 2 and the row at
    // index 4.
    ASSERT_EQ(righe.size(), 7);
    EXPECT_EQ(righe[0], QStringLiteral("Tabellone analitico alla estrazione del N° 7370 del 02/05/2026"));
    EXPECT_EQ(righe[2], "|Data estr. Rit|BARI           |CAGLIARI       |FIRENZE        |GENOVA         |MILANO         |NAPOLI  "
                        "       |PALERMO        |ROMA           |TORINO         |VENEZIA        |NAZIONALE      |");
    // Tabellone cells are used at their full 15 characters: celle[0] starts at column 16, and
    // celle[10] (NAZIONALE) at 16 × 11 = 176.
    EXPECT_EQ(righe[4].mid(16, 16), " 5  .  .  . 90 |");
    EXPECT_EQ(righe[4].mid(176, 16), "  . 12  .  .  .|");
    EXPECT_EQ(separatori(righe[4]), separatoriAttesi());
    // The degree sign is one byte in the file.
    EXPECT_TRUE(TabellaRuote(d).startsWith("Tabellone analitico alla estrazione del N\xb0 7370"));
}

TEST(EsportazioneAnno, CelleEZeriDellaNazionale)
{
    const Estrazioni a = archivioSintetico(BaseNazionale + 3);
    RecordEstrazione e = a[0];
    const int numeri[] = {5, 12, 90, 7, 33};
    for (int p = 1; p <= 5; ++p)
        e.setNumero(2, p, numeri[p - 1]);
    // Each number is right-aligned in two characters, with one blank between numbers: 14
    // characters for five numbers.
    EXPECT_EQ(cellaAnnata(e, 2), " 5 12 90  7 33");
    EXPECT_EQ(testaAnnata(e), "07/01/1939   1");

    // Draws 3895..3898 with NAZIONALE alone, then with every wheel.
    auto annata = caricaAnnata(a, BaseNazionale - 1, BaseNazionale + 2, ruote({11}));
    ASSERT_EQ(annata.size(), 4u);
    EXPECT_EQ(annata[0].celle[0], " 0  0  0  0  0 ");
    // Draws up to BaseNazionale show NAZIONALE as five zeros rather than blanks; from
    // BaseNazionale + 1 it holds numbers.
    EXPECT_EQ(annata[1].celle[0], " 0  0  0  0  0 ");
    EXPECT_NE(annata[2].celle[0], " 0  0  0  0  0 ");
    // With only one wheel ticked, the second cell is 15 blanks.
    EXPECT_EQ(annata[0].celle[1], QByteArray(15, ' '));

    // With no wheel ticked, every row keeps its default cells.
    annata = caricaAnnata(a, 1, 2, ruote({}));
    EXPECT_EQ(annata[0].celle, RecordAnnata().celle);
    EXPECT_EQ(intestazioniAnnata(ruote({})), (std::array<QString, NumeroRuote>{}));
    // Headers are packed like cells, so with wheels 2 and 11 ticked, NAZIONALE is the second
    // header.
    EXPECT_EQ(intestazioniAnnata(ruote({2, 11}))[1], "NAZIONALE");

    // Storico numbers past the archive are left out.
    EXPECT_EQ(caricaAnnata(a, BaseNazionale + 2, BaseNazionale + 9, ruote({1})).size(), 2u);

    // The work file holds 179-byte records and reads back the same.
    CartellaTemporanea t;
    annata = caricaAnnata(a, 10, 20, ruote({1, 3, 5, 7, 9, 11}));
    ASSERT_TRUE(scriviAnnataTemporanea(t.cartella(), annata));
    // Draws 10 to 20 are 11 records of 179 bytes each.
    EXPECT_EQ(t.leggi(FileAnnataTemporaneo).size(), 11 * 179);
    EXPECT_EQ(leggiAnnataTemporanea(t.cartella()), annata);
    eliminaAnnataTemporanea(t.cartella());
    EXPECT_FALSE(t.cartella().esiste(FileAnnataTemporaneo));
}

TEST(EsportazioneAnno, ElencoDegliAnni)
{
    const std::vector<RecordAnno> anni = {{"1939", 1, 50}, {"1940", 51, 100}, {"2026", 7237, 7370}};
    const QStringList voci = vociAnni(anni);
    ASSERT_EQ(voci.size(), 3);
    // Entries run newest year first; each is the year, then the first and last storico, each
    // right-aligned in six characters.
    EXPECT_EQ(voci[0], "2026  7237  7370");
    EXPECT_EQ(voci[2], "1939     1    50");
    // voceAnnoDa parses an entry back into the year and both storico numbers.
    const VoceAnno v = voceAnnoDa(voci[0]);
    EXPECT_EQ(v.anno, "2026");
    EXPECT_EQ(v.primo, 7237);
    EXPECT_EQ(v.ultimo, 7370);
    // The tail is a blank followed by the last year in the list; with no years it is empty.
    EXPECT_EQ(codaVersioneAnnate(anni), " 2026");
    EXPECT_EQ(codaVersioneAnnate({}), "");
}

TEST(EsportazioneAnno, ScritturaDelFile)
{
    CartellaTemporanea t;
    const QString percorso = percorsoEsportazioneAnno(t.cartella(), QStringLiteral("2025"));
    EXPECT_EQ(percorso, t.cartella().radice() + "/Stampe/Estrazioni 2025.Txt");
    // The Stampe folder is made when missing; an earlier export is replaced whole.
    ASSERT_TRUE(scriviFileTesto(percorso, QByteArray(1000, 'x')));
    // The second, shorter write leaves only its own bytes, with none of the earlier 1000.
    ASSERT_TRUE(scriviFileTesto(percorso, "abc\r\n"));
    EXPECT_EQ(t.leggi("Stampe/Estrazioni 2025.Txt"), "abc\r\n");
    // An existing "stampe" folder is found whatever its letter case.
    CartellaTemporanea u;
    QDir(u.cartella().radice()).mkdir("STAMPE");
    // The existing folder is reused under its own letter case.
    EXPECT_EQ(percorsoEsportazioneAnno(u.cartella(), "1999"), u.cartella().radice() + "/STAMPE/Estrazioni 1999.Txt");

    // A failed write leaves the old file and says why.
    CartellaTemporanea v;
    // A directory standing at the file's path makes the write fail.
    QDir(v.cartella().radice()).mkpath("Stampe/Estrazioni 2024.Txt");
    QString errore;
    EXPECT_FALSE(scriviFileTesto(percorsoEsportazioneAnno(v.cartella(), "2024"), "x", &errore));
    EXPECT_FALSE(errore.isEmpty());
}
