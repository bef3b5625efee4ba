#include "CausaErrore.h"

#include <QFile>
#include <algorithm>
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

CausaErrore diagnosiCartella(const QString &cartella, qint64 byteNecessari)
{
    const QByteArray percorso = QFile::encodeName(cartella);
    if (::access(percorso.constData(), W_OK) != 0)
        return errno == EROFS ? CausaErrore::SolaLettura : causaDaErrno(errno);
    struct statvfs spazio {
    };
    if (::statvfs(percorso.constData(), &spazio) == 0) {
        if (spazio.f_flag & ST_RDONLY)
            return CausaErrore::SolaLettura;
        const unsigned long long libero = static_cast<unsigned long long>(spazio.f_bavail) * spazio.f_frsize;
        if (libero < static_cast<unsigned long long>(std::max<qint64>(byteNecessari, 0)) + 4096)
            return CausaErrore::DiscoPieno;
    }
    return CausaErrore::Scrittura;
}

bool cartellaScrivibile(const QString &cartella)
{
    const QByteArray percorso = QFile::encodeName(cartella);
    struct statvfs spazio {
    };
    if (::statvfs(percorso.constData(), &spazio) == 0 && (spazio.f_flag & ST_RDONLY))
        return false;
    return ::access(percorso.constData(), W_OK) == 0;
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
        break;
    }
    return QStringLiteral("Errore di scrittura sul disco.");
}

} // namespace karvel
