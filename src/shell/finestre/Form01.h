#pragma once
// The insertion window: the user dates the next draw (or accepts the date
// that automatic dating proposes), types its 55 numbers or pastes a published
// result, and archives it with "&ARCHIVIA". The checks of the date and of the
// numbers are made here, before the archiving is enabled.

#include "core/CartellaProgramma.h"
#include "core/Record.h"
#include "shell/motore/ControlliData.h"
#include "shell/motore/ControlliGriglia.h"

#include <QDate>
#include <QDialog>
#include <array>
#include <functional>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace karvel
{

class EtichettaCliccabile;

class Form01 : public QDialog
{
    Q_OBJECT
public:
    Form01(const CartellaProgramma &cartella, std::function<void()> aggiornaCaption, QWidget *parent = nullptr);

    // Links open through `apriCollegamento` when the main window sets it, in
    // the browser otherwise.
    std::function<void(const QString &)> apriCollegamento;

    // Controls, as tests and the main window reach them.
    QLineEdit *Text1(int k) const { return text1_[static_cast<std::size_t>(k - 1)]; } // 1..55
    QLineEdit *Text2(int i) const { return text2_[static_cast<std::size_t>(i)]; }     // 0 day, 1 month, 2 year
    QLabel *Label3(int i) const { return label3_[static_cast<std::size_t>(i)]; }
    QLabel *Label5(int i) const;
    QLabel *Label8() const { return label8_; }
    QPushButton *Command1() const { return command1_; }
    QPushButton *Command2() const { return command2_; }
    QPushButton *Command3() const { return command3_; }
    QPushButton *Command4() const { return command4_; }
    QPushButton *Command5(int i) const { return command5_[static_cast<std::size_t>(i)]; }
    QPushButton *Command7() const { return command7_; }
    QPushButton *Command9() const { return command9_; }
    QGroupBox *Frame3() const { return frame3_; }
    QPlainTextEdit *RichTextBox1() const { return richTextBox1_; }
    QLabel *Label10(int i) const;
    QLabel *Image3(int i) const;

    // Window state the archiving reads.
    bool InserimentoInCorso() const { return inserimentoInCorso_; }
    bool NuovoAnno() const { return nuovoAnno_; }
    QDate DataNuovaEstrazione() const { return dataNuovaEstrazione_; }

    // The paste road: load the clipboard into the paste box (a click on it),
    // and transfer the pasted draw to the grid.
    void RichTextBox1_Click();
    void Command7_Click();

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;
    void reject() override; // Esc and the close command: as "&FINE"

private:
    void costruisci();
    void Form_Load();

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command9_Click();
    void Label10_Click();
    void Label5_Click();

    void casellaCambiata(int k);
    void casellaEntrata(int k);
    void casellaLasciata(int k);
    void coloraCasella(int k, const QColor &sfondo, const QColor &testo, bool grassetto);
    GrigliaNumeri valoriGriglia() const;
    bool controllaGrigliaCompleta();
    void aggiornaArchivia();
    void svuotaAppunti();

    CartellaProgramma cartella_;
    std::function<void()> aggiornaCaption_;

    std::array<QLineEdit *, NumeriPerEstrazione> text1_{};
    std::array<QLineEdit *, 3> text2_{};
    std::array<QLabel *, 9> label3_{};
    std::array<EtichettaCliccabile *, 2> label5_{};
    std::array<EtichettaCliccabile *, 2> label10_{};
    std::array<EtichettaCliccabile *, 2> image3_{};
    std::array<QPushButton *, 2> command5_{};
    QLabel *label8_ = nullptr;
    QPushButton *command1_ = nullptr;
    QPushButton *command2_ = nullptr;
    QPushButton *command3_ = nullptr;
    QPushButton *command4_ = nullptr;
    QPushButton *command7_ = nullptr;
    QPushButton *command9_ = nullptr;
    QGroupBox *frame3_ = nullptr;
    QPlainTextEdit *richTextBox1_ = nullptr;

    // Window variables, reset by every load.
    int numeroEstrazioni_ = 0;
    RecordIndiceEstrazione ultimoIndice_;
    RecordEstrazione ultima_;
    bool controlloDoppi_ = false;
    bool controlloZeri_ = false;
    DataDigitata dataProposta_;
    QDate dataNuovaEstrazione_;
    bool nuovoAnno_ = false;
    QString annoSuccessivo_;
    bool avvisoDato_ = false;
    bool inserimentoInCorso_ = false;
    bool dataAccettata_ = false;
    bool grigliaPronta_ = false;
    bool archiviata_ = false;
    int casellaAttiva_ = 0; // the grid box entered and not yet left
    std::optional<QString> comandoFtp_;
};

} // namespace karvel
