#pragma once
// The palette of the program's windows, by name.

#include <QColor>

namespace karvel
{

namespace colori
{
inline const QColor Rosso{255, 0, 0};
inline const QColor Blu{0, 0, 255};
inline const QColor Verde{0, 128, 0};
inline const QColor VerdeSincroni{0, 192, 0};
inline const QColor VerdeAcceso{0, 255, 0};
inline const QColor Giallo{255, 255, 0};
inline const QColor Ciano{0, 255, 255};
inline const QColor Grigio{192, 192, 192};
inline const QColor BluScuro{0, 0, 192};
inline const QColor GrigioScuro{64, 64, 64};
inline const QColor RossoChiaro{255, 192, 192};
inline const QColor BluChiaro{192, 192, 255};
inline const QColor VerdeChiaro{192, 255, 192};
inline const QColor GrigioChiaro{224, 224, 224};
inline const QColor GrigioMedio{128, 128, 128};
inline const QColor Bianco{255, 255, 255};
inline const QColor Nero{0, 0, 0};
inline const QColor RossoScuro{192, 0, 0};
} // namespace colori

// The figures of a number: frequency, current delay, historic delay.
inline const QColor ColoreFrequenza = colori::RossoScuro;
inline const QColor ColoreRitardo = colori::BluScuro;
inline const QColor ColoreStorico = colori::Verde;
inline const QColor Giallo = colori::Giallo;
inline const QColor Argento = colori::Grigio;
inline const QColor VerdeChiaro = colori::VerdeAcceso;
// Light grey window background.
inline const QColor SfondoFinestra = colori::GrigioChiaro;

} // namespace karvel
