#pragma once
// Year export: one year's draws by wheel in a grid, put in either order and
// written to "Stampe/Estrazioni <year>.Txt".

#include "core/CartellaProgramma.h"
#include "core/Record.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QPushButton;
class QTableWidget;

namespace karvel
{

class Form17 : public QDialog
{
    Q_OBJECT
public:
    explicit Form17(const CartellaProgramma &cartella, QWidget *parent = nullptr);

    QComboBox *Combo1() const { return combo1_; }
    QCheckBox *Check1(int i) const { return check1_[static_cast<std::size_t>(i)]; } // 0 = all, 1..11 wheels
    QPushButton *Command1() const { return command1_; }
    QPushButton *Command2() const { return command2_; }
    QPushButton *Command3(int i) const { return command3_[static_cast<std::size_t>(i)]; } // 0 ascending, 1 descending
    QPushButton *Command4() const { return command4_; }
    QTableWidget *MSFlexGrid1() const { return grid_; }

    // "CARICA ESTRAZIONI": the chosen year with the ticked wheels.
    void caricaEstrazioni();
    // The order buttons: 0 the year's first draw on top, 1 its last.
    void ordina(int i);
    // "ESPORTA IN UN FILE DI TESTO": writes what the grid shows.
    void esporta();
    // The path of the last export written (empty before).
    const QString &ultimoFile() const { return ultimoFile_; }

protected:
    void done(int risultato) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void CaricaCombo1();
    void scegliAnno();
    void invertiRuote();
    void VisualizzaGrid(int primo, int ultimo, int passo);
    void larghezzeColonne();

    CartellaProgramma cartella_;
    QComboBox *combo1_ = nullptr;
    std::array<QCheckBox *, 12> check1_{};
    QPushButton *command1_ = nullptr;
    QPushButton *command2_ = nullptr;
    std::array<QPushButton *, 2> command3_{};
    QPushButton *command4_ = nullptr;
    QTableWidget *grid_ = nullptr;

    int primoStorico_ = 0;
    int ultimoStorico_ = 0;
    QString codaVersione_;
    int caricate_ = 0;
    QString ultimoFile_;
};

} // namespace karvel
