/*
 * Turns lines into Windows-1252 text with CR LF line ends, and writes a text file whole: its
 * folder is made first, then the file is replaced through sostituisciFile.
 */
#include "FileTesto.h"

#include "FileSicuro.h"

#include <QFileInfo>
#include <QStringEncoder>

namespace karvel
{

QByteArray rigaWindows(const QString &riga)
{
    QStringEncoder cp1252("windows-1252");
    QByteArray b = cp1252.encode(riga);
    if (!cp1252.hasError())
        return b;
    // Outside the code page: one "?" for each character that cannot be written.
    b.clear();
    for (const QChar c : riga) {
        // A fresh encoder is used for each character, so a failure marks only that character:
        // "a→b" becomes "a?b".
        QStringEncoder uno("windows-1252");
        const QByteArray x = uno.encode(QString(c));
        b += uno.hasError() ? QByteArray("?") : x;
    }
    return b;
}

QByteArray testoWindows(const QStringList &righe)
{
    QByteArray out;
    for (const QString &riga : righe) {
        out += rigaWindows(riga);
        out += "\r\n";
    }
    return out;
}

EsitoScrittura scriviFileTesto(const QString &percorso, const QByteArray &contenuto, QString *errore)
{
    // The folder comes first, since a missing folder would make the replacement fail.
    EsitoScrittura esito = creaCartella(QFileInfo(percorso).absolutePath());
    if (esito.ok())
        esito = sostituisciFile(percorso, contenuto);
    if (!esito.ok() && errore)
        *errore = testoCausa(esito);
    return esito;
}

} // namespace karvel
