#pragma once
// Updates of the draw archive from outside: from the archive copy
// Karvel02w.Dat that the start-up downloads, and from a text archive
// Archivio.Txt copied into the program folder.
//
// Incoming draws come from outside and end up as indexes everywhere, so each
// one is checked before anything is written: its storico continues the local
// archive, its date is a real dd/mm/yyyy after the draw before it, each wheel
// holds five distinct numbers 1..90 or five zeros (a wheel not drawn), and
// NAZIONALE holds zeros up to storico 3896. The first bad draw refuses the
// whole update with a message that names it. A sound update is computed in
// memory (the draws appended, the three index files rebuilt, the group and
// pair statistics advanced by the new draws only) and the six files are
// replaced together: either all of them change or none does.

#include "core/Archivio.h"
#include "core/Avanzamento.h"
#include "core/CartellaProgramma.h"
#include "core/CausaErrore.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace karvel
{

struct EsitoAggiornamento {
    enum Codice {
        Eseguito,          // new draws appended, every file written
        GiaAggiornato,     // nothing new: no file touched (the copy, when used, deleted)
        MancaSorgente,     // no Karvel02w.Dat / Archivio.Txt
        MancaGruppi,       // no Karvel05.Dat
        MancaAmbi,         // no Karvel07.Dat
        SorgenteErrata,    // a bad draw or a copy of partial records: nothing written
        ErroreScrittura,   // a file could not be written: nothing changed
        ArchivioIncoerente // the data files are damaged: nothing written, `dettaglio` says what
    };
    Codice codice = Eseguito;
    QString dettaglio;        // the missing file, the file that failed, or "dove: motivo" of a refused draw
    QString dove;             // SorgenteErrata: which draw (or the copy as a whole)
    QString motivo;           // SorgenteErrata: what is wrong with it
    int estrazioniLocali = 0; // draws in the archive before the update
    Estrazioni nuove;         // the draws appended (Eseguito only)
    EsitoScrittura scrittura; // ErroreScrittura: why the files could not be written
    bool ok() const { return codice == Eseguito; }
};

// Checks a draw that is to become storico `storicoAtteso`, after
// `precedente` (nullptr when it is the first of the archive). Empty when the
// draw is sound, otherwise the fault in a sentence.
QString controllaEstrazioneNuova(const RecordEstrazione &r, int storicoAtteso, const RecordEstrazione *precedente);

// The draws of the copy beyond the local archive, each checked. `archivio`
// is the local archive.
struct EstrazioniNuove {
    Estrazioni nuove;
    QString dove;   // the first bad draw: "Estrazione 7301 di Karvel02w.Dat (data "31/02/2026")"
    QString motivo; // what is wrong with it
    QString errore; // "dove: motivo"; empty when every draw is sound
    bool ok() const { return errore.isEmpty(); }
};
EstrazioniNuove nuoveDaCopia(const Estrazioni &archivio, const QByteArray &copia);
// The draw lines of a text archive that follow the line dated as the last
// archived draw, each read and checked. The appended draws get their true
// ordinal in month, counted on from the archive's last draw. None when the
// date is not found or nothing follows it, or when the archive is empty.
EstrazioniNuove nuoveDaArchivioTesto(const Estrazioni &archivio, const QByteArray &testo);

// Appends `nuove` (already checked) to the folder's archive and brings the
// index and statistics files up to date, all or nothing. `avanzamento` enters
// a phase before each of the six steps of the update (0 draw index, 1 month
// table, 2 year index, 3 group statistics, 4 pair statistics, 5 pair count);
// the window lights its lamps from there.
EsitoAggiornamento accodaEstrazioni(const CartellaProgramma &cartella, const Estrazioni &nuove,
                                    Avanzamento &avanzamento = senzaAvanzamento());

// The update from the archive copy. The copy is deleted when it held nothing
// new and after a successful update; it stays when a statistics file is
// missing, when it is refused and when a write failed.
EsitoAggiornamento aggiornaDaCopia(const CartellaProgramma &cartella, Avanzamento &avanzamento = senzaAvanzamento());
// The update from the text archive, which is only read.
EsitoAggiornamento aggiornaDaArchivioTesto(const CartellaProgramma &cartella, Avanzamento &avanzamento = senzaAvanzamento());

// Texts the update windows show.
// Last archived draw: " 20 del 07/01/1939 Storica:  3897" (numbers with their leading blank).
QString testoUltimaEstrazione(const RecordEstrazione &r);
// List line of an appended draw, 20 characters: storico in 5, number in year in 4, a blank, the date.
QString rigaListaAggiornamento(const RecordEstrazione &r);
int storicoDaRigaAggiornamento(const QString &riga); // numeric value of the first 5 characters
// Date of the copy's last record, "--" when there is no copy.
QString dataUltimaCopia(const CartellaProgramma &cartella);
// Date of the text archive's last draw line, "--" when there is no text archive.
QString dataUltimaArchivioTesto(const CartellaProgramma &cartella);

} // namespace karvel
