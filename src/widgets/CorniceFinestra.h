#pragma once
// The frame the plain dialog windows share: the light grey background, the
// caption without a help button and the column layout, and a hook for the
// loss of the keyboard focus.

#include <QString>
#include <functional>

class QDialog;
class QVBoxLayout;
class QWidget;

namespace karvel
{

// Light grey window background.
void sfondoFinestra(QWidget *finestra);
// The common start of a window: caption, no help button, the background, and
// the window's column layout, which it returns.
QVBoxLayout *preparaFinestra(QDialog *finestra, const QString &caption);

// Runs `azione` each time `w` loses the keyboard focus.
void allaPerditaFocus(QWidget *w, std::function<void()> azione);

} // namespace karvel
