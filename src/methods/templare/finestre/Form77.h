#pragma once
// The OMBRA TEMPLARE window: the standard window of a case method on the
// OMBRA TEMPLARE engine (record 77 read at every run), with its three work
// files removed when a run that passed its checks starts and written at its end;
// its panel tells how many records the last run wrote into OTAS01.Dat and OTEP01.Dat.

#include "methods/common/finestre/FinestraCorsa.h"

namespace karvel
{

class Form77 : public FinestraCorsa
{
    Q_OBJECT
public:
    explicit Form77(const CartellaProgramma &cartella, QWidget *parent = nullptr);

    // The panel's labels 10 and 12 (line lengths, "0" until a click) and 11,
    // 13, 14 and 15 ("-" until a run sets them).
    QLabel *Label6(int i) const;

protected:
    std::shared_ptr<OsservatoreCorsa> preparaOsservatore(QString *errore) override;
    void mostraRisultato(const RisultatoRicerca &esito) override;

private:
    QLabel *label10_ = nullptr;
    QLabel *label12_ = nullptr;
    QLabel *label11_ = nullptr;
    QLabel *label13_ = nullptr;
    QLabel *label14_ = nullptr;
    QLabel *label15_ = nullptr;
};

} // namespace karvel
