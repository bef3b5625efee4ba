#pragma once
// Background chooser of the main window.

#include "core/CartellaProgramma.h"

#include <QDialog>
#include <QPixmap>

namespace karvel {

class Form12 : public QDialog {
    Q_OBJECT
public:
    explicit Form12(const CartellaProgramma &cartella, QWidget *parent = nullptr);
    // Background picture k (0..7) at the given size; a null pixmap outside 0..7.
    static QPixmap sfondo(int k, const QSize &dimensione);

private:
    CartellaProgramma cartella_;
};

}  // namespace karvel
