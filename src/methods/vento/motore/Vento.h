#pragma once
// The VEnTO method: a case is a draw whose 4th extract on TORINO is greater
// than the 4th extract on VENEZIA. Twice their difference (brought back into
// 1..90 once) and its Vertibile are the two ambate, to play on TORINO and
// VENEZIA, simple or determined on the 4th position; the three numbers drawn
// most often together with the ambate on those wheels during the analysed
// period complete a lunghetta of five. Every case of the period is filed as
// in play, negative or positive by whether an ambata came out on TORINO or
// VENEZIA within the draws played.

#include "Sincroni.h"
#include "core/Archivio.h"
#include "methods/common/motore/IndiceMesi.h"

#include <QString>
#include <QStringList>
#include <array>
#include <utility>
#include <vector>

namespace karvel::vento
{

inline constexpr int RuotaTorino = 9;
inline constexpr int RuotaVenezia = 10;
// The position compared on both wheels, and the position of the ambata determinata.
inline constexpr int PosizioneCaso = 4;
// The largest colpi a run accepts: the colpo is written in three characters.
inline constexpr int MassimoColpi = 999;

struct ParametriVento {
    int mesi = 60;  // MesiAnalisi
    int colpi = 18; // ColpiGioco
};

// What a run does with its parameters.
enum class AvvioVento {
    Esegui,
    FuocoSuColpi, // colpi 0 or less: the focus goes to the colpi box, nothing else happens
    Niente,       // months 1: the run ends silently
    Avviso,       // a notice explains why the run cannot start
};
struct ControlloVento {
    AvvioVento avvio = AvvioVento::Esegui;
    QString avviso; // with AvvioVento::Avviso
};
// Colpi 0 or less and months 1 end the run as the window always did; months
// below 1 or beyond the month index, colpi above MassimoColpi and an empty
// archive get a notice, so that no period starts outside the archive.
ControlloVento controllaParametriVento(const ParametriVento &parametri, const Estrazioni &archivio, const IndiceMesi &indice);

// A case: the draw and its two 4th extracts, TORINO's greater.
struct CasoVento {
    int storico = 0;
    int torino = 0;
    int venezia = 0;
    bool operator==(const CasoVento &) const = default;
};

// Differenza: 2 x (torino - venezia), less 90 once when above 90 (an even number 2..90 for a case).
int Differenza(int torino, int venezia);

// The two ambate of a case in ascending order: Differenza and its Vertibile.
struct AmbateVento {
    int prima = 0;
    int seconda = 0;
    bool operator==(const AmbateVento &) const = default;
};
AmbateVento ambateVento(const CasoVento &caso);

// The outcome classes, in the order the report walks them.
enum class ClasseEsito { InGioco = 0, Negativo = 1, Positivo = 2 };
inline constexpr int NumeroClassi = 3;

// One occurrence of an ambata on TORINO or VENEZIA within the draws played.
struct SortitaAmbata {
    int storicoCaso = 0;
    int ruota = 0;
    int ambata = 0;
    int indiceAmbata = 1; // 1 the lower ambata, 2 the higher
    int posizione = 0;    // 1..5, drawing order
    int colpo = 0;        // 1 = the draw after the case draw
    bool determinata() const { return posizione == PosizioneCaso; }
    bool operator==(const SortitaAmbata &) const = default;
};

// The search and the classification of a run.
struct RicercaVento {
    PeriodoStorico periodo;
    QString dataInizio, dataFine; // DataInizio, DataFine
    int limiteInGioco = 0;        // the last draw minus colpi: a case above it has not had all its draws
    std::vector<CasoVento> casi;  // every case of the period, ascending storico
    // The cases of each class (indexed by ClasseEsito), oldest first: the order the report walks them.
    std::array<std::vector<CasoVento>, NumeroClassi> classi;
    // The ambata occurrences in the order found: cases newest first, then
    // TORINO before VENEZIA, the lower ambata first, draws and positions ascending.
    std::vector<SortitaAmbata> sortite;

    const std::vector<CasoVento> &classe(ClasseEsito c) const { return classi[static_cast<std::size_t>(c)]; }
};

// The cases of the draws `periodo` (within the archive), ascending.
std::vector<CasoVento> casiPeriodo(const Estrazioni &archivio, PeriodoStorico periodo);

// The cases of the period (parameters passed by controllaParametriVento), each filed in its class.
RicercaVento cercaVento(const ParametriVento &parametri, const Estrazioni &archivio, const IndiceMesi &indice);

// The occurrences of the ambate of `caso` on TORINO, then VENEZIA, in the
// `colpi` draws after it that the archive holds.
std::vector<SortitaAmbata> sortiteAmbate(const CasoVento &caso, int colpi, const Estrazioni &archivio);

// The forecast of a case: the two ambate, then the three synchronous numbers.
struct PrevisioneVento {
    std::array<int, 5> numeri{}; // NumeriPrevisione(1..5)
    AmbateVento ambate() const { return {numeri[0], numeri[1]}; }
};
PrevisioneVento previsioneVento(const CasoVento &caso, const SincroniPeriodo &sincroni);

// The ten pairs of the lunghetta tested for ambetto: every two slots i < j,
// in the order (1,2), (1,3) .. (1,5), (2,3) .. (4,5), each as (slot i, slot j).
std::array<std::pair<int, int>, 10> coppieLunghetta(const PrevisioneVento &previsione);

// The lines of the hidden lists.
// RigaCaso (39 characters): storico, date, wheels 9 and 10, the two 4th extracts with their position.
QString rigaCasoVento(const CasoVento &caso, const QString &data);
// RigaSortitaAmbata (20 characters): case draw, wheel, ambata, number drawn, position, case position.
QString rigaSortitaAmbata(const SortitaAmbata &s);
// List1Shadow(0): every case, ascending.
QStringList righeCasi(const RicercaVento &r, const Estrazioni &archivio);
// List6Shadow(k): the cases of a class, newest first.
QStringList righeClasse(const RicercaVento &r, ClasseEsito c, const Estrazioni &archivio);
// List4Shadow(0): the occurrences, the last found first.
QStringList righeSortite(const RicercaVento &r);

} // namespace karvel::vento
