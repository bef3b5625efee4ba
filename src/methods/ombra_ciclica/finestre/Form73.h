#pragma once
// The OMBRA CICLICA window: the wheel pair and the monthly draw of the cases
// beside the months, the plays of the current case in List4, the outcomes on
// the pair, on all wheels and the general statistics in three tabs.

#include "methods/common/finestre/FinestraMetodo.h"

#include <array>

class QRadioButton;

namespace karvel
{

class Form73 : public FinestraMetodo
{
    Q_OBJECT
public:
    explicit Form73(const CartellaProgramma &cartella, QWidget *parent = nullptr);

    QRadioButton *Option1(int i) const; // wheel pairs 1..5
    QRadioButton *Option2(int i) const; // monthly draw 1..18
    ListaRighe *List4() const { return listaGioco(); }
    ListaRighe *List3(int i) const { return listaScheda(i); }
    ListaRighe *List2(int i) const;          // work lists 0..3
    QLabel *Text1() const { return stato_; } // status text

    int coppiaScelta() const { return coppia_; }
    int estrazioneScelta() const { return estrazione_; }

protected:
    std::optional<LavoroMetodo> preparaRicerca() override;
    void mostraRisultato(const RisultatoRicerca &esito) override;
    QStringList righePromemoria() const override;
    void scriviReportStatistica() override;

private:
    std::array<QRadioButton *, 5> coppie_{};
    std::array<QRadioButton *, 18> estrazioni_{};
    int coppia_ = 1;
    int estrazione_ = 1;
    QLabel *stato_ = nullptr;
    int coppiaRicerca_ = 1; // the pair of the run under way
    int coppiaGiocata_ = 1; // the pair of the plays shown (the last completed run)
};

} // namespace karvel
