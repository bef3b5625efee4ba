#pragma once
// The analytic board: walking the archive backwards from a chosen draw, each
// number of each wheel is written into the row of the draw where it last
// came out, so that a row's distance from the chosen draw is the current
// delay of every number shown in it. Draws that hold no such latest
// appearance get no row. The walk stops once every number of every counted
// wheel is placed (900 numbers on the ten traditional wheels, 990 with
// NAZIONALE) or after draw 1.
//
// NAZIONALE is counted only when it is included and the chosen draw has it
// (storico 3897 on); when the walk reaches storico 3896 the NAZIONALE numbers
// not met yet count as placed, and the NAZIONALE cells are blank from there on.
//
// The rows are kept in the work file Karvel86.Tmp (RigaTabellone, 181 bytes)
// while the window is open, and exported as a TabellaRuote text to
// "Stampe/Tabellone analitico dd-mm-yyyy.Txt".

#include "core/Archivio.h"
#include "core/CartellaProgramma.h"
#include "core/TabellaRuote.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

namespace karvel
{

inline const QString FileTabellone = QStringLiteral("Karvel86.Tmp");

inline constexpr int LarghezzaTestaTabellone = 14;
inline constexpr int LarghezzaCellaTabellone = 15;

// One board row. A cell holds five 3-character pieces in drawing order: the
// number right-aligned when this is its latest appearance on the wheel,
// " __" when it came out again nearer the chosen draw, blanks for a slot that
// holds no number; a wheel that is not counted has a cell of 15 blanks.
struct RigaTabellone {
    static constexpr int Lunghezza = 2 + LarghezzaTestaTabellone + NumeroRuote * LarghezzaCellaTabellone;
    int16_t distanza = 0; // draws between the chosen draw and this row's draw
    QByteArray testa;     // the date and the distance right-aligned in 4
    std::array<QByteArray, NumeroRuote> celle;

    RigaTabellone();
    void scrivi(char *p) const;
    static RigaTabellone leggi(const char *p);
    bool operator==(const RigaTabellone &) const = default;
};
static_assert(RigaTabellone::Lunghezza == 181);

struct ParametriTabellone {
    int storico = 0;               // the chosen draw
    bool nazionaleInclusa = false; // "Inclusa" / "Esclusa"
};

struct Tabellone {
    std::vector<RigaTabellone> righe; // walk order: the chosen draw's row first
    int piazzati = 0;                 // numbers placed
    int obiettivo = 0;                // 900 or 990
};

// The backward walk. A storico outside the archive gives an empty board.
Tabellone CostruisciTabellone(const Estrazioni &archivio, const ParametriTabellone &parametri);

// The draw list of the board, newest first: the number in year with leading
// zeros to 3 digits, a blank, the date and the storico right-aligned in 6.
QStringList vociTabellone(const std::vector<RecordIndiceEstrazione> &indice);
// The storico of an entry (its last five characters); 0 when there is none.
int storicoDaVoceTabellone(const QString &voce);

// The rows in display order: walk order, or reversed.
std::vector<RigaTabellone> ordineTabellone(const std::vector<RigaTabellone> &righe, bool discendente);
// The text of a cell as the grid shows it: 15 blanks for NAZIONALE while it is excluded.
QString cellaVisualizzata(const RigaTabellone &riga, int ruota, bool nazionaleEsclusa);
// How many numbers a cell shows: its pieces at characters 1, 4, 7, 10, 13 whose value is above 0.
int contaNumeriCella(const QString &cella);
// The highlight colours of the cells with k numbers (k = 1..5); k = 0 is the base colour.
struct ColoreCella {
    int r, g, b;
};
ColoreCella coloreCellaTabellone(int k);

// The work file.
EsitoScrittura scriviTabelloneTemporaneo(const CartellaProgramma &cartella, const std::vector<RigaTabellone> &righe);
std::vector<RigaTabellone> leggiTabelloneTemporaneo(const CartellaProgramma &cartella);
void eliminaTabelloneTemporaneo(const CartellaProgramma &cartella);

// "Stampe/Tabellone analitico dd-mm-yyyy.Txt" in the program folder, the date
// taken from the entry (characters 5..14, "/" turned into "-").
QString percorsoEsportazioneTabellone(const CartellaProgramma &cartella, const QString &voce);

// The rows as the grid shows them: the head and eleven cell texts.
struct RigaGrigliaTabellone {
    QString testa;
    std::array<QString, NumeroRuote> celle{};
};
// The TabellaRuote text of the board: title with the entry, fixed header,
// the rows, the version line with a blank and `anno`.
QByteArray testoEsportazioneTabellone(const QString &voce, const std::vector<RigaGrigliaTabellone> &righe, int anno);

// Writes the export; the old file at the path is replaced only by a complete
// new one. On failure `errore` says why.
EsitoScrittura esportaTabellone(const CartellaProgramma &cartella, const QString &voce,
                                const std::vector<RigaGrigliaTabellone> &righe, int anno, QString *percorso, QString *errore);

} // namespace karvel
