#pragma once
// Settings record 50 of Karvel00.Dat: the defaults of the called-numbers
// window, written only by the installation and read when the window loads.

#include "core/CartellaProgramma.h"

namespace karvel::chiamati
{

inline constexpr int RecordParametriChiamati = 50;

struct ParametriChiamati {
    int annoIniziale = 0;    // I0; 0: the year of the last draw minus 1
    int dopoSortita = 6;     // I1; 0: 6
    int righeSpuntate = 0;   // I2: rows of the whole-draws panel ticked at start
    int sogliaPannello = 50; // I3; 0: 50
};

// Record 50 with the defaults put in place of zeros. `ultimoAnno` is the year
// of the last archived draw. Values a window cannot show are brought back
// into range (N 1..52, ticked rows 0..12, percent 1..100).
ParametriChiamati leggiParametriChiamati(const CartellaProgramma &cartella, int ultimoAnno);

} // namespace karvel::chiamati
