#pragma once
// The analytic board: for a chosen draw, wheel by wheel, the row of the draw
// where every number came out last, so that a row's distance from the chosen
// draw is the current delay of the numbers shown in it. Cells with 1..5 such
// numbers can be coloured, the rows shown nearest or farthest first, and the
// board exported as a text table.

#include "core/Archivio.h"
#include "core/CartellaProgramma.h"
#include "statistics/motore/TabelloneAnalitico.h"

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace karvel
{

class Form86 : public QDialog
{
    Q_OBJECT
public:
    explicit Form86(const CartellaProgramma &cartella, QWidget *parent = nullptr);
    ~Form86() override;

    QComboBox *Combo1() const { return combo1_; }
    QRadioButton *Option1(int i) const { return option1_[static_cast<std::size_t>(i)]; } // 0 "Inclusa", 1 "Esclusa"
    QLabel *Label1(int i) const;                                                         // 2 caption, 5/6/7 the newest draw
    QPushButton *Command1() const { return command1_; }
    QLabel *Label2() const { return label2_; }
    QLabel *Label4() const { return label4_; }
    QPushButton *CmdTab(int k) const { return cmdTab_[static_cast<std::size_t>(k)]; } // 1..5
    QPushButton *Command3(int i) const { return command3_[static_cast<std::size_t>(i)]; }
    QPushButton *Command4() const { return command4_; }
    QPushButton *Command2() const { return command2_; }
    QTableWidget *MSFlexGrid1() const { return griglia_; }

    int storicoScelto() const { return storico_; }
    bool costruito() const { return costruito_; }
    int righe() const { return righe_; }
    bool evidenziato(int k) const { return evidenzia_[static_cast<std::size_t>(k)]; }

    // The window's actions, as its controls run them.
    void scegliEstrazione(int indice); // an entry of the draw list
    void costruisci();                 // "CREA TABELLONE ANALITICO"
    void ordina(int i);                // 0 nearest first, 1 farthest first
    void evidenziaCelle(int k);        // CmdTab(k)
    void esporta();                    // "EPORTA IN UN FILE DI TESTO"

    // The number of numbers shown in a grid cell.
    int numeriCella(int riga, int colonna) const;

protected:
    void done(int r) override;

private:
    void VisualizzaGrid();
    void ColoraCelle(int k, bool evidenzia);

    CartellaProgramma cartella_;
    Estrazioni archivio_;
    int storico_ = 0;
    int nazionale_ = 1; // 0 "Inclusa", 1 "Esclusa"
    std::array<bool, 6> evidenzia_{};
    bool costruito_ = false;
    int righe_ = 0;
    bool discendente_ = false;

    QComboBox *combo1_ = nullptr;
    std::array<QRadioButton *, 2> option1_{};
    std::array<QLabel *, 8> label1_{};
    QPushButton *command1_ = nullptr;
    QLabel *label2_ = nullptr;
    QLabel *label4_ = nullptr;
    std::array<QPushButton *, 6> cmdTab_{};
    std::array<QPushButton *, 2> command3_{};
    QPushButton *command4_ = nullptr;
    QPushButton *command2_ = nullptr;
    QTableWidget *griglia_ = nullptr;
};

} // namespace karvel
