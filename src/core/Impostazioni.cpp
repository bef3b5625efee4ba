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

bool Impostazioni::scrivi(int n, const RecordOpzioni &record)
{
    FileRecord file = fileDi<RecordOpzioni>(percorso_);
    return file.scrivi(n, codifica(record));
}

bool Impostazioni::installato() const
{
    const QFileInfo fi(percorso_);
    return fi.exists() && fi.size() > DimensioneInstallata;
}

} // namespace karvel
