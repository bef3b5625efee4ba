#pragma once
// The fixed-width case lines of the methods: numeric fields right-aligned in
// their width, dates as stored, read back by position (columns from 1).

#include <QString>
#include <QStringList>

namespace karvel
{

// The number's decimal text right-aligned in `larghezza` characters, blanks on
// the left; a longer text keeps its leftmost `larghezza` characters (123 in 2 -> "12").
QString campoNumero(int numero, int larghezza);
// A text right-aligned in `larghezza`, cut to its leftmost characters when longer.
QString campoTesto(const QString &testo, int larghezza);

// The text of the field at `colonna` (from 1), `larghezza` characters; shorter
// when the line ends before; empty when it starts past the end.
QString testoCampo(const QString &riga, int colonna, int larghezza);
// The decimal value of that field, blanks ignored; 0 for an empty or non-numeric field.
int valoreCampo(const QString &riga, int colonna, int larghezza);

// The sort key of a dd/mm/yyyy date field starting at `colonna`: yyyy & mm & dd.
QString chiaveData(const QString &riga, int colonna);
// Sorts case lines into date order on the date field at `colonna`; equal
// dates keep their order (as the adjacent-swap passes do).
void ordinaPerData(QStringList &righe, int colonna);

} // namespace karvel
