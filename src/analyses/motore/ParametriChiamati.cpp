/*
 * Reads settings record 50, puts defaults in place of zero slots and clamps every value into a
 * range the window can show.
 */
#include "ParametriChiamati.h"

#include "core/Impostazioni.h"

#include <algorithm>

namespace karvel::chiamati
{

ParametriChiamati leggiParametriChiamati(const CartellaProgramma &cartella, int ultimoAnno)
{
    const RecordOpzioni r = Impostazioni(cartella).leggi(RecordParametriChiamati);
    ParametriChiamati p;
    p.annoIniziale = r.i[0] != 0 ? r.i[0] : ultimoAnno - 1;
    p.dopoSortita = r.i[1] != 0 ? std::clamp<int>(r.i[1], 1, 52) : 6;
    // Zero is a valid number of ticked rows, so this slot is only clamped and gets no default; for
    // example, 20 becomes 12.
    p.righeSpuntate = std::clamp<int>(r.i[2], 0, 12);
    p.sogliaPannello = r.i[3] != 0 ? std::clamp<int>(r.i[3], 1, 100) : 50;
    return p;
}

} // namespace karvel::chiamati
