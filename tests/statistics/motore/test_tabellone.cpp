#include "Archivi.h"
#include "core/FileRecord.h"
#include "statistics/motore/TabelloneAnalitico.h"

#include <QDate>
#include <QDir>
#include <QStringDecoder>
#include <gtest/gtest.h>

using namespace karvel;
using karvel::test::archivioCon;
using karvel::test::CartellaTemporanea;
using karvel::test::Uscita;

namespace
{

// 18 draws that together hold every number on each of the given wheels:
// draw k (0..17) has 5k+1 .. 5k+5, rotated by the wheel so rows differ.
std::vector<Uscita> copertura(int primoStorico, int daRuota, int aRuota)
{
    std::vector<Uscita> u;
    for (int k = 0; k < 18; ++k)
        for (int w = daRuota; w <= aRuota; ++w) {
            const int base = 5 * ((k + w) % 18);
            u.push_back({primoStorico + k, w, {base + 1, base + 2, base + 3, base + 4, base + 5}});
        }
    return u;
}

Tabellone costruisci(const Estrazioni &a, int storico, bool inclusa)
{
    return CostruisciTabellone(a, {storico, inclusa});
}

QString cella(const RigaTabellone &r, int ruota)
{
    return QString::fromLatin1(r.celle[static_cast<std::size_t>(ruota - 1)]);
}

const QString kVuota(15, QLatin1Char(' '));

} // namespace

TEST(Tabellone, RecordDi181Byte)
{
    RigaTabellone r;
    r.distanza = 258;
    r.testa = "07/01/1939 258";
    r.celle[0] = "  1 __ 90  7 __";
    const QByteArray b = codifica(r);
    ASSERT_EQ(b.size(), 181);
    EXPECT_EQ(b.left(2), QByteArray("\x02\x01", 2));
    EXPECT_EQ(b.mid(2, 14), QByteArray("07/01/1939 258"));
    EXPECT_EQ(b.mid(16, 15), QByteArray("  1 __ 90  7 __"));
    EXPECT_EQ(b.mid(31, 15), QByteArray(15, ' '));
    EXPECT_EQ(RigaTabellone::leggi(b.constData()), r);
}

TEST(Tabellone, SiFermaA900NumeriPiazzati)
{
    // Draws 1..7 hold other numbers, 8..25 cover every number of the ten wheels.
    std::vector<Uscita> u = copertura(8, 1, 10);
    for (int s = 1; s <= 7; ++s)
        u.push_back({s, 1, {1, 2, 3, 4, 5}});
    const Estrazioni a = archivioCon(25, u);
    const Tabellone t = costruisci(a, 25, false);
    EXPECT_EQ(t.obiettivo, 900);
    EXPECT_EQ(t.piazzati, 900);
    ASSERT_EQ(t.righe.size(), 18u);
    EXPECT_EQ(t.righe.front().distanza, 0);
    EXPECT_EQ(t.righe.back().distanza, 17); // draw 8: the walk stops there
    // The first row holds every number of the chosen draw.
    EXPECT_EQ(cella(t.righe.front(), 1), QStringLiteral("  1  2  3  4  5"));
    EXPECT_EQ(t.righe.front().testa, a[24].data + QByteArray("   0"));
    // NAZIONALE is not counted: its cell is blank in every row.
    for (const RigaTabellone &r : t.righe)
        EXPECT_EQ(cella(r, 11), kVuota);
}

TEST(Tabellone, NumeriGiaIncontratiERigheSaltate)
{
    // Chosen draw 10: BARI 1..5; draw 9 repeats 1 and 2; draw 8 only repeats; draw 7 brings 6.
    const Estrazioni a = archivioCon(
        10, {{10, 1, {1, 2, 3, 4, 5}}, {9, 1, {2, 1, 11, 12, 13}}, {8, 1, {3, 11, 5, 12, 1}}, {7, 1, {6, 1, 2, 3, 4}}});
    const Tabellone t = costruisci(a, 10, false);
    ASSERT_EQ(t.righe.size(), 3u);
    EXPECT_EQ(cella(t.righe[0], 1), QStringLiteral("  1  2  3  4  5"));
    EXPECT_EQ(cella(t.righe[1], 1), QStringLiteral(" __ __ 11 12 13"));
    EXPECT_EQ(t.righe[2].distanza, 3); // draw 8 brought nothing new: no row, the distance jumps
    EXPECT_EQ(cella(t.righe[2], 1), QStringLiteral("  6 __ __ __ __"));
    // The other wheels hold nothing (zeros are no numbers): blank pieces, nothing placed.
    EXPECT_EQ(cella(t.righe[0], 2), kVuota);
    // The walk reaches draw 1 before every number is placed.
    EXPECT_EQ(t.piazzati, 9);
    EXPECT_LT(t.piazzati, t.obiettivo);
}

