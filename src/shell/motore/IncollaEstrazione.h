#pragma once
// The paste road of the insertion window: the published result that the user
// copied is kept in the work file Estrazione.Tmp and read back line by line
// into the 55 number boxes.
//
// Reading rules, line by line, with a counter of the numbers found:
// - a line that begins with "RUO" (the heading row of a published grid, in
//   any case) stops the reading: the grid was not selected correctly;
// - a line longer than 10 characters that begins with a wheel name ("BARI",
//   "Bari", "BAR", "BA", ...) gives the numbers after the name, five at most;
// - any other line longer than 10 characters that holds letters is a heading
//   or a comment ("Estrazione del 22/08/2026") and gives nothing;
// - any other line longer than 10 characters gives the numbers found from
//   its fifth character on;
//   numbers of these lines fill the next box while fewer than 55 are placed;
// - a line of exactly 10 characters (a date) is skipped;
// - a shorter line that begins with a number other than 0 is one number: it
//   fills the next box; a 56th is counted and dropped, a 57th stops the
//   reading (too many numbers: the selection was wrong);
// - any other line (a wheel name alone, an empty line) is skipped.

#include "core/CartellaProgramma.h"
#include "core/CausaErrore.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace karvel
{

inline const QString FileEstrazioneIncollata = QStringLiteral("Estrazione.Tmp");

struct NumeroIncollato {
    int casella;   // 1..55
    QString testo; // the digits as written
};

struct EsitoIncolla {
    enum Arresto { Nessuno, IntestazioneGriglia, TroppiNumeri };
    Arresto arresto = Nessuno;
    int contatore = 0; // numbers found (counted up to the stop)
    std::vector<NumeroIncollato> numeri;

    // 55 numbers or more and no stop: the grid is full.
    bool completa() const { return arresto == Nessuno && contatore >= 55; }
    // The notice of a stop; empty when the reading ran to the end.
    QStringList avviso() const;
};

EsitoIncolla leggiEstrazioneIncollata(const QStringList &righe);

// The work file: the pasted text, Windows-1252, lines ending in CR LF, a line
// end after the last line. False when it could not be written.
EsitoScrittura scriviEstrazioneIncollata(const CartellaProgramma &cartella, const QString &testo);
// Its lines; nothing when the file is missing.
std::optional<QStringList> leggiFileEstrazioneIncollata(const CartellaProgramma &cartella);
void eliminaEstrazioneIncollata(const CartellaProgramma &cartella);

} // namespace karvel
