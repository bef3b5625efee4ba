#pragma once
// The delays of one number over the analysed period: every delay between two
// consecutive appearances counted by its exact value and by 35 delay
// classes, with the number's frequency and current delay. The parameters
// come from settings record 84, written by the window that opens this one.

#include "core/Archivio.h"
#include "core/CartellaProgramma.h"
#include "statistics/motore/ParametriAnalisi.h"
#include "statistics/motore/RitardiNumero.h"

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;
class QTableWidget;

namespace karvel
{

class RiquadroParametri;

class Form84 : public QDialog
{
    Q_OBJECT
public:
    explicit Form84(const CartellaProgramma &cartella, QWidget *parent = nullptr);

    RiquadroParametri *Frame1() const { return frame1_; }
    QLabel *Label1(int i) const;
    // 1..35 class captions and counts; 36 the title.
    QLabel *Label6(int i) const { return label6_[static_cast<std::size_t>(i)]; }
    QLabel *Label7(int i) const { return label7_[static_cast<std::size_t>(i)]; }
    // 1 the frequency, 3 the current delay.
    QLabel *Label2(int i) const { return label2_[static_cast<std::size_t>(i)]; }
    // The exact delays: column 0 the value, column 1 how many times.
    QTableWidget *Frame3() const { return esatti_; }
    QPushButton *Command2() const { return command2_; }
    QPushButton *Command3() const { return command3_; }

    const ParametriAnalisi &parametri() const { return parametri_; }
    const RisultatoRitardi &risultato() const { return risultato_; }

    // CalcolaRitardi: computes and shows.
    void CalcolaRitardi();

private:
    CartellaProgramma cartella_;
    Estrazioni archivio_;
    ParametriAnalisi parametri_;
    RisultatoRitardi risultato_;
    RiquadroParametri *frame1_ = nullptr;
    std::array<QLabel *, 37> label6_{};
    std::array<QLabel *, 36> label7_{};
    std::array<QLabel *, 4> label2_{};
    QTableWidget *esatti_ = nullptr;
    QPushButton *command2_ = nullptr;
    QPushButton *command3_ = nullptr;
};

} // namespace karvel
