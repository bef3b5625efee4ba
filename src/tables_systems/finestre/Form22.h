/*
 * Declares the system-editor dialog, which keeps its own copy of the program folder, a system
 * library built on it, the system record being edited and the typed sequences as vectors of ints.
 * Its widgets sit in fixed-size arrays and plain pointers, reached through indexed accessors that
 * use the control numbers noted beside them. The editing state (new or existing system,
 * combination option, k_, limit, suffix, selected row) is stored next to the widgets, and the
 * public actions read and change it.
 */
#pragma once
// The system editor: a new system's header (quantity of numbers, count of
// sequences, guarantee, combination type, system type, notes), then its
// sequences typed position by position, corrected, removed and sorted; or the
// sequences and notes of an existing system (settings record 20). "&SALVA"
// writes the index record, the sequence file and the notes file in one commit.

#include "core/CartellaProgramma.h"
#include "tables_systems/motore/Sistemi.h"

#include <QDialog>
#include <array>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace karvel
{

class Form22 : public QDialog
{
    Q_OBJECT
public:
    explicit Form22(const CartellaProgramma &cartella, QWidget *parent = nullptr);

    // Every indexed accessor casts the index to size_t and uses operator[] with no bounds check,
    // so an index outside an array's size is undefined behaviour. Text2 takes 0..1.
    QLineEdit *Text2(int i) const { return text2_[static_cast<std::size_t>(i)]; }
    QLineEdit *Text3(int i) const { return text3_[static_cast<std::size_t>(i)]; } // 1..10
    QPlainTextEdit *Text4() const { return text4_; }
    QRadioButton *Option1(int i) const { return option1_[static_cast<std::size_t>(i)]; } // 3..11
    QRadioButton *Option2(int i) const { return option2_[static_cast<std::size_t>(i)]; } // 1..5
    QCheckBox *Check1(int i) const { return check1_[static_cast<std::size_t>(i)]; }      // 1..2
    QLabel *Label2() const { return label2_; }
    QLabel *Label4() const { return label4_; }
    QLabel *Label5() const { return label5_; }
    QLabel *Label6(int i) const { return label6_[static_cast<std::size_t>(i)]; }
    QListWidget *List2() const { return list2_; }
    QGroupBox *Frame2() const { return frame2_; }
    QPushButton *Command4(int i) const { return command4_[static_cast<std::size_t>(i)]; }
    QPushButton *Command5(int i) const { return command5_[static_cast<std::size_t>(i)]; }
    QPushButton *Command6() const { return command6_; }
    QPushButton *Command7() const { return command7_; }
    QPushButton *Command12() const { return command12_; }
    QPushButton *Command1() const { return command1_; }
    QPushButton *Command2() const { return command2_; }
    QPushButton *Command9(int i) const { return command9_[static_cast<std::size_t>(i)]; }

    // Both return const references into the dialog, so they stay valid only while the dialog
    // exists.
    const std::vector<std::vector<int>> &sequenze() const { return sequenze_; }
    const RecordSistema &record() const { return record_; }

    void avanti();
    void confermaSequenza();
    void cliccaRiga(int riga);
    void rimuoviSequenza();
    void OrdinaList2();
    void terminaInserimento();
    void salva();

    // For tests: the missing-guarantee notice is shown once in a program run.
    static void dimenticaAvvisoGaranzia();

private:
    void caricaSistema(int id);
    void mostraCaselle(int k);
    void aggiornaLista();
    void aggiornaConteggio();
    void svuotaCaselle();
    void cambiaQuantita(QLineEdit *casella, int passo, int massimo);
    void uscitaCasella(int i);

    CartellaProgramma cartella_;
    LibreriaSistemi libreria_;
    RecordSistema record_;
    // Defaults until a system is loaded: a new system, the TipoMiste combination, k_ of 10 and a
    // limit of 0.
    bool nuovo_ = true;
    int opzioneCombinazione_ = TipoMiste;
    int k_ = 10;
    int limite_ = 0;
    QString suffisso_;
    // Starts at -1, outside the valid row indices of a list, which begin at 0.
    int selezionata_ = -1;
    std::vector<std::vector<int>> sequenze_;

    std::array<QLineEdit *, 2> text2_{};
    // Eleven slots, so the indices 1..10 used by Text3 map straight onto the array. Slot 0 is
    // outside that range.
    std::array<QLineEdit *, 11> text3_{};
    QPlainTextEdit *text4_ = nullptr;
    QPlainTextEdit *text1_ = nullptr;
    // Twelve slots, so index 11 fits. Option1 is used with 3..11, so the lower slots fall outside
    // that range.
    std::array<QRadioButton *, 12> option1_{};
    // Six slots for Option2's 1..5, and three slots below for Check1's 1..2, follow the same
    // one-based layout.
    std::array<QRadioButton *, 6> option2_{};
    std::array<QCheckBox *, 3> check1_{};
    QLabel *label2_ = nullptr;
    QLabel *label4_ = nullptr;
    QLabel *label5_ = nullptr;
    std::array<QLabel *, 2> label6_{};
    QListWidget *list2_ = nullptr;
    QGroupBox *frame2_ = nullptr;
    std::array<QPushButton *, 2> command4_{};
    std::array<QPushButton *, 2> command5_{};
    QPushButton *command6_ = nullptr;
    QPushButton *command7_ = nullptr;
    QPushButton *command12_ = nullptr;
    QPushButton *command1_ = nullptr;
    QPushButton *command2_ = nullptr;
    std::array<QPushButton *, 2> command9_{};
};

} // namespace karvel
