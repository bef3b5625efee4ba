#pragma once
// The number of a box read as a decimal: blanks ignored anywhere, reading
// stops at the first character that cannot continue the number, a text that
// does not start with a number is 0 ("12.5" -> 12.5, " 1 3" -> 13, "a" -> 0).

#include <QString>
#include <optional>

namespace karvel
{

double valoreDecimale(const QString &testo);
// Rounded to the nearest integer, a half to the even neighbour (12.5 -> 12,
// 13.5 -> 14); nothing when it does not fit a 16-bit field.
std::optional<int> valoreCampo16(const QString &testo);

} // namespace karvel
