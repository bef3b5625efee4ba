/*
 * Holds the differences between the two STEALTH windows as a fixed table. It checks a run's
 * parameters in the window's order and returns the first refusal, or nothing.
 */
#include "RicercaStealth.h"

#include <array>
#include <stdexcept>

namespace karvel
{

const VarianteStealth &varianteStealth(Metodo metodo)
{
    static const std::array<VarianteStealth, 2> varianti = {{
        {Metodo::OmbraStealth, NumeroRuote, false, false},
        {Metodo::StealthDiametraleGemella, 10, true, true},
    }};
    // Linear lookup over the two entries; any other Metodo throws std::invalid_argument.
    for (const VarianteStealth &v : varianti)
        if (v.metodo == metodo)
            return v;
    throw std::invalid_argument("no STEALTH method");
}

std::optional<RifiutoStealth> controllaParametriStealth(const ParametriStealth &parametri, const IndiceMesi &indice)
{
    // Only the first failing check is returned: colpi 0 with spia 95 refuses colpi alone.
    if (parametri.colpi <= 0)
        return RifiutoStealth{CampoStealth::Colpi, true, {}};
    if (parametri.colpi > MassimoColpiStealth)
        return RifiutoStealth{CampoStealth::Colpi, true,
                              QStringLiteral("Selezionare un numero di colpi compreso tra 1 e %1.").arg(MassimoColpiStealth)};
    if (parametri.spia < 1 || parametri.spia > 90)
        return RifiutoStealth{CampoStealth::Spia, true, MessaggioSpiaStealth};
    // Months of 1 or less are refused without focus or notice.
    if (parametri.mesi <= 1)
        return RifiutoStealth{CampoStealth::Mesi, false, {}};
    const int mesiIndice = static_cast<int>(indice.size());
    // This is checked before the upper bound, so a one-month index reports the short archive
    // rather than a 2..1 range.
    if (mesiIndice < 2)
        return RifiutoStealth{CampoStealth::Mesi, false,
                              QStringLiteral("L'archivio non contiene abbastanza mesi di estrazioni per la ricerca.")};
    if (parametri.mesi > mesiIndice)
        return RifiutoStealth{CampoStealth::Mesi, true,
                              QStringLiteral("Selezionare un periodo compreso tra 2 e %1 mesi.").arg(mesiIndice)};
    return std::nullopt;
}

} // namespace karvel
