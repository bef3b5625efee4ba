/*
 * Opens and writes files so that a symbolic link at the path is never written through. Opens that
 * change a file in place add O_NOFOLLOW. Whole-file replacement goes through FileNuovo, which
 * writes a fresh file beside the target, flushes it and renames it over the path. Every low-level
 * write passes through scriviSuDescrittore, which also checks a test switch that can make a chosen
 * write fail. FileNuovo is used in the order apri, scrivi as often as needed, then conferma. Any
 * failure, annulla or the destructor closes the descriptor and removes the temporary file.
 */
#include "FileSicuro.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <atomic>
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

std::atomic<int> codiceSimulato{0};
std::atomic<int> scrittureAlGuasto{0};

// The errno a test asked for, when this write is the one to fail.
int erroreSimulato()
{
    if (codiceSimulato.load() == 0)
        return 0;
    // fetch_sub returns the count before the decrement. After simulaErroreDisco(c, 2), the first
    // two writes see 2 and 1 and pass, the third sees 0 and fails with c, and exchange then
    // switches the simulation off, so only that one write fails.
    if (scrittureAlGuasto.fetch_sub(1) > 0)
        return 0;
    return codiceSimulato.exchange(0);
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
    // open is retried while a signal interrupts it. O_CLOEXEC keeps the descriptor out of child
    // processes.
    do
        fd = ::open(nome.constData(), flag | O_NOFOLLOW | O_CLOEXEC, 0666);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        fallisci(codice, errno);
    return fd;
}

bool apriSenzaLink(QFile &file, const QString &percorso, QIODevice::OpenMode modo, int *codice)
{
    // ReadOnly in the mode asks for reading as well as writing, hence O_RDWR. Either way the
    // descriptor is opened for writing.
    int flag = (modo & QIODevice::ReadOnly) ? O_RDWR : O_WRONLY;
    flag |= O_CREAT;
    if (modo & QIODevice::Append)
        flag |= O_APPEND;
    else if ((modo & QIODevice::Truncate) || !(modo & QIODevice::ReadOnly))
        flag |= O_TRUNC; // WriteOnly drops the old content, as QFile does
    const int fd = apriSenzaLink(percorso, flag, codice);
    if (fd < 0)
        return false;
    // Truncate is taken off because O_TRUNC has already emptied the file. If QFile rejects the
    // descriptor, it is closed here and EIO stands as the cause.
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
    // Only a regular file passes on its permission bits. Since lstat does not follow links, a link
    // or a missing entry gives -1.
    modo_ = ::lstat(nome.constData(), &vecchio) == 0 && S_ISREG(vecchio.st_mode) ? static_cast<int>(vecchio.st_mode & 07777) : -1;
    for (int tentativo = 0; fd_ < 0 && tentativo < 100; ++tentativo) {
        // The temporary name is the path, a dot and a random number below 0x1000000 written in
        // base 36. With O_EXCL, a name already taken fails with EEXIST and another name is tried,
        // up to 100 times.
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
    const int errore = scriviSuDescrittore(fd_, dati.constData(), dati.size());
    return errore == 0 || fallisci(errore);
}

bool FileNuovo::conferma()
{
    if (fd_ < 0)
        return false;
    // The data reach the disk before the rename, so the path never names a file whose content is
    // still in flight.
    if (::fsync(fd_) != 0)
        return fallisci(errno);
    // fd_ is cleared before close so that annulla, called by fallisci, cannot close the same
    // descriptor a second time.
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0)
        return fallisci(errno);
    // rename(2) replaces the entry at the path, a link included, never its target.
    if (::rename(temporaneo_.constData(), nomeDi(percorso_).constData()) != 0)
        return fallisci(errno);
    // Clearing the name stops annulla, which the destructor also runs, from unlinking the
    // temporary name once the file is in place.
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

EsitoScrittura sostituisciFile(const QString &percorso, const QByteArray &contenuto)
{
    FileNuovo f(percorso);
    // The calls stop at the first failure, and FileNuovo keeps that call's errno in codice.
    if (f.apri() && f.scrivi(contenuto) && f.conferma())
        return {};
    return EsitoScrittura::fallita(f.codice(), percorso);
}

EsitoScrittura creaCartella(const QString &cartella)
{
    const QString pulita = QDir::cleanPath(cartella);
    if (QFileInfo(pulita).isDir())
        return {};
    const QString sopra = QFileInfo(pulita).path();
    // For a top folder ("/" or "."), QFileInfo::path is the folder itself, which ends the climb.
    // For "a/b" the calls go to "a" and then to ".", which is a directory.
    if (sopra != pulita) {
        if (EsitoScrittura e = creaCartella(sopra); !e)
            return e;
    }
    if (::mkdir(nomeDi(pulita).constData(), 0777) == 0)
        return {};
    const int codice = errno;
    if (codice != EEXIST)
        return EsitoScrittura::fallita(codice, pulita);
    // Made meanwhile by someone else, or a file in the way.
    return QFileInfo(pulita).isDir() ? EsitoScrittura{} : EsitoScrittura::fallita(ENOTDIR, pulita);
}

void simulaErroreDisco(int codice, int dopo)
{
    scrittureAlGuasto = dopo;
    codiceSimulato = codice;
}

int scriviSuDescrittore(int fd, const char *dati, qint64 n, qint64 posizione)
{
    if (const int simulato = erroreSimulato())
        return simulato;
    qint64 scritti = 0;
    while (scritti < n) {
        const ssize_t k = posizione < 0 ? ::write(fd, dati + scritti, static_cast<size_t>(n - scritti))
                                        : ::pwrite(fd, dati + scritti, static_cast<size_t>(n - scritti), posizione + scritti);
        if (k < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (k == 0)
            return ENOSPC; // the disk takes nothing more and says no more than that
        scritti += k;
    }
    return 0;
}

} // namespace karvel
