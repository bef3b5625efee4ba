#pragma once
// VEnTO on the shared method run. The search gives the cases of the period
// (TORINO's 4th extract greater than VENEZIA's); before the report every case
// is filed as in play, negative or positive; the report walks the classes,
// each from its oldest case, with the two ambate and the three synchronous
// numbers of the period as the forecast. What the report does differently
// from the other case methods is the entries of its FormatoReport and the
// one section of its own (the closing line of a case without a hit).

#include "Sincroni.h"
#include "Vento.h"
#include "methods/common/motore/CorsaMetodo.h"

#include <optional>

namespace karvel::vento
{

class MetodoVento : public MetodoCorsa
{
public:
    MetodoVento();

    const FormatoReport &formato() const override { return formato_; }
    // Also reads the synchronous counts of the period, which the forecasts use:
    // one object serves one run.
    std::vector<CasoMetodo> cerca(const Estrazioni &archivio, const PeriodoCorsa &periodo, Avanzamento &progresso) const override;
    PrevisioneMetodo previsione(const CasoMetodo &caso) const override;
    const std::vector<std::unique_ptr<SezioneCaso>> &sezioni() const override { return sezioni_; }
    void classifica(std::vector<CasoMetodo> &casi, ContestoClassifica &contesto) const override;

private:
    FormatoReport formato_;
    std::vector<std::unique_ptr<SezioneCaso>> sezioni_;
    mutable std::optional<SincroniPeriodo> sincroni_;
};

// The report's texts and choices for VEnTO.
FormatoReport formatoVento();

// The case of the shared run for a VEnTO case.
CasoMetodo casoMetodo(const CasoVento &caso, const QString &data);

} // namespace karvel::vento
