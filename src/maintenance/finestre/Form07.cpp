#include "Form07.h"

namespace karvel {

Form07::Form07(const CartellaProgramma &cartella, QWidget *parent) : QDialog(parent), cartella_(cartella)
{
    setWindowTitle(QStringLiteral("Installazione"));
}

}  // namespace karvel
