#include "Convenzioni.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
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
            if ((backspace_ && k->key() == Qt::Key_Backspace) || tastoNonCifra(k))
                return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    bool backspace_;
};

class Evidenziatore : public QObject
{
public:
    Evidenziatore(QWidget *w, QColor colore) : QObject(w), colore_(colore) {}
    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *w = static_cast<QWidget *>(o);
        if (e->type() == QEvent::FocusIn) {
            originale_ = w->palette();
            QPalette p = originale_;
            p.setColor(QPalette::Base, colore_);
            p.setColor(QPalette::Button, colore_);
            w->setPalette(p);
            if (auto *le = qobject_cast<QLineEdit *>(w))
                QTimer::singleShot(0, le, [le] { le->selectAll(); });
        } else if (e->type() == QEvent::FocusOut) {
            w->setPalette(originale_);
        }
        return QObject::eventFilter(o, e);
    }

private:
    QColor colore_;
    QPalette originale_;
};

} // namespace

void FiltroSoloCifre(QLineEdit *casella)
{
    casella->installEventFilter(new FiltroCifre(casella, true));
    casella->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), casella));
}

void FiltroSoloCifre(QComboBox *casella)
{
    casella->installEventFilter(new FiltroCifre(casella, false));
    if (QLineEdit *riga = casella->lineEdit()) {
        riga->installEventFilter(new FiltroCifre(riga, false));
        riga->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]*")), riga));
    }
}

void EvidenziaFocus(QWidget *casella, const QColor &colore)
{
    casella->installEventFilter(new Evidenziatore(casella, colore));
}

} // namespace karvel
