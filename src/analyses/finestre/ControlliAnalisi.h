#pragma once
// The small pieces the number-analysis windows share: the sign-blank text of
// a number, the "-" and "+" buttons of their spinners, the three-line notice,
// and the shortcut bar that opens other windows through the registry.

#include "core/CartellaProgramma.h"
#include "widgets/Immagini.h"
#include "widgets/RegistroFinestre.h"

#include <QString>
#include <QStringList>
#include <vector>

class QBoxLayout;
class QPushButton;
class QWidget;

namespace karvel::analisi
{

// The number with its sign position: " 12", "-3".
QString conBlanco(int v);

// A small "-" or "+" button of a spinner, never the default of its window.
QPushButton *pulsantePiccolo(const QString &testo, QWidget *parent, const QString &nome = {}, int larghezza = 26);

// The notice box with the (up to) three lines given.
void avvisa(QWidget *parent, const QStringList &righe);

struct Scorciatoia {
    Finestra finestra;
    Icona icona;
    const char *suggerimento;
};
// The picture buttons "CmdShortCut_i" added to `barra`: each opens its window
// through the registry (refused when it is already open beneath) and is
// enabled while the registry holds that window.
std::vector<QPushButton *> aggiungiScorciatoie(QBoxLayout *barra, QWidget *finestra, const CartellaProgramma &cartella,
                                               const std::vector<Scorciatoia> &scorciatoie);

} // namespace karvel::analisi
