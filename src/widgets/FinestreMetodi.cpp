/*
 * Checks the method-to-window numbering at compile time, and lists the table's methods whose
 * window is not registered.
 */
#include "FinestreMetodi.h"

namespace karvel
{

// A compile-time check that three methods land on their expected form numbers.
static_assert(finestraMetodo(Metodo::Ombra) == Finestra::Form70 && finestraMetodo(Metodo::Vento) == Finestra::Form66 &&
              finestraMetodo(Metodo::StealthDiametraleGemella) == Finestra::Form79);

std::vector<Metodo> metodiSenzaFinestra(const RegistroFinestre &registro)
{
    std::vector<Metodo> mancanti;
    for (const DescrizioneMetodo &d : tabellaMetodi())
        if (!registro.disponibile(finestraMetodo(d.metodo)))
            mancanti.push_back(d.metodo);
    return mancanti;
}

} // namespace karvel
