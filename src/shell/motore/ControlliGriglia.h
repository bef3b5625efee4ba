#pragma once
// The 55 number boxes of the insertion window: box k (1..55) holds the number
// of wheel (k-1)/5+1 at position (k-1)%5+1. The rules of a single box and the
// checks over the whole grid.

#include "core/Record.h"

#include <QString>
#include <array>
#include <vector>

namespace karvel
{

using GrigliaNumeri = std::array<int, NumeriPerEstrazione>; // box k at k-1; 0 for an empty box

// Change rule of a box: whether it keeps its text. Above 90 is emptied; with
// the zero check on, so is 0.
bool valoreCasellaAmmesso(int valore, bool controlloZeri);

// The text of a box that has been left: right-aligned in four characters.
QString testoCasellaAllineato(const QString &testo);

struct EsitoControlliGriglia {
    std::vector<int> doppi; // boxes (1..55) whose number already occurred earlier on the same wheel
    bool zeri = false;      // a box holds 0 (zero check on)
    bool ok() const { return doppi.empty() && !zeri; }
};

// The checks that are switched on; a check that is off finds no fault.
// An empty box (0) is no number, so it is never a duplicate.
EsitoControlliGriglia controllaGriglia(const GrigliaNumeri &griglia, bool controlloDoppi, bool controlloZeri);

// Boxes 1..50 equal to the same slots of `ultima`.
int numeriUgualiAllUltima(const GrigliaNumeri &griglia, const RecordEstrazione &ultima);
// More than 45 of those 50 are equal: the draw is already in the archive.
bool estrazioneGiaPresente(const GrigliaNumeri &griglia, const RecordEstrazione &ultima);

} // namespace karvel
