#pragma once
// The real archive for the statistics tests: the draws as the program reads
// data/Archivio.Txt, and the same draws read straight from the text lines by
// the test itself, so that the figures the program shows can be checked
// against a count made without any of its code.

#include "core/Archivio.h"
#include "core/ArchivioTesto.h"
#include "support/Fixture.h"

#include <QList>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace karvel::test
{

// The draws of the text archive, element k = storico k + 1; element 5(w-1)+(p-1) of a draw is wheel w position p.
inline std::vector<std::array<int, 55>> numeriDaArchivioTesto(const QByteArray &testo)
{
    std::vector<std::array<int, 55>> out;
    for (const EstrazioneTesto &e : estrazioniDaTesto(testo))
        out.push_back(e.numeri);
    return out;
}

// Frequency, current delay and historic delay counted from the hits alone.
struct FigureContate {
    int frequenza = 0;
    int ritardo = 0;
    int storicoAssenze = 0;    // longest run of draws without the number before a hit
    int storicoIntervallo = 0; // longest gap between hits, the draw of the hit included
};

// `slot` are the 0-based slots read in every draw; counting starts after `base` (0, or 3896 for NAZIONALE).
inline FigureContate contaDalTesto(const std::vector<std::array<int, 55>> &estrazioni, const std::vector<int> &slot, int numero,
                                   int base = 0)
{
    FigureContate f;
    int precedente = base;
    for (int s = base + 1; s <= static_cast<int>(estrazioni.size()); ++s) {
        for (int k : slot) {
            if (estrazioni[static_cast<std::size_t>(s - 1)][static_cast<std::size_t>(k)] != numero)
                continue;
            ++f.frequenza;
            if (s != precedente) {
                f.storicoAssenze = std::max(f.storicoAssenze, s - precedente - 1);
                f.storicoIntervallo = std::max(f.storicoIntervallo, s - precedente);
            }
            precedente = s;
        }
    }
    f.ritardo = static_cast<int>(estrazioni.size()) - precedente;
    return f;
}

inline std::vector<int> slotRuota(int ruota)
{
    std::vector<int> s;
    for (int p = 0; p < 5; ++p)
        s.push_back(5 * (ruota - 1) + p);
    return s;
}

// The real archive as the program reads it.
inline Estrazioni archivioRealeLetto()
{
    const LetturaArchivioTesto l = leggiArchivioTesto(archivioReale());
    EXPECT_TRUE(l.ok()) << l.errore.toStdString();
    return l.archivio;
}

} // namespace karvel::test
