/*
 * Draws the notes icons in code on 32x32 transparent pixmaps, and builds the bottom row of the
 * notes windows. The show and clear icons share one notepad drawing. rigaComandiAppunti returns
 * its layout without a parent, for the caller to add. It hands back the count label and the two
 * buttons through its reference parameters.
 */
#include "DisegniAppunti.h"
#include "widgets/Controlli.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace karvel
{

namespace
{

QPixmap tela(int lato = 32)
{
    QPixmap p(lato, lato);
    // Filled transparent so everything outside the drawn shapes stays see-through in the icon.
    p.fill(Qt::transparent);
    return p;
}

void blocco(QPainter &g)
{
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(90, 90, 90), 1.2));
    g.setBrush(QColor(255, 250, 205));
    // The half-pixel offsets put the 1.2-wide outline on pixel centres under antialiasing.
    g.drawRoundedRect(QRectF(6.5, 4.5, 19, 24), 2, 2);
    g.setPen(QPen(QColor(120, 150, 200), 1.2));
    // This draws ruled lines at y = 11, 15, 19 and 23. The next value, 27, is past 24 and ends the
    // loop.
    for (int y = 11; y <= 24; y += 4)
        g.drawLine(QPointF(9.5, y + 0.5), QPointF(22.5, y + 0.5));
    // the binding
    g.setPen(QPen(QColor(60, 60, 60), 1.6));
    // Four binding marks at x = 10, 14, 18 and 22, from 2.5 down across the page's top edge at
    // 4.5.
    for (int x = 10; x <= 22; x += 4)
        g.drawLine(QPointF(x, 2.5), QPointF(x, 6.5));
}

} // namespace

QIcon iconaMostraAppunti()
{
    QPixmap p = tela();
    QPainter g(&p);
    blocco(g);
    g.end();
    return QIcon(p);
}

QIcon iconaCancellaAppunti()
{
    QPixmap p = tela();
    QPainter g(&p);
    blocco(g);
    // The red cross is drawn over the finished notepad, from corner to corner of its ruled area.
    g.setPen(QPen(QColor(210, 0, 0), 3.2, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(9, 10), QPointF(23, 26));
    g.drawLine(QPointF(23, 10), QPointF(9, 26));
    g.end();
    return QIcon(p);
}

QIcon iconaFine()
{
    QPixmap p = tela();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(80, 50, 20), 1.2));
    g.setBrush(QColor(176, 120, 60));
    g.drawRect(QRectF(5.5, 4.5, 14, 24));
    g.setBrush(QColor(240, 200, 60));
    g.drawEllipse(QPointF(16.5, 17), 1.4, 1.4);
    g.setPen(QPen(QColor(0, 110, 0), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The shaft leaves the door at the height of its knob. The two strokes from x=24 meet it at
    // x=28 to make the head.
    g.drawLine(QPointF(17, 16.5), QPointF(28, 16.5));
    g.drawLine(QPointF(24, 12.5), QPointF(28, 16.5));
    g.drawLine(QPointF(24, 20.5), QPointF(28, 16.5));
    g.end();
    return QIcon(p);
}

QIcon iconaApplica()
{
    QPixmap p = tela();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QPainterPath spunta;
    spunta.moveTo(6, 17);
    spunta.lineTo(13, 24);
    spunta.lineTo(26, 8);
    g.setPen(QPen(QColor(0, 140, 0), 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.drawPath(spunta);
    g.end();
    return QIcon(p);
}

QHBoxLayout *rigaComandiAppunti(QWidget *finestra, QLabel *&conteggio, std::array<QPushButton *, 2> &comandi)
{
    auto *riga = new QHBoxLayout;
    conteggio = new QLabel(finestra);
    conteggio->setObjectName(QStringLiteral("Label3"));
    conteggio->setFont(QFont(FamigliaTesto, 10, QFont::Bold));
    auto *label2 = new QLabel(QStringLiteral("numeri selezionati."), finestra);
    label2->setFont(QFont(FamigliaTesto, 10));
    riga->addWidget(conteggio);
    riga->addWidget(label2);
    riga->addStretch();
    // Icons and captions share one index, so comandi[0] is FINE and comandi[1] is APPLICA.
    const QIcon icone[2] = {iconaFine(), iconaApplica()};
    const char *captions[2] = {"FINE", "APPLICA"};
    for (std::size_t i = 0; i < 2; ++i) {
        auto *b = new QPushButton(icone[i], QString::fromLatin1(captions[i]), finestra);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        b->setIconSize(QSize(24, 24));
        b->setMinimumSize(118, 36);
        // Neither button becomes the Enter button just by taking the focus.
        b->setAutoDefault(false);
        comandi[i] = b;
        riga->addWidget(b);
    }
    return riga;
}

} // namespace karvel
