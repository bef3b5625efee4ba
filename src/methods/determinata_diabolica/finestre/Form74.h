#pragma once
// The OMBRA DETERMINATA DIABOLICA window: the standard window of a case method
// on the DETERMINATA DIABOLICA engine. The forecasts in play in the play list,
// the general and the analytic statistics in two tabs, and the
// administrator's hidden panel with the work lists and counters behind one
// button.

#include "methods/common/finestre/FinestraCorsa.h"

namespace karvel
{

class Form74 : public FinestraCorsa
{
    Q_OBJECT
public:
    explicit Form74(const CartellaProgramma &cartella, QWidget *parent = nullptr);

    // The fixed description of the method (Text1).
    static QString descrizioneDiabolica();

    ListaRighe *List1Shadow() const { return lista(ListaCorsa::Casi); }
    ListaRighe *List4Shadow() const { return lista(ListaCorsa::AmbateSortite); }
    ListaRighe *List5Shadow() const { return lista(ListaCorsa::AmbettiUltimaCoppia); }
    ListaRighe *List6Shadow(int i) const;
    QLabel *Label4() const { return contatore(ListaCorsa::Casi); }          // cases found
    QLabel *Label5() const { return contatore(ListaCorsa::AmbateSortite); } // ambata hits
    QLabel *Label7(int i) const;                                            // 0 in play, 1 negative, 2 positive
};

} // namespace karvel
