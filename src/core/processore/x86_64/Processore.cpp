// The builds for x86-64 processors: the groups for AVX-512 and POPCNT, the
// pairs for AVX-512. Each function
// names its instruction set in a target attribute; the file itself is
// compiled for the base of x86-64, and nothing here runs before
// livelloMacchina() has found the set on the processor.

#include "core/processore/Processore.h"

#include "core/Dominio.h"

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

#include <cstring>

namespace karvel
{

using namespace ricostruzione;

namespace
{

// ---- Pairs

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
__attribute__((target("avx512f,avx512vl"))) void ambiAvx512(const Estrazioni &archivio, CelleAmbi &celle)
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

} // namespace

__attribute__((target("avx512f,avx512cd,avx512vpopcntdq"))) Uscite
ricostruzione::traParoleAvx512(const uint64_t *m, int parole, int origine, uint64_t *dentro, bool &vuoti)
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

namespace
{

// ---- Groups

// Built twice more beside the plain build, the machine picks at run time:
// population counts and bit scans are one instruction where the processor
// has them, some twenty otherwise, and with 512-bit vectors a block of eight
// words is one register.
#define KARVEL_GRUPPI(nome, avx512, obiettivo)                                                                                   \
    __attribute__((target(obiettivo))) void nome(char *out, const BitEstrazioni &bit, const Membri &membri)                      \
    {                                                                                                                            \
        corpoGruppi<avx512>(out, bit, membri);                                                                                   \
    }
KARVEL_GRUPPI(gruppiAvx512, true, "avx512f,avx512vl,avx512bw,avx512dq,avx512cd,avx512vpopcntdq,avx2,bmi,bmi2,lzcnt,popcnt")
KARVEL_GRUPPI(gruppiPopcnt, false, "popcnt")
#undef KARVEL_GRUPPI

} // namespace

namespace processore
{

LivelloIstruzioni livelloMacchina()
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
        if (popcnt)
            return LivelloIstruzioni::Popcnt;
        return LivelloIstruzioni::Base;
    }();
    return livello;
}

FunzioneGruppi gruppi(LivelloIstruzioni livello)
{
    switch (livello) {
    case LivelloIstruzioni::Avx512:
        return &gruppiAvx512;
    case LivelloIstruzioni::Popcnt:
        return &gruppiPopcnt;
    case LivelloIstruzioni::Base:
        break;
    }
    return nullptr;
}

FunzioneAmbi ambi(LivelloIstruzioni livello)
{
    return livello == LivelloIstruzioni::Avx512 ? &ambiAvx512 : nullptr;
}

} // namespace processore

} // namespace karvel
