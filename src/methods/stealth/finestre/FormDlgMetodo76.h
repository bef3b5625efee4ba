#pragma once
// "Parametri di analisi metodi": the administrator's dialog of the STEALTH and
// AMBO REALE windows. It edits one settings record (76, 78 or 79), read when
// it opens and written whole by APPLICA; ANNULLA writes nothing.

#include "core/CartellaProgramma.h"

#include <QDialog>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace karvel
{

class FormDlgMetodo76 : public QDialog
{
    Q_OBJECT
public:
    // pMetodoInCorso: the record the dialog edits.
    FormDlgMetodo76(const CartellaProgramma &cartella, int pMetodoInCorso, QWidget *parent = nullptr);

    QComboBox *Combo1() const { return combo1_; }
    QComboBox *Combo2(int i) const { return combo2_[static_cast<std::size_t>(i)]; }
    QGroupBox *FrameOptFrm78() const { return frame_; }
    QRadioButton *Option1(int i) const { return option1_[static_cast<std::size_t>(i)]; }
    QPushButton *Command1() const { return command1_; }
    QPushButton *Command2() const { return command2_; }

private:
    void applica();

    CartellaProgramma cartella_;
    int record_;
    int selezione_ = 0;
    QComboBox *combo1_;
    std::array<QComboBox *, 2> combo2_{};
    QGroupBox *frame_;
    std::array<QRadioButton *, 2> option1_{};
    QPushButton *command1_;
    QPushButton *command2_;
};

} // namespace karvel
