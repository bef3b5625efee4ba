// The ambi table and the classic tables on the real archive (data/Archivio.Txt):
//  - the floor: reading the pair file and the draw index into memory;
//  - a whole search (files read included) by delay >= 0, all 4005 pairs;
//  - the slowest key, the virgin pairs, on statistics of an archive with no
//    draw yet: one row for every pair and wheel, 44,055 rows; then the order
//    of those rows by delay;
//  - one classic table: its list and the figures of a group.
// Every one must stay far below a tenth of a second.

#include "ArchivioReale.h"
#include "core/GruppiClassici.h"
#include "core/Statistiche.h"
#include "tables_systems/motore/TabellaAmbi.h"
#include "tables_systems/motore/TabelleClassiche.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace karvel;

namespace
{

bool scrivi(const QString &percorso, const QByteArray &bytes)
{
    QFile f(percorso);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A program folder with the real archive's draw index and statistics.
struct CartellaReale {
    QTemporaryDir dir;
    CartellaProgramma cartella{dir.path()};
    bool pronta = false;

    CartellaReale()
    {
        const Estrazioni &a = karvel::bench::archivioReale();
        if (a.empty())
            return;
        std::vector<RecordAmbo> ambi = ambiAzzerati();
        aggiornaAmbi(ambi, a, 1, static_cast<int>(a.size()));
        std::vector<RecordGruppo> gruppi = recordGruppiClassici();
        aggiornaGruppi(gruppi, a, 1, static_cast<int>(a.size()));
        pronta = scrivi(cartella.percorso(CartellaProgramma::Archivio), codificaTutti(a)) &&
                 scrivi(cartella.percorso(CartellaProgramma::IndiceEstrazioni), codificaTutti(costruisciIndiceEstrazioni(a))) &&
                 scrivi(cartella.percorso(CartellaProgramma::StatisticheAmbi), codificaTutti(ambi)) &&
                 scrivi(cartella.percorso(CartellaProgramma::StatisticheGruppi), codificaTutti(gruppi));
    }
};

const CartellaReale &reale()
{
    static const CartellaReale c;
    return c;
}

void BM_CaricaDatiAmbi(benchmark::State &state)
{
    if (!reale().pronta) {
        state.SkipWithError("no real archive");
        return;
    }
    for (auto _ : state) {
        DatiAmbi d = caricaDatiAmbi(reale().cartella);
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_CaricaDatiAmbi)->Unit(benchmark::kMicrosecond);

void BM_RicercaRitardoTuttiGliAmbi(benchmark::State &state)
{
    if (!reale().pronta) {
        state.SkipWithError("no real archive");
        return;
    }
    RichiestaAmbi r;
    r.chiave = ChiaveRitardo;
    r.ruota = RuotaBari;
    for (auto _ : state) {
        RisultatoAmbi e = RicercaAmbi(caricaDatiAmbi(reale().cartella), r);
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK(BM_RicercaRitardoTuttiGliAmbi)->Unit(benchmark::kMicrosecond);

// Statistics of an archive with no draw: every pair is virgin on every wheel.
DatiAmbi datiVergini()
{
    DatiAmbi d;
    d.ambi = ambiAzzerati();
    return d;
}

void BM_AmbiVergini44055Righe(benchmark::State &state)
{
    const DatiAmbi d = datiVergini();
    RichiestaAmbi r;
    r.chiave = ChiaveVergini;
    for (auto _ : state) {
        RisultatoAmbi e = RicercaAmbi(d, r);
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK(BM_AmbiVergini44055Righe)->Unit(benchmark::kMillisecond);

void BM_OrdinaAmbiVerginiPerAmbo(benchmark::State &state)
{
    RichiestaAmbi r;
    r.chiave = ChiaveVergini;
    const std::vector<RigaTabellaAmbi> righe = RicercaAmbi(datiVergini(), r).righe;
    for (auto _ : state) {
        std::vector<RigaTabellaAmbi> copia = righe;
        OrdinaTabella(copia, OrdineAmbo, 1);
        benchmark::DoNotOptimize(copia);
    }
}
BENCHMARK(BM_OrdinaAmbiVerginiPerAmbo)->Unit(benchmark::kMillisecond);

void BM_TabellaClassica(benchmark::State &state)
{
    if (!reale().pronta) {
        state.SkipWithError("no real archive");
        return;
    }
    for (auto _ : state) {
        const DatiGruppi d = caricaDatiGruppi(reale().cartella);
        const UltimaEstrazione u = leggiUltimaEstrazione(reale().cartella);
        QStringList lista = CaricaListaTabelle(11, d.gruppi);
        auto righe = VisTabella(d.gruppi[static_cast<std::size_t>(recordDaRigaTabella(lista.front()) - 1)], 2, u.storico);
        benchmark::DoNotOptimize(lista);
        benchmark::DoNotOptimize(righe);
    }
}
BENCHMARK(BM_TabellaClassica)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
