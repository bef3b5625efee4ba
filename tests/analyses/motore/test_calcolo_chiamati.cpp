// The called-numbers run on small archives whose figures are counted by hand,
// and on the real archive against a count made straight from the text lines.

#include "ArchivioProva.h"
#include "analyses/motore/CalcoloChiamati.h"
#include "support/ArchivioRealeTesto.h"

#include <gtest/gtest.h>
#include <set>

using namespace karvel;
using namespace karvel::chiamati;
using namespace karvel::test;

namespace
{

// Builds parameters for one pair only, capogioco c on BARI, over draws iniziale..finale, with
// windows of the six draws after each sortita. The tests change single fields on the returned
// copy, such as capogioco A, the wheel or the mode, to widen or switch the run.
ParametriCalcolo unaCoppia(int c, int iniziale, int finale, bool inclusi)
{
    ParametriCalcolo p;
    p.capogiocoDa = p.capogiocoA = c;
    p.ruota = RuotaBari;
    p.iniziale = iniziale;
    p.finale = finale;
    p.dopoSortita = 6;
    p.ripetutiInclusi = inclusi;
    return p;
}

// The counts of the record by number.
std::map<int, int> conteggiPerNumero(const RecordChiamati &r)
{
    // The record stores numbers by rank in numero[1..90] and their counts in conteggio[1..90], and
    // rank 0 is skipped. The loop turns the ranking back into a map from number to count. Numbers
    // with count 0 are left out, so an empty map means no window held anything.
    std::map<int, int> m;
    for (std::size_t i = 1; i <= 90; ++i)
        if (r.conteggio[i] > 0)
            m[r.numero[i]] = r.conteggio[i];
    return m;
}

// Starts from m, so calls can nest. The inner call sets the count-1 numbers and the outer call
// adds the count-2 numbers. A number given twice keeps the outer call's count.
std::map<int, int> tutti(std::initializer_list<int> numeri, int conteggio, std::map<int, int> m = {})
{
    for (int n : numeri)
        m[n] = conteggio;
    return m;
}

class CalcoloChiamati : public ::testing::Test
{
protected:
    // A 120-draw archive in which only BARI holds numbers, and only in the draws listed by
    // numeriBari. Every other draw and wheel is empty.
    MaschereEstrazioni m{archivioProva(120, numeriBari())};
};

// With windows of 6, the window of 100 is 101..106 and holds 103, 104 and 105. The window of 103
// is 104..109 and holds 104 and 105. The window of 110 is 111..116, cut to 111..112. A number
// counts at most once per window, so 44 gets 2 and not 4.
TEST_F(CalcoloChiamati, SortiteEFinestreConRipetutiEsclusiEInclusi)
{
    // Inclusi: three sortite; 44 counts once in each of the windows of 100 and 103.
    RisultatoChiamati in = CalcolaChiamati(m, unaCoppia(7, 1, 112, true));
    ASSERT_EQ(in.esito, RisultatoChiamati::Esito::Completato);
    ASSERT_EQ(in.record.size(), 1u);
    EXPECT_EQ(in.record[0].frequenza, 3);
    EXPECT_EQ(in.record[0].ultimaSortita, 110);
    // The window of 110 is cut by the final draw 112: 88 in 113 does not count.
    EXPECT_EQ(conteggiPerNumero(in.record[0]),
              tutti({44, 50, 51, 52, 53, 60, 61, 62, 63}, 2, tutti({7, 30, 31, 32, 45, 46, 47, 48, 49}, 1)));
    // The fields are capogioco, wheel abbreviation, frequency 3, delay 2 (112 - 110) and record
    // number 1.
    EXPECT_EQ(in.righe[0].testo(), QStringLiteral("  7 BA       3   2    1"));

    // Esclusi: 103 lies in the window of 100, so 100 and 110 only.
    RisultatoChiamati es = CalcolaChiamati(m, unaCoppia(7, 1, 112, false));
    // In the esclusi run, checking resumes only after a sortita's window ends. 103 falls in
    // 101..106 and is skipped, so only the windows of 100 and 110 are counted, and each number
    // appears in just one of them.
    EXPECT_EQ(es.record[0].frequenza, 2);
    EXPECT_EQ(conteggiPerNumero(es.record[0]), tutti({7, 30, 31, 32, 44, 50, 51, 52, 53, 60, 61, 62, 63, 45, 46, 47, 48, 49}, 1));
}

TEST_F(CalcoloChiamati, SortitaNellUltimaEstrazioneHaRitardoZeroEFinestraVuota)
{
    // The window of 110 starts at 111, past the final draw, so it is empty. The window of 103
    // (104..109) ends before 110 and is unchanged.
    RisultatoChiamati r = CalcolaChiamati(m, unaCoppia(7, 1, 110, true));
    EXPECT_EQ(r.record[0].frequenza, 3);
    EXPECT_EQ(r.righe[0].ritardo, 0);
    // Only the windows of 100 and 103 hold anything.
    EXPECT_EQ(conteggiPerNumero(r.record[0]), tutti({44, 50, 51, 52, 53, 60, 61, 62, 63}, 2, tutti({7, 30, 31, 32}, 1)));
}

TEST_F(CalcoloChiamati, ClassificaPerConteggioEPoiPerNumeroNeiByteDelFile)
{
    RisultatoChiamati r = CalcolaChiamati(m, unaCoppia(7, 1, 112, true));
    // The file for one record is laid out as follows. Capogioco at offset 0, the 8-byte wheel name
    // at 2, and frequency at 10. From 12 come two 91-entry int16 arrays: number by rank, then
    // count by rank. The last sortita sits at 376, which gives 12 + 2 * 182 + 2 = 378 bytes.
    const QByteArray f = r.fileLavoro();
    ASSERT_EQ(f.size(), 378);
    auto i16 = [&f](int offset) {
        // Reads a little-endian int16, low byte first. Casting through int16_t makes values above
        // 32767 read as negative.
        return static_cast<int16_t>(static_cast<uint8_t>(f[offset]) | (static_cast<uint8_t>(f[offset + 1]) << 8));
    };
    EXPECT_EQ(i16(0), 7);
    EXPECT_EQ(f.mid(2, 8), QByteArray("&BARI   "));
    EXPECT_EQ(i16(10), 3);
    EXPECT_EQ(i16(12), 0);          // element (0, 0)
    EXPECT_EQ(i16(12 + 2 * 91), 0); // element (0, 1)
    // Rank by count, equal counts by ascending number; the uncounted in number order.
    const int attesi[][2] = {{44, 2}, {50, 2}, {51, 2}, {52, 2}, {53, 2}, {60, 2}, {61, 2}, {62, 2}, {63, 2}, {7, 1}, {30, 1},
                             {31, 1}, {32, 1}, {45, 1}, {46, 1}, {47, 1}, {48, 1}, {49, 1}, {1, 0},  {2, 0},  {3, 0}};
    for (int i = 1; i <= static_cast<int>(std::size(attesi)); ++i) {
        // Rank i holds its number at 12 + 2 * i and its count at 12 + 2 * (i + 91). Rank 1, for
        // example, holds 44 at offset 14 and its count 2 at offset 196.
        EXPECT_EQ(i16(12 + 2 * i), attesi[i - 1][0]) << "rank " << i;
        EXPECT_EQ(i16(12 + 2 * (i + 91)), attesi[i - 1][1]) << "rank " << i;
    }
    // The uncounted numbers fill the ranks after the counted ones in ascending order, so rank 90
    // holds 90.
    EXPECT_EQ(i16(12 + 2 * 90), 90);
    EXPECT_EQ(i16(376), 110);
    // Read back whole.
    RecordChiamati letto;
    ASSERT_TRUE(leggiRecordChiamati(f, 1, &letto));
    EXPECT_EQ(letto, r.record[0]);
    // The file holds only one record, so asking for record 2 fails.
    EXPECT_FALSE(leggiRecordChiamati(f, 2, &letto));
}

TEST_F(CalcoloChiamati, InizialeDopoLaFinaleEsaminaLaSolaIniziale)
{
    // 103 after 100: 103 is a sortita with an empty window; its delay is negative as the period is.
    RisultatoChiamati r = CalcolaChiamati(m, unaCoppia(7, 103, 100, true));
    ASSERT_EQ(r.esito, RisultatoChiamati::Esito::Completato);
    EXPECT_EQ(r.record[0].frequenza, 1);
    EXPECT_TRUE(conteggiPerNumero(r.record[0]).empty());
    EXPECT_EQ(r.righe[0].ritardo, -3);
    // 104 does not hold 7: nothing found, the notice.
    EXPECT_EQ(CalcolaChiamati(m, unaCoppia(7, 104, 100, true)).esito, RisultatoChiamati::Esito::NessunDato);
}

TEST_F(CalcoloChiamati, PrimaCoppiaSenzaSortitaFermaLaCorsaLeAltreDannoFrequenzaZero)
{
    // The range runs over capogiochi 1..7. Capogioco 1 never comes out on BARI in 30..112, so the
    // run stops at that first pair with the NessunDato notice and no records, even though 7 has
    // sortite.
    ParametriCalcolo p = unaCoppia(1, 30, 112, true);
    p.capogiocoA = 7;
    RisultatoChiamati r = CalcolaChiamati(m, p);
    EXPECT_EQ(r.esito, RisultatoChiamati::Esito::NessunDato);
    EXPECT_EQ(r.avviso, avvisoNessunDato());
    EXPECT_TRUE(r.record.empty());
    EXPECT_EQ(r.avviso.value(1), QStringLiteral("Si consiglia di variare l'intervallo del periodo di analisi."));

    // 7..9: 7 has sortite; 8 last out in draw 20 before the period, 9 never.
    NumeriProva n = numeriBari();
    // Draw 20 gets capogioco 8 so that its last sortita falls before the period starting at 30.
    n[RuotaBari][20] = {8, 81, 82, 83, 84};
    MaschereEstrazioni m2(archivioProva(120, n));
    p = unaCoppia(7, 30, 112, true);
    p.capogiocoA = 9;
    r = CalcolaChiamati(m2, p);
    ASSERT_EQ(r.esito, RisultatoChiamati::Esito::Completato);
    ASSERT_EQ(r.righe.size(), 3u);
    // Capogioco 8 has frequency 0 in the period. Its delay 92 is counted from its sortita before
    // the period (112 - 20), and its record number is 2.
    EXPECT_EQ(r.righe[1].testo(), QStringLiteral("  8 BA       0  92    2"));
    // A capogioco that never came out gets delay 112, counted as from draw 0, and its last sortita
    // is 0.
    EXPECT_EQ(r.righe[2].ritardo, 112); // never out: counted from before draw 1
    EXPECT_EQ(r.record[2].ultimaSortita, 0);
    EXPECT_TRUE(conteggiPerNumero(r.record[2]).empty());
}

TEST_F(CalcoloChiamati, FrequenzaDelCapogiocoCercaIndietroFinoAllaPrimaEstrazione)
{
    struct Caso {
        int q;
        bool inclusi;
        int inizio;
        int frequenza;
    };
    // From 112 back: 110, 103, 100. Esclusi passes over the six draws before 110 (104..109) and still finds 103.
    const Caso casi[] = {{1, true, 110, 1}, {2, true, 103, 2}, {3, true, 100, 3}, {2, false, 103, 2},
                         {4, true, 1, 3},   {99, false, 1, 2}, {0, true, 1, 3}};
    for (const Caso &c : casi) {
        // In the FrequenzaCapogioco mode the start is searched backwards from the final draw, so
        // iniziale 0 is passed here and the run still completes. The start found is reported both
        // in inizio and in iniziale.
        ParametriCalcolo p = unaCoppia(7, 0, 112, c.inclusi);
        p.modo = ModoPeriodo::FrequenzaCapogioco;
        p.frequenzaCapogioco = c.q;
        RisultatoChiamati r = CalcolaChiamati(m, p);
        ASSERT_EQ(r.esito, RisultatoChiamati::Esito::Completato) << c.q;
        EXPECT_EQ(r.inizio[7][RuotaBari], c.inizio) << "Q " << c.q;
        EXPECT_EQ(r.iniziale, c.inizio) << "Q " << c.q;
        EXPECT_EQ(r.record[0].frequenza, c.frequenza) << "Q " << c.q;
    }
    // TUTTE: each wheel searched by itself; a wheel without the capogioco takes the whole archive.
    ParametriCalcolo tutte = unaCoppia(7, 0, 112, true);
    tutte.ruota = RuotaTutte;
    tutte.modo = ModoPeriodo::FrequenzaCapogioco;
    tutte.frequenzaCapogioco = 2;
    const RisultatoChiamati r = CalcolaChiamati(m, tutte);
    // TUTTE gives one record per wheel, 11 here, and searches each wheel separately. BARI finds
    // its second sortita back at 103, while the empty wheel 2 falls back to draw 1.
    ASSERT_EQ(r.record.size(), 11u);
    EXPECT_EQ(r.inizio[7][RuotaBari], 103);
    EXPECT_EQ(r.inizio[7][2], 1);
    EXPECT_EQ(r.inizio[7][RuotaNazionale], 112); // no NAZIONALE draw yet: the final draw alone
    EXPECT_EQ(r.record[0].frequenza, 2);
    // A capogioco absent from the whole archive stops at draw 1 too.
    EXPECT_EQ(inizioPerFrequenza(m, 5, RuotaBari, 120, 1, 6, true), 1);
}

TEST(CalcoloChiamatiNazionale, RicercheIndietroFermateAllaPrimaEstrazioneNazionale)
{
    // The only NAZIONALE numbers are in draw 3898. With q 2 only one sortita exists, so the search
    // stops at the first NAZIONALE draw, BaseNazionale + 1, and not at draw 1.
    MaschereEstrazioni m(archivioProva(3900, {{RuotaNazionale, {{3898, {9, 10, 11, 12, 13}}}}}));
    EXPECT_EQ(inizioPerFrequenza(m, 9, RuotaNazionale, 3900, 2, 6, true), BaseNazionale + 1);
    EXPECT_EQ(inizioPerFrequenza(m, 9, RuotaNazionale, 3900, 1, 6, true), 3898);
    // Never out on NAZIONALE: the delay runs from the first NAZIONALE draw.
    EXPECT_EQ(ritardoPrimaDelPeriodo(m, 5, RuotaNazionale, 3900, 3900), 3900 - BaseNazionale);
    // A final draw before NAZIONALE existed looks at that draw alone.
    EXPECT_EQ(inizioPerFrequenza(m, 9, RuotaNazionale, 100, 1, 6, true), 100);
    // and counts no delay: the draws before the first NAZIONALE draw are not
    // draws of NAZIONALE (the line keeps its 4-character column).
    EXPECT_EQ(ritardoPrimaDelPeriodo(m, 5, RuotaNazionale, 40, 52), 0);
    // Delays on NAZIONALE count only draws after BaseNazionale. A final of BaseNazionale therefore
    // gives 0, and one draw later gives 1.
    EXPECT_EQ(ritardoPrimaDelPeriodo(m, 5, RuotaNazionale, 40, BaseNazionale), 0);
    EXPECT_EQ(ritardoPrimaDelPeriodo(m, 5, RuotaNazionale, 40, BaseNazionale + 1), 1);
    // The NAZIONALE line of TUTTE over draws 40..52, with 5 out on BARI in draw 45.
    MaschereEstrazioni presto(archivioProva(3900, {{RuotaBari, {{45, {5, 1, 2, 3, 4}}}}}));
    ParametriCalcolo tutte = unaCoppia(5, 40, 52, true);
    tutte.ruota = RuotaTutte;
    const RisultatoChiamati r = CalcolaChiamati(presto, tutte);
    ASSERT_EQ(r.esito, RisultatoChiamati::Esito::Completato);
    ASSERT_EQ(r.righe.size(), 11u);
    const RigaRiepilogo &nazionale = r.righe.back();
    ASSERT_EQ(nazionale.ruota, RuotaNazionale);
    EXPECT_EQ(nazionale.ritardo, 0);
    // The NAZIONALE line is record 11, with frequency 0 and delay 0 in its 4-character column. It
    // has the same width as the BARI line.
    EXPECT_EQ(nazionale.testo(), QStringLiteral("  5 RN       0   0   11"));
    EXPECT_EQ(nazionale.testo().size(), r.righe.front().testo().size());
}

TEST(CalcoloChiamatiTutte, NovecentonovantaRecordInOrdineCapogiocoRuota)
{
    // Capogiochi 1..90 on all 11 wheels give 90 * 11 = 990 pairs. The file is 990 records of 378
    // bytes, 374220 in all.
    const Estrazioni a = archivioSintetico(400);
    MaschereEstrazioni m(a);
    ParametriCalcolo p;
    p.capogiocoDa = 1;
    p.capogiocoA = 90;
    p.ruota = RuotaTutte;
    p.iniziale = 1;
    p.finale = 400;
    std::vector<int> avanzamento;
    // The progress callback runs once per pair, with k from 1 to 990 and the total n always 990.
    AvanzamentoFunzioni passi([&](int k, int n) {
        avanzamento.push_back(k);
        EXPECT_EQ(n, 990);
    });
    RisultatoChiamati r = CalcolaChiamati(m, p, passi);
    ASSERT_EQ(r.esito, RisultatoChiamati::Esito::Completato);
    ASSERT_EQ(r.record.size(), 990u);
    EXPECT_EQ(r.fileLavoro().size(), 374220);
    EXPECT_EQ(coppieDelCalcolo(p), 990);
    ASSERT_EQ(avanzamento.size(), 990u);
    EXPECT_EQ(avanzamento.front(), 1);
    EXPECT_EQ(avanzamento.back(), 990);
    for (int k = 1; k <= 990; ++k) {
        const RecordChiamati &rec = r.record[static_cast<std::size_t>(k - 1)];
        // Records run capogioco first, then wheel. For example, k = 12 gives capogioco (11 / 11) +
        // 1 = 2 on wheel (11 % 11) + 1 = 1.
        const int c = (k - 1) / 11 + 1;
        const int w = (k - 1) % 11 + 1;
        ASSERT_EQ(rec.capogioco, c) << k;
        // The stored wheel name is the caption in Latin-1, cut to 8 bytes and padded with blanks.
        // That is why CAGLIARI reads as "&CAGLIAR".
        ASSERT_EQ(rec.ruota, captionRuota(w).toLatin1().left(8).leftJustified(8, ' ')) << k;
        ASSERT_EQ(r.righe[static_cast<std::size_t>(k - 1)].record, k);
        ASSERT_EQ(r.righe[static_cast<std::size_t>(k - 1)].ruota, w);
        // The synthetic archive ends at draw 400, before NAZIONALE has any numbers, so every
        // NAZIONALE record has frequency 0.
        if (w == RuotaNazionale) { // no NAZIONALE numbers before draw 3897
            ASSERT_EQ(rec.frequenza, 0) << k;
        }
    }
    EXPECT_EQ(r.record[1].ruota, QByteArray("&CAGLIAR"));
    EXPECT_EQ(r.record[10].ruota, QByteArray("NAZIONAL"));
    EXPECT_EQ(r.righe[10].testo().mid(4, 6), QStringLiteral("RN    "));
}

TEST(CalcoloChiamatiParametri, IngressiRifiutatiConUnAvvisoSenzaLeggereNulla)
{
    const MaschereEstrazioni m(archivioProva(20, {{RuotaBari, {{5, {1, 2, 3, 4, 5}}}}}));
    struct Caso {
        const char *nome;
        int da, a, ruota, iniziale, finale, dopo;
        int conteggio;
    };
    // Each case breaks one rule: a capogioco outside 1..90, a reversed range, wheel 13, N of 0 or
    // 53, a final of 0 or past the archive, an initial of 0, or an empty archive.
    const Caso casi[] = {
        {"capogioco 0", 0, 5, 1, 1, 20, 6, 20},
        {"capogioco 91", 1, 91, 1, 1, 20, 6, 20},
        {"intervallo invertito", 9, 3, 1, 1, 20, 6, 20},
        {"ruota 13", 1, 5, 13, 1, 20, 6, 20},
        {"N zero", 1, 5, 1, 1, 20, 0, 20},
        {"N 53", 1, 5, 1, 1, 20, 53, 20},
        {"finale zero", 1, 5, 1, 1, 0, 6, 20},
        {"finale oltre l'archivio", 1, 5, 1, 1, 21, 6, 20},
        {"iniziale zero", 1, 5, 1, 0, 20, 6, 20},
        {"archivio vuoto", 1, 5, 1, 1, 1, 6, 0},
    };
    for (const Caso &c : casi) {
        ParametriCalcolo p;
        p.capogiocoDa = c.da;
        p.capogiocoA = c.a;
        p.ruota = c.ruota;
        p.iniziale = c.iniziale;
        p.finale = c.finale;
        p.dopoSortita = c.dopo;
        const QStringList avviso = controllaParametri(p, c.conteggio);
        EXPECT_EQ(avviso.size(), 3) << c.nome;
        EXPECT_FALSE(avviso.value(0).isEmpty()) << c.nome;
        // Only cases built against the 20-draw archive also go through CalcolaChiamati. The
        // empty-archive case is checked on an empty MaschereEstrazioni below.
        if (c.conteggio == 20) {
            RisultatoChiamati r = CalcolaChiamati(m, p);
            EXPECT_EQ(r.esito, RisultatoChiamati::Esito::NonValido) << c.nome;
            EXPECT_TRUE(r.record.empty()) << c.nome;
        }
    }
    EXPECT_EQ(CalcolaChiamati(MaschereEstrazioni{}, unaCoppia(1, 1, 1, true)).esito, RisultatoChiamati::Esito::NonValido);
    EXPECT_TRUE(controllaParametri(unaCoppia(1, 1, 20, true), 20).isEmpty());
}

TEST(RiepilogoChiamati, RiordinoStabileSuOgniChiave)
{
    // capogioco, frequency, delay
    const int dati[][3] = {{1, 5, 7}, {2, 3, 2}, {3, 5, 7}, {4, 9, 2}, {5, 3, 0}};
    std::vector<RigaRiepilogo> righe;
    for (const auto &d : dati)
        righe.push_back({d[0], RuotaBari, d[1], d[2], d[0]});
    auto ordine = [&](ChiaveOrdine k, bool giu) {
        std::vector<RigaRiepilogo> r = righe;
        ordinaRiepilogo(r, k, giu);
        std::vector<int> c;
        for (const RigaRiepilogo &x : r)
            c.push_back(x.capogioco);
        return c;
    };
    // Each sort is stable in both directions. For the descending delay order, delays 7, 2, 7, 2, 0
    // give 1, 3 (delay 7, original order), then 2, 4, then 5. The ascending order keeps 1 before 3
    // as well, instead of reversing the descending result.
    EXPECT_EQ(ordine(ChiaveOrdine::Ritardo, true), (std::vector<int>{1, 3, 2, 4, 5}));
    EXPECT_EQ(ordine(ChiaveOrdine::Ritardo, false), (std::vector<int>{5, 2, 4, 1, 3}));
    EXPECT_EQ(ordine(ChiaveOrdine::Frequenza, true), (std::vector<int>{4, 1, 3, 2, 5}));
    // The Ordinale key sorts on the record number, which the rows here set equal to the capogioco.
    EXPECT_EQ(ordine(ChiaveOrdine::Ordinale, true), (std::vector<int>{5, 4, 3, 2, 1}));
    // The line is read back by position.
    const RigaRiepilogo r{45, 7, 123, 4567, 990};
    // The line has fixed positions and 23 characters, so the reader takes each field by its
    // column. The wheel abbreviation sits at positions 4..5.
    EXPECT_EQ(r.testo().size(), 23);
    EXPECT_EQ(leggiRigaRiepilogo(r.testo()), r);
    EXPECT_EQ(leggiRigaRiepilogo(RigaRiepilogo{3, RuotaNazionale, 1, 2, 3}.testo()).ruota, RuotaNazionale);
    // An abbreviation of no wheel reads as BARI.
    EXPECT_EQ(leggiRigaRiepilogo(RigaRiepilogo{3, 5, 1, 2, 3}.testo().replace(4, 2, QStringLiteral("ZZ"))).ruota, RuotaBari);
}

// The called numbers of one capogioco counted straight from the text lines.
struct ContoDalTesto {
    int frequenza = 0;
    int ultima = 0;
    std::map<int, int> conteggio;
};

// An independent reference count over rows of 55 numbers, 11 wheels by 5, with wheel w at 5 * (w -
// 1).
ContoDalTesto contaChiamati(const std::vector<std::array<int, 55>> &e, int c, int w, int iniziale, int finale, int n,
                            bool inclusi)
{
    ContoDalTesto r;
    for (int s = iniziale; s <= finale; ++s) {
        const auto &d = e[static_cast<std::size_t>(s - 1)];
        int volte = 0;
        for (int p = 0; p < 5; ++p)
            volte += d[static_cast<std::size_t>(5 * (w - 1) + p)] == c;
        // A draw counts as a sortita only when c appears exactly once among the wheel's five
        // numbers.
        if (volte != 1)
            continue;
        ++r.frequenza;
        r.ultima = s;
        // The set keeps each number once per window, and zeros (no number) are skipped. The window
        // is s + 1..s + n, cut at finale.
        std::set<int> visti;
        for (int t = s + 1; t <= s + n && t <= finale; ++t)
            for (int p = 0; p < 5; ++p)
                if (const int x = e[static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(5 * (w - 1) + p)]; x > 0)
                    visti.insert(x);
        for (int x : visti)
            ++r.conteggio[x];
        // Esclusi jumps past the window. After a sortita at 100 with n 6, the next draw checked is
        // 107.
        if (!inclusi)
            s += n;
    }
    return r;
}

TEST(CalcoloChiamatiArchivioReale, ConcordaConUnContoFattoSulTesto)
{
    const std::vector<std::array<int, 55>> testo = numeriDaArchivioTesto(archivioReale());
    const MaschereEstrazioni m(archivioRealeLetto());
    const int ultimo = static_cast<int>(testo.size());
    // Both readings of the real archive must hold the same number of draws. Otherwise the indexes
    // of the text rows and of the masks would not match.
    ASSERT_EQ(m.conteggio(), ultimo);
    struct Caso {
        int c, w, iniziale, finale, n;
        bool inclusi;
    };
    const Caso casi[] = {{90, RuotaBari, 1, ultimo, 6, true},
                         {1, RuotaNazionale, 3897, ultimo, 12, false},
                         {45, 8, ultimo - 1000, ultimo, 18, true},
                         {17, 10, 2000, 2500, 3, false}};
    for (const Caso &k : casi) {
        ParametriCalcolo p;
        p.capogiocoDa = p.capogiocoA = k.c;
        p.ruota = k.w;
        p.iniziale = k.iniziale;
        p.finale = k.finale;
        p.dopoSortita = k.n;
        p.ripetutiInclusi = k.inclusi;
        const RisultatoChiamati r = CalcolaChiamati(m, p);
        ASSERT_EQ(r.esito, RisultatoChiamati::Esito::Completato) << k.c;
        const ContoDalTesto atteso = contaChiamati(testo, k.c, k.w, k.iniziale, k.finale, k.n, k.inclusi);
        ASSERT_GT(atteso.frequenza, 0);
        EXPECT_EQ(r.record[0].frequenza, atteso.frequenza) << k.c;
        // The expected delay is the final draw minus the last sortita found on the text.
        EXPECT_EQ(r.righe[0].ritardo, k.finale - atteso.ultima) << k.c;
        EXPECT_EQ(conteggiPerNumero(r.record[0]), atteso.conteggio) << k.c;
        // The ranking: counts never rise, equal counts in ascending number order.
        for (std::size_t i = 2; i <= 90; ++i) {
            const auto &rec = r.record[0];
            // Ranks 1..90 must go down by count, and equal counts must go up by number. This is
            // the same order checked byte by byte on the small archive.
            ASSERT_TRUE(rec.conteggio[i - 1] > rec.conteggio[i] ||
                        (rec.conteggio[i - 1] == rec.conteggio[i] && rec.numero[i - 1] < rec.numero[i]))
                << k.c << " rank " << i;
        }
    }
}

} // namespace

