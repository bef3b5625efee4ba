// The background picture's cache: one file for each key, the few used last
// kept, and no file written through a link in its place.

#include "shell/motore/CacheSfondo.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace karvel;

namespace
{

QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Sets the time of a file `secondi` seconds before now.
void invecchia(const QString &percorso, int secondi)
{
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-secondi), QFileDevice::FileModificationTime));
}

QStringList fileCache(const QString &cartella)
{
    QStringList nomi = QDir(cartella).entryList({QStringLiteral("KarvelSfondo*.Cache")}, QDir::Files | QDir::System);
    nomi.sort();
    return nomi;
}

} // namespace

// Two builds of the program (keys that differ in the executable's size) keep
// a file each. Before, every build wrote the one file "KarvelSfondo.Cache"
// and each start of the other build drew its picture again over it.
TEST(CacheSfondo, UnFilePerChiave)
{
    QTemporaryDir d;
    const QByteArray pixel(400, 'p'), altri(400, 'q');
    const QString a = percorsoCacheSfondo(d.path(), "build a"), b = percorsoCacheSfondo(d.path(), "build b");
    EXPECT_NE(a, b);
    EXPECT_EQ(a, percorsoCacheSfondo(d.path(), "build a"));
    EXPECT_TRUE(QFileInfo(a).fileName().startsWith(QStringLiteral("KarvelSfondo-")));
    EXPECT_EQ(QFileInfo(a).fileName().size(), QStringLiteral("KarvelSfondo-0123456789abcdef.Cache").size());
    ASSERT_TRUE(scriviCacheSfondo(a, "build a", pixel));
    ASSERT_TRUE(scriviCacheSfondo(b, "build b", altri));
    EXPECT_EQ(leggiCacheSfondo(a, "build a", 400), pixel);
    EXPECT_EQ(leggiCacheSfondo(b, "build b", 400), altri);
    EXPECT_FALSE(leggiCacheSfondo(a, "build b", 400));
    EXPECT_TRUE(percorsoCacheSfondo(QString(), "build a").isEmpty());
}

// The folder keeps the files used last (a file read counts as used); the
// file of the earlier releases goes at the first write; nothing else of the
// folder is touched, and a link among the cache's names is removed as a link.
TEST(CacheSfondo, TenutiIFileUsatiPerUltimi)
{
    QTemporaryDir d;
    const QByteArray pixel(64, 'p');
    auto chiave = [](int k) { return QByteArray("chiave ") + QByteArray::number(k); };
    auto percorso = [&](int k) { return percorsoCacheSfondo(d.path(), chiave(k)); };
    QFile vecchio(QDir(d.path()).filePath(QStringLiteral("KarvelSfondo.Cache")));
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    vecchio.close();
    QTemporaryDir fuori;
    const QString appunti = QDir(fuori.path()).filePath(QStringLiteral("appunti.txt"));
    QFile f(appunti);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("note") == 4);
    f.close();
    const QString link = QDir(d.path()).filePath(QStringLiteral("KarvelSfondo-link.Cache"));
    ASSERT_TRUE(QFile::link(appunti, link));
    const timespec tempi[2] = {{QDateTime::currentSecsSinceEpoch() - 2000, 0}, {QDateTime::currentSecsSinceEpoch() - 2000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(link).constData(), tempi, AT_SYMLINK_NOFOLLOW), 0);
    ASSERT_TRUE(QFile::link(appunti, QDir(d.path()).filePath(QStringLiteral("altro.Cache"))));

    // Six keys, each older than the next: the four written last stay.
    for (int k = 0; k < 6; ++k) {
        ASSERT_TRUE(scriviCacheSfondo(percorso(k), chiave(k), pixel));
        invecchia(percorso(k), 1000 - k);
    }
    QStringList attesi;
    for (int k : {2, 3, 4, 5})
        attesi << QFileInfo(percorso(k)).fileName();
    attesi.sort();
    EXPECT_EQ(fileCache(d.path()), attesi);
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_EQ(leggi(appunti), QByteArray("note"));
    EXPECT_TRUE(QFileInfo(QDir(d.path()).filePath(QStringLiteral("altro.Cache"))).isSymLink());

    // Key 2 read again: key 3 is now the one used longest ago.
    ASSERT_TRUE(leggiCacheSfondo(percorso(2), chiave(2), pixel.size()));
    ASSERT_TRUE(scriviCacheSfondo(percorso(6), chiave(6), pixel));
    attesi.clear();
    for (int k : {2, 4, 5, 6})
        attesi << QFileInfo(percorso(k)).fileName();
    attesi.sort();
    EXPECT_EQ(fileCache(d.path()), attesi);
}

// A link planted where a picture goes, to a file of the user: the link is
// replaced by the picture, the user's file keeps its bytes.
TEST(CacheSfondo, UnLinkAlPostoDelFileVieneSostituito)
{
    QTemporaryDir d, fuori;
    const QString appunti = QDir(fuori.path()).filePath(QStringLiteral("appunti.txt"));
    QFile f(appunti);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(QByteArray(390, 'n')) == 390);
    f.close();
    const QString p = percorsoCacheSfondo(d.path(), "chiave");
    ASSERT_TRUE(QFile::link(appunti, p));
    EXPECT_FALSE(leggiCacheSfondo(p, "chiave", 100));
    ASSERT_TRUE(scriviCacheSfondo(p, "chiave", QByteArray(100, 'p')));
    EXPECT_EQ(leggi(appunti), QByteArray(390, 'n'));
    EXPECT_FALSE(QFileInfo(p).isSymLink());
    EXPECT_EQ(leggiCacheSfondo(p, "chiave", 100), QByteArray(100, 'p'));
}
