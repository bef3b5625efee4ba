#pragma once
// The fixed-width case lines of the methods: numeric fields right-aligned in
// their width, dates as stored, read back by position (columns from 1).

#include <QString>
#include <QStringBuilder>
#include <QStringList>

namespace karvel
{

// A number in a fixed-width field: its decimal text right-aligned in
// `larghezza` characters, blanks on the left; a longer text keeps its leftmost
// `larghezza` characters (123 in 2 -> "12"). A field is written straight into
// the line that holds it: join the pieces of a line with `%` (QStringBuilder),
// which sizes the line once, or append a field to a line with `+=`.
//     const QString riga = campo(storico, 5) % u' ' % data % campo(ruota, 3);
struct CampoNumero {
    int numero;
    int larghezza; // below 1: an empty field
};
inline CampoNumero campo(int numero, int larghezza)
{
    return {numero, larghezza};
}
// Writes the field at `out` and moves `out` past it.
void scriviCampo(CampoNumero campo, QChar *&out);
QString &operator+=(QString &riga, CampoNumero campo);

// The field as a text of its own. A width below 1 gives the leftmost
// `larghezza` characters of the text as QString::left does.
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

template <> struct QConcatenable<karvel::CampoNumero> {
    using type = karvel::CampoNumero;
    using ConvertTo = QString;
    enum { ExactSize = true };
    static qsizetype size(karvel::CampoNumero c) { return c.larghezza > 0 ? c.larghezza : 0; }
    static void appendTo(karvel::CampoNumero c, QChar *&out) { karvel::scriviCampo(c, out); }
};
