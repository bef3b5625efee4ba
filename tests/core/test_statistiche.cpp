/*
 * Tests the pair and group statistics engines, aggiornaAmbi and aggiornaGruppi. Each takes a table
 * built by ambiAzzerati, recordGruppiClassici or gruppo, plus a 1-based inclusive range of draws
 * from an archive. Small hand-made archives check single values: frequency, last exit and largest
 * delay. The NAZIONALE wheel (11) is counted only for draws after BaseNazionale, using its own
 * ordinal. Further tests show that incremental updates equal one pass and that AggiornaTabelle
 * updates the files in a folder. Finally, a literal rule-by-rule reference is compared byte for
 * byte with the engine on an archive with anomalous wheels.
 */
#include "core/GruppiClassici.h"
#include "core/Statistiche.h"
#include "support/Fixture.h"

#include <gtest/gtest.h>

using namespace karvel;
using karvel::test::archivioDi;
using karvel::test::archivioSintetico;
using karvel::test::CartellaTemporanea;
using karvel::test::Estrazione;

namespace
{
// Makes n draws dated 01/01/1939, 02/01/1939 and so on, with every wheel empty, so each test fills
// only the wheels it needs.
std::vector<Estrazione> vuote(int n)
{
    std::vector<Estrazione> v;
    for (int k = 0; k < n; ++k)
        v.push_back({QStringLiteral("%1/01/1939").arg(k + 1, 2, 10, QLatin1Char('0')), {}});
    return v;
}

// A group record with its text and count set and every statistic still zero.
RecordGruppo gruppo(const std::vector<int> &numeri)
{
    RecordGruppo g;
    g.testo = testoGruppo(numeri);
    g.quantita = static_cast<int16_t>(numeri.size());
    return g;
}
} // namespace

TEST(StatisticheAmbi, PrimaUscitaSuBari)
{
    auto e = vuote(7);
    e[6].ruote[1] = {1, 2, 30, 40, 50};
    const Estrazioni a = archivioDi(e);
    std::vector<RecordAmbo> ambi = ambiAzzerati();
    // The range is inclusive and 1-based, so 1..7 covers all seven draws.
    aggiornaAmbi(ambi, a, 1, 7);
    const RecordAmbo &r = ambi[0];
    EXPECT_EQ(r.chiave, "  1  2");
    for (int w : {0, 1}) {
        EXPECT_EQ(r.ruote[w].ultimaUscita, 7);
        EXPECT_EQ(r.ruote[w].frequenza, 1);
        // With no earlier exit, the delay is 7 − 0 − 1 = 6.
        EXPECT_EQ(r.ruote[w].ritardoMassimo, 6);
        EXPECT_EQ(r.ruote[w].numeroAnno, 7);
    }
    EXPECT_EQ(r.ruote[2], RecordAmbo::Valori{});
    // 4005 pair records plus the count record, whose key holds the number of draws applied.
    ASSERT_EQ(ambi.size(), 4006u);
    EXPECT_EQ(ambi[4005].chiave, " 7    ");
}

TEST(StatisticheAmbi, StessoAmboSuDueRuoteInUnaEstrazione)
{
    auto e = vuote(10);
    e[2].ruote[1] = {5, 9, 10, 11, 12};
    e[9].ruote[1] = {9, 5, 20, 21, 22};
    e[9].ruote[8] = {60, 5, 61, 9, 62};
    const Estrazioni a = archivioDi(e);
    std::vector<RecordAmbo> ambi = ambiAzzerati();
    aggiornaAmbi(ambi, a, 1, 10);
    const RecordAmbo &r = ambi[RecordAmbo::numeroRecord(5, 9) - 1];
    // Wheel 0 gets one update per wheel hit: draw 3 on wheel 1, then draw 10 on wheels 1 and 8.
    EXPECT_EQ(r.ruote[0].frequenza, 3);
    EXPECT_EQ(r.ruote[0].ritardoMassimo, 6); // 10 - 3 - 1, once
    EXPECT_EQ(r.ruote[0].ultimaUscita, 10);
    EXPECT_EQ(r.ruote[1].frequenza, 2);
    EXPECT_EQ(r.ruote[8].frequenza, 1);
    // Wheel 8's only hit is draw 10, so its delay is 10 − 0 − 1.
    EXPECT_EQ(r.ruote[8].ritardoMassimo, 9);
}