TEST(Tabellone, EstrazioneUno)
{
    std::vector<Uscita> u = copertura(1, 1, 10);
    const Estrazioni a = archivioCon(18, u);
    const Tabellone t = costruisci(a, 1, true);
    ASSERT_EQ(t.righe.size(), 1u);
    EXPECT_EQ(t.piazzati, 50);
    EXPECT_EQ(t.obiettivo, 900);
}

TEST(Tabellone, NazionaleInclusa)
{
    // From storico 3897 on, NAZIONALE holds 1..5 in each draw; the ten wheels are covered in 3879..3896 and again later.
    const int fine = BaseNazionale + 20;
    std::vector<Uscita> u = copertura(BaseNazionale - 17, 1, 10);
    const std::vector<Uscita> dopo = copertura(BaseNazionale + 3, 1, 10);
    u.insert(u.end(), dopo.begin(), dopo.end());
    for (int s = BaseNazionale + 1; s <= fine; ++s)
        u.push_back({s, 11, {1, 2, 3, 4, 5}});
    const Estrazioni a = archivioCon(fine, u);

    const Tabellone t = costruisci(a, fine, true);
    EXPECT_EQ(t.obiettivo, 990);
    EXPECT_EQ(t.piazzati, 990);
    // NAZIONALE's 1..5 sit in the first row; the other 85 count as placed when the walk
    // reaches 3896, and the NAZIONALE cells are blank from that row on.
    EXPECT_EQ(cella(t.righe[0], 11), QStringLiteral("  1  2  3  4  5"));
    for (const RigaTabellone &r : t.righe) {
        if (r.distanza >= fine - BaseNazionale) {
            EXPECT_EQ(cella(r, 11), kVuota);
        } else if (r.distanza > 0) {
            EXPECT_EQ(cella(r, 11), QStringLiteral(" __ __ __ __ __"));
        }
    }
    // The ten wheels are covered within 3899..3916; 3898..3896 bring nothing new and get no row.
    EXPECT_EQ(t.righe.back().distanza, 17);

    // A chosen draw up to 3896 gives the board built with NAZIONALE excluded.
    const Tabellone prima = costruisci(a, BaseNazionale, true);
    const Tabellone esclusa = costruisci(a, BaseNazionale, false);
    EXPECT_EQ(prima.righe, esclusa.righe);
    EXPECT_EQ(prima.obiettivo, 900);
    EXPECT_EQ(prima.piazzati, 900);
}

TEST(Tabellone, NazionaleInclusaFinoAllaSuaPrimaEstrazione)
{
    // The ten wheels are covered only in 3890..3907; NAZIONALE holds 1..5 in 3897..3907.
    const int fine = BaseNazionale + 11;
    std::vector<Uscita> u = copertura(BaseNazionale - 6, 1, 10);
    for (int s = BaseNazionale + 1; s <= fine; ++s)
        u.push_back({s, 11, {1, 2, 3, 4, 5}});
    const Estrazioni a = archivioCon(fine, u);
    const Tabellone t = costruisci(a, fine, true);
    EXPECT_EQ(t.piazzati, 990);
    ASSERT_EQ(t.righe.size(), 18u);
    const RigaTabellone &r3896 = t.righe[11]; // distance 11 = storico 3896
    EXPECT_EQ(r3896.distanza, 11);
    EXPECT_EQ(cella(r3896, 11), kVuota);
    EXPECT_EQ(cella(t.righe[10], 11), QStringLiteral(" __ __ __ __ __"));
}

TEST(Tabellone, StoricoFuoriArchivio)
{
    const Estrazioni a = archivioCon(5, {});
    EXPECT_TRUE(costruisci(a, 0, false).righe.empty());
    EXPECT_TRUE(costruisci(a, 6, true).righe.empty());
    EXPECT_TRUE(costruisci({}, 1, true).righe.empty());
}

