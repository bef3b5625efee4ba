#include "FileSicuro.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace karvel
{

namespace
{

QByteArray nomeDi(const QString &percorso)
{
    return QFile::encodeName(percorso);
}

bool fallisci(int *codice, int errore)
{
    if (codice)
        *codice = errore;
    return false;
}

// Writes all of `contenuto`, going on after a short write.
bool scriviTutto(int fd, const QByteArray &contenuto)
{
    const char *p = contenuto.constData();
    qsizetype resto = contenuto.size();
    while (resto > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(resto));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        p += n;
        resto -= n;
    }
    return true;
}

} // namespace

bool eLink(const QString &percorso)
{
    struct stat info {
    };
    return ::lstat(nomeDi(percorso).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

bool voceEsiste(const QString &percorso)
{
    struct stat info {
    };
    return ::lstat(nomeDi(percorso).constData(), &info) == 0;
}

int apriSenzaLink(const QString &percorso, int flag, int *codice)
{
    const QByteArray nome = nomeDi(percorso);
    // The old content goes anyway: the link goes with it, and a file of the
    // program's own takes its place. Should another link appear in between,
    // O_NOFOLLOW refuses it.
    if ((flag & O_TRUNC) && eLink(percorso) && ::unlink(nome.constData()) != 0) {
        fallisci(codice, errno);
        return -1;
    }
    int fd = -1;
    do
        fd = ::open(nome.constData(), flag | O_NOFOLLOW | O_CLOEXEC, 0666);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        fallisci(codice, errno);
    return fd;
}

bool apriSenzaLink(QFile &file, const QString &percorso, QIODevice::OpenMode modo, int *codice)
{
    int flag = (modo & QIODevice::ReadOnly) ? O_RDWR : O_WRONLY;
    flag |= O_CREAT;
    if (modo & QIODevice::Append)
        flag |= O_APPEND;
    else if ((modo & QIODevice::Truncate) || !(modo & QIODevice::ReadOnly))
        flag |= O_TRUNC; // WriteOnly drops the old content, as QFile does
    const int fd = apriSenzaLink(percorso, flag, codice);
    if (fd < 0)
        return false;
    if (!file.open(fd, modo & ~QIODevice::Truncate, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fallisci(codice, EIO);
    }
    return true;
}

bool sostituisciFile(const QString &percorso, const QByteArray &contenuto, int *codice)
{
    const QByteArray nome = nomeDi(percorso);
    // An old file keeps its permissions; until they are set, the new one is
    // readable by its owner only.
    struct stat vecchio {
    };
    const bool cera = ::lstat(nome.constData(), &vecchio) == 0 && S_ISREG(vecchio.st_mode);
    QByteArray temporaneo;
    int fd = -1;
    for (int tentativo = 0; fd < 0 && tentativo < 100; ++tentativo) {
        temporaneo = nome + '.' + QByteArray::number(QRandomGenerator::global()->generate() % 0x1000000, 36);
        fd = ::open(temporaneo.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, cera ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST && errno != EINTR)
            return fallisci(codice, errno);
    }
    if (fd < 0)
        return fallisci(codice, EEXIST);
    bool ok = (!cera || ::fchmod(fd, vecchio.st_mode & 07777) == 0) && scriviTutto(fd, contenuto) && ::fsync(fd) == 0;
    int errore = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        errore = errno;
    }
    // rename(2) replaces the entry at the path, a link included, never its target.
    if (ok && ::rename(temporaneo.constData(), nome.constData()) != 0) {
        ok = false;
        errore = errno;
    }
    if (!ok) {
        ::unlink(temporaneo.constData());
        return fallisci(codice, errore);
    }
    return true;
}

} // namespace karvel
