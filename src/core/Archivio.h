#pragma once
// The draw archive and the three index files derived from it: the draw
// index, the month table and the year index. The computations work on the
// archive held in memory; the file operations load it once and write whole files.

#include "CartellaProgramma.h"
#include "CausaErrore.h"
#include "Record.h"

#include <vector>

namespace karvel
{

using Estrazioni = std::vector<RecordEstrazione>; // element k is storico k+1

// Draw index: storico, date and number in year of every draw.
std::vector<RecordIndiceEstrazione> costruisciIndiceEstrazioni(const Estrazioni &archivio);
// The draw index file's bytes, without building its records first.
QByteArray codificaIndiceEstrazioni(const Estrazioni &archivio);
// Month table: one record per year from 1939, first and last storico of each month.
std::vector<RecordMesiAnno> costruisciTabellaMesi(const Estrazioni &archivio);
// Year index: one record per year from 1939, first and last storico of the year.
std::vector<RecordAnno> costruisciIndiceAnni(const Estrazioni &archivio);

// Renumbers the ordinal in month over the whole archive: 1 for the first draw
// of a month, one more while the month number stays the same (the year is not
// compared). Does nothing when record 1 does not hold ordinal 1. Returns true
// when a record changed.
bool rinumeraOrdinaliMese(Estrazioni &archivio);
// Ordinal in month of a draw that follows `precedente` (nullptr for the first).
int ordinaleMeseDopo(const RecordEstrazione *precedente, int mese);

// File operations on a program folder.
Estrazioni caricaArchivio(const CartellaProgramma &cartella);
int contaEstrazioni(const CartellaProgramma &cartella);

// Rebuilds draw index, month table and year index from the draw archive, in
// that order, replacing the three files together. After a failed write the
// old files are still in place.
EsitoScrittura ricostruisciIndici(const CartellaProgramma &cartella);

// The start-up renumbering of the ordinals in month. Rewrites the draw archive
// only when something changed (the bytes are the same either way).
EsitoScrittura ControllaNrEstrMensili(const CartellaProgramma &cartella);

} // namespace karvel
