// The integrity test of a system (every ambo, terno and quaderna with the
// sequences that hold it), the development on chosen numbers with its file,
// and the check of a development against a draw.

#include "support/Fixture.h"
#include "tables_systems/motore/IntegritaSistema.h"
#include "tables_systems/motore/SviluppoSistema.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <set>

using namespace karvel;
using namespace karvel::test;

namespace
{

using Sequenze = std::vector<std::vector<int>>;

QStringList righe(const EsitoIntegrita &e)
{
    QStringList out;
    for (const RigaIntegrita &r : e.righe)
        out << rigaIntegrita(e.k, r);
    return out;
}

} // namespace

// Four positions, the sequences 01 02 03 and 01 02 04.
TEST(Integrita, QuattroPosizioniDueTerzine)
{
    const Sequenze s = {{1, 2, 3}, {1, 2, 4}};
    const EsitoIntegrita ambo = verificaIntegrita(4, 2, s);
    EXPECT_FALSE(ambo.integro);
    EXPECT_EQ(righe(ambo), (QStringList{
                               QStringLiteral("    1 Ambo:  1  2 Frequenza =   2"),
                               QStringLiteral("    2 Ambo:  1  3 Frequenza =   1"),
                               QStringLiteral("    3 Ambo:  1  4 Frequenza =   1"),
                               QStringLiteral("    4 Ambo:  2  3 Frequenza =   1"),
                               QStringLiteral("    5 Ambo:  2  4 Frequenza =   1"),
                               QStringLiteral("    6 Ambo:  3  4 Frequenza =    0"),
                           }));
    const EsitoIntegrita terno = verificaIntegrita(4, 3, s);
    EXPECT_EQ(righe(terno), (QStringList{
                                QStringLiteral("    1 Terno:  1  2  3 Frequenza =   1"),
                                QStringLiteral("    2 Terno:  1  2  4 Frequenza =   1"),
                                QStringLiteral("    3 Terno:  1  3  4 Frequenza =   0"),
                                QStringLiteral("    4 Terno:  2  3  4 Frequenza =   0"),
                            }));
    const EsitoIntegrita quaderna = verificaIntegrita(4, 4, {{4, 3, 2, 1}});
    EXPECT_TRUE(quaderna.integro);
    EXPECT_EQ(righe(quaderna), QStringList{QStringLiteral("    1 Quaderna:  1  2  3  4 Frequenza =   1")});
}

// Every combination, in lexicographic order, counted against a plain count
// over the sequences, on random systems with mixed lengths, positions past N
// and repeated positions (which hold a combination once, or not at all).
TEST(Integrita, ComeUnConteggioDiretto)
{
    std::mt19937 rng(29);
    for (int prova = 0; prova < 40; ++prova) {
        const int n = 4 + static_cast<int>(rng() % 14);
        Sequenze s(1 + rng() % 25);
        for (auto &q : s) {
            const int m = 1 + static_cast<int>(rng() % 10);
            for (int j = 0; j < m; ++j)
                q.push_back(1 + static_cast<int>(rng() % static_cast<unsigned>(n + 2)));
        }
        for (int k = 2; k <= 4; ++k) {
            const EsitoIntegrita e = verificaIntegrita(n, k, s);
            std::vector<std::vector<int>> attese;
            std::vector<int> c(static_cast<std::size_t>(k));
            // All combinations by nested counting, lexicographic by construction.
            std::function<void(int, int)> elenca = [&](int da, int livello) {
                if (livello == k) {
                    attese.push_back(c);
                    return;
                }
                for (int x = da; x <= n; ++x) {
                    c[static_cast<std::size_t>(livello)] = x;
                    elenca(x + 1, livello + 1);
                }
            };
            elenca(1, 0);
            ASSERT_EQ(e.righe.size(), attese.size());
            bool integro = true;
            for (std::size_t r = 0; r < attese.size(); ++r) {
                int f = 0;
                for (const auto &q : s) {
                    const std::set<int> m(q.begin(), q.end());
                    bool tutte = true;
                    for (int x : attese[r])
                        tutte = tutte && m.count(x) > 0;
                    f += tutte;
                }
                integro = integro && f > 0;
                ASSERT_EQ(e.righe[r].ordinale, static_cast<int>(r + 1));
                for (int i = 0; i < k; ++i)
                    ASSERT_EQ(e.righe[r].pos[static_cast<std::size_t>(i)], attese[r][static_cast<std::size_t>(i)]);
                ASSERT_EQ(e.righe[r].frequenza, f) << "n " << n << " k " << k << " riga " << r;
            }
            EXPECT_EQ(e.integro, integro);
        }
    }
}

