#pragma once
// OMBRA TEMPLARE: a case is a draw in which a number of one wheel and a
// number of a later wheel, at any positions, add up to a sum of the interval
// (175..179 by default). The figures of the two numbers give two ambate for
// the two wheels and up to four more numbers. The cases go through the work
// file OTCT01.Dat; the ambata hits and the positive cases are kept in
// OTAS01.Dat and OTEP01.Dat (FileLavoroTemplare).

#include "methods/common/motore/CorsaMetodo.h"
#include "methods/common/motore/ParametriMetodo.h"

namespace karvel
{

inline constexpr IntervalloSomme SommePredefiniteTemplare{175, 179};

class OmbraTemplare : public MetodoCorsa
{
public:
    explicit OmbraTemplare(IntervalloSomme somme = SommePredefiniteTemplare);

    const FormatoReport &formato() const override { return formato_; }
    std::vector<CasoMetodo> cerca(const Estrazioni &archivio, const PeriodoCorsa &periodo, Avanzamento &progresso) const override;
    PrevisioneMetodo previsione(const CasoMetodo &caso) const override;
    const std::vector<std::unique_ptr<SezioneCaso>> &sezioni() const override { return sezioni_; }

    // The forecast of two numbers, as the method derives it.
    static PrevisioneMetodo previsioneNumeri(int numeroA, int numeroB);

private:
    IntervalloSomme somme_;
    FormatoReport formato_;
    std::vector<std::unique_ptr<SezioneCaso>> sezioni_;
};

// The 42-character case line.
QString rigaCasoTemplare(int storico, const QString &data, int ruotaA, int ruotaB, int a, int posA, int b, int posB, int somma);

} // namespace karvel
