#pragma once
// The main caption: version, the last archived draw and the program folder.

#include "core/CartellaProgramma.h"

#include <QString>
#include <optional>

namespace karvel {

// From the last record of the draw index; nothing when the index is empty or missing.
std::optional<QString> captionPrincipale(const CartellaProgramma &cartella);

}  // namespace karvel
