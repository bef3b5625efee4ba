#pragma once
// The rows of the ambi table as a model for its grid: six columns, the pair
// column drawn as a fixed column, every cell in the fixed-pitch font. The
// rows are replaced in one go.

#include "tables_systems/motore/TabellaAmbi.h"

#include <QAbstractTableModel>
#include <vector>

namespace karvel
{

class ModelloTabellaAmbi : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ModelloTabellaAmbi(QObject *parent = nullptr);

    void impostaRighe(std::vector<RigaTabellaAmbi> righe);
    const std::vector<RigaTabellaAmbi> &righe() const { return righe_; }
    std::vector<RigaTabellaAmbi> &righe() { return righe_; }
    // Tells the views that every row changed (after the rows were sorted in place).
    void righeRiordinate();
    // The text of a cell, as the grid shows it.
    QString cella(int riga, int colonna) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<RigaTabellaAmbi> righe_;
};

} // namespace karvel
