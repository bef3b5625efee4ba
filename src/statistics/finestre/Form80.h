#pragma once
// "Frequenze e ritardi": the entry of the frequency and delay statistics. The
// user picks the wheel, the period, the month and whether the NAZIONALE wheel
// counts; a start stores them in settings record 80 and opens the parametric
// analysis (Form82) or the statistics of the period (Form83).

#include "core/CartellaProgramma.h"

#include <QDialog>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace karvel
{

class SelettorePeriodo;

class Form80 : public QDialog
{
    Q_OBJECT
public:
    explicit Form80(const CartellaProgramma &cartella, QWidget *parent = nullptr);

    SelettorePeriodo *selettore() const { return selettore_; }
    QRadioButton *Option1(int ruota) const { return ruote_[static_cast<std::size_t>(ruota)]; } // 1..12
    QRadioButton *Option3(int k) const { return origine_[static_cast<std::size_t>(k)]; }       // 0 defaults, 1 last analysis
    QPushButton *Command4() const { return parametri_; }
    QPushButton *Command5(int k) const { return comandi_[static_cast<std::size_t>(k)]; }
    QComboBox *Combo2() const { return mesi_; }
    QRadioButton *Option2(int k) const { return nazionale_[static_cast<std::size_t>(k)]; } // 0 considerare, 1 non considerare
    QPushButton *Command9(int k) const { return pannelloComandi_[static_cast<std::size_t>(k)]; }
    QLabel *Label1_12() const { return meseDiRicerca_; }
    QGroupBox *Frame1_0() const { return liste_; }
    QGroupBox *Frame1_3() const { return pannello_; }

    int ruota() const { return ruota_; }
    int mese() const { return mese_; }
    int sceltaNazionale() const { return sceltaNazionale_; }
    bool pannelloAperto() const;

    void CaricaDefault();
    void ripristinaUltimaAnalisi();
    void apriPannello();
    void applica();
    void indietro();
    // "&FREQUENZE E RITARDI" (false) or "&DATI STATISTICI" (true).
    void avvia(bool datiStatistici);

protected:
    void reject() override;

private:
    void mostraMese();
    void impostaPulsantiPredefiniti(bool pannello);

    CartellaProgramma cartella_;
    int ruota_ = 12;
    int mese_ = 13;
    int meseSalvato_ = 13;
    int sceltaNazionale_ = 1;

    SelettorePeriodo *selettore_ = nullptr;
    std::array<QRadioButton *, 13> ruote_{};
    std::array<QRadioButton *, 2> origine_{};
    QPushButton *parametri_ = nullptr;
    std::array<QPushButton *, 3> comandi_{};
    QComboBox *mesi_ = nullptr;
    std::array<QRadioButton *, 2> nazionale_{};
    std::array<QPushButton *, 2> pannelloComandi_{};
    QLabel *meseDiRicerca_ = nullptr;
    QStackedWidget *destra_ = nullptr;
    QGroupBox *liste_ = nullptr;
    QGroupBox *pannello_ = nullptr;
};

} // namespace karvel
