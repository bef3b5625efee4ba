/*
 * Takes the folder's lock file once, without waiting, and sorts a failure into held by another
 * program, an unwritable folder, or another error whose errno is kept for codiceErrore.
 */
#include "BloccoCartella.h"

#include "CausaErrore.h"

#include <QDir>
#include <cerrno>

namespace karvel
{

BloccoCartella::BloccoCartella(const QString &cartella) : cartella_(cartella), file_(QDir(cartella).filePath(NomeFile))
{
    // Only a dead owner makes the lock stale, never its age.
    file_.setStaleLockTime(0);
}

BloccoCartella::Esito BloccoCartella::prendi()
{
    // Cleared first so that a failure that sets no errno is reported as 0.
    errno = 0;
    if (file_.tryLock(0))
        return Esito::Preso;
    // Read at once, before error() and cartellaScrivibile's system calls can overwrite errno.
    const int codice = errno;
    if (file_.error() == QLockFile::LockFailedError)
        return Esito::GiaAperta;
    if (!cartellaScrivibile(cartella_))
        return Esito::NonScrivibile;
    codice_ = codice;
    return Esito::Errore;
}

qint64 BloccoCartella::processoProprietario() const
{
    qint64 pid = 0;
    QString host, applicazione;
    // Gives 0 when the lock file cannot be read or names no owner.
    return file_.getLockInfo(&pid, &host, &applicazione) ? pid : 0;
}

} // namespace karvel
