// The peer of the start-up benchmark: a Qt Widgets window with one label,
// built and started the way the program is, quitting after its first paint
// under the same environment variable.

#include "app/UscitaAlPrimoDisegno.h"

#include <QApplication>
#include <QFont>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Karvel"));
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 9));
    QLabel finestra(QStringLiteral("Karvel"));
    finestra.resize(800, 600);
    karvel::UscitaAlPrimoDisegno::installaSeRichiesta(finestra);
    finestra.show();
    return QApplication::exec();
}
