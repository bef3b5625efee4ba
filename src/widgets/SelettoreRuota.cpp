/*
 * Builds a grid of checkable buttons, one per wheel id from 1 to NumeroRuote, or to RuotaTutte
 * when conTutte is set, kept in an exclusive QButtonGroup keyed by wheel number. Clicks are
 * re-emitted as ruotaScelta, and the accessors read or set the choice through the group by id.
 */
#include "SelettoreRuota.h"

#include "Controlli.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QPushButton>

namespace karvel
{

SelettoreRuota::SelettoreRuota(bool conTutte, int colonne, QWidget *parent) : QWidget(parent), gruppo_(new QButtonGroup(this))
{
    auto *griglia = new QGridLayout(this);
    griglia->setContentsMargins(0, 0, 0, 0);
    griglia->setSpacing(2);
    const int ultima = conTutte ? RuotaTutte : NumeroRuote;
    for (int w = 1; w <= ultima; ++w) {
        auto *b = pulsanteStatistiche(nomeRuotaOTutte(w), this);
        b->setCheckable(true);
        b->setObjectName(QStringLiteral("Ruota%1").arg(w));
        gruppo_->addButton(b, w);
        // Ids fill rows left to right: with colonne 4, wheel 5 lands at row 1, column 0.
        griglia->addWidget(b, (w - 1) / colonne, (w - 1) % colonne);
    }
    gruppo_->setExclusive(true);
    connect(gruppo_, &QButtonGroup::idClicked, this, &SelettoreRuota::ruotaScelta);
}

int SelettoreRuota::ruota() const
{
    // checkedId is -1 until a button is checked, so it is clamped to 0.
    return std::max(0, gruppo_->checkedId());
}

void SelettoreRuota::impostaRuota(int ruota)
{
    if (QAbstractButton *b = gruppo_->button(ruota))
        b->setChecked(true);
}

QPushButton *SelettoreRuota::pulsante(int ruota) const
{
    return qobject_cast<QPushButton *>(gruppo_->button(ruota));
}

} // namespace karvel
