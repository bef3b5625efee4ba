#pragma once
// The OMBRA TEMPLARE window: the standard window of a case method on the
// OMBRA TEMPLARE engine (record 77 read at every run), with its three work
// files removed when a run that passed its checks starts and written at its end.

#include "methods/common/finestre/FinestraCorsa.h"

namespace karvel
{

class Form77 : public FinestraCorsa
{
    Q_OBJECT
public:
    explicit Form77(const CartellaProgramma &cartella, QWidget *parent = nullptr);

protected:
    std::shared_ptr<OsservatoreCorsa> preparaOsservatore(QString *errore) override;
};

} // namespace karvel