TEST(Tabellone, CelleEVoci)
{
    const std::pair<const char *, int> celle[] = {
        {"  1  2  3  4  5", 5}, {" __ __ __ __ __", 0}, {"               ", 0}, {" __  7 __ 90 __", 2}, {" 12 __ __ __ __", 1}};
    for (const auto &[testo, k] : celle)
        EXPECT_EQ(contaNumeriCella(QString::fromLatin1(testo)), k) << testo;

    RigaTabellone r;
    r.celle[10] = "  1  2  3  4  5";
    EXPECT_EQ(cellaVisualizzata(r, 11, true), kVuota);
    EXPECT_EQ(cellaVisualizzata(r, 11, false), QStringLiteral("  1  2  3  4  5"));

    const Estrazioni a = archivioCon(3, {});
    const QStringList voci = vociTabellone(costruisciIndiceEstrazioni(a));
    ASSERT_EQ(voci.size(), 3);
    EXPECT_EQ(voci[0], QStringLiteral("003 21/01/1939     3"));
    EXPECT_EQ(voci[0].size(), 20);
    EXPECT_EQ(storicoDaVoceTabellone(voci[2]), 1);

    CartellaTemporanea t;
    EXPECT_EQ(percorsoEsportazioneTabellone(t.cartella(), voci[0]),
              QDir(t.cartella().radice()).filePath(QStringLiteral("Stampe/Tabellone analitico 21-01-1939.Txt")));

    EXPECT_EQ(coloreCellaTabellone(0).b, 192);
    EXPECT_EQ(coloreCellaTabellone(5).r, 0);
}

TEST(Tabellone, FileDiLavoro)
{
    CartellaTemporanea t;
    const Tabellone tab = costruisci(archivioCon(25, copertura(8, 1, 10)), 25, false);
    ASSERT_TRUE(scriviTabelloneTemporaneo(t.cartella(), tab.righe));
    EXPECT_EQ(t.leggi(FileTabellone).size(), 181 * 18);
    EXPECT_EQ(leggiTabelloneTemporaneo(t.cartella()), tab.righe);
    // Reversed order: the farthest row first.
    EXPECT_EQ(ordineTabellone(tab.righe, true).front(), tab.righe.back());
    eliminaTabelloneTemporaneo(t.cartella());
    EXPECT_FALSE(QFile::exists(t.percorso(FileTabellone)));
}

TEST(Tabellone, EsportazioneDa192Caratteri)
{
    CartellaTemporanea t;
    const Estrazioni a = archivioCon(25, copertura(8, 1, 10));
    const Tabellone tab = costruisci(a, 25, false);
    std::vector<RigaGrigliaTabellone> righe;
    for (const RigaTabellone &r : tab.righe) {
        RigaGrigliaTabellone g;
        g.testa = QString::fromLatin1(r.testa);
        for (int w = 1; w <= 11; ++w)
            g.celle[static_cast<std::size_t>(w - 1)] = cellaVisualizzata(r, w, true);
        righe.push_back(g);
    }
    const QString voce = vociTabellone(costruisciIndiceEstrazioni(a)).front();
    QString percorso, errore;
    ASSERT_TRUE(esportaTabellone(t.cartella(), voce, righe, 2026, &percorso, &errore)) << errore.toStdString();
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    ASSERT_TRUE(b.endsWith("\r\n"));
    QList<QByteArray> linee = b.split('\n');
    linee.removeLast(); // after the last CR LF
    ASSERT_EQ(linee.size(), 1 + 3 + 18 + 1 + 1);
    for (const QByteArray &l : linee)
        ASSERT_TRUE(l.endsWith('\r'));
    EXPECT_EQ(linee.front(), "Tabellone analitico alla estrazione del " + voce.toLatin1() + "\r");
    for (int k = 1; k < linee.size() - 1; ++k)
        EXPECT_EQ(linee[k].size(), 193) << "line " << k; // 192 and the CR
    EXPECT_EQ(linee[2].left(48), QByteArray("|Data estr. Rit|BARI           |CAGLIARI       |"));
    EXPECT_EQ(linee[4].left(32), "|" + tab.righe[0].testa + "|" + tab.righe[0].celle[0] + "|");
    EXPECT_EQ(linee[4].mid(176, 16), QByteArray(15, ' ') + "|");
    EXPECT_TRUE(linee.back().endsWith(" 2026\r"));
    EXPECT_TRUE(linee.back().startsWith("Karvel versione "));

    // A folder that cannot be made: the export says so and leaves nothing behind.
    CartellaTemporanea bloccata;
    bloccata.scrivi(QStringLiteral("Stampe"), "not a folder");
    EXPECT_FALSE(esportaTabellone(bloccata.cartella(), voce, righe, 2026, &percorso, &errore));
    EXPECT_FALSE(errore.isEmpty());
    EXPECT_FALSE(QFile::exists(percorso));
}
