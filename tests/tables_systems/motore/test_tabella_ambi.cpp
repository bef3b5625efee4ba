// The ambi table's search keys and order, on small archives whose figures are
// counted by hand in the comments, and on the real archive against a count
// made from its text lines.

#include "tables_systems/DatiTabelle.h"
#include "tables_systems/motore/TabellaAmbi.h"

#include <gtest/gtest.h>

using namespace karvel;
using namespace karvel::test;

namespace
{

DatiAmbi datiDi(const Estrazioni &a, CartellaTemporanea &t)
{
    preparaCartellaTabelle(t, a);
    DatiAmbi d = caricaDatiAmbi(t.cartella());
    EXPECT_TRUE(d.errore.isEmpty());
    return d;
}

RisultatoAmbi cerca(const DatiAmbi &d, int chiave, int ruota, double valore = 0)
{
    RichiestaAmbi r;
    r.chiave = chiave;
    r.ruota = ruota;
    r.valore = valore;
    return RicercaAmbi(d, r);
}

RigaTabellaAmbi riga(const char *ambo, int frequenza, int ritardo = 0, int storico = 0)
{
    RigaTabellaAmbi r;
    r.ambo = QString::fromLatin1(ambo);
    r.frequenza = frequenza;
    r.ritardo = ritardo;
    r.ritardoStorico = storico;
    return r;
}

QStringList ambi(const std::vector<RigaTabellaAmbi> &righe)
{
    QStringList out;
    for (const auto &r : righe)
        out << r.ambo;
    return out;
}

} // namespace

// Key 0 lists the 89 pairs of the number in file order, drawn or not; on
// three draws of BARI (1-5, 7-11, 7 20 30 40 50) the pair 7-8 came out in
// draw 2, the pair 7-20 in draw 3, the pair 1-7 never.
TEST(TabellaAmbi, CapogiocoElencaGli89AmbiDelNumero)
{
    CartellaTemporanea t;
    const DatiAmbi d = datiDi(treEstrazioniBari(), t);
    const RisultatoAmbi e = cerca(d, ChiaveCapogioco, RuotaBari, 7);
    ASSERT_EQ(e.righe.size(), 89u);
    EXPECT_TRUE(e.avviso.isEmpty());
    EXPECT_TRUE(e.amboDiscendente);
    EXPECT_EQ(e.riepilogo[0], QStringLiteral("Numero capogioco:"));
    EXPECT_EQ(e.riepilogo[1], QStringLiteral("7"));
    QStringList attese;
    for (int i = 1; i <= 6; ++i)
        attese << QStringLiteral("%1%2").arg(i, 3).arg(7, 3);
    for (int j = 8; j <= 90; ++j)
        attese << QStringLiteral("%1%2").arg(7, 3).arg(j, 3);
    EXPECT_EQ(ambi(e.righe), attese);

    const auto uno = celleRigaAmbi(e.righe[0]); // 1-7, never drawn
    EXPECT_EQ(uno, (std::array<QString, 6>{QStringLiteral("  1  7"), QStringLiteral("Mai estratto!"), QStringLiteral("    0"),
                                           QStringLiteral("    3"), QStringLiteral("    0"), QStringLiteral("BARI")}));
    const auto otto = celleRigaAmbi(e.righe[6]); // 7-8, draw 2 of 1939 on 14/01/1939
    EXPECT_EQ(otto, (std::array<QString, 6>{QStringLiteral("  7  8"), QStringLiteral("   2 14/01/1939"), QStringLiteral("    1"),
                                            QStringLiteral("    1"), QStringLiteral("    1"), QStringLiteral("BARI")}));
    const auto venti = celleRigaAmbi(e.righe[18]); // 7-20, the last draw: delay 0
    EXPECT_EQ(venti[0], QStringLiteral("  7 20"));
    EXPECT_EQ(venti[3], QStringLiteral("    0"));
    EXPECT_EQ(venti[4], QStringLiteral("    2"));
}

