#pragma once
// The OMBRA search (eseguiRicercaOmbra): the chosen draw of each of the last M
// months makes a case; every rule (source wheel, position, increment) is
// counted over the cases whose shadow pair came out on the play wheels within
// the colpi; the rules that reach the threshold give the pairs of the newest
// case; the threshold is lowered by itself while fewer than five rows come
// out; the pairs are ranked and the five best are the forecast.
//
// Callable without a window: OMBRA CICLICA runs it with its own parameters
// and reads the ranked pairs and the cases from the result.

#include "ParametriOmbra.h"
#include "core/Avanzamento.h"

namespace karvel
{

// `avanzamento` is told of the case evaluation: case `valore` of `massimo` (M + 1).
RisultatoOmbra eseguiRicercaOmbra(const Estrazioni &archivio, const ParametriOmbra &parametri,
                                  Avanzamento &avanzamento = senzaAvanzamento());

// The notice of a case evaluation that cannot run with the parameters given.
QStringList avvisoRicercaInterrotta();

} // namespace karvel
