#pragma once
// Downloading one file from the web into the program folder, synchronously
// on the interface thread: the caller waits, and the window keeps repainting.
// The server's current file is always fetched (no cache is read or written),
// and the local file appears only when the whole answer has arrived: a
// failed, refused, cut or late download leaves no file behind and an
// existing file as it was.

#include <QString>
#include <QUrl>

namespace karvel
{

struct ParametriScaricamento {
    int inattivitaMs = 5000;               // no byte received for this long: failure
    int totaleMs = 30000;                  // the whole download, however slow
    qint64 massimoByte = 16 * 1024 * 1024; // larger answers are refused
};

// True when `indirizzo` (http or https) answered 2xx with its complete body,
// now stored at `percorso`.
bool ScaricaFile(const QUrl &indirizzo, const QString &percorso, const ParametriScaricamento &parametri = {});

} // namespace karvel
