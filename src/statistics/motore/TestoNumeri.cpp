/*
 * Formats numbers as blank-padded text for fixed-width statistics columns.
 */
#include "TestoNumeri.h"

namespace karvel
{

QString str(int x)
{
    return x < 0 ? QString::number(x) : QLatin1Char(' ') + QString::number(x);
}

QString aDestra(const QString &testo, int larghezza)
{
    return testo.size() >= larghezza ? testo : QString(larghezza - testo.size(), QLatin1Char(' ')) + testo;
}

QString campoFisso(const QString &testo, int larghezza)
{
    QString t = testo;
    // Example at width 4: "  123" loses one blank to become " 123"; "12345" has no blank to lose
    // and becomes "****".
    while (t.size() > larghezza && t.startsWith(QLatin1Char(' ')))
        t.remove(0, 1);
    if (t.size() > larghezza)
        return QString(larghezza, QLatin1Char('*'));
    return aDestra(t, larghezza);
}

} // namespace karvel