TEST(Integrita, LimitiDelleCombinazioni)
{
    // Fewer positions than the check's k: nothing to list, the system is whole.
    const EsitoIntegrita poche = verificaIntegrita(3, 4, {{1, 2, 3}});
    EXPECT_TRUE(poche.righe.empty());
    EXPECT_TRUE(poche.integro);
    EXPECT_EQ(verificaIntegrita(59, 3, {{1, 2, 3}}).righe.size(), 32509u);
    EXPECT_EQ(verificaIntegrita(31, 4, {{1, 2, 3, 4}}).righe.size(), 31465u);
    EXPECT_EQ(verificaIntegrita(90, 2, {}).righe.size(), 4005u);
    // Ordinal and frequency widen their fields past five and three digits.
    RigaIntegrita r;
    r.ordinale = 32509;
    r.pos = {57, 58, 59, 0};
    r.frequenza = 1234;
    EXPECT_EQ(rigaIntegrita(3, r), QStringLiteral("32509 Terno: 57 58 59 Frequenza = 1234"));
    r.ordinale = 2555190;
    r.pos = {87, 88, 89, 90};
    EXPECT_EQ(rigaIntegrita(4, r), QStringLiteral("2555190 Quaderna: 87 88 89 90 Frequenza = 1234"));
}

// Past the 32,767 lines of the first lists: the terno of 60 and 90 numbers and
// the quaderna of 32 and 90, each row where its rank puts it, each sequence
// counted in every combination of its own positions.
TEST(Integrita, OgniSistemaDellEditore)
{
    const Sequenze s = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {90, 89, 88, 87}, {60, 31, 32, 1}, {5, 6, 7}};
    struct Caso {
        int n, k;
        std::size_t righe;
    };
    for (const Caso c : {Caso{60, 3, 34220}, Caso{90, 3, 117480}, Caso{32, 4, 35960}, Caso{90, 4, 2555190}}) {
        const EsitoIntegrita e = verificaIntegrita(c.n, c.k, s);
        ASSERT_EQ(e.righe.size(), c.righe) << c.n << " " << c.k;
        EXPECT_FALSE(e.integro);
        const RigaIntegrita &ultima = e.righe.back();
        EXPECT_EQ(ultima.ordinale, static_cast<int>(c.righe));
        for (int i = 0; i < c.k; ++i)
            EXPECT_EQ(ultima.pos[static_cast<std::size_t>(i)], c.n - c.k + 1 + i);
        // The held rows and their frequencies, against a count over the sequences.
        long long somma = 0, attesa = 0;
        bool inOrdine = true;
        for (std::size_t r = 0; r < e.righe.size(); ++r) {
            somma += e.righe[r].frequenza;
            inOrdine = inOrdine && e.righe[r].ordinale == static_cast<int>(r + 1) &&
                       (r == 0 || std::lexicographical_compare(e.righe[r - 1].pos.begin(), e.righe[r - 1].pos.begin() + c.k,
                                                               e.righe[r].pos.begin(), e.righe[r].pos.begin() + c.k));
        }
        for (const auto &q : s) {
            const long long dentro = std::count_if(q.begin(), q.end(), [&](int x) { return x <= c.n; });
            attesa += numeroCombinazioni(static_cast<int>(dentro), c.k);
        }
        EXPECT_TRUE(inOrdine);
        EXPECT_EQ(somma, attesa) << c.n << " " << c.k;
        // 5 6 7 (and 5 6 7 x) lies in the first sequence and, for the terno, in the last.
        const auto cinque = std::find_if(e.righe.begin(), e.righe.end(), [&](const RigaIntegrita &x) {
            return x.pos[0] == 5 && x.pos[1] == 6 && x.pos[2] == 7 && (c.k == 3 || x.pos[3] == 8);
        });
        ASSERT_NE(cinque, e.righe.end());
        EXPECT_EQ(cinque->frequenza, c.k == 3 ? 2 : 1);
    }
    // Beyond the 90 numbers of the game nothing is listed.
    EXPECT_TRUE(verificaIntegrita(91, 2, s).righe.empty());
}

