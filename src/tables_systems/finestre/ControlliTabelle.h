#pragma once
// What the table windows share: the buttons of the search dialogs, and the
// bar with the two shortcuts (combinations, browsing of draws) and the notes
// buttons.

#include "core/CartellaProgramma.h"
#include "widgets/Controlli.h"

#include <QFont>
#include <QFrame>
#include <array>
#include <functional>

class QBoxLayout;
class QDialog;
class QPushButton;

namespace karvel
{

class PulsantiAppunti;

// The "APPLICA" (default, Enter) and "ANNULLA" (Esc, the close box too: the
// dialog is rejected) buttons of the search dialogs, right-aligned in a row
// added to `layout`. "APPLICA" runs `applica`, which accepts when the entries are good.
std::array<QPushButton *, 2> pulsantiApplicaAnnulla(QDialog *dialogo, QBoxLayout *layout, std::function<void()> applica);

// CmdShortCut(0) the combinations window, CmdShortCut(1) the browsing of
// draws, each shown through the window registry (disabled while the registry
// does not know it); then the notes buttons.
class BarraTabelle : public QFrame
{
    Q_OBJECT
public:
    BarraTabelle(const CartellaProgramma &cartella, QWidget *parent = nullptr);
    QPushButton *CmdShortCut(int i) const { return scorciatoie_[static_cast<std::size_t>(i)]; }
    PulsantiAppunti *Appunti() const { return appunti_; }

private:
    CartellaProgramma cartella_;
    std::array<QPushButton *, 2> scorciatoie_{};
    PulsantiAppunti *appunti_ = nullptr;
};

} // namespace karvel
