#pragma once
// The interval dialog of the ambi table's search: lowest and highest
// frequency, lowest and highest delay. "APPLICA" closes it accepted with the
// four texts as typed; "ANNULLA", Esc and the close box close it rejected.

#include "ControlliTabelle.h"

#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;

namespace karvel
{

class Form32 : public DialogoRicerca
{
    Q_OBJECT
public:
    explicit Form32(QWidget *parent = nullptr);

    QLineEdit *Text1(int i) const { return text1_[static_cast<std::size_t>(i)]; }
    QPushButton *Command1(int i) const { return command1_[static_cast<std::size_t>(i)]; }

    std::array<QString, 4> testi() const;

private:
    void applica();

    std::array<QLineEdit *, 4> text1_{};
    std::array<QPushButton *, 2> command1_{};
};

} // namespace karvel
