#pragma once
// The historic cycles of draws: from the first draw, a cycle runs over
// consecutive draws until q distinct numbers have come out on the wheel under
// study; the next cycle starts with the following draw. Twelve lists: the ten
// traditional wheels one by one, NAZIONALE (from its first draw) and the ten
// traditional wheels together, each up to a chosen final draw.

#include "core/Archivio.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace karvel::cicli
{

inline constexpr int NumeroListe = 12; // 1..10 the wheels, 11 NAZIONALE, 12 TUTTE LE RUOTE
inline constexpr int ListaTutte = 12;

struct Ciclo {
    int numero = 0;     // from 1
    int primo = 0;      // storico of the first draw
    int ultimo = 0;     // storico of the last draw; 0 for the cycle still open at the final draw
    int differenza = 0; // last - first; for the open cycle final - first, 0 when negative
    int conteggio = 0;  // distinct numbers met
    bool aperto() const { return ultimo == 0; }
    bool operator==(const Ciclo &) const = default;
};

// The cycles of list k (1..12) in the order shown: the open cycle first, then
// the closed ones from the most recent to the first.
using CicliLista = std::vector<Ciclo>;
using CicliListe = std::array<CicliLista, NumeroListe>; // element k-1 is list k

// The first draw of the first cycle of list k.
int primaEstrazioneLista(int lista);

// The twelve lists over draws 1..finale; q is 1..90 and finale 1..size of
// the archive (see finaleValido). A draw's numbers are read slot by slot and
// the reading of the draw stops at its first 0 (NAZIONALE before its first draw).
CicliListe calcolaCicli(const Estrazioni &archivio, int q, int finale);

// The final draw is a draw of the archive.
bool finaleValido(int finale, int conteggio);
QStringList avvisoFinale();

inline const QString IntestazioneCicli = QStringLiteral("Nr. Dalla alla RS Nr");
// The 20-character line of a cycle of list k. Each field is right-aligned with
// its sign blank; a value too long for its field drops the blank, and one too
// long even for that widens the field.
QString rigaCiclo(int lista, const Ciclo &c);
// " 79 cicli." for 79 cycles.
QString captionCicli(int cicli);

} // namespace karvel::cicli
