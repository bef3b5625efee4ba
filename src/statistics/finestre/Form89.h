#pragma once
// "Frequenze & Ritardi: dati statistici sul periodo analizzato": the
// synchronous numbers of a lead number (capogioco) on one wheel over the
// period of settings record 89, which the analysis of one number writes
// before it opens this window. Computed at load and again at "CALCOLA".

#include "core/CartellaProgramma.h"
#include "statistics/motore/NumeriSincroni.h"
#include "statistics/motore/ParametriAnalisi.h"

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace karvel
{

class CellaNumero;

class Form89 : public QDialog
{
    Q_OBJECT
public:
    explicit Form89(const CartellaProgramma &cartella, QWidget *parent = nullptr);

    // The parameters in force (record 89 as read, out-of-range values replaced).
    const ParametriAnalisi &parametri() const { return parametri_; }
    int capogioco() const { return capogioco_; }
    const TabellaRF &tabella() const { return tabella_; }

    QComboBox *Combo1() const { return numeroBox_; }
    QRadioButton *Option2(int k) const { return ordine_[static_cast<std::size_t>(k)]; }
    QPushButton *Command2() const { return calcola_; }
    QPushButton *Command3() const { return fine_; }
    CellaNumero *Picture5(int j) const { return celle_[static_cast<std::size_t>(j)]; } // 1..90
    QLabel *Label6_36() const { return titolo_; }
    QLabel *LabelRuota() const { return ruotaLabel_; }
    QLabel *LabelMese() const { return meseLabel_; }
    QLabel *LabelNazionale() const { return nazionaleLabel_; }
    QLabel *LabelAnalizzate() const { return analizzateLabel_; }
    QLabel *LabelArchivio() const { return archivioLabel_; }
    // "Dal" (k = 0) and "al" (k = 1): number in year, date, storico.
    QLabel *LabelPeriodo(int k, int i) const { return periodo_[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)]; }

    void CalcolaSincroni();
    void OrdinaMatrice(int chiave);
    void CaricaTabella();
    // The number box left by the focus: the capogioco becomes its value.
    void numeroLasciato();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QString nomeRuotaAnalizzata() const;

    CartellaProgramma cartella_;
    ParametriAnalisi parametri_;
    int capogioco_ = 0;
    int chiave_ = 1;
    TabellaRF tabella_;

    QComboBox *numeroBox_ = nullptr;
    std::array<QRadioButton *, 4> ordine_{};
    QPushButton *calcola_ = nullptr;
    QPushButton *fine_ = nullptr;
    std::array<CellaNumero *, 91> celle_{};
    QLabel *titolo_ = nullptr;
    QLabel *ruotaLabel_ = nullptr;
    QLabel *meseLabel_ = nullptr;
    QLabel *nazionaleLabel_ = nullptr;
    QLabel *analizzateLabel_ = nullptr;
    QLabel *archivioLabel_ = nullptr;
    std::array<std::array<QLabel *, 3>, 2> periodo_{};
};

} // namespace karvel
