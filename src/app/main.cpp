#include "shell/Form00.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Karvel"));
    karvel::Form00 finestra{karvel::CartellaProgramma(QCoreApplication::applicationDirPath())};
    finestra.show();
    return QApplication::exec();
}
