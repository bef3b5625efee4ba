#pragma once
// What every method window opens beyond the window registry: the help texts
// (Form98, one text per method) and the administrator's parameter dialogs
// (they edit a settings record given by the caller). The calendar Form03 and
// the combinations window Form55 are opened through the registry. The
// program's top layer sets these openers at start-up; a method window shows
// the button of a service that has no opener disabled.

#include "core/CartellaProgramma.h"
#include "core/Metodi.h"

#include <functional>

class QWidget;

namespace karvel
{

struct ServiziMetodi {
    // Form98 with help text k (0 OMBRA .. 10 VEnTO), shown modal.
    std::function<void(int k, QWidget *parent)> aiuto;
    // The text of help text k: a method window shows the same text as its description.
    std::function<QString(int k)> testoAiuto;
    // The parameter dialog of a method (FormDialogoMetodi or FormDlgMetodo76)
    // editing settings record `record`, shown modal.
    std::function<void(DialogoMetodo dialogo, int record, const CartellaProgramma &, QWidget *parent)> dialogoParametri;
};

// Replaces the registered openers (tests restore the previous ones).
void impostaServiziMetodi(ServiziMetodi servizi);
const ServiziMetodi &serviziMetodi();

} // namespace karvel
