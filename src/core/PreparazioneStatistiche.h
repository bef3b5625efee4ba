#pragma once
// The statistics update that follows every change of the draw archive
// (archiving a draw, both updates, the complete rebuild), staged on the same
// atomic write as the archive files so that they change together.

#include "Archivio.h"
#include "CartellaProgramma.h"
#include "ScritturaAtomica.h"

namespace karvel
{

enum class InizioStatistiche {
    DaiFile, // the counters of the folder's files, brought forward
    DaZero,  // every counter from zero: pair keys anew, group texts and counts kept
};

// Stages on `scrittura` the pair statistics and, when its file exists, the
// group statistics of the folder brought up to date for the draws
// primo..ultimo of `archivio`, pairs first. Records beyond those the update
// writes are kept as they were (except the pairs started from zero). The
// whole archive from zero (the complete rebuild) writes the group file in
// any case: where it is missing, with the program's own groups. Gives the
// number of group records staged.
int preparaStatistiche(ScritturaAtomica &scrittura, const CartellaProgramma &cartella, const Estrazioni &archivio, int primo,
                       int ultimo, InizioStatistiche inizio = InizioStatistiche::DaiFile);

} // namespace karvel
