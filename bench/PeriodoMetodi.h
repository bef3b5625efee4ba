#pragma once
// What the benchmarks of the forecasting methods share: the month index of
// the real archive, built once, and the floor they are measured against, one
// pass over the draws of a period of months reading every number once.

#include "ArchivioReale.h"
#include "methods/common/motore/IndiceMesi.h"

#include <benchmark/benchmark.h>

namespace karvel::bench
{

inline const IndiceMesi &indiceReale()
{
    static const IndiceMesi i = costruisciIndiceMesi(archivioReale());
    return i;
}

// The floor over the last `mesi` months (0: every month of the archive).
inline void letturaPeriodo(benchmark::State &state, int mesi)
{
    const std::optional<PeriodoStorico> periodo =
        PeriodoMetodo(indiceReale(), mesi > 0 ? mesi : static_cast<int>(indiceReale().size()));
    if (!periodo) {
        state.SkipWithError("archive not available");
        return;
    }
    for (auto _ : state) {
        long somma = 0;
        for (int s = periodo->primo; s <= periodo->ultimo; ++s)
            for (const int16_t n : archivioReale()[static_cast<std::size_t>(s - 1)].numeri)
                somma += n;
        benchmark::DoNotOptimize(somma);
    }
}

} // namespace karvel::bench
