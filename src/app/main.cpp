/*
 * Makes the application, prepares the program, then runs it from the executable's folder.
 */
#include "app/Avvio.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    karvel::preparaProgramma();
    return karvel::avviaProgramma(QCoreApplication::applicationDirPath());
}