// Both orders of the list, against a stable sort of the same rows: the first
// press of a button sorts descending, the next ascending, ties keep their order.
TEST(Integrita, OrdineDellaLista)
{
    std::mt19937 rng(7);
    Sequenze s(40);
    for (auto &q : s)
        for (int j = 0; j < 5; ++j)
            q.push_back(1 + static_cast<int>(rng() % 12));
    EsitoIntegrita e = verificaIntegrita(12, 3, s);
    for (const auto &[chiave, discendente] : std::vector<std::pair<ChiaveIntegrita, bool>>{{ChiaveIntegrita::Frequenza, true},
                                                                                           {ChiaveIntegrita::Frequenza, false},
                                                                                           {ChiaveIntegrita::Ordinale, true},
                                                                                           {ChiaveIntegrita::Frequenza, true},
                                                                                           {ChiaveIntegrita::Ordinale, false}}) {
        std::vector<RigaIntegrita> attese = e.righe;
        auto valore = [chiave = chiave](const RigaIntegrita &r) {
            return chiave == ChiaveIntegrita::Ordinale ? r.ordinale : r.frequenza;
        };
        std::stable_sort(attese.begin(), attese.end(), [&](const RigaIntegrita &a, const RigaIntegrita &b) {
            return discendente ? valore(a) > valore(b) : valore(a) < valore(b);
        });
        ordinaIntegrita(e, chiave, discendente);
        ASSERT_EQ(e.righe.size(), attese.size());
        for (std::size_t r = 0; r < attese.size(); ++r)
            ASSERT_EQ(e.righe[r].ordinale, attese[r].ordinale) << r;
    }
}

