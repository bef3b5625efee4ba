#pragma once
// A stand-in user for the window tests: it records every window shown modal,
// answers the notice box with the next scripted button (0 when none is left)
// and every other window by the test's own function; and a click on an
// option or check button as a user makes it.

#include "widgets/Form04.h"
#include "widgets/Modale.h"

#include <QAbstractButton>
#include <QDialog>
#include <QStringList>
#include <QTest>
#include <deque>
#include <functional>
#include <vector>

namespace karvel::test
{

// Records every window shown modal; answers the notice box with the next
// scripted button (0 when none is left) and every other window by `altre`.
class UtenteFinto
{
public:
    struct Finestra {
        QString classe;
        QStringList righe;    // the notice box's lines
        QStringList pulsanti; // its visible buttons
    };

    UtenteFinto()
        : interceptore_([this](QDialog &d) {
              Finestra f{QString::fromLatin1(d.metaObject()->className()), {}, {}};
              if (auto *box = qobject_cast<Form04 *>(&d)) {
                  f.righe = box->righe();
                  f.pulsanti = box->pulsantiVisibili();
                  viste.push_back(f);
                  const int r = risposte.empty() ? 0 : risposte.front();
                  if (!risposte.empty())
                      risposte.pop_front();
                  box->premi(r);
                  return box->result();
              }
              viste.push_back(f);
              return altre ? altre(d) : 0;
          })
    {
    }

    std::vector<Finestra> viste;
    std::deque<int> risposte;
    std::function<int(QDialog &)> altre;

    QStringList classi() const
    {
        QStringList c;
        for (const Finestra &f : viste)
            c << f.classe;
        return c;
    }
    // The lines of the first notice box shown (none: empty).
    QStringList avviso() const
    {
        for (const Finestra &f : viste)
            if (f.classe == QStringLiteral("karvel::Form04"))
                return f.righe;
        return {};
    }

private:
    InterceptoreTemporaneo interceptore_;
};

// A left click in the middle of `w`.
inline void clic(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton);
}

// Clicks an option or check button on its indicator (a wide button does not
// take a click in the middle of its empty part).
inline void clicca(QAbstractButton *b)
{
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
}

} // namespace karvel::test
