#pragma once
// Writing a whole text file (reports, exports) safely.

#include <QByteArray>
#include <QString>

namespace karvel
{

// Writes a text file whole, creating its folder when missing. The file at
// `percorso` is replaced only once the new content is completely written; on
// failure the old file (if any) is still there and `errore` says why.
bool scriviFileTesto(const QString &percorso, const QByteArray &contenuto, QString *errore = nullptr);

} // namespace karvel
