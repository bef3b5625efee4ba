/*
 * Builds the controls that the number-analysis windows share: the sign-blank text of a number, the
 * small spinner buttons, a notice passed on to avviso, and the shortcut buttons, whose clicks and
 * enabled state both go through registroFinestre().
 */
#include "ControlliAnalisi.h"

#include "widgets/Controlli.h"
#include "widgets/Form04.h"

#include <QBoxLayout>
#include <QIcon>
#include <QPushButton>

namespace karvel::analisi
{

QString conBlanco(int v)
{
    // Non-negative numbers take a leading blank where a minus would go, so positive and negative
    // values of the same width line up in fixed-pitch columns.
    return v < 0 ? QString::number(v) : QLatin1Char(' ') + QString::number(v);
}

QPushButton *pulsantePiccolo(const QString &testo, QWidget *parent, const QString &nome, int larghezza)
{
    auto *b = new QPushButton(testo, parent);
    if (!nome.isEmpty())
        b->setObjectName(nome);
    b->setFixedSize(larghezza, 22);
    // With auto-default off, pressing Enter in the window does not press the button.
    b->setAutoDefault(false);
    b->setFont(fontTesto(10, true));
    return b;
}

void avvisa(QWidget *parent, const QStringList &righe)
{
    // QStringList::value gives an empty string for a missing index, so a list of one or two lines
    // still fills all three arguments, and lines past the third are dropped.
    avviso(parent, righe.value(0), righe.value(1), righe.value(2));
}

std::vector<QPushButton *> aggiungiScorciatoie(QBoxLayout *barra, QWidget *finestra, const CartellaProgramma &cartella,
                                               const std::vector<Scorciatoia> &scorciatoie)
{
    std::vector<QPushButton *> pulsanti;
    for (std::size_t i = 0; i < scorciatoie.size(); ++i) {
        const Scorciatoia s = scorciatoie[i];
        auto *b = pulsanteFigura(QIcon(icona(s.icona, 30)), QSize(30, 30), QString::fromUtf8(s.suggerimento), finestra);
        b->setObjectName(QStringLiteral("CmdShortCut_%1").arg(i));
        b->setFixedSize(40, 40);
        b->setEnabled(registroFinestre().disponibile(s.finestra));
        barra->addWidget(b);
        QObject::connect(b, &QPushButton::clicked, finestra,
                         [finestra, cartella, f = s.finestra] { registroFinestre().apriScorciatoia(f, finestra, cartella); });
        // With the button as context, the connection ends when the button is destroyed, while each
        // registry change re-reads the window's availability.
        QObject::connect(&registroFinestre(), &RegistroFinestre::cambiato, b,
                         [b, f = s.finestra] { b->setEnabled(registroFinestre().disponibile(f)); });
        pulsanti.push_back(b);
    }
    return pulsanti;
}

} // namespace karvel::analisi
