// Speed of the updates of the archive on the real archive: the archive holds
// the first 7300 draws of data/Archivio.Txt, and one update appends the other
// 70, from the downloaded copy or from the text archive. Each update reads the
// archive and both statistics files, rebuilds the three index files, advances
// the statistics by the 70 draws and replaces the six files together.
// Target: well under 100 ms, faster than the eye can follow.

#include "SupportoBench.h"
#include "core/Archivio.h"
#include "core/ArchivioTesto.h"
#include "core/ControlloCoerenza.h"
#include "core/GruppiClassici.h"
#include "maintenance/motore/AggiornamentoArchivio.h"
#include "maintenance/motore/RicostruzioneArchivi.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>

using namespace karvel;

namespace
{

using bench::leggiFile;
using bench::scriviFile;

const QStringList kFile = {CartellaProgramma::Archivio,          CartellaProgramma::IndiceEstrazioni,
                           CartellaProgramma::TabellaMesi,       CartellaProgramma::IndiceAnni,
                           CartellaProgramma::StatisticheGruppi, CartellaProgramma::StatisticheAmbi};

// A program folder at 7300 draws, the copy and the text archive of all 7370.
struct Cartella {
    QTemporaryDir dir;
    CartellaProgramma cartella{dir.path()};
    std::map<QString, QByteArray> iniziali;
    QByteArray testo;
    QByteArray copia;

    Cartella()
    {
        testo = leggiFile(KARVEL_SOURCE_DIR "/data/Archivio.Txt");
        Estrazioni tutte = leggiArchivioTesto(testo).archivio;
        copia = codificaTutti(tutte);
        tutte.resize(7300);
        scriviFile(cartella.percorso(CartellaProgramma::ArchivioTesto), scriviArchivioTesto(tutte, rigaVersione()));
        scriviFile(cartella.percorso(CartellaProgramma::StatisticheGruppi), codificaTutti(recordGruppiClassici()));
        scriviFile(cartella.percorso(CartellaProgramma::StatisticheAmbi), {});
        ricostruisciArchivi(cartella);
        for (const QString &f : kFile)
            iniziali[f] = leggiFile(cartella.percorso(f));
    }

    void ripristina(bool daCopia)
    {
        for (const auto &[nome, bytes] : iniziali)
            scriviFile(cartella.percorso(nome), bytes);
        if (daCopia)
            scriviFile(cartella.percorso(CartellaProgramma::CopiaArchivio), copia);
        else
            scriviFile(cartella.percorso(CartellaProgramma::ArchivioTesto), testo);
    }
};

void BM_AggiornamentoDaCopia(benchmark::State &state)
{
    Cartella c;
    for (auto _ : state) {
        state.PauseTiming();
        c.ripristina(true);
        state.ResumeTiming();
        const EsitoAggiornamento e = aggiornaDaCopia(c.cartella);
        if (!e.ok() || e.nuove.size() != 70)
            state.SkipWithError("update failed");
    }
}

void BM_AggiornamentoDaArchivioTesto(benchmark::State &state)
{
    Cartella c;
    for (auto _ : state) {
        state.PauseTiming();
        c.ripristina(false);
        state.ResumeTiming();
        const EsitoAggiornamento e = aggiornaDaArchivioTesto(c.cartella);
        if (!e.ok() || e.nuove.size() != 70)
            state.SkipWithError("update failed");
    }
}

// A copy with nothing new: read, compared and deleted.
void BM_CopiaGiaAggiornata(benchmark::State &state)
{
    Cartella c;
    const QByteArray locale = c.iniziali[CartellaProgramma::Archivio];
    for (auto _ : state) {
        state.PauseTiming();
        scriviFile(c.cartella.percorso(CartellaProgramma::CopiaArchivio), locale);
        state.ResumeTiming();
        if (aggiornaDaCopia(c.cartella).codice != EsitoAggiornamento::GiaAggiornato)
            state.SkipWithError("unexpected outcome");
    }
}

// The consistency check of the whole folder, run at start-up, before every
// update and before every window that reads the archive files.
void BM_ControlloCoerenza(benchmark::State &state)
{
    Cartella c;
    for (auto _ : state)
        if (!controllaCoerenza(c.cartella).ok())
            state.SkipWithError("inconsistent folder");
}

} // namespace

BENCHMARK(BM_AggiornamentoDaCopia)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AggiornamentoDaArchivioTesto)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopiaGiaAggiornata)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ControlloCoerenza)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
