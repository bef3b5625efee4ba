#pragma once
// The two text files of the OMBRA window: the play reminder and the statistics report.

#include <QString>
#include <QStringList>

namespace karvel
{

// The result caption and the first 10 characters of the five best pairs
// (missing entries give empty lines).
QStringList PromemoriaGiocoOmbra(const QString &didascaliaRisultato, const QStringList &coppie);
// Header, result caption, the five "Nella coppia: ..." lines, footer.
QStringList righeReportOmbra(const QString &didascaliaRisultato, const QStringList &coppie, const QString &coda);

} // namespace karvel
