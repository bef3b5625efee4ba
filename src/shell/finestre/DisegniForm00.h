#pragma once
// The pictures on the main window's buttons, each drawn at the size it is
// shown. The build draws every one once into the program's resources
// (tools/karvel_disegni); at run time a picture comes from there when the
// screen has one device pixel per pixel, and is drawn otherwise.

#include "widgets/Immagini.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <functional>
#include <vector>

namespace karvel
{

inline constexpr int LatoIconeGrandi = 32;
inline constexpr int LatoIconeBarra = 26;
inline constexpr int NumeroMetodi = 13;

// The icon `quale` at `lato` pixels.
QIcon iconaForm00(Icona quale, int lato);
// The ball of method button k (0..12) at `lato` pixels.
QIcon pallinaMetodo(int k, int lato);

// The picture of link label i (0 "Estrazioni del Lotto", 1 "Il gioco del Lotto").
QPixmap bannerForm00(int i);

// Every picture the build saves, by the name it is looked up with.
struct DisegnoForm00 {
    QString nome;
    std::function<QPixmap()> disegna;
};
std::vector<DisegnoForm00> disegniForm00();
// A picture as the program's resources keep it, and back: the image reads
// `dati` in place (null when they are not such a picture).
QByteArray codificaDisegno(const QPixmap &disegno);
QImage immagineDisegno(const uchar *dati, qint64 dimensione);

} // namespace karvel
