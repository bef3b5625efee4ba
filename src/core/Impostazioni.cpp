/*
 * Reads and writes numbered records of the settings file through FileRecord. It can also build the
 * whole file with one record changed, for callers that write that file themselves.
 */
#include "Impostazioni.h"

#include "FileRecord.h"

#include <QFileInfo>

namespace karvel
{

Impostazioni::Impostazioni(const CartellaProgramma &cartella) : percorso_(cartella.percorso(CartellaProgramma::Opzioni))
{
}

RecordOpzioni Impostazioni::leggi(int n) const
{
    return RecordOpzioni::leggi(fileDi<RecordOpzioni>(percorso_).leggi(n).constData());
}

EsitoScrittura Impostazioni::scrivi(int n, const RecordOpzioni &record)
{
    FileRecord file = fileDi<RecordOpzioni>(percorso_);
    return file.scrivi(n, codifica(record));
}

QByteArray Impostazioni::conRecord(int n, const RecordOpzioni &record) const
{
    QByteArray tutto = fileDi<RecordOpzioni>(percorso_).leggiTutto();
    // Records are 16 bytes each. For n 3, a 20-byte file is padded with 28 zero bytes to reach 48,
    // then bytes 32-47 are replaced. An n below 1 returns the file unchanged.
    const qsizetype inizio = static_cast<qsizetype>(n - 1) * RecordOpzioni::Lunghezza;
    if (n < 1)
        return tutto;
    if (tutto.size() < inizio + RecordOpzioni::Lunghezza)
        tutto.append(QByteArray(inizio + RecordOpzioni::Lunghezza - tutto.size(), '\0'));
    tutto.replace(inizio, RecordOpzioni::Lunghezza, codifica(record));
    return tutto;
}

bool Impostazioni::installato() const
{
    const QFileInfo fi(percorso_);
    return fi.exists() && fi.size() > DimensioneInstallata;
}

} // namespace karvel
