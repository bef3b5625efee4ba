#pragma once
// Installation instructions: two pages, on running the program with
// administrator rights and on getting past the warning about unrecognised
// programs, each text beside a picture of the step it describes. Opened by
// the installation and by the main window's "Leggimi....." item.

#include <QDialog>
#include <array>

class QFrame;
class QLabel;
class QPushButton;

namespace karvel
{

class Form08 : public QDialog
{
    Q_OBJECT
public:
    explicit Form08(QWidget *parent = nullptr);

    QFrame *Frame1(int pagina) const { return pagine_[static_cast<std::size_t>(pagina)]; }
    QLabel *Text1(int i) const { return testi_[static_cast<std::size_t>(i)]; }
    QLabel *Picture1(int i) const { return immagini_[static_cast<std::size_t>(i)]; }
    QPushButton *Command2(int i) const { return command2_[static_cast<std::size_t>(i)]; }
    QPushButton *Command1() const { return command1_; }

private:
    std::array<QFrame *, 2> pagine_{};
    std::array<QLabel *, 4> testi_{};
    std::array<QLabel *, 4> immagini_{};
    std::array<QPushButton *, 2> command2_{};
    QPushButton *command1_ = nullptr;
};

} // namespace karvel
