#pragma once
// "Ricerca ed analisi dei numeri spia.": the results of the spy search read
// back from settings record 60 and the two work files. The selection panel
// lists the 90 numbers by frequency or by number and drops those below a
// threshold; the test panel lists the selected spy numbers and the counted
// sortite, and shows the chosen sortita with the 18 draws before it.

#include "analyses/motore/RisultatiSpia.h"
#include "core/CartellaProgramma.h"

#include <QDialog>
#include <array>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QWidget;

namespace karvel
{

class Form61 : public QDialog
{
    Q_OBJECT
public:
    explicit Form61(const CartellaProgramma &cartella, QWidget *parent = nullptr);
    ~Form61() override;

    // False when record 60 or a work file could not be read; then the window
    // is not to be shown and avviso() is the notice.
    bool valido() const { return valido_; }
    const QStringList &avviso() const { return avviso_; }

    // Controls, by the names of the window's design.
    QLabel *Label2(int i) const { return label2_[idx(i)]; } // 0..9
    QLabel *Label3(int i) const { return label3_[idx(i)]; } // 3, 5, 7
    QLabel *Label4(int i) const { return label4_[idx(i)]; } // 4
    QLabel *Label5(int r) const { return label5_[idx(r)]; } // 1..19
    QLabel *Label6(int i) const { return label6_[idx(i)]; } // 1..95
    QLabel *Label7(int i) const { return label7_[idx(i)]; } // 1..18
    QListWidget *List1() const { return list1_; }
    QListWidget *List2() const { return list2_; }
    QListWidget *List3() const { return list3_; }
    QPushButton *Command1(int i) const { return command1_[idx(i)]; }
    QRadioButton *Option1(int i) const { return option1_[idx(i)]; }
    QPushButton *Command2() const { return command2_; }
    QPushButton *Command3() const { return command3_; }
    QPushButton *Command4() const { return command4_; }
    QPushButton *CmdShortCut(int i) const { return cmdShortCut_[idx(i)]; }
    QWidget *Frame1(int i) const { return frame1_[idx(i)]; }

    void Ordinamento(int ordine);
    void test();
    void fineTest();
    void sortitaScelta(int riga);

    bool pannelloTest() const { return inTest_; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    static std::size_t idx(int i) { return static_cast<std::size_t>(i); }
    QWidget *costruisciOpzioni();
    QWidget *costruisciSelezione();
    QWidget *costruisciTest();
    QWidget *costruisciBarra();
    void caricamento();
    void soglia(int verso);
    void clicList1();

    CartellaProgramma cartella_;
    bool valido_ = false;
    QStringList avviso_;
    spia::DatiSpia dati_;
    Estrazioni archivio_;
    std::vector<spia::VoceSpia> voci_;
    int massimo_ = 0;
    int minimo_ = 0;
    int soglia_ = -1;
    int ordine_ = -1;
    bool inTest_ = false;

    std::array<QLabel *, 10> label2_{};
    std::array<QLabel *, 8> label3_{};
    std::array<QLabel *, 5> label4_{};
    std::array<QLabel *, 20> label5_{};
    std::array<QLabel *, 96> label6_{};
    std::array<QLabel *, 19> label7_{};
    QListWidget *list1_ = nullptr;
    QListWidget *list2_ = nullptr;
    QListWidget *list3_ = nullptr;
    std::array<QPushButton *, 2> command1_{};
    std::array<QRadioButton *, 2> option1_{};
    QPushButton *command2_ = nullptr;
    QPushButton *command3_ = nullptr;
    QPushButton *command4_ = nullptr;
    std::array<QPushButton *, 2> cmdShortCut_{};
    std::array<QWidget *, 3> frame1_{};
    QStackedWidget *pannelli_ = nullptr;
};

} // namespace karvel
