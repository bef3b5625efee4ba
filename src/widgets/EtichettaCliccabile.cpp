#include "EtichettaCliccabile.h"

#include <QMouseEvent>

namespace karvel
{

EtichettaCliccabile::EtichettaCliccabile(const QString &testo, QWidget *parent, Fondo fondo) : QLabel(testo, parent)
{
    setAutoFillBackground(fondo == Fondo::Pieno);
    setCursor(Qt::PointingHandCursor);
}

void EtichettaCliccabile::colora(const QColor &sfondo, const QColor &testo)
{
    QPalette p = palette();
    if (sfondo.isValid()) {
        // A label made transparent paints the colour from now on.
        p.setColor(QPalette::Window, sfondo);
        setAutoFillBackground(true);
    }
    if (testo.isValid())
        p.setColor(QPalette::WindowText, testo);
    setPalette(p);
}

QColor EtichettaCliccabile::sfondo() const
{
    return palette().color(QPalette::Window);
}
QColor EtichettaCliccabile::coloreTesto() const
{
    return palette().color(QPalette::WindowText);
}

void EtichettaCliccabile::mousePressEvent(QMouseEvent *event)
{
    premuto_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void EtichettaCliccabile::mouseReleaseEvent(QMouseEvent *event)
{
    const bool clic = premuto_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    premuto_ = false;
    QLabel::mouseReleaseEvent(event);
    if (clic)
        emit clicked();
}

void EtichettaCliccabile::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit doppioClic();
    QLabel::mouseDoubleClickEvent(event);
}

} // namespace karvel
