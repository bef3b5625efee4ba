// Wheeling systems (target: each under 50 ms; the largest check within a second):
//  - the terno integrity test of 59 positions (32,509 combinations), on 570
//    terzine (every {a, b, c} of 0..58 with a + b + c a multiple of 59), with
//    and without the text of the lines; beside it the scan of every sequence
//    for every combination that the list of lines was first computed with;
//  - the largest check the editor can ask for: the quaderna of 90 positions
//    (2,555,190 combinations) on 32,767 decine (the most sequences a system
//    holds), and its list sorted by frequency;
//  - the development of the largest shipped system on 20 numbers, lines
//    included.

#include "tables_systems/motore/IntegritaSistema.h"
#include "tables_systems/motore/SistemiRidotti.h"
#include "tables_systems/motore/SviluppoSistema.h"

#include <QFile>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <numeric>
#include <random>

using namespace karvel;

namespace
{

std::vector<std::vector<int>> terzine59()
{
    std::vector<std::vector<int>> s;
    for (int a = 0; a < 59; ++a)
        for (int b = a + 1; b < 59; ++b)
            for (int c = b + 1; c < 59; ++c)
                if ((a + b + c) % 59 == 0)
                    s.push_back({a + 1, b + 1, c + 1});
    return s;
}

void BM_IntegritaTerno59(benchmark::State &state)
{
    const auto s = terzine59();
    for (auto _ : state) {
        const EsitoIntegrita e = verificaIntegrita(59, 3, s);
        benchmark::DoNotOptimize(e.righe.data());
    }
    state.counters["sequenze"] = static_cast<double>(s.size());
}

void BM_IntegritaTerno59ConRighe(benchmark::State &state)
{
    const auto s = terzine59();
    for (auto _ : state) {
        const EsitoIntegrita e = verificaIntegrita(59, 3, s);
        QStringList righe;
        righe.reserve(static_cast<qsizetype>(e.righe.size()));
        for (const RigaIntegrita &r : e.righe)
            righe << rigaIntegrita(3, r);
        benchmark::DoNotOptimize(righe.data());
    }
}

// The first way: for each combination, every sequence scanned for it.
void BM_IntegritaTerno59ScansioneDiretta(benchmark::State &state)
{
    const auto s = terzine59();
    for (auto _ : state) {
        std::vector<int> f;
        f.reserve(32509);
        for (int a = 1; a <= 59; ++a)
            for (int b = a + 1; b <= 59; ++b)
                for (int c = b + 1; c <= 59; ++c) {
                    int n = 0;
                    for (const auto &q : s) {
                        int colpi = 0;
                        for (int x : q)
                            colpi += x == a || x == b || x == c;
                        n += colpi == 3;
                    }
                    f.push_back(n);
                }
        benchmark::DoNotOptimize(f.data());
    }
}

// 32,767 decine of 1..90, each of ten different positions, from a fixed seed.
std::vector<std::vector<int>> decine32767()
{
    std::mt19937 rng(90);
    std::vector<std::vector<int>> s(32767);
    for (auto &q : s) {
        std::vector<int> numeri(90);
        std::iota(numeri.begin(), numeri.end(), 1);
        std::shuffle(numeri.begin(), numeri.end(), rng);
        q.assign(numeri.begin(), numeri.begin() + 10);
    }
    return s;
}

void BM_IntegritaQuaderna90(benchmark::State &state)
{
    const auto s = decine32767();
    for (auto _ : state) {
        const EsitoIntegrita e = verificaIntegrita(90, 4, s);
        benchmark::DoNotOptimize(e.righe.data());
    }
    state.counters["combinazioni"] = 2555190;
}

void BM_OrdinaQuaderna90(benchmark::State &state)
{
    const EsitoIntegrita e = verificaIntegrita(90, 4, decine32767());
    for (auto _ : state) {
        state.PauseTiming();
        EsitoIntegrita copia = e;
        state.ResumeTiming();
        ordinaIntegrita(copia, ChiaveIntegrita::Frequenza, true);
        benchmark::DoNotOptimize(copia.righe.data());
    }
}

SistemaRidotto piuGrande()
{
    QFile f(QStringLiteral(KARVEL_SOURCE_DIR "/data/SistemiRidotti.Txt"));
    const auto sistemi = f.open(QIODevice::ReadOnly) ? leggiSistemiRidotti(f.readAll()) : std::nullopt;
    SistemaRidotto m;
    if (sistemi)
        for (const SistemaRidotto &s : *sistemi)
            if (s.sequenze.size() * static_cast<std::size_t>(s.k) > m.sequenze.size() * static_cast<std::size_t>(m.k))
                m = s;
    return m;
}

void BM_SviluppoSistemaPiuGrande(benchmark::State &state)
{
    const SistemaRidotto s = piuGrande();
    if (s.sequenze.empty()) {
        state.SkipWithError("data/SistemiRidotti.Txt unreadable");
        return;
    }
    std::vector<int> scelti;
    for (int k = 0; k < s.n; ++k)
        scelti.push_back(90 - 4 * k);
    for (auto _ : state) {
        const EsitoSviluppo e = sviluppaSistema(s.n, scelti, s.sequenze);
        QStringList righe;
        for (std::size_t i = 0; i < e.sviluppo->righe.size(); ++i)
            righe << rigaSviluppo(static_cast<int>(i + 1), e.sviluppo->righe[i]);
        benchmark::DoNotOptimize(righe.data());
    }
    state.counters["sequenze"] = static_cast<double>(s.sequenze.size());
    state.counters["numeri"] = s.n;
}

} // namespace

BENCHMARK(BM_IntegritaTerno59)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IntegritaTerno59ConRighe)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IntegritaTerno59ScansioneDiretta)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_IntegritaQuaderna90)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrdinaQuaderna90)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SviluppoSistemaPiuGrande)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
