/*
 * Gives plain dialogs their common frame: a background colour, a caption without the help button,
 * a spaced column layout, and an opening size clamped to the screen. The focus hooks wrap a
 * callback in an event filter whose parent is the widget. The filter runs the callback on the
 * chosen focus event and lets the event go on.
 */
#include "CorniceFinestra.h"

#include "widgets/Colori.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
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

void dimensionaFinestra(QWidget *finestra, QSize desiderata)
{
    // The window's own screen comes first, then the primary one. With neither, the fixed
    // FinestraMassima is the limit.
    const QScreen *schermo = finestra->screen() ? finestra->screen() : QGuiApplication::primaryScreen();
    const QSize limite = schermo ? schermo->availableGeometry().size() - BordiFinestra : FinestraMassima;
    // boundedTo clamps each side on its own. Example: 1400x900 wanted on a 1366x728 usable area
    // gives 1356x690 (1366-10, 728-38).
    finestra->resize(desiderata.boundedTo(limite));
}

namespace
{
class FiltroFocus : public QObject
{
public:
    FiltroFocus(QObject *padre, QEvent::Type evento, std::function<void()> azione)
        : QObject(padre), evento_(evento), azione_(std::move(azione))
    {
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == evento_)
            azione_();
        return QObject::eventFilter(o, e);
    }

private:
    QEvent::Type evento_;
    std::function<void()> azione_;
};
} // namespace

void allaPerditaFocus(QWidget *w, std::function<void()> azione)
{
    w->installEventFilter(new FiltroFocus(w, QEvent::FocusOut, std::move(azione)));
}

void allArrivoFocus(QWidget *w, std::function<void()> azione)
{
    w->installEventFilter(new FiltroFocus(w, QEvent::FocusIn, std::move(azione)));
}

} // namespace karvel
