#pragma once
// "Ricerca ed analisi dei numeri spia.": the capogioco, one wheel, a period,
// the draws examined before each sortita, whether a sortita with the
// capogioco in its look-back still counts, and whether the search stops at a
// target frequency. RICERCA runs the search off the interface thread, writes
// the work files and settings record 60, and shows the results (Form61).

#include "analyses/motore/NumeriSpia.h"
#include "core/CartellaProgramma.h"
#include "core/PeriodoArchivio.h"
#include "widgets/EsecuzioneLunga.h"

#include <QDialog>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace karvel
{

class Form60 : public QDialog
{
    Q_OBJECT
public:
    explicit Form60(const CartellaProgramma &cartella, QWidget *parent = nullptr);
    ~Form60() override;

    // Controls, by the names of the window's design.
    QComboBox *Combo2(int i) const { return combo2_[idx(i)]; }
    QComboBox *Combo3(int i) const { return combo3_[idx(i)]; }
    QLabel *Label2(int i) const { return label2_[idx(i)]; }         // 4, 5, 6, 10, 11
    QRadioButton *Option1(int i) const { return option1_[idx(i)]; } // 0..11
    QRadioButton *Option2(int i) const { return option2_[idx(i)]; }
    QRadioButton *Option3(int i) const { return option3_[idx(i)]; }
    QGroupBox *Frame1(int i) const { return frame1_[idx(i)]; }
    QGroupBox *Frame3(int i) const { return frame3_[idx(i)]; }
    QLineEdit *Text1() const { return text1_; }
    QLineEdit *Text2() const { return text2_; }
    QPushButton *Command5(int i) const { return command5_[idx(i)]; }
    QPushButton *Command6(int i) const { return command6_[idx(i)]; }
    QPushButton *Command7(int i) const { return command7_[idx(i)]; }
    QPushButton *Command8() const { return command8_; }
    QPushButton *Command9() const { return command9_; }
    QProgressBar *ProgressBar1() const { return progressBar1_; }

    int ruota() const { return ruota_; }
    bool inCorso() const { return esecuzione_.inCorso(); }
    void attendi() { esecuzione_.attendi(); }

    // RICERCA; the search runs in the background and ends in ricercaTerminata.
    void ricerca();
    void ContaEstrazioni();

signals:
    void ricercaTerminata();

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    static std::size_t idx(int i) { return static_cast<std::size_t>(i); }
    QGroupBox *costruisciPeriodo();
    QGroupBox *costruisciTipo();
    QGroupBox *costruisciRuote();
    QGroupBox *costruisciParametri();
    void CaricaCombo3(int i);
    void annoLasciato(int i);
    void casellaCambiata(QLineEdit *casella, int massimo);
    void casellaLasciata(QLineEdit *casella, bool allinea);
    void impostaTipo(int tipo);
    void ricercaFinita(const spia::RisultatoSpia &r);
    void fine();

    CartellaProgramma cartella_;
    IndiciArchivio indici_;
    int ultimoAnno_ = 0;
    int ruota_ = 1;
    bool inclusi_ = true;
    spia::ParametriSpia inEsecuzione_;
    EsecuzioneLunga esecuzione_;

    std::array<QComboBox *, 2> combo2_{};
    std::array<QComboBox *, 2> combo3_{};
    std::array<QLabel *, 12> label2_{};
    std::array<QRadioButton *, 12> option1_{};
    std::array<QRadioButton *, 2> option2_{};
    std::array<QRadioButton *, 2> option3_{};
    std::array<QGroupBox *, 4> frame1_{};
    std::array<QGroupBox *, 2> frame3_{};
    QLineEdit *text1_ = nullptr;
    QLineEdit *text2_ = nullptr;
    std::array<QPushButton *, 2> command5_{};
    std::array<QPushButton *, 2> command6_{};
    std::array<QPushButton *, 2> command7_{};
    QPushButton *command8_ = nullptr;
    QPushButton *command9_ = nullptr;
    QProgressBar *progressBar1_ = nullptr;
};

} // namespace karvel