namespace
{

// Capogioco 33 on ROMA, the period of its last five sortite (mode 2), six
// draws after each: the start draw, frequency, delay and the first ranks,
// counted separately on the text lines of data/Archivio.Txt.
TEST(CalcoloChiamatiArchivioReale, FrequenzaDelCapogiocoSuRoma)
{
    const MaschereEstrazioni m(archivioRealeLetto());
    const int ultimo = m.conteggio();
    // The expected starts, frequencies, delays and ranks below were counted for this 7370-draw
    // archive. They hold only while the archive has exactly these draws.
    ASSERT_EQ(ultimo, 7370);
    struct Caso {
        bool inclusi;
        int inizio, frequenza, ritardo;
        std::vector<std::pair<int, int>> primi; // number and count of ranks 1..4
    };
    const Caso casi[] = {{false, 7269, 5, 28, {{22, 4}, {52, 4}, {68, 4}, {19, 3}}},
                         {true, 7314, 5, 27, {{8, 4}, {15, 4}, {17, 4}, {22, 4}}}};
    for (const Caso &k : casi) {
        ParametriCalcolo p;
        p.capogiocoDa = p.capogiocoA = 33;
        p.ruota = 8;
        p.modo = ModoPeriodo::FrequenzaCapogioco;
        p.frequenzaCapogioco = 5;
        p.finale = ultimo;
        p.dopoSortita = 6;
        p.ripetutiInclusi = k.inclusi;
        const RisultatoChiamati r = CalcolaChiamati(m, p);
        ASSERT_EQ(r.esito, RisultatoChiamati::Esito::Completato) << k.inclusi;
        EXPECT_EQ(r.inizio[33][8], k.inizio) << k.inclusi;
        EXPECT_EQ(r.record[0].frequenza, k.frequenza) << k.inclusi;
        EXPECT_EQ(r.righe[0].ritardo, k.ritardo) << k.inclusi;
        for (std::size_t i = 0; i < k.primi.size(); ++i) {
            // Only the first four ranks are compared. Ranks hold numbers from index 1, so entry i
            // of primi is rank i + 1.
            EXPECT_EQ(r.record[0].numero[i + 1], k.primi[i].first) << k.inclusi << " rank " << i + 1;
            EXPECT_EQ(r.record[0].conteggio[i + 1], k.primi[i].second) << k.inclusi << " rank " << i + 1;
        }
    }
}

} // namespace
