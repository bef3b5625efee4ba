/*
 * Turns the errno of a failed write into a cause and a sentence for the user, and tests whether a
 * folder takes new files. An EsitoScrittura carries the errno and the path. Its causa() goes
 * through causaDaErrno, testoCausa turns that cause into a sentence, and righeErroreScrittura
 * builds the three-line notice around it.
 */
#include "CausaErrore.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/statvfs.h>
#include <unistd.h>

namespace karvel
{

CausaErrore causaDaErrno(int codice)
{
    switch (codice) {
    case EACCES:
    case EPERM:
        return CausaErrore::Permesso;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return CausaErrore::DiscoPieno;
    case EROFS:
        return CausaErrore::SolaLettura;
    default:
        return CausaErrore::Scrittura;
    }
}

bool cartellaScrivibile(const QString &cartella)
{
    const QByteArray percorso = QFile::encodeName(cartella);
    struct statvfs spazio {
    };
    // The read-only mount flag is checked first, so a read-only file system is refused whatever
    // its permission bits; if statvfs itself fails, the access test alone decides.
    if (::statvfs(percorso.constData(), &spazio) == 0 && (spazio.f_flag & ST_RDONLY))
        return false;
    // access tests write permission for the process's real user and group ids.
    return ::access(percorso.constData(), W_OK) == 0;
}

QString EsitoScrittura::nomeFile() const
{
    return QFileInfo(percorso).fileName();
}

EsitoScrittura EsitoScrittura::fallita(int codice, const QString &percorso)
{
    // A zero code would read as success through ok(), so it becomes EIO, which causaDaErrno maps
    // to Scrittura.
    return {codice != 0 ? codice : EIO, percorso};
}

EsitoScrittura EsitoScrittura::daErrno(const QString &percorso)
{
    // Must be called right after the failing call, before anything else can change errno.
    return fallita(errno, percorso);
}

QString testoCausa(CausaErrore causa)
{
    switch (causa) {
    case CausaErrore::Permesso:
        return TestoAccessoNegato;
    case CausaErrore::DiscoPieno:
        return QStringLiteral("Spazio su disco esaurito.");
    case CausaErrore::SolaLettura:
        return QStringLiteral("La cartella del programma è in sola lettura.");
    case CausaErrore::Scrittura:
        // Scrittura, and any value outside the enum, share the plain write-error sentence below.
        break;
    }
    return QStringLiteral("Errore di scrittura sul disco.");
}

QString testoCausa(const EsitoScrittura &esito)
{
    return testoCausa(esito.causa());
}

QStringList righeErroreScrittura(const QString &prima, const EsitoScrittura &esito, const QString &dopo)
{
    // For a pending change `dopo` is replaced, because the files are not as they were until the
    // next start settles them.
    return {prima, testoCausa(esito),
            esito.inSospeso ? QStringLiteral("Il prossimo avvio del programma completerà o annullerà la modifica.") : dopo};
}

} // namespace karvel
