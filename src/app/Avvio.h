#pragma once
// The start of the program, up to its main window: the program folder of
// this run (the executable's own, or with --cartella-utente the user's data
// folder), held against a second start on the same folder for as long as the
// program runs; a change cut short there completed or rolled back; the data
// folder filled on its first start; then the main window's load step, and the
// event loop. Every notice says what stands in the way and what to do.

#include <QString>

namespace karvel
{

// What the program is before anything runs, once the QApplication is made:
// its name (which names the user's folders), its font, its windows in the registry.
void preparaProgramma();

// Runs the program with the arguments of the QApplication already made;
// `cartellaEseguibile` is the folder of the executable (the program folder
// without the option, the shipped files to fill the data folder from with
// it). Gives the exit code.
int avviaProgramma(const QString &cartellaEseguibile);

} // namespace karvel
