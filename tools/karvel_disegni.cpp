// Run by the build: draws the pictures of the main window's buttons once, at
// the size they are shown, into files and the resource list disegni.qrc of
// the given folder, so that the program loads them instead of drawing them
// at every start.
//
//   karvel_disegni <folder>

#include "shell/finestre/DisegniForm00.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: karvel_disegni <folder>\n");
        return 2;
    }
    const QDir cartella(QString::fromLocal8Bit(argv[1]));
    if (!cartella.mkpath(QStringLiteral(".")))
        return 1;
    QByteArray qrc = "<RCC>\n  <qresource prefix=\"/disegni\">\n";
    for (const karvel::DisegnoForm00 &d : karvel::disegniForm00()) {
        QFile file(cartella.filePath(d.nome));
        const QByteArray contenuto = karvel::codificaDisegno(d.disegna());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(contenuto) != contenuto.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
        qrc += "    <file>" + d.nome.toUtf8() + "</file>\n";
    }
    qrc += "  </qresource>\n</RCC>\n";
    QFile f(cartella.filePath(QStringLiteral("disegni.qrc")));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(qrc) != qrc.size())
        return 1;
    return 0;
}
