#pragma once
// The cases of the STEALTH methods and their outcomes. A case is a draw of the
// period in which the spy number came out on two wheels at different
// extraction positions; from the spy number and two addends come the four
// forecast numbers (the ambata N0, its partners N1 and N2, and N3, which
// closes the lunghetta); each case is followed over the colpi after it and is
// in play, negative or positive by its ambata.
//
// The search takes one spy number and the last case wheel, so that the AMBO
// REALE methods (every spy number, the ten traditional wheels or all eleven)
// run it too; the classification takes the ambate of each case for the same reason.

#include "MaschereStealth.h"
#include "core/Archivio.h"

#include <QString>
#include <array>
#include <functional>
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

enum class EsitoStealth { InGioco = 0, Negativo = 1, Positivo = 2 };

// One occurrence of an ambata on a case wheel within the play window.
struct AmbataSortitaStealth {
    int storico = 0; // of the case draw
    int ruota = 0;
    int ambata = 0;
    int numero = 0;        // the number drawn, equal to the ambata
    int posizione = 0;     // its extraction position
    int posizioneSpia = 0; // the spy's position on the case wheel of the ambata's index (P1 for the first)

    // 20 characters: storico in 5, then the other five fields in 3 each.
    QString riga() const;
    bool operator==(const AmbataSortitaStealth &) const = default;
};

struct ClassificazioneStealth {
    std::vector<EsitoStealth> esiti;           // per case, in the order of the case table
    std::array<std::vector<int>, 3> classi;    // the case indexes of each class, in the order the pass met them
    std::vector<AmbataSortitaStealth> sortite; // every occurrence, in the order the pass met them
    int conteggio(EsitoStealth e) const { return static_cast<int>(classi[static_cast<std::size_t>(e)].size()); }
};

// The ambate followed for a case (STEALTH: N0 alone).
using AmbateCaso = std::function<std::vector<int>(const CasoStealth &)>;

// Follows every case over the draws D+1..D+colpi that the archive holds, on
// its first wheel then its second, each ambata in turn, draw by draw and
// position by position. Positive when an ambata came out; otherwise in play
// when D > archive draws - colpi, negative when not. `dallUltimo`: the cases
// are taken from the last to the first.
ClassificazioneStealth classificaCasiStealth(const MaschereStealth &maschere, const Estrazioni &archivio,
                                             const std::vector<CasoStealth> &casi, const AmbateCaso &ambate, int colpi,
                                             bool dallUltimo);

} // namespace karvel
