#include "ControlliTabelle.h"

#include "shell/comune/Immagini.h"
#include "shell/comune/PulsantiAppunti.h"

#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace karvel
{

QGroupBox *riquadroTabelle(const QString &titolo, QWidget *parent)
{
    auto *g = new QGroupBox(titolo, parent);
    g->setFont(fontTesto(9, true));
    return g;
}

std::array<QPushButton *, 2> pulsantiApplicaAnnulla(QDialog *dialogo, QBoxLayout *layout, std::function<void()> applica)
{
    std::array<QPushButton *, 2> pulsanti{};
    auto *riga = new QHBoxLayout;
    riga->addStretch();
    const char *testi[2] = {"APPLICA", "ANNULLA"};
    for (std::size_t i = 0; i < 2; ++i) {
        auto *b = new QPushButton(QString::fromLatin1(testi[i]), dialogo);
        b->setFont(fontTesto(9, true));
        b->setMinimumSize(110, 32);
        pulsanti[i] = b;
        riga->addWidget(b);
    }
    pulsanti[0]->setDefault(true);
    pulsanti[1]->setAutoDefault(false);
    layout->addLayout(riga);
    QObject::connect(pulsanti[0], &QPushButton::clicked, dialogo, std::move(applica));
    QObject::connect(pulsanti[1], &QPushButton::clicked, dialogo, &QDialog::reject);
    return pulsanti;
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

} // namespace karvel
