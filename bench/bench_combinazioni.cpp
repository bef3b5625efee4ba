// The combination scan on the real archive (data/Archivio.Txt), as the window
// runs it: the archive file loaded with its masks, the scan, Karvel06.Dat and
// Karvel11.Dat written through atomic replacement.
//  - the worst case: fifty numbers, every kind, ambetti, all eleven wheels,
//    the whole archive (target: under 2 s);
//  - ten numbers, every kind, all wheels, the whole archive (target: under 50 ms);
//  - the table of one combination (an ambo) on the worst case's sortite file
//    (about 25 MB), read a block at a time, and its Karvel06.Txt written.
// Counters: the records written ("sortite") and the distinct combinations ("distinte").

#include "ArchivioReale.h"
#include "analyses/motore/Combinazioni.h"
#include "analyses/motore/TabellaCombinazione.h"
#include "core/FileTesto.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace karvel;
using namespace karvel::combinazioni;

namespace
{

const CartellaProgramma &cartellaReale()
{
    static QTemporaryDir dir;
    static const CartellaProgramma cartella = [] {
        CartellaProgramma c(dir.path());
        QFile f(c.percorso(CartellaProgramma::Archivio));
        if (f.open(QIODevice::WriteOnly))
            f.write(codificaTutti(bench::archivioReale()));
        return c;
    }();
    return cartella;
}

ParametriScansione parametri(int quanti, bool ambetto)
{
    ParametriScansione p;
    for (int i = 0; i < quanti; ++i)
        p.sequenza.push_back(1 + i * 90 / quanti); // spread over 1..90
    p.soglia = 1;
    p.ambetto = ambetto;
    p.ruote.fill(true);
    p.iniziale = 1;
    p.finale = static_cast<int>(bench::archivioReale().size());
    return p;
}

// One run of the window's work.
RisultatoScansione esegui(const ParametriScansione &p)
{
    const CartellaProgramma &c = cartellaReale();
    const auto archivio = chiamati::ArchivioChiamati::carica(c);
    RisultatoScansione r = scansiona(*archivio, p);
    scriviFileTesto(c.percorso(FileSortite), r.sortite);
    scriviFileTesto(c.percorso(FileElenco), codificaElenco(r.elenco));
    return r;
}

void conta(benchmark::State &state, const RisultatoScansione &r)
{
    state.counters["sortite"] = static_cast<double>(r.conteggio());
    state.counters["distinte"] = static_cast<double>(r.elenco.size());
}

void BM_CinquantaNumeriAmbettiTutteLeRuote(benchmark::State &state)
{
    const ParametriScansione p = parametri(50, true);
    RisultatoScansione r;
    for (auto _ : state)
        benchmark::DoNotOptimize(r = esegui(p));
    conta(state, r);
}
BENCHMARK(BM_CinquantaNumeriAmbettiTutteLeRuote)->Unit(benchmark::kMillisecond);

void BM_DieciNumeriTutteLeRuote(benchmark::State &state)
{
    const ParametriScansione p = parametri(10, false);
    RisultatoScansione r;
    for (auto _ : state)
        benchmark::DoNotOptimize(r = esegui(p));
    conta(state, r);
}
BENCHMARK(BM_DieciNumeriTutteLeRuote)->Unit(benchmark::kMillisecond);

void BM_TabellaDiUnAmboSulCasoPeggiore(benchmark::State &state)
{
    const RisultatoScansione r = esegui(parametri(50, true));
    ParametriTabella p;
    p.combinazione = testoNumeri({1, 10});
    p.ultimoStorico = static_cast<int>(bench::archivioReale().size());
    p.ruote.fill(true);
    for (auto _ : state) {
        QFile f(cartellaReale().percorso(FileSortite));
        f.open(QIODevice::ReadOnly);
        const TabellaCombinazione t = costruisciTabella(f, p);
        scriviFileTesto(cartellaReale().percorso(FileTabella), codificaTabella(t, p.combinazione));
        benchmark::DoNotOptimize(t.righe.size());
    }
}
BENCHMARK(BM_TabellaDiUnAmboSulCasoPeggiore)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
