#pragma once
// The reduced systems shipped with the program, kept as text
// (data/SistemiRidotti.Txt): for each system a line "sistema N k t S", S lines
// of k positions, and "fine". Every group of t of the N positions lies in at
// least one sequence (t = 2 guarantees the ambo, t = 3 the terno).

#include "Sistemi.h"

#include <QByteArray>
#include <optional>
#include <vector>

namespace karvel
{

struct SistemaRidotto {
    int n = 0;
    int k = 0;
    int t = 0;
    std::vector<std::vector<int>> sequenze;
};

// Nothing when the text is not a well-formed list of systems.
std::optional<std::vector<SistemaRidotto>> leggiSistemiRidotti(const QByteArray &testo);

// The index record and the notes of a shipped system given id `id`.
RecordSistema recordSistemaRidotto(const SistemaRidotto &s, int id);
QString noteSistemaRidotto(const SistemaRidotto &s);

// Writes the library as the program ships it: Karvel08.Dat in `cartella` and
// Karvel<i>.Sis / Karvel<i>.Txt beside it (the installation moves them into
// "Sistemi"), or straight into "Sistemi" when `inSistemi`.
EsitoScrittura scriviSistemiRidotti(const CartellaProgramma &cartella, const std::vector<SistemaRidotto> &sistemi,
                                    bool inSistemi);

} // namespace karvel
