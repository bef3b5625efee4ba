// OMBRA SOMMA and OMBRA TEMPLARE runs on the real archive (search, report and
// statistics): each at its defaults (60 months, 18 colpi) and TEMPLARE over
// the whole archive, beside the floor of one pass over the same period.

#include "PeriodoMetodi.h"
#include "methods/somma/motore/OmbraSomma.h"
#include "methods/templare/motore/OmbraTemplare.h"

#include <benchmark/benchmark.h>

using namespace karvel;

namespace
{

// Months: 0 = every month of the archive.
ParametriCorsa parametri(int64_t mesi)
{
    ParametriCorsa p;
    p.mesi = mesi == 0 ? static_cast<int>(bench::indiceReale().size()) : static_cast<int>(mesi);
    p.colpi = 18;
    return p;
}

void corsa(benchmark::State &state, const MetodoCorsa &metodo)
{
    const ParametriCorsa p = parametri(state.range(0));
    if (controllaCorsa(p, bench::archivioReale(), bench::indiceReale())) {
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

void BM_OmbraSomma(benchmark::State &state)
{
    corsa(state, OmbraSomma());
}
BENCHMARK(BM_OmbraSomma)->Arg(60)->Unit(benchmark::kMillisecond);

void BM_OmbraTemplare(benchmark::State &state)
{
    corsa(state, OmbraTemplare());
}
BENCHMARK(BM_OmbraTemplare)->Arg(60)->Arg(0)->Unit(benchmark::kMillisecond);

// Floor: every number of the period's draws read once.
void BM_LetturaPeriodo(benchmark::State &state)
{
    bench::letturaPeriodo(state, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_LetturaPeriodo)->Arg(60)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
