#pragma once
// The consistency check of the data files, made at start-up and before any
// change is written on top of them: the exact length of every record file,
// the index files against the draw archive, the last draw sound, and every
// value of the pair and group statistics within what the archive allows.
// The two statistics files must be there: an update or an archiving brings
// their counts forward, and on a missing file would write counts of the new
// draws alone (a missing draw archive or index reads as an empty archive,
// which a first update fills).
// Lengths are checked before anything is read, so an oversized file is
// refused without being loaded. A folder that fails the check gets no update
// and no archiving: only the complete rebuild mends it.

#include "CartellaProgramma.h"

#include <QStringList>

namespace karvel
{

struct Coerenza {
    QStringList problemi;    // short Italian sentences, the first fault first
    bool incompleta = false; // the first fault is a missing file, not a damaged one
    bool ok() const { return problemi.isEmpty(); }
};

// An interrupted change is completed first (see ScritturaAtomica).
Coerenza controllaCoerenza(const CartellaProgramma &cartella);

// The three lines of the notice that reports an inconsistent folder: what,
// the first fault, and the remedy.
QStringList righeIncoerenza(const Coerenza &coerenza);

} // namespace karvel
