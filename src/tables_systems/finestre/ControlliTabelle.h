#pragma once
// What the table windows share: their frames, the buttons of the search
// dialogs, and the bar with the two shortcuts (combinations, browsing of
// draws) and the notes buttons.

#include "core/CartellaProgramma.h"
#include "shell/comune/Caratteri.h"

#include <QFont>
#include <QFrame>
#include <array>
#include <functional>

class QBoxLayout;
class QDialog;
class QGroupBox;
class QPushButton;

namespace karvel
{

class PulsantiAppunti;

// A titled frame in the windows' caption font.
QGroupBox *riquadroTabelle(const QString &titolo, QWidget *parent);

// The "APPLICA" (default, Enter) and "ANNULLA" (Esc, the close box too: the
// dialog is rejected) buttons of the search dialogs, right-aligned in a row
// added to `layout`. "APPLICA" runs `applica`, which accepts when the entries are good.
std::array<QPushButton *, 2> pulsantiApplicaAnnulla(QDialog *dialogo, QBoxLayout *layout, std::function<void()> applica);

// The windows of other areas that the table windows open from their bar,
// each shown modal with nothing passed. An empty opener leaves its button disabled.
struct ScorciatoieTabelle {
    std::function<void(QWidget *parent)> combinazioni;  // the combinations window
    std::function<void(QWidget *parent)> consultazione; // the browsing of draws
};

// CmdShortCut(0) combinations, CmdShortCut(1) browsing; then the notes buttons.
class BarraTabelle : public QFrame
{
    Q_OBJECT
public:
    BarraTabelle(const CartellaProgramma &cartella, ScorciatoieTabelle scorciatoie, QWidget *parent = nullptr);
    QPushButton *CmdShortCut(int i) const { return scorciatoie_[static_cast<std::size_t>(i)]; }
    PulsantiAppunti *Appunti() const { return appunti_; }

private:
    ScorciatoieTabelle aperture_;
    std::array<QPushButton *, 2> scorciatoie_{};
    PulsantiAppunti *appunti_ = nullptr;
};

} // namespace karvel
