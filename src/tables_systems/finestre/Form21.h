#pragma once
// The sequences of the system selected in the manager (settings record 20)
// and its integrity test: every ambo, terno or quaderna of its positions with
// the number of sequences holding it, missing ones at frequency 0, sortable by
// ordinal or by frequency.

#include "core/CartellaProgramma.h"
#include "tables_systems/motore/IntegritaSistema.h"
#include "tables_systems/motore/Sistemi.h"

#include <QDialog>
#include <array>

class QLabel;
class QListView;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace karvel
{

class ModelloIntegrita;

class Form21 : public QDialog
{
    Q_OBJECT
public:
    explicit Form21(const CartellaProgramma &cartella, QWidget *parent = nullptr);

    QLabel *Label1(int i) const { return label1_[static_cast<std::size_t>(i)]; }
    QLabel *Label2(int i) const { return label2_[static_cast<std::size_t>(i)]; }
    QLabel *Label3() const { return label3_; }
    QLabel *Label4(int i) const { return label4_[static_cast<std::size_t>(i)]; }
    QListWidget *List6() const { return list6_; }
    QListView *List1() const { return list1_; }
    QRadioButton *Option1(int i) const { return option1_[static_cast<std::size_t>(i)]; } // 2..4
    QPushButton *Command2() const { return command2_; }
    QPushButton *Command1() const { return command1_; }
    QPushButton *CmdOrdina1(int i) const { return cmdOrdina1_[static_cast<std::size_t>(i)]; }

    // The lines of List1 as shown.
    QStringList righeRisultato() const;
    // The check of k = 2, 3, 4.
    void controlla(int k);
    void OrdinaVettore(int i);

private:
    CartellaProgramma cartella_;
    RecordSistema record_;
    std::vector<std::vector<int>> sequenze_;
    EsitoIntegrita esito_;
    std::array<bool, 2> discendente_{};
    ModelloIntegrita *modello_ = nullptr;

    std::array<QLabel *, 2> label1_{};
    std::array<QLabel *, 2> label2_{};
    QLabel *label3_ = nullptr;
    std::array<QLabel *, 2> label4_{};
    QListWidget *list6_ = nullptr;
    QListView *list1_ = nullptr;
    std::array<QRadioButton *, 5> option1_{};
    QPushButton *command2_ = nullptr;
    QPushButton *command1_ = nullptr;
    std::array<QPushButton *, 2> cmdOrdina1_{};
};

} // namespace karvel
