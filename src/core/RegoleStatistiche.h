#pragma once
// The rules shared by the draw-by-draw update of the statistics and their
// computation from zero: what one hit of a pair does to a wheel's values, and
// the wheels a draw has.

#include "Dominio.h"
#include "Record.h"

#include <algorithm>
#include <array>

namespace karvel::regole
{

// A hit of a pair in draw `estrazione` (the NAZIONALE draw number on wheel 11).
inline void esitoAmbo(RecordAmbo::Valori &v, int estrazione, int numeroAnno)
{
    v.numeroAnno = static_cast<int16_t>(numeroAnno);
    v.frequenza = static_cast<int16_t>(v.frequenza + 1);
    v.ritardoMassimo = static_cast<int16_t>(std::max<int>(v.ritardoMassimo, estrazione - v.ultimaUscita - 1));
    v.ultimaUscita = static_cast<int16_t>(estrazione);
}

// Wins C(k, t) of kind t for k numbers out together, k and t 0..5.
inline constexpr auto Vincite = [] {
    std::array<std::array<int, 6>, 6> c{};
    for (int k = 0; k <= 5; ++k) {
        c[static_cast<std::size_t>(k)][0] = 1;
        for (int t = 1; t <= k; ++t)
            c[static_cast<std::size_t>(k)][static_cast<std::size_t>(t)] =
                c[static_cast<std::size_t>(k)][static_cast<std::size_t>(t - 1)] * (k - t + 1) / t;
    }
    return c;
}();

// The last wheel of a draw: NAZIONALE only after its base.
inline int ultimaRuota(int storico)
{
    return storico > BaseNazionale ? RuotaNazionale : 10;
}

} // namespace karvel::regole
