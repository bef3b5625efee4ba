#include "StatisticheRicostruite.h"

#include "Bytes.h"
#include "RegoleStatistiche.h"
#include "Statistiche.h"

#include <array>
#include <bit>
#include <climits>
#include <cstring>
#include <functional>
#include <thread>

// GCC 12 takes the placeholder of an undefined vector in its own AVX-512
// intrinsics for an uninitialised variable.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace karvel
{

namespace
{

using regole::ultimaRuota;

// ---- Pairs: one pass over the draws, every wheel at once.

// The figures of one pair on one wheel, sixteen bits each as the file holds
// them (the count wraps as it would there; draws and delays are at most
// MaxStorico): one 64-bit word, read whole by the AVX-512 gathers (last draw
// in bits 0-15, longest delay 16-31, count from 32). The cells of pair record
// r are 12(r-1) .. 12(r-1)+11, one per wheel: a hit touches its wheel and
// wheel 0 in the same few cache lines. Wheel 0 gathers the hits of wheels
// 1..10: its count is theirs added up when the file is written, and its cell
// holds the last draw and longest delay.
struct CellaAmbo {
    uint16_t ultima = 0, ritardo = 0, frequenza = 0, riporto = 0; // carries of the count past 16 bits
};
static_assert(sizeof(CellaAmbo) == 8 && std::endian::native == std::endian::little);
using CelleAmbi = std::vector<CellaAmbo>;

// A hit in draw `estrazione` (counting from the wheel's origin); `conta`: add it to the count.
[[gnu::always_inline]] inline void esitoAmbo(CellaAmbo &c, int estrazione, bool conta)
{
    c.ritardo = static_cast<uint16_t>(std::max<int>(c.ritardo, estrazione - c.ultima - 1));
    c.ultima = static_cast<uint16_t>(estrazione);
    if (conta)
        ++c.frequenza;
}

// Record number - 1 of the pair of two distinct numbers in either order.
constexpr auto kIndiceAmbo = [] {
    std::array<std::array<int16_t, 91>, 91> t{};
    for (int i = 1; i <= 90; ++i)
        for (int j = i + 1; j <= 90; ++j) {
            const auto r = static_cast<int16_t>(RecordAmbo::numeroRecord(i, j) - 1);
            t[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = r;
            t[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] = r;
        }
    return t;
}();

// Calls f with each of the ten pairs of a wheel's five numbers, as record
// numbers - 1, without sorting them.
template <typename F> [[gnu::always_inline]] inline void perOgniAmbo(const int16_t *c, F &&f)
{
    const auto *r0 = kIndiceAmbo[static_cast<std::size_t>(c[0])].data();
    const auto *r1 = kIndiceAmbo[static_cast<std::size_t>(c[1])].data();
    const auto *r2 = kIndiceAmbo[static_cast<std::size_t>(c[2])].data();
    const auto *r3 = kIndiceAmbo[static_cast<std::size_t>(c[3])].data();
    f(r0[c[1]]);
    f(r0[c[2]]);
    f(r0[c[3]]);
    f(r0[c[4]]);
    f(r1[c[2]]);
    f(r1[c[3]]);
    f(r1[c[4]]);
    f(r2[c[3]]);
    f(r2[c[4]]);
    f(r3[c[4]]);
}

// Wheel 11 counts NAZIONALE draws. Every wheel read holds five distinct
// numbers 1..90, or zeros. Blocks of draws: first the pairs out on every
// wheel, then the updates, which then no longer wait on the reads of the
// numbers and of the table.
void calcolaAmbi(const Estrazioni &archivio, CelleAmbi &celle)
{
    celle.assign(static_cast<std::size_t>(RecordAmbo::NumeroAmbi) * 12, CellaAmbo{});
    CellaAmbo *v = celle.data();
    const int estrazioni = static_cast<int>(archivio.size());
    constexpr int Blocco = 32;
    int16_t ambi[Blocco][NumeroRuote][10]; // record numbers - 1; -1 first for a wheel of zeros
    for (int da = 1; da <= estrazioni; da += Blocco) {
        const int a = std::min(estrazioni, da + Blocco - 1);
        for (int s = da; s <= a; ++s) {
            const int16_t *numeri = archivio[static_cast<std::size_t>(s - 1)].numeri.data();
            for (int w = 1; w <= ultimaRuota(s); ++w) {
                const int16_t *c = numeri + 5 * (w - 1);
                int16_t *q = ambi[s - da][w - 1];
                if (c[0] == 0) {
                    q[0] = -1;
                    continue;
                }
                int k = 0;
                perOgniAmbo(
                    c, [ q, &k ](int r) __attribute__((always_inline)) { q[k++] = static_cast<int16_t>(r); });
            }
        }
        for (int s = da; s <= a; ++s)
            for (int w = 1; w <= ultimaRuota(s); ++w) {
                const int16_t *q = ambi[s - da][w - 1];
                if (q[0] < 0)
                    continue;
                if (w == RuotaNazionale) {
                    const int e = estrazioneNazionale(s);
                    for (int k = 0; k < 10; ++k)
                        esitoAmbo(v[12 * q[k] + RuotaNazionale], e, true);
                } else {
                    for (int k = 0; k < 10; ++k) {
                        esitoAmbo(v[12 * q[k] + w], s, true);
                        esitoAmbo(v[12 * q[k]], s, false);
                    }
                }
            }
    }
}

// `n` hits of draw `estrazione` on the cells `indici`, eight at a time.
__attribute__((target("avx512f,avx512vl"), always_inline)) inline void esitiAvx512(long long *celle, const int32_t *indici, int n,
                                                                                   int estrazione, bool conta)
{
    const __m512i uno = _mm512_set1_epi64(1), sedici = _mm512_set1_epi64(0xffff);
    const __m512i e = _mm512_set1_epi64(estrazione), aggiunta = conta ? uno : _mm512_setzero_si512();
    for (int k = 0; k < n; k += 8) {
        const auto corsie = static_cast<__mmask8>(n - k >= 8 ? 0xff : (1u << (n - k)) - 1);
        const __m256i i = _mm256_maskz_loadu_epi32(corsie, indici + k);
        const __m512i c = _mm512_mask_i32gather_epi64(_mm512_setzero_si512(), corsie, i, celle, 8);
        const __m512i buco = _mm512_sub_epi64(_mm512_sub_epi64(e, _mm512_and_si512(c, sedici)), uno);
        const __m512i ritardo = _mm512_max_epi64(_mm512_and_si512(_mm512_srli_epi64(c, 16), sedici), buco);
        const __m512i frequenza = _mm512_add_epi64(_mm512_srli_epi64(c, 32), aggiunta);
        const __m512i nuova =
            _mm512_or_si512(_mm512_or_si512(e, _mm512_slli_epi64(ritardo, 16)), _mm512_slli_epi64(frequenza, 32));
        _mm512_mask_i32scatter_epi64(celle, corsie, i, nuova, 8);
    }
}

// calcolaAmbi with gathers and scatters of eight cells, one draw at a time:
// within a draw the cells of a wheel are all different, and two lanes on the
// same wheel-0 cell (a pair out on two wheels) compute the same value from
// the same draw.
__attribute__((target("avx512f,avx512vl"))) void calcolaAmbiAvx512(const Estrazioni &archivio, CelleAmbi &celle)
{
    celle.assign(static_cast<std::size_t>(RecordAmbo::NumeroAmbi) * 12, CellaAmbo{});
    auto *v = reinterpret_cast<long long *>(celle.data());
    const int estrazioni = static_cast<int>(archivio.size());
    int32_t ruota[100], zero[100];
    for (int s = 1; s <= estrazioni; ++s) {
        const int16_t *numeri = archivio[static_cast<std::size_t>(s - 1)].numeri.data();
        int n = 0, z = 0;
        for (int w = 1; w <= 10; ++w) {
            const int16_t *c = numeri + 5 * (w - 1);
            if (c[0] == 0)
                continue;
            perOgniAmbo(
                c, [&](int q) __attribute__((always_inline)) {
                    ruota[n++] = 12 * q + w;
                    zero[z++] = 12 * q;
                });
        }
        esitiAvx512(v, ruota, n, s, true);
        esitiAvx512(v, zero, z, s, false);
        if (const int16_t *c = numeri + 5 * (RuotaNazionale - 1); ultimaRuota(s) == RuotaNazionale && c[0] != 0) {
            n = 0;
            perOgniAmbo(
                c, [&](int q) __attribute__((always_inline)) { ruota[n++] = 12 * q + RuotaNazionale; });
            esitiAvx512(v, ruota, n, estrazioneNazionale(s), true);
        }
    }
}

void scriviAmbi(char *out, const CelleAmbi &celle, const Estrazioni &archivio)
{
    // The number in the year of each draw, by storico (0 for none): a small
    // table read for every cell instead of the draw records.
    std::vector<int16_t> numeroAnno(archivio.size() + 1, 0);
    for (std::size_t k = 0; k < archivio.size(); ++k)
        numeroAnno[k + 1] = archivio[k].numeroAnno;
    char *p = out;
    std::size_t r = 0;
    for (int i = 1; i <= 89; ++i)
        for (int j = i + 1; j <= 90; ++j, ++r, p += RecordAmbo::Lunghezza) {
            RecordAmbo::scriviChiave(p, i, j);
            const CellaAmbo *v = celle.data() + 12 * r;
            unsigned frequenzaZero = 0;
            for (int w = 1; w <= 10; ++w)
                frequenzaZero += v[w].frequenza;
            for (int w = 0; w < 12; ++w) {
                const int ultima = v[w].ultima;
                const int storico = w == RuotaNazionale && ultima > 0 ? ultima + BaseNazionale : ultima;
                RecordAmbo::scriviValori(p + 6 + 8 * w, {static_cast<int16_t>(ultima),
                                                         storico > 0 ? numeroAnno[static_cast<std::size_t>(storico)] : int16_t{0},
                                                         static_cast<int16_t>(w == 0 ? frequenzaZero : v[w].frequenza),
                                                         static_cast<int16_t>(v[w].ritardo)});
            }
        }
    bytes::scriviTesto(p, 6, RecordAmbo::chiaveConteggio(static_cast<int>(archivio.size())));
}

// ---- Groups: one bit per draw for each wheel and number.

// Rows of wheel w (1..11) and number x (0..90), in blocks of eight words
// (512 draws): block b of every row, then block b+1. A block of all rows is
// 64 KB, which stays in the cache while it is filled.
struct BitEstrazioni {
    static constexpr std::size_t Righe = NumeroRuote * 91;
    static constexpr std::size_t Blocco = 8 * Righe; // words from a block of a row to its next
    int parole = 0;                                  // 64-draw words per row, whole blocks of eight
    std::vector<uint64_t> bit;
    // Block 0 of the row; block b is Blocco * b words further.
    const uint64_t *riga(int w, int x) const { return bit.data() + 8 * static_cast<std::size_t>((w - 1) * 91 + x); }
};

// Also tells whether the fast paths apply: every wheel read holds five
// distinct numbers 1..90 or five zeros.
BitEstrazioni bitEstrazioni(const Estrazioni &archivio, bool &regolare)
{
    BitEstrazioni b;
    const int estrazioni = static_cast<int>(archivio.size());
    b.parole = (estrazioni + 511) / 512 * 8;
    b.bit.assign(BitEstrazioni::Righe * static_cast<std::size_t>(b.parole), 0);
    bool fuori = false;
    uint64_t doppi = 0;
    for (int s = 1; s <= estrazioni; ++s) {
        const int16_t *c = archivio[static_cast<std::size_t>(s - 1)].numeri.data();
        const uint64_t bit = uint64_t{1} << ((s - 1) % 64);
        uint64_t *blocco = b.bit.data() + static_cast<std::size_t>((s - 1) / 512) * BitEstrazioni::Blocco +
                           static_cast<std::size_t>((s - 1) / 64 % 8);
        const int ruote = ultimaRuota(s);
        for (int w = 0; w < ruote; ++w, c += 5, blocco += 8 * 91) {
            const unsigned x0 = static_cast<uint16_t>(c[0]), x1 = static_cast<uint16_t>(c[1]), x2 = static_cast<uint16_t>(c[2]),
                           x3 = static_cast<uint16_t>(c[3]), x4 = static_cast<uint16_t>(c[4]);
            if ((x0 | x1 | x2 | x3 | x4) == 0)
                continue;
            if ((x0 - 1 >= 90u) | (x1 - 1 >= 90u) | (x2 - 1 >= 90u) | (x3 - 1 >= 90u) | (x4 - 1 >= 90u)) {
                fuori = true;
                continue;
            }
            // Named one by one: an array of them would be written and read back.
            const auto metti = [&doppi, blocco, bit ](unsigned n) __attribute__((always_inline))
            {
                uint64_t &cella = blocco[8 * n];
                doppi |= cella & bit;
                cella |= bit;
            };
            metti(x0);
            metti(x1);
            metti(x2);
            metti(x3);
            metti(x4);
        }
    }
    regolare = !fuori && doppi == 0;
    return b;
}

struct Uscite {
    int32_t ultima = 0;  // counted from the origin; 0 when none
    int32_t ritardo = 0; // longest run of draws without a hit before a hit
};

// Bit j: whether word j of the eight at `m` holds a hit. Written with vector
// types so that each build uses its own instructions for the eight tests.
[[gnu::always_inline]] inline unsigned piene(const uint64_t *m)
{
    using Parole = uint64_t __attribute__((vector_size(64)));
    using Byte = uint8_t __attribute__((vector_size(8)));
    Parole v;
    std::memcpy(&v, m, sizeof v);
    const Byte uno = __builtin_convertvector(v != 0, Byte) & 1;
    uint64_t x;
    std::memcpy(&x, &uno, sizeof x);
    return static_cast<unsigned>((x * 0x0102040810204080u) >> 56);
}

// Bit b stands for draw b+1; draws are counted from `origine` (the draw before
// the first one of the wheel). The delays are found in two steps, neither
// with a branch that comes and goes with the data: the gaps across words
// (from each word's lowest hit back to the highest hit before it), then, only
// if it could beat those, the longest run of blanks inside a word, searched on
// all words at once. `parole` is a multiple of eight.

// The gaps across words, walking only the words that hold a hit.
[[gnu::always_inline]] inline Uscite traParole(const uint64_t *m, int parole, int origine)
{
    constexpr int B = 8;
    const std::size_t n = static_cast<std::size_t>(parole);
    int precedente = origine;
    int ritardo = 0;
    for (std::size_t i = 0; i < n; i += 64) {
        // Which of the next 64 words hold a hit.
        uint64_t conHit = 0;
        for (std::size_t k = 0; k < 64 && i + k < n; k += B)
            conHit |= static_cast<uint64_t>(piene(m + i + k)) << k;
        for (; conHit != 0; conHit &= conHit - 1) {
            const std::size_t p = i + static_cast<std::size_t>(std::countr_zero(conHit));
            const uint64_t a = m[p];
            const int base = 64 * static_cast<int>(p) + 1;
            ritardo = std::max(ritardo, base + std::countr_zero(a) - precedente - 1);
            precedente = base + 63 - std::countl_zero(a);
        }
    }
    return {precedente - origine, ritardo};
}

// The same on eight words at a time, for masks where most words hold a hit:
// the highest hit before each word is a running maximum across the lanes.
// Also writes the blanks inside each word (between its lowest and highest
// hit) to `dentro`, and tells whether there are any.
__attribute__((target("avx512f,avx512cd,avx512vpopcntdq"))) Uscite traParoleAvx512(const uint64_t *m, int parole, int origine,
                                                                                   uint64_t *dentro, bool &vuoti)
{
    const __m512i tutti = _mm512_set1_epi64(-1);
    __m512i interni = _mm512_setzero_si512();
    const __m512i uno = _mm512_set1_epi64(1), nessuno = _mm512_set1_epi64(INT64_MIN / 2);
    const __m512i sessantatre = _mm512_set1_epi64(63), passo = _mm512_set1_epi64(512);
    __m512i basi = _mm512_setr_epi64(1, 65, 129, 193, 257, 321, 385, 449); // draw of bit 0 of each word
    __m512i precedente = _mm512_set1_epi64(origine);                       // in every lane
    __m512i ritardo = _mm512_setzero_si512();
    for (int i = 0; i < parole; i += 8, basi = _mm512_add_epi64(basi, passo)) {
        const __m512i a = _mm512_loadu_si512(m + i);
        const __mmask8 piena = _mm512_test_epi64_mask(a, a);
        const __m512i basso = _mm512_popcnt_epi64(_mm512_andnot_si512(a, _mm512_sub_epi64(a, uno)));
        const __m512i zeri = _mm512_lzcnt_epi64(a);
        const __m512i alto = _mm512_sub_epi64(sessantatre, zeri);
        // Below the highest hit, above the lowest, not a hit (0 for an empty word).
        const __m512i sotto = _mm512_srlv_epi64(tutti, _mm512_add_epi64(zeri, uno));
        const __m512i d = _mm512_andnot_si512(_mm512_or_si512(a, _mm512_xor_si512(a, _mm512_sub_epi64(a, uno))), sotto);
        _mm512_storeu_si512(dentro + i, d);
        interni = _mm512_or_si512(interni, d);
        const __m512i primo = _mm512_add_epi64(basi, basso);
        const __m512i ultimo = _mm512_mask_mov_epi64(nessuno, piena, _mm512_add_epi64(basi, alto));
        // The running maximum of the last hits within the block first, then
        // the words before: one operation a block waits on the one before.
        __m512i dentroBlocco = _mm512_max_epi64(ultimo, _mm512_alignr_epi64(ultimo, nessuno, 7));
        dentroBlocco = _mm512_max_epi64(dentroBlocco, _mm512_alignr_epi64(dentroBlocco, nessuno, 6));
        dentroBlocco = _mm512_max_epi64(dentroBlocco, _mm512_alignr_epi64(dentroBlocco, nessuno, 4));
        // Before lane j: the last hit of lanes < j, or of the words before.
        const __m512i prima = _mm512_max_epi64(_mm512_alignr_epi64(dentroBlocco, nessuno, 7), precedente);
        const __m512i buco = _mm512_sub_epi64(_mm512_sub_epi64(primo, prima), uno);
        ritardo = _mm512_mask_max_epi64(ritardo, piena, ritardo, buco);
        precedente = _mm512_max_epi64(precedente, _mm512_permutexvar_epi64(_mm512_set1_epi64(7), dentroBlocco));
    }
    vuoti = _mm512_test_epi64_mask(interni, interni) != 0;
    return {static_cast<int32_t>(_mm_cvtsi128_si64(_mm512_castsi512_si128(precedente))) - origine,
            static_cast<int32_t>(_mm512_reduce_max_epi64(ritardo))};
}

// The blanks inside each word, between its lowest and highest hit, to
// `dentro`; whether there are any.
[[gnu::always_inline]] inline bool vuotiInterni(const uint64_t *m, std::size_t n, uint64_t *dentro)
{
    constexpr int B = 8;
    uint64_t resto[B] = {};
    for (std::size_t i = 0; i < n; i += B)
        for (int j = 0; j < B; ++j) {
            const uint64_t a = m[i + static_cast<std::size_t>(j)];
            uint64_t s = a | a >> 1; // every bit up to the highest hit
            s |= s >> 2;
            s |= s >> 4;
            s |= s >> 8;
            s |= s >> 16;
            s |= s >> 32;
            const uint64_t d = (s >> 1) & ~(a ^ (a - 1)) & ~a;
            dentro[i + static_cast<std::size_t>(j)] = d;
            resto[j] |= d;
        }
    bool resta = false;
    for (int j = 0; j < B; ++j)
        resta = resta || resto[j] != 0;
    return resta;
}

// The longest delay, with the gaps across words already known (`fuori`) and
// the blanks inside the words in `dentro` (`resta`: whether there are any).
[[gnu::always_inline]] inline Uscite usciteDi(const Uscite &fuori, int parole, uint64_t *dentro, bool resta)
{
    constexpr int B = 8;
    const std::size_t n = static_cast<std::size_t>(parole);
    const int ritardo = fuori.ritardo;
    if (ritardo >= 62) // a run inside a word is at most 62 long
        return fuori;
    // dentro &= dentro >> k over all words; whether any bit is left.
    const auto passo = [ dentro, n ](int k) __attribute__((always_inline))
    {
        uint64_t rimasti[B] = {};
        for (std::size_t i = 0; i < n; i += B)
            for (int j = 0; j < B; ++j) {
                uint64_t &d = dentro[i + static_cast<std::size_t>(j)];
                d &= d >> k;
                rimasti[j] |= d;
            }
        uint64_t tutto = 0;
        for (int j = 0; j < B; ++j)
            tutto |= rimasti[j];
        return tutto != 0;
    };
    // Runs of at least ritardo + 1 blanks, by doubling.
    const int lunghezza = ritardo + 1;
    int fatta = 1;
    while (resta && fatta * 2 <= lunghezza) {
        resta = passo(fatta);
        fatta *= 2;
    }
    if (resta && fatta < lunghezza)
        resta = passo(lunghezza - fatta);
    if (!resta)
        return fuori;
    int corsa = lunghezza;
    while (passo(1))
        ++corsa;
    return {fuori.ultima, corsa};
}

constexpr const auto &kVincite = regole::Vincite;

template <bool Avx512> class CalcoloGruppi
{
public:
    explicit CalcoloGruppi(const BitEstrazioni &bit) : bit_(bit), n_(static_cast<std::size_t>(bit.parole))
    {
        for (auto &v : almeno_)
            v.resize(n_);
        for (auto &v : unione_)
            v.resize(n_);
        dentro_.resize(n_);
    }

    // The 180 values of a group of the given numbers (distinct, 1..90).
    [[gnu::always_inline]] std::array<int32_t, 180> valori(const std::vector<int> &membri)
    {
        std::array<int32_t, 180> out{};
        const int sorti = std::min<int>(static_cast<int>(membri.size()), 5);
        if (sorti == 0)
            return out;
        std::array<int64_t, 6> frequenzeZero{};
        for (int w = 1; w <= NumeroRuote; ++w) {
            const std::array<int64_t, 6> quante = conta(w, membri, sorti);
            for (int t = 1; t <= sorti; ++t) {
                int64_t frequenza = 0;
                for (int k = t; k <= 5; ++k)
                    frequenza +=
                        kVincite[static_cast<std::size_t>(k)][static_cast<std::size_t>(t)] * quante[static_cast<std::size_t>(k)];
                int64_t estrazioni = 0; // draws with k >= t
                for (int k = t; k <= 5; ++k)
                    estrazioni += quante[static_cast<std::size_t>(k)];
                const Uscite u =
                    uscite(almeno_[static_cast<std::size_t>(t - 1)].data(), w == RuotaNazionale ? BaseNazionale : 0, estrazioni);
                metti(out, w, t, frequenza, u);
                if (w != RuotaNazionale)
                    frequenzeZero[static_cast<std::size_t>(t)] += frequenza;
            }
        }
        for (int t = 1; t <= sorti; ++t)
            metti(out, 0, t, frequenzeZero[static_cast<std::size_t>(t)],
                  uscite(unione_[static_cast<std::size_t>(t - 1)].data(), 0, bit_.parole));
        return out;
    }

private:
    // `quante`: how many bits of the mask are set.
    [[gnu::always_inline]] Uscite uscite(const uint64_t *m, int origine, int64_t quante)
    {
        if (quante == 0) // a kind never won: nothing to walk
            return {};
        if (Avx512 && quante >= bit_.parole) {
            bool vuoti = false;
            const Uscite fuori = traParoleAvx512(m, bit_.parole, origine, dentro_.data(), vuoti);
            return usciteDi(fuori, bit_.parole, dentro_.data(), vuoti);
        }
        const Uscite fuori = traParole(m, bit_.parole, origine);
        if (fuori.ritardo >= 62) // a run inside a word is at most 62 long
            return fuori;
        return usciteDi(fuori, bit_.parole, dentro_.data(), vuotiInterni(m, n_, dentro_.data()));
    }

    static void metti(std::array<int32_t, 180> &v, int w, int t, int64_t frequenza, const Uscite &u)
    {
        v[static_cast<std::size_t>(RecordGruppo::indice(w, t, RecordGruppo::Frequenza))] = static_cast<int32_t>(frequenza);
        v[static_cast<std::size_t>(RecordGruppo::indice(w, t, RecordGruppo::UltimaUscita))] = u.ultima;
        v[static_cast<std::size_t>(RecordGruppo::indice(w, t, RecordGruppo::RitardoMassimo))] = u.ritardo;
    }

    // For wheel w: k, the count of the group's numbers in each draw, as three
    // bit planes added member by member; from them the masks of the draws
    // with k >= t (and their union over the traditional wheels) and how many
    // draws have each k. With at most five distinct numbers a wheel never
    // has k above 5: with the third plane set, the second is clear.
    [[gnu::always_inline]] std::array<int64_t, 6> conta(int w, const std::vector<int> &membri, int sorti)
    {
        const uint64_t *righe[90];
        const std::size_t m = membri.size();
        for (std::size_t k = 0; k < m; ++k)
            righe[k] = bit_.riga(w, membri[k]);
        if (w == 1)
            for (int t = 0; t < sorti; ++t)
                std::fill(unione_[static_cast<std::size_t>(t)].begin(), unione_[static_cast<std::size_t>(t)].end(), 0);
        const bool unisci = w != RuotaNazionale;
        switch (sorti) {
        case 1:
            return unisci ? conta<1, true>(righe, m) : conta<1, false>(righe, m);
        case 2:
            return unisci ? conta<2, true>(righe, m) : conta<2, false>(righe, m);
        case 3:
            return unisci ? conta<3, true>(righe, m) : conta<3, false>(righe, m);
        case 4:
            return unisci ? conta<4, true>(righe, m) : conta<4, false>(righe, m);
        default:
            return unisci ? conta<5, true>(righe, m) : conta<5, false>(righe, m);
        }
    }

    // The kinds up to `Sorti` only; `Unisci` adds the masks to the traditional wheels' union.
    // Eight words at a time: the three planes stay in vector registers while
    // the members are added.
    template <int Sorti, bool Unisci>
    [[gnu::always_inline]] std::array<int64_t, 6> conta(const uint64_t *const *righe, std::size_t m)
    {
        constexpr std::size_t B = 8;
        std::array<int64_t, 6> quante{};
        uint64_t somme[5][B] = {};
        for (std::size_t i = 0; i < n_; i += B) {
            uint64_t c0[B], c1[B], c2[B];
            const std::size_t blocco = i / B * BitEstrazioni::Blocco;
            for (std::size_t j = 0; j < B; ++j) {
                c0[j] = righe[0][blocco + j];
                c1[j] = 0;
                c2[j] = 0;
            }
            for (std::size_t k = 1; k < m; ++k) {
                const uint64_t *r = righe[k] + blocco;
                for (std::size_t j = 0; j < B; ++j) {
                    const uint64_t b = r[j];
                    const uint64_t riporto = c0[j] & b;
                    c0[j] ^= b;
                    c2[j] |= c1[j] & riporto;
                    c1[j] ^= riporto;
                }
            }
            const auto tipo = [&]<int T>() __attribute__((always_inline))
            {
                if constexpr (T < Sorti) {
                    uint64_t *a = almeno_[static_cast<std::size_t>(T)].data() + i;
                    uint64_t *u = unione_[static_cast<std::size_t>(T)].data() + i;
                    uint64_t x[B];
                    for (std::size_t j = 0; j < B; ++j) {
                        if constexpr (T == 0)
                            x[j] = c0[j] | c1[j] | c2[j];
                        else if constexpr (T == 1)
                            x[j] = c1[j] | c2[j];
                        else if constexpr (T == 2)
                            x[j] = (c0[j] & c1[j]) | c2[j];
                        else if constexpr (T == 3)
                            x[j] = c2[j];
                        else
                            x[j] = c2[j] & c0[j];
                    }
                    for (std::size_t j = 0; j < B; ++j)
                        a[j] = x[j];
                    if constexpr (Unisci)
                        for (std::size_t j = 0; j < B; ++j)
                            u[j] |= x[j];
                    // Eight counts in a vector with AVX-512; one by one elsewhere,
                    // where a vector of counts would go through memory.
                    if constexpr (Avx512) {
                        uint64_t conteggio[B];
                        for (std::size_t j = 0; j < B; ++j)
                            conteggio[j] = static_cast<uint64_t>(std::popcount(x[j]));
                        for (std::size_t j = 0; j < B; ++j)
                            somme[T][j] += conteggio[j];
                    } else {
                        for (std::size_t j = 0; j < B; ++j)
                            somme[T][0] += static_cast<uint64_t>(std::popcount(x[j]));
                    }
                }
            };
            tipo.template operator()<0>();
            tipo.template operator()<1>();
            tipo.template operator()<2>();
            tipo.template operator()<3>();
            tipo.template operator()<4>();
        }
        int64_t almenoT[5] = {};
        for (int t = 0; t < Sorti; ++t)
            for (std::size_t j = 0; j < B; ++j)
                almenoT[t] += static_cast<int64_t>(somme[t][j]);
        for (int k = 1; k <= Sorti; ++k)
            quante[static_cast<std::size_t>(k)] = almenoT[k - 1] - (k < Sorti ? almenoT[k] : 0);
        return quante;
    }

    const BitEstrazioni &bit_;
    std::size_t n_;
    std::array<std::vector<uint64_t>, 5> almeno_;
    std::array<std::vector<uint64_t>, 5> unione_;
    std::vector<uint64_t> dentro_;
};

using Membri = std::vector<std::vector<int>>;

// The numbers of each group record, from its text.
Membri membriDeiGruppi(const QByteArray &bytesGruppi)
{
    Membri out;
    const qsizetype n = bytesGruppi.size() / RecordGruppo::Lunghezza;
    out.reserve(static_cast<std::size_t>(n));
    for (qsizetype r = 0; r < n; ++r) {
        RecordGruppo g;
        g.testo = QByteArray::fromRawData(bytesGruppi.constData() + r * RecordGruppo::Lunghezza, 60);
        const std::bitset<100> nel = g.numeriNelTesto();
        std::vector<int> membri;
        for (int x = 1; x <= 90; ++x)
            if (nel[static_cast<std::size_t>(x)])
                membri.push_back(x);
        out.push_back(std::move(membri));
    }
    return out;
}

template <bool Avx512> [[gnu::always_inline]] inline void corpoGruppi(char *out, const BitEstrazioni &bit, const Membri &membri)
{
    CalcoloGruppi<Avx512> calcolo(bit);
    for (std::size_t g = 0; g < membri.size(); ++g)
        RecordGruppo::scriviValori(out + static_cast<qsizetype>(g) * RecordGruppo::Lunghezza, calcolo.valori(membri[g]));
}

// Built four times, the machine picks at run time: population counts and bit
// scans are one instruction where the processor has them, some twenty
// otherwise, and the adders use the widest vectors it has (with 512 bits, a
// block of eight words is one register).
#define KARVEL_GRUPPI(nome, avx512, obiettivo)                                                                                   \
    __attribute__((target(obiettivo))) void nome(char *out, const BitEstrazioni &bit, const Membri &membri)                      \
    {                                                                                                                            \
        corpoGruppi<avx512>(out, bit, membri);                                                                                   \
    }
KARVEL_GRUPPI(gruppiAvx512, true, "avx512f,avx512vl,avx512bw,avx512dq,avx512cd,avx512vpopcntdq,avx2,bmi,bmi2,lzcnt,popcnt")
KARVEL_GRUPPI(gruppiAvx2, false, "avx2,bmi,bmi2,lzcnt,popcnt")
KARVEL_GRUPPI(gruppiPopcnt, false, "popcnt")
#undef KARVEL_GRUPPI
void gruppiBase(char *out, const BitEstrazioni &bit, const Membri &membri)
{
    corpoGruppi<false>(out, bit, membri);
}

using FunzioneGruppi = void (*)(char *, const BitEstrazioni &, const Membri &);

FunzioneGruppi funzioneGruppi(LivelloIstruzioni livello)
{
    switch (livello) {
    case LivelloIstruzioni::Avx512:
        return &gruppiAvx512;
    case LivelloIstruzioni::Avx2:
        return &gruppiAvx2;
    case LivelloIstruzioni::Popcnt:
        return &gruppiPopcnt;
    case LivelloIstruzioni::Base:
        return &gruppiBase;
    }
    return &gruppiBase;
}

// Runs the tasks side by side, the first on the calling thread.
void inParallelo(const std::vector<std::function<void()>> &compiti)
{
    std::vector<std::thread> fili;
    fili.reserve(compiti.size());
    for (std::size_t k = 1; k < compiti.size(); ++k)
        fili.emplace_back(compiti[k]);
    if (!compiti.empty())
        compiti[0]();
    for (std::thread &f : fili)
        f.join();
}

QByteArray ambiScritti(const CelleAmbi &celle, const Estrazioni &archivio)
{
    QByteArray out(static_cast<qsizetype>(RecordAmbo::RecordConteggio) * RecordAmbo::Lunghezza, '\0');
    scriviAmbi(out.data(), celle, archivio);
    return out;
}

// The draw-by-draw update from cleared counters: for an archive with a wheel
// out of the rule (a number twice, stray zeros), where each copy counts.
QByteArray ambiPassoPasso(const Estrazioni &archivio)
{
    std::vector<RecordAmbo> ambi = ambiAzzerati();
    aggiornaAmbi(ambi, archivio, 1, static_cast<int>(archivio.size()));
    return codificaTutti(ambi);
}

QByteArray gruppiPassoPasso(const QByteArray &bytesGruppi, const Estrazioni &archivio)
{
    std::vector<RecordGruppo> gruppi = decodificaTutti<RecordGruppo>(bytesGruppi);
    azzeraGruppi(gruppi);
    aggiornaGruppi(gruppi, archivio, 1, static_cast<int>(archivio.size()));
    QByteArray out = codificaTutti(gruppi);
    return out + bytesGruppi.mid(out.size());
}

StatisticheRicostruite calcola(const QByteArray *bytesGruppi, const Estrazioni &archivio, bool ambi,
                               LivelloIstruzioni livello = livelloIstruzioniMacchina())
{
    StatisticheRicostruite out;
    bool regolare = true;
    const BitEstrazioni bit = bitEstrazioni(archivio, regolare);
    if (!regolare) {
        if (bytesGruppi)
            out.gruppi = gruppiPassoPasso(*bytesGruppi, archivio);
        if (ambi)
            out.ambi = ambiPassoPasso(archivio);
        return out;
    }
    CelleAmbi celle;
    std::vector<std::function<void()>> compiti;
    if (ambi)
        compiti.push_back([&celle, &archivio, livello] {
            if (livello == LivelloIstruzioni::Avx512)
                calcolaAmbiAvx512(archivio, celle);
            else
                calcolaAmbi(archivio, celle);
        });
    Membri membri;
    if (bytesGruppi) {
        membri = membriDeiGruppi(*bytesGruppi);
        out.gruppi = *bytesGruppi;
        // One thread for all the groups, beside the pairs: a third one
        // shortens the wait a little and costs more time of the processor.
        char *p = out.gruppi.data();
        const FunzioneGruppi scrivi = funzioneGruppi(livello);
        compiti.push_back([&bit, &membri, p, scrivi] { scrivi(p, bit, membri); });
    }
    inParallelo(compiti);
    if (ambi)
        out.ambi = ambiScritti(celle, archivio);
    return out;
}

} // namespace

QByteArray ambiRicostruiti(const Estrazioni &archivio)
{
    return calcola(nullptr, archivio, true).ambi;
}

QByteArray ambiRicostruiti(const Estrazioni &archivio, LivelloIstruzioni livello)
{
    return calcola(nullptr, archivio, true, livello).ambi;
}

QByteArray gruppiRicostruiti(const QByteArray &bytesGruppi, const Estrazioni &archivio)
{
    return calcola(&bytesGruppi, archivio, false).gruppi;
}

QByteArray gruppiRicostruiti(const QByteArray &bytesGruppi, const Estrazioni &archivio, LivelloIstruzioni livello)
{
    return calcola(&bytesGruppi, archivio, false, livello).gruppi;
}

LivelloIstruzioni livelloIstruzioniMacchina()
{
    static const LivelloIstruzioni livello = [] {
        __builtin_cpu_init();
        const bool popcnt = __builtin_cpu_supports("popcnt");
        const bool avx2 = popcnt && __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
                          __builtin_cpu_supports("bmi2"); // every processor with BMI has LZCNT
        const bool avx512 = avx2 && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl") &&
                            __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512dq") &&
                            __builtin_cpu_supports("avx512cd") && __builtin_cpu_supports("avx512vpopcntdq");
        if (avx512)
            return LivelloIstruzioni::Avx512;
        if (avx2)
            return LivelloIstruzioni::Avx2;
        if (popcnt)
            return LivelloIstruzioni::Popcnt;
        return LivelloIstruzioni::Base;
    }();
    return livello;
}

StatisticheRicostruite ricostruisciStatistiche(const QByteArray &bytesGruppi, const Estrazioni &archivio)
{
    return calcola(&bytesGruppi, archivio, true);
}

} // namespace karvel
