#include "CorniceFinestra.h"

#include "widgets/Colori.h"

#include <QDialog>
#include <QEvent>
#include <QPalette>
#include <QVBoxLayout>

namespace karvel
{

void sfondoFinestra(QWidget *finestra)
{
    QPalette p = finestra->palette();
    p.setColor(QPalette::Window, SfondoFinestra);
    finestra->setPalette(p);
}

QVBoxLayout *preparaFinestra(QDialog *finestra, const QString &caption)
{
    finestra->setWindowTitle(caption);
    finestra->setWindowFlags(finestra->windowFlags() & ~Qt::WindowContextHelpButtonHint);
    sfondoFinestra(finestra);
    auto *layout = new QVBoxLayout(finestra);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(8);
    return layout;
}

namespace
{
class FiltroFocus : public QObject
{
public:
    FiltroFocus(QObject *padre, std::function<void()> azione) : QObject(padre), azione_(std::move(azione)) {}
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::FocusOut)
            azione_();
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> azione_;
};
} // namespace

void allaPerditaFocus(QWidget *w, std::function<void()> azione)
{
    w->installEventFilter(new FiltroFocus(w, std::move(azione)));
}

} // namespace karvel
