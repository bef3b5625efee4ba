/*
 * Removes and rewrites the three TEMPLARE work files. Lines gathered during a run become
 * fixed-length Latin-1 records in memory, one buffer per file. concludi writes all three together
 * at the end.
 */
#include "FileLavoroTemplare.h"

#include "core/ScritturaAtomica.h"

#include <QFile>
#include <QFileInfo>

namespace karvel
{

bool rimuoviFileLavoroTemplare(const CartellaProgramma &cartella, QString *rimasto)
{
    for (const QString &nome : FileLavoroTemplare) {
        const QString percorso = cartella.percorso(nome);
        // Stops at the first file that exists and cannot be removed; files earlier in the list are
        // already gone.
        if (QFile::exists(percorso) && !QFile::remove(percorso)) {
            if (rimasto)
                *rimasto = nome;
            return false;
        }
    }
    return true;
}

ScritturaFileTemplare::ScritturaFileTemplare(CartellaProgramma cartella) : cartella_(std::move(cartella))
{
}

void ScritturaFileTemplare::aggiungi(int file, const QString &riga)
{
    const int lunghezza = LunghezzaRecordTemplare[static_cast<std::size_t>(file)];
    // Each line is cut or padded with blanks to its file's record length: with length 40, a
    // 35-character line gets 5 blanks.
    QByteArray record = riga.toLatin1().left(lunghezza);
    if (record.size() < lunghezza)
        record.append(QByteArray(lunghezza - record.size(), ' '));
    dati_[static_cast<std::size_t>(file)].append(record);
}

void ScritturaFileTemplare::casiOrdinati(const QStringList &righe)
{
    // Case lines arrive as one list, so the buffer is sized once for all of them.
    dati_[0].reserve(static_cast<qsizetype>(righe.size()) * LunghezzaRecordTemplare[0]);
    for (const QString &r : righe)
        aggiungi(0, r);
}

void ScritturaFileTemplare::ambataSortita(const QString &riga)
{
    aggiungi(1, riga);
}

void ScritturaFileTemplare::casoPositivo(const QString &riga)
{
    aggiungi(2, riga);
}

std::optional<QString> ScritturaFileTemplare::concludi()
{
    // The three as one set: a crash or a failure half-way leaves none of
    // this run's files beside another's, or beside none.
    ScritturaAtomica scrittura;
    for (std::size_t i = 0; i < FileLavoroTemplare.size(); ++i)
        scrittura.prepara(cartella_.percorso(FileLavoroTemplare[i]), dati_[i]);
    QString fallito;
    if (scrittura.esegui(&fallito))
        return std::nullopt;
    // The failed path is matched back to its file name ignoring case; with no match, the first
    // name is reported.
    QString nome = FileLavoroTemplare[0];
    for (const QString &f : FileLavoroTemplare)
        if (QFileInfo(fallito).fileName().compare(f, Qt::CaseInsensitive) == 0)
            nome = f;
    return QStringLiteral("Impossibile scrivere il file di lavoro ") + nome + QLatin1Char('.');
}

} // namespace karvel
