#pragma once
// Pictures drawn in code for the notes buttons and the notes windows.

#include <QIcon>

#include <array>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace karvel
{

QIcon iconaMostraAppunti();   // a notepad with ruled lines
QIcon iconaCancellaAppunti(); // the notepad crossed in red
QIcon iconaFine();            // a door with an arrow out
QIcon iconaApplica();         // a green tick

// The bottom row of both notes windows: the count of the numbers chosen,
// "numeri selezionati." and the buttons "FINE" (0) and "APPLICA" (1).
QHBoxLayout *rigaComandiAppunti(QWidget *finestra, QLabel *&conteggio, std::array<QPushButton *, 2> &comandi);

} // namespace karvel
