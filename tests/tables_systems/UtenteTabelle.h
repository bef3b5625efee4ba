#pragma once
// A stand-in user for the table windows: records every modal window shown,
// presses the first button of every notice box and answers the other windows
// with the function the test gives (0, rejected, when none).

#include "widgets/Form04.h"
#include "widgets/Modale.h"

#include <QDialog>
#include <QStringList>
#include <functional>
#include <vector>

namespace karvel::test
{

class UtenteTabelle
{
public:
    struct Vista {
        QString classe;
        QStringList righe; // the lines of a notice box
    };

    UtenteTabelle()
        : interceptore_([this](QDialog &d) {
              Vista v{QString::fromLatin1(d.metaObject()->className()).remove(QStringLiteral("karvel::")), {}};
              if (auto *box = qobject_cast<Form04 *>(&d)) {
                  v.righe = box->righe();
                  viste.push_back(v);
                  box->premi(0);
                  return box->result();
              }
              viste.push_back(v);
              return risposta ? risposta(d) : 0;
          })
    {
    }

    std::vector<Vista> viste;
    std::function<int(QDialog &)> risposta;

    QStringList classi() const
    {
        QStringList c;
        for (const Vista &v : viste)
            c << v.classe;
        return c;
    }
    QStringList avviso() const
    {
        for (const Vista &v : viste)
            if (v.classe == QStringLiteral("Form04"))
                return v.righe;
        return {};
    }

private:
    InterceptoreTemporaneo interceptore_;
};

} // namespace karvel::test
