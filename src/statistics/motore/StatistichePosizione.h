#pragma once
// Statistics by extraction position: position p (1..5) is the p-th number
// drawn on a wheel. Over a period, every number on every wheel 1..11 and
// every position gets its frequency, current delay and historic delay, by
// CalcolaRF with the historic delay counting the draw of the hit (the whole
// gap) and no month filter; and one number on one wheel gets, per position,
// the list of the draws where it came out there.

#include "FrequenzeRitardi.h"
#include "ParametriAnalisi.h"
#include "core/PeriodoArchivio.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace karvel
{

// Tables of every position and wheel: element [p-1][w-1].
using MatricePosizioni = std::array<std::array<TabellaRF, NumeroRuote>, NumeriPerRuota>;

// All 55 tables in one pass over the draws primo..ultimo, in number order.
MatricePosizioni CalcolaMatricePosizioni(const Estrazioni &archivio, int primo, int ultimo);

// OrdinaMatrice: every table sorted by the key, from the highest value down,
// key 0 too (rows from 90 down to 1); ties keep the previous order.
void OrdinaMatrice(MatricePosizioni &matrice, int chiave);

inline const TabellaRF &tabellaPosizione(const MatricePosizioni &m, int posizione, int ruota)
{
    return m[static_cast<std::size_t>(posizione - 1)][static_cast<std::size_t>(ruota - 1)];
}

// The grid: the first five rows of the table (position, wheel).
std::array<StatisticaNumero, 5> celleGriglia(const MatricePosizioni &m, int posizione, int ruota);
// The one-wheel view: the 90 rows, under key 0 from the last row up (so the
// numbers run 1 to 90), under the other keys from the first row down.
std::vector<StatisticaNumero> celleRuota(const MatricePosizioni &m, int posizione, int ruota, int chiave);

// "1° estratto" .. "5° estratto".
QString nomePosizione(int posizione);

// The year lists: " 1939". A text left in a year list becomes, when it is
// outside 1939..ultimoAnno, 1939 in the initial list and the last year in
// the final list.
QString testoAnnoPosizione(int anno);
int annoCorretto(const QString &testo, bool finale, int ultimoAnno);
// The draw lines of a year: "001 07/01/1939    1", ascending for the initial
// list, descending for the final one.
std::vector<QString> righeEstrazioniAnno(const IndiciArchivio &indici, int anno, bool discendente);
// The storico at the end of a draw line; 0 when the line does not end in one.
int storicoDaRigaPosizione(const QString &riga);

// Settings record 88 for a number of the grid: I0 wheel, I1..I2 the period,
// I6 the number, every other field 0.
ParametriAnalisi parametriNumeroPosizione(int ruota, int primo, int ultimo, int numero);

// --- One number on one wheel, by position -------------------------------

// "Freq  Nr.Data estr. Rit", first and last line of every list.
QString intestazionePosizioni();
inline constexpr int LunghezzaRigaPosizioni = 38;

struct PosizioneNumero {
    int frequenza = 0;
    int ritardo = 0;
    int ritardoStorico = 0;
    // The header, a 38-character line per appearance (frequency so far in 4,
    // number in year in 4, a blank, the date, the gap in 4, the storico in
    // 15), the header again.
    QStringList righe;
};

struct StatistichePosizioniNumero {
    bool calcolato = false; // false when the parameters name no wheel or no number
    std::array<PosizioneNumero, NumeriPerRuota> posizioni{};
    const PosizioneNumero &posizione(int p) const { return posizioni[static_cast<std::size_t>(p - 1)]; }
};

// The parameters as read from settings record 88: a wheel outside 1..11 or a
// number outside 1..90 leaves nothing to compute; a period outside the
// archive becomes the whole archive.
ParametriAnalisi parametriPosizioni(const ParametriAnalisi &letti, int estrazioni);

// CalcolaRF of the position statistics of one number: I0 wheel, I1..I2 period, I6 number.
StatistichePosizioniNumero CalcolaPosizioniNumero(const Estrazioni &archivio, const ParametriAnalisi &parametri);

// "Statistica del numero: 7 sulla ruota di BARI dal 07/01/1939 al 21/08/2026".
QString titoloPosizioniNumero(int numero, int ruota, const QString &dal, const QString &al);

// The order button: every line made 38 characters long and the list reversed.
QStringList invertiRighe(const QStringList &righe);

} // namespace karvel
