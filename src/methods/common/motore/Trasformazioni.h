#pragma once
// The number transforms shared by every forecasting method: the reversed-digit
// partner (Vertibile), the figure (Figura), the bringing back into 1..90
// (Fuori90), the ambetto neighbours, and the wheel name tables. Pure
// functions, no state.

#include "core/Dominio.h"
#include "core/ValoreNumerico.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace karvel
{

// Reversed-digit partner, as text. One digit d -> d & "0"; two digits ab ->
// ba, then "b9" when a = b, then "aa" when b is "9"; any other length -> "".
// Blanks around the input are ignored. Vertibile(9) = "90", Vertibile(90) = "09".
QString Vertibile(const QString &nr);
QString Vertibile(int nr);
// The value of Vertibile(nr), 0 for an empty text.
int valoreVertibile(int nr);

// Figure, as text: one character -> itself; two digits -> their digit sum,
// summed again when above 9; any other length -> "". For 1..90 the digital root.
QString Figura(const QString &nr);
QString Figura(int nr);
// Juxtaposed figures: the value of Figura(decine) & Figura(unita) (11..99 for Lotto numbers).
int FigureAccostate(int decine, int unita);

// The three ways back into 1..90; each method names the one it uses.
enum class ModoFuori90 {
    Una,      // above 90: subtract 90 once (sums, juxtaposed figures)
    Ripetuta, // while above 90: subtract 90 (products)
    Rialzo,   // 0 or below: add 90 once (differences)
};
int Fuori90(int x, ModoFuori90 modo);

// True when |a - b| is 1 or 89 (90 and 1 are neighbours).
bool VicinoAmbetto(int a, int b);

// The ambetti of the pair (a, b): a with each neighbour of b, then b with each
// neighbour of a (neighbours in ascending order, 1 and 90 neighbours), never a
// pair of neighbours; each as (smaller, larger). 5 and 50: 5-49, 5-51, 4-50,
// 6-50; 10 and 12: 10-13, 9-12.
std::vector<std::pair<int, int>> ambettiCoppia(int a, int b);

// The two forms of a window's wheel-name table.
enum class FormaNomiRuote {
    Dieci,  // left-aligned in 10 characters: "BARI      " .. "NAZIONALE "
    Spazio, // the name and one blank: "BARI " .. "NAZIONALE "
};
// Wheel 1..11 in the given form; empty outside 1..11.
QString NomiRuote(int ruota, FormaNomiRuote forma);
// The whole table, index 0 = wheel 1.
QStringList tabellaNomiRuote(FormaNomiRuote forma);

// "BAR" .. "NAZ" for wheels 1..11; empty outside.
QString SigleRuote(int ruota);

} // namespace karvel
