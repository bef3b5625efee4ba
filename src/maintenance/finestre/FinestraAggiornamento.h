#pragma once
// What the two update windows share: the last archived draw, the date of the
// source's last draw, the description, the list of the draws appended, the
// draw panel that shows a listed draw, the count and the two buttons. The
// update from the web adds its row of step lamps.

#include "core/CartellaProgramma.h"
#include "maintenance/motore/AggiornamentoArchivio.h"

#include <QDialog>
#include <array>
#include <functional>

class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QVBoxLayout;

namespace karvel
{

class FinestraAggiornamento : public QDialog
{
    Q_OBJECT
public:
    QLabel *Label1(int i) const { return label1_[static_cast<std::size_t>(i)]; }
    QLabel *Label2(int ruota) const { return label2_[static_cast<std::size_t>(ruota)]; } // 1..11
    QLabel *Label3(int i) const { return label3_[static_cast<std::size_t>(i)]; }         // 1..55
    QLabel *Label4(int i) const { return label4_[static_cast<std::size_t>(i)]; }         // 0..5
    QLabel *Label5(int i) const { return label5_[static_cast<std::size_t>(i)]; }
    QLabel *Text1() const { return text1_; }
    QListWidget *List1() const { return list1_; }
    QGroupBox *Frame1() const { return frame1_; }
    QPushButton *Command1() const { return command1_; }
    QPushButton *Command2() const { return command2_; }

    // Shows draw `storico` of the archive in the draw panel (the list's click).
    void mostraEstrazione(int storico);

protected:
    FinestraAggiornamento(const CartellaProgramma &cartella, std::function<void()> aggiornaCaption, QWidget *parent);

    // Fills the texts the load step sets.
    void caricaTesti(const QString &etichettaSorgente, const QString &dataSorgente, const QString &descrizione);
    // Where the web update puts its lamps, between the list and the buttons.
    QVBoxLayout *zonaPassi() const { return zonaPassi_; }

    // Shows the outcome of a run: the list and count, the caption, the notices.
    // `messaggioEseguito` is the success notice; true on success.
    bool mostraEsito(const EsitoAggiornamento &esito, const QString &messaggioEseguito, bool righeMancanzaInAlto);

    // While a run is under way the window does not close.
    void reject() override;
    void closeEvent(QCloseEvent *event) override;

    CartellaProgramma cartella_;
    std::function<void()> aggiornaCaption_;
    bool inCorso_ = false;

private:
    void listaCliccata();

    std::array<QLabel *, 2> label1_{};
    std::array<QLabel *, 12> label2_{};
    std::array<QLabel *, 56> label3_{};
    std::array<QLabel *, 6> label4_{};
    std::array<QLabel *, 2> label5_{};
    QLabel *text1_ = nullptr;
    QListWidget *list1_ = nullptr;
    QGroupBox *frame1_ = nullptr;
    QPushButton *command1_ = nullptr;
    QPushButton *command2_ = nullptr;
    QVBoxLayout *zonaPassi_ = nullptr;
};

} // namespace karvel
