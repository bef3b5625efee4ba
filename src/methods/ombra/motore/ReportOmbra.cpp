/*
 * Builds the lines of two text files from a result caption and the ranked pairs. The play reminder
 * opens with the OMBRA method's title and closes with the version line and the method's reminder
 * tail. The statistics report closes with the footer the caller passes.
 */
#include "ReportOmbra.h"

#include "core/Dominio.h"
#include "core/FileTesto.h"
#include "core/Metodi.h"

namespace karvel
{

QStringList PromemoriaGiocoOmbra(const QString &didascaliaRisultato, const std::vector<CoppiaOmbra> &coppie)
{
    const DescrizioneMetodo &m = descrizioneMetodo(Metodo::Ombra);
    QStringList r;
    r << m.titolo << QString() << didascaliaRisultato << QString()
      << QStringLiteral("Le coppie di numeri da giocare per ambata sono le seguenti:")
      << QStringLiteral("SI GIOCA PER ESTRATTO:");
    // There are always five rows, so the file keeps its layout: a ranking shorter than five leaves
    // the missing rows empty.
    for (std::size_t i = 0; i < 5; ++i)
        r << (i < coppie.size() ? testoCoppiaOmbra(coppie[i]) : QString());
    r << QString() << rigaVersione() + m.codaPromemoria << QString();
    return r;
}

QStringList righeReportOmbra(const QString &didascaliaRisultato, const std::vector<CoppiaOmbra> &coppie, int mesi,
                             const QString &coda)
{
    QStringList r;
    r << QStringLiteral("Metodo OMBRA - Report statistica vincite:") << QString() << didascaliaRisultato << QString();
    for (std::size_t i = 0; i < 5; ++i)
        r << QStringLiteral("Nella coppia: ") + (i < coppie.size() ? rigaCoppiaOmbra(coppie[i], mesi) : QString()) +
                 QStringLiteral(" almeno uno dei due numeri è stato estratto entro il numero di colpi previsto.");
    r << QString() << coda;
    return r;
}

} // namespace karvel
