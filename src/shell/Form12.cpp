/*
 * Constructs the background chooser dialog with its own copy of the program folder.
 */
#include "Form12.h"

namespace karvel {

Form12::Form12(const CartellaProgramma &cartella, QWidget *parent) : QDialog(parent), cartella_(cartella) {}

QPixmap Form12::sfondo(int, const QSize &) { return {}; }

}  // namespace karvel
