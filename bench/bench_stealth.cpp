// An OMBRA STEALTH run on the real archive: search, classification, the
// report of every case and the statistics, at the defaults (60 months, 18
// colpi) and over the whole month index, for both windows, beside one pass
// over the same period reading every number once.

#include "ArchivioReale.h"
#include "methods/ambo_reale/motore/AmboReale.h"
#include "methods/stealth/motore/OmbraStealth.h"

#include <benchmark/benchmark.h>

using namespace karvel;

namespace
{

const IndiceMesi &indice()
{
    static const IndiceMesi i = costruisciIndiceMesi(bench::archivioReale());
    return i;
}

// args: months (0: the whole index), 79 for DIAMETRALE GEMELLA.
void BM_Stealth(benchmark::State &state)
{
    const VarianteStealth &v = varianteStealth(state.range(1) == 79 ? Metodo::StealthDiametraleGemella : Metodo::OmbraStealth);
    ParametriStealth p;
    p.mesi = state.range(0) == 0 ? static_cast<int>(indice().size()) : static_cast<int>(state.range(0));
    p.spia = 7;
    if (controllaParametriStealth(p, indice())) {
        state.SkipWithError("archive not available");
        return;
    }
    ParametriCorsa pc;
    pc.mesi = p.mesi;
    pc.colpi = p.colpi;
    const OmbraStealth metodo(v, p.spia, p.primoAddendo, p.secondoAddendo);
    for (auto _ : state) {
        const RisultatoCorsa r = eseguiCorsa(metodo, pc, bench::archivioReale(), indice());
        benchmark::DoNotOptimize(r.generale.size());
        state.counters["casi"] = static_cast<double>(r.casi.size());
        state.counters["righe"] = static_cast<double>(r.gioco.size() + r.bloccoNegativi.size() + r.bloccoPositivi.size());
    }
}
BENCHMARK(BM_Stealth)->Args({60, 76})->Args({60, 79})->Args({0, 76})->Args({0, 79})->Unit(benchmark::kMillisecond);

// AMBO REALE: every spy number, the date sort, the report; args: months, colpi, 71 for DIAMETRALE GEMELLA.
void BM_AmboReale(benchmark::State &state)
{
    const Metodo m = state.range(2) == 71 ? Metodo::AmboRealeDiametraleGemella : Metodo::AmboReale;
    ParametriCorsa p;
    p.mesi = static_cast<int>(state.range(0));
    p.colpi = static_cast<int>(state.range(1));
    const AmboReale metodo(varianteAmboReale(m), 45, 51, 0);
    for (auto _ : state) {
        const RisultatoCorsa r = eseguiCorsa(metodo, p, bench::archivioReale(), indice());
        benchmark::DoNotOptimize(r.generale.size());
        state.counters["casi"] = static_cast<double>(r.casi.size());
        state.counters["righe"] = static_cast<double>(r.gioco.size() + r.bloccoNegativi.size() + r.bloccoPositivi.size());
    }
}
BENCHMARK(BM_AmboReale)->Args({24, 18, 78})->Args({48, 50, 78})->Args({48, 50, 71})->Unit(benchmark::kMillisecond);

// Floor: every number of the period's draws read once.
void BM_LetturaPeriodo(benchmark::State &state)
{
    const int mesi = state.range(0) == 0 ? static_cast<int>(indice().size()) : static_cast<int>(state.range(0));
    const std::optional<PeriodoStorico> periodo = PeriodoMetodo(indice(), mesi);
    if (!periodo) {
        state.SkipWithError("archive not available");
        return;
    }
    for (auto _ : state) {
        long somma = 0;
        for (int s = periodo->primo; s <= periodo->ultimo; ++s)
            for (const int16_t n : bench::archivioReale()[static_cast<std::size_t>(s - 1)].numeri)
                somma += n;
        benchmark::DoNotOptimize(somma);
    }
}
BENCHMARK(BM_LetturaPeriodo)->Arg(60)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
