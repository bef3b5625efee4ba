#include "core/CartelleUtente.h"
#include "support/AmbienteTemporaneo.h"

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
    QStringList scelte;
    {
        test::AmbienteTemporaneo ambiente("Karvel");
        ambiente.imposta("HOME", QFile::encodeName(casa.path()));
        for (const QByteArray &valore : {QFile::encodeName(cache.path()), QByteArray("cache-utente")}) {
            ambiente.imposta("XDG_CACHE_HOME", valore);
            scelte << cartellaUtente(QStandardPaths::CacheLocation);
        }
    }
    EXPECT_EQ(scelte, (QStringList{cache.filePath("Karvel"), casa.filePath(".cache/Karvel")}));
}
