// The VEnTO search on the real archive, at its defaults (60 months, 18 colpi)
// and over the whole archive: the cases, their classes and the five numbers
// of every case, beside their floor, one pass over the same period reading
// every number once.

#include "PeriodoMetodi.h"
#include "methods/vento/motore/CorsaVento.h"
#include "methods/vento/motore/Vento.h"

#include <benchmark/benchmark.h>

using namespace karvel;

namespace
{

// The months of the argument, 0 for the whole archive.
int mesi(const benchmark::State &state)
{
    return state.range(0) > 0 ? static_cast<int>(state.range(0)) : static_cast<int>(bench::indiceReale().size());
}

// args: months (0 = the whole archive).
void BM_RicercaVento(benchmark::State &state)
{
    const vento::ParametriVento p{mesi(state), 18};
    if (vento::controllaParametriVento(p, bench::archivioReale(), bench::indiceReale()).avvio != vento::AvvioVento::Esegui) {
        state.SkipWithError("archive not available");
        return;
    }
    for (auto _ : state) {
        const vento::RicercaVento r = vento::cercaVento(p, bench::archivioReale(), bench::indiceReale());
        const vento::SincroniPeriodo sincroni(bench::archivioReale(), r.periodo);
        int somma = 0;
        for (const vento::CasoVento &c : r.casi)
            somma += vento::previsioneVento(c, sincroni).numeri[4];
        benchmark::DoNotOptimize(somma);
        state.counters["casi"] = static_cast<double>(r.casi.size());
        state.counters["sortite"] = static_cast<double>(r.sortite.size());
    }
}
BENCHMARK(BM_RicercaVento)->Arg(60)->Arg(0)->Unit(benchmark::kMillisecond);

// Floor: every number of the period's draws read once.
void BM_LetturaPeriodo(benchmark::State &state)
{
    bench::letturaPeriodo(state, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_LetturaPeriodo)->Arg(60)->Arg(0)->Unit(benchmark::kMillisecond);

// The whole run on the shared method run: search, classes, forecasts, the
// report of every case and the statistics. args: months (0 = the whole archive).
void BM_CorsaVento(benchmark::State &state)
{
    ParametriCorsa p;
    p.mesi = mesi(state);
    p.colpi = 18;
    if (controllaCorsa(p, bench::archivioReale(), bench::indiceReale())) {
        state.SkipWithError("archive not available");
        return;
    }
    const vento::MetodoVento metodo;
    for (auto _ : state) {
        const RisultatoCorsa r = eseguiCorsa(metodo, p, bench::archivioReale(), bench::indiceReale());
        const qsizetype righe = r.gioco.size() + r.bloccoNegativi.size() + r.bloccoPositivi.size() + r.generale.size();
        benchmark::DoNotOptimize(righe);
        state.counters["casi"] = static_cast<double>(r.casi.size());
        state.counters["righe"] = static_cast<double>(righe);
    }
}
BENCHMARK(BM_CorsaVento)->Arg(60)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
