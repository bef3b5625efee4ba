#pragma once
// The ready program folder that the build lays out from the shipped text
// archive (build/bin, where ./scripts/run.sh starts the program). The build
// lays it out again whenever the program is relinked; it must never put the
// shipped archive back over the draws the user archived there. Each layout
// leaves a fingerprint of the data files it wrote (kept outside the folder);
// a folder whose data files no longer match it, or one with data files and no
// fingerprint, belongs to the user and is left as it is.

#include "core/CartellaProgramma.h"

#include <QString>

namespace karvel
{

enum class EsitoCartellaPronta {
    Preparata,         // laid out from the text archive
    LasciataAllUtente, // data files changed since the last layout: nothing touched
    Errore,            // the text could not be copied or rebuilt
};

// Lays out `cartella` from the text archive `testo` unless the folder's data
// files differ from those of the last layout fingerprinted in `impronta`.
// `dettaglio` says what was done or why not.
EsitoCartellaPronta preparaCartellaPronta(const QString &testo, const CartellaProgramma &cartella, const QString &impronta,
                                          QString *dettaglio = nullptr);

} // namespace karvel
