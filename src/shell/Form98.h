#pragma once
// Help texts of the forecasting methods.

#include <QDialog>

namespace karvel {

class Form98 : public QDialog {
    Q_OBJECT
public:
    explicit Form98(QWidget *parent = nullptr);
    // Shows text k (0 OMBRA .. 10 VEnTO) when the window is shown.
    void mostraTesto(int k);
};

}  // namespace karvel
