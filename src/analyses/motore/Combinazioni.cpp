/*
 * Scans an archive of draws for the numbers of a chosen sequence that came out together on chosen
 * wheels, writing one 43-byte record per hit and collecting each distinct combination once. The
 * main pass reads each draw's per-wheel mask directly. The optional ambetto pass builds per-wheel,
 * per-number bit rows over all draws and ANDs them 64 draws at a time. Distinct combinations are
 * held as packed integer keys, so sorting the keys sorts their texts. The file also handles the
 * kind names, the kind choice string, the record layout and the text list file.
 */
#include "Combinazioni.h"

#include "core/Bytes.h"
#include "core/Dominio.h"
#include "core/ValoreNumerico.h"

#include <QList>
#include <algorithm>
#include <bit>
#include <cstring>
#include <unordered_map>

namespace karvel::combinazioni
{

namespace
{

constexpr int L = RecordCombinazioneSortita::Lunghezza;

bool vicini(int x, int n)
{
    const int d = x > n ? x - n : n - x;
    // A distance of 89 makes 1 and 90 neighbours, as the wheel wraps.
    return d == 1 || d == 89;
}

// A combination of up to five ascending numbers as one integer: seven bits a
// number, the first in the highest place and 0 for a missing one, so that the
// order of the keys is the order of the texts (" 05 12" before " 05 12 33"
// before " 05 13").
uint64_t chiave(const int *numeri, int quanti)
{
    uint64_t k = 0;
    // Numbers of 1..90 fit in seven bits, so five of them take 35 bits; {5, 12} becomes 5<<28 |
    // 12<<21, and its zero low groups sort it before {5, 12, 33}.
    for (int i = 0; i < 5; ++i)
        k = (k << 7) | static_cast<uint64_t>(i < quanti ? numeri[i] : 0);
    return k;
}

// The 15 bytes of the numbers field of ascending numbers.
void scriviNumeri(char *p, const int *numeri, int quanti)
{
    // Blanks first, so unused groups stay blank: {5, 12} gives " 05 12" followed by nine blanks;
    // each number must be 0..99.
    std::memset(p, ' ', 15);
    for (int i = 0; i < quanti; ++i) {
        p[3 * i + 1] = static_cast<char>('0' + numeri[i] / 10);
        p[3 * i + 2] = static_cast<char>('0' + numeri[i] % 10);
    }
}

// The bytes of Karvel06.Dat, grown in place.
class Uscita
{
public:
    char *nuovo()
    {
        // Capacity doubles, starting at 64 records, so appending n records reallocates only about
        // log2(n) times.
        if (dati_.size() + L > dati_.capacity())
            dati_.reserve(std::max<qsizetype>(dati_.capacity() * 2, 64 * L));
        const qsizetype n = dati_.size();
        dati_.resize(n + L);
        // The pointer holds only until the next nuovo, which may reallocate; every caller fills
        // all 43 bytes before asking again.
        return dati_.data() + n;
    }
    QByteArray prendi() { return std::move(dati_); }

private:
    QByteArray dati_;
};

// The bits of draws: for every wheel and number, the draws in which the number
// is out exactly once; for every wheel, the draws in which a number is out
// more than once (only a damaged archive has them), to be counted one by one.
struct BitEstrazioni {
    int parole = 0;
    std::vector<uint64_t> unici; // ((w-1)*91 + n) * parole + k
    std::vector<uint64_t> doppi; // (w-1) * parole + k

