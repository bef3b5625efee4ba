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

FileNuovo::FileNuovo(QString percorso) : percorso_(std::move(percorso))
{
}

FileNuovo::~FileNuovo()
{
    annulla();
}

bool FileNuovo::fallisci(int codice)
{
    codice_ = codice;
    annulla();
    return false;
}

bool FileNuovo::apri()
{
    annulla();
    codice_ = 0;
    const QByteArray nome = nomeDi(percorso_);
    // An old file keeps its permissions; until they are set, the new one is
    // readable by its owner only.
    struct stat vecchio {
    };
    modo_ = ::lstat(nome.constData(), &vecchio) == 0 && S_ISREG(vecchio.st_mode) ? static_cast<int>(vecchio.st_mode & 07777) : -1;
    for (int tentativo = 0; fd_ < 0 && tentativo < 100; ++tentativo) {
        temporaneo_ = nome + '.' + QByteArray::number(QRandomGenerator::global()->generate() % 0x1000000, 36);
        fd_ = ::open(temporaneo_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modo_ >= 0 ? 0600 : 0666);
        if (fd_ < 0 && errno != EEXIST && errno != EINTR) {
            temporaneo_.clear();
            return fallisci(errno);
        }
    }
    if (fd_ < 0) {
        temporaneo_.clear();
        return fallisci(EEXIST);
    }
    if (modo_ >= 0 && ::fchmod(fd_, static_cast<mode_t>(modo_)) != 0)
        return fallisci(errno);
    return true;
}

bool FileNuovo::scrivi(const QByteArray &dati)
{
    if (fd_ < 0)
        return false;
    return scriviTutto(fd_, dati) || fallisci(errno);
}

bool FileNuovo::conferma()
{
    if (fd_ < 0)
        return false;
    if (::fsync(fd_) != 0)
        return fallisci(errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0)
        return fallisci(errno);
    // rename(2) replaces the entry at the path, a link included, never its target.
    if (::rename(temporaneo_.constData(), nomeDi(percorso_).constData()) != 0)
        return fallisci(errno);
    temporaneo_.clear();
    return true;
}

void FileNuovo::annulla()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!temporaneo_.isEmpty())
        ::unlink(temporaneo_.constData());
    temporaneo_.clear();
}

bool sostituisciFile(const QString &percorso, const QByteArray &contenuto, int *codice)
{
    FileNuovo f(percorso);
    if (f.apri() && f.scrivi(contenuto) && f.conferma())
        return true;
    return fallisci(codice, f.codice());
}

} // namespace karvel
