#pragma once
// The two fonts of the windows: a fixed pitch for texts aligned by columns
// (grids, lists, figures) and the proportional font of captions.

#include <QFont>

namespace karvel
{

QFont fontFisso(int punti, bool grassetto = false);
QFont fontTesto(int punti, bool grassetto = false);

} // namespace karvel
