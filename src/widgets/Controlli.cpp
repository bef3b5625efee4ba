/*
 * Builds the shared controls and changes their colours through each widget's palette. The colour
 * setters copy the palette, change several roles at once and set it back; the getters read one of
 * those roles, so they see what the setters wrote. `CellaNumero` lays out one number over its
 * three figures in a grid. `FrecciaOrdine` shows its state only as text colour. `AreaScorrevole`
 * changes only the size hints, so a window sizes itself to the content and scrolls only when the
 * screen is too short.
 */
#include "Controlli.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace karvel
{

namespace
{

class AreaScorrevole : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

    // QScrollArea caps its wish at 24 lines of text; this one asks for all of
    // its content, with room for the bar it shows when it gets less.
    QSize sizeHint() const override
    {
        if (!widget())
            return QScrollArea::sizeHint();
        // The content's wish, plus the bar's width and the frame on both sides. With NoFrame the
        // frame is 0, so 300x800 content and a 15-wide bar give 315x800.
        return widget()->sizeHint() + QSize(verticalScrollBar()->sizeHint().width() + 2 * frameWidth(), 2 * frameWidth());
    }
    // As wide as the least its content needs, with room for the bar, as the
    // content is now: a window may add controls to it after it is made.
    QSize minimumSizeHint() const override
    {
        // Only the width is replaced; the height keeps the base minimum, so the area can shrink
        // vertically and scroll.
        QSize minima = QScrollArea::minimumSizeHint();
        if (widget())
            minima.setWidth(widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth());
        return minima;
    }
};

} // namespace

QWidget *areaScorrevole(QWidget *contenuto, QWidget *parent)
{
    auto *area = new AreaScorrevole(parent);
    // NoFrame makes frameWidth 0 in the size hints. A resizable widget follows the area's width,
    // and with the horizontal bar off only vertical scrolling remains.
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(contenuto);
    return area;
}

QFont fontFisso(int punti, bool grassetto)
{
    QFont f(FamigliaFissa, punti, grassetto ? QFont::Bold : QFont::Normal);
    // If the family is not installed, the style hint lets Qt choose another monospace font.
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    return f;
}

