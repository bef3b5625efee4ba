#pragma once
// The computations of the parametric analysis window, one per page, all on
// the counting rule of CalcolaRF over the window's period:
//  - the table of the 90 numbers of one wheel (with the month filter);
//  - the top numbers of every wheel: the twelve tables at once, sorted;
//  - the summary of one number on every wheel (no month filter).

#include "FrequenzeRitardi.h"
#include "ParametriAnalisi.h"

#include <array>

namespace karvel
{

// Page "FREQUENZE E RITARDI": the 90 numbers on `ruota` (1..12), in number order.
TabellaRF CalcolaTabellaNumeri(const Estrazioni &archivio, const ParametriAnalisi &periodo, int ruota);
// Whether the table covers fewer draws than the archive holds (the notice of the short period).
inline bool periodoParziale(const TabellaRF &tabella, int archiviate)
{
    return tabella.analizzate < archiviate;
}

// Page "TOP 10 FREQUENTI E RITARDATARI": element w-1 is wheel w (1..11, 12 TUTTE).
using MatriceRuote = std::array<TabellaRF, 12>;
// Every wheel in one pass over the period, each table sorted by frequency.
MatriceRuote CalcolaMatriceRuote(const Estrazioni &archivio, const ParametriAnalisi &periodo);
// OrdinaMatrice: every wheel sorted by the key (1..3), ties as the previous sort left them.
void OrdinaMatrice(MatriceRuote &matrice, int chiave);

// Page "ANALISI DI UN NUMERO": the number on each wheel (element w-1, wheel
// 12 all wheels) over every draw of the period, whatever the month.
using RiepilogoNumero = std::array<StatisticaNumero, 12>;
RiepilogoNumero CalcolaRiepilogoNumero(const Estrazioni &archivio, const ParametriAnalisi &periodo, int numero);

} // namespace karvel
