#pragma once
// Files of fixed-length records: record n at byte (n-1)*L, count = size / L.
// Reading past the last record yields zero bytes and sets the end flag. A
// missing file reads as empty. Whole-file reads and writes are the normal
// way: the archive is loaded once and computed in memory.

#include "CausaErrore.h"
#include "Record.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace karvel
{

class FileRecord
{
public:
    FileRecord(QString percorso, int lunghezzaRecord);

    const QString &percorso() const { return percorso_; }
    int lunghezzaRecord() const { return lunghezza_; }

    bool esiste() const;
    qint64 dimensione() const; // 0 for a missing file
    int conteggio() const;     // whole records

    // Record n (from 1). Past the end: L zero bytes and `fine` set.
    QByteArray leggi(int n, bool *fine = nullptr) const;
    // Writes record n; writing beyond the end lengthens the file (zero records
    // between). A symbolic link in place of the file is refused; a failed
    // write leaves the file as it was.
    EsitoScrittura scrivi(int n, const QByteArray &record);

    // Whole-file access. leggiTutto gives an empty array for a missing file.
    QByteArray leggiTutto() const;
    // Replaces the file as a whole: written beside it, then swapped in (a
    // symbolic link in its place is replaced, never written through).
    EsitoScrittura scriviTutto(const QByteArray &contenuto);
    bool elimina();

    template <typename R> std::vector<R> leggiRecords() const { return decodificaTutti<R>(leggiTutto()); }

private:
    QString percorso_;
    int lunghezza_;
};

template <typename R> FileRecord fileDi(const QString &percorso)
{
    return FileRecord(percorso, R::Lunghezza);
}

} // namespace karvel
