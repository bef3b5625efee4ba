#pragma once
// The rules shared by the draw-by-draw update of the statistics and their
// computation from zero: what one hit of a pair does to a wheel's values, and
// the wheels a draw has.

#include "Dominio.h"
#include "Record.h"

#include <algorithm>

namespace karvel::regole {

// A hit of a pair in draw `estrazione` (the NAZIONALE draw number on wheel 11).
inline void esitoAmbo(RecordAmbo::Valori &v, int estrazione, int numeroAnno)
{
    v.numeroAnno = static_cast<int16_t>(numeroAnno);
    v.frequenza = static_cast<int16_t>(v.frequenza + 1);
    v.ritardoMassimo = static_cast<int16_t>(std::max<int>(v.ritardoMassimo, estrazione - v.ultimaUscita - 1));
    v.ultimaUscita = static_cast<int16_t>(estrazione);
}

// The last wheel of a draw: NAZIONALE only after its base.
inline int ultimaRuota(int storico) { return storico > BaseNazionale ? RuotaNazionale : 10; }

}  // namespace karvel::regole
