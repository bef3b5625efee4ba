// Spy numbers and cycles of draws on the real archive (data/Archivio.Txt):
//  - the spy search of one capogioco over the whole archive, look-back 8 and
//    18, on the masks already built and with the archive file loaded and its
//    masks built as the window does at each run;
//  - the cycles of q = 90 for the twelve lists over the whole archive, on the
//    archive in memory and with the file loaded.
// The target of each is 50 ms; "volte_obiettivo" is the time over 50 ms.

#include "ArchivioReale.h"
#include "analyses/motore/CicliEstrazioni.h"
#include "analyses/motore/NumeriSpia.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

using namespace karvel;

namespace
{

using bench::archivioReale;
using bench::cartellaArchivioReale;

constexpr double ObiettivoSecondi = 0.050;

class Rapporto
{
public:
    explicit Rapporto(benchmark::State &state) : state_(state) {}
    ~Rapporto()
    {
        const double secondi = std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio_).count();
        if (state_.iterations() > 0)
            state_.counters["volte_obiettivo"] = secondi / static_cast<double>(state_.iterations()) / ObiettivoSecondi;
    }

private:
    benchmark::State &state_;
    std::chrono::steady_clock::time_point inizio_ = std::chrono::steady_clock::now();
};

spia::ParametriSpia tuttoLArchivio(int indietro)
{
    spia::ParametriSpia p;
    p.capogioco = 90;
    p.ruota = RuotaBari;
    p.indietro = indietro;
    p.iniziale = 1;
    p.finale = static_cast<int>(archivioReale().size());
    return p;
}

void BM_SpiaTuttoLArchivio(benchmark::State &state)
{
    const auto a = chiamati::ArchivioChiamati::da(archivioReale());
    const spia::ParametriSpia p = tuttoLArchivio(static_cast<int>(state.range(0)));
    const Rapporto misura(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(spia::cercaSpia(a->maschere, a->estrazioni, p));
}
BENCHMARK(BM_SpiaTuttoLArchivio)->Arg(8)->Arg(18)->Unit(benchmark::kMillisecond);

void BM_SpiaTuttoLArchivioConCaricamento(benchmark::State &state)
{
    const spia::ParametriSpia p = tuttoLArchivio(18);
    const Rapporto misura(state);
    for (auto _ : state) {
        const auto a = chiamati::ArchivioChiamati::carica(cartellaArchivioReale());
        benchmark::DoNotOptimize(spia::cercaSpia(a->maschere, a->estrazioni, p));
    }
}
BENCHMARK(BM_SpiaTuttoLArchivioConCaricamento)->Unit(benchmark::kMillisecond);

void BM_Cicli90TutteLeListe(benchmark::State &state)
{
    const Estrazioni &a = archivioReale();
    const int n = static_cast<int>(a.size());
    const Rapporto misura(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(cicli::calcolaCicli(a, 90, n));
}
BENCHMARK(BM_Cicli90TutteLeListe)->Unit(benchmark::kMillisecond);

void BM_Cicli90TutteLeListeConCaricamento(benchmark::State &state)
{
    const Rapporto misura(state);
    for (auto _ : state) {
        const Estrazioni a = caricaArchivio(cartellaArchivioReale());
        benchmark::DoNotOptimize(cicli::calcolaCicli(a, 90, static_cast<int>(a.size())));
    }
}
BENCHMARK(BM_Cicli90TutteLeListeConCaricamento)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
