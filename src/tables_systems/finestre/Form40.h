#pragma once
// The classic tables: the groups of the table named in settings record 40,
// and for the group chosen and a play kind, on every wheel, its frequency,
// current delay, historic delay and their difference, read from the group
// statistics Karvel05.Dat. "CAMBIA TABELLA" switches to another table.

#include "ControlliTabelle.h"
#include "core/CartellaProgramma.h"
#include "tables_systems/motore/TabelleClassiche.h"

#include <QDialog>
#include <array>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace karvel
{

class Form40 : public QDialog
{
    Q_OBJECT
public:
    explicit Form40(const CartellaProgramma &cartella, QWidget *parent = nullptr);

    QListWidget *List1() const { return list1_; }
    QLabel *Label1(int i) const { return label1_[static_cast<std::size_t>(i)]; }
    QLabel *Label2(int i) const { return label2_[static_cast<std::size_t>(i)]; }
    // The value labels of wheel index i (0 the ten wheels together, 11 NAZIONALE).
    QLabel *Label3(int i) const { return valori_[static_cast<std::size_t>(i)][0]; }
    QLabel *Label4(int i) const { return valori_[static_cast<std::size_t>(i)][1]; }
    QLabel *Label5(int i) const { return valori_[static_cast<std::size_t>(i)][2]; }
    QLabel *Label6(int i) const { return valori_[static_cast<std::size_t>(i)][3]; }
    QLabel *Label8() const { return label8_; }
    QLabel *Label9() const { return label9_; }
    QRadioButton *Option1(int k) const { return option1_[static_cast<std::size_t>(k)]; } // 1..5
    QPushButton *Command1() const { return command1_; }
    QPushButton *Command2() const { return command2_; }
    BarraTabelle *Barra() const { return barra_; }

    int codice() const { return codice_; }
    int sorte() const { return sorte_; }

    void CaricaListaTabelle();
    void VisTabella();
    // A line of the list chosen (row from 0).
    void scegliGruppo(int riga);
    // A play kind chosen, 1..5.
    void scegliSorte(int sorte);
    // "CAMBIA TABELLA".
    void cambiaTabella();

protected:
    void showEvent(QShowEvent *event) override;

private:
    CartellaProgramma cartella_;
    DatiGruppi dati_;
    UltimaEstrazione ultima_;
    RecordGruppo gruppo_;
    int codice_ = 0;
    int sorte_ = 1;
    bool avvisato_ = false;

    QListWidget *list1_ = nullptr;
    std::array<QLabel *, 6> label1_{};
    std::array<QLabel *, 12> label2_{};
    std::array<std::array<QLabel *, 4>, 12> valori_{};
    QLabel *label8_ = nullptr;
    QLabel *label9_ = nullptr;
    std::array<QRadioButton *, 6> option1_{};
    QPushButton *command1_ = nullptr;
    QPushButton *command2_ = nullptr;
    BarraTabelle *barra_ = nullptr;
};

} // namespace karvel
