#pragma once
// What the table windows share: the buttons of the search dialogs, and the
// bar with the two shortcuts (combinations, browsing of draws) and the notes
// buttons.

#include "core/CartellaProgramma.h"
#include "widgets/Controlli.h"

#include <QDialog>
#include <QFont>
#include <QFrame>
#include <array>
#include <functional>

class QBoxLayout;
class QCloseEvent;
class QPushButton;

namespace karvel
{

class PulsantiAppunti;

// The "APPLICA" (default, Enter) and "ANNULLA" (Esc, the close box too: the
// dialog is rejected) buttons of the search dialogs, right-aligned in a row
// added to `layout`. "APPLICA" runs `applica`, which accepts when the entries are good.
std::array<QPushButton *, 2> pulsantiApplicaAnnulla(QDialog *dialogo, QBoxLayout *layout, std::function<void()> applica);

// A search dialog: it also tells whether the close box closed it, which is
// no choice at all (the table then stays exactly as it was), unlike
// "ANNULLA" and Esc, which cancel the search.
class DialogoRicerca : public QDialog
{
    Q_OBJECT
public:
    using QDialog::QDialog;
    bool chiusoSenzaScelta() const { return chiusoSenzaScelta_; }

protected:
    void closeEvent(QCloseEvent *evento) override;

private:
    bool chiusoSenzaScelta_ = false;
};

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
