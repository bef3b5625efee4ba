#pragma once
// The one way to read a number from the text of a box, a label or a fixed
// column: the leading integer, as a player's program has always read it.

#include <QString>

namespace karvel
{

// Leading blanks and tabs skipped, an optional sign, then the digits 0-9 up to
// the first other character; 0 when there are none. The value stops at a
// billion, so a long run of digits never overflows.
// "  12" -> 12, "-3 x" -> -3, "7e5" -> 7, "abc" -> 0, "" -> 0.
int valoreNumerico(const QString &testo);

} // namespace karvel
