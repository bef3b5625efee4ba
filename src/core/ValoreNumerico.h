#pragma once
// The one reader of a number from the text of a box, a label or a fixed
// column, as a player's program has always read it: the number at the start
// of the text, its blanks skipped, reading stopped at the first character that
// cannot continue it, 0 when the text holds no digit there. Every window and
// engine reads through one of the variants below, each the same scan with a
// rule of its own: where blanks may stand, whether a fraction (and an
// exponent) is read, how the value is rounded. No variant wraps: a value
// beyond a billion stops there (valoreConEsponente: at the largest double).

#include <QString>
#include <optional>

namespace karvel
{

// Where the blanks (and tabs) of a text may stand in a number: before it only
// (the boxes of the windows: "1 2" is 1) or anywhere ("1 2" is 12: the
// parameter dialogs of the methods).
enum class SpaziNumero { Iniziali, Ovunque };

// The largest value the integer readers give, with either sign.
inline constexpr int ValoreNumericoMassimo = 1000000000;

// Leading blanks and tabs skipped, an optional sign, then the digits 0-9 up to
// the first other character; 0 when there are none.
// "  12" -> 12, "-3 x" -> -3, "7e5" -> 7, "12.7" -> 12, "abc" -> 0, "" -> 0,
// "4294967298" -> 1000000000.
int valoreNumerico(const QString &testo);

// As valoreNumerico, with a fraction after a point: the decimal number at the
// start of the text ("12.5" -> 12.5, "-.5" -> -0.5, "1e3" -> 1).
double valoreDecimale(const QString &testo, SpaziNumero spazi = SpaziNumero::Iniziali);

// valoreDecimale rounded to the nearest integer, a half to the even neighbour:
// "14.5" -> 14, "15.5" -> 16, " -" -> 0.
int valoreArrotondato(const QString &testo, SpaziNumero spazi = SpaziNumero::Iniziali);

// valoreArrotondato with blanks anywhere, when it fits a 16-bit field of a
// settings record; nothing otherwise ("32768" and "1e9" digits alike).
std::optional<int> valoreCampo16(const QString &testo);

// A decimal number with an optional exponent ("1.5e3" -> 1500, "2e" -> 2),
// leading blanks only; a value too large for a double is the largest double of
// its sign. `numerico` (when given) tells whether the text starts with digits.
double valoreConEsponente(const QString &testo, bool *numerico = nullptr);

// Every digit of the text in turn, whatever stands between them ("1a2" -> 12,
// " 7 " -> 7): the correction boxes of a draw, which keep only their digits.
int valoreCifre(const QString &testo);

} // namespace karvel
