#pragma once
// The windows of other areas that every method window opens: the draw
// calendar, the combinations window, the help texts and the administrator's
// parameter dialogs. The program registers their openers at start-up; a
// method window shows the button of a service that has no opener disabled.

#include "core/CartellaProgramma.h"
#include "methods/common/motore/Metodi.h"

#include <functional>

class QWidget;

namespace karvel
{

struct ServiziMetodi {
    // Form03, the draw calendar, shown modal.
    std::function<void(const CartellaProgramma &, QWidget *parent)> calendario;
    // Form55, the combinations window, shown modal.
    std::function<void(const CartellaProgramma &, QWidget *parent)> combinazioni;
    // Form98 with help text k (0 OMBRA .. 10 VEnTO), shown modal.
    std::function<void(int k, QWidget *parent)> aiuto;
    // The parameter dialog of a method (FormDialogoMetodi or FormDlgMetodo76)
    // editing settings record `record`, shown modal.
    std::function<void(DialogoMetodo dialogo, int record, const CartellaProgramma &, QWidget *parent)> dialogoParametri;
};

// Replaces the registered openers (tests restore the previous ones).
void impostaServiziMetodi(ServiziMetodi servizi);
const ServiziMetodi &serviziMetodi();

} // namespace karvel