// Six numbers 5, 12, 23, 34, 45, 67: each position becomes its number, each
// sequence sorted, whatever the order of its positions.
TEST(Sviluppo, PosizioniInNumeri)
{
    const std::vector<int> scelti = {45, 5, 67, 12, 34, 23};
    const EsitoSviluppo e = sviluppaSistema(6, scelti, {{1, 2, 4}, {3, 1, 2}, {6}, {6, 5, 4, 3, 2, 1}});
    ASSERT_TRUE(e.sviluppo);
    EXPECT_EQ(e.sviluppo->righe, (Sequenze{{5, 12, 34}, {5, 12, 23}, {67}, {5, 12, 23, 34, 45, 67}}));
    EXPECT_EQ(rigaSviluppo(1, e.sviluppo->righe[0]), QStringLiteral("Sequenza   1:  5 12 34"));
    EXPECT_EQ(rigaSviluppo(1234, {90}), QStringLiteral("Sequenza1234: 90"));
    EXPECT_EQ(rigaNumeriGiocati({5, 12, 90}), QStringLiteral("  5 12 90"));

    struct Caso {
        std::vector<int> scelti;
        Sequenze sequenze;
        ErroreSviluppo::Tipo tipo;
        int sequenza;
        int posizione;
    } casi[] = {
        {{1, 2, 3, 4, 5}, {{1, 2, 3}}, ErroreSviluppo::QuantitaDiversa, 0, 0},
        {{1, 2, 3, 4, 5, 6, 7}, {{1, 2, 3}}, ErroreSviluppo::QuantitaDiversa, 0, 0},
        {{1, 2, 3, 4, 5, 5}, {{1, 2, 3}}, ErroreSviluppo::NumeroRipetuto, 0, 0},
        {{0, 2, 3, 4, 5, 6}, {{1, 2, 3}}, ErroreSviluppo::NumeroNonValido, 0, 0},
        {{1, 2, 3, 4, 5, 91}, {{1, 2, 3}}, ErroreSviluppo::NumeroNonValido, 0, 0},
        {{1, 2, 3, 4, 5, 6}, {{1, 2, 3}, {1, 7, 2}}, ErroreSviluppo::PosizioneFuoriIntervallo, 2, 7},
        {{1, 2, 3, 4, 5, 6}, {{-5, 1, 2}}, ErroreSviluppo::PosizioneFuoriIntervallo, 1, -5},
    };
    for (const Caso &c : casi) {
        const EsitoSviluppo x = sviluppaSistema(6, c.scelti, c.sequenze);
        ASSERT_TRUE(x.errore);
        EXPECT_FALSE(x.sviluppo);
        EXPECT_EQ(x.errore->tipo, c.tipo);
        EXPECT_EQ(x.errore->sequenza, c.sequenza);
        EXPECT_EQ(x.errore->posizione, c.posizione);
    }
}

