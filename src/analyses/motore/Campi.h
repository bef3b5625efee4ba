#pragma once
// Fixed-column fields of the analyses' list lines.

#include <QString>

namespace karvel::chiamati
{

// `v` in decimal, right-aligned in `larghezza` characters (a longer text is kept whole).
inline QString aDestra(int v, int larghezza)
{
    return QString::number(v).rightJustified(larghezza, QLatin1Char(' '));
}
inline QString aDestra(const QString &t, int larghezza)
{
    return t.rightJustified(larghezza, QLatin1Char(' '));
}
// The number with its sign position: " 12", "-3".
inline QString conSegno(int v)
{
    return v < 0 ? QString::number(v) : QLatin1Char(' ') + QString::number(v);
}

} // namespace karvel::chiamati