TEST(StatisticheAmbi, NazionaleContaLeSoleEstrazioniNazionali)
{
    Estrazioni a = archivioSintetico(BaseNazionale + 4);
    // NAZIONALE draws 1..3 without the pair, draw 4 with it.
    for (int k = 0; k < 4; ++k)
        for (int p = 1; p <= 5; ++p)
            a[BaseNazionale + k].setNumero(11, p, k == 3 && p <= 2 ? p : 50 + p);
    // Stray NAZIONALE numbers before the base are never read.
    a[10].setNumero(11, 1, 1);
    a[10].setNumero(11, 2, 2);
    std::vector<RecordAmbo> ambi = ambiAzzerati();
    aggiornaAmbi(ambi, a, 1, static_cast<int>(a.size()));
    const auto &naz = ambi[0].ruote[11];
    // NAZIONALE exits are numbered from the base, so the fourth draw past BaseNazionale is 4, with
    // delay 4 − 0 − 1 = 3.
    EXPECT_EQ(naz.ultimaUscita, 4);
    EXPECT_EQ(naz.ritardoMassimo, 3);
    EXPECT_EQ(naz.frequenza, 1);
}

TEST(StatisticheGruppi, TreNumeriDiUnGruppoSuBari)
{
    std::vector<RecordGruppo> g{gruppo({1, 2, 3, 4, 5})};
    auto e = vuote(4);
    e[3].ruote[1] = {1, 2, 3, 80, 81};
    aggiornaGruppi(g, archivioDi(e), 1, 4);
    for (int w : {0, 1}) {
        // Three group numbers out give three singles, three pairs and one triple. Sorts 4 and 5
        // need more numbers, so they stay zero.
        EXPECT_EQ(g[0].valore(w, 1, RecordGruppo::Frequenza), 3);
        EXPECT_EQ(g[0].valore(w, 2, RecordGruppo::Frequenza), 3);
        EXPECT_EQ(g[0].valore(w, 3, RecordGruppo::Frequenza), 1);
        for (int t = 1; t <= 3; ++t) {
            EXPECT_EQ(g[0].valore(w, t, RecordGruppo::UltimaUscita), 4);
            EXPECT_EQ(g[0].valore(w, t, RecordGruppo::RitardoMassimo), 3);
        }
        for (int t = 4; t <= 5; ++t)
            for (int s = 1; s <= 3; ++s)
                EXPECT_EQ(g[0].valore(w, t, s), 0);
    }
}

TEST(StatisticheGruppi, DueSuBariEUnoSuRomaSommatiSullaRuotaZero)
{
    std::vector<RecordGruppo> g{gruppo({10, 20, 30})};
    auto e = vuote(6);
    e[1].ruote[3] = {10, 41, 42, 43, 44};
    e[5].ruote[1] = {10, 20, 50, 51, 52};
    e[5].ruote[8] = {30, 53, 54, 55, 56};
    aggiornaGruppi(g, archivioDi(e), 1, 6);
    EXPECT_EQ(g[0].valore(0, 1, RecordGruppo::Frequenza), 4); // 1 + (2 + 1)
    EXPECT_EQ(g[0].valore(0, 2, RecordGruppo::Frequenza), 1);
    EXPECT_EQ(g[0].valore(0, 1, RecordGruppo::RitardoMassimo), 3); // 6 - 2 - 1
    EXPECT_EQ(g[0].valore(0, 2, RecordGruppo::RitardoMassimo), 5);
    // Draw 6 on wheel 1 is the only wheel holding two group numbers. Wheel 8 holds one, so it has
    // no pair hit.
    EXPECT_EQ(g[0].valore(1, 2, RecordGruppo::Frequenza), 1);
    EXPECT_EQ(g[0].valore(8, 1, RecordGruppo::Frequenza), 1);
    EXPECT_EQ(g[0].valore(8, 2, RecordGruppo::Frequenza), 0);
    // Wheel 3's only hit is draw 2, so its delay is 2 − 0 − 1 = 1.
    EXPECT_EQ(g[0].valore(3, 1, RecordGruppo::RitardoMassimo), 1);
}

