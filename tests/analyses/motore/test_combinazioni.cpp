// The combination scan: the ambetto pairs and the kinds string of the
// window's examples, the exact bytes of the sortite file and the order of the
// combinations file on small archives, a plain draw-by-draw reading of the
// rules on a synthetic archive, and the real archive against a count made
// from the text lines.

#include "ArchivioProva.h"
#include "analyses/motore/Combinazioni.h"
#include "core/Bytes.h"
#include "support/ArchivioRealeTesto.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace karvel;
using namespace karvel::combinazioni;
using namespace karvel::test;

namespace
{

std::array<bool, 11> ruote(std::initializer_list<int> w)
{
    std::array<bool, 11> r{};
    for (int x : w)
        r[static_cast<std::size_t>(x - 1)] = true;
    return r;
}

std::array<bool, 11> tutteLeRuote()
{
    std::array<bool, 11> r;
    r.fill(true);
    return r;
}

RisultatoScansione scansione(const Estrazioni &a, std::vector<int> sequenza, int soglia, bool ambetto, std::array<bool, 11> w,
                             int iniziale = 1, int finale = 100000)
{
    ParametriScansione p;
    p.sequenza = std::move(sequenza);
    p.soglia = soglia;
    p.ambetto = ambetto;
    p.ruote = w;
    p.iniziale = iniziale;
    p.finale = std::min<int>(finale, static_cast<int>(a.size()));
    return scansiona(*chiamati::ArchivioChiamati::da(a), p);
}

std::vector<RecordCombinazioneSortita> records(const QByteArray &b)
{
    std::vector<RecordCombinazioneSortita> r;
    for (qsizetype k = 0; k + 43 <= b.size(); k += 43)
        r.push_back(RecordCombinazioneSortita::leggi(b.constData() + k));
    return r;
}

// One record written field by field from the layout of the file.
QByteArray recordAMano(int ruota, int storico, int nrAnno, const char *data, const char *tipo, const char *numeri, int flag)
{
    QByteArray b;
    auto i16 = [&](int v) {
        b += static_cast<char>(v & 0xff);
        b += static_cast<char>((v >> 8) & 0xff);
    };
    auto testo = [&](const char *t, int n) { b += QByteArray(t).leftJustified(n, ' ', true); };
    i16(ruota);
    i16(storico);
    i16(nrAnno);
    testo(data, 10);
    testo(tipo, 8);
    testo(numeri, 15);
    i16(flag);
    i16(0);
    return b;
}

using Coppie = std::vector<Coppia>;

} // namespace

TEST(Combinazioni, AmbettiDelleCoppie)
{
    const struct {
        std::vector<int> sequenza;
        Coppie attese;
    } casi[] = {
        {{5, 12}, {{5, 11}, {5, 13}, {4, 12}, {6, 12}}},
        {{5, 6}, {{5, 7}, {4, 6}}},
        {{1, 90}, {{1, 89}, {2, 90}}},
        {{7}, {}},
        // Two pairs of the sequence give (5, 8) and (6, 9): every occurrence is listed.
        {{5, 7, 9}, {{5, 8}, {4, 7}, {5, 8}, {5, 10}, {4, 9}, {6, 9}, {7, 10}, {6, 9}}},
    };
    for (const auto &c : casi)
        EXPECT_EQ(ComponiAmbetti(coppieSequenza(c.sequenza)), c.attese) << c.sequenza.size();
    // The scan goes through each pair once, at its first place.
    EXPECT_EQ(senzaRipetizioni(ComponiAmbetti(coppieSequenza({5, 7, 9}))),
              (Coppie{{5, 8}, {4, 7}, {5, 10}, {4, 9}, {6, 9}, {7, 10}}));
}

