/*
 * Builds the main window's caption from the last record of the draw index: the version line, the
 * historical and yearly draw numbers with the date, and the working folder. It yields nothing when
 * the index is empty.
 */
#include "CaptionPrincipale.h"

#include "core/FileRecord.h"

#include <QDir>

namespace karvel {

std::optional<QString> captionPrincipale(const CartellaProgramma &cartella)
{
    const FileRecord indice = fileDi<RecordIndiceEstrazione>(cartella.percorso(CartellaProgramma::IndiceEstrazioni));
    const int n = indice.conteggio();
    if (n < 1)
        return std::nullopt;
    // Positions run from 1 to the count, so n is the last record.
    const RecordIndiceEstrazione r = RecordIndiceEstrazione::leggi(indice.leggi(n).constData());
    const QString blanks(15, QLatin1Char(' '));
    return rigaVersione() + blanks + QStringLiteral("Archivi aggiornati alla estrazione storica n° ") + QString::number(r.storico) +
           QStringLiteral(" (annua n° ") + QLatin1Char(' ') + QString::number(r.numeroAnno) + QStringLiteral(" del ") +
           QString::fromLatin1(r.data) + QLatin1Char(')') + blanks + QStringLiteral("Cartella di lavoro: ") +
           QDir::toNativeSeparators(cartella.radice());
}

}  // namespace karvel
