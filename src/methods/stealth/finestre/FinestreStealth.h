#pragma once
// What the STEALTH area offers the program: the parameter dialog of the
// STEALTH and AMBO REALE windows on a settings record.

#include "core/CartellaProgramma.h"

class QWidget;

namespace karvel
{

// FormDlgMetodo76 on record `record` (76, 78 or 79), shown modal.
void apriFormDlgMetodo76(int record, const CartellaProgramma &cartella, QWidget *parent);

} // namespace karvel