TEST(Combinazioni, TipiDiGiocoEStringaTipi)
{
    // Boxes "&1 AMBATA" .. "&6 TUTTE" ticked, the sequence length; then the boxes
    // as left, StringaTipi and the threshold (0: "Inserire almeno un tipo di analisi.").
    using B = std::array<bool, 6>;
    const struct {
        B spuntati;
        int l;
        B dopo;
        const char *stringa;
        int soglia;
    } casi[] = {
        {{0, 1, 1, 0, 0, 0}, 5, {0, 1, 1, 0, 0, 0}, "02300", 2},
        {{0, 1, 0, 1, 0, 0}, 5, {0, 1, 0, 1, 0, 0}, "02000", 2},
        {{1, 0, 1, 0, 0, 0}, 5, {1, 0, 1, 0, 0, 0}, "10000", 1},
        {{0, 0, 0, 0, 0, 1}, 7, {1, 1, 1, 1, 1, 1}, "12345", 1},
        {{0, 0, 0, 0, 0, 1}, 2, {1, 1, 0, 0, 0, 1}, "12000", 1},
        {{0, 0, 0, 1, 0, 0}, 3, {0, 0, 0, 0, 0, 0}, "", 0}, // a quaderna out of three numbers
        {{0, 0, 1, 1, 0, 0}, 3, {0, 0, 1, 0, 0, 0}, "00300", 3},
        {{0, 0, 0, 0, 0, 0}, 9, {0, 0, 0, 0, 0, 0}, "", 0},
        {{0, 0, 0, 0, 1, 0}, 50, {0, 0, 0, 0, 1, 0}, "00005", 5},
    };
    for (const auto &c : casi) {
        const ScelteTipi s = applicaTipi(c.spuntati, c.l);
        EXPECT_EQ(s.spuntati, c.dopo) << c.stringa;
        EXPECT_EQ(s.stringaTipi, QString::fromLatin1(c.stringa));
        EXPECT_EQ(s.soglia, c.soglia) << c.stringa;
    }
}

TEST(Combinazioni, FileDelleSortiteEdElencoAlByte)
{
    // Sequence 5, 12, 33 with ambi and ambetti on BARI and ROMA: an ambo in
    // draw 2, a terno in draw 3, the ambetto 5-13 in draw 4 on both wheels; the
    // lone 5 of draw 4 is below the threshold.
    const Estrazioni a =
        archivioProva(6, {{RuotaBari, {{2, {12, 40, 5, 50, 60}}, {3, {33, 5, 12, 70, 80}}, {4, {13, 1, 2, 3, 5}}}},
                          {8, {{4, {5, 20, 13, 30, 44}}}}});
    const RisultatoScansione r = scansione(a, {5, 12, 33}, 2, true, ruote({RuotaBari, 8}));
    const QByteArray atteso =
        recordAMano(1, 2, 2, "14/01/1939", "Ambo", " 05 12", 0) + recordAMano(1, 3, 3, "21/01/1939", "Terno", " 05 12 33", 0) +
        recordAMano(1, 4, 4, "28/01/1939", "Ambetto", " 05 13", 1) + recordAMano(8, 4, 4, "28/01/1939", "Ambetto", " 05 13", 1);
    EXPECT_EQ(r.sortite, atteso);
    EXPECT_EQ(codificaElenco(r.elenco), QByteArray("\" 00 00 00 00 00\",0\r\n"
                                                   "\" 05 12         \",0\r\n"
                                                   "\" 05 12 33      \",0\r\n"
                                                   "\" 05 13         \",1\r\n"));

    // With 13 in the sequence, 5-13 comes out first as an ambo of the main pass: flag 0.
    const RisultatoScansione r2 = scansione(a, {5, 12, 13}, 2, true, ruote({RuotaBari}));
    ASSERT_FALSE(r2.elenco.empty());
    EXPECT_EQ(r2.elenco.back(), (VoceElenco{QStringLiteral(" 05 13         "), 0}));
    EXPECT_EQ(leggiElenco(codificaElenco(r2.elenco)), r2.elenco);
}

TEST(Combinazioni, AmbettiInOrdineDiCoppiaEstrazioneRuota)
{
    // Sequence 5, 12: pairs (5,11) (5,13) (4,12) (6,12). (5,13) out in draw 9 on
    // ROMA and draw 4 on MILANO and BARI; (4,12) in draw 2.
    const Estrazioni a = archivioProva(12, {{RuotaBari, {{4, {5, 13, 70, 71, 72}}}},
                                            {5, {{4, {13, 5, 70, 71, 72}}}},
                                            {8, {{9, {5, 60, 61, 62, 13}}}},
                                            {10, {{2, {4, 12, 60, 61, 62}}}}});
    std::vector<std::tuple<int, int, QByteArray>> visti;
    for (const auto &x : records(scansione(a, {5, 12}, 2, true, tutteLeRuote()).sortite))
        visti.emplace_back(x.ruota, x.storico, x.numeri.trimmed());
    EXPECT_EQ(visti, (std::vector<std::tuple<int, int, QByteArray>>{
                         {1, 4, "05 13"}, {5, 4, "05 13"}, {8, 9, "05 13"}, {10, 2, "04 12"}}));
}

