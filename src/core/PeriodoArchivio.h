#pragma once
// What the period picker reads of the archive: the year index and the draw
// index, the line of one draw in a draw list (RigaPeriodo) and the stepping
// of the years.

#include "core/CartellaProgramma.h"
#include "core/Record.h"

#include <QString>
#include <vector>

namespace karvel
{

struct IndiciArchivio {
    std::vector<RecordAnno> anni;                   // element k is year 1939 + k
    std::vector<RecordIndiceEstrazione> estrazioni; // element k is storico k + 1

    // The numeric value of the year text of the last year record; 0 when there is none.
    int ultimoAnno() const;
    // The year's record, or nullptr outside the index.
    const RecordAnno *anno(int anno) const;
    // The draw's record, or nullptr outside the index.
    const RecordIndiceEstrazione *estrazione(int storico) const;
    // The storico of the last draw-index record (0 for an empty index).
    int ultimoStorico() const;
};

// Both index files read whole (a missing file reads as empty).
IndiciArchivio caricaIndiciArchivio(const CartellaProgramma &cartella);

// RigaPeriodo: the number in the year as three digits, a blank, the date,
// `separatore` blanks and the storico right-aligned in five characters
// ("007 14/01/1939     12"); 24 characters with the five blanks of the
// frequency window.
QString RigaPeriodo(const RecordIndiceEstrazione &estrazione, int separatore = 5);

// A line read back by position: the number is its first three characters,
// the date the ten from the fifth, the storico its last five.
struct VocePeriodo {
    QString numero;
    QString data;
    QString storico;
};
VocePeriodo leggiRigaPeriodo(const QString &riga);

// The lines of a year's draws, oldest first or newest first.
std::vector<QString> righeAnno(const IndiciArchivio &indici, int anno, bool discendente, int separatore = 5);

// A year button: one year back (passo -1) or on (+1), from 1939 round to the
// last year and back.
int annoAccanto(int anno, int passo, int ultimoAnno);

} // namespace karvel
