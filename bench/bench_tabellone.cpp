// The analytic board's backward walk and the tables by extraction position on
// the real archive, with the work file and the export text of the board.

#include "ArchivioReale.h"
#include "core/ArchivioTesto.h"
#include "statistics/motore/StatistichePosizione.h"
#include "statistics/motore/TabelloneAnalitico.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace karvel;

namespace
{

const Estrazioni &archivio()
{
    return bench::archivioReale();
}

int ultimo()
{
    return static_cast<int>(archivio().size());
}

// The walk from the newest draw (arg 0: NAZIONALE excluded, 1: included).
void BM_TabelloneDallUltima(benchmark::State &state)
{
    const bool inclusa = state.range(0) != 0;
    for (auto _ : state) {
        const Tabellone t = CostruisciTabellone(archivio(), {ultimo(), inclusa});
        benchmark::DoNotOptimize(t.righe.data());
        state.counters["righe"] = static_cast<double>(t.righe.size());
    }
}
BENCHMARK(BM_TabelloneDallUltima)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A walk from an early draw (storico 400, in 1946).
void BM_TabelloneDalDopoguerra(benchmark::State &state)
{
    for (auto _ : state) {
        const Tabellone t = CostruisciTabellone(archivio(), {400, false});
        benchmark::DoNotOptimize(t.righe.data());
        state.counters["righe"] = static_cast<double>(t.righe.size());
    }
}
BENCHMARK(BM_TabelloneDalDopoguerra)->Unit(benchmark::kMillisecond);

// Build, work file, read back and the export text, as the window does them.
void BM_TabelloneCompleto(benchmark::State &state)
{
    QTemporaryDir dir;
    const CartellaProgramma cartella(dir.path());
    for (auto _ : state) {
        const Tabellone t = CostruisciTabellone(archivio(), {ultimo(), true});
        scriviTabelloneTemporaneo(cartella, t.righe);
        const std::vector<RigaTabellone> lette = leggiTabelloneTemporaneo(cartella);
        std::vector<RigaGrigliaTabellone> righe;
        righe.reserve(lette.size());
        for (const RigaTabellone &r : lette) {
            RigaGrigliaTabellone g;
            g.testa = QString::fromLatin1(r.testa);
            for (int w = 1; w <= NumeroRuote; ++w)
                g.celle[static_cast<std::size_t>(w - 1)] = cellaVisualizzata(r, w, false);
            righe.push_back(g);
        }
        benchmark::DoNotOptimize(testoEsportazioneTabellone(QStringLiteral("134 21/08/2026  7370"), righe, 2026).size());
    }
}
BENCHMARK(BM_TabelloneCompleto)->Unit(benchmark::kMillisecond);

// The 55 tables by position over the whole archive, then sorted as the window shows them.
void BM_TabellePosizione(benchmark::State &state)
{
    for (auto _ : state) {
        MatricePosizioni m = CalcolaMatricePosizioni(archivio(), 1, ultimo());
        OrdinaMatrice(m, PerFrequenza);
        benchmark::DoNotOptimize(m[0][0].righe.data());
    }
}
BENCHMARK(BM_TabellePosizione)->Unit(benchmark::kMillisecond);

// One re-sort of all 55 tables (an order option clicked).
void BM_OrdinaMatricePosizioni(benchmark::State &state)
{
    MatricePosizioni m = CalcolaMatricePosizioni(archivio(), 1, ultimo());
    int chiave = PerFrequenza;
    for (auto _ : state) {
        chiave = chiave % 3 + 1;
        OrdinaMatrice(m, chiave);
        benchmark::DoNotOptimize(m[0][0].righe.data());
    }
}
BENCHMARK(BM_OrdinaMatricePosizioni)->Unit(benchmark::kMicrosecond);

// The statistics of one number by position over the whole archive.
void BM_PosizioniNumero(benchmark::State &state)
{
    for (auto _ : state) {
        const StatistichePosizioniNumero s = CalcolaPosizioniNumero(archivio(), parametriNumeroPosizione(1, 1, ultimo(), 90));
        benchmark::DoNotOptimize(s.posizioni.data());
    }
}
BENCHMARK(BM_PosizioniNumero)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