TEST(Combinazioni, CoppiaDiAmbettoRipetutaScrittaUnaVolta)
{
    // 5, 7, 9 give the ambetto 5-8 from two pairs: its sortita is one record,
    // so its frequency in the table is the number of draws it came out in.
    const Estrazioni a = archivioProva(3, {{RuotaBari, {{2, {5, 8, 40, 41, 42}}}}});
    const auto r = records(scansione(a, {5, 7, 9}, 2, true, ruote({RuotaBari})).sortite);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].numeri, QByteArray(" 05 08         "));
}

// The rules read literally, draw by draw, on the records of the archive.
QByteArray scansioneLetterale(const Estrazioni &a, const std::vector<int> &seq, int k, bool ambetto,
                              const std::array<bool, 11> &w, int S, int F)
{
    QByteArray out;
    auto testa = [](const RecordEstrazione &e) { return e.data; };
    for (int s = S; s <= F; ++s) {
        const RecordEstrazione &e = a[static_cast<std::size_t>(s - 1)];
        for (int r = 1; r <= 11; ++r) {
            if (!w[static_cast<std::size_t>(r - 1)])
                continue;
            std::vector<int> usciti;
            for (int n : seq) {
                int c = 0;
                for (int p = 1; p <= 5; ++p)
                    c += e.numero(r, p) == n;
                if (c == 1)
                    usciti.push_back(n);
            }
            if (static_cast<int>(usciti.size()) < k)
                continue;
            QByteArray numeri;
            for (int n : usciti)
                numeri += ' ' + QByteArray::number(n).rightJustified(2, '0');
            out += recordAMano(r, s, e.numeroAnno, testa(e).constData(), nomeTipo(static_cast<int>(usciti.size())).toLatin1(),
                               numeri.constData(), 0);
        }
    }
    if (!ambetto)
        return out;
    std::set<std::pair<int, int>> fatte;
    for (std::size_t i = 0; i < seq.size(); ++i)
        for (std::size_t j = i + 1; j < seq.size(); ++j) {
            const int x[2] = {seq[i], seq[j]};
            for (int u = 0; u < 2; ++u) {
                // The neighbours of the other number (90 and 1 adjacent), ascending.
                int vicini[2] = {(x[1 - u] + 88) % 90 + 1, x[1 - u] % 90 + 1};
                if (vicini[0] > vicini[1])
                    std::swap(vicini[0], vicini[1]);
                for (int v : vicini) {
                    const int diff = std::abs(v - x[u]);
                    if (v == x[u] || diff == 1 || diff == 89)
                        continue;
                    const std::pair<int, int> c{std::min(x[u], v), std::max(x[u], v)};
                    if (!fatte.insert(c).second)
                        continue;
                    for (int s = S; s <= F; ++s) {
                        const RecordEstrazione &e = a[static_cast<std::size_t>(s - 1)];
                        for (int r = 1; r <= 11; ++r) {
                            if (!w[static_cast<std::size_t>(r - 1)])
                                continue;
                            int cnt = 0;
                            for (int p = 1; p <= 5; ++p)
                                cnt += (e.numero(r, p) == c.first) + (e.numero(r, p) == c.second);
                            if (cnt == 2) {
                                const QByteArray numeri = ' ' + QByteArray::number(c.first).rightJustified(2, '0') + ' ' +
                                                          QByteArray::number(c.second).rightJustified(2, '0');
                                out += recordAMano(r, s, e.numeroAnno, e.data.constData(), "Ambetto", numeri.constData(), 1);
                            }
                        }
                    }
                }
            }
        }
    return out;
}

