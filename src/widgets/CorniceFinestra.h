#pragma once
// The frame the plain dialog windows share: the light grey background, the
// caption without a help button and the column layout, and hooks for the
// arrival and the loss of the keyboard focus.

#include <QSize>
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

// The largest window that fits the screens the program is laid out for, a
// 1366x768 screen (about 720 pixels of usable height, less the caption bar)
// and a 1280x1024 one: every window can be made that small.
inline constexpr QSize FinestraMassima{1270, 690};
// What the window manager adds around a window: borders and the caption bar.
inline constexpr QSize BordiFinestra{10, 38};

// Gives a window its opening size: `desiderata`, within the usable area of
// the screen it opens on less the caption bar and the borders.
void dimensionaFinestra(QWidget *finestra, QSize desiderata);

// Runs `azione` each time `w` loses the keyboard focus.
void allaPerditaFocus(QWidget *w, std::function<void()> azione);
// Runs `azione` each time `w` gets the keyboard focus.
void allArrivoFocus(QWidget *w, std::function<void()> azione);

} // namespace karvel