TEST(Statistiche, LeEstrazioniFinoAllaBaseNonToccanoLaNazionale)
{
    // Only draws up to BaseNazionale are used. Wheel 11 is never read for them, so its values must
    // stay zero despite the numbers written in.
    Estrazioni a = archivioSintetico(BaseNazionale);
    for (RecordEstrazione &r : a)
        for (int p = 1; p <= 5; ++p)
            r.setNumero(11, p, p); // stray numbers where none belong
    std::vector<RecordAmbo> ambi = ambiAzzerati();
    aggiornaAmbi(ambi, a, 1, BaseNazionale);
    std::vector<RecordGruppo> g = recordGruppiClassici();
    aggiornaGruppi(g, a, 1, BaseNazionale);
    for (int k = 0; k < RecordAmbo::NumeroAmbi; ++k)
        ASSERT_EQ(ambi[k].ruote[11], RecordAmbo::Valori{});
    for (const RecordGruppo &r : g)
        for (int t = 1; t <= 5; ++t)
            for (int s = 1; s <= 3; ++s)
                ASSERT_EQ(r.valore(11, t, s), 0);
}

TEST(Statistiche, AggiornareUnaEstrazioneAllaVoltaComeTutteInsieme)
{
    const Estrazioni a = archivioSintetico(BaseNazionale + 40);
    const int n = static_cast<int>(a.size());
    std::vector<RecordAmbo> tutti = ambiAzzerati();
    std::vector<RecordGruppo> gruppiTutti = recordGruppiClassici();
    aggiornaAmbi(tutti, a, 1, n);
    aggiornaGruppi(gruppiTutti, a, 1, n);

    std::vector<RecordAmbo> passo = ambiAzzerati();
    std::vector<RecordGruppo> gruppiPasso = recordGruppiClassici();
    // The tables are brought to n − 60 in one call, then updated one draw at a time. The encoded
    // bytes must match the single pass, count record included.
    aggiornaAmbi(passo, a, 1, n - 60);
    aggiornaGruppi(gruppiPasso, a, 1, n - 60);
    for (int s = n - 59; s <= n; ++s) {
        aggiornaAmbi(passo, a, s, s);
        aggiornaGruppi(gruppiPasso, a, s, s);
    }
    EXPECT_EQ(codificaTutti(passo), codificaTutti(tutti));
    EXPECT_EQ(codificaTutti(gruppiPasso), codificaTutti(gruppiTutti));
}

TEST(Statistiche, AggiornaTabelleSuFile)
{
    CartellaTemporanea t;
    const Estrazioni a = archivioSintetico(30);
    t.scrivi(CartellaProgramma::Archivio, codificaTutti(a));
    // A missing pair file gets only the pairs that came out and record 4006.
    t.scrivi(CartellaProgramma::StatisticheGruppi, codificaTutti(recordGruppiClassici()));
    // No pair file exists beforehand, and the group file holds the classic groups with all values
    // zero.
    ASSERT_TRUE(AggiornaTabelle(t.cartella()));
    const auto ambi = decodificaTutti<RecordAmbo>(t.leggi(CartellaProgramma::StatisticheAmbi));
    ASSERT_EQ(ambi.size(), 4006u);
    EXPECT_EQ(ambi[4005].chiave, " 30   ");
    // numeroRecord wants the smaller number first, hence min and max.
    const int uscita = RecordAmbo::numeroRecord(std::min(a[29].numero(1, 1), a[29].numero(1, 2)),
                                                std::max(a[29].numero(1, 1), a[29].numero(1, 2)));
    EXPECT_EQ(ambi[uscita - 1].ruote[1].ultimaUscita, 30);
    EXPECT_EQ(ambi[uscita - 1].ruote[1].ritardoMassimo, 29);
    EXPECT_EQ(ambi[uscita - 1].chiave, QByteArray(6, '\0')); // keys come from the rebuild only

    std::vector<RecordGruppo> attesi = recordGruppiClassici();
    aggiornaGruppi(attesi, a, 30, 30);
    // The expected groups have only draw 30 applied to fresh records. So AggiornaTabelle applies
    // just the archive's last draw to the group file.
    EXPECT_EQ(t.leggi(CartellaProgramma::StatisticheGruppi), codificaTutti(attesi));
}

