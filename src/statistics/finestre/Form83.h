#pragma once
// The statistics of the analysed period (settings record 80): how often the
// decades, the sequences and the even and odd numbers came out, and for a
// chosen table of numbers each number's frequency, current delay and
// historic delay, sortable by each. Numbers marked in the table go to the
// notes; the delays of one number open in Form84.

#include "core/Archivio.h"
#include "core/CartellaProgramma.h"
#include "statistics/motore/FrequenzeRitardi.h"
#include "statistics/motore/ParametriAnalisi.h"
#include "statistics/motore/StatistichePeriodo.h"

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QWidget;

namespace karvel
{

class PulsantiAppunti;
class RiquadroParametri;

class Form83 : public QDialog
{
    Q_OBJECT
public:
    explicit Form83(const CartellaProgramma &cartella, QWidget *parent = nullptr);

    // Parameters frame and the two pages.
    RiquadroParametri *Frame1() const { return frame1_; }
    QWidget *Frame3() const { return frame3_; }
    QWidget *Frame4() const { return frame4_; }
    // Analysis page.
    QPushButton *Command1() const { return command1_; }
    QPushButton *Command2() const { return command2_; }
    QWidget *Picture2() const { return picture2_; }
    QLabel *labelDecina(int k) const { return decine_[static_cast<std::size_t>(k)]; }     // 0..8
    QLabel *labelSequenza(int k) const { return sequenze_[static_cast<std::size_t>(k)]; } // 1-30, 31-60, 61-90, 1-45, 46-90
    QLabel *labelPari() const { return pari_; }
    QLabel *labelDispari() const { return dispari_; }
    QComboBox *Combo1(int i) const { return combo1_[static_cast<std::size_t>(i)]; }
    QPushButton *Command3(int i) const { return command3_[static_cast<std::size_t>(i)]; }
    QPushButton *Command4(int i) const { return command4_[static_cast<std::size_t>(i)]; }
    QPushButton *Command5(int i) const { return command5_[static_cast<std::size_t>(i)]; }
    QPushButton *Command6() const { return command6_; }
    // Table page.
    QPushButton *Command7(int i) const { return command7_[static_cast<std::size_t>(i)]; } // 1..90
    QLabel *Label4(int i) const { return label4_[static_cast<std::size_t>(i)]; }
    QLabel *Label5(int i) const { return label5_[static_cast<std::size_t>(i)]; }
    QLabel *Label9(int i) const { return label9_[static_cast<std::size_t>(i)]; }
    QLabel *Label6() const { return label6_; }
    QRadioButton *Option2(int k) const { return option2_[static_cast<std::size_t>(k)]; }
    QPushButton *Command8() const { return command8_; }
    QPushButton *Command9() const { return command9_; }
    PulsantiAppunti *Appunti() const { return appunti_; }

    const ParametriAnalisi &parametri() const { return parametri_; }
    int tipoTabella() const { return tipo_; }
    bool selezionato(int numero) const { return selezione_[static_cast<std::size_t>(numero)]; }
    const TabellaRF &tabella() const { return tabella_; }

    // The window's actions, as their buttons run them.
    void analizza();            // "&ANALISI"
    void cambiaTipo(int passo); // the selector's "-" and "+"
    void mostraTabella();       // the table button
    void ordina(int chiave);    // an order option
    void cliccaNumero(int i);   // number button i
    void apriRitardi();         // the delays button
    void appunti(int indice);   // the notes buttons
    void indietro();            // the back button

private:
    void VisualizzaGrid();
    void pulisciPulsanti();
    void passoNumero(int casella, int passo);
    void correggiCasella(int casella);
    TabellaNumeri tabellaScelta() const;

    CartellaProgramma cartella_;
    Estrazioni archivio_;
    ParametriAnalisi parametri_;
    TabellaRF tabella_;
    TabellaNumeri mostrata_;
    int tipo_ = NessunaTabella;
    std::array<bool, 91> selezione_{};
    std::array<int, 91> numeroPulsante_{}; // number shown on button i, 0 for none

    RiquadroParametri *frame1_ = nullptr;
    QWidget *frame3_ = nullptr;
    QWidget *frame4_ = nullptr;
    QPushButton *command1_ = nullptr;
    QPushButton *command2_ = nullptr;
    QWidget *picture2_ = nullptr;
    QProgressBar *barra_ = nullptr;
    std::array<QLabel *, 9> decine_{};
    std::array<QLabel *, 5> sequenze_{};
    QLabel *pari_ = nullptr;
    QLabel *dispari_ = nullptr;
    std::array<QComboBox *, 2> combo1_{};
    std::array<QPushButton *, 2> command3_{};
    std::array<QPushButton *, 2> command4_{};
    std::array<QPushButton *, 2> command5_{};
    QPushButton *command6_ = nullptr;
    std::array<QPushButton *, 91> command7_{};
    std::array<QLabel *, 91> label4_{};
    std::array<QLabel *, 91> label5_{};
    std::array<QLabel *, 91> label9_{};
    QLabel *label6_ = nullptr;
    std::array<QRadioButton *, 4> option2_{};
    QPushButton *command8_ = nullptr;
    QPushButton *command9_ = nullptr;
    PulsantiAppunti *appunti_ = nullptr;
};

} // namespace karvel
