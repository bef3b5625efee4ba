#pragma once
// The ambi table: the pairs of Lotto numbers with their last hit, frequency,
// delay and historic delay on a wheel, picked by a search key ("RICERCA"),
// and sorted by the pair or one of the figures, each with its direction button.

#include "ControlliTabelle.h"
#include "core/CartellaProgramma.h"
#include "tables_systems/motore/TabellaAmbi.h"

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;

namespace karvel
{

class ModelloTabellaAmbi;

class Form30 : public QDialog
{
    Q_OBJECT
public:
    explicit Form30(const CartellaProgramma &cartella, QWidget *parent = nullptr);

    QRadioButton *Option1(int i) const { return option1_[static_cast<std::size_t>(i)]; }  // wheels 0..11
    QRadioButton *Option2(int i) const { return option2_[static_cast<std::size_t>(i)]; }  // search keys 0..5
    QRadioButton *Option3(int i) const { return option3_[static_cast<std::size_t>(i)]; }  // order keys 0..3
    QPushButton *Command6(int i) const { return command6_[static_cast<std::size_t>(i)]; } // direction buttons 0..3
    QPushButton *Command1() const { return command1_; }
    QPushButton *Command2() const { return command2_; }
    QTableView *MSFlexGrid1() const { return griglia_; }
    QLabel *Label2(int i) const { return label2_[static_cast<std::size_t>(i)]; }
    QLabel *Label3(int i) const { return label3_[static_cast<std::size_t>(i)]; }
    QLabel *Label5(int i) const { return label5_[static_cast<std::size_t>(i)]; }
    QLabel *Picture1() const { return picture1_; }
    BarraTabelle *Barra() const { return barra_; }

    const std::vector<RigaTabellaAmbi> &righe() const;
    // The text of a grid cell (row from 0, the header apart).
    QString cella(int riga, int colonna) const;
    int ruota() const { return ruota_; }
    int chiave() const { return chiave_; }
    int ordine() const { return ordine_; }
    int direzione(int k) const { return direzione_[static_cast<std::size_t>(k)]; }

    // "RICERCA": asks the key's values and lists the pairs that qualify.
    void Ricerca();
    // Sorts the rows by the current order key in its direction.
    void OrdinaTabella();
    // A direction button: toggles its direction, makes its key current and sorts.
    void invertiOrdine(int k);

private:
    void mostraRighe(std::vector<RigaTabellaAmbi> righe);
    void scegliOrdine(int k);

    CartellaProgramma cartella_;
    int ruota_ = 0;
    int chiave_ = ChiaveCapogioco;
    int ordine_ = OrdineAmbo;
    std::array<int, 4> freccia_{};   // A(k): 0 or -1, toggled by the direction buttons
    std::array<int, 4> direzione_{}; // D(k): 0 or 1

    ModelloTabellaAmbi *modello_ = nullptr;
    QTableView *griglia_ = nullptr;
    std::array<QRadioButton *, 12> option1_{};
    std::array<QRadioButton *, 6> option2_{};
    std::array<QRadioButton *, 4> option3_{};
    std::array<QPushButton *, 4> command6_{};
    QPushButton *command1_ = nullptr;
    QPushButton *command2_ = nullptr;
    std::array<QLabel *, 4> label2_{};
    std::array<QLabel *, 4> label3_{};
    std::array<QLabel *, 2> label5_{};
    QLabel *picture1_ = nullptr;
    BarraTabelle *barra_ = nullptr;
};

} // namespace karvel
