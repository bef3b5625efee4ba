#pragma once
// OMBRA AMBO REALE and OMBRA AMBO REALE DIAMETRALE GEMELLA on the shared
// method run: the STEALTH case search tried with every spy number 1..90, the
// table of every case sorted by date or the first case of each spy number
// (SelezioneCasi), two ambate from the square of the spy number and the two
// addends, and the report's texts and wheels of each window as data.

#include "core/Metodi.h"
#include "methods/stealth/motore/OmbraStealth.h"

#include <QString>
#include <array>
#include <optional>

namespace karvel
{

// The two ambate of a spy number: its square brought into 1..90, plus each
// addend (less 90 above 90), the smaller first.
std::array<int, 2> ambateAmboReale(int spia, int primoAddendo, int secondoAddendo);

// What the DIAMETRALE GEMELLA window (Form71) does differently from Form78.
struct VarianteAmboReale {
    Metodo metodo;
    int ultimaRuotaCaso; // 11: NAZIONALE may be the second wheel; 10: the traditional wheels alone
    bool ruoteInGioco;   // ambo and ambetti on the case wheels with their twins and diametrals
};
// Metodo::AmboReale (Form78) or Metodo::AmboRealeDiametraleGemella (Form71).
const VarianteAmboReale &varianteAmboReale(Metodo metodo);

// The months a run takes, and the notice for any other.
inline constexpr int MassimoMesiAmboReale = 48;
inline const QString MessaggioMesiAmboReale = QStringLiteral("Selezionare un periodo compreso tra 2 e 48 mesi.");

class AmboReale : public MetodoSpia
{
public:
    // selezione: SelezioneCasi, 0 every case, 1 the first case of each spy number.
    AmboReale(const VarianteAmboReale &variante, int primoAddendo, int secondoAddendo, int selezione);

    const FormatoReport &formato() const override { return formato_; }
    std::vector<CasoMetodo> cerca(const Estrazioni &archivio, const PeriodoCorsa &periodo, Avanzamento &progresso) const override;
    // Every case sorted by date (selezione 0) or the first case of each spy
    // number (1); the first cases always make the second table.
    std::vector<CasoMetodo> casiAnalizzati(std::vector<CasoMetodo> trovati, QStringList &primiPerSpia) const override;
    PrevisioneMetodo previsione(const CasoMetodo &caso) const override;
    const std::vector<std::unique_ptr<SezioneCaso>> &sezioni() const override { return sezioni_; }

private:
    VarianteAmboReale variante_;
    int primo_, secondo_, selezione_;
    FormatoReport formato_;
    std::vector<std::unique_ptr<SezioneCaso>> sezioni_;
};

} // namespace karvel
