/*
 * Defines the method help dialog's constructor and its text selector.
 */
#include "Form98.h"

namespace karvel {

Form98::Form98(QWidget *parent) : QDialog(parent) {}

void Form98::mostraTesto(int) {}

}  // namespace karvel
