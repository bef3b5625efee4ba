#pragma once
// The systems manager: the library's systems listed by quantity of numbers
// and combination type, filtered by type and guarantee; the details and notes
// of the system clicked; deletion after a confirmation; and the editor, the
// sequences and integrity window, the development and the check of
// developments, each opened on the system selected (settings record 20).

#include "core/CartellaProgramma.h"
#include "tables_systems/motore/Sistemi.h"

#include <QDialog>
#include <array>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace karvel
{

class Form20 : public QDialog
{
    Q_OBJECT
public:
    explicit Form20(const CartellaProgramma &cartella, QWidget *parent = nullptr);

    QListWidget *List1() const { return list1_; }
    QLabel *Label2() const { return label2_; }
    QLabel *Label4(int i) const { return label4_[static_cast<std::size_t>(i)]; } // 2, 4, .., 14
    QPlainTextEdit *Text1() const { return text1_; }
    QRadioButton *Option1(int i) const { return option1_[static_cast<std::size_t>(i)]; } // 3..12
    QRadioButton *Option2(int i) const { return option2_[static_cast<std::size_t>(i)]; } // 1..4
    QPushButton *Command1() const { return command1_; }
    QPushButton *Command4(int i) const { return command4_[static_cast<std::size_t>(i)]; }
    QPushButton *Command5() const { return command5_; }
    QPushButton *Command6(int i) const { return command6_[static_cast<std::size_t>(i)]; }
    QPushButton *Command3() const { return command3_; }
    QPushButton *Command2() const { return command2_; }

    void CaricaListaSistemi();
    // A click on line `riga` of the list (from 0).
    void mostraDettagli(int riga);
    void nuovo();
    void modifica();
    void elimina();
    void mostraSequenze();
    void sviluppa();
    void controlloSviluppi();

private:
    int idSelezionato() const;
    void eliminaSistemi(const std::vector<int> &ids);
    bool scriviSelezionato(int id);

    CartellaProgramma cartella_;
    LibreriaSistemi libreria_;
    int filtroCombinazione_ = FiltroTutteCombinazioni;
    int filtroGaranzia_ = FiltroTutteGaranzie;

    QListWidget *list1_ = nullptr;
    QLabel *label2_ = nullptr;
    std::array<QLabel *, 15> label4_{};
    QPlainTextEdit *text1_ = nullptr;
    std::array<QRadioButton *, 13> option1_{};
    std::array<QRadioButton *, 5> option2_{};
    QPushButton *command1_ = nullptr;
    std::array<QPushButton *, 2> command4_{};
    QPushButton *command5_ = nullptr;
    std::array<QPushButton *, 2> command6_{};
    QPushButton *command3_ = nullptr;
    QPushButton *command2_ = nullptr;
};

} // namespace karvel
