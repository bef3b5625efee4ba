/*
 * Returns the user's writable data or cache folder. A relative XDG_DATA_HOME or XDG_CACHE_HOME is
 * replaced by the home-based default with the organisation and application names appended. Every
 * other location kind goes straight to QStandardPaths.
 */
#include "CartelleUtente.h"

#include <QCoreApplication>
#include <QDir>

namespace karvel
{

QString cartellaUtente(QStandardPaths::StandardLocation tipo)
{
    const char *variabile = nullptr;
    QString predefinita;
    switch (tipo) {
    case QStandardPaths::AppDataLocation:
    case QStandardPaths::AppLocalDataLocation:
        variabile = "XDG_DATA_HOME";
        predefinita = QStringLiteral(".local/share");
        break;
    case QStandardPaths::CacheLocation:
        variabile = "XDG_CACHE_HOME";
        predefinita = QStringLiteral(".cache");
        break;
    default:
        break;
    }
    // In test mode the variables are not consulted and Qt's test folders are used.
    if (variabile && !QStandardPaths::isTestModeEnabled()) {
        const QString valore = qEnvironmentVariable(variabile);
        if (!valore.isEmpty() && QDir::isRelativePath(valore)) {
            QString cartella = QDir::homePath() + QLatin1Char('/') + predefinita;
            // Organisation, then application name, each appended only when it is set.
            for (const QString &nome : {QCoreApplication::organizationName(), QCoreApplication::applicationName()})
                if (!nome.isEmpty())
                    cartella += QLatin1Char('/') + nome;
            return cartella;
        }
    }
    // An unset or absolute variable, or a kind with no variable, is left to Qt.
    return QStandardPaths::writableLocation(tipo);
}

} // namespace karvel
