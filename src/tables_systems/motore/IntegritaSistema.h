#pragma once
// The integrity test of a wheeling system: for every ambo, terno or quaderna
// of its positions 1..N, in lexicographic order, how many sequences hold it
// whole. The combinations are enumerated, not gathered by chance, and each
// sequence adds one to every combination of its own positions, so the cost is
// the combinations listed plus those inside the sequences: every system the
// editor makes (up to C(90, 4) = 2,555,190 quaderne) is checked whole.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace karvel
{

struct RigaIntegrita {
    int ordinale = 0;             // rank from 1 in lexicographic order
    std::array<uint8_t, 4> pos{}; // the k positions, ascending
    int frequenza = 0;            // sequences holding all k positions
};

struct EsitoIntegrita {
    int k = 0;
    std::vector<RigaIntegrita> righe;
    bool integro = true; // no combination with frequency 0
};

long long numeroCombinazioni(int n, int k);

// `sequenze`: the positions of each stored sequence (as read, up to the first
// blank cell); positions outside 1..n and repeats within a sequence are ignored.
// n is 1..90 and k 2..4; any other n or k lists nothing.
EsitoIntegrita verificaIntegrita(int n, int k, const std::vector<std::vector<int>> &sequenze);

// The two orders of the result list: by ordinal or by frequency, ascending or
// descending; rows with equal keys keep their order. Linear in the rows.
enum class ChiaveIntegrita { Ordinale, Frequenza };
void ordinaIntegrita(EsitoIntegrita &esito, ChiaveIntegrita chiave, bool discendente);

// The list line of a result row: ordinal (5), " Ambo:" / " Terno:" / " Quaderna:",
// the positions (3 each), " Frequenza = " and the count (3); a missing ambo
// ends "Frequenza =    0", one character longer.
QString rigaIntegrita(int k, const RigaIntegrita &r);

} // namespace karvel
