#pragma once
// The options of the insertion window as the options window shows them, and
// the two settings records that keep them: record 2 (automatic dating: the
// weekdays of the draws) and record 1 (the validity checks of a typed draw).

#include "core/Record.h"

#include <array>

namespace karvel
{

// Weekdays are numbered as in the settings: 1 Sunday .. 7 Saturday.
inline constexpr int PrimoGiornoSettimana = 1;
inline constexpr int UltimoGiornoSettimana = 7;

struct SceltaDatazione {
    bool automatica = false;
    std::array<bool, 8> giorni{}; // giorni[d] for d = 1..7; element 0 unused

    bool giorno(int d) const
    {
        return d >= PrimoGiornoSettimana && d <= UltimoGiornoSettimana && giorni[static_cast<std::size_t>(d)];
    }
    bool operator==(const SceltaDatazione &) const = default;
};

// Record 2 as the window shows it: automatic when I0 is not 0, with every
// weekday whose slot is not 0 ticked; manual (no day ticked) otherwise.
SceltaDatazione datazioneDaRecord(const RecordOpzioni &record);

// Record 2 rebuilt whole from the window: with automatic dating slot d holds d
// for every ticked day and I0 their count; manual dating, or automatic dating
// with no day ticked, gives a record of zeros (manual dating).
RecordOpzioni recordDatazione(const SceltaDatazione &scelta);

struct SceltaControlli {
    bool numeriDoppi = false; // "Controllo numeri doppi nella stessa ruota"
    bool numeriZero = false;  // "Controllo numeri uguali a zero"
    bool operator==(const SceltaControlli &) const = default;
};

// Record 1: a check is on when its field is not 0.
SceltaControlli controlliDaRecord(const RecordOpzioni &record);
// Record 1 whole: I0 and I1 are 1 or 0, I2..I7 are 0.
RecordOpzioni recordControlli(const SceltaControlli &controlli);

} // namespace karvel
