#pragma once
// The ready program folder that the build lays out from the shipped text
// archive (build/bin), and the user's data folder that the first start fills
// from it.
//
// The build lays build/bin out again whenever the program is relinked; it
// must never put the shipped archive back over draws archived there (by a
// copy of the program run from its own folder). Each layout leaves a
// fingerprint of the data files it wrote (kept outside the folder); a folder
// whose data files no longer match it, one with data files and no
// fingerprint, or one with a change under way (a journal or a working file)
// belongs to the user and is left as it is.
//
// Where the program keeps its data: in the folder of the executable, unless
// it is started with `OpzioneCartellaUtente` (./scripts/run.sh does), which
// keeps it in the user's data folder, outside the build and the repository.

#include "core/CartellaProgramma.h"
#include "core/CausaErrore.h"

#include <QString>
#include <QStringList>

namespace karvel
{

enum class EsitoCartellaPronta {
    Preparata,         // laid out from the text archive
    LasciataAllUtente, // data files changed since the last layout: nothing touched
    Errore,            // the text could not be copied or rebuilt
};

// Lays out `cartella` from the text archive `testo` unless the folder's data
// files differ from those of the last layout fingerprinted in `impronta`.
// `dettaglio` says what was done or why not.
EsitoCartellaPronta preparaCartellaPronta(const QString &testo, const CartellaProgramma &cartella, const QString &impronta,
                                          QString *dettaglio = nullptr);

// The option of the command line that keeps the data in the user's data folder.
inline const QString OpzioneCartellaUtente = QStringLiteral("--cartella-utente");
// The user's data folder: QStandardPaths::AppDataLocation (~/.local/share/Karvel
// on Linux, $XDG_DATA_HOME/Karvel when that is set to an absolute path; a
// relative one is ignored). Empty when there is none.
QString cartellaDatiUtente();
// The program folder of a run started with `argomenti` (the program's own
// path first) from an executable in `cartellaEseguibile`.
QString cartellaDelProgramma(const QStringList &argomenti, const QString &cartellaEseguibile);

enum class EsitoCartellaUtente {
    GiaPronta,           // it holds archive files already, or a change that could not be completed: nothing touched
    Riempita,            // the shipped files were copied in
    RicostruitaDalTesto, // the archive was made from the folder's own Archivio.Txt
    TestoNonValido,      // the folder's own Archivio.Txt cannot be used: `dettaglio` says why; no archive file made
    Errore,              // the files could not be written: nothing changed
};
// The first start in the user's data folder, run by the program that holds
// the folder (BloccoCartella) after an interrupted change there was completed
// or rolled back. When `cartella` holds none of the archive's record files
// (Karvel01..05.Dat, Karvel07.Dat), it is filled: from its own Archivio.Txt
// when the user put one there (the complete rebuild, never the shipped
// draws), otherwise with those of `origine` (the built program folder: the
// text and the record files); and with the shipped systems (Karvel08.Dat,
// with their files into "Sistemi") when it has no systems index. The settings
// are not copied: the installation of the first start writes them. `errore`
// gets why a write failed, `dettaglio` what is wrong with the user's text.
EsitoCartellaUtente riempiCartellaUtente(const CartellaProgramma &origine, const CartellaProgramma &cartella,
                                         EsitoScrittura *errore = nullptr, QString *dettaglio = nullptr);

} // namespace karvel
