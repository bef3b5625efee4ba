// Speed of the complete rebuild on the real archive, against:
//  - the floor: reading Archivio.Txt and writing the same output bytes through
//    the same atomic writer as the rebuild (new file beside, then swapped in),
//    no computation;
//  - the record-by-record algorithm read literally (one record read or written
//    at a time through an open file), timed on a slice of the groups and pairs
//    and scaled to all of them;
//  - the statistics update for one new draw.
// Prints rebuild/floor (wall and CPU time of the whole process, worker threads
// included) and literal/rebuild at the end; with --benchmark_repetitions the
// ratios are taken from the medians.

#include "ArchivioReale.h"
#include "SupportoBench.h"
#include "core/Archivio.h"
#include "core/ArchivioTesto.h"
#include "core/FileRecord.h"
#include "core/GruppiClassici.h"
#include "core/ScritturaAtomica.h"
#include "core/Statistiche.h"
#include "core/StatisticheRicostruite.h"
#include "maintenance/motore/RicostruzioneArchivi.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <set>

using namespace karvel;

namespace
{

using Cartella = bench::CartellaDaRicostruire;

// The six files a rebuild writes. The floor reads them once after a rebuild and rewrites exactly
// these bytes on each iteration.
const QStringList kUscite = {CartellaProgramma::Archivio,          CartellaProgramma::IndiceEstrazioni,
                             CartellaProgramma::TabellaMesi,       CartellaProgramma::IndiceAnni,
                             CartellaProgramma::StatisticheGruppi, CartellaProgramma::StatisticheAmbi};

// The folder is set up once, outside the loop, so each iteration times only a complete rebuild on
// it. main divides this time by BM_Pavimento's.
void BM_Ricostruzione(benchmark::State &state)
{
    Cartella c;
    for (auto _ : state) {
        const EsitoRicostruzione e = ricostruisciArchivi(c.cartella);
        if (!e.ok())
            state.SkipWithError("rebuild failed");
    }
}

// The parts of the rebuild: reading the text archive, the two statistics files.
void BM_LetturaTesto(benchmark::State &state)
{
    // The text is read from disk once, before the loop, so only the parsing is timed.
    const QByteArray testo = bench::testoArchivioReale();
    for (auto _ : state)
        benchmark::DoNotOptimize(leggiArchivioTesto(testo).archivio.size());
}

void BM_StatisticheRicostruite(benchmark::State &state)
{
    const Estrazioni &archivio = bench::archivioReale();
    const QByteArray gruppi = codificaTutti(recordGruppiClassici());
    for (auto _ : state)
        benchmark::DoNotOptimize(ricostruisciStatistiche(gruppi, archivio).ambi.size());
}

// The same two files through the draw-by-draw update from cleared counters,
// as the archiving and the updates apply it (and as the rebuild did before).
void BM_StatistichePassoPasso(benchmark::State &state)
{
    const Estrazioni &archivio = bench::archivioReale();
    const std::vector<RecordGruppo> classici = recordGruppiClassici();
    // All draws, from 1 to n, go into the step-by-step update below, the same range the rebuilt
    // statistics cover.
    const int n = static_cast<int>(archivio.size());
    for (auto _ : state) {
        // The copy is taken inside the loop because azzeraGruppi and aggiornaGruppi change the
        // records in place; each iteration must start from the shipped groups.
        std::vector<RecordGruppo> gruppi = classici;
        azzeraGruppi(gruppi);
        aggiornaGruppi(gruppi, archivio, 1, n);
        std::vector<RecordAmbo> ambi = ambiAzzerati();
        aggiornaAmbi(ambi, archivio, 1, n);
        // Both statistics are encoded, so this side does the same encoding work as the rebuilt
        // files.
        benchmark::DoNotOptimize(codificaTutti(gruppi).size() + codificaTutti(ambi).size());
    }
}

void BM_GruppiRicostruiti(benchmark::State &state)
{
    const Estrazioni &archivio = bench::archivioReale();
    const QByteArray gruppi = codificaTutti(recordGruppiClassici());
    for (auto _ : state)
        benchmark::DoNotOptimize(gruppiRicostruiti(gruppi, archivio).size());
}

void BM_AmbiRicostruiti(benchmark::State &state)
{
    const Estrazioni &archivio = bench::archivioReale();
    for (auto _ : state)
        benchmark::DoNotOptimize(ambiRicostruiti(archivio).size());
}

void BM_Pavimento(benchmark::State &state)
{
    // One rebuild before the loop produces the output bytes. After that, each iteration reads the
    // text archive and writes those bytes back with no computation.
    Cartella c;
    ricostruisciArchivi(c.cartella);
    std::map<QString, QByteArray> uscite;
    for (const QString &f : kUscite)
        uscite[f] = bench::leggiFile(c.cartella.percorso(f));
    for (auto _ : state) {
        const QByteArray testo = bench::leggiFile(c.cartella.percorso(CartellaProgramma::ArchivioTesto));
        benchmark::DoNotOptimize(testo.data());
        // A new writer on each iteration: prepara queues every file and esegui swaps them all in,
        // so the atomic replacement is timed as in the rebuild.
        ScritturaAtomica scrittura;
        for (const auto &[nome, bytes] : uscite)
            scrittura.prepara(c.cartella.percorso(nome), bytes);
        if (!scrittura.esegui())
            state.SkipWithError("write failed");
    }
}

// One record at a time through an open file, as a plain reading of the steps would do.
class FileAperto
{
public:
    // Records are numbered from 1, so record n starts at (n-1)*l. With l = 100, record 3 starts at
    // byte 200.
    FileAperto(const QString &p, int l) : f_(p), l_(l) { f_.open(QIODevice::ReadWrite); }
    QByteArray leggi(int n)
    {
        f_.seek(static_cast<qint64>(n - 1) * l_);
        QByteArray b = f_.read(l_);
        // A read past the end of the file comes back short; padding it with zeros to l bytes gives
        // the decoder a full record every time.
        b.resize(l_, '\0');
        return b;
    }
    void scrivi(int n, const QByteArray &b)
    {
        f_.seek(static_cast<qint64>(n - 1) * l_);
        f_.write(b);
    }

private:
    QFile f_;
    int l_;
};

// The literal runs cover only these slices. main scales them by 290/6 for the groups and 4005/60
// for the pairs.
constexpr int kGruppiCampione = 6;
constexpr int kAmbiCampione = 60;

// `Aggiorna` as written: update one kind of one wheel and write the record back at once.
void aggiornaLetterale(FileAperto &gruppi, int r, RecordGruppo &g, int w, int t, int c, int s)
{
    g.valore(w, t, RecordGruppo::Frequenza) += c;
    // d is the distance from the last exit. With the last exit at draw 10 and s = 15, d = 5, so a
    // stored maximum under 5 becomes 4.
    const int d = s - g.valore(w, t, RecordGruppo::UltimaUscita);
    if (g.valore(w, t, RecordGruppo::RitardoMassimo) < d)
        g.valore(w, t, RecordGruppo::RitardoMassimo) = d - 1;
    g.valore(w, t, RecordGruppo::UltimaUscita) = s;
    // Every single update writes the whole record back at once; this per-update write is the cost
    // the literal reading pays.
    gruppi.scrivi(r, codifica(g));
}

void letteraleGruppi(const CartellaProgramma &c, int n)
{
    FileAperto archivio(c.percorso(CartellaProgramma::Archivio), RecordEstrazione::Lunghezza);
    FileAperto gruppi(c.percorso(CartellaProgramma::StatisticheGruppi), RecordGruppo::Lunghezza);
    for (int r = 1; r <= kGruppiCampione; ++r) {
        // Each group record is read once and kept in g across all draws. The archive record,
        // however, is read again from the file for every draw.
        RecordGruppo g = RecordGruppo::leggi(gruppi.leggi(r).constData());
        for (int s = 1; s <= n; ++s) {
            const RecordEstrazione e = RecordEstrazione::leggi(archivio.leggi(s).constData());
            int somme[6] = {};
            // Draws up to BaseNazionale have ten wheels; later draws have an eleventh.
            for (int w = 1; w <= (s > BaseNazionale ? 11 : 10); ++w) {
                int k = 0;
                // k counts how many of the wheel's five numbers appear in the group's text as
                // two-digit strings.
                for (int p = 1; p <= 5; ++p)
                    k += g.testo.contains(dueCifreLatin1(e.numero(w, p))) ? 1 : 0;
                // The loop stops at once when k is 0, because no kind can win without a hit.
                for (int t = 1; t <= 5 && k > 0; ++t) {
                    const int v = vinciteSorte(t, k);
                    if (v > 0) {
                        // Wheel 11 counts its draws from BaseNazionale. For example, with s =
                        // BaseNazionale + 3, the recorded draw is 3.
                        aggiornaLetterale(gruppi, r, g, w, t, v, w == 11 ? s - BaseNazionale : s);
                        if (w < 11)
                            somme[t] += v;
                    }
                }
            }
            // Wheel 0 gets one update per kind, with the wins summed over wheels 1 to 10 only and
            // recorded at draw s.
            for (int t = 1; t <= 5; ++t)
                if (somme[t])
                    aggiornaLetterale(gruppi, r, g, 0, t, somme[t], s);
        }
    }
}

void letteraleAmbi(const CartellaProgramma &c, int n)
{
    FileAperto archivio(c.percorso(CartellaProgramma::Archivio), RecordEstrazione::Lunghezza);
    FileAperto ambi(c.percorso(CartellaProgramma::StatisticheAmbi), RecordAmbo::Lunghezza);
    for (int r = 1; r <= kAmbiCampione; ++r) { // pairs 1-2 .. 1-61
        for (int s = 1; s <= n; ++s) {
            const RecordEstrazione e = RecordEstrazione::leggi(archivio.leggi(s).constData());
            for (int w = 1; w <= (s > BaseNazionale ? 11 : 10); ++w) {
                bool uno = false, due = false;
                for (int p = 1; p <= 5; ++p) {
                    uno |= e.numero(w, p) == 1;
                    due |= e.numero(w, p) == r + 1;
                }
                if (uno && due) {
                    // Unlike the groups, the pair record is read from the file again for each hit,
                    // then written straight back.
                    RecordAmbo a = RecordAmbo::leggi(ambi.leggi(r).constData());
                    auto &v = a.ruote[static_cast<std::size_t>(w)];
                    v.frequenza++;
                    // The gap is s - last - 1. With the last exit at 10 and s = 15, the gap is 4,
                    // kept only if it exceeds the stored maximum.
                    v.ritardoMassimo = static_cast<int16_t>(std::max<int>(v.ritardoMassimo, s - v.ultimaUscita - 1));
                    v.ultimaUscita = static_cast<int16_t>(s);
                    ambi.scrivi(r, codifica(a));
                }
            }
        }
    }
}

void BM_LetteraleGruppi(benchmark::State &state)
{
    Cartella c;
    // The rebuild leaves the binary archive and both statistics files that the literal reading
    // works on.
    ricostruisciArchivi(c.cartella);
    // n comes from the folder's archive file, so the literal runs cover the same draws as the
    // rebuild.
    const int n = contaEstrazioni(c.cartella);
    for (auto _ : state)
        letteraleGruppi(c.cartella, n);
}

void BM_LetteraleAmbi(benchmark::State &state)
{
    Cartella c;
    ricostruisciArchivi(c.cartella);
    const int n = contaEstrazioni(c.cartella);
    for (auto _ : state)
        letteraleAmbi(c.cartella, n);
}

void BM_AggiornaTabelle(benchmark::State &state)
{
    Cartella c;
    // Without this rebuild, AggiornaTabelle would have no rebuilt folder to work on.
    ricostruisciArchivi(c.cartella);
    for (auto _ : state)
        AggiornaTabelle(c.cartella);
}

} // namespace

