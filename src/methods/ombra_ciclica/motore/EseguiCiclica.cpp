// The whole OMBRA CICLICA run: the OMBRA search on the chosen pair of wheels,
// with the months and colpi the window read, then the replay of the cases it found.

#include "OmbraCiclica.h"

#include "methods/ombra/motore/RicercaOmbra.h"

namespace karvel
{

RisultatoCiclica EseguiCiclica(const ParametriCiclica &parametri, const Estrazioni &archivio, Avanzamento &avanzamento)
{
    if (std::optional<QStringList> avviso = controllaParametriCiclica(parametri)) {
        RisultatoCiclica r;
        r.avviso = *avviso;
        return r;
    }
    // Only the two wheels of the pair are ticked; NAZIONALE never is.
    const ParametriOmbra ombra = parametriOmbra(parametri.mesi, parametri.estrazioneScelta, 2 * parametri.coppiaRuote - 1,
                                                2 * parametri.coppiaRuote, parametri.colpi, static_cast<int>(archivio.size()));
    const RisultatoOmbra trovati = eseguiRicercaOmbra(archivio, ombra, avanzamento);
    if (trovati.esito != StatoRicercaOmbra::Completata) {
        RisultatoCiclica r;
        r.avviso = trovati.avviso;
        return r;
    }
    // The cases are those the search listed, however many: the list itself
    // says how many there are.
    return RipetiCasiCiclica(parametri, archivio, trovati.classifica, trovati.elencoCasiRecenti);
}

} // namespace karvel
