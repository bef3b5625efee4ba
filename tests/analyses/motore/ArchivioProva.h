#pragma once
// Small archives for the called-numbers tests: weekly draws from 1939 with
// chosen numbers on chosen wheels and nothing elsewhere.

#include "analyses/motore/MaschereEstrazioni.h"
#include "support/Fixture.h"

#include <QDate>
#include <map>
#include <vector>

namespace karvel::test
{

// wheel -> (storico -> five numbers)
using NumeriProva = std::map<int, std::map<int, std::vector<int>>>;

inline Estrazioni archivioProva(int n, const NumeriProva &numeri)
{
    std::vector<Estrazione> e;
    for (int s = 1; s <= n; ++s) {
        Estrazione x;
        x.data = QDate(1939, 1, 7).addDays(7 * (s - 1)).toString(QStringLiteral("dd/MM/yyyy"));
        for (const auto &[ruota, estrazioni] : numeri) {
            const auto it = estrazioni.find(s);
            if (it != estrazioni.end())
                x.ruote[ruota] = it->second;
        }
        e.push_back(x);
    }
    return archivioDi(e);
}

} // namespace karvel::test
