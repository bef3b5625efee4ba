#pragma once
// The groups of numbers of the classic Lotto tables, as shipped in the group
// statistics file Karvel05.Dat: 290 records in a fixed order.

#include "Record.h"

#include <vector>

namespace karvel
{

// The numbers of each group, in record order (record k is element k-1).
std::vector<std::vector<int>> gruppiClassici();
// The records of a new group statistics file: texts, counts, statistics 0.
std::vector<RecordGruppo> recordGruppiClassici();
// The numbers text of a group: the two-digit numbers separated by a blank.
QByteArray testoGruppo(const std::vector<int> &numeri);

} // namespace karvel
