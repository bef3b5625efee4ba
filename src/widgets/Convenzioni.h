#pragma once
// Conventions of the input boxes: digit-only boxes and the yellow focus highlight.

#include <QColor>

class QComboBox;
class QLineEdit;
class QWidget;

namespace karvel
{

// Keys other than the digits 0-9 (Backspace included) are ignored; pasted
// text keeps its digits only.
void FiltroSoloCifre(QLineEdit *casella);
// An editable number combo: a printable key other than a digit changes
// nothing (the combo would otherwise pass it on and complete the empty box
// with its first item); Backspace and the editing keys work as usual.
void FiltroSoloCifre(QComboBox *casella);

// A combo box listing thousands of entries of one length in a fixed font (the
// draws of the archive): sized on `caratteri` characters rather than by
// measuring every entry, its list laying out every row at one height.
void elencoLungo(QComboBox *casella, int caratteri);

// On focus the box turns `colore` with its whole text selected; on leaving it
// takes back its own colour, the one each window fixes for its boxes:
// `normale`, which the box takes at once, or else the colour it has now. A
// colour given to the box in between (a box marked red) does not outlast a
// visit. A combo box takes the colour without selecting.
void EvidenziaFocus(QWidget *casella, const QColor &colore = QColor(255, 255, 0), const QColor &normale = QColor());

} // namespace karvel
