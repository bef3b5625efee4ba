#pragma once
// Opening web addresses and documents in the system's default handler, and
// starting external programs. Programs are started directly with their
// arguments, never through a shell.

#include <QString>
#include <QStringList>

class QWidget;

namespace karvel
{

// Opens `sLinkTo` with the system's default handler. The pointer shows the
// hourglass meanwhile (unless `cursoreAttesa` is false) and is back to the
// default at the end. On failure a message box titled "ExecuteLink" says so.
bool ExecuteLink(const QString &sLinkTo, QWidget *parent = nullptr, bool cursoreAttesa = true);

// Starts `programma` with `argomenti` in its own folder and does not wait.
bool avviaProgramma(const QString &programma, const QStringList &argomenti = {});

// A command line read from a file: a whole existing path is the program
// alone; otherwise the line is split into program and arguments, with
// double quotes grouping words.
bool avviaRigaComando(const QString &rigaComando);

} // namespace karvel
