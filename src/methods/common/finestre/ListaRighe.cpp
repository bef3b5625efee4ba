/*
 * Implements the model and view for result lines. The model answers row counts and display text
 * from its string list. The view wraps the model with single selection, no editing and uniform
 * item sizes, and turns indexes into row numbers, with -1 meaning none.
 */
#include "ListaRighe.h"

#include <QItemSelectionModel>

namespace karvel
{

int ModelloRighe::rowCount(const QModelIndex &genitore) const
{
    // The list is flat, so a child index has no rows.
    return genitore.isValid() ? 0 : static_cast<int>(righe_.size());
}

QVariant ModelloRighe::data(const QModelIndex &indice, int ruolo) const
{
    // Any role other than display, an invalid index or a row past the end yields an empty
    // QVariant.
    if (ruolo != Qt::DisplayRole || !indice.isValid() || indice.row() >= righe_.size())
        return {};
    return righe_[indice.row()];
}

void ModelloRighe::imposta(QStringList righe)
{
    // The reset brackets the swap so attached views drop their cached rows and selection.
    beginResetModel();
    righe_ = std::move(righe);
    endResetModel();
}

ListaRighe::ListaRighe(QWidget *parent) : QListView(parent), modello_(new ModelloRighe(this))
{
    setModel(modello_);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

int ListaRighe::currentRow() const
{
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

void ListaRighe::setCurrentRow(int riga)
{
    setCurrentIndex(modello_->index(riga));
}

void ListaRighe::currentChanged(const QModelIndex &attuale, const QModelIndex &precedente)
{
    QListView::currentChanged(attuale, precedente);
    // The base call runs first, so the view's own state is already updated when listeners react to
    // the signal.
    emit rigaCorrenteCambiata(attuale.isValid() ? attuale.row() : -1);
}

QString ListaRighe::testoSelezionato() const
{
    const QModelIndexList scelte = selectionModel()->selectedIndexes();
    return scelte.isEmpty() ? QString() : testo(scelte.first().row());
}

} // namespace karvel
