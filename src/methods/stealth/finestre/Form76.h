#pragma once
// The OMBRA STEALTH windows: the standard window of a case method on the
// STEALTH engine. Form76 reads record 76, Form79 (DIAMETRALE GEMELLA) record
// 79, at every run; the spy number is chosen in the window.

#include "methods/common/finestre/FinestraCorsa.h"

namespace karvel
{

class Form76 : public FinestraCorsa
{
    Q_OBJECT
public:
    explicit Form76(const CartellaProgramma &cartella, QWidget *parent = nullptr);

protected:
    Form76(const CartellaProgramma &cartella, Metodo metodo, QWidget *parent);
    // Colpi, then the spy number, then the months, as the window checks them.
    std::optional<ParametriCorsa> leggiParametri() override;
};

class Form79 : public Form76
{
    Q_OBJECT
public:
    explicit Form79(const CartellaProgramma &cartella, QWidget *parent = nullptr);
};

} // namespace karvel
