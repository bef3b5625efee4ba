// Frequencies and delays on the real archive (data/Archivio.Txt, 7,370 draws):
//  - the table of the 90 numbers on all wheels over the whole archive, loading
//    the archive file included, as the analysis window does at each table;
//  - the same computation alone, on the archive already in memory;
//  - the top numbers of every wheel (twelve tables in one pass, sorted);
//  - the synchronous numbers of one number on one wheel.

#include "ArchivioReale.h"
#include "core/ArchivioTesto.h"
#include "statistics/motore/AnalisiParametrica.h"
#include "statistics/motore/NumeriSincroni.h"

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

ParametriAnalisi interoArchivio()
{
    return parametriPredefiniti(static_cast<int>(archivioReale().size()));
}

void BM_TabellaTutteConCaricamento(benchmark::State &state)
{
    QTemporaryDir dir;
    const CartellaProgramma cartella(dir.path());
    QFile f(cartella.percorso(CartellaProgramma::Archivio));
    if (!f.open(QIODevice::WriteOnly) || f.write(codificaTutti(archivioReale())) < 0) {
        state.SkipWithError("cannot write the archive");
        return;
    }
    f.close();
    const ParametriAnalisi p = interoArchivio();
    for (auto _ : state) {
        const Estrazioni archivio = caricaArchivio(cartella);
        TabellaRF t = CalcolaTabellaNumeri(archivio, p, RuotaTutte);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_TabellaTutteConCaricamento)->Unit(benchmark::kMillisecond);

void BM_TabellaTutte(benchmark::State &state)
{
    const Estrazioni &archivio = archivioReale();
    const ParametriAnalisi p = interoArchivio();
    for (auto _ : state) {
        TabellaRF t = CalcolaTabellaNumeri(archivio, p, RuotaTutte);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_TabellaTutte)->Unit(benchmark::kMicrosecond);

void BM_MatriceRuote(benchmark::State &state)
{
    const Estrazioni &archivio = archivioReale();
    const ParametriAnalisi p = interoArchivio();
    for (auto _ : state) {
        MatriceRuote m = CalcolaMatriceRuote(archivio, p);
        benchmark::DoNotOptimize(m);
    }
}
BENCHMARK(BM_MatriceRuote)->Unit(benchmark::kMicrosecond);

void BM_Sincroni(benchmark::State &state)
{
    const Estrazioni &archivio = archivioReale();
    const ParametriSincroni p{6, 1, static_cast<int>(archivio.size()), TuttiIMesi, 23};
    for (auto _ : state) {
        TabellaRF t = CalcolaSincroni(archivio, p);
        OrdinaTabella(t, PerFrequenza);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_Sincroni)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
