#pragma once
// The cases of the STEALTH methods. A case is a draw of the period in which
// the spy number came out on two wheels at different extraction positions;
// from the spy number and two addends come the four forecast numbers (the
// ambata N0, its partners N1 and N2, and N3, which closes the lunghetta).
//
// The search takes one spy number and the last case wheel, so that the AMBO
// REALE methods (every spy number, the ten traditional wheels or all eleven)
// run it too.

#include "MaschereStealth.h"
#include "core/Archivio.h"

#include <QString>
#include <array>
#include <vector>

namespace karvel
{

struct CasoStealth {
    int storico = 0;
    QString data; // dd/mm/yyyy as stored
    int ruota1 = 0, ruota2 = 0;
    int numero1 = 0, numero2 = 0;       // the spy number on each wheel
    int posizione1 = 0, posizione2 = 0; // its extraction position on each wheel (P1, P2)

    // The 39-character case line: storico in 5, blank, date, blank, the wheels
    // in 3 each, then number(position) for each wheel: "  987 05/01/1957   1  5  7(  2)  7(  4)".
    QString riga() const;
    bool operator==(const CasoStealth &) const = default;
};

// Every case of `spia` in the draws primo..ultimo, by storico, then first
// wheel, second wheel, first position and second position. The first wheel
// runs 1..ultimaRuota-1 and the second up to `ultimaRuota` (11 with
// NAZIONALE, 10 for the traditional wheels alone). The draws must lie within the masks.
std::vector<CasoStealth> cercaCasiStealth(const Estrazioni &archivio, const MaschereStealth &maschere, int primo, int ultimo,
                                          int spia, int ultimaRuota);

// The forecast numbers of a run: N0 = spia + first addend, N1 < N2 the sum
// spia + second addend and its Vertibile, N3 the Vertibile of N0 (sums above 90 lose 90).
struct NumeriPrevisioneStealth {
    std::array<int, 4> n{};
    int ambata() const { return n[0]; }
    bool operator==(const NumeriPrevisioneStealth &) const = default;
};
NumeriPrevisioneStealth numeriPrevisioneStealth(int spia, int primoAddendo, int secondoAddendo);

} // namespace karvel