TEST(Combinazioni, ComeLaLetturaLetteraleDelleRegole)
{
    // A synthetic archive past the NAZIONALE start, one damaged draw holding a
    // number twice, periods that begin and end inside 64-draw blocks.
    Estrazioni a = archivioSintetico(3960);
    a[3899].setNumero(2, 1, 17);
    a[3899].setNumero(2, 2, 17);
    const std::vector<int> seq = {1, 17, 18, 33, 45, 46, 60, 89, 90};
    const struct {
        int k;
        bool ambetto;
        std::array<bool, 11> w;
        int S, F;
    } casi[] = {
        {1, false, ruote({1}), 1, 200},        {2, true, tutteLeRuote(), 3850, 3960}, {2, true, ruote({2, 11}), 3899, 3901},
        {3, true, ruote({3, 7, 10}), 63, 129}, {2, true, ruote({1}), 300, 299}, // empty period
    };
    for (const auto &c : casi) {
        const RisultatoScansione r = scansione(a, seq, c.k, c.ambetto, c.w, c.S, c.F);
        const QByteArray atteso = scansioneLetterale(a, seq, c.k, c.ambetto, c.w, c.S, c.F);
        EXPECT_EQ(atteso.isEmpty(), c.S > c.F) << c.S;
        if (c.ambetto && c.S == 3850) {
            EXPECT_TRUE(atteso.contains(QByteArray("Ambetto ")));
        }
        EXPECT_EQ(r.conteggio(), atteso.size() / 43) << c.S;
        EXPECT_TRUE(r.sortite == atteso) << c.S;
        // The distinct combinations: every numbers field once, ascending as text.
        std::map<QString, int> distinte;
        for (const auto &x : records(atteso))
            distinte.try_emplace(QString::fromLatin1(x.numeri), x.ambetto);
        std::vector<VoceElenco> elenco;
        for (const auto &[t, f] : distinte)
            elenco.push_back({t, f});
        EXPECT_EQ(r.elenco, elenco) << c.S;
    }
}

TEST(Combinazioni, ArchivioRealeContatoDalTesto)
{
    const Estrazioni a = archivioRealeLetto();
    const auto testo = numeriDaArchivioTesto(archivioReale());
    ASSERT_EQ(testo.size(), a.size());
    const auto archivio = chiamati::ArchivioChiamati::da(a);

    // The ambo 23-45 on NAPOLI over the whole archive.
    ParametriScansione p;
    p.sequenza = {23, 45};
    p.soglia = 2;
    p.ruote = ruote({6});
    p.iniziale = 1;
    p.finale = static_cast<int>(a.size());
    std::vector<int> attese;
    for (std::size_t s = 0; s < testo.size(); ++s) {
        int c = 0;
        for (int k : slotRuota(6))
            c += testo[s][static_cast<std::size_t>(k)] == 23 || testo[s][static_cast<std::size_t>(k)] == 45;
        if (c == 2)
            attese.push_back(static_cast<int>(s) + 1);
    }
    std::vector<int> trovate;
    for (const auto &x : records(scansiona(*archivio, p).sortite))
        trovate.push_back(x.storico);
    EXPECT_EQ(trovate, attese);
    EXPECT_GT(attese.size(), 10u);

    // Ten numbers, every kind, all wheels: the distinct sets of those numbers out together.
    p.sequenza = {3, 11, 19, 27, 38, 44, 52, 67, 78, 90};
    p.soglia = 1;
    p.ruote = tutteLeRuote();
    std::set<std::vector<int>> insiemi;
    for (const auto &e : testo)
        for (int w = 1; w <= 11; ++w) {
            std::vector<int> usciti;
            for (int n : p.sequenza)
                for (int k : slotRuota(w))
                    if (e[static_cast<std::size_t>(k)] == n)
                        usciti.push_back(n);
            if (!usciti.empty())
                insiemi.insert(usciti);
        }
    const RisultatoScansione r = scansiona(*archivio, p);
    ASSERT_EQ(r.elenco.size(), insiemi.size());
    std::size_t i = 0;
    for (const auto &s : insiemi) // std::set orders a set before its longer extensions, as the texts go
        EXPECT_EQ(numeriDiTesto(r.elenco[i++].testo), s);
}

TEST(Combinazioni, ElencoDannegiatoLettoSenzaLeRigheGuaste)
{
    const QByteArray b = "\" 00 00 00 00 00\",0\r\n"
                         "\" 05 12         \",0\r\n"
                         "garbage\r\n"
                         "\" 07\r\n"
                         "\" 05 13         \",x\r\n"
                         "\" 05 14\",1";
    EXPECT_EQ(leggiElenco(b),
              (std::vector<VoceElenco>{{QStringLiteral(" 05 12         "), 0}, {QStringLiteral(" 05 14         "), 1}}));
    EXPECT_TRUE(leggiElenco(QByteArray()).empty());
}
