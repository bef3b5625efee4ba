#pragma once
// "Parametri di analisi metodi": the administrator's dialog of the stored
// parameters of OMBRA SOMMA (record 75) and OMBRA TEMPLARE (record 77): the
// draws to analyse after the forecast (I0) and the interval of sums (I1, I2).
// APPLICA writes them, keeping the rest of the record, when the draw count
// is above 0; ANNULLA, Esc and the close box write nothing.

#include "core/CartellaProgramma.h"
#include "methods/common/motore/ParametriMetodo.h"

#include <QDialog>

class QComboBox;
class QPushButton;

namespace karvel
{

class FormDialogoMetodi : public QDialog
{
    Q_OBJECT
public:
    // `record`: pMetodoInCorso, the record edited (75 or 77).
    FormDialogoMetodi(const CartellaProgramma &cartella, int record, QWidget *parent = nullptr);

    QComboBox *Combo1() const { return combo1_; }
    QComboBox *Combo2(int i) const { return i == 0 ? combo2_[0] : combo2_[1]; }
    QPushButton *Command1() const { return applica_; }
    QPushButton *Command2() const { return annulla_; }
    int pMetodoInCorso() const { return record_; }

    // APPLICA: writes when the draw count is above 0, then closes.
    void Applica();

private:
    CartellaProgramma cartella_;
    int record_;
    QComboBox *combo1_ = nullptr;
    QComboBox *combo2_[2] = {};
    QPushButton *applica_ = nullptr;
    QPushButton *annulla_ = nullptr;
};

// A method whose settings record the dialog edits: the record, the name the
// dialog shows beside its default interval of sums, and that interval (taken
// when the record holds none). Each such method gives its own when its area
// registers its window; the dialog lists them by record.
struct SommeDialogo {
    int record = 0;
    QString nome; // "Ombra SOMMA"
    IntervalloSomme predefinite;
};
void registraSommeDialogo(const SommeDialogo &somme);

// A number as the dialog's boxes show it: right-aligned in three characters,
// the first three kept of a longer text (1000 -> "100", -100 -> "-10").
QString testoDialogoMetodi(int numero);

} // namespace karvel
