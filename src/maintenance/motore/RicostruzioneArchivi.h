#pragma once
// The complete rebuild: every archive and statistics file made anew from the
// text archive Archivio.Txt, whether or not it is there now (a missing group
// file gets the program's own groups, the pair file is made whole anew).
// Everything is computed in memory and the six files are replaced together
// at the end, so a failure changes nothing.

#include "core/Avanzamento.h"
#include "core/CartellaProgramma.h"
#include "core/CausaErrore.h"

#include <QString>
#include <functional>

namespace karvel
{

struct EsitoRicostruzione {
    enum Codice {
        Eseguita,
        MancaArchivioTesto,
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
    // Asked when the text archive holds fewer draws than the archive now
    // has; true goes on. When not set, such a rebuild is refused.
    std::function<bool(int estrazioniTesto, int estrazioniArchivio)> confermaMenoEstrazioni;
};

// `avanzamento` enters phase k as step k of the seven ends (the window's
// ticks), in the order 2, 1, 3, 4, 5, 6, 7; its steps count the groups
// between phases 4 and 5 and the pairs between 6 and 7. It may repaint the
// window.
EsitoRicostruzione ricostruisciArchivi(const CartellaProgramma &cartella, const ParametriRicostruzione &parametri = {},
                                       Avanzamento &avanzamento = senzaAvanzamento());

} // namespace karvel
