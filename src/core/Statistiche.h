#pragma once
// Pair statistics (Karvel07.Dat) and group statistics (Karvel05.Dat): for each
// pair and each group of the classic tables, per wheel, how often it came out,
// when it last did and its longest delay. They follow the draw archive draw by
// draw; these functions bring them up to date for a range of draws.

#include "Archivio.h"
#include "CartellaProgramma.h"
#include "Record.h"

#include <vector>

namespace karvel
{

// 4005 pair records with their keys and all values 0.
std::vector<RecordAmbo> ambiAzzerati();
// Sets every statistic of every group to 0; texts and counts stay.
void azzeraGruppi(std::vector<RecordGruppo> &gruppi);

// Applies draws primo..ultimo (storico numbers, ascending) of `archivio`.
// `ambi` is grown to 4006 records when shorter (missing records read as
// zero bytes); record 4006 gets the number of draws of the archive.
void aggiornaAmbi(std::vector<RecordAmbo> &ambi, const Estrazioni &archivio, int primo, int ultimo);
void aggiornaGruppi(std::vector<RecordGruppo> &gruppi, const Estrazioni &archivio, int primo, int ultimo);

// Brings both statistics files of the folder up to date for the archived
// draws primo..ultimo and replaces them together. False when a file could
// not be written; then both files are as they were.
EsitoScrittura aggiornaStatistiche(const CartellaProgramma &cartella, const Estrazioni &archivio, int primo, int ultimo);
// The same for the last archived draw, after it has been appended.
EsitoScrittura AggiornaTabelle(const CartellaProgramma &cartella);

} // namespace karvel
