#include "FileTesto.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace karvel
{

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
    QSaveFile f(percorso);
    if (!f.open(QIODevice::WriteOnly))
        return fallisci(f.errorString());
    if (f.write(contenuto) != contenuto.size()) {
        const QString motivo = f.errorString();
        f.cancelWriting();
        return fallisci(motivo);
    }
    if (!f.commit())
        return fallisci(f.errorString());
    return true;
}

} // namespace karvel
