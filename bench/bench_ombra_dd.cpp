// The OMBRA DETERMINATA DIABOLICA run on the real archive, at its defaults and
// over 96 months with 50 colpi, beside its floor: one pass over the same
// period reading every number once.

#include "PeriodoMetodi.h"
#include "methods/determinata_diabolica/motore/OmbraDD.h"

#include <benchmark/benchmark.h>

using namespace karvel;

namespace
{

// args: months, colpi.
void BM_OmbraDD(benchmark::State &state)
{
    ParametriCorsa p;
    p.mesi = static_cast<int>(state.range(0));
    p.colpi = static_cast<int>(state.range(1));
    const OmbraDeterminataDiabolica metodo;
    if (controllaCorsa(p, bench::archivioReale(), bench::indiceReale(), metodo.formato().mesiMinimi)) {
        state.SkipWithError("archive not available");
        return;
    }
    for (auto _ : state) {
        const RisultatoCorsa r = eseguiCorsa(metodo, p, bench::archivioReale(), bench::indiceReale());
        benchmark::DoNotOptimize(r.analitica.size());
        state.counters["casi"] = static_cast<double>(r.casi.size());
        state.counters["righe"] = static_cast<double>(r.analitica.size());
    }
}
BENCHMARK(BM_OmbraDD)->Args({60, 25})->Args({96, 50})->Unit(benchmark::kMillisecond);

// Floor: every number of the period's draws read once.
void BM_LetturaPeriodo(benchmark::State &state)
{
    bench::letturaPeriodo(state, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_LetturaPeriodo)->Arg(60)->Arg(96)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
