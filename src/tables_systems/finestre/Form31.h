#pragma once
// The one-value dialog of the ambi table's search: a prompt and a box.
// "APPLICA" closes it accepted with the value typed; "ANNULLA", Esc and the
// close box close it rejected. A text that does not begin with a number is
// refused with a notice (an empty text counts as 0).

#include "ControlliTabelle.h"

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace karvel
{

class Form31 : public DialogoRicerca
{
    Q_OBJECT
public:
    explicit Form31(const QString &domanda, QWidget *parent = nullptr);

    QLabel *Label1() const { return label1_; }
    QLineEdit *Text1() const { return text1_; }
    QPushButton *Command1(int i) const { return command1_[static_cast<std::size_t>(i)]; }

    // The numeric value of the box (valid after "APPLICA").
    double valore() const;

private:
    void applica();

    QLabel *label1_ = nullptr;
    QLineEdit *text1_ = nullptr;
    std::array<QPushButton *, 2> command1_{};
};

// True when every text is empty or begins with a number; otherwise shows the
// notice that a number is wanted.
bool controllaValoriTesto(QWidget *parent, const QStringList &testi);

} // namespace karvel
