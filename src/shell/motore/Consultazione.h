#pragma once
// What the browsing window lists and writes: the year lines, the draw lines of
// a year, the combo lines of every draw, the text of a number cell, the set of
// numbers of an open-at-a-draw request, and the correction of one draw.

#include "core/CartellaProgramma.h"
#include "core/CausaErrore.h"
#include "core/Dominio.h"
#include "core/Record.h"
#include "core/ValoreNumerico.h"

#include <QString>
#include <QStringList>
#include <array>
#include <set>
#include <vector>

namespace karvel
{

// List order: newest first (the design default) or oldest first.
enum OrdineLista { OrdineRecenti = 0, OrdineVecchie = 1 };

// First and last year of the archive from the year index: the last year is
// the year text of its last record, the first that minus the count plus one.
struct IntervalloAnni {
    int primo = 0;
    int ultimo = 0;
    bool valido() const { return ultimo > 0 && primo <= ultimo; }
};
IntervalloAnni intervalloAnni(const CartellaProgramma &cartella);

// Year lines (the year right-aligned in 14 characters), in the given order.
QStringList righeAnni(const IntervalloAnni &anni, int ordine);

// The draw lines of a year from the draw index, in the given order; empty for
// a year outside the year index.
QStringList righeEstrazioniAnno(const CartellaProgramma &cartella, int anno, int ordine);

// The combo lines of every draw of the draw index, from the first up or from
// the last down.
QStringList righeCombo(const CartellaProgramma &cartella, bool dallaPrima);

// A number as a grid cell shows it: three blanks, the digit and a blank below
// 10 (so 0 is a lone "0"), two blanks and the two digits from 10.
QString testoCella(int numero);
// The text a cell keeps once typed in: one digit gets three blanks in front,
// two digits two blanks; an empty cell stays empty.
QString testoCellaDigitato(const QString &testo);

// The numbers of an open-at-a-draw request: consecutive 3-character groups,
// each the text of one number.
std::set<int> numeriDaStringa(const QString &stringaNr);

// The correction of a draw: the record as read with its 55 numbers replaced;
// storico, date, number in year, ordinal in month and the spare field unchanged.
RecordEstrazione correggiNumeri(RecordEstrazione letto, const std::array<int, NumeriPerEstrazione> &numeri);

enum class EsitoCorrezione {
    Archiviata,
    NumeroNonValido, // a value outside 0..90
    FuoriArchivio,   // the storico is not in the archive
    RecordCambiato,  // the record on file is not the draw shown
    NonValida,       // refused by the rules every draw of the archive follows
    ErroreScrittura,
};
// Writes the corrected numbers of the draw `mostrato` (as read when it was
// shown) into its own record of the draw archive and nothing else. The
// corrected draw passes the same validation as a draw entering the archive
// by any other road (a repeated number on a wheel is refused): `motivo` gets
// the rule it breaks. After ErroreScrittura, `scrittura` (when given) holds
// why the record could not be written.
EsitoCorrezione archiviaCorrezione(const CartellaProgramma &cartella, const RecordEstrazione &mostrato,
                                   const std::array<int, NumeriPerEstrazione> &numeri, QString *motivo = nullptr,
                                   EsitoScrittura *scrittura = nullptr);

} // namespace karvel
