#pragma once
// Writing a whole text file (reports, exports) safely.

#include "CausaErrore.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace karvel
{

// One line as Windows-1252 bytes, without its end; a character outside the
// code page is written as "?".
QByteArray rigaWindows(const QString &riga);
// Lines as Windows-1252 bytes, each ended by CR LF.
QByteArray testoWindows(const QStringList &righe);

// Writes a text file whole, creating its folder when missing. The file at
// `percorso` is replaced only once the new content is completely written; on
// failure the old file (if any) is still there, the result holds the errno
// of the call that failed and `errore` says why in the user's words. A
// symbolic link in place of the file is replaced, never written through.
EsitoScrittura scriviFileTesto(const QString &percorso, const QByteArray &contenuto, QString *errore = nullptr);

} // namespace karvel
