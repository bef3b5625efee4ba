#pragma once
// A draw shown as one fixed-column line of a list or combo box, and the
// storico read back from the line by position.

#include "ValoreNumerico.h"

#include <QString>

namespace karvel
{

// "  Nr Data estr. Storica"
QString intestazioneListaEstrazioni();
// 20 characters: number in year right-aligned in 4, a blank and the date, storico right-aligned in 5.
QString rigaListaEstrazione(int numeroAnno, const QString &data, int storico);
int storicoDaRigaLista(const QString &riga); // numeric value of the last 5 characters
// 22 characters: "N°", storico right-aligned in 5, " del", a blank and the date.
QString rigaComboEstrazione(int storico, const QString &data);
int storicoDaRigaCombo(const QString &riga); // numeric value of characters 3 to 7
// The year right-aligned in 14 characters; read back as the value of the whole line.
QString rigaAnno(int anno);
int annoDaRiga(const QString &riga);

} // namespace karvel
