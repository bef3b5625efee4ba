#pragma once
// The main window.

#include "core/CartellaProgramma.h"

#include <QMainWindow>

namespace karvel {

class Form00 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form00(CartellaProgramma cartella, QWidget *parent = nullptr);

    const CartellaProgramma &cartella() const { return cartella_; }

    // Rewrites the caption from the last archived draw; called after every
    // change of the archive. Keeps the previous caption when the index is empty.
    void AggiornaCaptionForm00();

private:
    CartellaProgramma cartella_;
};

}  // namespace karvel
