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

// 7 on BARI in draws 4, 30 and 34 (four draws apart) and 50; the draws
// before them hold numbers that tell which look-back they fell in.
inline NumeriProva numeriSpia()
{
    return {{RuotaBari,
             {{1, {11, 12, 13, 14, 15}},
              {2, {21, 12, 23, 24, 25}},
              {3, {31, 32, 33, 34, 35}},
              {4, {7, 41, 42, 43, 44}},
              {5, {51, 52, 53, 54, 55}},
              {22, {60, 61, 62, 63, 64}},
              {26, {65, 66, 67, 68, 69}},
              {29, {65, 70, 71, 72, 73}},
              {30, {7, 80, 81, 82, 83}},
              {33, {84, 85, 86, 87, 88}},
              {34, {7, 89, 90, 1, 2}},
              {49, {3, 4, 5, 6, 8}},
              {50, {7, 9, 10, 16, 17}}}}};
}

} // namespace karvel::test
