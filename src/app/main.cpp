#include "UscitaAlPrimoDisegno.h"
#include "shell/Form00.h"

#include <QApplication>
#include <QFont>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Karvel"));
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 9));
    karvel::Form00 finestra{karvel::CartellaProgramma(QCoreApplication::applicationDirPath())};
    if (!finestra.caricamento())
        return 0;
    karvel::UscitaAlPrimoDisegno::installaSeRichiesta(finestra);
    finestra.show();
    return QApplication::exec();
}
