#pragma once
// Numbers written as the statistics windows show them: the decimal text with
// a leading blank for a value that is not negative, and fixed-width fields
// padded with blanks on the left.

#include <QString>

namespace karvel
{

// " 12", " 0", "-3".
QString str(int x);
// `testo` padded on the left with blanks to `larghezza`; a longer text is kept whole.
QString aDestra(const QString &testo, int larghezza);
// A field of exactly `larghezza` characters: `testo` padded on the left; a
// longer text loses its leading blanks, and one that still does not fit is
// shown as asterisks, so a field never spills into its neighbour.
QString campoFisso(const QString &testo, int larghezza);

} // namespace karvel
