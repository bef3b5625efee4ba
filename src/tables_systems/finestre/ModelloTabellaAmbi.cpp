/*
 * Exposes a vector of RigaTabellaAmbi as a read-only model with six columns. impostaRighe replaces
 * the whole vector inside a model reset. Callers that sort righe() in place call righeRiordinate
 * afterwards so the views repaint. The text of each cell comes from celleRigaAmbi for its row, the
 * fonts from fontFisso, and column 0 gets a grey background.
 */
#include "ModelloTabellaAmbi.h"

#include "ControlliTabelle.h"

#include <QBrush>
#include <QColor>

namespace karvel
{

namespace
{
// The header texts, indexed by column 0..5; headerData checks the section before it indexes.
const char *const Intestazioni[6] = {"Ambo", "N° e data est.", "Frequenza", "Ritardo", "Rit.storico", "Ruota"};
}

ModelloTabellaAmbi::ModelloTabellaAmbi(QObject *parent) : QAbstractTableModel(parent)
{
}

void ModelloTabellaAmbi::impostaRighe(std::vector<RigaTabellaAmbi> righe)
{
    // The reset makes the views drop every old index before the vector is swapped.
    beginResetModel();
    righe_ = std::move(righe);
    endResetModel();
}

void ModelloTabellaAmbi::righeRiordinate()
{
    // With no rows, index(-1, …) would be invalid, so nothing is emitted. The row count is the
    // same after a sort, so dataChanged over all rows and columns is enough and no reset is
    // needed.
    if (!righe_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, 5));
}

QString ModelloTabellaAmbi::cella(int riga, int colonna) const
{
    // Out-of-range coordinates give an empty string and never index the vector.
    if (riga < 0 || riga >= rowCount() || colonna < 0 || colonna > 5)
        return QString();
    // All six cells of the row are built to return just one of them.
    return celleRigaAmbi(righe_[static_cast<std::size_t>(riga)])[static_cast<std::size_t>(colonna)];
}

int ModelloTabellaAmbi::rowCount(const QModelIndex &parent) const
{
    // The table is flat: any valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(righe_.size());
}

int ModelloTabellaAmbi::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 6;
}

QVariant ModelloTabellaAmbi::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return cella(index.row(), index.column());
    case Qt::FontRole:
        return fontFisso(9);
    case Qt::BackgroundRole:
        // The pair column stands fixed beside the data, like the header.
        return index.column() == 0 ? QVariant(QBrush(QColor(224, 224, 224))) : QVariant();
    default:
        return {};
    }
}

QVariant ModelloTabellaAmbi::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section > 5)
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromUtf8(Intestazioni[section]);
    if (role == Qt::FontRole)
        return fontFisso(9, true);
    return {};
}

} // namespace karvel
