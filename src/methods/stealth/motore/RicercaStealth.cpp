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
    for (const VarianteStealth &v : varianti)
        if (v.metodo == metodo)
            return v;
    throw std::invalid_argument("no STEALTH method");
}

std::optional<RifiutoStealth> controllaParametriStealth(const ParametriStealth &parametri, const IndiceMesi &indice)
{
    if (parametri.colpi <= 0)
        return RifiutoStealth{CampoStealth::Colpi, true, {}};
    if (parametri.colpi > MassimoColpiStealth)
        return RifiutoStealth{CampoStealth::Colpi, true,
                              QStringLiteral("Selezionare un numero di colpi compreso tra 1 e %1.").arg(MassimoColpiStealth)};
    if (parametri.spia < 1 || parametri.spia > 90)
        return RifiutoStealth{CampoStealth::Spia, true, MessaggioSpiaStealth};
    if (parametri.mesi <= 1)
        return RifiutoStealth{CampoStealth::Mesi, false, {}};
    const int mesiIndice = static_cast<int>(indice.size());
    if (mesiIndice < 2)
        return RifiutoStealth{CampoStealth::Mesi, false,
                              QStringLiteral("L'archivio non contiene abbastanza mesi di estrazioni per la ricerca.")};
    if (parametri.mesi > mesiIndice)
        return RifiutoStealth{CampoStealth::Mesi, true,
                              QStringLiteral("Selezionare un periodo compreso tra 2 e %1 mesi.").arg(mesiIndice)};
    return std::nullopt;
}

RicercaStealth ricercaStealth(const VarianteStealth &variante, const ParametriStealth &parametri, const Estrazioni &archivio,
                              const IndiceMesi &indice)
{
    RicercaStealth r;
    r.periodo = PeriodoMetodo(indice, parametri.mesi).value_or(PeriodoStorico{});
    r.dataInizio = estrazioneOZero(archivio, r.periodo.primo).dataTesto();
    r.dataFine = estrazioneOZero(archivio, r.periodo.ultimo).dataTesto();
    r.numeri = numeriPrevisioneStealth(parametri.spia, parametri.primoAddendo, parametri.secondoAddendo);
    r.maschere = MaschereStealth(archivio, r.periodo.primo);
    r.casi = cercaCasiStealth(archivio, r.maschere, r.periodo.primo, r.periodo.ultimo, parametri.spia, variante.ultimaRuotaCaso);
    const int ambata = r.numeri.ambata();
    r.classificazione = classificaCasiStealth(
        r.maschere, archivio, r.casi, [ambata](const CasoStealth &) { return std::vector<int>{ambata}; }, parametri.colpi,
        variante.classiDallUltimo);
    return r;
}

} // namespace karvel
