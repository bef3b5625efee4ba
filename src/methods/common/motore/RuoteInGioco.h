#pragma once
// The twin and the diametral wheel of a traditional wheel, and the play
// wheels of a DIAMETRALE GEMELLA case (its two wheels with their twins and
// diametrals), with the line that names them.

#include <QString>
#include <cstdint>

namespace karvel
{

// Twin wheel of w (1..10): 11 - w. 0 outside 1..10.
int RuotaGemella(int ruota);
// Diametral wheel of w (1..10): w + 5 up to MILANO, w - 5 from NAPOLI. 0 outside 1..10.
int RuotaDiametrale(int ruota);

// A set of wheels 1..10: bit w for wheel w.
using InsiemeRuote = uint16_t;
inline bool contieneRuota(InsiemeRuote insieme, int ruota)
{
    return ruota >= 1 && ruota <= 10 && ((insieme >> ruota) & 1u) != 0;
}

// The play wheels of a case on r1 and r2 (both 1..10): the two wheels, their
// twins and their diametrals, each wheel once.
InsiemeRuote RuoteInGioco(int ruota1, int ruota2);

// Each wheel of the set, ascending, by its name without trailing blanks and
// followed by " / ": "BARI / MILANO / NAPOLI / VENEZIA / ".
QString rigaRuoteInGioco(InsiemeRuote insieme);

} // namespace karvel
