#pragma once
// The one way the program opens a file for writing. A symbolic link standing
// where the program keeps a file (a report, a work file, a record file, the
// picture cache) is never written through, so a link planted in its place
// cannot make the program overwrite the file it points to:
//  - a file written whole is written under a fresh name beside it and renamed
//    over the path, which replaces the link itself (`sostituisciFile`), or
//    created anew after the link is removed (`apriSenzaLink` with O_TRUNC);
//  - a file changed in place (one record of a record file) is refused when
//    it is a link: its target is not the program's to change.
// Only the last part of the path is checked: a folder that is a link (the
// cache folder, "Stampe" on another disk) is the user's own arrangement.
// Every failing call leaves its errno to the caller, taken at once (in an
// `EsitoScrittura`, or as an int where the caller goes on with the open
// file), so that the cause of a failure reaches the notice whatever wrote.

#include "CausaErrore.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

class QFile;

namespace karvel
{

// Whether the entry at `percorso` is itself a symbolic link (lstat).
bool eLink(const QString &percorso);
// Whether any entry stands at `percorso`, a dangling link included.
bool voceEsiste(const QString &percorso);

// open(2) of `percorso` with `flag` (O_WRONLY or O_RDWR, O_CREAT, O_TRUNC,
// O_EXCL...) and O_NOFOLLOW: a link is refused (ELOOP), except that with
// O_TRUNC, where the old content is dropped anyway, the link is removed
// first and a new file takes its place. A new file gets 0666 less the umask.
// The descriptor, or -1 with `*codice` (when given) the errno of the failing call.
int apriSenzaLink(const QString &percorso, int flag, int *codice = nullptr);
// The same into a QFile (WriteOnly, ReadWrite, Truncate, Append, Unbuffered);
// the QFile closes the descriptor.
bool apriSenzaLink(QFile &file, const QString &percorso, QIODevice::OpenMode modo, int *codice = nullptr);

// A file written anew under a fresh name in its folder and, once whole and
// flushed to the disk, renamed over its path (`conferma`): a link at the path
// is replaced by the file, never followed; an old file's permissions are
// kept. Until then, and after any failure, the old file is as it was; what
// was not confirmed is removed when the object goes.
class FileNuovo
{
public:
    explicit FileNuovo(QString percorso);
    ~FileNuovo();
    FileNuovo(const FileNuovo &) = delete;
    FileNuovo &operator=(const FileNuovo &) = delete;

    bool apri();
    bool scrivi(const QByteArray &dati);
    bool conferma();
    void annulla();
    // After a failure: the errno of the call that failed.
    int codice() const { return codice_; }

private:
    bool fallisci(int codice);
    QString percorso_;
    QByteArray temporaneo_;
    int fd_ = -1;
    int modo_ = -1; // the old file's permission bits, -1 when there was none
    int codice_ = 0;
};

// Replaces the file at `percorso` whole through a `FileNuovo`. On failure
// nothing has changed and the result holds the errno of the failing call.
EsitoScrittura sostituisciFile(const QString &percorso, const QByteArray &contenuto);

// The folder and those above it, made where missing.
EsitoScrittura creaCartella(const QString &cartella);

// All `n` bytes of `dati` written to the open file `fd` (at `posizione` when
// it is not negative, else where the file stands); short writes go on.
// 0, or the errno of the write that failed. Every writer writes through here.
int scriviSuDescrittore(int fd, const char *dati, qint64 n, qint64 posizione = -1);

// For tests: the write number `dopo` from now (0: the next one) of
// scriviSuDescrittore fails with errno `codice`, as a full disk or a
// read-only mount would make it fail. `codice` 0 switches it off.
void simulaErroreDisco(int codice, int dopo = 0);

} // namespace karvel
