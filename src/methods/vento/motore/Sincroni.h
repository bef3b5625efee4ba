#pragma once
// The synchronous numbers of the VEnTO method: for a pair of ambate, how many
// times each number was drawn on TORINO and on VENEZIA in the draws of the
// analysed period in which an ambata was drawn on the same wheel, counted
// once for each ambata drawn (a number drawn with both ambate counts twice;
// an ambata counts itself). The table is sorted on the sum, highest first,
// equal sums in ascending order of number, and its 3rd, 4th and 5th numbers
// join the lunghetta.
//
// The counts depend on the period and the two ambate only, so the period is
// read once: for each of the two wheels, how often every two numbers were
// drawn in the same draw (a 90 x 90 table); the table of a case is then the
// sum of the two rows of its ambate.

#include "core/Archivio.h"
#include "methods/common/motore/IndiceMesi.h"

#include <array>
#include <cstdint>
#include <vector>

namespace karvel::vento
{

// One row of TabellaSincroni: the number and its counts on TORINO, VENEZIA and both.
struct RigaSincroni {
    int numero = 0;
    int torino = 0;
    int venezia = 0;
    int somma = 0;
    bool operator==(const RigaSincroni &) const = default;
};
// Rows 1..90 at index 0..89.
using TabellaSincroni = std::array<RigaSincroni, 90>;

// Sorts the rows on the sum, highest first; rows with equal sums keep their order.
void OrdinaVettore(TabellaSincroni &tabella);

class SincroniPeriodo
{
public:
    // The draws `periodo` of the archive (clipped to the archive).
    SincroniPeriodo(const Estrazioni &archivio, PeriodoStorico periodo);

    // The table of the ambate a and b (a != b), unsorted: row r holds number r + 1.
    TabellaSincroni tabella(int a, int b) const;
    // The numbers of rows 3, 4 and 5 of the sorted table.
    std::array<int, 3> sincroni(int a, int b) const;

private:
    // Draws of the period in which numbers x and y were both drawn on the
    // wheel (x = y: the draws of x), one count for each two positions holding them.
    using Coppie = std::vector<int32_t>; // 91 x 91, index 91 * x + y
    Coppie torino_, venezia_;
};

} // namespace karvel::vento
