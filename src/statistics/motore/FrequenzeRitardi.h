#pragma once
// Frequency, current delay and historic delay of the 90 numbers over a period
// of the archive (CalcolaRF), the one counting rule behind every frequency
// and delay window:
//  - a counter advances by one for every draw of the period, 1 for the first;
//    a month filter skips the numbers of a draw, never the draw itself;
//  - every hit of a number adds one to its frequency (on all wheels a number
//    drawn on k wheels of one draw scores k hits);
//  - the historic delay is the longest gap between two hits, the start of the
//    period counting as a hit; the gap still open at the end never counts;
//  - the current delay is the number of draws after the last hit (all the
//    draws of the period when there was none), never below 0;
//  - the NAZIONALE wheel is counted from storico 3897, the first draw that
//    has it, when the period starts earlier.
// The archive is held in memory (caricaArchivio) and read once per call.

#include "core/Archivio.h"

#include <array>
#include <vector>

namespace karvel
{

inline constexpr int TuttiIMesi = 13;

struct StatisticaNumero {
    int numero = 0;
    int frequenza = 0;
    int ritardo = 0;        // current delay
    int ritardoStorico = 0; // historic delay
    bool operator==(const StatisticaNumero &) const = default;
};

// Rows 1..90 hold the numbers, in number order until a sort moves them; row 0
// is no number and never moves.
struct TabellaRF {
    std::array<StatisticaNumero, 91> righe{};
    // Draws over which the delays are counted: last - first + 1, or for the
    // NAZIONALE wheel the draws from storico 3897 on (0 when there are none).
    int analizzate = 0;

    const StatisticaNumero &riga(int r) const { return righe[static_cast<std::size_t>(r)]; }
    // The row of number n, wherever a sort has put it (row 0 when n is not 1..90).
    const StatisticaNumero &delNumero(int n) const;
};

// How a gap between two hits becomes a historic delay.
enum class RegolaStorico {
    Assenze,         // gap - 1: the draws without the number (period statistics)
    IntervalloIntero // gap: the draws up to and including the hit (statistics by position)
};

struct ParametriRF {
    int ruota = RuotaTutte;            // 1..11 one wheel, 12 all wheels; anything else counts nothing
    int posizione = 0;                 // 0 the wheel's five numbers; 1..5 that extraction position only (wheels 1..11)
    int primo = 1;                     // storico of the first draw of the period
    int ultimo = 0;                    // storico of the last draw
    int mese = TuttiIMesi;             // 1..12: only hits in draws of that calendar month
    bool nazionaleConsiderata = false; // all wheels: slots 1..55 rather than the ten traditional wheels
    RegolaStorico regola = RegolaStorico::Assenze;
};

// Draws of the period outside the archive count as draws without numbers.
TabellaRF CalcolaRF(const Estrazioni &archivio, const ParametriRF &parametri);

// Several tables of the same period in one pass over the draws: for each
// target, its wheel and position; every other parameter from `comune`.
struct Bersaglio {
    int ruota = RuotaTutte;
    int posizione = 0;
};
std::vector<TabellaRF> CalcolaRF(const Estrazioni &archivio, const ParametriRF &comune, const std::vector<Bersaglio> &bersagli);

// The first storico counted for a wheel: `primo`, or 3897 on NAZIONALE when
// the period starts earlier.
int inizioConteggio(int ruota, int primo);

// Sort keys: 0 number, 1 frequency, 2 current delay, 3 historic delay.
enum ChiaveOrdine { PerNumero = 0, PerFrequenza = 1, PerRitardo = 2, PerRitardoStorico = 3 };
// Whether key 0 puts the numbers from 1 up or from 90 down (some windows sort
// down and show the rows backwards, which decides how later ties fall).
enum class OrdineNumeri { Crescente, Decrescente };

// OrdinaTabella: rows 1..90 by the key, the figures from the highest down.
// Equal keys keep the order the table had, so ties stand as the previous
// sort left them.
void OrdinaTabella(TabellaRF &tabella, int chiave, OrdineNumeri ordine = OrdineNumeri::Crescente);

// The counting rule alone, for engines that decide themselves which numbers
// of a draw are hits (the synchronous numbers).
class ContatoreRF
{
public:
    explicit ContatoreRF(RegolaStorico regola = RegolaStorico::Assenze);
    // A hit of `numero` in the draw counted `contatore` (1 = first draw). Numbers outside 1..90 are ignored.
    void sortita(int numero, int contatore)
    {
        if (numero < 1 || numero > 90)
            return;
        auto &r = righe_[static_cast<std::size_t>(numero)];
        ++r.frequenza;
        const int intervallo = contatore - ultima_[static_cast<std::size_t>(numero)];
        const int storico = regola_ == RegolaStorico::Assenze ? intervallo - 1 : intervallo;
        if (storico > r.ritardoStorico)
            r.ritardoStorico = storico;
        ultima_[static_cast<std::size_t>(numero)] = contatore;
    }
    // The table after `analizzate` draws.
    TabellaRF tabella(int analizzate) const;

private:
    RegolaStorico regola_;
    std::array<StatisticaNumero, 91> righe_{};
    std::array<int, 91> ultima_{};
};

} // namespace karvel
