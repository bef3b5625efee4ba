#pragma once
// The check of saved developments: a development file of "Stampe" loaded into
// a grid, then compared with the numbers of a wheel in an archived draw: the
// drawn numbers among the played ones, the cells that hold them, and the
// sequences counted by how many drawn numbers each holds.

#include "core/CartellaProgramma.h"
#include "tables_systems/motore/SviluppoSistema.h"

#include <QDialog>
#include <array>
#include <optional>

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace karvel
{

class TabelloneLettura;

class Form24 : public QDialog
{
    Q_OBJECT
public:
    explicit Form24(const CartellaProgramma &cartella, QWidget *parent = nullptr);

    QListWidget *File1() const { return file1_; }
    QListWidget *List2() const { return list2_; }
    QListWidget *List3() const { return list3_; }
    QTableWidget *MSFlexGrid1() const { return griglia_; }
    TabelloneLettura *Frame3() const { return pannello_; } // Label7(1..90), shown only
    QLabel *Label1() const { return label1_; }
    QLabel *Label5(int i) const { return label5_[static_cast<std::size_t>(i)]; }
    QLabel *Label8(int k) const { return label8_[static_cast<std::size_t>(k)]; } // 1..5
    QPushButton *Command1() const { return command1_; }
    QPushButton *Command3() const { return command3_; }
    QPushButton *Command2() const { return command2_; }
    QPushButton *Image1() const { return image1_; }

    void caricaSistema();
    void CaricaFlex1();
    void eliminaSviluppo();
    bool giocato(int n) const { return giocati_[static_cast<std::size_t>(n)]; }

private:
    void caricaFile();
    void ClearFrame3();
    void ClearGrid1();

    CartellaProgramma cartella_;
    int ruota_ = 0;
    std::optional<SviluppoLetto> sviluppo_;
    std::array<bool, 91> giocati_{};

    QListWidget *file1_ = nullptr;
    QListWidget *list2_ = nullptr;
    QListWidget *list3_ = nullptr;
    QTableWidget *griglia_ = nullptr;
    TabelloneLettura *pannello_ = nullptr;
    QLabel *label1_ = nullptr;
    std::array<QLabel *, 2> label5_{};
    std::array<QLabel *, 6> label8_{};
    QPushButton *command1_ = nullptr;
    QPushButton *command3_ = nullptr;
    QPushButton *command2_ = nullptr;
    QPushButton *image1_ = nullptr;
};

} // namespace karvel
