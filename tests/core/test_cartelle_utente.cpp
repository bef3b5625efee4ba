#include "core/CartelleUtente.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace karvel;

// The cache folder of the background picture follows XDG_CACHE_HOME when it
// is an absolute path, and ignores a relative one (which would put the cache
// in whatever folder the program was started from).
TEST(CartelleUtente, CacheSoloDaUnPercorsoAssoluto)
{
    QTemporaryDir cache, casa;
    const QByteArray xdg = qgetenv("XDG_CACHE_HOME");
    const QByteArray home = qgetenv("HOME");
    const QString nome = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName("Karvel");
    qputenv("HOME", QFile::encodeName(casa.path()));
    QStringList scelte;
    for (const QByteArray &valore : {QFile::encodeName(cache.path()), QByteArray("cache-utente")}) {
        qputenv("XDG_CACHE_HOME", valore);
        scelte << cartellaUtente(QStandardPaths::CacheLocation);
    }
    QCoreApplication::setApplicationName(nome);
    for (const auto &[variabile, valore] : {std::pair{"XDG_CACHE_HOME", xdg}, std::pair{"HOME", home}}) {
        if (valore.isNull())
            qunsetenv(variabile);
        else
            qputenv(variabile, valore);
    }
    EXPECT_EQ(scelte, (QStringList{cache.filePath("Karvel"), casa.filePath(".cache/Karvel")}));
}
