#pragma once
// A list of a method's result lines: a view over the lines the run handed the
// window (a list model holding them, not one item object a line), so that a
// report of 600,000 lines is shown at once and kept once (the view shares
// them with the result the window keeps, from which it writes its reports);
// the view only shows them.

#include <QAbstractListModel>
#include <QListView>
#include <QStringList>

namespace karvel
{

class ModelloRighe : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &genitore = {}) const override;
    QVariant data(const QModelIndex &indice, int ruolo = Qt::DisplayRole) const override;
    // Replaces the lines (the list shares them with the result that gave them).
    void imposta(QStringList righe);
    const QStringList &righe() const { return righe_; }

private:
    QStringList righe_;
};

class ListaRighe : public QListView
{
    Q_OBJECT
public:
    explicit ListaRighe(QWidget *parent = nullptr);

    void imposta(QStringList righe) { modello_->imposta(std::move(righe)); }
    const QStringList &righe() const { return modello_->righe(); }
    int count() const { return static_cast<int>(righe().size()); }
    QString testo(int riga) const { return righe().value(riga); }
    // The line chosen (-1: none), as a list widget names it.
    int currentRow() const;
    void setCurrentRow(int riga);
    // Where line `riga` is drawn in the viewport.
    QRect rettangoloRiga(int riga) const { return visualRect(modello_->index(riga)); }
    // The text of the selected line; null when none is selected.
    QString testoSelezionato() const;

signals:
    // The line chosen changed (-1: none).
    void rigaCorrenteCambiata(int riga);

protected:
    void currentChanged(const QModelIndex &attuale, const QModelIndex &precedente) override;

private:
    ModelloRighe *modello_;
};

} // namespace karvel
