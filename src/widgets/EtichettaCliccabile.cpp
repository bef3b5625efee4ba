#include "EtichettaCliccabile.h"

#include <QAccessibleWidget>
#include <QMouseEvent>

namespace karvel
{

namespace
{

// What a screen reader (or a test driving the window from outside) sees of a
// clickable label: a button named by its accessible name, else by its text,
// else by its tooltip (a picture), which a press action clicks. A label that
// shows nothing yet (a number cell before its table is made) is plain text.
class EtichettaAccessibile : public QAccessibleWidget
{
public:
    explicit EtichettaAccessibile(EtichettaCliccabile *e) : QAccessibleWidget(e, QAccessible::Button) {}
    QAccessible::Role role() const override
    {
        const auto *e = static_cast<const EtichettaCliccabile *>(widget());
        const bool vuota = text(QAccessible::Name).isEmpty() && e->pixmap().isNull();
        return vuota ? QAccessible::StaticText : QAccessible::Button;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const auto *e = static_cast<const EtichettaCliccabile *>(widget());
        // The caption as shown: the "&" of an access key left out, "&&" one "&".
        const QString caption = e->text().trimmed();
        QString testo;
        for (qsizetype i = 0; i < caption.size(); ++i) {
            if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
                ++i;
            testo += caption[i];
        }
        for (const QString &nome : {e->accessibleName(), testo, e->toolTip()})
            if (!nome.isEmpty())
                return nome;
        return {};
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &azione) override
    {
        auto *e = static_cast<EtichettaCliccabile *>(widget());
        if (azione == pressAction() && e->isEnabled())
            emit e->clicked();
    }
};

QAccessibleInterface *fabbricaAccessibile(const QString &classe, QObject *oggetto)
{
    if (classe == QLatin1String(EtichettaCliccabile::staticMetaObject.className()))
        if (auto *e = qobject_cast<EtichettaCliccabile *>(oggetto))
            return new EtichettaAccessibile(e);
    return nullptr;
}

} // namespace

EtichettaCliccabile::EtichettaCliccabile(const QString &testo, QWidget *parent, Fondo fondo) : QLabel(testo, parent)
{
    static const bool fabbrica = [] {
        QAccessible::installFactory(fabbricaAccessibile);
        return true;
    }();
    Q_UNUSED(fabbrica);
    setAutoFillBackground(fondo == Fondo::Pieno);
    setCursor(Qt::PointingHandCursor);
}

void coloraEtichetta(QLabel *etichetta, const QColor &sfondo, const QColor &testo)
{
    QPalette p = etichetta->palette();
    if (sfondo.isValid()) {
        // A label made transparent paints the colour from now on.
        p.setColor(QPalette::Window, sfondo);
        etichetta->setAutoFillBackground(true);
    }
    if (testo.isValid())
        p.setColor(QPalette::WindowText, testo);
    etichetta->setPalette(p);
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
