// The OMBRA CICLICA run on the real archive at its defaults (60 months, first
// draw of the month, 9 colpi) on each pair of wheels, beside its peer: the
// OMBRA search alone on the same pair, which the run calls before replaying the cases.

#include "ArchivioReale.h"
#include "methods/ombra/motore/RicercaOmbra.h"
#include "methods/ombra_ciclica/motore/OmbraCiclica.h"

#include <benchmark/benchmark.h>

using namespace karvel;

namespace
{

// arg: the pair of wheels 1..5.
void BM_OmbraCiclica(benchmark::State &state)
{
    ParametriCiclica p;
    p.coppiaRuote = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const RisultatoCiclica r = EseguiCiclica(p, bench::archivioReale());
        benchmark::DoNotOptimize(r.schede[0].size());
        state.counters["casi"] = static_cast<double>(r.casiOmbra.size());
    }
}
BENCHMARK(BM_OmbraCiclica)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

// Peer: the OMBRA search the run starts with.
void BM_RicercaOmbraPerCiclica(benchmark::State &state)
{
    const int coppia = static_cast<int>(state.range(0));
    const ParametriOmbra p =
        parametriOmbra(60, 1, 2 * coppia - 1, 2 * coppia, 9, static_cast<int>(bench::archivioReale().size()));
    for (auto _ : state) {
        const RisultatoOmbra r = eseguiRicercaOmbra(bench::archivioReale(), p);
        benchmark::DoNotOptimize(r.coppie.size());
    }
}
BENCHMARK(BM_RicercaOmbraPerCiclica)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
