#pragma once
// Archiving of one new draw typed or pasted in the insertion window. The
// draw becomes the last of the archive: year index, draw index, draw archive,
// month table, pair and group statistics are computed anew in memory from
// the files as they are, then all six files are replaced together, so a
// failure at any step leaves every file as it was.

#include "core/CartellaProgramma.h"
#include "core/CausaErrore.h"
#include "core/Record.h"

#include <QString>
#include <array>
#include <cerrno>

namespace karvel
{

struct ParametriArchiviazione {
    QString data;                                  // "dd/mm/yyyy", later than the last archived draw
    std::array<int, NumeriPerEstrazione> numeri{}; // box k (1..55) at k-1; 0 for an empty box
    int guastoSimulato = -1;                       // for tests: the file operation (0-based) that fails
    int codiceGuasto = EIO;                        // for tests: the errno it fails with
};

// The files in the order in which the archiving brings them up to date.
enum class PassoArchiviazione {
    Nessuno = 0,
    IndiceAnni = 1,        // Karvel04.Dat
    IndiceEstrazioni = 2,  // Karvel01.Dat
    Archivio = 3,          // Karvel02.Dat
    TabellaMesi = 4,       // Karvel03.Dat
    StatisticheAmbi = 5,   // Karvel07.Dat
    StatisticheGruppi = 6, // Karvel05.Dat
};

struct EsitoArchiviazione {
    enum Codice {
        Eseguita,
        DatiNonValidi,      // bad date or a number outside 0..90: nothing written
        ArchivioIncoerente, // draw index, archive and year index disagree: nothing written
        ErroreScrittura,    // a file could not be replaced: nothing changed
    };
    Codice codice = Eseguita;
    PassoArchiviazione passo = PassoArchiviazione::Nessuno; // the step that failed
    QString dettaglio;                                      // what was wrong, or the file that failed
    RecordEstrazione estrazione;                            // the draw as archived
    EsitoScrittura scrittura;                               // ErroreScrittura: why the files could not be written
    bool ok() const { return codice == Eseguita; }
};

EsitoArchiviazione archiviaEstrazione(const CartellaProgramma &cartella, const ParametriArchiviazione &parametri);

// Italian lines for the notice box that explain a failed archiving.
QStringList messaggioArchiviazione(const EsitoArchiviazione &esito);

} // namespace karvel
