#pragma once
// The year calendar: the twelve months of a year as day grids (week columns,
// weekday rows from Sunday), today's date and weekday, and "-"/"+" to step
// the year. Opens on the year of the latest archived draw.

#include "core/CartellaProgramma.h"

#include <QDialog>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace karvel
{

class Form16 : public QDialog
{
    Q_OBJECT
public:
    explicit Form16(const CartellaProgramma &cartella, QWidget *parent = nullptr);

    int anno() const { return anno_; }
    QGroupBox *Frame1(int mese0) const { return mese_[static_cast<std::size_t>(mese0)]; }
    // Day cells 1..504: cell c of month m (0..11) is 42m + c.
    QLabel *Label2(int i) const { return giorno_[static_cast<std::size_t>(i - 1)]; }
    // 0 today's weekday, 1 today's date.
    QLabel *Label3(int i) const { return oggi_[static_cast<std::size_t>(i)]; }
    // 1 the year shown.
    QLabel *Label4(int i) const { return i == 1 ? annoLabel_ : nullptr; }
    // 0 "-", 1 "+".
    QPushButton *Command1(int i) const { return comando_[static_cast<std::size_t>(i)]; }
    QPushButton *Command3() const { return fine_; }

    // Fills the twelve grids for a year.
    void Calendario(int anno);

private:
    void cambiaAnno(int delta);

    int anno_ = 0;
    std::array<QGroupBox *, 12> mese_{};
    std::array<QLabel *, 504> giorno_{};
    std::array<QLabel *, 2> oggi_{};
    QLabel *annoLabel_ = nullptr;
    std::array<QPushButton *, 2> comando_{};
    QPushButton *fine_ = nullptr;
};

} // namespace karvel
