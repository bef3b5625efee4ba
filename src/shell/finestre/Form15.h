#pragma once
// Options window: how the insertion window dates a new draw (settings record
// 2) and which checks it applies to the typed numbers (settings record 1).
// Each "APPLICA" writes the record of its own tab at once; "&FINE" closes the
// window and drops what was not applied.

#include "core/CartellaProgramma.h"
#include "core/CausaErrore.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace karvel
{

class Form15 : public QDialog
{
    Q_OBJECT
public:
    explicit Form15(const CartellaProgramma &cartella, QWidget *parent = nullptr);

    QTabWidget *SSTab1() const { return schede_; }
    // Tab "Datazione automatica".
    QRadioButton *Option1(int i) const { return opzione_[static_cast<std::size_t>(i)]; } // 0 manual, 1 automatic
    QGroupBox *Frame1() const { return frameGiorni_; }
    QCheckBox *Check1(int giorno) const { return giorno_[static_cast<std::size_t>(giorno)]; } // 1 Sunday .. 7 Saturday
    QPushButton *Command1() const { return applicaDatazione_; }
    // Tab "Controllo estrazioni".
    QCheckBox *Check3() const { return controlloDoppi_; }
    QCheckBox *Check4() const { return controlloZeri_; }
    QPushButton *Command4() const { return applicaControlli_; }
    QPushButton *Command2(int i) const { return fine_[static_cast<std::size_t>(i)]; }
    QPlainTextEdit *Text1(int i) const { return aiuto_[static_cast<std::size_t>(i)]; }

private:
    void caricaImpostazioni();
    void applicaDatazione();
    void applicaControlli();
    void scrittura(const EsitoScrittura &esito);

    CartellaProgramma cartella_;
    QTabWidget *schede_ = nullptr;
    std::array<QRadioButton *, 2> opzione_{};
    QGroupBox *frameGiorni_ = nullptr;
    std::array<QCheckBox *, 8> giorno_{}; // element 0 unused
    QCheckBox *controlloDoppi_ = nullptr;
    QCheckBox *controlloZeri_ = nullptr;
    QPushButton *applicaDatazione_ = nullptr;
    QPushButton *applicaControlli_ = nullptr;
    std::array<QPushButton *, 2> fine_{};
    std::array<QPlainTextEdit *, 2> aiuto_{};
};

} // namespace karvel
