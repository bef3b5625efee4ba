/*
 * Declares the called-numbers dialog as a QDialog. Its controls are created by private builder
 * methods and reached through accessors that index fixed arrays with the design's own index. Work
 * is started through the EsecuzioneLunga member. The run's outcome comes back as an Esecuzione,
 * which pairs the result with the archive it was computed on, and calcoloFinito receives it.
 * closeEvent and reject are overridden so the window can take part in deciding when it closes
 * while a run is under way. inCorso and attendi let outside code query the run or block on it.
 */
#pragma once
// The called-numbers window: the range of capigioco, the wheel, the period
// and the draws examined after each sortita; the summary of the run, the
// called numbers of a capogioco and the detail of one called number; and the
// panel that takes the capigioco from whole recent draws.

#include "analyses/motore/CalcoloChiamati.h"
#include "analyses/motore/ParametriChiamati.h"
#include "analyses/motore/SelezioneEstrazioni.h"
#include "core/CartellaProgramma.h"
#include "core/PeriodoArchivio.h"
#include "widgets/EsecuzioneLunga.h"

#include <QDialog>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace karvel
{

class PannelloAvanzamento;

class Form50 : public QDialog
{
    Q_OBJECT
public:
    // Stores a copy of the program folder in cartella_, because the member is held by value rather
    // than by reference.
    explicit Form50(const CartellaProgramma &cartella, QWidget *parent = nullptr);
    ~Form50() override;

    // Controls, by the names of the window's design.
    QComboBox *Combo1(int i) const { return combo1_[idx(i)]; }
    // option1_ has 13 slots for the indices 1..12. Slot 0 exists only so the design index can be
    // passed through idx unchanged.
    QRadioButton *Option1(int i) const { return option1_[idx(i)]; } // 1..12
    QRadioButton *Option5(int i) const { return option5_[idx(i)]; }
    // label2_ has 16 slots, so every index from 0 to 15 is a real control. This differs from the
    // 1-based groups.
    QLabel *Label2(int i) const { return label2_[idx(i)]; } // 0..15
    QComboBox *Combo2(int i) const { return combo2_[idx(i)]; }
    QComboBox *Combo3(int i) const { return combo3_[idx(i)]; }
    QPushButton *Command5(int i) const { return command5_[idx(i)]; }
    QPushButton *Command1(int i) const { return command1_[idx(i)]; }
    QPushButton *Command6(int i) const { return command6_[idx(i)]; }
    QComboBox *Combo4() const { return combo4_; }
    QRadioButton *Option2(int i) const { return option2_[idx(i)]; }
    QRadioButton *Option3(int i) const { return option3_[idx(i)]; }
    QRadioButton *Option4(int i) const { return option4_[idx(i)]; }
    QPushButton *Command17() const { return command17_; }
    QPushButton *Command13() const { return command13_; }
    QPushButton *Command15() const { return command15_; }
    QPushButton *Command14() const { return command14_; }
    QPushButton *CmdShortCut(int i) const { return cmdShortCut_[idx(i)]; }
    QListWidget *List1() const { return list1_; }
    QListWidget *List2() const { return list2_; }
    QListWidget *List3() const { return list3_; }
    QTableWidget *MSFlexGrid1() const { return grid_; }
    QLabel *Label16() const { return label16_; }
    QWidget *Frame1() const { return frame1_; }
    PannelloAvanzamento *Picture2() const { return picture2_; }
    QProgressBar *ProgressBar1() const { return progressBar1_; }
    // The whole-draws panel.
    QWidget *Frame5() const { return frame5_; }
    // check2_, label10_ and label11_ each have 13 slots, so they follow the same 1..12 scheme as
    // option1_.
    QCheckBox *Check2(int i) const { return check2_[idx(i)]; } // 1..12
    QLabel *Label10(int i) const { return label10_[idx(i)]; }
    QLabel *Label11(int i) const { return label11_[idx(i)]; }
    // label12_ has 61 slots, so the indices 1..60 map directly and slot 0 is spare.
    QLabel *Label12(int i) const { return label12_[idx(i)]; } // 1..60
    QLabel *Label9(int i) const { return label9_[idx(i)]; }
    QPushButton *Command9(int i) const { return command9_[idx(i)]; }
    QPushButton *Command19() const { return command19_; }
    QPushButton *Command20() const { return command20_; }
    QListWidget *List5() const { return list5_; }

    // Window variables.
    int RuotaAnalisi() const { return ruotaAnalisi_; }
    int ModoPeriodo() const { return modoPeriodo_; }
    int EstrazioneIniziale() const { return estrazioneIniziale_; }
    int EstrazioneFinale() const { return estrazioneFinale_; }
    int SogliaEsito() const { return sogliaEsito_; }
    int TotaleEstrazioni() const { return totaleEstrazioni_; }
    int UltimoAnno() const { return ultimoAnno_; }
    // Reports the state of esecuzione_. While it is true, the window's handlers can test it before
    // starting new work.
    bool inCorso() const { return esecuzione_.inCorso(); }
    // Waits for the run under way and delivers its end (tests).
    void attendi() { esecuzione_.attendi(); }

    // The analysis (as "&ANALIZZA"); it runs in the background and ends in
    // calcoloTerminato.
    void CalcolaChiamati();
    void OrdinaList1();
    void ClearGrid1();
    void CalcolaNrEstrazioni();

signals:
    // Emitted when a run started by CalcolaChiamati has delivered its result to the window.
    void calcoloTerminato();

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    // Converts the design index straight to an array position, with no offset and no bounds check.
    // Callers must therefore pass an index below the array's size. This is why each 1-based array
    // is declared one slot longer than its highest index.
    static std::size_t idx(int i) { return static_cast<std::size_t>(i); }
    // The background run's answer. The archive is held by a shared_ptr to const, so it stays alive
    // after the worker ends and can be kept for the detail of one called number.
    struct Esecuzione {
        chiamati::RisultatoChiamati risultato;
        std::shared_ptr<const chiamati::ArchivioChiamati> archivio;
    };

    QWidget *costruisciPrincipale();
    QWidget *costruisciRisultati();
    QWidget *costruisciPannello();
    void caricamento();
    void CaricaCombo3(int k);
    void annoLasciato(int k);
    void capogiocoLasciato(int k);
    void sogliaCambiata();
    void sogliaLasciata();
    void CaricaEstremiFisso();
    void VisOpzioni();
    void impostaModo(int modo);
    void spinner(QLabel *etichetta, int passo, int minimo, int massimo, int sottoMinimo, int sopraMassimo);
    void applica();
    void fine();
    // Receives the Esecuzione the background run produced, so the window sees the result and the
    // archive together.
    void calcoloFinito(const Esecuzione &e);
    void mostraRiepilogo();
    void clicList1();
    void clicList2();
    void apriPannello();
    void coloraRiga(int i);
    void seleziona();
    void chiudiPannello();
    void cambiaPercentuale(int passo);
    void avvisoAccesso(CausaErrore causa);
    chiamati::ParametriCalcolo parametriDaiControlli() const;
    void abilitaComandi(bool abilitati);

    CartellaProgramma cartella_;
    IndiciArchivio indici_;
    chiamati::ParametriChiamati parametri_;

    // Window variables start from these defaults: wheel 1, a threshold of 50, and no period or
    // total until the window loads them.
    int ruotaAnalisi_ = 1;
    int modoPeriodo_ = 0;
    int estrazioneIniziale_ = 0;
    int estrazioneFinale_ = 0;
    int estrazioniDopoSortita_ = 0;
    int ripetutiInclusi_ = 1;
    // The ordering key and direction selected in the controls are held separately from the pair
    // last applied.
    int chiaveOrdine_ = 2;
    int versoOrdine_ = 0;
    int chiaveOrdineApplicata_ = 0;
    int versoOrdineApplicato_ = 0;
    int sogliaEsito_ = 50;
    int ultimoAnno_ = 0;
    int totaleEstrazioni_ = 0;
    int capogiocoScelto_ = 0;
    int chiamatoScelto_ = 0;
    chiamati::InizioCapogioco inizioCapogioco_{};
    std::vector<chiamati::RigaRiepilogo> righe_;

    EsecuzioneLunga esecuzione_;
    // Holds a ParametriCalcolo, the same type that parametriDaiControlli builds from the controls.
    // The parameters of a run can therefore be kept apart from later edits to the controls.
    chiamati::ParametriCalcolo inEsecuzione_;
    std::shared_ptr<const chiamati::ArchivioChiamati> archivioCalcolo_; // the archive of the last run, for the detail

    // The control arrays start as nulls through value-initialisation, and the builder methods fill
    // them.
    std::array<QComboBox *, 2> combo1_{};
    std::array<QRadioButton *, 13> option1_{};
    std::array<QRadioButton *, 3> option5_{};
    std::array<QLabel *, 16> label2_{};
    std::array<QComboBox *, 2> combo2_{};
    std::array<QComboBox *, 2> combo3_{};
    std::array<QPushButton *, 2> command5_{};
    std::array<QPushButton *, 2> command1_{};
    std::array<QPushButton *, 2> command6_{};
    QComboBox *combo4_ = nullptr;
    std::array<QRadioButton *, 3> option2_{};
    std::array<QRadioButton *, 2> option3_{};
    std::array<QRadioButton *, 2> option4_{};
    QPushButton *command17_ = nullptr;
    QPushButton *command13_ = nullptr;
    QPushButton *command15_ = nullptr;
    QPushButton *command14_ = nullptr;
    std::array<QPushButton *, 3> cmdShortCut_{};
    QListWidget *list1_ = nullptr;
    QListWidget *list2_ = nullptr;
    QListWidget *list3_ = nullptr;
    QTableWidget *grid_ = nullptr;
    QLabel *label16_ = nullptr;
    QWidget *frame1_ = nullptr;
    PannelloAvanzamento *picture2_ = nullptr;
    QProgressBar *progressBar1_ = nullptr;

    QWidget *frame5_ = nullptr;
    std::array<QCheckBox *, 13> check2_{};
    std::array<QLabel *, 13> label10_{};
    std::array<QLabel *, 13> label11_{};
    std::array<QLabel *, 61> label12_{};
    // label9_ has 19 slots, so the design indices up to 18 can be used unchanged.
    std::array<QLabel *, 19> label9_{};
    std::array<QPushButton *, 2> command9_{};
    QPushButton *command19_ = nullptr;
    QPushButton *command20_ = nullptr;
    QListWidget *list5_ = nullptr;
    // One flag per row index, sized like check2_, so index i of both arrays refers to the same
    // row.
    std::array<bool, 13> rigaValida_{};
};

} // namespace karvel
