#pragma once
// Statistics by extraction position over a period chosen by the user: for
// the chosen position, the five leading numbers of every wheel under the
// chosen order (the grid), or all 90 numbers of one wheel. A double click on
// a number opens its statistics by position on that wheel (Form88).

#include "core/Archivio.h"
#include "core/CartellaProgramma.h"
#include "core/PeriodoArchivio.h"
#include "statistics/motore/StatistichePosizione.h"

#include <QDialog>
#include <QFrame>
#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace karvel
{

class EtichettaCliccabile;
class PulsantiAppunti;

// A cell: the number and, beside it, its frequency, current delay and historic delay.
class CellaPosizione : public QFrame
{
    Q_OBJECT
public:
    CellaPosizione(int indice, const QColor &coloreStorico, QWidget *parent);
    EtichettaCliccabile *Label13() const { return numero_; }
    QLabel *Label2() const { return figure_[0]; }
    QLabel *Label3() const { return figure_[1]; }
    QLabel *Label4() const { return figure_[2]; }
    void mostra(const StatisticaNumero &r);
    void pulisci();

private:
    EtichettaCliccabile *numero_ = nullptr;
    std::array<QLabel *, 3> figure_{};
};

class Form87 : public QDialog
{
    Q_OBJECT
public:
    explicit Form87(const CartellaProgramma &cartella, QWidget *parent = nullptr);

    QComboBox *Combo1(int k) const { return combo1_[static_cast<std::size_t>(k)]; } // year lists
    QComboBox *Combo2(int k) const { return combo2_[static_cast<std::size_t>(k)]; } // draw lists
    QPushButton *Command1() const { return command1_; }
    QPushButton *Command2() const { return command2_; }
    EtichettaCliccabile *Label5(int p) const { return label5_[static_cast<std::size_t>(p)]; } // position selector 1..5
    QWidget *Frame2() const { return griglia_; }
    EtichettaCliccabile *Label10(int w) const { return label10_[static_cast<std::size_t>(w)]; }
    QRadioButton *Option3(int k) const { return option3_[static_cast<std::size_t>(k)]; } // 1..3
    QWidget *Frame4() const { return vistaRuota_; }
    QPushButton *Command3(int w) const { return command3_[static_cast<std::size_t>(w)]; }
    QPushButton *Command8() const { return command8_; }
    QRadioButton *Option2(int k) const { return option2_[static_cast<std::size_t>(k)]; } // 0..3
    // Cells 1..55 of the grid (5(w-1)+j), 56..145 of the one-wheel view.
    CellaPosizione *Picture5(int i) const { return celle_[static_cast<std::size_t>(i)]; }
    PulsantiAppunti *Appunti() const { return appunti_; }

    bool costruita() const { return costruita_; }
    int posizione() const { return posizione_; }
    int chiave() const { return chiave_; }
    int vista() const { return vista_; }
    int ruotaVista() const { return ruotaVista_; }
    int primo() const { return primo_; }
    int ultimo() const { return ultimo_; }
    const MatricePosizioni &matrice() const { return matrice_; }

    // The window's actions, as its controls run them.
    void creaTabella();             // "&CREA TABELLA"
    void scegliPosizione(int p);    // a position label
    void cliccaRuotaGriglia(int w); // a wheel label of the grid
    void cliccaRuotaVista(int w);   // a wheel button of the one-wheel view
    void tornaAllaGriglia();        // "TORNA ALLA GRIGLIA"
    void ordina(int chiave);        // an order option
    void doppioClic(int cella);     // double click on a cell's number
    void annoConfermato(int k);     // a year list losing the focus or picked from

private:
    void CaricaCombo2(int k);
    void CaricaTabella();
    void coloraPosizioni();

    CartellaProgramma cartella_;
    Estrazioni archivio_;
    IndiciArchivio indici_;
    MatricePosizioni matrice_{};
    int primo_ = 0;
    int ultimo_ = 0;
    int vista_ = 0;
    int chiave_ = PerFrequenza;
    int posizione_ = 1;
    int ruotaVista_ = 1;
    bool costruita_ = false;

    std::array<QComboBox *, 2> combo1_{};
    std::array<QComboBox *, 2> combo2_{};
    QPushButton *command1_ = nullptr;
    QPushButton *command2_ = nullptr;
    std::array<EtichettaCliccabile *, 6> label5_{};
    QWidget *griglia_ = nullptr;
    std::array<EtichettaCliccabile *, 12> label10_{};
    std::array<QRadioButton *, 4> option3_{};
    QWidget *vistaRuota_ = nullptr;
    std::array<QPushButton *, 12> command3_{};
    QPushButton *command8_ = nullptr;
    std::array<QRadioButton *, 4> option2_{};
    std::array<CellaPosizione *, 146> celle_{};
    PulsantiAppunti *appunti_ = nullptr;
};

} // namespace karvel
