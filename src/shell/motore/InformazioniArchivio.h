#pragma once
// The state of the archive as the information window shows it.

#include "core/CartellaProgramma.h"
#include "core/Record.h"

#include <QString>
#include <optional>

namespace karvel
{

// "Archivi aggiornati alla estrazione n°" + the number in the year with one
// leading blank + " del " + the date of the draw.
QString rigaArchiviAggiornati(const RecordIndiceEstrazione &ultima);

// The same line for the last record of the draw index; nothing when the index
// is missing or holds no whole record.
std::optional<QString> rigaArchiviAggiornati(const CartellaProgramma &cartella);

} // namespace karvel