// How many rows each key finds on the three draws of BARI: 30 pairs came out
// (ten in each draw, none twice), with delays 2, 1 and 0; the others have delay 3.
TEST(TabellaAmbi, ChiaviESoglie)
{
    CartellaTemporanea t;
    const DatiAmbi d = datiDi(treEstrazioniBari(), t);
    struct Caso {
        int chiave, ruota;
        double valore;
        std::size_t righe;
        const char *avviso; // second line of the notice when nothing is found
    } casi[] = {
        {ChiaveCapogioco, RuotaBari, 90, 89, nullptr},
        {ChiaveCapogioco, RuotaBari, 91, 0, "Numero capogioco: 91"},
        {ChiaveCapogioco, RuotaBari, 0, 0, "Numero capogioco: 0"},
        {ChiaveCapogioco, RuotaBari, 0.5, 0, "Numero capogioco: 0.5"},
        {ChiaveCapogioco, RuotaBari, 7.5, 0, "Numero capogioco: 7.5"},
        {ChiaveRitardo, RuotaBari, 0, 4005, nullptr},
        {ChiaveRitardo, RuotaBari, 1, 4005 - 10, nullptr},
        {ChiaveRitardo, RuotaBari, 2.5, 4005 - 30, nullptr},
        {ChiaveRitardo, RuotaBari, 4, 0, "Ritardo di sortita maggiore o uguale a: 4"},
        {ChiaveRitardo, RuotaBari, 1e20, 0, "Ritardo di sortita maggiore o uguale a: 100000000000000000000"},
        {ChiaveFrequenza, RuotaBari, 0, 4005, nullptr},
        {ChiaveFrequenza, RuotaBari, 1, 30, nullptr},
        {ChiaveFrequenza, RuotaBari, 0.5, 30, nullptr},
        {ChiaveFrequenza, RuotaBari, 2, 0, "Frequenza di sortita maggiore o uguale a: 2"},
        {ChiaveFrequenza, 2, 1, 0, "Frequenza di sortita maggiore o uguale a: 1"},
        // The ten wheels together: the same pairs as BARI here.
        {ChiaveFrequenza, 0, 1, 30, nullptr},
        // Historic delays: 0 for draw 1's pairs, 1 for draw 2's, 2 for draw 3's.
        {ChiaveStorico, RuotaBari, 1, 20, nullptr},
        {ChiaveStorico, RuotaBari, 2, 10, nullptr},
        {ChiaveStorico, RuotaBari, 3, 0, "Ritardo storico maggiore o uguale a: 3"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(QStringLiteral("chiave %1 ruota %2 valore %3").arg(c.chiave).arg(c.ruota).arg(c.valore).toStdString());
        const RisultatoAmbi e = cerca(d, c.chiave, c.ruota, c.valore);
        EXPECT_FALSE(e.annullata);
        EXPECT_EQ(e.righe.size(), c.righe);
        if (c.avviso) {
            EXPECT_EQ(e.avviso, (QStringList{QStringLiteral("Nessun elemento trovato con questa chiave di ricerca:"),
                                             QString::fromLatin1(c.avviso), QString()}));
        } else {
            EXPECT_TRUE(e.avviso.isEmpty());
        }
    }
}

// A negative value is a cancelled dialog: nothing is searched and the summary is empty.
TEST(TabellaAmbi, ValoreNegativoAnnullaLaRicerca)
{
    CartellaTemporanea t;
    const DatiAmbi d = datiDi(treEstrazioniBari(), t);
    for (int chiave : {ChiaveCapogioco, ChiaveRitardo, ChiaveStorico, ChiaveFrequenza}) {
        const RisultatoAmbi e = cerca(d, chiave, RuotaBari, -1);
        EXPECT_TRUE(e.annullata);
        EXPECT_TRUE(e.righe.empty());
        EXPECT_TRUE(e.avviso.isEmpty());
        EXPECT_EQ(e.riepilogo, (std::array<QString, 4>{}));
    }
    RichiestaAmbi r;
    r.chiave = ChiaveIntervalli;
    r.intervalli = {QStringLiteral("-1"), QStringLiteral("9999"), QStringLiteral("0"), QStringLiteral("9999")};
    EXPECT_TRUE(RicercaAmbi(d, r).annullata);
}

// The interval key: bounds inclusive, texts shown as typed, the highest delay
// not cut to 16 bits.
TEST(TabellaAmbi, IntervalliDiFrequenzaERitardo)
{
    CartellaTemporanea t;
    const DatiAmbi d = datiDi(treEstrazioniBari(), t);
    auto intervalli = [&d](std::array<QString, 4> testi) {
        RichiestaAmbi r;
        r.chiave = ChiaveIntervalli;
        r.ruota = RuotaBari;
        r.intervalli = std::move(testi);
        return RicercaAmbi(d, r);
    };
    const RisultatoAmbi tutti = intervalli({"0", "9999", "0", "9999"});
    EXPECT_EQ(tutti.righe.size(), 4005u);
    EXPECT_EQ(tutti.riepilogo, (std::array<QString, 4>{QStringLiteral("Intervallo frequenza:"), QStringLiteral("0/9999"),
                                                       QStringLiteral("Intervallo ritardo:"), QStringLiteral("0/9999")}));
    EXPECT_EQ(intervalli({"1", "1", "1", "1"}).righe.size(), 10u); // draw 2's pairs
    EXPECT_EQ(intervalli({"1", "1", "0", "1"}).righe.size(), 20u); // draws 2 and 3
    EXPECT_EQ(intervalli({"0", "0", "3", "40000"}).righe.size(), 3975u);
    EXPECT_EQ(intervalli({" 1abc", "", "0", "9999"}).righe.size(), 0u); // highest frequency empty: 0

    const RisultatoAmbi nessuno = intervalli({"5", "9999", "0", "9999"});
    EXPECT_TRUE(nessuno.righe.empty());
    EXPECT_EQ(nessuno.avviso,
              (QStringList{QStringLiteral("Nessun elemento trovato con questa chiave di ricerca:"),
                           QStringLiteral("Intervallo frequenza: 5/9999"), QStringLiteral("Intervallo ritardo: 0/9999")}));
}

// NAZIONALE counts its own draws: from storico 3897. Draws 3897..3899 bring
// 1-5, 6-10 and 11-15 there; a pair never drawn on it has delay 3, not 3899.
TEST(TabellaAmbi, NazionaleContaLeSueEstrazioni)
{
    CartellaTemporanea t;
    const Estrazioni a = archivioTabelle(3899, [](int s) -> std::map<int, std::vector<int>> {
        if (s <= BaseNazionale)
            return {};
        const int b = 5 * (s - BaseNazionale - 1);
        return {{RuotaNazionale, {b + 1, b + 2, b + 3, b + 4, b + 5}}};
    });
    const DatiAmbi d = datiDi(a, t);
    const RisultatoAmbi e = cerca(d, ChiaveCapogioco, RuotaNazionale, 1);
    ASSERT_EQ(e.righe.size(), 89u);
    const auto dodici = celleRigaAmbi(e.righe[0]); // 1-2, out in draw 3897
    EXPECT_EQ(dodici[0], QStringLiteral("  1  2"));
    EXPECT_EQ(dodici[1].mid(5), a[3896].dataTesto());
    EXPECT_EQ(dodici[1].left(4), QStringLiteral("%1").arg(a[3896].numeroAnno, 4));
    EXPECT_EQ(dodici[3], QStringLiteral("    2"));
    EXPECT_EQ(celleRigaAmbi(e.righe[10])[3], QStringLiteral("    3")); // 1-12, never drawn there
    EXPECT_EQ(celleRigaAmbi(e.righe[10])[5], QStringLiteral("NAZIONALE"));

    EXPECT_EQ(cerca(d, ChiaveRitardo, RuotaNazionale, 3).righe.size(), 4005u - 30u);
    EXPECT_EQ(cerca(d, ChiaveRitardo, RuotaNazionale, 4).righe.size(), 0u);
    // The traditional wheels are empty here: every pair has the whole archive as delay.
    EXPECT_EQ(cerca(d, ChiaveRitardo, RuotaBari, 3899).righe.size(), 4005u);
}

// Virgin pairs: one row per pair and wheel 1..11 where it never came out, the
// chosen wheel ignored. On the three draws of BARI that is 44,025 rows, more
// than a 16-bit count holds; the pair 1-2 (out on BARI) starts at CAGLIARI.
TEST(TabellaAmbi, AmbiVerginiSuOgniRuota)
{
    CartellaTemporanea t;
    const DatiAmbi d = datiDi(treEstrazioniBari(), t);
    const RisultatoAmbi e = cerca(d, ChiaveVergini, 0);
    ASSERT_EQ(e.righe.size(), 4005u * 11u - 30u);
    EXPECT_EQ(e.riepilogo[0], QStringLiteral("Ambi vergini:"));
    EXPECT_EQ(e.righe[0].ambo, QStringLiteral("  1  2"));
    EXPECT_EQ(e.righe[0].ruota, QStringLiteral("CAGLIARI"));
    EXPECT_EQ(e.righe[9].ruota, QStringLiteral("NAZIONALE"));
    EXPECT_EQ(e.righe[9].ritardo, 0); // N - 3896 below 0 shows 0
    EXPECT_EQ(e.righe[10].ambo, QStringLiteral("  1  3"));
    for (const auto &r : e.righe) {
        ASSERT_NE(r.ruota, QStringLiteral("TUTTE "));
        ASSERT_EQ(r.estrazione, QStringLiteral("Mai estratto!"));
    }
    // Rows of one pair 1-6 (never on BARI): the eleven wheels in order.
    const auto inizio =
        std::find_if(e.righe.begin(), e.righe.end(), [](const auto &r) { return r.ambo == QStringLiteral("  1  6"); });
    ASSERT_NE(inizio, e.righe.end());
    for (int w = 1; w <= 11; ++w)
        EXPECT_EQ((inizio + (w - 1))->ruota, nomeRuota(w));

    // The stable order keeps up with that many rows: all frequencies are 0.
    std::vector<RigaTabellaAmbi> ordinate = e.righe;
    OrdinaTabella(ordinate, OrdineFrequenza, 0);
    EXPECT_EQ(ordinate, e.righe);
}

// The statistics file is checked before any search: short, not a whole number
// of records, or records out of pair order are refused with a notice.
TEST(TabellaAmbi, FileAmbiDanneggiato)
{
    std::vector<RecordAmbo> ambi = ambiAzzerati();
    const QByteArray sano = codificaTutti(ambi);
    QByteArray scambiato = sano;
    scambiato.replace(0, RecordAmbo::Lunghezza, sano.mid(RecordAmbo::Lunghezza, RecordAmbo::Lunghezza));
    const struct {
        const char *nome;
        QByteArray bytes;
        bool buono;
    } casi[] = {
        {"sano, 4005 record", sano, true},
        {"sano con il record del conteggio", sano + QByteArray(RecordAmbo::Lunghezza, '\0'), true},
        {"vuoto", QByteArray(), false},
        {"un record in meno", sano.left(sano.size() - RecordAmbo::Lunghezza), false},
        {"un byte in più", sano + 'x', false},
        {"un byte in meno", sano.left(sano.size() - 1), false},
        {"record fuori ordine", scambiato, false},
        {"solo zeri", QByteArray(sano.size(), '\0'), false},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        const QStringList errore = controllaFileAmbi(c.bytes);
        EXPECT_EQ(errore.isEmpty(), c.buono);
        if (!c.buono) {
            EXPECT_TRUE(errore.value(0).contains(QStringLiteral("Karvel07.Dat")));
        }
    }

    CartellaTemporanea t;
    preparaCartellaTabelle(t, treEstrazioniBari());
    t.scrivi(CartellaProgramma::StatisticheAmbi, sano.left(100 * RecordAmbo::Lunghezza));
    const DatiAmbi d = caricaDatiAmbi(t.cartella());
    EXPECT_FALSE(d.errore.isEmpty());
    EXPECT_TRUE(d.ambi.empty());
    EXPECT_TRUE(RicercaAmbi(d, RichiestaAmbi{}).righe.empty());
}

// A last hit beyond the draw index (statistics ahead of it) shows delay 0 and no date.
TEST(TabellaAmbi, UltimaUscitaOltreLIndice)
{
    CartellaTemporanea t;
    preparaCartellaTabelle(t, treEstrazioniBari());
    t.scrivi(CartellaProgramma::IndiceEstrazioni,
             t.leggi(CartellaProgramma::IndiceEstrazioni).left(2 * RecordIndiceEstrazione::Lunghezza));
    const DatiAmbi d = caricaDatiAmbi(t.cartella());
    const RisultatoAmbi e = cerca(d, ChiaveCapogioco, RuotaBari, 20);
    const auto r = celleRigaAmbi(e.righe[6]); // 7-20, out in draw 3
    EXPECT_EQ(r[0], QStringLiteral("  7 20"));
    EXPECT_EQ(r[1], QStringLiteral("   3 "));
    EXPECT_EQ(r[3], QStringLiteral("    0"));
}

// The order: by pair ascending or descending, by a figure descending or
// ascending; rows equal on the key keep the order they had.
TEST(TabellaAmbi, OrdinamentoStabile)
{
    const std::vector<RigaTabellaAmbi> righe = {riga("  1  2", 3, 9, 1), riga("  1  3", 5, 2, 7), riga("  2  3", 3, 4, 7),
                                                riga("  1  4", 5, 4, 0), riga("  3  4", 0, 9, 2)};
    const struct {
        int chiave, direzione;
        QStringList attese;
    } casi[] = {
        {OrdineAmbo, 0, {"  1  2", "  1  3", "  1  4", "  2  3", "  3  4"}},
        {OrdineAmbo, 1, {"  3  4", "  2  3", "  1  4", "  1  3", "  1  2"}},
        {OrdineFrequenza, 0, {"  1  3", "  1  4", "  1  2", "  2  3", "  3  4"}},
        {OrdineFrequenza, 1, {"  3  4", "  1  2", "  2  3", "  1  3", "  1  4"}},
        {OrdineRitardo, 0, {"  1  2", "  3  4", "  2  3", "  1  4", "  1  3"}},
        {OrdineRitardo, 1, {"  1  3", "  2  3", "  1  4", "  1  2", "  3  4"}},
        {OrdineStorico, 0, {"  1  3", "  2  3", "  3  4", "  1  2", "  1  4"}},
        {OrdineStorico, 1, {"  1  4", "  1  2", "  3  4", "  1  3", "  2  3"}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(QStringLiteral("chiave %1 direzione %2").arg(c.chiave).arg(c.direzione).toStdString());
        std::vector<RigaTabellaAmbi> r = righe;
        OrdinaTabella(r, c.chiave, c.direzione);
        EXPECT_EQ(ambi(r), c.attese);
        // Sorting again changes nothing.
        const std::vector<RigaTabellaAmbi> una = r;
        OrdinaTabella(r, c.chiave, c.direzione);
        EXPECT_EQ(r, una);
    }
}

// The empty rows of a search without result stay in place and show their figures as 0 once sorted.
TEST(TabellaAmbi, OrdinareLeRigheVuote)
{
    std::vector<RigaTabellaAmbi> r = righeVuoteAmbi();
    ASSERT_EQ(r.size(), 29u);
    EXPECT_EQ(celleRigaAmbi(r[0]), (std::array<QString, 6>{}));
    OrdinaTabella(r, OrdineFrequenza, 0);
    ASSERT_EQ(r.size(), 29u);
    for (const auto &x : r)
        EXPECT_EQ(celleRigaAmbi(x), (std::array<QString, 6>{QString(), QString(), QStringLiteral("    0"),
                                                            QStringLiteral("    0"), QStringLiteral("    0"), QString()}));
}

// A value written back into a box.
TEST(TabellaAmbi, TestoDiUnValore)
{
    EXPECT_EQ(testoDecimale(7), QStringLiteral("7"));
    EXPECT_EQ(testoDecimale(-1), QStringLiteral("-1"));
    EXPECT_EQ(testoDecimale(7.5), QStringLiteral("7.5"));
    // Never in exponent form.
    const struct {
        double valore;
        const char *testo;
    } testi[] = {{1e20, "100000000000000000000"},
                 {-1e15, "-1000000000000000"},
                 {1e-7, "0.0000001"},
                 {0.1, "0.1"},
                 {123456789.125, "123456789.125"},
                 {999999999999999, "999999999999999"},
                 {0, "0"},
                 {-2.5e-3, "-0.0025"}};
    for (const auto &t : testi)
        EXPECT_EQ(testoDecimale(t.valore), QString::fromLatin1(t.testo)) << t.testo;
}

// On the real archive the pair 1-2 on BARI, counted from the text lines alone:
// 25 hits, the last in draw 7349.
TEST(TabellaAmbi, ArchivioRealeAmbo1e2SuBari)
{
    const std::vector<EstrazioneTesto> testo = estrazioniDalTesto();
    ASSERT_EQ(testo.size(), 7370u);
    int frequenza = 0, ultima = 0, storico = 0;
    for (int s = 1; s <= static_cast<int>(testo.size()); ++s) {
        bool uno = false, due = false;
        for (int p = 1; p <= 5; ++p) {
            uno = uno || testo[static_cast<std::size_t>(s - 1)].numero(RuotaBari, p) == 1;
            due = due || testo[static_cast<std::size_t>(s - 1)].numero(RuotaBari, p) == 2;
        }
        if (uno && due) {
            ++frequenza;
            storico = std::max(storico, s - ultima - 1);
            ultima = s;
        }
    }
    EXPECT_EQ(frequenza, 25);
    EXPECT_EQ(ultima, 7349);

    CartellaTemporanea t;
    const DatiAmbi d = datiDi(archivioRealeTabelle(), t);
    const RisultatoAmbi e = cerca(d, ChiaveCapogioco, RuotaBari, 1);
    ASSERT_EQ(e.righe.size(), 89u);
    const RigaTabellaAmbi &r = e.righe[0];
    EXPECT_EQ(r.ambo, QStringLiteral("  1  2"));
    EXPECT_EQ(r.frequenza, frequenza);
    EXPECT_EQ(r.ritardo, 7370 - ultima);
    EXPECT_EQ(r.ritardoStorico, storico);
    EXPECT_EQ(r.estrazione.mid(5), testo[static_cast<std::size_t>(ultima - 1)].data);
}
