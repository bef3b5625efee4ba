/*
 * Constructs the information dialog, keeping a copy of the program folder.
 */
#include "Form99.h"

namespace karvel {

Form99::Form99(const CartellaProgramma &cartella, QWidget *parent) : QDialog(parent), cartella_(cartella) {}

}  // namespace karvel
