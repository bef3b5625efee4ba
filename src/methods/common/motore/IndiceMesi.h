#pragma once
// The month index Karvel102.Dat and what the method windows derive from it:
// the archive caption, the month ordinal words and the method period.
//
// Record k of the index is the k-th run of consecutive draws sharing a
// calendar month (month number only, the year is not compared), counted from
// draw 1; the last record is the current month. When the first draw is not in
// January, record 1 is {1, 0} (an empty month) and the real first month is
// record 2, also starting at 1. Every method window rebuilds the file when it
// opens, so it always matches the archive in memory.

#include "core/Archivio.h"
#include "core/CartellaProgramma.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace karvel
{

// One record of Karvel102.Dat: first and last storico of a month (16-bit, little-endian).
struct RecordIndiceMese {
    static constexpr int Lunghezza = 4;
    int16_t primo = 0;
    int16_t ultimo = 0;

    void scrivi(char *p) const;
    static RecordIndiceMese leggi(const char *p);
    bool operator==(const RecordIndiceMese &) const = default;
};

using IndiceMesi = std::vector<RecordIndiceMese>;

inline const QString FileIndiceMesi = QStringLiteral("Karvel102.Dat");

// The month index of an archive held in memory (empty for an empty archive).
IndiceMesi costruisciIndiceMesi(const Estrazioni &archivio);

// Deletes and rewrites Karvel102.Dat from the archive. Returns the index, or
// nothing when the file could not be written (the old file is then gone or
// unchanged, never half written).
std::optional<IndiceMesi> RicostruisciIndiceMesi(const CartellaProgramma &cartella, const Estrazioni &archivio);

// Karvel102.Dat as it stands (empty when missing).
IndiceMesi leggiIndiceMesi(const CartellaProgramma &cartella);

// "prima" .. "diciannovesima" for ordinals 1..19 (17 is spelled "diciasettesima").
// Outside 1..19 there is no word: the decimal number followed by "ª".
QString OrdinaliMese(int ordinale);

// "Archivio aggiornato alla estrazione n° <storico> del <dd/mm/yyyy>, <ordinal> estrazione del mese."
QString DidascaliaArchivio(const RecordEstrazione &ultima);

// Caption of an empty archive, shown in place of DidascaliaArchivio.
QString DidascaliaArchivioVuoto();

// The method period of the last `mesi` months, current month included.
struct PeriodoStorico {
    int primo = 0;
    int ultimo = 0;
    bool operator==(const PeriodoStorico &) const = default;
};
// first(n - mesi + 1) .. last(n). Nothing when `mesi` is below 1 or above the
// number of month records (a period that would start outside the index).
std::optional<PeriodoStorico> PeriodoMetodo(const IndiceMesi &indice, int mesi);

// The draw of a storico; past the end of the archive (or below 1) a draw of
// zeros, as the archive file yields: no number of it ever matches.
const RecordEstrazione &estrazioneOZero(const Estrazioni &archivio, int storico);

// Month names "Gennaio" .. "Dicembre" (1..12) as the method windows write them; empty outside.
QString nomeMeseMetodo(int mese);

} // namespace karvel