namespace
{
// The rules written out plainly, record by record and draw by draw, as a
// reference for the engine.
void ambiLetterale(std::vector<RecordAmbo> &ambi, const Estrazioni &a, int primo, int ultimo)
{
    // presente[s][w][x]: number x is among the five of wheel w in draw s
    std::vector<std::array<std::array<bool, 100>, 12>> presente(a.size() + 1);
    // Presence is built for all draws first. Clamping to 0..99 keeps a bad value inside the array,
    // where it can never match a pair member 1..90. A number repeated on a wheel sets the same
    // flag, so it counts once.
    for (int s = primo; s <= ultimo; ++s)
        for (int w = 1; w <= 11; ++w)
            for (int p = 1; p <= 5; ++p)
                presente[static_cast<std::size_t>(s)][static_cast<std::size_t>(w)]
                        [static_cast<std::size_t>(std::clamp<int>(a[static_cast<std::size_t>(s - 1)].numero(w, p), 0, 99))] =
                            true;
    for (int i = 1; i <= 89; ++i)
        for (int j = i + 1; j <= 90; ++j) {
            RecordAmbo &r = ambi[static_cast<std::size_t>(RecordAmbo::numeroRecord(i, j) - 1)];
            for (int s = primo; s <= ultimo; ++s) {
                const RecordEstrazione &e = a[static_cast<std::size_t>(s - 1)];
                // Wheel 11 is read only for draws after BaseNazionale.
                for (int w = 1; w <= (s > BaseNazionale ? 11 : 10); ++w) {
                    const auto &pw = presente[static_cast<std::size_t>(s)][static_cast<std::size_t>(w)];
                    if (!pw[static_cast<std::size_t>(i)] || !pw[static_cast<std::size_t>(j)])
                        continue;
                    auto esito = [&](RecordAmbo::Valori &v, int n) {
                        v.numeroAnno = e.numeroAnno;
                        v.frequenza++;
                        // The delay is the gap since the last exit minus one, keeping the larger
                        // value. A second hit of the same pair in the same draw gives n − n − 1 =
                        // −1 and changes nothing.
                        v.ritardoMassimo = static_cast<int16_t>(std::max<int>(v.ritardoMassimo, n - v.ultimaUscita - 1));
                        v.ultimaUscita = static_cast<int16_t>(n);
                    };
                    if (w == 11) {
                        // NAZIONALE uses its own ordinal, s − BaseNazionale, and never feeds wheel
                        // 0.
                        esito(r.ruote[11], s - BaseNazionale);
                    } else {
                        // Each hit on wheels 1..10 also updates wheel 0, so a pair on two wheels
                        // in one draw counts twice there.
                        esito(r.ruote[0], s);
                        esito(r.ruote[static_cast<std::size_t>(w)], s);
                    }
                }
            }
        }
}

void gruppiLetterale(std::vector<RecordGruppo> &gruppi, const Estrazioni &a, int primo, int ultimo)
{
    auto aggiorna = [](RecordGruppo &g, int w, int t, int c, int s) {
        g.valore(w, t, RecordGruppo::Frequenza) += c;
        const int d = s - g.valore(w, t, RecordGruppo::UltimaUscita);
        // Storing d − 1 only when the stored delay is below d is the same as keeping the larger of
        // the two. For example, a stored 3 with d = 4 stays 3.
        if (g.valore(w, t, RecordGruppo::RitardoMassimo) < d)
            g.valore(w, t, RecordGruppo::RitardoMassimo) = d - 1;
        g.valore(w, t, RecordGruppo::UltimaUscita) = s;
    };
    for (RecordGruppo &g : gruppi) {
        // A number belongs to the group when its two-digit text occurs in the group's text.
        std::array<bool, 100> nelTesto{};
        for (int x = 0; x < 100; ++x)
            nelTesto[static_cast<std::size_t>(x)] = g.testo.contains(dueCifreLatin1(x));
        for (int s = primo; s <= ultimo; ++s) {
            const RecordEstrazione &e = a[static_cast<std::size_t>(s - 1)];
            int somme[6] = {};
            auto k = [&](int w) {
                int n = 0;
                for (int p = 1; p <= 5; ++p) {
                    const int x = e.numero(w, p);
                    // Counts positions, not distinct numbers, so a number repeated on a wheel
                    // counts twice. Values outside 0..99 never count.
                    n += x >= 0 && x < 100 && nelTesto[static_cast<std::size_t>(x)] ? 1 : 0;
                }
                return n;
            };
            for (int w = 1; w <= 10; ++w)
                for (int t = 1; t <= 5; ++t)
                    if (const int c = vinciteSorte(t, k(w)); c > 0) {
                        // Only sorts with a nonzero count from vinciteSorte update the wheel or
                        // add to the wheel 0 sum.
                        aggiorna(g, w, t, c, s);
                        somme[t] += c;
                    }
            // Wheel 0 gets one update per draw, with the sum over wheels 1..10, so its delay is
            // measured once per draw, unlike the pair rule.
            for (int t = 1; t <= 5; ++t)
                if (somme[t] != 0)
                    aggiorna(g, 0, t, somme[t], s);
            // NAZIONALE counts only after the base, by ordinal, and is kept out of the wheel 0
            // sums.
            if (s > BaseNazionale)
                for (int t = 1; t <= 5; ++t)
                    if (const int c = vinciteSorte(t, k(11)); c > 0)
                        aggiorna(g, 11, t, c, s - BaseNazionale);
        }
    }
}
} // namespace

