#pragma once
// The OMBRA SOMMA window: the standard window of a case method on the OMBRA
// SOMMA engine, which reads record 75 at every run.

#include "methods/common/finestre/FinestraCorsa.h"

namespace karvel
{

class Form75 : public FinestraCorsa
{
    Q_OBJECT
public:
    explicit Form75(const CartellaProgramma &cartella, QWidget *parent = nullptr);
};

} // namespace karvel
