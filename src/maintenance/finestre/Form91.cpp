#include "Form91.h"

namespace karvel {

Form91::Form91(const CartellaProgramma &cartella, std::function<void()> aggiornaCaption, QWidget *parent)
    : QDialog(parent), cartella_(cartella), aggiornaCaption_(std::move(aggiornaCaption))
{
    setWindowTitle(QStringLiteral("Ricostruzione completa base dati archivi"));
}

}  // namespace karvel
