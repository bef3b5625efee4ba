#pragma once
// What the STEALTH area offers the program: its two windows, and the
// parameter dialog of the STEALTH and AMBO REALE windows on a settings record.

#include "core/CartellaProgramma.h"

class QWidget;

namespace karvel
{

class RegistroFinestre;

// Form76 and Form79 in the window registry.
void registraFinestreStealth(RegistroFinestre &registro);

// FormDlgMetodo76 on record `record` (76, 78 or 79), shown modal.
void apriFormDlgMetodo76(int record, const CartellaProgramma &cartella, QWidget *parent);

} // namespace karvel
