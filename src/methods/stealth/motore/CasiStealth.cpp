/*
 * Finds the draws where a spy number came out on two wheels, using per-draw wheel masks to skip
 * most draws at once. It also derives the four forecast numbers from the spy and two addends.
 * cercaCasiStealth needs masks built over the draws it scans, and riga formats one found case as a
 * report line.
 */
#include "CasiStealth.h"

#include "methods/common/motore/RigaCaso.h"
#include "methods/common/motore/Trasformazioni.h"

#include <algorithm>
#include <utility> // std::swap

namespace karvel
{

QString CasoStealth::riga() const
{
    const auto n3 = [](int x) { return campo(x, 3); };
    return campo(storico, 5) % u' ' % data % u' ' % n3(ruota1) % n3(ruota2) % n3(numero1) % u'(' % n3(posizione1) % u')' %
           n3(numero2) % u'(' % n3(posizione2) % u')';
}

std::vector<CasoStealth> cercaCasiStealth(const Estrazioni &archivio, const MaschereStealth &maschere, int primo, int ultimo,
                                          int spia, int ultimaRuota)
{
    std::vector<CasoStealth> casi;
    // Clamping to the masks' range keeps every ruoteCon call and archive index below inside the
    // built draws.
    primo = std::max(primo, maschere.primo());
    ultimo = std::min(ultimo, maschere.ultimo());
    for (int d = primo; d <= ultimo; ++d) {
        const unsigned ruote = maschere.ruoteCon(d, spia);
        // True when zero or one bit is set. Wheels 2 and 5 give 36, and 36 & 35 = 32, so the draw
        // goes on; wheel 5 alone gives 32 & 31 = 0 and is skipped. Wheel 11 counts here even when
        // ultimaRuota is 10, and such a draw then yields no pair below.
        if ((ruote & (ruote - 1)) == 0) // fewer than two wheels
            continue;
        const RecordEstrazione &e = archivio[static_cast<std::size_t>(d - 1)];
        for (int r1 = 1; r1 < ultimaRuota; ++r1) {
            if (((ruote >> r1) & 1u) == 0)
                continue;
            for (int r2 = r1 + 1; r2 <= ultimaRuota; ++r2) {
                if (((ruote >> r2) & 1u) == 0)
                    continue;
                // A pair with the spy at the same position on both wheels is dropped, so p1
                // differs from p2 in every case.
                for (int p1 = 1; p1 <= NumeriPerRuota; ++p1)
                    for (int p2 = 1; p2 <= NumeriPerRuota; ++p2)
                        if (p1 != p2 && e.numero(r1, p1) == spia && e.numero(r2, p2) == spia)
                            casi.push_back({d, e.dataTesto(), r1, r2, spia, spia, p1, p2});
            }
        }
    }
    return casi;
}

NumeriPrevisioneStealth numeriPrevisioneStealth(int spia, int primoAddendo, int secondoAddendo)
{
    NumeriPrevisioneStealth p;
    // Example: spia 50 with addends 45 and 51 gives N0 = 95 - 90 = 5, and the sum 101 - 90 = 11
    // becomes N1 or N2 depending on which side of its Vertibile it falls.
    const int n0 = Fuori90(spia + primoAddendo, ModoFuori90::Una);
    int n1 = Fuori90(spia + secondoAddendo, ModoFuori90::Una);
    int n2 = valoreVertibile(n1);
    if (n1 > n2)
        std::swap(n1, n2);
    p.n = {n0, n1, n2, valoreVertibile(n0)};
    return p;
}

} // namespace karvel
