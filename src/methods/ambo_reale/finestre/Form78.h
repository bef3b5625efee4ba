#pragma once
// The OMBRA AMBO REALE windows: the standard window of a case method on the
// AMBO REALE engine. Form78 and Form71 (DIAMETRALE GEMELLA) both read record
// 78 at every run.

#include "methods/common/finestre/FinestraCorsa.h"

namespace karvel
{

class Form78 : public FinestraCorsa
{
    Q_OBJECT
public:
    explicit Form78(const CartellaProgramma &cartella, QWidget *parent = nullptr);

protected:
    Form78(const CartellaProgramma &cartella, Metodo metodo, QWidget *parent);
    // Colpi, then the months (2..48), as the window checks them.
    std::optional<ParametriCorsa> leggiParametri() override;
};

class Form71 : public Form78
{
    Q_OBJECT
public:
    explicit Form71(const CartellaProgramma &cartella, QWidget *parent = nullptr);
};

} // namespace karvel
