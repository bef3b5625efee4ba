#pragma once
// What the spy-number results window shows: the 90 numbers with their
// frequencies in order of frequency or of number, cut at a threshold; the
// list of the counted sortite; and, for the sortita chosen, the grid of that
// draw and the 18 draws before it on the analysed wheel, with the look-back,
// the selected spy numbers and the capogioco marked.

#include "NumeriSpia.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace karvel::spia
{

struct VoceSpia {
    int numero = 0;
    int frequenza = 0;
    bool operator==(const VoceSpia &) const = default;
};

enum class Ordine { Frequenza = 0, Numero = 1 };

// The 90 rows in number order.
std::vector<VoceSpia> vociSpia(const std::array<int, 91> &frequenza);
// Frequencies descending (equal ones keep their order) or numbers ascending.
void ordinaVoci(std::vector<VoceSpia> &voci, Ordine ordine);

inline const QString FineElenco = QStringLiteral("**  Fine  **");
// " N°Spia Freq." line: the number in six characters, the frequency in seven,
// each with at least two digits ("    07     03").
QString rigaSpia(const VoceSpia &v);
// The lines of the rows whose frequency is not below `soglia`, and the closing line.
QStringList righeSpia(const std::vector<VoceSpia> &voci, int soglia);

// "Freq.CG N° e data estr. Storico" line: the ordinal (1 = the oldest counted
// sortita) in five characters, three blanks, the draw text, two blanks, the storico field.
QString rigaSortita(int ordinale, const SortitaCapogioco &s);
// The first line: the draw after the period, "  ???   ??? ??/??/????" and the final storico.
QString primaRigaSortite(int finale);
// The sortita list: the first line, then the records newest first with ordinals N..1.
QStringList righeSortite(const std::vector<SortitaCapogioco> &sortite, int finale);

// The test grid: row 1 is the chosen sortita (or the draw after the period),
// rows 2..19 the draws 1..18 places before it.
inline constexpr int RigheGriglia = 19;
enum class Cella {
    Vuota,             // no draw in the archive for the row
    Sortita,           // row 1: dark red on light grey
    SortitaCapogioco,  // the capogioco in row 1: white on red
    Indietro,          // a look-back row: the button text on light grey
    Spia,              // a selected spy number in a look-back row: white on blue
    CapogiocoIndietro, // the capogioco in a look-back row: red on light grey
    Oltre,             // a row beyond the look-back: drawn disabled
};
struct RigaGriglia {
    QString estrazione; // the row's caption
    std::array<QString, 5> numeri;
    std::array<Cella, 5> celle{};
    bool indietro = false; // rows 2..d+1: the distance label is blue, else light grey
};
using GrigliaTest = std::array<RigaGriglia, RigheGriglia>;

// The grid for the sortita at storico `a`, or with `a` = 0 for the first line
// (the draw after `p.finale`). `spia[n]` is true for the selected spy numbers.
GrigliaTest grigliaTest(const Estrazioni &archivio, const ParametriSpia &p, int a, const std::array<bool, 91> &spia);
// The spy flags of the selected lines (the closing line sets nothing).
std::array<bool, 91> flagSpia(const QStringList &righe);

} // namespace karvel::spia
