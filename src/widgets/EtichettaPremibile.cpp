/*
 * Makes a label act as a button: a left press followed by a left release inside the label emits
 * clicked. The label always fills its own background, which colora recolours.
 */
#include "EtichettaPremibile.h"

#include <QMouseEvent>

namespace karvel
{

EtichettaPremibile::EtichettaPremibile(const QString &testo, QWidget *parent) : QLabel(testo, parent)
{
    setAutoFillBackground(true);
}

void EtichettaPremibile::colora(const QColor &sfondo, const QColor &testo)
{
    QPalette p = palette();
    if (sfondo.isValid())
        p.setColor(QPalette::Window, sfondo);
    if (testo.isValid())
        p.setColor(QPalette::WindowText, testo);
    setPalette(p);
}

QColor EtichettaPremibile::sfondo() const
{
    return palette().color(QPalette::Window);
}
QColor EtichettaPremibile::coloreTesto() const
{
    return palette().color(QPalette::WindowText);
}

void EtichettaPremibile::mousePressEvent(QMouseEvent *event)
{
    premuto_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void EtichettaPremibile::mouseReleaseEvent(QMouseEvent *event)
{
    // A press elsewhere followed by a release here gives no click, nor does a release after
    // dragging off the label. premuto_ is cleared either way.
    const bool clic = premuto_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    premuto_ = false;
    QLabel::mouseReleaseEvent(event);
    if (clic)
        emit clicked();
}

} // namespace karvel
