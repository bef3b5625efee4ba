// Called numbers on the real archive (data/Archivio.Txt, 7,370 draws):
//  - TUTTE over the capigioco 1..90 on the whole archive (990 pairs), the
//    archive file loaded and its masks built as the window does at each run;
//  - the same run on masks already built;
//  - the usual run of one capogioco on one wheel, loading included;
//  - the floor: loading the archive file and building its masks alone.
// Each benchmark reports its time as a ratio to the floor in the counter "volte_base".

#include "ArchivioReale.h"
#include "analyses/motore/CalcoloChiamati.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>

using namespace karvel;
using namespace karvel::chiamati;

namespace
{

using bench::archivioReale;
using bench::cartellaArchivioReale;

ParametriCalcolo parametri(int da, int a, int ruota)
{
    ParametriCalcolo p;
    p.capogiocoDa = da;
    p.capogiocoA = a;
    p.ruota = ruota;
    p.iniziale = 1;
    p.finale = static_cast<int>(archivioReale().size());
    p.dopoSortita = 6;
    return p;
}

// Seconds of one load of the file with its masks, the fastest of twenty, measured once as the floor.
double base()
{
    static const double secondi = [] {
        double migliore = 1e9;
        for (int i = 0; i < 20; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(ArchivioChiamati::carica(cartellaArchivioReale()));
            migliore = std::min(migliore, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        }
        return migliore;
    }();
    return secondi;
}

// Times the loop of a benchmark and reports its time per iteration as a multiple of the floor.
class Rapporto
{
public:
    explicit Rapporto(benchmark::State &state) : state_(state) {}
    ~Rapporto()
    {
        const double secondi = std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio_).count();
        if (state_.iterations() > 0)
            state_.counters["volte_base"] = secondi / static_cast<double>(state_.iterations()) / base();
    }

private:
    benchmark::State &state_;
    std::chrono::steady_clock::time_point inizio_ = std::chrono::steady_clock::now();
};

void BM_CaricamentoEMaschere(benchmark::State &state)
{
    base();
    const Rapporto misura(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(ArchivioChiamati::carica(cartellaArchivioReale()));
}
BENCHMARK(BM_CaricamentoEMaschere)->Unit(benchmark::kMillisecond);

void BM_TutteCapigioco1_90ConCaricamento(benchmark::State &state)
{
    const ParametriCalcolo p = parametri(1, 90, RuotaTutte);
    base();
    const Rapporto misura(state);
    for (auto _ : state) {
        const auto a = ArchivioChiamati::carica(cartellaArchivioReale());
        RisultatoChiamati r = CalcolaChiamati(a->maschere, p);
        if (r.record.size() != 990)
            state.SkipWithError("not 990 records");
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_TutteCapigioco1_90ConCaricamento)->Unit(benchmark::kMillisecond);

void BM_TutteCapigioco1_90(benchmark::State &state)
{
    const auto a = ArchivioChiamati::carica(cartellaArchivioReale());
    const ParametriCalcolo p = parametri(1, 90, RuotaTutte);
    base();
    const Rapporto misura(state);
    for (auto _ : state) {
        RisultatoChiamati r = CalcolaChiamati(a->maschere, p);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_TutteCapigioco1_90)->Unit(benchmark::kMillisecond);

void BM_UnCapogiocoUnaRuotaConCaricamento(benchmark::State &state)
{
    const ParametriCalcolo p = parametri(45, 45, 8);
    base();
    const Rapporto misura(state);
    for (auto _ : state) {
        const auto a = ArchivioChiamati::carica(cartellaArchivioReale());
        RisultatoChiamati r = CalcolaChiamati(a->maschere, p);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_UnCapogiocoUnaRuotaConCaricamento)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
