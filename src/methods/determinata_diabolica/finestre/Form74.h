#pragma once
// The OMBRA DETERMINATA DIABOLICA window: the forecasts in play in the play
// list, the general and the analytic statistics in two tabs, and the
// administrator's hidden panel with the work lists and counters.

#include "methods/common/finestre/FinestraMetodo.h"

namespace karvel
{

class Form74 : public FinestraMetodo
{
    Q_OBJECT
public:
    explicit Form74(const CartellaProgramma &cartella, QWidget *parent = nullptr);

    // The fixed description of the method (Text1).
    static QString descrizioneDiabolica();

    ListaRighe *List2(int i) const { return i == 0 ? listaGioco() : nullptr; }
    ListaRighe *List3(int i) const { return listaScheda(i); }
    ListaRighe *List1Shadow() const;
    ListaRighe *List4Shadow() const;
    ListaRighe *List5Shadow() const;
    ListaRighe *List6Shadow(int i) const;
    QLabel *Label4() const;      // cases found
    QLabel *Label5() const;      // ambata hits
    QLabel *Label7(int i) const; // 0 in play, 1 negative, 2 positive

protected:
    std::optional<LavoroMetodo> preparaRicerca() override;
};

} // namespace karvel
