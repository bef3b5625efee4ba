/*
 * Converts the analysis parameters to and from the eight int16 fields of a settings record, reads
 * and writes them through Impostazioni, and repairs values read back. correggi is the common
 * repair step: parametriDiUnNumero uses it with wheel and number defaulting to 0, and
 * parametriPredefiniti gives the whole-archive default the other windows fall back on.
 */
#include "ParametriAnalisi.h"

#include "core/Impostazioni.h"

namespace karvel
{

RecordOpzioni ParametriAnalisi::record() const
{
    RecordOpzioni r;
    // The order here is the record layout I0..I7, and daRecord reads the same indices back, so the
    // two must change together. Each value is narrowed to int16_t when stored.
    const int campi[8] = {ruota, primo, ultimo, mese, primaDelMese, dopoIlMese, numero, nazionale};
    for (std::size_t k = 0; k < 8; ++k)
        r.i[k] = static_cast<int16_t>(campi[k]);
    return r;
}

ParametriAnalisi ParametriAnalisi::daRecord(const RecordOpzioni &r)
{
    ParametriAnalisi p;
    p.ruota = r.i[0];
    p.primo = r.i[1];
    p.ultimo = r.i[2];
    p.mese = r.i[3];
    p.primaDelMese = r.i[4];
    p.dopoIlMese = r.i[5];
    p.numero = r.i[6];
    p.nazionale = r.i[7];
    return p;
}

ParametriAnalisi leggiParametriAnalisi(const CartellaProgramma &cartella, int record)
{
    return ParametriAnalisi::daRecord(Impostazioni(cartella).leggi(record));
}

EsitoScrittura scriviParametriAnalisi(const CartellaProgramma &cartella, const ParametriAnalisi &parametri, int record)
{
    return Impostazioni(cartella).scrivi(record, parametri.record());
}

ParametriAnalisi correggi(const ParametriAnalisi &letti, const ParametriAnalisi &predefiniti, const LimitiParametri &limiti)
{
    ParametriAnalisi p = letti;
    if (p.ruota < 1 || p.ruota > limiti.ruotaMassima)
        p.ruota = predefiniti.ruota;
    // A storico is valid in 1..estrazioni. With an empty archive (estrazioni 0) no storico passes,
    // so both ends take the defaults.
    auto nellArchivio = [&](int s) { return s >= 1 && s <= limiti.estrazioni; };
    if (!nellArchivio(p.primo))
        p.primo = predefiniti.primo;
    if (!nellArchivio(p.ultimo))
        p.ultimo = predefiniti.ultimo;
    // This is checked after each end has been replaced on its own. For example, with 1000 draws,
    // primo 500 and ultimo 200 both fall back to the defaults.
    if (p.ultimo < p.primo) {
        p.primo = predefiniti.primo;
        p.ultimo = predefiniti.ultimo;
    }
    if (p.mese < 1 || p.mese > 13)
        p.mese = predefiniti.mese;
    if (p.numero < 0 || p.numero > 90)
        p.numero = predefiniti.numero;
    // Any value other than 1, such as 0 or 7, becomes 0, meaning NAZIONALE is considered.
    p.nazionale = p.nazionale == 1 ? 1 : 0;
    return p;
}

ParametriAnalisi parametriPredefiniti(int estrazioni)
{
    ParametriAnalisi p;
    p.ruota = RuotaTutte;
    p.primo = 1; // an empty archive gives a period of no draws
    p.ultimo = estrazioni;
    // 13 is all months.
    p.mese = 13;
    p.nazionale = 1;
    return p;
}

ParametriAnalisi copiaPerNumero(const ParametriAnalisi &base, int ruota, int numero)
{
    ParametriAnalisi p = base;
    p.ruota = ruota;
    p.numero = numero;
    return p;
}

ParametriAnalisi parametriDiUnNumero(const ParametriAnalisi &letti, int estrazioni, int ruotaMassima)
{
    ParametriAnalisi predefiniti = parametriPredefiniti(estrazioni);
    // With 0 as the default, a wheel or number out of range leaves the window with nothing to
    // compute, instead of falling back to all wheels.
    predefiniti.ruota = 0;
    predefiniti.numero = 0;
    ParametriAnalisi p = correggi(letti, predefiniti, {estrazioni, ruotaMassima});
    if (p.numero < 1 || p.numero > 90)
        p.numero = 0;
    return p;
}

} // namespace karvel
