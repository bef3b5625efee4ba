#pragma once
// The combinations window: a sequence of up to fifty numbers chosen on the
// board, the play kinds, the wheels and the period; the scan of the archive
// (off the interface thread) into the work files Karvel06.Dat and
// Karvel11.Dat; the results page with the combinations found, their counts
// and a filter by kind; the table of one combination with its per-wheel
// figures, kept in Karvel06.Txt; and the browsing window opened at a draw of
// that table.

#include "analyses/motore/Combinazioni.h"
#include "analyses/motore/TabellaCombinazione.h"
#include "core/CartellaProgramma.h"
#include "core/PeriodoArchivio.h"
#include "widgets/EsecuzioneLunga.h"

#include <QDialog>
#include <array>
#include <map>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace karvel
{

class EtichettaCliccabile;
class FrecciaOrdine;
class PannelloAvanzamento;
class TabelloneNumeri;

class Form55 : public QDialog
{
    Q_OBJECT
public:
    explicit Form55(const CartellaProgramma &cartella, QWidget *parent = nullptr);
    ~Form55() override;

    // Controls, by the names of the window's design.
    EtichettaCliccabile *Label2(int n) const;                        // the board, 1..90
    QLabel *Label17(int i) const { return label17_[idx(i)]; }        // sequence cells 1..50
    QLabel *Label1(int i) const;                                     // the period and summary labels
    QLabel *Label8(int i) const { return label8_[idx(i)]; }          // 0 count of numbers; 1..6 counts by kind
    QCheckBox *Check1(int i) const { return check1_[idx(i)]; }       // 0 AMBETTO .. 6 TUTTE
    QCheckBox *Check3(int i) const { return check3_[idx(i)]; }       // search wheels 1..12
    QRadioButton *Option1(int i) const { return option1_[idx(i)]; }  // wheel of the results, 1..12
    QRadioButton *Option2(int i) const { return option2_[idx(i)]; }  // 0 Inclusa, 1 Esclusa
    QPushButton *Command1(int i) const { return command1_[idx(i)]; } // initial year - +
    QPushButton *Command2(int i) const { return command2_[idx(i)]; } // final year - +
    QListWidget *List1(int i) const { return list1_[idx(i)]; }
    FrecciaOrdine *Label4(int i) const { return label4_[idx(i)]; }
    FrecciaOrdine *Label5(int i) const { return label5_[idx(i)]; }
    QCheckBox *Check2() const { return check2_; }
    QComboBox *Combo1() const { return combo1_; }
    QPushButton *Command8(int i) const { return command8_[idx(i)]; }
    QPushButton *CmdShortCut(int i) const { return cmdShortCut_[idx(i)]; }
    QPushButton *Command9() const { return command9_; }
    QPushButton *Command7() const { return command7_; }
    QPushButton *Command4() const { return command4_; }
    QPushButton *Command5(int i) const { return command5_[idx(i)]; } // 1 ANALIZZA, 2 FINE
    QWidget *Frame3(int i) const { return frame3_[idx(i)]; }
    PannelloAvanzamento *Picture1() const { return picture1_; }
    // The results page.
    QLabel *Label9(int i) const { return label9_[idx(i)]; }
    QLabel *Label10(int i) const { return label10_[idx(i)]; }
    QLabel *Label12(int i) const { return label12_[idx(i)]; }
    QLabel *Label6(int i) const { return label6_[idx(i)]; }
    QRadioButton *Option3(int i) const { return option3_[idx(i)]; }
    QListWidget *List2() const { return list2_; }
    QTableWidget *MSFlexGrid1() const { return grid1_; }
    QTableWidget *MSFlexGrid2() const { return grid2_; }
    QPushButton *Command3() const { return command3_; }
    QPushButton *Command6() const { return command6_; }
    QPushButton *Image1() const { return image1_; }
    QPushButton *Command10() const { return command10_; } // hidden: writes the table as Report.Txt
    QWidget *Picture1Tabelle() const { return caricamento_; }

    // Window state.
    int TotaleScelti() const { return totaleScelti_; }
    bool scelto(int n) const { return numeriScelti_[idx(n)]; }
    int RuotaAnalizzata() const { return ruotaAnalizzata_; }
    int NazionaleEsclusa() const { return nazionaleEsclusa_; }
    int AnalisiEseguita() const { return analisiEseguita_; }
    int AmbettoAttivo() const { return ambettoAttivo_; }
    int UltimoStorico() const { return ultimoStorico_; }
    const QString &StringaTipi() const { return stringaTipi_; }
    int FiltroLista() const { return filtroLista_; }
    int ContaCombinazioni(int i) const { return contaCombinazioni_[idx(i)]; }
    // What the table hands the browsing window.
    int Pubblica() const { return pubblica_; }
    int RuotaDaVis() const { return ruotaDaVis_; }
    const QString &StringaNr() const { return stringaNr_; }

    // The actions of the buttons, as a click runs them.
    void clicNumero(int n);
    void AzzeraSequenza();
    void AggiornaNumGiocati();
    void analizza();         // "&ANALIZZA"
    void tabelleRisultati(); // "TABELLE RISULTATI"
    void tornaIndietro();    // "TORNA INDIETRO"
    void nuovaAnalisi();     // "NUOVA ANALISI"
    void CaricaList2();
    void costruisciTabella(int rigaLista);      // double-click on List2
    void mostraDiNuovo();                       // Command6
    void scriviReport();                        // Command10
    void apriEstrazione(int riga, int colonna); // double-click on MSFlexGrid1
    void incollaAppunti(int bottone);           // after the notes window closed with `bottone`
    bool inCorso() const { return esecuzione_.inCorso(); }
    void attendi() { esecuzione_.attendi(); }

signals:
    void scansioneTerminata();
    void tabellaCostruita();

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    static std::size_t idx(int i) { return static_cast<std::size_t>(i); }
    struct EsitoScansione {
        int64_t conteggio = 0;
        bool scritto = true;
    };
    struct EsitoTabella {
        combinazioni::TabellaCombinazione tabella;
        bool scritto = true;
    };

    QWidget *costruisciParametri();
    QWidget *costruisciRisultati();
    QWidget *costruisciPeriodo(QWidget *parent);
    void caricamento();
    void clicRuota(int i);
    void segnaNumero(int n, bool scelto);
    void impostaRuota(int i, bool spuntata);
    void CaricaList1(int k);
    void NumeroEstrazioni();
    void CaricaIntervalloFisso();
    void cambiaAnno(int k, int passo);
    void ordine(int k, bool discendente);
    void scegliRiga(int k, const QString &riga);
    void mostraEstrazione(int k, const RecordIndiceEstrazione *e);
    void scansioneFinita(const EsitoScansione &e);
    void scansioneFallita(const QString &messaggio);
    void mostraTabella(const EsitoTabella &e, const QString &combinazione);
    void fine();
    void cancellaFileLavoro();
    void preparaGriglie();
    // A draw at an end of the period: its storico, and its three labels' texts.
    struct EstrazioneMostrata {
        QString numero;
        QString data;
        QString testoStorico;
        int storico = 0;
    };
    void mostraEstremo(int k, const EstrazioneMostrata &e);
    void mostraTerna(const std::array<int, 3> &etichette, const EstrazioneMostrata &e);
    void mostraFisso(const RecordIndiceEstrazione *e);
    // The last draw of the period: the end of the fixed interval when that is on.
    const EstrazioneMostrata &finePeriodo() const;
    std::vector<int> sequenzaScelta() const;

    CartellaProgramma cartella_;
    IndiciArchivio indici_;
    EsecuzioneLunga esecuzione_;

    std::array<bool, 91> numeriScelti_{};
    int totaleScelti_ = 0;
    QString stringaTipi_;
    int ambettoAttivo_ = 0;
    int ruotaAnalizzata_ = RuotaTutte;
    int nazionaleEsclusa_ = 1;
    int analisiEseguita_ = 0;
    bool nuovaAnalisiAttiva_ = false;
    std::array<int, 2> annoLista_{};
    std::array<EstrazioneMostrata, 2> estremi_{}; // the first and last draw of the period
    EstrazioneMostrata fisso_;                    // the end of the fixed interval, when one is chosen
    int numeroEstrazioni_ = 0;
    int inizioRisultati_ = 0; // the first draw of the period the results were shown for
    std::array<bool, 2> discendente_{true, true};
    int ultimoAnno_ = 0;
    int ultimoStorico_ = 0;
    int filtroLista_ = 6;
    std::array<int, 7> contaCombinazioni_{};
    QStringList ambetti_; // List4Sh
    int ordineInverso_ = 0;
    int pubblica_ = 0;
    int ruotaDaVis_ = 0;
    QString stringaNr_;

    TabelloneNumeri *tabellone_ = nullptr;
    std::array<QLabel *, 51> label17_{};
    std::map<int, QLabel *> label1_;
    std::array<QLabel *, 7> label8_{};
    std::array<QCheckBox *, 7> check1_{};
    std::array<QCheckBox *, 13> check3_{};
    std::array<QRadioButton *, 13> option1_{};
    std::array<QRadioButton *, 2> option2_{};
    std::array<QPushButton *, 2> command1_{};
    std::array<QPushButton *, 2> command2_{};
    std::array<QListWidget *, 2> list1_{};
    std::array<FrecciaOrdine *, 2> label4_{};
    std::array<FrecciaOrdine *, 2> label5_{};
    QCheckBox *check2_ = nullptr;
    QComboBox *combo1_ = nullptr;
    std::array<QPushButton *, 2> command8_{};
    std::array<QPushButton *, 2> cmdShortCut_{};
    QPushButton *command9_ = nullptr;
    QPushButton *command7_ = nullptr;
    QPushButton *command4_ = nullptr;
    std::array<QPushButton *, 3> command5_{};
    std::array<QWidget *, 2> frame3_{};
    PannelloAvanzamento *picture1_ = nullptr;

    std::array<QLabel *, 13> label9_{};
    std::array<QLabel *, 51> label10_{};
    std::array<QLabel *, 4> label12_{};
    std::array<QLabel *, 7> label6_{};
    std::array<QRadioButton *, 7> option3_{};
    QListWidget *list2_ = nullptr;
    QTableWidget *grid1_ = nullptr;
    QTableWidget *grid2_ = nullptr;
    QPushButton *command3_ = nullptr;
    QPushButton *command6_ = nullptr;
    QPushButton *image1_ = nullptr;
    QPushButton *command10_ = nullptr;
    QWidget *caricamento_ = nullptr;
};

} // namespace karvel
