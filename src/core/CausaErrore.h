#pragma once
// Why a write failed, told in the user's words. The cause is the errno of the
// call that failed, taken right after that call and carried to the notice in
// an `EsitoScrittura`: never guessed afterwards from the state of the folder
// (another process may have filled or freed the disk since). A missing
// permission keeps the program's own sentence; a full disk, a read-only
// folder or a plain write error are said as such, never as a permission
// problem. Every notice of a failed write takes its cause from here.

#include <QString>
#include <QStringList>

namespace karvel
{

enum class CausaErrore {
    Permesso,    // the folder or the file may not be written by this user
    DiscoPieno,  // no room left on the disk (or over the user's quota)
    SolaLettura, // the folder lies on a read-only file system
    Scrittura,   // any other error of the disk
};

// The cause of an errno value.
CausaErrore causaDaErrno(int codice);
// Whether the folder can take new files (false when read-only or not writable).
bool cartellaScrivibile(const QString &cartella);

// The outcome of a write: done (codice 0), or the errno of the call that
// failed and the file it was writing.
struct EsitoScrittura {
    int codice = 0;
    QString percorso;
    // A change of several files that could be neither finished nor undone:
    // its journal stays and the next start completes it or rolls it back.
    bool inSospeso = false;

    bool ok() const { return codice == 0; }
    explicit operator bool() const { return ok(); }
    CausaErrore causa() const { return causaDaErrno(codice); }
    // The file's name without its folder.
    QString nomeFile() const;

    // A failure with errno `codice` (an unknown error when 0).
    static EsitoScrittura fallita(int codice, const QString &percorso = {});
    // A failure with the errno the failing call just left.
    static EsitoScrittura daErrno(const QString &percorso = {});
};

// The sentence of a notice that tells the cause.
QString testoCausa(CausaErrore causa);
QString testoCausa(const EsitoScrittura &esito);
inline const QString TestoAccessoNegato =
    QStringLiteral("Accesso ai dati non consentito! Eseguire Karvel in qualità di amministratore.");

// The three lines of the notice of a failed write: `prima` (what was not
// done), the cause, and `dopo` (what is as it was). A change left pending
// says instead that the next start finishes it one way or the other.
QStringList righeErroreScrittura(const QString &prima, const EsitoScrittura &esito, const QString &dopo);

} // namespace karvel
