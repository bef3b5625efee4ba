/*
 * Constructs the options dialog, keeping a copy of the program folder.
 */
#include "Form15.h"

namespace karvel {

Form15::Form15(const CartellaProgramma &cartella, QWidget *parent) : QDialog(parent), cartella_(cartella) {}

}  // namespace karvel
