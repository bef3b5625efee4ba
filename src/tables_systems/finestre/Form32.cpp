/*
 * Builds the interval dialog as two frames of two boxes each, with box i = 2 × frame + k: 0 and 1
 * hold the frequency bounds, 2 and 3 the delay bounds. testi() returns the four raw texts in that
 * order. applica accepts only when controllaValoriTesto passes every one of them.
 */
#include "Form32.h"

#include "ControlliTabelle.h"
#include "Form31.h"
#include "widgets/Convenzioni.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace karvel
{

Form32::Form32(QWidget *parent) : DialogoRicerca(parent)
{
    setWindowTitle(QStringLiteral("Tabella degli ambi - Parametri ricerca"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(16, 12, 16, 12);
    v->setSpacing(10);
    const char *riquadri[2] = {"Intervallo frequenza:", "Intervallo ritardo:"};
    // Each frame opens on a range of 0 to 9999.
    const char *iniziali[4] = {"0", "9999", "0", "9999"};
    for (int f = 0; f < 2; ++f) {
        auto *g = riquadroStatistiche(QString::fromLatin1(riquadri[f]), this);
        auto *h = new QHBoxLayout(g);
        for (int k = 0; k < 2; ++k) {
            const int i = 2 * f + k;
            auto *l = new QLabel(k == 0 ? QStringLiteral("Da:") : QStringLiteral("a:"), g);
            l->setFont(fontTesto(9));
            auto *t = new QLineEdit(QString::fromLatin1(iniziali[i]), g);
            t->setObjectName(QStringLiteral("Text1_%1").arg(i));
            t->setFont(fontFisso(11, true));
            t->setFixedWidth(80);
            t->setAlignment(Qt::AlignRight);
            EvidenziaFocus(t);
            text1_[static_cast<std::size_t>(i)] = t;
            h->addWidget(l);
            h->addWidget(t);
            h->addSpacing(8);
        }
        h->addStretch();
        v->addWidget(g);
    }
    command1_ = pulsantiApplicaAnnulla(this, v, [this] { applica(); });
    text1_[0]->setFocus();
}

std::array<QString, 4> Form32::testi() const
{
    return {text1_[0]->text(), text1_[1]->text(), text1_[2]->text(), text1_[3]->text()};
}

void Form32::applica()
{
    const auto t = testi();
    // Only the form of each text is checked: a lower bound above the upper one is accepted as
    // typed.
    if (controllaValoriTesto(this, {t[0], t[1], t[2], t[3]}))
        accept();
}

} // namespace karvel
