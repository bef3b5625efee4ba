#pragma once
// The synchronous numbers of a lead number (capogioco) on one wheel: for each
// number, how often it came out on the wheel in the same draws as the
// capogioco, how many draws ago that last happened and the longest run of
// draws without it; the capogioco's own row gives its own figures. The
// counting rule is CalcolaRF's: the month filter picks the draws that count
// as sortite, every draw of the period advances the counter, and the
// NAZIONALE wheel is scanned from storico 3897.

#include "FrequenzeRitardi.h"

namespace karvel
{

struct ParametriSincroni {
    int ruota = 1;  // 1..11; any other wheel has no synchronous numbers
    int primo = 1;  // storico of the first draw
    int ultimo = 0; // storico of the last draw
    int mese = TuttiIMesi;
    int capogioco = 0; // 1..90; any other value matches no draw
};

// CalcolaSincroni: rows in number order; the delays are counted over the
// draws scanned (TabellaRF::analizzate).
TabellaRF CalcolaSincroni(const Estrazioni &archivio, const ParametriSincroni &parametri);

} // namespace karvel
