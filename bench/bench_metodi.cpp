// The forecasting methods on the real archive (data/Archivio.Txt, 7,370 draws),
// each to be read against the floor of loading the archive file once:
//  - floor: loading the draw archive file into memory;
//  - what opening a method window does: loading the archive and rebuilding the
//    month index file Karvel102.Dat;
//  - the month index alone, in memory;
//  - a FANTASMA run: the forecast of the current month and the check of the last 60 months.

#include "ArchivioReale.h"
#include "core/ArchivioTesto.h"
#include "core/FileRecord.h"
#include "methods/common/motore/IndiceMesi.h"
#include "methods/fantasma/motore/Fantasma.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace karvel;

namespace
{

const Estrazioni &archivioReale()
{
    return bench::archivioReale();
}

struct Cartella {
    QTemporaryDir dir;
    CartellaProgramma cartella{dir.path()};
    Cartella()
    {
        QFile f(cartella.percorso(CartellaProgramma::Archivio));
        if (f.open(QIODevice::WriteOnly))
            f.write(codificaTutti(archivioReale()));
    }
};

void BM_CaricamentoArchivio(benchmark::State &state)
{
    Cartella c;
    for (auto _ : state)
        benchmark::DoNotOptimize(caricaArchivio(c.cartella));
}
BENCHMARK(BM_CaricamentoArchivio)->Unit(benchmark::kMillisecond);

void BM_AperturaFinestraMetodo(benchmark::State &state)
{
    Cartella c;
    for (auto _ : state) {
        const Estrazioni a = caricaArchivio(c.cartella);
        benchmark::DoNotOptimize(RicostruisciIndiceMesi(c.cartella, a));
    }
}
BENCHMARK(BM_AperturaFinestraMetodo)->Unit(benchmark::kMillisecond);

void BM_IndiceMesiInMemoria(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(costruisciIndiceMesi(archivioReale()));
}
BENCHMARK(BM_IndiceMesiInMemoria)->Unit(benchmark::kMillisecond);

void BM_Fantasma(benchmark::State &state)
{
    const IndiceMesi indice = costruisciIndiceMesi(archivioReale());
    for (auto _ : state)
        benchmark::DoNotOptimize(eseguiFantasma(archivioReale(), indice));
}
BENCHMARK(BM_Fantasma)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
