#pragma once
// The statistics of the analysed period: how often the decades, the 30- and
// 45-number sequences and the even and odd numbers came out on the analysed
// wheel, and the frequency, current delay and historic delay of the numbers
// of one table (a decade, a sequence, the even or odd numbers, or a range
// chosen by the user). Everything is counted by CalcolaRF over the period of
// the analysis parameters, the historic delay as the draws without the number.

#include "FrequenzeRitardi.h"
#include "ParametriAnalisi.h"

#include <QString>
#include <array>
#include <vector>

namespace karvel
{

// The parameters as read from a settings record, every value out of range
// replaced by the default of the analysis windows (all wheels, the whole
// archive, all months).
ParametriAnalisi parametriPeriodo(const ParametriAnalisi &letti, int estrazioni);

// CalcolaRF over the period of `periodo` on its wheel, with its month filter
// and NAZIONALE choice; the historic delay counts the draws without the number.
TabellaRF CalcolaStatistichePeriodo(const Estrazioni &archivio, const ParametriAnalisi &periodo);

// The counts of the "ANALISI" pass: hits of the even and odd numbers, of the
// nine decades (1-10 .. 81-90) and of the sequences 1-30, 31-60, 61-90,
// 1-45, 46-90.
struct ConteggiPeriodo {
    long pari = 0;
    long dispari = 0;
    std::array<long, 9> decine{};
    std::array<long, 5> sequenze{};
};
ConteggiPeriodo contaPeriodo(const TabellaRF &tabella);

// The table kinds of the selector, 0..16; -1 is none chosen.
inline constexpr int NessunaTabella = -1;
inline constexpr int TabellaPari = 14;
inline constexpr int TabellaDispari = 15;
inline constexpr int TabellaPersonalizzata = 16;
inline constexpr int NumeroTipiTabella = 17;

// "Decina 01 - 10" .. "Tabella personalizzata"; "Nessuna tabella selezionata" for -1.
QString nomeTipoTabella(int tipo);
// The selector's "-" (passo -1) and "+" (passo +1): round from 0 to 16 and
// back; from -1, "-" gives 16 and "+" gives 0.
int tipoTabellaAccanto(int tipo, int passo);

struct TabellaNumeri {
    int tipo = NessunaTabella;
    int iniziale = 1; // the range of the custom table
    int finale = 90;
    bool contiene(int numero) const;
};

// The numbers of the table in ascending order (none for a custom table whose
// first number comes after its last).
std::vector<int> numeriTabella(const TabellaNumeri &tabella);

// VisualizzaGrid: the rows of the table's numbers, in the order `ordinata`
// has them (number order until a sort).
std::vector<StatisticaNumero> righeTabella(const TabellaRF &ordinata, const TabellaNumeri &tabella);

// The "-" and "+" of the custom range: 1..90, round from one end to the other.
int numeroAccanto(int numero, int passo);
// A box of the custom range losing the focus: above 90 becomes 1, then below 1 becomes 90.
int correggiNumeroTabella(int valore);

} // namespace karvel
