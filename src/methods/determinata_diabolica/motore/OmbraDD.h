#pragma once
// OMBRA DETERMINATA DIABOLICA on the shared method run. A case is two numbers
// of one wheel in one draw whose sum is 91; their figures give two ambate to
// play on that wheel, and the two positions of the pair are those of the
// ambata determinata. Every case of the last M months is followed over the C
// draws after it: the ambata (the first occurrence only), the ambi and the
// ambetti of its two numbers on every wheel, NAZIONALE included, and its
// outcome. What its report does differently from the other case methods is
// the entries of its FormatoReport and three sections of its own (ambata,
// outcome, ambo and ambetto).

#include "methods/common/motore/CorsaMetodo.h"

namespace karvel
{

class OmbraDeterminataDiabolica : public MetodoCorsa
{
public:
    OmbraDeterminataDiabolica();

    const FormatoReport &formato() const override { return formato_; }
    // Draws in order, wheels 1..11, positions p < q: the pairs summing to 91.
    std::vector<CasoMetodo> cerca(const Estrazioni &archivio, const PeriodoCorsa &periodo, Avanzamento &progresso) const override;
    // The two ambate, the lower first.
    PrevisioneMetodo previsione(const CasoMetodo &caso) const override;
    const std::vector<std::unique_ptr<SezioneCaso>> &sezioni() const override { return sezioni_; }

private:
    FormatoReport formato_;
    std::vector<std::unique_ptr<SezioneCaso>> sezioni_;
};

// The report's texts and choices for OMBRA DETERMINATA DIABOLICA; its period
// is of 3 months at least.
FormatoReport formatoDeterminataDiabolica();

// The two ambate of a case (f at the lower position, g at the higher): the
// figures of f and g juxtaposed, brought into 1..90 once, and its Vertibile.
struct AmbateOmbraDD {
    int a1 = 0; // as computed (A1)
    int a2 = 0; // Vertibile of A1 (A2)
};
AmbateOmbraDD ambateCaso(int f, int g);

} // namespace karvel
