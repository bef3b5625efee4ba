#pragma once
// The analysis parameters: the wheel, the period, the month and the NAZIONALE
// choice that the frequency and delay window (and the cycles window) hand to
// the analysis windows through settings record 80 of Karvel00.Dat, and the
// copies in records 84, 88 and 89 that the analysis of one number makes for
// the windows about that number. Always read and written whole.
//
// A record may come from an older or damaged program: before a window uses
// one it passes it through `correggi`, which replaces every value out of range
// with the window's own default, so nothing reads outside the archive.

#include "core/CartellaProgramma.h"
#include "core/CausaErrore.h"
#include "core/Record.h"

namespace karvel
{

struct ParametriAnalisi {
    static constexpr int Record = 80;          // written by the frequency and delay window
    static constexpr int RecordRitardi = 84;   // the delays of one number
    static constexpr int RecordPosizione = 88; // the position statistics of one number
    static constexpr int RecordSincroni = 89;  // the synchronous numbers

    int ruota = 0;        // I0: 1..10 BARI..VENEZIA, 11 NAZIONALE, 12 TUTTE; 0 = never written
    int primo = 0;        // I1: storico of the first draw
    int ultimo = 0;       // I2: storico of the last draw
    int mese = 13;        // I3: 1..12 GENNAIO..DICEMBRE, 13 TUTTI I MESI
    int primaDelMese = 0; // I4: kept, used by no window
    int dopoIlMese = 0;   // I5: kept, used by no window
    int numero = 0;       // I6: the number of the windows about one number
    int nazionale = 1;    // I7: 1 = NAZIONALE not considered; anything else = considered

    bool nazionaleConsiderata() const { return nazionale != 1; }

    RecordOpzioni record() const;
    static ParametriAnalisi daRecord(const RecordOpzioni &r);
    bool operator==(const ParametriAnalisi &) const = default;
};

ParametriAnalisi leggiParametriAnalisi(const CartellaProgramma &cartella, int record = ParametriAnalisi::Record);
EsitoScrittura scriviParametriAnalisi(const CartellaProgramma &cartella, const ParametriAnalisi &parametri,
                                      int record = ParametriAnalisi::Record);

// What a window accepts and what it falls back to.
struct LimitiParametri {
    int estrazioni = 0;            // draws in the archive
    int ruotaMassima = RuotaTutte; // 11 for the windows that refuse all wheels
};

// Each value out of range is taken from `predefiniti`: a wheel outside
// 1..ruotaMassima, a month outside 1..13, a number outside 0..90; a first or
// last storico outside the archive, and the whole period when its end comes
// before its start. The NAZIONALE choice becomes 0 or 1 (1 only when it was 1).
// I4 and I5 are kept as read.
ParametriAnalisi correggi(const ParametriAnalisi &letti, const ParametriAnalisi &predefiniti, const LimitiParametri &limiti);
// The parameters handed to a window of one number: corrected as above with
// wheel and number "not set" (0) as defaults, wheels up to `ruotaMassima`.
ParametriAnalisi parametriDiUnNumero(const ParametriAnalisi &letti, int estrazioni, int ruotaMassima);

// The default of the analysis windows: all wheels, the whole archive, all months.
ParametriAnalisi parametriPredefiniti(int estrazioni);

// The copy made for a window about one number: `base` with the wheel and the number set.
ParametriAnalisi copiaPerNumero(const ParametriAnalisi &base, int ruota, int numero);

} // namespace karvel