QFont fontTesto(int punti, bool grassetto, bool corsivo)
{
    QFont f(FamigliaTesto, punti, grassetto ? QFont::Bold : QFont::Normal, corsivo);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

QPushButton *pulsanteFigura(const QIcon &figura, QSize lato, const QString &suggerimento, QWidget *parent)
{
    auto *b = new QPushButton(parent);
    b->setIcon(figura);
    b->setIconSize(lato);
    b->setToolTip(suggerimento);
    // With only an icon, the accessible name is the sole text a screen reader can give.
    b->setAccessibleName(suggerimento);
    // Not auto-default, so Enter in a dialog does not press it.
    b->setAutoDefault(false);
    return b;
}

QGroupBox *riquadroStatistiche(const QString &titolo, QWidget *parent)
{
    auto *g = new QGroupBox(titolo, parent);
    g->setFont(fontTesto(9, true));
    return g;
}

QPushButton *pulsanteComando(const QString &testo, QWidget *parent, int larghezza, int altezza, const QFont *font)
{
    auto *b = new QPushButton(testo, parent);
    if (font)
        b->setFont(*font);
    b->setAutoDefault(false);
    // Zero or less sets no minimum, as the header's "0: no minimum" needs.
    if (altezza > 0)
        b->setMinimumHeight(altezza);
    if (larghezza > 0)
        b->setMinimumWidth(larghezza);
    return b;
}

QPushButton *pulsanteStatistiche(const QString &testo, QWidget *parent, int larghezza, int altezza)
{
    const QFont font = fontTesto(9, true);
    // The font is local, but setFont stores its own copy before the function returns.
    return pulsanteComando(testo, parent, larghezza, altezza, &font);
}

QLabel *etichettaTesto(const QString &testo, QWidget *parent, bool grassetto, int punti)
{
    auto *l = new QLabel(testo, parent);
    l->setFont(fontTesto(punti, grassetto));
    return l;
}

QLabel *etichettaValore(QWidget *parent, int larghezza)
{
    auto *l = new QLabel(parent);
    l->setFont(fontFisso(9, true));
    l->setMinimumWidth(larghezza);
    // The sunken panel marks the label as a value box, not a caption.
    l->setFrameShape(QFrame::StyledPanel);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

QColor coloreBottone()
{
    return QApplication::palette().color(QPalette::Button);
}

void impostaSfondo(QWidget *w, const QColor &colore)
{
    QPalette p = w->palette();
    // Window, Button and Base together, so labels, buttons and input fields all take the colour.
    p.setColor(QPalette::Window, colore);
    p.setColor(QPalette::Button, colore);
    p.setColor(QPalette::Base, colore);
    w->setPalette(p);
    // Without autofill, widgets such as labels do not paint their Window colour.
    w->setAutoFillBackground(true);
}

QColor sfondo(const QWidget *w)
{
    return w->palette().color(QPalette::Window);
}

void impostaTesto(QWidget *w, const QColor &colore)
{
    QPalette p = w->palette();
    // The three text roles, matching the three background roles impostaSfondo sets.
    p.setColor(QPalette::WindowText, colore);
    p.setColor(QPalette::ButtonText, colore);
    p.setColor(QPalette::Text, colore);
    w->setPalette(p);
}

QColor coloreTesto(const QWidget *w)
{
    return w->palette().color(QPalette::WindowText);
}

FrecciaOrdine::FrecciaOrdine(bool su, QWidget *parent)
    : EtichettaCliccabile(su ? QStringLiteral("▲") : QStringLiteral("▼"), parent)
{
    setFont(fontFisso(14, true));
    setAlignment(Qt::AlignCenter);
    // A fixed size, so the arrow glyph does not change the layout.
    setFixedSize(26, 24);
    setToolTip(su ? QStringLiteral("Ordine crescente") : QStringLiteral("Ordine decrescente"));
    // Every arrow starts inactive, which is black.
    impostaAttiva(false);
}

void FrecciaOrdine::impostaAttiva(bool attiva)
{
    attiva_ = attiva;
    impostaTesto(this, attiva ? colori::VerdeAcceso : QColor(Qt::black));
}

CellaNumero::CellaNumero(QWidget *parent, const QColor &verdeStorico) : QFrame(parent)
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setLineWidth(1);
    // The cell's own light ground; the number's ground is set apart on numero_.
    impostaSfondo(this, QColor(236, 236, 236));
    auto *g = new QGridLayout(this);
    g->setContentsMargins(2, 1, 2, 1);
    g->setHorizontalSpacing(2);
    g->setVerticalSpacing(0);

    numero_ = new EtichettaCliccabile(QString(), this);
    numero_->setFont(fontTesto(10, true));
    numero_->setAlignment(Qt::AlignCenter);
    numero_->setFrameShape(QFrame::StyledPanel);
    numero_->setMinimumHeight(18);
    impostaSfondoNumero(coloreBottone());
    // The number spans all three columns of row 0, with the three figures under it in row 1.
    g->addWidget(numero_, 0, 0, 1, 3);

    auto valore = [this](const QColor &colore) {
        auto *l = new QLabel(QStringLiteral("0"), this);
        l->setFont(fontFisso(8, true));
        l->setAlignment(Qt::AlignCenter);
        impostaTesto(l, colore);
        return l;
    };
    frequenza_ = valore(colori::Rosso);
    ritardo_ = valore(colori::Blu);
    // The historic figure's green comes from the constructor, so callers can choose a different
    // shade.
    storico_ = valore(verdeStorico);
    g->addWidget(frequenza_, 1, 0);
    g->addWidget(ritardo_, 1, 1);
    g->addWidget(storico_, 1, 2);
    frequenza_->setToolTip(QStringLiteral("Frequenza"));
    ritardo_->setToolTip(QStringLiteral("Ritardo"));
    storico_->setToolTip(QStringLiteral("Ritardo storico"));
}

void CellaNumero::mostra(int numero, int frequenza, int ritardo, int storico)
{
    // Shows each value as plain decimal text, with no padding.
    mostraTesti(QString::number(numero), QString::number(frequenza), QString::number(ritardo), QString::number(storico));
}

void CellaNumero::mostraTesti(const QString &numero, const QString &frequenza, const QString &ritardo, const QString &storico)
{
    numero_->setText(numero);
    frequenza_->setText(frequenza);
    ritardo_->setText(ritardo);
    storico_->setText(storico);
}

void CellaNumero::impostaSfondoNumero(const QColor &colore)
{
    impostaSfondo(numero_, colore);
}

} // namespace karvel
