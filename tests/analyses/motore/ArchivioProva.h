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

// Capogioco 7 on BARI out in draws 100, 103 and 110; 44 out in 103, 104 and
// 105 (twice in the windows of 100 and 103); 45..49 in 112; 88..90, 1, 2 in 113.
inline NumeriProva numeriBari()
{
    return {{RuotaBari,
             {{100, {7, 20, 21, 22, 23}},
              {103, {7, 44, 30, 31, 32}},
              {104, {44, 50, 51, 52, 53}},
              {105, {44, 60, 61, 62, 63}},
              {110, {7, 70, 71, 72, 73}},
              {112, {45, 46, 47, 48, 49}},
              {113, {88, 89, 90, 1, 2}}}}};
}

} // namespace karvel::test
