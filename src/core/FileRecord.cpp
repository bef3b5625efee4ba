#include "FileRecord.h"

#include "FileSicuro.h"

#include <QFile>
#include <QFileInfo>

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
    return static_cast<int>(dimensione() / lunghezza_);
}

QByteArray FileRecord::leggi(int n, bool *fine) const
{
    QByteArray out(lunghezza_, '\0');
    bool oltre = true;
    QFile f(percorso_);
    if (n >= 1 && f.open(QIODevice::ReadOnly)) {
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
            out.replace(0, letto.size(), letto);
        }
    }
    if (fine)
        *fine = oltre;
    return out;
}

bool FileRecord::scrivi(int n, const QByteArray &record)
{
    if (n < 1 || record.size() != lunghezza_)
        return false;
    // Unbuffered: what write() reports is what the file holds (a buffered
    // QFile writes its buffer again on close, after the failure was told).
    // A link in place of the file is refused: its target is not ours to change.
    QFile f;
    if (!apriSenzaLink(f, percorso_, QIODevice::ReadWrite | QIODevice::Unbuffered))
        return false;
    const qint64 prima = f.size();
    const qint64 pos = static_cast<qint64>(n - 1) * lunghezza_;
    const QByteArray vecchio = pos < prima && f.seek(pos) ? f.read(lunghezza_) : QByteArray();
    if (prima < pos && !f.resize(pos))
        return false;
    if (f.seek(pos) && f.write(record) == lunghezza_)
        return true;
    // A full disk or an error half-way: no half record is left behind.
    if (f.seek(pos) && !vecchio.isEmpty())
        f.write(vecchio);
    if (f.size() > prima)
        f.resize(prima);
    return false;
}

QByteArray FileRecord::leggiTutto() const
{
    QFile f(percorso_);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool FileRecord::scriviTutto(const QByteArray &contenuto)
{
    return sostituisciFile(percorso_, contenuto);
}

bool FileRecord::elimina()
{
    return !QFileInfo::exists(percorso_) || QFile::remove(percorso_);
}

} // namespace karvel
