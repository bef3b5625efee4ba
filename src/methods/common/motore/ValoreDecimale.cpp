/*
 * Reads a box's text by hand as a decimal, without any locale; only '.' separates the fraction. It
 * also rounds that value to an integer that fits a 16-bit field.
 */
#include "ValoreDecimale.h"

#include <cmath>
#include <cstdint>

namespace karvel
{

double valoreDecimale(const QString &testo)
{
    QString t;
    for (const QChar c : testo)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t'))
            t += c;
    int i = 0;
    const int n = static_cast<int>(t.size());
    double segno = 1;
    if (i < n && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) {
        segno = t[i] == QLatin1Char('-') ? -1 : 1;
        ++i;
    }
    double valore = 0;
    bool cifre = false;
    // Integer part: "12.5" gives 12 here and 0.5 from the fraction below.
    for (; i < n && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9'); ++i) {
        valore = valore * 10 + (t[i].unicode() - '0');
        cifre = true;
    }
    // A fraction with no integer part counts as a number: "-.5" gives -0.5, while "." or "-" alone
    // gives 0.
    if (i < n && t[i] == QLatin1Char('.')) {
        double peso = 0.1;
        for (++i; i < n && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9'); ++i) {
            valore += peso * (t[i].unicode() - '0');
            peso /= 10;
            cifre = true;
        }
    }
    return cifre ? segno * valore : 0;
}

std::optional<int> valoreCampo16(const QString &testo)
{
    const double v = valoreDecimale(testo);
    // A very long run of digits can grow to infinity, and that is refused here.
    if (!std::isfinite(v))
        return std::nullopt;
    const double arrotondato = std::nearbyint(v); // the default rounding: halves to even
    // The limits are -32768 and 32767. 32767.5 rounds to the even neighbour 32768 and is refused.
    if (arrotondato < INT16_MIN || arrotondato > INT16_MAX)
        return std::nullopt;
    return static_cast<int>(arrotondato);
}

} // namespace karvel
