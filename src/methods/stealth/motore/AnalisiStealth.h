#pragma once
// What a STEALTH case won over its play window (the draws D+1..D+colpi that
// the archive holds): the ambate on the case wheels, the ambi and ambetti of
// the abbinamenti, the lunghetta on the case wheels and on NAZIONALE, and the
// ambetti on NAZIONALE. Typed wins in report order; the report writes one line
// for each, the statistics count them. Each analysis takes its numbers and
// wheels, so that the AMBO REALE methods (two ambate, one pair) run them too.

#include "CasiStealth.h"
#include "MaschereStealth.h"
#include "RuoteStealth.h"
#include "core/Archivio.h"

#include <utility>
#include <vector>

namespace karvel
{

// The play window of a case draw.
class FinestraGioco
{
public:
    FinestraGioco(const MaschereStealth &maschere, const Estrazioni &archivio, int storicoCaso, int colpi);

    // Draws D+1..fine(): the colpi the archive holds.
    int caso() const { return caso_; }
    int fine() const { return fine_; }
    const InsiemeNumeri &ruota(int storico, int ruota) const { return maschere_.ruota(storico, ruota); }
    const RecordEstrazione &estrazione(int storico) const { return archivio_[static_cast<std::size_t>(storico - 1)]; }

private:
    const MaschereStealth &maschere_;
    const Estrazioni &archivio_;
    int caso_;
    int fine_;
};

// An occurrence of an ambata on a case wheel.
struct VincitaAmbata {
    int ambata = 0;
    int ruota = 0;
    int distanza = 0;         // draws after the case draw
    int posizione = 0;        // extraction position, 1..5
    bool determinata = false; // at P1 or P2, whichever wheel
    bool operator==(const VincitaAmbata &) const = default;
};
// Every occurrence of each ambata on R1 then R2: by wheel, ambata, draw, position.
std::vector<VincitaAmbata> analizzaAmbate(const FinestraGioco &finestra, const CasoStealth &caso, const std::vector<int> &ambate);

// A pair out together on one wheel in one draw.
struct VincitaCoppia {
    int primo = 0, secondo = 0; // an ambo keeps its abbinamento's order; an ambetto has the smaller first
    int ruota = 0;
    int distanza = 0;
    bool secca = false; // on a wheel of the case (the label "secco"), or on any other
    bool operator==(const VincitaCoppia &) const = default;
};

// The ambetti of a pair {x, y}: x with the neighbours of y, then y with the
// neighbours of x (1 and 90 are neighbours), ascending, each as (smaller,
// larger), leaving out a neighbour that is x or y or adjacent to its partner.
std::vector<std::pair<int, int>> ambettiStealth(int x, int y);

// The wheels a pass scans, ascending, and those whose hits are "secco".
struct RuoteCoppie {
    InsiemeRuote ambi = 0;    // scanned for the ambi
    InsiemeRuote ambetti = 0; // scanned for the ambetti
    InsiemeRuote secche = 0;
};
// Form76: wheels 1..10 for both, secco on the case wheels. Play wheels
// (DIAMETRALE GEMELLA): the ambi on the play wheels, all secco; the ambetti on the case wheels.
RuoteCoppie ruoteCoppieStealth(const CasoStealth &caso, bool ruoteInGioco);

struct VinciteCoppie {
    std::vector<VincitaCoppia> ambi;    // by pair, wheel, draw
    std::vector<VincitaCoppia> ambetti; // by pair, its ambetti in order, wheel, draw
};
VinciteCoppie analizzaCoppie(const FinestraGioco &finestra, const std::vector<std::pair<int, int>> &coppie,
                             const RuoteCoppie &ruote);

// Two or more lunghetta numbers out on one wheel in one draw.
struct VincitaLunghetta {
    int ruota = 0;
    int distanza = 0;
    std::vector<int> numeri; // the matches in drawing order (a number twice in the lunghetta counts twice)
    int sorte() const { return static_cast<int>(numeri.size()); }
    bool operator==(const VincitaLunghetta &) const = default;
};
// The wheels in the order given, each draw by draw.
std::vector<VincitaLunghetta> analizzaLunghetta(const FinestraGioco &finestra, const std::vector<int> &lunghetta,
                                                const std::vector<int> &ruote);

// The ambetti of each pair on one wheel: by pair, ambetto, draw.
std::vector<VincitaCoppia> analizzaAmbettiRuota(const FinestraGioco &finestra, const std::vector<std::pair<int, int>> &coppie,
                                                int ruota);

// Everything a STEALTH case block reports.
struct AnalisiCasoStealth {
    std::vector<VincitaAmbata> ambate;
    VinciteCoppie coppie;
    std::vector<VincitaLunghetta> lunghettaFisse;     // on R1 then R2 (NAZIONALE when it is R2)
    std::vector<VincitaLunghetta> lunghettaNazionale; // on NAZIONALE
    std::vector<VincitaCoppia> ambettiNazionale;      // of N0-N1, N0-N2, N1-N2 on NAZIONALE
};
AnalisiCasoStealth analizzaCasoStealth(const FinestraGioco &finestra, const CasoStealth &caso,
                                       const NumeriPrevisioneStealth &numeri, bool ruoteInGioco);

// The counters of a run's statistics, summed over every block.
struct ConteggiStealth {
    int semplici = 0;
    int determinate = 0;
    std::vector<int> conRitardo; // index k-1: occurrences k draws after the case
    int ambiSecchi = 0, ambiTutte = 0;
    int ambettiSecchi = 0, ambettiTutte = 0;
    std::array<int, 6> ruoteFisse{}; // index k: wins of k lunghetta numbers (2..5)
    std::array<int, 6> nazionale{};
    int ambettiNazionale = 0;

    explicit ConteggiStealth(int colpi = 0) : conRitardo(static_cast<std::size_t>(std::max(colpi, 0)), 0) {}
    void aggiungi(const AnalisiCasoStealth &analisi);
};

} // namespace karvel
