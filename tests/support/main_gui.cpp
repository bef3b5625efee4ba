#include "app/Aree.h"
#include "widgets/RegistroFinestre.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Every test starts with the program's window registry as at start-up.
class RegistroPerOgniTest : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo &) override { karvel::registroFinestre().ripristinaPredefinite(); }
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid()) {
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }
    // Whatever a test keeps in the user's cache folder stays in a folder of its own.
    QTemporaryDir cache;
    if (cache.isValid())
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    karvel::registraFinestreProgramma(karvel::registroFinestre());
    ::testing::UnitTest::GetInstance()->listeners().Append(new RegistroPerOgniTest);
    return RUN_ALL_TESTS();
}
