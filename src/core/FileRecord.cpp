/*
 * Reads and writes the fixed-length records of one file by number, and the whole file at once.
 * Reads of a single record go through QFile and give zero bytes for anything past the end. Writes
 * of a single record go through the descriptor helpers of FileSicuro, refuse a link at the path
 * and undo themselves on failure. Whole-file writes are handed to sostituisciFile. Nothing stays
 * open between calls: each method opens the file, does its work and closes it.
 */
#include "FileRecord.h"

#include "FileSicuro.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace karvel
{

FileRecord::FileRecord(QString percorso, int lunghezzaRecord) : percorso_(std::move(percorso)), lunghezza_(lunghezzaRecord)
{
}

bool FileRecord::esiste() const
{
    return QFileInfo::exists(percorso_);
}

qint64 FileRecord::dimensione() const
{
    const QFileInfo fi(percorso_);
    return fi.exists() ? fi.size() : 0;
}

int FileRecord::conteggio() const
{
    // Only whole records are counted: with records of 16 bytes, a 50-byte file counts 3 and its
    // last 2 bytes are ignored.
    return static_cast<int>(dimensione() / lunghezza_);
}

QByteArray FileRecord::leggi(int n, bool *fine) const
{
    QByteArray out(lunghezza_, '\0');
    bool oltre = true;
    QFile f(percorso_);
    if (n >= 1 && f.open(QIODevice::ReadOnly)) {
        // Record n starts at (n-1)*L. The value is widened to 64 bits before the multiplication,
        // so a large n does not overflow int.
        const qint64 pos = static_cast<qint64>(n - 1) * lunghezza_;
        if (pos + lunghezza_ <= f.size() && f.seek(pos)) {
            const QByteArray letto = f.read(lunghezza_);
            if (letto.size() == lunghezza_) {
                out = letto;
                oltre = false;
            }
        } else if (pos < f.size() && f.seek(pos)) {
            // A partial record at the end: its bytes, the rest zero, and the end flag.
            const QByteArray letto = f.read(lunghezza_);
            // With L 16 and a 56-byte file, record 4 starts at 48. Bytes 48-55 go to the front of
            // the result, the other 8 stay zero, and oltre stays true.
            out.replace(0, letto.size(), letto);
        }
    }
    if (fine)
        *fine = oltre;
    return out;
}

EsitoScrittura FileRecord::scrivi(int n, const QByteArray &record)
{
    if (n < 1 || record.size() != lunghezza_)
        return EsitoScrittura::fallita(EINVAL, percorso_);
    // A link in place of the file is refused: its target is not ours to change.
    int errore = 0;
    const int fd = apriSenzaLink(percorso_, O_RDWR | O_CREAT, &errore);
    if (fd < 0)
        return EsitoScrittura::fallita(errore, percorso_);
    struct stat st {
    };
    errore = ::fstat(fd, &st) == 0 ? 0 : errno;
    const qint64 prima = st.st_size;
    const qint64 pos = static_cast<qint64>(n - 1) * lunghezza_;
    QByteArray vecchio;
    // The bytes about to be overwritten are kept first, at most one record and only those already
    // in the file, so that a failed write can put them back.
    if (errore == 0 && pos < prima) {
        vecchio.resize(static_cast<qsizetype>(std::min<qint64>(lunghezza_, prima - pos)));
        const ssize_t letti = ::pread(fd, vecchio.data(), static_cast<size_t>(vecchio.size()), pos);
        if (letti < 0)
            errore = errno;
        else
            vecchio.truncate(letti);
    }
    if (errore == 0)
        errore = scriviSuDescrittore(fd, record.constData(), lunghezza_, pos);
    if (errore != 0) {
        // A full disk or an error half-way: no half record is left behind
        // (the error told is the write's, whatever this clean-up meets).
        if (!vecchio.isEmpty())
            scriviSuDescrittore(fd, vecchio.constData(), vecchio.size(), pos);
        struct stat dopo {
        };
        // A write past the old end may have lengthened the file. Cutting it back to the size seen
        // before the write leaves no partial record behind.
        if (::fstat(fd, &dopo) == 0 && dopo.st_size > prima)
            static_cast<void>(::ftruncate(fd, prima));
    }
    // A failing close is reported only when nothing failed before it, so the first error is the
    // one returned.
    if (::close(fd) != 0 && errore == 0)
        errore = errno;
    return errore == 0 ? EsitoScrittura{} : EsitoScrittura::fallita(errore, percorso_);
}

QByteArray FileRecord::leggiTutto() const
{
    QFile f(percorso_);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

EsitoScrittura FileRecord::scriviTutto(const QByteArray &contenuto)
{
    return sostituisciFile(percorso_, contenuto);
}

bool FileRecord::elimina()
{
    return !QFileInfo::exists(percorso_) || QFile::remove(percorso_);
}

} // namespace karvel
