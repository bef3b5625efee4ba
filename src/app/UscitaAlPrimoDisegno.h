#pragma once
// For start-up measurements: with the environment variable
// KARVEL_ESCI_AL_PRIMO_DISEGNO set, the program ends as soon as its main
// window has been painted once. It changes nothing else.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace karvel
{

class UscitaAlPrimoDisegno : public QObject
{
public:
    static void installaSeRichiesta(QWidget &finestra)
    {
        if (!qEnvironmentVariableIsEmpty("KARVEL_ESCI_AL_PRIMO_DISEGNO"))
            finestra.installEventFilter(new UscitaAlPrimoDisegno(&finestra));
    }

protected:
    bool eventFilter(QObject *, QEvent *evento) override
    {
        // Quit once this paint and its flush to the screen are done.
        if (evento->type() == QEvent::Paint && !disegnata_) {
            disegnata_ = true;
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return false;
    }

private:
    explicit UscitaAlPrimoDisegno(QObject *parent) : QObject(parent) {}
    bool disegnata_ = false;
};

} // namespace karvel
