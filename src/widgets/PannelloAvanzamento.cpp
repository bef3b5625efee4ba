/*
 * Builds a frame holding an optional caption, a bar without text and a right-aligned count. Both
 * are redrawn by mostra, which is called either directly or through segui, which connects it to a
 * long run's avanzamento signal.
 */
#include "PannelloAvanzamento.h"

#include "Controlli.h"
#include "EsecuzioneLunga.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>

namespace karvel
{

PannelloAvanzamento::PannelloAvanzamento(const QString &caption, QWidget *parent)
    : QFrame(parent), barra_(new QProgressBar(this)), conteggio_(new QLabel(this))
{
    auto *riga = new QHBoxLayout(this);
    riga->setContentsMargins(4, 2, 4, 2);
    if (!caption.isEmpty())
        riga->addWidget(etichettaTesto(caption, this, true));
    barra_->setTextVisible(false);
    riga->addWidget(barra_, 1);
    conteggio_->setFont(fontFisso(9, true));
    conteggio_->setMinimumWidth(110);
    conteggio_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    riga->addWidget(conteggio_);
    mostra(0, 0);
}

void PannelloAvanzamento::mostra(int valore, int massimo)
{
    // The maximum is raised to at least 1 so the range never becomes 0..0, which QProgressBar
    // shows as busy. With massimo 0 the bar is empty and the count is blank.
    barra_->setRange(0, std::max(massimo, 1));
    barra_->setValue(std::clamp(valore, 0, std::max(massimo, 1)));
    conteggio_->setText(massimo > 0 ? QStringLiteral("%1 / %2").arg(valore).arg(massimo) : QString());
}

void PannelloAvanzamento::segui(EsecuzioneLunga &esecuzione)
{
    connect(&esecuzione, &EsecuzioneLunga::avanzamento, this, &PannelloAvanzamento::mostra);
}

} // namespace karvel
