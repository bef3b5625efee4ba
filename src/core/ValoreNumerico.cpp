#include "ValoreNumerico.h"

#include <algorithm>

namespace karvel
{

int valoreNumerico(const QString &testo)
{
    qsizetype k = 0;
    while (k < testo.size() && (testo[k] == QLatin1Char(' ') || testo[k] == QLatin1Char('\t')))
        ++k;
    bool negativo = false;
    if (k < testo.size() && (testo[k] == QLatin1Char('-') || testo[k] == QLatin1Char('+')))
        negativo = testo[k++] == QLatin1Char('-');
    long long v = 0;
    while (k < testo.size() && testo[k] >= QLatin1Char('0') && testo[k] <= QLatin1Char('9'))
        v = std::min(v * 10 + (testo[k++].unicode() - '0'), 1000000000LL);
    return static_cast<int>(negativo ? -v : v);
}

} // namespace karvel
