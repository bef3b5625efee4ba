#pragma once
// The main caption: version, the last archived draw and the program folder.

#include "core/CartellaProgramma.h"
#include "core/Record.h"

#include <QString>
#include <optional>

namespace karvel
{

// The caption for the last entry of the draw index and the program folder.
QString testoCaptionPrincipale(const RecordIndiceEstrazione &ultima, const QString &cartella);

// From the last record of the draw index; nothing when the index is empty or
// missing, or when that record is not a sound draw (the caption then stays).
std::optional<QString> captionPrincipale(const CartellaProgramma &cartella);

} // namespace karvel
