#pragma once
// The single-draw viewer: one archived draw wheel by wheel, with steps to the
// previous and the next draw. The caller writes the storico to show into
// settings record 5 (0 = the last draw) and shows the window modal.

#include "core/CartellaProgramma.h"
#include "core/Record.h"

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

namespace karvel
{

class Form05 : public QDialog
{
    Q_OBJECT
public:
    explicit Form05(const CartellaProgramma &cartella, QWidget *parent = nullptr);

    int storicoMostrato() const { return storico_; }
    int numeroEstrazioni() const { return numeroEstrazioni_; }

    // Value labels: 0 number in year, 1 date, 2 storico, 3 ordinal in month.
    QLabel *Label1(int i) const { return valore_[static_cast<std::size_t>(i)]; }
    // Number label i (1..55), slot 5(w-1)+p.
    QLabel *Label6(int i) const { return numero_[static_cast<std::size_t>(i - 1)]; }
    // 0 "<" previous, 1 ">" next.
    QPushButton *Command1(int i) const { return comando_[static_cast<std::size_t>(i)]; }

    // Shows the draw of the current storico.
    void MostraEstrazione();

private:
    void passo(int delta);

    CartellaProgramma cartella_;
    int storico_ = 0;
    int numeroEstrazioni_ = 0;
    std::array<QLabel *, 4> valore_{};
    std::array<QLabel *, 55> numero_{};
    std::array<QPushButton *, 2> comando_{};
};

} // namespace karvel
