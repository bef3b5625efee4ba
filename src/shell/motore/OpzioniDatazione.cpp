/*
 * Converts between the two options records and what the options window shows, in both directions.
 */
#include "OpzioniDatazione.h"

namespace karvel
{

SceltaDatazione datazioneDaRecord(const RecordOpzioni &record)
{
    SceltaDatazione s;
    // Days are read only under automatic dating, and any non-zero slot ticks its day whatever its
    // value.
    s.automatica = record.i[0] != 0;
    if (s.automatica)
        for (int d = PrimoGiornoSettimana; d <= UltimoGiornoSettimana; ++d)
            s.giorni[static_cast<std::size_t>(d)] = record.i[static_cast<std::size_t>(d)] != 0;
    return s;
}

RecordOpzioni recordDatazione(const SceltaDatazione &scelta)
{
    RecordOpzioni r;
    if (!scelta.automatica)
        return r;
    // With Tuesday and Friday ticked, slot 3 = 3, slot 6 = 6 and I0 = 2. With no day ticked, I0
    // stays at 0, which reads back as manual.
    int16_t conta = 0;
    for (int d = PrimoGiornoSettimana; d <= UltimoGiornoSettimana; ++d) {
        if (scelta.giorno(d)) {
            r.i[static_cast<std::size_t>(d)] = static_cast<int16_t>(d);
            ++conta;
        }
    }
    r.i[0] = conta;
    return r;
}

SceltaControlli controlliDaRecord(const RecordOpzioni &record)
{
    return {record.i[0] != 0, record.i[1] != 0};
}

RecordOpzioni recordControlli(const SceltaControlli &controlli)
{
    RecordOpzioni r;
    r.i[0] = controlli.numeriDoppi ? 1 : 0;
    r.i[1] = controlli.numeriZero ? 1 : 0;
    return r;
}

} // namespace karvel
