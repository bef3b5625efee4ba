#pragma once
// Complete rebuild window.

#include "core/CartellaProgramma.h"

#include <QDialog>
#include <functional>

namespace karvel {

class Form91 : public QDialog {
    Q_OBJECT
public:
    // `aggiornaCaption` rewrites the main window's caption after a rebuild.
    Form91(const CartellaProgramma &cartella, std::function<void()> aggiornaCaption, QWidget *parent = nullptr);

private:
    CartellaProgramma cartella_;
    std::function<void()> aggiornaCaption_;
};

}  // namespace karvel
