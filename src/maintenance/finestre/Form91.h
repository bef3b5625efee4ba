#pragma once
// Complete rebuild window: every archive and statistics file made anew from
// the text archive Archivio.Txt, with the seven steps ticked as they end and
// two progress bars for the group and pair statistics.

#include "core/CartellaProgramma.h"
#include "maintenance/motore/RicostruzioneArchivi.h"

#include <QDialog>
#include <QElapsedTimer>
#include <array>
#include <functional>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;

namespace karvel
{

// What the rebuild told and the window has still to draw.
struct AvanzamentoRicostruzione {
    enum Tipo { PassoEseguito, BarraGruppi, BarraAmbi };
    Tipo tipo;
    int valore;  // step 1..7, or the bar's position
    int massimo; // the bar's maximum (0 for a step)
};

class Form91 : public QDialog
{
    Q_OBJECT
public:
    // `aggiornaCaption` rewrites the main window's caption after a rebuild.
    // When Archivio.Txt is missing the window tells so before it opens and
    // offers "FINE" alone.
    Form91(const CartellaProgramma &cartella, std::function<void()> aggiornaCaption, QWidget *parent = nullptr);

    QTextEdit *Text1() const { return text1_; }
    QLabel *Label4(int i) const { return label4_[static_cast<std::size_t>(i)]; }
    QLabel *Label3() const { return label3_; }
    QLabel *Picture1(int step) const { return spunte_[static_cast<std::size_t>(step)]; } // step 1..7
    QProgressBar *ProgressBar1() const { return barraGruppi_; }
    QProgressBar *ProgressBar2() const { return barraAmbi_; }
    QPushButton *Command1() const { return command1_; }
    QPushButton *Command2() const { return command2_; }

    bool inCorso() const { return inCorso_; }

protected:
    void reject() override;
    void closeEvent(QCloseEvent *event) override;

private:
    void eseguiRicostruzione();
    void avanza(const AvanzamentoRicostruzione &a);
    void azzeraAvanzamento();
    bool tempoDiDisegnare();
    void applicaAvanzamento();
    void mostraEsito(const EsitoRicostruzione &esito);
    void avvisoManca(const QString &file);

    CartellaProgramma cartella_;
    std::function<void()> aggiornaCaption_;
    bool inCorso_ = false;
    QElapsedTimer ultimoDisegno_;
    std::vector<AvanzamentoRicostruzione> inAttesa_; // progress not drawn yet

    QTextEdit *text1_ = nullptr;
    std::array<QLabel *, 3> label4_{};
    QLabel *label3_ = nullptr;
    std::array<QLabel *, 8> spunte_{}; // index 1..7
    QProgressBar *barraGruppi_ = nullptr;
    QProgressBar *barraAmbi_ = nullptr;
    QPushButton *command1_ = nullptr;
    QPushButton *command2_ = nullptr;
};

} // namespace karvel
