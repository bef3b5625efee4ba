/*
 * Declares the information dialog, a QDialog holding its own copy of the program folder.
 */
#pragma once
// Information window.

#include "core/CartellaProgramma.h"

#include <QDialog>

namespace karvel {

class Form99 : public QDialog {
    Q_OBJECT
public:
    explicit Form99(const CartellaProgramma &cartella, QWidget *parent = nullptr);

private:
    CartellaProgramma cartella_;
};

}  // namespace karvel
