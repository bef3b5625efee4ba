#pragma once
// Development of the system selected in the manager (settings record 20) on
// the numbers the user picks: each position becomes the matching chosen
// number. The development is saved in "Stampe" as
// "<wheel> - <title> dd-mm-yyyy NNN.Txt" and opened in the text editor.

#include "core/CartellaProgramma.h"
#include "tables_systems/motore/Sistemi.h"

#include <QDate>
#include <QDialog>
#include <array>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace karvel
{

class PulsantiAppunti;
class TabelloneNumeri;

class Form23 : public QDialog
{
    Q_OBJECT
public:
    explicit Form23(const CartellaProgramma &cartella, QWidget *parent = nullptr);

    QLabel *Label6() const { return label6_; }
    QLabel *Label9(int i) const { return label9_[static_cast<std::size_t>(i)]; }
    QLabel *Label3() const { return label3_; }
    QListWidget *List5() const { return list5_; }
    TabelloneNumeri *Frame2() const { return tabellone_; }
    QRadioButton *Option1(int i) const { return option1_[static_cast<std::size_t>(i)]; } // 1..11
    QPushButton *Command14() const { return command14_; }
    QPushButton *Command1() const { return command1_; }
    QPushButton *Command20() const { return command20_; }
    QPushButton *Command18() const { return command18_; }
    QPushButton *Command15() const { return command15_; }
    PulsantiAppunti *Command8() const { return appunti_; }

    void scegli(int numero); // a click on number n
    void sviluppa();
    void salvaSviluppo();
    void stampaSviluppo();
    void ripeti();
    void incollaAppunti();
    const QString &percorsoSalvato() const { return salvato_; }

    // For tests: the date the file names carry (today by default).
    static void impostaOggi(std::function<QDate()> oggi);

private:
    void mostraConteggio();

    CartellaProgramma cartella_;
    LibreriaSistemi libreria_;
    RecordSistema record_;
    bool sistemaLetto_ = false;
    std::array<bool, 91> scelto_{};
    int conteggio_ = 0;
    QString ruota_;
    QString salvato_;

    QLabel *label6_ = nullptr;
    std::array<QLabel *, 3> label9_{};
    QLabel *label3_ = nullptr;
    QListWidget *list5_ = nullptr;
    TabelloneNumeri *tabellone_ = nullptr;
    std::array<QRadioButton *, 12> option1_{};
    QPushButton *command14_ = nullptr;
    QPushButton *command1_ = nullptr;
    QPushButton *command20_ = nullptr;
    QPushButton *command18_ = nullptr;
    QPushButton *command15_ = nullptr;
    PulsantiAppunti *appunti_ = nullptr;
};

} // namespace karvel
