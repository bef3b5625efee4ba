#include "FileTesto.h"

#include "FileSicuro.h"

#include <QDir>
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

bool scriviFileTesto(const QString &percorso, const QByteArray &contenuto, QString *errore)
{
    auto fallisci = [&](const QString &motivo) {
        if (errore)
            *errore = motivo;
        return false;
    };
    const QString cartella = QFileInfo(percorso).absolutePath();
    if (!QDir().mkpath(cartella))
        return fallisci(QStringLiteral("impossibile creare la cartella %1").arg(QDir::toNativeSeparators(cartella)));
    int codice = 0;
    if (!sostituisciFile(percorso, contenuto, &codice))
        return fallisci(qt_error_string(codice));
    return true;
}

} // namespace karvel
