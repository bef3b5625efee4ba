/*
 * Resolves a name inside the program folder one component at a time. Each component takes the
 * exact entry when it exists, then an existing entry that differs only in letter case, and
 * otherwise the spelling as given, which suits files not yet made.
 */
#include "CartellaProgramma.h"

#include <QDir>
#include <QFileInfo>

namespace karvel
{

CartellaProgramma::CartellaProgramma(QString radice) : radice_(QDir::cleanPath(std::move(radice)))
{
}

QString CartellaProgramma::percorso(const QString &nome) const
{
    // Walk the name one component at a time, taking an existing entry whose
    // name differs only in letter case when there is one.
    QString corrente = radice_;
    // Backslashes become slashes and empty pieces are dropped, so a name written with backslashes
    // or doubled slashes walks the same components.
    const QStringList parti =
        QString(nome).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &parte : parti) {
        const QString esatto = corrente + QLatin1Char('/') + parte;
        if (QFileInfo::exists(esatto)) {
            corrente = esatto;
            continue;
        }
        QString trovato;
        const QDir dir(corrente);
        if (dir.exists()) {
            // Hidden and system entries are included so that a case variant of such a file is
            // found too.
            const QStringList voci = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            for (const QString &v : voci) {
                if (v.compare(parte, Qt::CaseInsensitive) == 0) {
                    trovato = v;
                    break;
                }
            }
        }
        // With no match the name keeps its spelling, and later components then look inside a
        // folder that does not exist, so they keep theirs too.
        corrente += QLatin1Char('/') + (trovato.isEmpty() ? parte : trovato);
    }
    return corrente;
}

bool CartellaProgramma::esiste(const QString &nome) const
{
    return QFileInfo::exists(percorso(nome));
}

} // namespace karvel
