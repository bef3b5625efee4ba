#pragma once
// "Cicli di estrazioni.": the cycles of q distinct numbers up to a final draw,
// for the ten wheels one by one, NAZIONALE and the ten wheels together, in
// twelve lists with the open cycle on top. A double click on a cycle hands its
// wheel and range of draws to the parametric frequency analysis (record 80).

#include "analyses/motore/CicliEstrazioni.h"
#include "core/CartellaProgramma.h"
#include "core/Record.h"
#include "widgets/EsecuzioneLunga.h"

#include <QDialog>
#include <array>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace karvel
{

class EtichettaCliccabile;

class Form10 : public QDialog
{
    Q_OBJECT
public:
    explicit Form10(const CartellaProgramma &cartella, QWidget *parent = nullptr);
    ~Form10() override;

    // Controls, by the names of the window's design; k is 1..12.
    QListWidget *List1(int k) const { return list1_[idx(k)]; }
    QLabel *Label1(int k) const { return label1_[idx(k)]; }
    QLabel *Label2(int i) const { return label2_[idx(i)]; } // 0..11: the list titles
    QLabel *Label3(int i) const { return i == 3 ? label33_ : nullptr; }
    QLabel *Label4() const { return label4_; }
    QComboBox *Combo1() const { return combo1_; }
    QPushButton *Command1() const { return command1_; }
    QPushButton *Command2() const { return command2_; }
    QPushButton *Command3(int k) const { return command3_[idx(k)]; }
    QPushButton *Command4(int i) const { return command4_[idx(i)]; }
    QPushButton *Command7(int i) const { return command7_[idx(i)]; }
    EtichettaCliccabile *Image1() const { return image1_; }

    bool inCorso() const { return esecuzione_.inCorso(); }
    void attendi() { esecuzione_.attendi(); }
    // The zoom reference, in twips.
    int larghezzaRiferimento() const { return riferimento_[0]; }
    int altezzaRiferimento() const { return riferimento_[1]; }
    double scala() const { return scala_; }

    // "&RICERCA"; the run ends in ricercaTerminata.
    void ricerca();
    void doppioClic(int k, int riga);
    void rovescia(int k);
    void zoom(int verso);

signals:
    void ricercaTerminata();

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    static std::size_t idx(int i) { return static_cast<std::size_t>(i); }
    QWidget *costruisciComandi();
    QWidget *costruisciListe();
    void CaricaCombo1();
    void mostra(const cicli::CicliListe &liste);

    CartellaProgramma cartella_;
    RecordOpzioni buffer_; // record 100 as read; record 80 is written from it
    std::array<int, 2> riferimento_{};
    std::array<int, 2> schermo_{};
    double scala_ = 1.0;
    int finale_ = 0;
    // The cycle of each line of each list (none for the heading lines), in the list's order.
    std::array<std::vector<std::optional<cicli::Ciclo>>, cicli::NumeroListe + 1> righe_;
    EsecuzioneLunga esecuzione_;

    std::array<QListWidget *, 13> list1_{};
    std::array<QLabel *, 13> label1_{};
    std::array<QLabel *, 12> label2_{};
    std::array<QPushButton *, 13> command3_{};
    std::array<QPushButton *, 2> command4_{};
    std::array<QPushButton *, 2> command7_{};
    QLabel *label33_ = nullptr;
    QLabel *label4_ = nullptr;
    QComboBox *combo1_ = nullptr;
    QPushButton *command1_ = nullptr;
    QPushButton *command2_ = nullptr;
    EtichettaCliccabile *image1_ = nullptr;
};

} // namespace karvel
