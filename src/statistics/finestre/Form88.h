#pragma once
// The statistics of one number on one wheel by extraction position (settings
// record 88): for each of the five positions its frequency, current delay
// and historic delay and the list of the draws where it came out there.

#include "core/CartellaProgramma.h"
#include "statistics/motore/ParametriAnalisi.h"
#include "statistics/motore/StatistichePosizione.h"

#include <QDialog>
#include <array>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

namespace karvel
{

class Form88 : public QDialog
{
    Q_OBJECT
public:
    explicit Form88(const CartellaProgramma &cartella, QWidget *parent = nullptr);

    QLabel *Label8() const { return label8_; }
    // Positions 1..5.
    QLabel *Label1(int p) const { return label1_[static_cast<std::size_t>(p)]; }
    QListWidget *List1(int p) const { return list1_[static_cast<std::size_t>(p)]; }
    QPushButton *Command6(int p) const { return command6_[static_cast<std::size_t>(p)]; }
    QLabel *Label5(int p) const { return label5_[static_cast<std::size_t>(p)]; }
    QLabel *Label6(int p) const { return label6_[static_cast<std::size_t>(p)]; }
    QLabel *Label7(int p) const { return label7_[static_cast<std::size_t>(p)]; }
    QPushButton *CmdShortCut(int i) const { return cmdShortCut_[static_cast<std::size_t>(i)]; }
    QPushButton *Command1() const { return command1_; }

    const ParametriAnalisi &parametri() const { return parametri_; }
    QStringList righe(int p) const;

    // The order button of position p: the list read backwards.
    void inverti(int p);

private:
    void CalcolaRF(const Estrazioni &archivio);

    CartellaProgramma cartella_;
    ParametriAnalisi parametri_;
    QLabel *label8_ = nullptr;
    std::array<QLabel *, 6> label1_{};
    std::array<QListWidget *, 6> list1_{};
    std::array<QPushButton *, 6> command6_{};
    std::array<QLabel *, 6> label5_{};
    std::array<QLabel *, 6> label6_{};
    std::array<QLabel *, 6> label7_{};
    std::array<QPushButton *, 2> cmdShortCut_{};
    QPushButton *command1_ = nullptr;
};

} // namespace karvel
