#pragma once
// OMBRA STEALTH and OMBRA STEALTH DIAMETRALE GEMELLA on the shared method run:
// the spy-number case search, the forecast (the ambata N0, the abbinamenti
// N0-N1 and N0-N2, the lunghetta N0 N1 N2 N3) and the report's texts and
// wheels of each window as data. The run classifies the cases and writes the
// report class by class with the shared sections.

#include "CasiStealth.h"
#include "RicercaStealth.h"
#include "methods/common/motore/CorsaMetodo.h"

namespace karvel
{

// A method of spy-number cases (STEALTH, AMBO REALE): its report goes class
// by class, and a case is positive when an ambata of its forecast (slots 0
// and 1) came out on a case wheel within the colpi, in play when not and its
// colpi are not all drawn, negative otherwise.
class MetodoSpia : public MetodoCorsa
{
public:
    // dallUltimo: the outcome lists and the hits are filled from the last case to the first.
    explicit MetodoSpia(bool dallUltimo) : dallUltimo_(dallUltimo) {}
    void classifica(std::vector<CasoMetodo> &casi, ContestoClassifica &contesto) const override;

private:
    bool dallUltimo_;
};

class OmbraStealth : public MetodoSpia
{
public:
    OmbraStealth(const VarianteStealth &variante, int spia, int primoAddendo, int secondoAddendo);

    const FormatoReport &formato() const override { return formato_; }
    std::vector<CasoMetodo> cerca(const Estrazioni &archivio, const PeriodoCorsa &periodo, Avanzamento &progresso) const override;
    PrevisioneMetodo previsione(const CasoMetodo &caso) const override;
    const std::vector<std::unique_ptr<SezioneCaso>> &sezioni() const override { return sezioni_; }

    const NumeriPrevisioneStealth &numeri() const { return numeri_; }

private:
    VarianteStealth variante_;
    int spia_;
    NumeriPrevisioneStealth numeri_;
    FormatoReport formato_;
    std::vector<std::unique_ptr<SezioneCaso>> sezioni_;
};

// A case as the shared run takes it: its two wheels, the spy on each with its
// position (P1, P2), the 39-character case line.
CasoMetodo casoMetodo(const CasoStealth &caso);

} // namespace karvel
