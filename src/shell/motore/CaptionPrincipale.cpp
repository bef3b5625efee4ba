#include "CaptionPrincipale.h"

#include "core/FileRecord.h"
#include "core/Validazione.h"

#include <QDir>

namespace karvel
{

QString testoCaptionPrincipale(const RecordIndiceEstrazione &ultima, const QString &cartella)
{
    // The storico follows "n° " directly; the number in the year keeps the
    // leading blank of a printed number, so two blanks follow its "n°".
    const QString blanks(15, QLatin1Char(' '));
    return rigaVersione() + blanks + QStringLiteral("Archivi aggiornati alla estrazione storica n° ") +
           QString::number(ultima.storico) + QStringLiteral(" (annua n° ") + QLatin1Char(' ') +
           QString::number(ultima.numeroAnno) + QStringLiteral(" del ") + QString::fromLatin1(ultima.data) + QLatin1Char(')') +
           blanks + QStringLiteral("Cartella di lavoro: ") + QDir::toNativeSeparators(cartella);
}

std::optional<QString> captionPrincipale(const CartellaProgramma &cartella)
{
    const FileRecord indice = fileDi<RecordIndiceEstrazione>(cartella.percorso(CartellaProgramma::IndiceEstrazioni));
    const int n = indice.conteggio();
    if (n < 1)
        return std::nullopt;
    const RecordIndiceEstrazione ultima = RecordIndiceEstrazione::leggi(indice.leggi(n).constData());
    // A damaged record is not shown as if it were a draw.
    if (ultima.storico != n || !dataEstrazione(ultima.data).isValid() || ultima.numeroAnno < 1 || ultima.numeroAnno > 999)
        return std::nullopt;
    return testoCaptionPrincipale(ultima, cartella.radice());
}

} // namespace karvel
