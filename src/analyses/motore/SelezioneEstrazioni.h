#pragma once
// The called numbers of whole draws: the last twelve draws of the period on
// one wheel; every number of a ticked draw becomes a capogioco, and the
// numbers that reach a percent of positive outcome for the most capigioco are
// listed, with whether and how long ago they came out in a ticked draw.

#include "MaschereEstrazioni.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace karvel::chiamati
{

inline constexpr int RighePannello = 12;

// Row i (1..12) of the panel stands for draw F - i + 1. A row before draw 1
// has no draw: it is shown empty and cannot be ticked.
struct RigaPannello {
    int storico = 0;               // 0: no draw
    QString estrazione;            // number in year right-aligned in 4, a blank, the date
    std::array<QString, 5> numeri; // " 5", " 90"; " 0" where the wheel held none
};
std::array<RigaPannello, RighePannello> righePannello(const Estrazioni &archivio, int ruota, int finale);

// Percent of positive outcome, rounded to the nearest integer with halves to
// the even one (12.5 -> 12, 13.5 -> 14).
int percentualeArrotondata(int conteggio, int sortite);

struct ParametriSelezione {
    int ruota = 1; // 1..11
    int iniziale = 0;
    int finale = 0;
    int dopoSortita = 6;
    bool ripetutiInclusi = true;
    int soglia = 50;                            // P, 1..100
    std::array<bool, RighePannello> spuntate{}; // element i-1: row i ticked
};

// The result lines ("Chiamato Esito Sortito? Nr e Data Estr. Ritardo") and the
// closing line; empty when no number is positive for any capogioco.
QStringList selezionaChiamati(const MaschereEstrazioni &m, const Estrazioni &archivio, const ParametriSelezione &p);
inline const QString FineSelezione = QStringLiteral("********* Fine Analisi *********");

QStringList avvisoSelezioneVuota();
QStringList avvisoSelezioneTutte();

} // namespace karvel::chiamati
