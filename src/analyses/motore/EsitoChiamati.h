#pragma once
// What the called-numbers window shows of a result: the called numbers of one
// capogioco whose positive outcome reaches the threshold (from its work-file
// record), and the draw-by-draw detail of one called number over every sortita
// of the capogioco (recomputed from the archive with the rules of the run).

#include "MaschereEstrazioni.h"
#include "RecordChiamati.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace karvel::chiamati
{

// Percent of windows with the number: count x 100 / frequency, truncated; 0
// for a count of 0 (so a frequency of 0 never divides).
int percentualeEsito(int conteggio, int frequenza);

// The outcome lines ("Chiamato Esito % positiva") of the numbers whose percent
// reaches `soglia`, in rank order, then "*Fine analisi.*".
QStringList righeEsito(const RecordChiamati &record, int soglia);
inline const QString FineEsito = QStringLiteral("*Fine analisi.*");
inline const QString FineDettaglio = QStringLiteral("*Fine analisi*");

// One row of the detail grid, one sortita of the capogioco.
struct RigaDettaglio {
    enum class Esito { Sortito, Chiusa, Aperta }; // green, red, dark blue
    std::array<QString, 6> celle;
    Esito esito = Esito::Chiusa;
};

struct ParametriDettaglio {
    int capogioco = 0;
    int chiamato = 0;
    int ruota = 1;
    int iniziale = 0;
    int finale = 0;
    int dopoSortita = 6;
    bool ripetutiInclusi = true;
};

// The rows, latest sortita first. `archivio` gives the number in year and the
// date of each sortita. Nothing outside the archive is read.
std::vector<RigaDettaglio> dettaglioChiamato(const MaschereEstrazioni &m, const Estrazioni &archivio,
                                             const ParametriDettaglio &p);

} // namespace karvel::chiamati
