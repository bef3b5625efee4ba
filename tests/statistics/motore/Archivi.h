#pragma once
// Small archives for the statistics engine tests: `n` weekly draws with empty
// wheels, and only the numbers a test places in them.

#include "support/Fixture.h"

#include <QDate>
#include <vector>

namespace karvel::test
{

struct Uscita {
    int storico;
    int ruota;
    std::vector<int> numeri; // up to five, from position 1
};

// `n` draws a week apart from `inizio` (07/01/1939 by default).
inline Estrazioni archivioCon(int n, const std::vector<Uscita> &uscite, QDate inizio = QDate(1939, 1, 7))
{
    std::vector<Estrazione> e(static_cast<std::size_t>(n));
    for (int s = 1; s <= n; ++s)
        e[static_cast<std::size_t>(s - 1)].data = inizio.addDays(7 * (s - 1)).toString(QStringLiteral("dd/MM/yyyy"));
    for (const Uscita &u : uscite) {
        std::vector<int> numeri = u.numeri;
        numeri.resize(5, 0);
        e[static_cast<std::size_t>(u.storico - 1)].ruote[u.ruota] = numeri;
    }
    return archivioDi(e);
}

} // namespace karvel::test
