#pragma once
// OMBRA SOMMA: a case is a draw in which two wheels show, at the same two
// positions x < y, two numbers adding up to a sum of the interval (or to that
// sum less 90). The figures of the four numbers give two ambate for the two
// wheels and up to four abbinamenti.

#include "methods/common/motore/CorsaMetodo.h"
#include "methods/common/motore/ParametriMetodo.h"

namespace karvel
{

inline constexpr IntervalloSomme SommePredefiniteSomma{89, 101};

class OmbraSomma : public MetodoCorsa
{
public:
    explicit OmbraSomma(IntervalloSomme somme = SommePredefiniteSomma);

    const FormatoReport &formato() const override { return formato_; }
    std::vector<CasoMetodo> cerca(const Estrazioni &archivio, const PeriodoCorsa &periodo, Avanzamento &progresso) const override;
    PrevisioneMetodo previsione(const CasoMetodo &caso) const override;
    const std::vector<std::unique_ptr<SezioneCaso>> &sezioni() const override { return sezioni_; }

    const IntervalloSomme &somme() const { return somme_; }

private:
    IntervalloSomme somme_;
    FormatoReport formato_;
    std::vector<std::unique_ptr<SezioneCaso>> sezioni_;
};

// The 38-character line of one wheel: storico, date, wheel, the numbers at x
// and y with their positions, the sum matched.
QString rigaRuotaSomma(int storico, const QString &data, int ruota, int a, int x, int b, int y, int somma);

} // namespace karvel
