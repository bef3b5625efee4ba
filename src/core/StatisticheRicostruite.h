#pragma once
// The pair and group statistics of a whole archive computed from zero, as the
// complete rebuild needs them: the same bytes as clearing every counter and
// applying the draws 1..N one at a time (Statistiche.h). The groups are
// computed from one bit per draw for each wheel and number, the pairs by one
// pass over the draws, the two side by side.

#include "Archivio.h"
#include "LivelloIstruzioni.h"

#include <QByteArray>

namespace karvel
{

// The group statistics file `bytesGruppi` with every statistic recomputed over
// the whole archive; texts, counts and any trailing partial record kept.
QByteArray gruppiRicostruiti(const QByteArray &bytesGruppi, const Estrazioni &archivio);
// The whole pair statistics file: 4005 keyed records and record 4006.
QByteArray ambiRicostruiti(const Estrazioni &archivio);

// As above, with the given level (which the processor must have).
QByteArray gruppiRicostruiti(const QByteArray &bytesGruppi, const Estrazioni &archivio, LivelloIstruzioni livello);
QByteArray ambiRicostruiti(const Estrazioni &archivio, LivelloIstruzioni livello);

struct StatisticheRicostruite {
    QByteArray gruppi;
    QByteArray ambi;
};
// Both files, computed in parallel.
StatisticheRicostruite ricostruisciStatistiche(const QByteArray &bytesGruppi, const Estrazioni &archivio);

} // namespace karvel
