#pragma once
// Installation window (first run).

#include "core/CartellaProgramma.h"

#include <QDialog>

namespace karvel {

class Form07 : public QDialog {
    Q_OBJECT
public:
    explicit Form07(const CartellaProgramma &cartella, QWidget *parent = nullptr);

private:
    CartellaProgramma cartella_;
};

}  // namespace karvel
