/*
 * Shapes input boxes with event filters and validators: digit-only entry, wide combo lists with
 * uniform rows, and a focus highlight. Each filter object takes the widget it watches as parent,
 * so it is deleted with that widget. Unless a filter swallows a key, it lets the event go on. The
 * highlight stores its rest colours when it is installed and puts them back on every focus loss.
 */
#include "Convenzioni.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPalette>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace karvel
{

namespace
{

// A printable key other than a digit, without Ctrl or Alt.
bool tastoNonCifra(const QKeyEvent *k)
{
    const QString t = k->text();
    // Example: "7" gives false, while "a" or "-" gives true. Text that is empty or not printable,
    // as for an arrow key or Backspace, gives false. Ctrl+V also gives false, so a paste gets
    // through to the validator.
    return !t.isEmpty() && t[0].isPrint() && !(t.size() == 1 && t[0] >= QLatin1Char('0') && t[0] <= QLatin1Char('9')) &&
           !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// Swallows the keys that are no digit; `backspace`: Backspace too.
class FiltroCifre : public QObject
{
public:
    FiltroCifre(QObject *parent, bool backspace) : QObject(parent), backspace_(backspace) {}
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress) {
            auto *k = static_cast<QKeyEvent *>(e);
            // Returning true consumes the key press before the box sees it. Backspace is swallowed
            // only when backspace_ was set.
            if ((backspace_ && k->key() == Qt::Key_Backspace) || tastoNonCifra(k))
                return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    bool backspace_;
};

// The back colour of a box: its text area and, for a combo box, its button.
void coloraSfondo(QWidget *w, const QColor &base, const QColor &bottone)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::Button, bottone);
    w->setPalette(p);
}

class Evidenziatore : public QObject
{
public:
    Evidenziatore(QWidget *w, QColor colore, const QColor &normale) : QObject(w), colore_(colore)
    {
        const QPalette p = w->palette();
        // Without a valid `normale`, the palette's current Base and Button colours become the rest
        // colours. With one, both take it and the box is recoloured at once.
        base_ = normale.isValid() ? normale : p.color(QPalette::Base);
        bottone_ = normale.isValid() ? normale : p.color(QPalette::Button);
        if (normale.isValid())
            coloraSfondo(w, base_, bottone_);
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *w = static_cast<QWidget *>(o);
        if (e->type() == QEvent::FocusIn) {
            coloraSfondo(w, colore_, colore_);
            if (auto *le = qobject_cast<QLineEdit *>(w))
                QTimer::singleShot(0, le, [le] { le->selectAll(); });
        } else if (e->type() == QEvent::FocusOut) {
            coloraSfondo(w, base_, bottone_);
        }
        return QObject::eventFilter(o, e);
    }

private:
    QColor colore_;
    QColor base_;
    QColor bottone_;
};

} // namespace

void FiltroSoloCifre(QLineEdit *casella)
{
    casella->installEventFilter(new FiltroCifre(casella, true));
    // The pattern allows zero characters, so an empty box stays acceptable; any text holding a
    // non-digit is refused.
    casella->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), casella));
}

void FiltroSoloCifre(QComboBox *casella)
{
    casella->installEventFilter(new FiltroCifre(casella, false));
    if (QLineEdit *riga = casella->lineEdit()) {
        // The filter goes on both the combo and its line edit, and here Backspace passes. This
        // validator also accepts spaces, e.g. "12 34".
        riga->installEventFilter(new FiltroCifre(riga, false));
        riga->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]*")), riga));
    }
}

void elencoLungo(QComboBox *casella, int caratteri)
{
    // Sizing on a fixed character count avoids measuring each entry. Uniform item sizes let the
    // view take one row's height for all rows.
    casella->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    casella->setMinimumContentsLength(caratteri);
    if (auto *vista = qobject_cast<QListView *>(casella->view()))
        vista->setUniformItemSizes(true);
}

void EvidenziaFocus(QWidget *casella, const QColor &colore, const QColor &normale)
{
    casella->installEventFilter(new Evidenziatore(casella, colore, normale));
}

} // namespace karvel