TEST(Sviluppo, NomeDelFileESeriale)
{
    CartellaTemporanea t;
    const QString stampe = t.percorso(QStringLiteral("Stampe"));
    QDir().mkpath(stampe);
    const QDate data(2026, 12, 13);
    EXPECT_EQ(nomeFileSviluppo(stampe, QStringLiteral("BARI"), QStringLiteral(" 6 Numeri in 10 Terzine   "), data),
              QStringLiteral("BARI - 6 Numeri in 10 Terzine 13-12-2026 001.Txt"));
    EXPECT_EQ(nomeFileSviluppo(stampe, QString(), QStringLiteral(" 6 Numeri"), QDate(2027, 1, 2)),
              QStringLiteral(" - 6 Numeri 02-01-2027 001.Txt"));
    // A title cannot lead out of the folder, nor hold what a file name may not.
    EXPECT_EQ(nomeFileSviluppo(stampe, QStringLiteral("ROMA"), QStringLiteral("../..\\a:b*c?\"d<e>f|g\th"), data),
              QStringLiteral("ROMA - .._.._a_b_c__d_e_f_g_h 13-12-2026 001.Txt"));

    // The first serial not taken, letter case aside; none after 999.
    QFile(QDir(stampe).filePath(QStringLiteral("bari - 6 numeri 13-12-2026 001.txt"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(nomeFileSviluppo(stampe, QStringLiteral("BARI"), QStringLiteral("6 Numeri"), data),
              QStringLiteral("BARI - 6 Numeri 13-12-2026 002.Txt"));
    for (int k = 2; k <= 999; ++k)
        QFile(QDir(stampe).filePath(QStringLiteral("BARI - 6 Numeri 13-12-2026 %1.Txt").arg(k, 3, 10, QLatin1Char('0'))))
            .open(QIODevice::WriteOnly);
    EXPECT_FALSE(nomeFileSviluppo(stampe, QStringLiteral("BARI"), QStringLiteral("6 Numeri"), data).has_value());
    EXPECT_EQ(nomeFileSviluppo(stampe, QStringLiteral("BARI"), QStringLiteral("6 Numeri"), data.addDays(1)),
              QStringLiteral("BARI - 6 Numeri 14-12-2026 001.Txt"));
}

// A development file written and read back: the played numbers whether the
// first has one digit or two, the sequences, the last line dropped.
TEST(Sviluppo, FileLettoDalControllo)
{
    const QString titolo = QStringLiteral(" 6 Numeri in 2 Terzine").leftJustified(30);
    for (const std::vector<int> &giocati : {std::vector<int>{5, 12, 23, 34, 45, 67}, std::vector<int>{15, 22, 33}}) {
        const QStringList file = righeFileSviluppo(
            titolo, giocati, {QStringLiteral("Sequenza   1:  5 12 34"), QStringLiteral("Sequenza   2: 23 45 67")});
        ASSERT_EQ(file.size(), 7);
        EXPECT_EQ(file[0], QStringLiteral("Sviluppo del sistema:  6 Numeri in 2 Terzine        "));
        EXPECT_EQ(file[1], QStringLiteral("Numeri giocati:"));
        EXPECT_EQ(file[3], QStringLiteral("Sequenze del sistema:"));
        EXPECT_EQ(file[6], QString());
        const auto letto = leggiSviluppo(file);
        ASSERT_TRUE(letto);
        EXPECT_EQ(letto->intestazione, file[0]);
        EXPECT_EQ(letto->giocati, giocati);
        EXPECT_EQ(letto->titoliRighe, (QStringList{QStringLiteral("Sequenza   1:"), QStringLiteral("Sequenza   2:")}));
        EXPECT_EQ(letto->celle, (std::vector<QStringList>{{"5", "12", "34"}, {"23", "45", "67"}}));
    }
    // With no final empty line the last sequence is not read; with no sequence line, nothing is.
    const QStringList senzaFine = {"Sviluppo del sistema: x", "Numeri giocati:",     "1 2 3",
                                   "Sequenze del sistema:",   "Sequenza   1:  1  2", "Sequenza   2:  2  3"};
    ASSERT_TRUE(leggiSviluppo(senzaFine));
    EXPECT_EQ(leggiSviluppo(senzaFine)->celle.size(), 1u);
    EXPECT_FALSE(leggiSviluppo(senzaFine.mid(0, 5)));

    // Only a file whose name holds "Numeri" is a development, whatever its folder.
    EXPECT_TRUE(eFileSviluppo(QStringLiteral("/x/Stampe/BARI - 6 Numeri in 2 Terzine 13-12-2026 001.Txt")));
    EXPECT_FALSE(eFileSviluppo(QStringLiteral("/Numeri/Stampe/Estrazioni 2026.Txt")));
    EXPECT_FALSE(eFileSviluppo(QStringLiteral("/x/Stampe/6 numeri.Txt")));
}

TEST(Sviluppo, ControlloControUnaEstrazione)
{
    SviluppoLetto s;
    s.giocati = {5, 12, 23, 34, 45, 67};
    s.celle = {{"5", "12", "34"}, {"23", "45", "67"}, {"5", "23"}, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}};
    // Drawn: 12, 34, 23, 90, and a 0 that stands for no number.
    const Controllo c = controllaSviluppo(s, {12, 34, 23, 90, 0});
    EXPECT_EQ(c.giocatiUsciti, (std::vector<int>{12, 23, 34}));
    EXPECT_EQ(c.celleColpite[0], (std::vector<bool>{false, true, true}));
    EXPECT_EQ(c.celleColpite[1], (std::vector<bool>{true, false, false}));
    EXPECT_EQ(c.celleColpite[2], (std::vector<bool>{false, true}));
    EXPECT_EQ(c.celleColpite[3], std::vector<bool>(10, false));
    // One sequence with two hits, two with one, one with none.
    EXPECT_EQ(c.conteggi, (std::array<int, 6>{1, 2, 1, 0, 0, 0}));
    // NAZIONALE before its first draw: nothing matches.
    const Controllo vuoto = controllaSviluppo(s, {0, 0, 0, 0, 0});
    EXPECT_TRUE(vuoto.giocatiUsciti.empty());
    EXPECT_EQ(vuoto.conteggi, (std::array<int, 6>{4, 0, 0, 0, 0, 0}));
}
