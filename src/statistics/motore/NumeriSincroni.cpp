/*
 * Counts the numbers drawn on one wheel together with the chosen number. Each time the capogioco
 * appears on the wheel in a counted draw, all of that wheel's numbers are fed to a ContatoreRF as
 * hits, the capogioco included. The counter, month filter and NAZIONALE start follow the same rule
 * as CalcolaRF.
 */
#include "NumeriSincroni.h"

#include <algorithm>

namespace karvel
{

TabellaRF CalcolaSincroni(const Estrazioni &archivio, const ParametriSincroni &p)
{
    const int inizio = inizioConteggio(p.ruota, p.primo);
    ContatoreRF contatore;
    const bool ruotaValida = p.ruota >= 1 && p.ruota <= NumeroRuote;
    const bool capogiocoValido = p.capogioco >= 1 && p.capogioco <= 90;
    // An invalid wheel or capogioco records no hits; the table still gets current delays equal to
    // the draws analysed.
    if (ruotaValida && capogiocoValido) {
        const int filtroMese = p.mese >= 1 && p.mese <= 12 ? p.mese : 0;
        const auto base = static_cast<std::size_t>(NumeriPerRuota * (p.ruota - 1));
        const int ultimo = std::min(p.ultimo, static_cast<int>(archivio.size()));
        for (int s = std::max(inizio, 1); s <= ultimo; ++s) {
            const RecordEstrazione &e = archivio[static_cast<std::size_t>(s - 1)];
            if (filtroMese != 0 && e.mese() != filtroMese)
                continue;
            const int c = s - inizio + 1;
            for (std::size_t k = 0; k < NumeriPerRuota; ++k) {
                if (e.numeri[base + k] != p.capogioco)
                    continue;
                for (std::size_t x = 0; x < NumeriPerRuota; ++x)
                    contatore.sortita(e.numeri[base + x], c);
            }
        }
    }
    // Delays count up to ultimo even when it lies past the archive.
    return contatore.tabella(p.ultimo - inizio + 1);
}

} // namespace karvel