    // One spare word makes bit s, for draws 1..conteggio, land in word s/64 for every s.
    explicit BitEstrazioni(const MaschereEstrazioni &m)
        : parole(m.conteggio() / 64 + 1), unici(static_cast<std::size_t>(NumeroRuote * 91 * parole)),
          doppi(static_cast<std::size_t>(NumeroRuote * parole))
    {
        for (int w = 1; w <= NumeroRuote; ++w) {
            for (int n = 1; n <= NumeroMassimo; ++n)
                for (int s : m.sortite(w, n))
                    riga(w, n)[s / 64] |= uint64_t{1} << (s % 64);
            for (int s = 1; s <= m.conteggio(); ++s) {
                const Maschera &p = m.presenti(s, w), &u = m.unici(s, w);
                // A draw where the present and unique masks differ has a repeated number on that
                // wheel, so its bit pairs cannot be trusted and it is marked for a
                // record-by-record count.
                if (p.basso != u.basso || p.alto != u.alto)
                    doppi[static_cast<std::size_t>((w - 1) * parole + s / 64)] |= uint64_t{1} << (s % 64);
            }
        }
    }
    // 91 rows per wheel so number n indexes row n directly; row 0 is never filled.
    uint64_t *riga(int w, int n) { return &unici[static_cast<std::size_t>(((w - 1) * 91 + n) * parole)]; }
    const uint64_t *riga(int w, int n) const { return &unici[static_cast<std::size_t>(((w - 1) * 91 + n) * parole)]; }
    uint64_t doppio(int w, int k) const { return doppi[static_cast<std::size_t>((w - 1) * parole + k)]; }
};

// How often a and b occur among the five numbers of wheel w.
int conteggioEsatto(const RecordEstrazione &r, int w, int a, int b)
{
    int c = 0;
    // Each position adds one for a and one for b, so the result is the total of their appearances,
    // not the count of distinct ones.
    for (int p = 1; p <= NumeriPerRuota; ++p)
        c += (r.numero(w, p) == a) + (r.numero(w, p) == b);
    return c;
}

} // namespace

QString nomeTipo(int tipo)
{
    static const char *const nomi[6] = {"Ambetto", "Ambata", "Ambo", "Terno", "Quaderna", "Cinquina"};
    return tipo >= 0 && tipo <= 5 ? QString::fromLatin1(nomi[tipo]) : QString();
}

QString nomeRuotaCombinazioni(int ruota)
{
    if (ruota == RuotaTutte)
        return QStringLiteral("TUTTE LE RUOTE");
    return ruota >= 1 && ruota <= NumeroRuote ? nomeRuota(ruota) : QString();
}

std::vector<Coppia> coppieSequenza(const std::vector<int> &sequenza)
{
    std::vector<Coppia> c;
    // n numbers give n(n-1)/2 pairs, e.g. 1225 for a sequence of 50.
    for (std::size_t i = 0; i < sequenza.size(); ++i)
        for (std::size_t j = i + 1; j < sequenza.size(); ++j)
            c.emplace_back(sequenza[i], sequenza[j]);
    return c;
}

std::vector<Coppia> ComponiAmbetti(const std::vector<Coppia> &coppie)
{
    std::vector<Coppia> ambetti;
    for (const auto &[a, b] : coppie) {
        // Indices 1..90 are used; the marks are the four neighbours of a and b, wrapping 1 and 90.
        std::array<bool, 92> segnato{};
        for (int x : {a, b}) {
            segnato[static_cast<std::size_t>(x - 1 < 1 ? 90 : x - 1)] = true;
            segnato[static_cast<std::size_t>(x + 1 > 90 ? 1 : x + 1)] = true;
        }
        // a and b are unmarked, so a pair of neighbours yields no pair of a number with itself or
        // with its partner.
        segnato[static_cast<std::size_t>(a)] = segnato[static_cast<std::size_t>(b)] = false;
        // For x, only marks that are not x's own neighbours remain, i.e. those of the other
        // number: (10, 20) gives (10, 19), (10, 21), (9, 20), (11, 20).
        for (int x : {a, b})
            for (int n = 1; n <= NumeroMassimo; ++n)
                if (segnato[static_cast<std::size_t>(n)] && !vicini(x, n))
                    ambetti.emplace_back(std::min(x, n), std::max(x, n));
    }
    return ambetti;
}

std::vector<Coppia> senzaRipetizioni(const std::vector<Coppia> &coppie)
{
    std::array<bool, 91 * 91> visto{};
    std::vector<Coppia> uniche;
    for (const Coppia &c : coppie) {
        // The flat 91x91 table needs both numbers in 0..90.
        bool &v = visto[static_cast<std::size_t>(c.first * 91 + c.second)];
        if (!v)
            uniche.push_back(c);
        v = true;
    }
    return uniche;
}

QString StringaTipi(const std::array<int, 6> &tipiGioco)
{
    QString t;
    for (int i = 1; i <= 5; ++i) {
        const int tipo = tipiGioco[static_cast<std::size_t>(i - 1)];
        // Stops at the first untaken kind once the digits built so far read as a positive value,
        // so kinds taken after such a gap are left out of the string.
        if (valoreNumerico(t) > 0 && tipo == 0)
            break;
        t += QChar(u'0' + tipo % 10);
    }
    // Right padding with '0' always makes five digits.
    return t.leftJustified(5, QLatin1Char('0'));
}

ScelteTipi applicaTipi(std::array<bool, 6> spuntati, int lunghezza)
{
    ScelteTipi s;
    // Box 6 (TUTTE) is never unticked here, only kinds longer than the sequence.
    for (int i = std::max(lunghezza + 1, 1); i <= 5; ++i)
        spuntati[static_cast<std::size_t>(i - 1)] = false;
    // TUTTE takes every kind up to the sequence length, whatever boxes 1..5 said; its own box
    // stays ticked and tipiGioco[5] stays 0.
    if (spuntati[5]) {
        for (int i = 1; i <= std::min(lunghezza, 5); ++i) {
            spuntati[static_cast<std::size_t>(i - 1)] = true;
            s.tipiGioco[static_cast<std::size_t>(i - 1)] = i;
        }
    } else {
        for (int i = 1; i <= 6; ++i)
            if (spuntati[static_cast<std::size_t>(i - 1)])
                s.tipiGioco[static_cast<std::size_t>(i - 1)] = i;
    }
    s.spuntati = spuntati;
    // With nothing ticked, stringaTipi stays empty and soglia stays 0.
    if (std::none_of(spuntati.begin(), spuntati.end(), [](bool b) { return b; }))
        return s;
    s.stringaTipi = StringaTipi(s.tipiGioco);
    // The threshold is the first non-zero digit: "02300" gives 2.
    for (QChar c : s.stringaTipi)
        if (c != QLatin1Char('0')) {
            s.soglia = c.digitValue();
            break;
        }
    return s;
}

RisultatoScansione scansiona(const chiamati::ArchivioChiamati &archivio, const ParametriScansione &p, Avanzamento &progresso)
{
    const MaschereEstrazioni &m = archivio.maschere;
    // The period is cut to the masks' draws; an inverted period gives draws 0 and no work in
    // either pass.
    const int primo = std::max(p.iniziale, 1);
    const int ultimo = std::min(p.finale, m.conteggio());
    Uscita uscita;
    std::unordered_map<uint64_t, int> distinte;
    std::vector<uint64_t> ordine; // keys in the order first met

    auto registra = [&](uint64_t k, int ambetto) {
        // Only the first registration of a key counts, so a pair already found by the main pass
        // keeps ambetto 0.
        if (distinte.try_emplace(k, ambetto).second)
            ordine.push_back(k);
    };
    // Wheel, storico, number in year and date: the first 16 bytes of a record.
    auto testa = [&](char *r, int w, const RecordEstrazione &e) {
        bytes::scriviI16(r, w);
        bytes::scriviI16(r + 2, e.storico);
        bytes::scriviI16(r + 4, e.numeroAnno);
        bytes::scriviTesto(r + 6, 10, e.data);
    };

    // Numbers outside 1..90 in the sequence are ignored.
    Maschera sequenza;
    for (int n : p.sequenza)
        if (n >= 1 && n <= NumeroMassimo)
            sequenza.aggiungi(n);

    const int draws = std::max(ultimo - primo + 1, 0);
    for (int s = primo; s <= ultimo; ++s) {
        const RecordEstrazione &e = archivio.estrazioni[static_cast<std::size_t>(s - 1)];
        for (int w = 1; w <= NumeroRuote; ++w) {
            if (!p.ruote[static_cast<std::size_t>(w - 1)])
                continue;
            const Maschera &u = m.unici(s, w);
            const Maschera usciti{u.basso & sequenza.basso, u.alto & sequenza.alto};
            const int quanti = std::popcount(usciti.basso) + std::popcount(usciti.alto);
            // The zero test keeps empty combinations out even when soglia is 0.
            if (quanti < p.soglia || quanti == 0)
                continue;
            int numeri[5];
            int q = 0;
            usciti.perOgni([&](int n) {
                // The cap guards the five-slot array.
                if (q < 5)
                    numeri[q++] = n;
            });
            char *r = uscita.nuovo();
            testa(r, w, e);
            // The kind name comes from how many numbers came out: 2 gives "Ambo".
            bytes::scriviTesto(r + 16, 8, nomeTipo(q).toLatin1());
            scriviNumeri(r + 24, numeri, q);
            bytes::scriviI16(r + 39, 0);
            bytes::scriviI16(r + 41, 0);
            registra(chiave(numeri, q), 0);
        }
        // Progress is reported every 64 draws and on the last one.
        if ((s - primo) % 64 == 63 || s == ultimo)
            progresso.imposta(s - primo + 1, draws);
    }

    if (p.ambetto && draws > 0) {
        const std::vector<Coppia> ambetti = senzaRipetizioni(ComponiAmbetti(coppieSequenza(p.sequenza)));
        const BitEstrazioni bit(m);
        const int k0 = primo / 64, k1 = ultimo / 64;
        // Keeps only the draws of the period in word k: with primo 70 and ultimo 130, word 1 keeps
        // bits 6..63 and word 2 keeps bits 0..2 (draws 128..130).
        auto periodo = [&](int k) {
            uint64_t v = ~uint64_t{0};
            if (k == k0)
                v &= ~uint64_t{0} << (primo % 64);
            // Skipping the case ultimo % 64 == 63 avoids a 64-bit shift, which C++ leaves
            // undefined; that word keeps all its bits.
            if (k == k1 && ultimo % 64 != 63)
                v &= (uint64_t{1} << (ultimo % 64 + 1)) - 1;
            return v;
        };
        char ambettoTesto[8];
        bytes::scriviTesto(ambettoTesto, 8, QByteArrayLiteral("Ambetto"));
        int fatte = 0;
        for (const auto &[a, b] : ambetti) {
            bool trovato = false;
            const int numeri[2] = {a, b};
            for (int k = k0; k <= k1; ++k) {
                std::array<uint64_t, NumeroRuote> colpi{};
                uint64_t tutti = 0;
                const uint64_t v = periodo(k);
                for (int w = 1; w <= NumeroRuote; ++w) {
                    if (!p.ruote[static_cast<std::size_t>(w - 1)])
                        continue;
                    // A draw counts when a and b are each out exactly once on the wheel.
                    uint64_t c = bit.riga(w, a)[k] & bit.riga(w, b)[k];
                    if (const uint64_t d = bit.doppio(w, k) & v) {
                        // Damaged draws in the period are first removed, then restored one by one
                        // when the record shows a and b together two times in all.
                        c &= ~d;
                        for (uint64_t x = d; x; x &= x - 1) {
                            const int s = k * 64 + std::countr_zero(x);
                            // x & -x isolates the lowest set bit, i.e. draw s.
                            if (conteggioEsatto(archivio.estrazioni[static_cast<std::size_t>(s - 1)], w, a, b) == 2)
                                c |= x & -x;
                        }
                    }
                    c &= v;
                    colpi[static_cast<std::size_t>(w - 1)] = c;
                    tutti |= c;
                }
                // Bits are walked lowest first, so each pair's records follow draw order, then
                // wheel order within a draw.
                for (uint64_t x = tutti; x; x &= x - 1) {
                    const int s = k * 64 + std::countr_zero(x);
                    const uint64_t bitS = x & -x;
                    const RecordEstrazione &e = archivio.estrazioni[static_cast<std::size_t>(s - 1)];
                    for (int w = 1; w <= NumeroRuote; ++w) {
                        if (!(colpi[static_cast<std::size_t>(w - 1)] & bitS))
                            continue;
                        char *r = uscita.nuovo();
                        testa(r, w, e);
                        std::memcpy(r + 16, ambettoTesto, 8);
                        scriviNumeri(r + 24, numeri, 2);
                        bytes::scriviI16(r + 39, 1);
                        bytes::scriviI16(r + 41, 0);
                        trovato = true;
                    }
                }
            }
            // A pair with no hit is not listed.
            if (trovato)
                registra(chiave(numeri, 2), 1);
            // From here the progress counts ambetto pairs instead of draws.
            progresso.imposta(++fatte, static_cast<int>(ambetti.size()));
        }
    }

    RisultatoScansione r;
    r.sortite = uscita.prendi();
    // Sorting the packed keys gives the ascending text order of the list.
    std::sort(ordine.begin(), ordine.end());
    r.elenco.reserve(ordine.size());
    for (uint64_t k : ordine) {
        std::vector<int> numeri;
        // Groups are decoded from the highest down and zero groups are skipped, giving back the
        // numbers in key order.
        for (int i = 4; i >= 0; --i)
            if (const int n = static_cast<int>((k >> (7 * i)) & 127))
                numeri.push_back(n);
        r.elenco.push_back({testoNumeri(numeri), distinte[k]});
    }
    return r;
}

void RecordCombinazioneSortita::scrivi(char *p) const
{
    // Layout: wheel 0, storico 2, number in year 4, date 6 (10 bytes), kind 16 (8), numbers 24
    // (15), ambetto 39, reserved 41, 43 bytes in all.
    bytes::scriviI16(p, ruota);
    bytes::scriviI16(p + 2, storico);
    bytes::scriviI16(p + 4, numeroAnno);
    bytes::scriviTesto(p + 6, 10, data);
    bytes::scriviTesto(p + 16, 8, tipo);
    bytes::scriviTesto(p + 24, 15, numeri);
    bytes::scriviI16(p + 39, ambetto);
    bytes::scriviI16(p + 41, riservato);
}

RecordCombinazioneSortita RecordCombinazioneSortita::leggi(const char *p)
{
    RecordCombinazioneSortita r;
    r.ruota = bytes::leggiI16(p);
    r.storico = bytes::leggiI16(p + 2);
    r.numeroAnno = bytes::leggiI16(p + 4);
    r.data = bytes::leggiTesto(p + 6, 10);
    r.tipo = bytes::leggiTesto(p + 16, 8);
    r.numeri = bytes::leggiTesto(p + 24, 15);
    r.ambetto = bytes::leggiI16(p + 39);
    r.riservato = bytes::leggiI16(p + 41);
    return r;
}

QString testoNumeri(const std::vector<int> &numeri)
{
    QString t;
    for (int n : numeri)
        t += QLatin1Char(' ') + dueCifre(n);
    // Padded or cut to exactly 15 characters, so at most five numbers survive.
    return t.leftJustified(15, QLatin1Char(' '), true);
}

std::vector<int> numeriDiTesto(const QString &testo)
{
    std::vector<int> numeri;
    for (int i = 0; i < 5; ++i) {
        // Reads groups at offsets 0, 3, 6, 9, 12 and stops at the first that does not read above
        // 0.
        const int v = valoreNumerico(testo.mid(3 * i, 3));
        if (v <= 0)
            break;
        numeri.push_back(v);
    }
    return numeri;
}

QByteArray codificaElenco(const std::vector<VoceElenco> &elenco)
{
    QByteArray b;
    b.reserve(static_cast<qsizetype>((elenco.size() + 1) * 22));
    // Each line is a quote, the 15-character text, a quote, a comma, the flag and CRLF.
    auto riga = [&](const QString &testo, int flag) {
        b += '"';
        b += testo.leftJustified(15, QLatin1Char(' '), true).toLatin1();
        b += "\",";
        b += QByteArray::number(flag);
        b += "\r\n";
    };
    // The placeholder always comes first; leggiElenco skips the first line for this reason.
    riga(Segnaposto, 0);
    for (const VoceElenco &v : elenco)
        riga(v.testo, v.ambetto);
    return b;
}

std::vector<VoceElenco> leggiElenco(const QByteArray &contenuto)
{
    std::vector<VoceElenco> elenco;
    const QList<QByteArray> righe = contenuto.split('\n');
    for (qsizetype i = 1; i < righe.size(); ++i) {
        QByteArray r = righe[i];
        if (r.endsWith('\r'))
            r.chop(1);
        // The closing quote is the first one after the opening, so a text cannot hold a quote; a
        // line needs at least one character after the comma.
        const qsizetype chiusa = r.indexOf('"', 1);
        if (!r.startsWith('"') || chiusa < 0 || r.size() < chiusa + 3 || r[chiusa + 1] != ',')
            continue;
        bool ok = false;
        const int flag = r.mid(chiusa + 2).trimmed().toInt(&ok);
        if (!ok)
            continue;
        // Texts read back are padded or cut to 15 characters, like those written.
        elenco.push_back({QString::fromLatin1(r.mid(1, chiusa - 1)).leftJustified(15, QLatin1Char(' '), true), flag});
    }
    return elenco;
}

} // namespace karvel::combinazioni
