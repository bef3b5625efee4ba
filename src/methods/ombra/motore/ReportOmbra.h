#pragma once
// The two text files of the OMBRA window: the play reminder and the statistics report.

#include "ParametriOmbra.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace karvel
{

// The result caption and the five best pairs, "a  - b" (missing pairs give empty lines).
QStringList PromemoriaGiocoOmbra(const QString &didascaliaRisultato, const std::vector<CoppiaOmbra> &coppie);
// Header, result caption, the five "Nella coppia: ..." lines with each pair's
// List9 line (a search of `mesi` months), footer.
QStringList righeReportOmbra(const QString &didascaliaRisultato, const std::vector<CoppiaOmbra> &coppie, int mesi,
                             const QString &coda);

} // namespace karvel