TEST(Statistiche, IlMotoreSegueLaRegolaLetteraleAncheSuRuoteAnomale)
{
    Estrazioni a = archivioSintetico(BaseNazionale + 30);
    // Wheels not drawn, a number twice on a wheel (possible when the insertion
    // check is off) and NAZIONALE numbers before the base.
    for (int p = 1; p <= 5; ++p)
        a[3].setNumero(2, p, 0);
    a[5].setNumero(1, 2, a[5].numero(1, 1));
    a[BaseNazionale + 7].setNumero(11, 3, a[BaseNazionale + 7].numero(11, 4));
    a[9].setNumero(11, 1, 44);
    const int n = static_cast<int>(a.size());

    std::vector<RecordAmbo> ambi = ambiAzzerati(), ambiRif = ambiAzzerati();
    // The engine runs in two chunks while the reference does one pass, so resuming from an already
    // updated table is checked too.
    aggiornaAmbi(ambi, a, 1, n - 5);
    aggiornaAmbi(ambi, a, n - 4, n);
    // The literal rule writes only pair records, so the reference's count record and key are set
    // by hand.
    ambiRif.resize(RecordAmbo::RecordConteggio);
    ambiRif.back().chiave = RecordAmbo::chiaveConteggio(n);
    ambiLetterale(ambiRif, a, 1, n);
    EXPECT_EQ(codificaTutti(ambi), codificaTutti(ambiRif));

    std::vector<RecordGruppo> gruppi = recordGruppiClassici(), gruppiRif = recordGruppiClassici();
    // Twenty numbers let a wheel hold up to five group numbers, so every sort can be hit.
    gruppi.push_back(gruppo({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    gruppiRif.push_back(gruppi.back());
    aggiornaGruppi(gruppi, a, 1, n - 5);
    aggiornaGruppi(gruppi, a, n - 4, n);
    gruppiLetterale(gruppiRif, a, 1, n);
    EXPECT_EQ(codificaTutti(gruppi), codificaTutti(gruppiRif));
}
