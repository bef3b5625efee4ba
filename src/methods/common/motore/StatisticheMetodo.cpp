/*
 * Computes rounded percentages in hundredths and prints them in their shortest decimal form with a
 * chosen separator.
 */
#include "StatisticheMetodo.h"

namespace karvel
{

int centesimiPercentuale(long long parte, long long totale)
{
    if (totale <= 0)
        return 0;
    const long long doppio = 2LL * parte * 10000;
    // Adding totale before dividing by 2 * totale rounds half up: 2 of 3 gives (40000 + 3) / 6 =
    // 6667.
    return static_cast<int>((doppio + totale) / (2LL * totale));
}

QString testoPercentuale(int centesimi, QChar separatore)
{
    const int intero = centesimi / 100;
    const int frazione = centesimi % 100;
    QString testo = QString::number(intero);
    if (frazione == 0)
        return testo;
    testo += separatore;
    // Trailing zeros are dropped: 6650 gives "66,5", while 6605 keeps "66,05".
    if (frazione % 10 == 0)
        return testo + QString::number(frazione / 10);
    return testo + QStringLiteral("%1").arg(frazione, 2, 10, QLatin1Char('0'));
}

} // namespace karvel
