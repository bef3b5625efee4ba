#include "ControlliTabelle.h"

#include "shell/comune/Immagini.h"
#include "shell/comune/PulsantiAppunti.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace karvel {

QFont fontTabella(int punti, bool grassetto)
{
    QFont f(QStringLiteral("Liberation Mono"), punti, grassetto ? QFont::Bold : QFont::Normal);
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    return f;
}

QFont fontCaption(int punti, bool grassetto)
{
    QFont f(QStringLiteral("Liberation Sans"), punti, grassetto ? QFont::Bold : QFont::Normal);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

BarraTabelle::BarraTabelle(const CartellaProgramma &cartella, ScorciatoieTabelle scorciatoie, QWidget *parent)
    : QFrame(parent), aperture_(std::move(scorciatoie))
{
    auto *h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(4);
    const Icona icone[2] = {Icona::Combinazioni, Icona::Consultazione};
    const QString suggerimenti[2] = {QStringLiteral("Analisi combinazioni"), QStringLiteral("Consultazione estrazioni")};
    const std::function<void(QWidget *)> apri[2] = {aperture_.combinazioni, aperture_.consultazione};
    for (int i = 0; i < 2; ++i) {
        auto *b = new QPushButton(this);
        b->setObjectName(QStringLiteral("CmdShortCut_%1").arg(i));
        b->setIcon(QIcon(icona(icone[i], 30)));
        b->setIconSize(QSize(30, 30));
        b->setFixedSize(42, 42);
        b->setToolTip(suggerimenti[i]);
        b->setAutoDefault(false);
        b->setEnabled(static_cast<bool>(apri[i]));
        const auto azione = apri[i];
        connect(b, &QPushButton::clicked, this, [this, azione] {
            if (azione)
                azione(window());
        });
        scorciatoie_[static_cast<std::size_t>(i)] = b;
        h->addWidget(b);
    }
    h->addSpacing(12);
    appunti_ = new PulsantiAppunti(cartella, this);
    h->addWidget(appunti_);
    h->addStretch();
}

}  // namespace karvel
