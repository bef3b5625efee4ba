#pragma once
// The two close-up views of the OMBRA window, as plain computations: one rule
// applied to one case (the shadow pair and the draws of its play window, with
// the matching cells), and one pair verified against one case (the draws after
// the case on the play wheels, with the matching cells and the first colpo).

#include "ParametriOmbra.h"

#include <QString>
#include <array>
#include <vector>

namespace karvel
{

// A draw as the search sees it: past the draws seen, a draw of zeros.
const RecordEstrazione &estrazioneVista(const Estrazioni &archivio, const ContestoOmbra &contesto, int storico);

// The shadow pair of a number plus an increment: the sum less 90 once when above 90.
int numeroOmbra(int numero, int incremento);

// Cells of the two grids: wheel g (0, 1), row r (1..12), position p (1..5) at 5(r-1)+p-1.
using CelleOmbra = std::array<std::array<int, 5 * MassimoColpiOmbra>, 2>;
using EvidenzaOmbra = std::array<std::array<bool, 5 * MassimoColpiOmbra>, 2>;

// One rule on one case (CaricaFrames3).
struct DettaglioCaso {
    int numeroCaso = 0;
    int storico = 0;
    QString data;                // a blank and the date, as characters 10-20 of the case line
    std::array<int, 5> numeri{}; // the rule's wheel in the case draw
    int posizione = 0;           // the position shown in yellow (0 when out of 1..5)
    int numero = 0;              // N
    QString partner;             // Vertibile(N) as text
    std::vector<int> estrazioni; // the draws of the play window, row 1 first
    CelleOmbra celle{};          // their numbers on the play wheels (grid 2 only with a second wheel)
    std::array<bool, 2> grigliaUsata{};
    EvidenzaOmbra evidenziate{}; // cells of rows 1..colpi equal to N or its partner
    int conteggio = 0;           // how many
};
// Nothing when the case's storico is 0 (no case) or the rule has no wheel: the detail stays as it was.
std::optional<DettaglioCaso> dettaglioCaso(const Estrazioni &archivio, const ContestoOmbra &contesto, const RegolaOmbra &regola,
                                           const CasoOmbra &caso);

// One pair on one case (CaricaFrames9). The texts are the labels' captions.
struct VerificaCoppia {
    bool eseguita = false;           // false when the case draw reads 0: nothing changes
    std::vector<QString> estrazioni; // rows 1..colpi: the draw number, or "?" past the draws seen
    CelleOmbra celle{};
    std::array<bool, 2> grigliaUsata{};
    bool colorata = false; // both numbers above 0: the cells were coloured anew
    EvidenzaOmbra evidenziate{};
    std::array<int, 2> uscite{}; // matching cells on each play wheel
    bool coppiaUscita = false;
    int colpo = 0; // the first colpo with a match, 0 when none
    int ruota = 0; // the wheel named for it
};
// `storico` the case draw (0: none), `primo` and `secondo` the pair (0: none).
VerificaCoppia verificaCoppia(const Estrazioni &archivio, const ContestoOmbra &contesto, int storico, int primo, int secondo);

} // namespace karvel
