#include "core/BloccoCartella.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace karvel;

// One holder at a time: a second one is told who holds the folder, and takes
// it once the first lets go. The lock file goes with its holder.
TEST(BloccoCartella, UnSoloProgrammaPerCartella)
{
    QTemporaryDir cartella;
    const QString file = QDir(cartella.path()).filePath(BloccoCartella::NomeFile);
    auto primo = std::make_unique<BloccoCartella>(cartella.path());
    ASSERT_EQ(primo->prendi(), BloccoCartella::Esito::Preso);
    EXPECT_TRUE(QFile::exists(file));

    BloccoCartella secondo(cartella.path());
    EXPECT_EQ(secondo.prendi(), BloccoCartella::Esito::GiaAperta);
    EXPECT_EQ(secondo.processoProprietario(), QCoreApplication::applicationPid());

    primo.reset();
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(secondo.prendi(), BloccoCartella::Esito::Preso);
}
