#pragma once
// The delays of one number over a period, on one wheel or on all wheels:
// every delay between two consecutive appearances counted by its exact value
// and by 35 delay classes, with the number's frequency and current delay.
//
// A delay is the number of draws without the number before an appearance
// (the first appearance counts the draws from the start of the period); on
// all wheels a second appearance in the same draw is a delay of 0. Every
// draw of the period is visited whatever the month of the parameters; the
// NAZIONALE wheel is visited from storico 3897 on, so a NAZIONALE period
// that ends earlier visits nothing and shows zeros.

#include "FrequenzeRitardi.h"
#include "ParametriAnalisi.h"

#include <QString>
#include <array>
#include <utility>
#include <vector>

namespace karvel
{

inline constexpr int NumeroClassiRitardo = 35;

// Caption of class 1..35: "Da     0 a     5" .. "Da 191 a 200", "Oltre 200".
QString captionClasseRitardo(int classe);
// Inclusive bounds of class 1..35 (class 35 has no upper bound: -1).
std::pair<int, int> limitiClasseRitardo(int classe);
// The class that holds a delay: 1 for 0..5, 2..28 five wide, 29..34 ten wide, 35 above 200.
int classeRitardo(int ritardo);

struct RisultatoRitardi {
    bool calcolato = false; // false when the parameters name no wheel or no number
    int frequenza = 0;
    int ritardoAttuale = 0;
    int visitate = 0;                                  // draws visited
    std::array<int, NumeroClassiRitardo + 1> classi{}; // element i = count of class i (1..35)
    // Every delay value that occurred, ascending, with its count; no value is
    // left out, however long the delay.
    std::vector<std::pair<int, int>> esatti;

    int conteggioClasse(int classe) const { return classi[static_cast<std::size_t>(classe)]; }
    int classeAttuale() const { return classeRitardo(ritardoAttuale); }
};

// The parameters as read from settings record 84: a wheel outside 1..12 or a
// number outside 1..90 leaves nothing to compute (wheel 0, number 0); a
// period outside the archive becomes the whole archive; the month becomes 13
// when out of range.
ParametriAnalisi parametriRitardi(const ParametriAnalisi &letti, int estrazioni);

// CalcolaRitardi: I0 the wheel (1..11, 12 all wheels with the NAZIONALE
// choice of I7), I1..I2 the period, I6 the number.
RisultatoRitardi CalcolaRitardi(const Estrazioni &archivio, const ParametriAnalisi &parametri);

} // namespace karvel
