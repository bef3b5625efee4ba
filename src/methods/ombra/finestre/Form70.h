#pragma once
// The OMBRA window: two play wheels, the draw of the month, months, colpi and
// the minimum outcome in; the five pairs to play with their outcome lines,
// the past cases and the verification of a pair against a case out. With
// settings record 70 I0 = 1 it also shows its test switches: the trace file,
// the copy of the work lists, the test view of the rules and cases with the
// detail of one rule on one case, and the lists panel.

#include "methods/common/finestre/FinestraMetodo.h"
#include "methods/ombra/motore/DettaglioOmbra.h"
#include "methods/ombra/motore/ParametriOmbra.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace karvel
{

class GrigliaColpi;

class Form70 : public FinestraMetodo
{
    Q_OBJECT
public:
    explicit Form70(const CartellaProgramma &cartella, QWidget *parent = nullptr);

    inline static const QString FileTraccia = QStringLiteral("Filelog.Txt");

    // --- Parameters.
    QCheckBox *Check1(int ruota) const { return check1_[static_cast<std::size_t>(ruota)]; }
    QRadioButton *Option1(int k) const { return option1_[static_cast<std::size_t>(k)]; }
    QComboBox *Combo1() const { return comboMesi(); }
    QComboBox *Combo2() const { return comboColpi(); }
    QComboBox *Combo3() const { return combo3_; }
    QLineEdit *TestoEstrazioni() const { return text1_; } // Text1: the draw count (administrator)
    int EstrazioneScelta() const { return estrazioneScelta_; }
    // --- Test switches.
    QCheckBox *Check2() const { return check2_; }
    QCheckBox *Check3() const { return check3_; }
    QGroupBox *Frame7() const { return frame7_; }
    QRadioButton *Option2(int i) const { return option2_[static_cast<std::size_t>(i)]; }
    // --- Panels.
    QWidget *Frame6() const { return frame6_; }
    QWidget *Frame5() const { return frame5_; }
    QWidget *Frame11() const { return frame11_; }
    // --- Result view.
    QLabel *Label4() const { return label4_; }
    QLabel *Label2() const { return label2_; } // Label2(2)
    QLabel *Label23() const { return label23_; }
    ListaRighe *List7() const { return listaGioco(); }
    QListWidget *List8() const { return list8_; }
    QLabel *Label22(int i) const { return label22_[static_cast<std::size_t>(i)]; }
    GrigliaColpi *Frame9(int i) const { return frame9_[static_cast<std::size_t>(i)]; }
    // --- Test view.
    QListWidget *List1() const { return list1_; }
    QListWidget *List3() const { return list3_; }
    QLabel *Label5() const { return label5_; }
    QLabel *Label7(int i) const { return label7_[static_cast<std::size_t>(i)]; }
    QLabel *Label11(int p) const { return label11_[static_cast<std::size_t>(p)]; }
    QLabel *Label16() const { return label16_; }
    GrigliaColpi *Frame3(int i) const { return frame3_[static_cast<std::size_t>(i - 1)]; }
    // --- Lists panel.
    QListWidget *List9() const { return list9_; }
    QListWidget *List2() const { return list2_; }
    QListWidget *List10() const { return list10_; }
    QListWidget *List11() const { return list11_; }
    QListWidget *List12() const { return list12_; }
    QLabel *Label1(int i) const; // 6, 10, 11: the row counts of the copies
    // --- Hidden work lists and counters.
    const QStringList &List4() const { return risultato_.righeCoppie; }
    const QStringList &List5() const { return risultato_.righeFrequenze; }
    const QStringList &List6() const { return risultato_.righeFrequenze; }
    const QString &Label14() const { return risultato_.casoRecente; }
    const QString &Label15() const { return label15_; }
    const QString &Label17() const { return risultato_.numeroFrequenze; }
    const QString &Label25() const { return label25_; }

    // Rebuilds the threshold list from the months and sets the default threshold.
    void CaricaCombo3();

protected:
    std::optional<LavoroMetodo> preparaRicerca() override;
    void mostraRisultato(const RisultatoRicerca &esito) override;
    QStringList righePromemoria() const override;
    void scriviReportStatistica() override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void costruisciParametri();
    void costruisciRisultati();
    void azzeraGriglie(int colpi);
    void CaricaDatiTestata();
    void CaricaFrames3();
    void CaricaFrames9();
    // The case the verification checks the pair against: its storico and date as List8 shows them.
    void mostraCasoVerifica(const CasoOmbra &caso);
    void mostraVistaTest(bool test);

    OpzioniOmbra opzioni_;
    int estrazioneScelta_ = 1;
    int fileLog_ = 0;
    // The last completed search, which the lists show and the reports are written from.
    RisultatoOmbra risultato_;
    // The rule and the case of the detail.
    RegolaOmbra regola_;
    CasoOmbra casoCorrente_;
    struct Corsa;
    std::shared_ptr<Corsa> corsa_;

    std::array<QCheckBox *, 12> check1_{};
    std::array<QRadioButton *, 19> option1_{};
    QComboBox *combo3_ = nullptr;
    QLineEdit *text1_ = nullptr;
    QCheckBox *check2_ = nullptr;
    QCheckBox *check3_ = nullptr;
    QGroupBox *frame7_ = nullptr;
    std::array<QRadioButton *, 2> option2_{};

    QWidget *frame6_ = nullptr;
    QWidget *frame5_ = nullptr;
    QWidget *frame11_ = nullptr;
    QLabel *label4_ = nullptr;
    QLabel *label2_ = nullptr;
    QLabel *label23_ = nullptr;
    QListWidget *list8_ = nullptr;
    std::array<QLabel *, 4> label22_{};
    std::array<GrigliaColpi *, 2> frame9_{};
    QListWidget *list1_ = nullptr;
    QListWidget *list3_ = nullptr;
    QLabel *label5_ = nullptr;
    std::array<QLabel *, 7> label7_{};
    std::array<QLabel *, 6> label11_{};
    QLabel *label16_ = nullptr;
    std::array<GrigliaColpi *, 2> frame3_{};
    QListWidget *list9_ = nullptr;
    QListWidget *list2_ = nullptr;
    QListWidget *list10_ = nullptr;
    QListWidget *list11_ = nullptr;
    QListWidget *list12_ = nullptr;
    std::array<QLabel *, 3> conteggiCopie_{};
    // Kept from the last search that set them: a search may leave them as they were.
    QString label15_, label25_;
};

} // namespace karvel
