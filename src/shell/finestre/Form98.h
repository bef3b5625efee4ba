#pragma once
// Help texts of the forecasting methods: eleven texts in the same place, all
// hidden until the caller shows the one of its method, then shows the window.

#include <QDialog>
#include <array>

class QTextEdit;
class QPushButton;

namespace karvel
{

class Form98 : public QDialog
{
    Q_OBJECT
public:
    static constexpr int NumeroTesti = 11;

    explicit Form98(QWidget *parent = nullptr);
    // Shows text k (0 OMBRA .. 10 VEnTO) when the window is shown, and only that one.
    void mostraTesto(int k);
    // Fills, shows modal and closes the help of method k.
    static void mostraAiuto(int k, QWidget *parent);

    // The help text of method k; empty outside 0..10.
    static QString testo(int k);

    QTextEdit *Text1(int k) const { return testo_[static_cast<std::size_t>(k)]; }
    QPushButton *Command1() const { return fine_; }

private:
    std::array<QTextEdit *, NumeroTesti> testo_{};
    QPushButton *fine_ = nullptr;
};

} // namespace karvel
