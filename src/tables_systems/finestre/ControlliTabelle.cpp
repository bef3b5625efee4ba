/*
 * Builds the controls shared by the table windows: the APPLICA/ANNULLA row of the search dialogs,
 * the close-box flag of DialogoRicerca, and BarraTabelle. The bar holds two registry shortcuts
 * followed by the notes buttons.
 */
#include "ControlliTabelle.h"

#include "widgets/Immagini.h"
#include "widgets/PulsantiAppunti.h"
#include "widgets/RegistroFinestre.h"

#include <QCloseEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace karvel
{

void DialogoRicerca::closeEvent(QCloseEvent *evento)
{
    // Any close that reaches this event while the result is not Accepted marks the dialog as left
    // without a choice.
    if (result() != QDialog::Accepted)
        chiusoSenzaScelta_ = true;
    QDialog::closeEvent(evento);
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
    // APPLICA is the default button so Enter triggers it; ANNULLA has autoDefault off so it never
    // takes over Enter when it has focus.
    pulsanti[0]->setDefault(true);
    pulsanti[1]->setAutoDefault(false);
    layout->addLayout(riga);
    QObject::connect(pulsanti[0], &QPushButton::clicked, dialogo, std::move(applica));
    QObject::connect(pulsanti[1], &QPushButton::clicked, dialogo, &QDialog::reject);
    return pulsanti;
}

BarraTabelle::BarraTabelle(const CartellaProgramma &cartella, QWidget *parent) : QFrame(parent), cartella_(cartella)
{
    auto *h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(4);
    const Icona icone[2] = {Icona::Combinazioni, Icona::Consultazione};
    const QString suggerimenti[2] = {QStringLiteral("Analisi combinazioni"), QStringLiteral("Consultazione estrazioni")};
    const Finestra finestre[2] = {Finestra::Form55, Finestra::Form02};
    for (std::size_t i = 0; i < 2; ++i) {
        auto *b = pulsanteFigura(QIcon(icona(icone[i], 30)), QSize(30, 30), suggerimenti[i], this);
        b->setObjectName(QStringLiteral("CmdShortCut_%1").arg(i));
        b->setFixedSize(42, 42);
        // Enabled state is read from the registry once, when the bar is built; it is not checked
        // again later.
        b->setEnabled(registroFinestre().disponibile(finestre[i]));
        const Finestra f = finestre[i];
        // f is copied into each lambda so every button opens its own window, with the current
        // top-level window as parent at click time.
        connect(b, &QPushButton::clicked, this, [this, f] { registroFinestre().apriScorciatoia(f, window(), cartella_); });
        scorciatoie_[i] = b;
        h->addWidget(b);
    }
    h->addSpacing(12);
    appunti_ = new PulsantiAppunti(cartella, this);
    h->addWidget(appunti_);
    h->addStretch();
}

} // namespace karvel