// The CPU time covers the whole process, so worker threads count toward the rebuild/floor CPU
// ratio.
BENCHMARK(BM_Ricostruzione)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_Pavimento)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_LetturaTesto)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_StatisticheRicostruite)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_StatistichePassoPasso)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_GruppiRicostruiti)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_AmbiRicostruiti)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
// A single pass each: these runs write into the folder's statistics files and take far longer than
// the rest.
BENCHMARK(BM_LetteraleGruppi)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LetteraleAmbi)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AggiornaTabelle)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // The collector keeps each benchmark's times (the medians when repetitions are on) for the
    // ratios below.
    bench::Raccoglitore r;
    benchmark::RunSpecifiedBenchmarks(&r);
    // operator[] yields zeroed times for a benchmark that was filtered out, so the > 0 checks skip
    // its ratio.
    const auto ricostruzione = r.tempi["BM_Ricostruzione"];
    const auto pavimento = r.tempi["BM_Pavimento"];
    if (ricostruzione.reale > 0 && pavimento.reale > 0 && pavimento.cpu > 0) {
        std::printf("\nrebuild / floor, wall time = %.2f\n", ricostruzione.reale / pavimento.reale);
        std::printf("rebuild / floor, CPU time  = %.2f  (target: at most 5)\n", ricostruzione.cpu / pavimento.cpu);
    }
    // This prints how many times slower the step-by-step statistics are than those rebuilt from
    // bits.
    const auto bit = r.tempi["BM_StatisticheRicostruite"], passo = r.tempi["BM_StatistichePassoPasso"];
    if (bit.reale > 0 && passo.reale > 0)
        std::printf("statistics draw by draw / from bits, wall time = %.1f, CPU time = %.1f\n", passo.reale / bit.reale,
                    passo.cpu / bit.cpu);
    // The literal parts ran on slices of the groups and pairs: scale each to all records.
    const double gruppi = r.tempi["BM_LetteraleGruppi"].reale, ambi = r.tempi["BM_LetteraleAmbi"].reale;
    if (ricostruzione.reale > 0 && gruppi > 0 && ambi > 0) {
        // If the 6 groups took 120 ms, all 290 take 120*290/6 = 5800 ms; the pairs scale by
        // 4005/60 in the same way.
        const double letterale = gruppi * (290.0 / kGruppiCampione) + ambi * (4005.0 / kAmbiCampione);
        std::printf("literal, scaled from %d groups and %d pairs = %.1f s\n", kGruppiCampione, kAmbiCampione, letterale / 1e3);
        std::printf("literal / rebuild = %.0f\n", letterale / ricostruzione.reale);
    }
    benchmark::Shutdown();
    return 0;
}
