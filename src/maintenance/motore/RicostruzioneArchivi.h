#pragma once
// The complete rebuild: every archive and statistics file made anew from the
// text archive Archivio.Txt. Everything is computed in memory and the six
// files are replaced together at the end, so a failure changes nothing.

#include "core/CartellaProgramma.h"
#include "core/CausaErrore.h"

#include <QString>
#include <functional>

namespace karvel
{

struct AvanzamentoRicostruzione {
    enum Tipo { PassoEseguito, BarraGruppi, BarraAmbi };
    Tipo tipo;
    int valore;  // step 1..7, or the bar's position
    int massimo; // the bar's maximum (0 for a step)
};

struct EsitoRicostruzione {
    enum Codice {
        Eseguita,
        MancaArchivioTesto,
        MancaGruppi,
        MancaAmbi,
        ArchivioTestoErrato,      // a bad line or a bad draw: `dettaglio` says which
        ArchivioTestoIlleggibile, // a folder, or a file that cannot be read
        ArchivioTestoVuoto,       // no draw line at all
        Annullata,                // fewer draws than the archive, and the user said no
        ErroreScrittura
    };
    Codice codice = Eseguita;
    QString dettaglio; // the bad line of the text archive, or the file that failed
    int estrazioni = 0;
    EsitoScrittura scrittura; // ErroreScrittura: why the files could not be written
    bool ok() const { return codice == Eseguita; }
};

struct ParametriRicostruzione {
    // Called as each step ends and as the bars advance; may repaint the window.
    std::function<void(const AvanzamentoRicostruzione &)> avanzamento;
    // Asked when the text archive holds fewer draws than the archive now
    // has; true goes on. When not set, such a rebuild is refused.
    std::function<bool(int estrazioniTesto, int estrazioniArchivio)> confermaMenoEstrazioni;
};

EsitoRicostruzione ricostruisciArchivi(const CartellaProgramma &cartella, const ParametriRicostruzione &parametri = {});

} // namespace karvel
