/*
 * Declares the options dialog, a QDialog that keeps its own copy of the program folder.
 */
#pragma once
// Options window.

#include "core/CartellaProgramma.h"

#include <QDialog>

namespace karvel {

class Form15 : public QDialog {
    Q_OBJECT
public:
    explicit Form15(const CartellaProgramma &cartella, QWidget *parent = nullptr);

private:
    CartellaProgramma cartella_;
};

}  // namespace karvel
