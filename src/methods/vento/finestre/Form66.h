#pragma once
// The VEnTO window: the standard window of a case method on the VEnTO
// engine, its cases filed by class (in play in the left list, the negative
// and positive ones on their tabs) with the panel of the classes.

#include "methods/common/finestre/FinestraCorsa.h"

namespace karvel
{

class Form66 : public FinestraCorsa
{
    Q_OBJECT
public:
    explicit Form66(const CartellaProgramma &cartella, QWidget *parent = nullptr);
};

} // namespace karvel
