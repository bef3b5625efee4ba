#pragma once
// The FANTASMA window: the forecast of the current month in its play list,
// the check of the last 60 months in three tabs, and their reports.

#include "methods/common/finestre/FinestraMetodo.h"

namespace karvel
{

class Form72 : public FinestraMetodo
{
    Q_OBJECT
public:
    explicit Form72(const CartellaProgramma &cartella, QWidget *parent = nullptr);

    // The fixed description of the method (Text1).
    static QString descrizioneFantasma();

    QLabel *Label3() const { return didascaliaGioco(); }
    ListaRighe *List2(int i) const;
    ListaRighe *List4(int i) const { return listaScheda(i); }
    ListaRighe *List1() const;

protected:
    std::optional<LavoroMetodo> preparaRicerca() override;
    QStringList righePromemoria() const override;
    void scriviReportStatistica() override;
};

} // namespace karvel
