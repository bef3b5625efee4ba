#include "ReportOmbra.h"

#include "core/Dominio.h"
#include "core/FileTesto.h"
#include "core/Metodi.h"

namespace karvel
{

QStringList PromemoriaGiocoOmbra(const QString &didascaliaRisultato, const QStringList &coppie)
{
    const DescrizioneMetodo &m = descrizioneMetodo(Metodo::Ombra);
    QStringList r;
    r << m.titolo << QString() << didascaliaRisultato << QString()
      << QStringLiteral("Le coppie di numeri da giocare per ambata sono le seguenti:")
      << QStringLiteral("SI GIOCA PER ESTRATTO:");
    for (int i = 0; i < 5; ++i)
        r << coppie.value(i).left(10);
    r << QString() << rigaVersione() + m.codaPromemoria << QString();
    return r;
}

QStringList righeReportOmbra(const QString &didascaliaRisultato, const QStringList &coppie, const QString &coda)
{
    QStringList r;
    r << QStringLiteral("Metodo OMBRA - Report statistica vincite:") << QString() << didascaliaRisultato << QString();
    for (int i = 0; i < 5; ++i)
        r << QStringLiteral("Nella coppia: ") + coppie.value(i) +
                 QStringLiteral(" almeno uno dei due numeri è stato estratto entro il numero di colpi previsto.");
    r << QString() << coda;
    return r;
}

} // namespace karvel
