#pragma once
// The bit-sliced computation of the rebuilt statistics, shared by the plain
// build (StatisticheRicostruite.cpp) and the builds for the instruction sets
// of a processor (processore/): plain C++ only. Each build compiles the same
// templates; the processor's files wrap them in functions for their target.

#include "Archivio.h"
#include "Dominio.h"
#include "Record.h"
#include "RegoleStatistiche.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

namespace karvel::ricostruzione
{

using regole::ultimaRuota;

// ---- Pairs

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
inline constexpr auto kIndiceAmbo = [] {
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

// traParole on eight words at a time with AVX-512 (processore/x86_64), for
// masks where most words hold a hit: the highest hit before each word is a
// running maximum across the lanes. Also writes the blanks inside each word
// (between its lowest and highest hit) to `dentro`, and tells whether there
// are any. Only the AVX-512 build of the groups calls it.
Uscite traParoleAvx512(const uint64_t *m, int parole, int origine, uint64_t *dentro, bool &vuoti);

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

inline constexpr const auto &kVincite = regole::Vincite;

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

template <bool Avx512> [[gnu::always_inline]] inline void corpoGruppi(char *out, const BitEstrazioni &bit, const Membri &membri)
{
    CalcoloGruppi<Avx512> calcolo(bit);
    for (std::size_t g = 0; g < membri.size(); ++g)
        RecordGruppo::scriviValori(out + static_cast<qsizetype>(g) * RecordGruppo::Lunghezza, calcolo.valori(membri[g]));
}

} // namespace karvel::ricostruzione
