#pragma once
// Browsing and correction of archived draws. A draw is found through the
// list of years and the list of a year's draws, or by its storico in a
// combo box; its 55 numbers fill a grid of cells. In consultation mode the
// cells can be highlighted and the notes are at hand; in correction mode the
// numbers can be edited and written back into that one draw record.

#include "core/CartellaProgramma.h"
#include "core/Dominio.h"
#include "core/Record.h"
#include "shell/motore/Consultazione.h"
#include "widgets/PulsantiAppunti.h"

#include <QDialog>
#include <array>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedLayout;

namespace karvel
{

class EtichettaCliccabile;

class Form02 : public QDialog
{
    Q_OBJECT
public:
    // The mode: 2 = correction, anything else = consultation (0 when the main
    // window never set it). The opener of the registry keeps the main window's
    // last mode for every later opening, whoever opens it.
    enum Modo { Consultazione = 1, Correzione = 2 };

    explicit Form02(const CartellaProgramma &cartella, int modo = 0, QWidget *parent = nullptr);

    // The open-at-a-draw request of the combinations window: shows draw
    // `storico` and colours red the cells of wheel `ruota` (1..11) whose
    // number is in `stringaNr` (3-character groups, one number each). Call
    // before showing the window.
    void mostraRichiesta(int storico, int ruota, const QString &stringaNr);

    bool inCorrezione() const { return correzione_; }
    bool listaEstrazioni() const { return listaEstrazioni_; }
    int ordine() const { return ordine_; }
    bool estrazioneMostrata() const { return mostrata_; }
    const RecordEstrazione &estrazione() const { return record_; }
    // Values and highlights of the 55 cells (what the per-wheel notes store).
    CelleEstrazione celle() const;

    QListWidget *List1() const { return list1_; }
    QLabel *Label2(int i) const { return label2_[static_cast<std::size_t>(i)]; }
    // Values of the shown draw: 1 number in year, 3 date, 5 storico, 8 ordinal in month.
    QLabel *Label3(int i) const;
    QLabel *Label6() const { return label6_; }
    // 0 the down arrow (newest first), 1 the up arrow (oldest first).
    EtichettaCliccabile *Label7(int i) const { return label7_[static_cast<std::size_t>(i)]; }
    QLineEdit *Text1(int i) const { return cella_[static_cast<std::size_t>(i - 1)]; }
    QPushButton *Command(int n) const { return comando_[static_cast<std::size_t>(n)]; } // Command1 .. Command8
    QComboBox *Combo1() const { return combo1_; }
    QRadioButton *Option1(int i) const { return option1_[static_cast<std::size_t>(i - 1)]; }
    QRadioButton *Option2(int i) const { return option2_[static_cast<std::size_t>(i - 1)]; }
    QGroupBox *Frame2(int i) const { return frame2_[static_cast<std::size_t>(i)]; }
    PulsantiAppunti *FrameAppuntii() const { return appunti_; }
    QPushButton *NCmdAppunti(int i) const { return nCmdAppunti_[static_cast<std::size_t>(i)]; }

    // The colour state of a cell.
    enum ColoreCella { Blu, Giallo, Rosso };
    ColoreCella coloreCella(int i) const { return colore_[static_cast<std::size_t>(i - 1)]; }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void CaricaAnni();
    void caricaEstrazioniAnno();
    void CaricaList1();
    void selezionaEstrazione(int riga);
    void Visualizza(const RecordEstrazione &r);
    void Pulisci();
    void tornaAgliAnni();
    void cambiaOrdine(int i);
    void cambiaModalita(int i);
    void CaricaCombo1();
    void caricaDaCombo();
    void iniziaModifica();
    void archiviaModifica();
    void cliccaCella(int i);
    void lasciaCella(int i);
    void coloraCella(int i, ColoreCella c);
    RecordEstrazione leggiEstrazione(int storico) const;
    std::array<int, NumeriPerEstrazione> valoriCelle() const;

    CartellaProgramma cartella_;
    bool correzione_ = false;
    bool listaEstrazioni_ = false;
    int ordine_ = OrdineRecenti;
    IntervalloAnni anni_;
    int annoCaricato_ = 0;
    int numeroEstrazioni_ = 0;
    RecordEstrazione record_;
    bool mostrata_ = false;
    bool modifica_ = false;
    std::array<int, NumeriPerEstrazione> riferimento_{};

    QListWidget *list1_ = nullptr;
    std::array<QLabel *, 2> label2_{};
    std::array<QLabel *, 4> valore_{}; // Label3(1), (3), (5), (8)
    QLabel *label6_ = nullptr;
    std::array<EtichettaCliccabile *, 2> label7_{};
    std::array<QLineEdit *, NumeriPerEstrazione> cella_{};
    std::array<ColoreCella, NumeriPerEstrazione> colore_{};
    std::array<QPushButton *, 9> comando_{};
    QComboBox *combo1_ = nullptr;
    std::array<QRadioButton *, 2> option1_{};
    std::array<QRadioButton *, 2> option2_{};
    std::array<QGroupBox *, 4> frame2_{};
    QStackedLayout *pila_ = nullptr;
    PulsantiAppunti *appunti_ = nullptr;
    QFrame *nFrameAppunti_ = nullptr;
    std::array<QPushButton *, 2> nCmdAppunti_{};
};

} // namespace karvel
