#include "InformazioniArchivio.h"

#include "core/FileRecord.h"

namespace karvel
{

QString rigaArchiviAggiornati(const RecordIndiceEstrazione &ultima)
{
    // A number is written with a blank in front of it, a negative one with its sign there.
    const QString numero =
        ultima.numeroAnno >= 0 ? QLatin1Char(' ') + QString::number(ultima.numeroAnno) : QString::number(ultima.numeroAnno);
    return QStringLiteral("Archivi aggiornati alla estrazione n°") + numero + QStringLiteral(" del ") +
           QString::fromLatin1(ultima.data);
}

std::optional<QString> rigaArchiviAggiornati(const CartellaProgramma &cartella)
{
    const FileRecord indice = fileDi<RecordIndiceEstrazione>(cartella.percorso(CartellaProgramma::IndiceEstrazioni));
    const int n = indice.conteggio();
    if (n < 1)
        return std::nullopt;
    bool fine = false;
    const QByteArray record = indice.leggi(n, &fine);
    if (fine)
        return std::nullopt;
    return rigaArchiviAggiornati(RecordIndiceEstrazione::leggi(record.constData()));
}

} // namespace karvel
