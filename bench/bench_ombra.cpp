// The OMBRA search on the real archive: the default search (first draw of
// the month, 60 months, 9 colpi, BARI and CAGLIARI, threshold 59/60 lowered by
// itself) and the longest the window allows (96 months, 12 colpi, the lowest
// threshold, so that nearly every rule is a candidate to rank). The floor is
// one pass over the archive building the month index, which every search
// makes anyway: the ratios to it say what the search adds.

#include "ArchivioReale.h"
#include "methods/common/motore/IndiceMesi.h"
#include "methods/ombra/motore/RicercaOmbra.h"

#include <benchmark/benchmark.h>
#include <chrono>

using namespace karvel;

namespace
{

// Seconds of the floor: one pass over the archive building the month index.
double pavimento()
{
    static const double secondi = [] {
        constexpr int volte = 200;
        const auto inizio = std::chrono::steady_clock::now();
        for (int i = 0; i < volte; ++i)
            benchmark::DoNotOptimize(costruisciIndiceMesi(bench::archivioReale()).data());
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count() / volte;
    }();
    return secondi;
}

// Runs the search as the benchmark's loop and reports its time as a multiple of the floor.
void misura(benchmark::State &state, const ParametriOmbra &p)
{
    const double floor = pavimento();
    const auto inizio = std::chrono::steady_clock::now();
    std::size_t righe = 0;
    for (auto _ : state) {
        const RisultatoOmbra r = eseguiRicercaOmbra(bench::archivioReale(), p);
        benchmark::DoNotOptimize(r.coppie.data());
        righe = static_cast<std::size_t>(r.righeRisultato.size());
    }
    const double secondi = std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    state.counters["righe"] = static_cast<double>(righe);
    if (state.iterations() > 0 && floor > 0)
        state.counters["x_pavimento"] = secondi / static_cast<double>(state.iterations()) / floor;
}

// A search from the first draw of the month on BARI and CAGLIARI, over the
// whole archive, with the threshold as typed.
ParametriOmbra parametri(int mesi, int colpi, const QString &soglia)
{
    ParametriOmbra p = parametriOmbra(mesi, 1, 1, 2, colpi, static_cast<int>(bench::archivioReale().size()));
    p.soglia = SogliaOmbra::leggi(soglia, mesi);
    return p;
}

void BM_IndiceMesi(benchmark::State &state)
{
    for (auto _ : state) {
        const IndiceMesi i = costruisciIndiceMesi(bench::archivioReale());
        benchmark::DoNotOptimize(i.data());
    }
}
BENCHMARK(BM_IndiceMesi)->Unit(benchmark::kMillisecond);

void BM_RicercaPredefinita(benchmark::State &state)
{
    misura(state, parametri(60, 9, QStringLiteral(" 59/60")));
}
BENCHMARK(BM_RicercaPredefinita)->Unit(benchmark::kMillisecond);

void BM_RicercaPiuLunga(benchmark::State &state)
{
    misura(state, parametri(96, 12, QStringLiteral("  1/96")));
}
BENCHMARK(BM_RicercaPiuLunga)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
