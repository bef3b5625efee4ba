/*
 * Builds one number set per draw and wheel, stored draw after draw, so that testing whether a
 * number came out costs one bit test.
 */
#include "MaschereStealth.h"

#include <algorithm>

namespace karvel
{

MaschereStealth::MaschereStealth(const Estrazioni &archivio, int primo)
    : primo_(std::max(primo, 1)), ultimo_(static_cast<int>(archivio.size()))
{
    // An archive shorter than primo leaves no sets and ultimo below primo, so any loop from
    // primo() to ultimo() runs zero times.
    if (ultimo_ < primo_)
        return;
    insiemi_.resize(static_cast<std::size_t>(ultimo_ - primo_ + 1) * NumeroRuote);
    for (int s = primo_; s <= ultimo_; ++s) {
        const RecordEstrazione &e = archivio[static_cast<std::size_t>(s - 1)];
        for (int w = 1; w <= NumeroRuote; ++w) {
            InsiemeNumeri &insieme = insiemi_[static_cast<std::size_t>((s - primo_) * NumeroRuote + w - 1)];
            for (int p = 1; p <= NumeriPerRuota; ++p)
                insieme.aggiungi(e.numero(w, p));
        }
    }
}

unsigned MaschereStealth::ruoteCon(int storico, int numero) const
{
    unsigned ruote = 0;
    for (int w = 1; w <= NumeroRuote; ++w)
        if (ruota(storico, w).contiene(numero))
            ruote |= 1u << w;
    return ruote;
}

} // namespace karvel
