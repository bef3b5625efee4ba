#pragma once
// The parameters of a STEALTH run and their checks, and what the DIAMETRALE
// GEMELLA window does differently, as data.

#include "CasiStealth.h"
#include "DialogoStealth.h"
#include "MaschereStealth.h"
#include "core/Metodi.h"
#include "methods/common/motore/IndiceMesi.h"

#include <QString>
#include <optional>
#include <utility>

namespace karvel
{

// What the DIAMETRALE GEMELLA window does differently.
struct VarianteStealth {
    Metodo metodo;
    int ultimaRuotaCaso;   // 11: NAZIONALE may be the second wheel; 10: the traditional wheels alone
    bool classiDallUltimo; // the classification walks the cases from the last to the first
    bool ruoteInGioco;     // the ambi are played on the case wheels with their twins and diametrals
};
// Metodo::OmbraStealth (Form76) or Metodo::StealthDiametraleGemella (Form79).
const VarianteStealth &varianteStealth(Metodo metodo);

// Largest colpi accepted: the distances are written in three characters.
inline constexpr int MassimoColpiStealth = 999;

struct ParametriStealth {
    int mesi = 60;
    QString testoMesi = QStringLiteral(" 60"); // the months box as it reads; the statistics quote it
    int spia = 0;
    int colpi = 18;
    int primoAddendo = PrimoAddendoPredefinito;
    int secondoAddendo = SecondoAddendoPredefinito;
};

enum class CampoStealth { Mesi, Spia, Colpi };
// A run refused by its parameters: the box that takes the focus (when
// `focus`) and the notice's line (none when empty).
struct RifiutoStealth {
    CampoStealth campo = CampoStealth::Mesi;
    bool focus = true;
    QString messaggio;
};
// The checks in the window's order: colpi 0 or less (focus, no notice) or
// above 999, the spy number outside 1..90, months 1 or less (nothing at all),
// months beyond the month index or an archive of fewer than two months.
std::optional<RifiutoStealth> controllaParametriStealth(const ParametriStealth &parametri, const IndiceMesi &indice);

inline const QString MessaggioSpiaStealth =
    QStringLiteral("Selezionare o digitare un numero da 1 a 90 da utilizzare con numero spia.");

} // namespace karvel
