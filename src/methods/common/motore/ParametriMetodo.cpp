/*
 * Reads, decodes and writes the method parameter records through Impostazioni, and fills the
 * bounds of a sum interval from its defaults.
 */
#include "ParametriMetodo.h"

#include "core/Impostazioni.h"

namespace karvel
{

ParametriMetodo ParametriMetodo::leggi(const CartellaProgramma &cartella, int n)
{
    return {Impostazioni(cartella).leggi(n)};
}

ParametriMetodo ParametriMetodo::daByte(const char *p)
{
    return {RecordOpzioni::leggi(p)};
}

bool ParametriMetodo::scrivi(const CartellaProgramma &cartella, int n) const
{
    // The whole RecordOpzioni is written, so fields this method never changed are kept as they
    // were read.
    return Impostazioni(cartella).scrivi(n, record).ok();
}

IntervalloSomme intervalloSomme(const ParametriMetodo &p, IntervalloSomme predefinito)
{
    // Each bound falls back on its own: defaults {10, 50} with I1 = 0 and I2 = 30 give {10, 30}.
    return {p.primo() == 0 ? predefinito.minima : p.primo(), p.secondo() == 0 ? predefinito.massima : p.secondo()};
}

} // namespace karvel
