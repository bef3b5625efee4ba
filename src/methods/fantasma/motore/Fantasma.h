#pragma once
// FANTASMA: from the first extracted numbers of MILANO and NAPOLI in the first
// draw of a month, two ambate, up to six abbinamenti and a lunghetta to play
// on MILANO and NAPOLI from the second draw of the month to its last; and the
// replay of the method on the last 60 months of the archive.

#include "core/Archivio.h"
#include "methods/common/motore/IndiceMesi.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace karvel
{

// The forecast of one month.
struct PrevisioneFantasma {
    int ambata1 = 0;
    int ambata2 = 0;
    std::vector<int> abbinamenti; // ascending, distinct, 1 to 6 values
    bool operator==(const PrevisioneFantasma &) const = default;
};
PrevisioneFantasma previsioneFantasma(int milano, int napoli);
// From the draw whose storico is the first of a month (MILANO and NAPOLI first extracted).
PrevisioneFantasma previsioneFantasma(const RecordEstrazione &primaDelMese);

// The three fixed-column lines "Ambate     :", "Abbinamenti:", "Lunghetta  :".
QStringList RighePrevisione(const PrevisioneFantasma &previsione);

// The pair list of one ambata: an ambo line "a - b 1" for each abbinamento (the
// ambata first), then the ambetti "x - y 0" of each ambo (smaller number first),
// no pair of neighbouring numbers.
QStringList RigheCoppie(int ambata, const std::vector<int> &abbinamenti);

// A line of the month list: ordinal in 3 columns, the month name and year of
// the month's first draw, the first storico right-aligned in 25 columns.
QString RigaMese(int ordinale, const RecordEstrazione &primaDelMese);

// The month list: the last 60 months of the index (fewer when the index holds
// fewer), newest first.
inline constexpr int MesiVerifica = 60;
QStringList righeMesi(const Estrazioni &archivio, const IndiceMesi &indice);

// "Sequenze valide per il mese di <month> <year>:" of the last archived draw.
QString didascaliaMeseFantasma(const RecordEstrazione &ultima);

// Outcome totals of the check of past months.
struct TotaliFantasma {
    int ambate = 0;
    int ambiMilanoNapoli = 0;
    int ambettiMilanoNapoli = 0;
    int ambiTutte = 0;
    std::array<int, 4> lunghetta{}; // ambi, terni, quaderne, cinquine
    bool operator==(const TotaliFantasma &) const = default;
};

// Everything a run shows.
struct RisultatoFantasma {
    QStringList previsione;               // List2(0): the forecast of the current month
    QStringList mesi;                     // List1: the month list
    QStringList previsioneUltimaVerifica; // List2(1): the forecast of the oldest month checked
    std::array<QStringList, 3> schede;    // List4(0..2): MI - NA - RN, all wheels, totals
    TotaliFantasma totali;
};

// The forecast of the current month and the check of the past 60 months.
// An empty archive gives an empty result.
RisultatoFantasma eseguiFantasma(const Estrazioni &archivio, const IndiceMesi &indice);

// The play reminder of Form72: Label3's caption and the three forecast lines of List2(0).
QStringList PromemoriaGiocoFantasma(const QString &didascaliaMese, const QStringList &previsione);

} // namespace karvel
