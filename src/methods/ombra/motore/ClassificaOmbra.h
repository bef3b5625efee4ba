#pragma once
// The ranking of the OMBRA pairs (OrdinaRighe5): every candidate pair scored
// by the past cases it would have won, sorted by score with equal scores in
// rule order, each pair kept once, the first five checked against the draws
// already out after the newest case.

#include "ParametriOmbra.h"

#include <QStringList>

namespace karvel
{

struct ClassificaOmbra {
    QStringList punteggi;               // List2: "pair score cells1 cells2" per candidate
    std::vector<CoppiaOmbra> coppie;    // the distinct pairs, best first
    std::vector<GiocataOmbra> giocate;  // the first five, each with its outcome
    std::vector<CasoOmbra> casiRecenti; // List8: the cases, newest first
};

// Nothing at all when there are no candidate rules. The case numbered with the
// months of the search is the newest of a full period and never scores.
ClassificaOmbra OrdinaRighe5(const Estrazioni &archivio, const ContestoOmbra &contesto, const std::vector<RegolaTrovata> &regole,
                             const std::vector<CasoOmbra> &casi);

// List7: each pair to play ("Ambate: " and its first 11 characters in List9)
// followed by its outcome line.
QStringList righeGiocata(const std::vector<GiocataOmbra> &giocate, int mesi);

// The 10-character wheel name of the outcome line "Estratta dopo j estrazioni ruota di ...".
QString rigaEsito(int colpo, int ruota);

} // namespace karvel
