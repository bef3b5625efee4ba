#pragma once
// The common method window: the frame every forecasting method window is made
// of. One configuration (the method's row of the method table, its fixed
// description, its tabs and hidden lists) gives the caption, the months, colpi
// and spy combos with their defaults, the archive caption, the play list, the
// result tabs, the buttons and the administrator extras.
//
// A method window derives from FinestraMetodo and overrides preparaRicerca():
// on the interface thread it reads and checks the parameters and returns the
// work to do; the frame runs that work off the interface thread (one run at a
// time, no closing meanwhile), moves the progress bar as the work reports,
// then shows the RisultatoRicerca it returns (mostraRisultato). A window that does not
// set `motore` in its configuration opens with ESEGUI LA RICERCA disabled.
//
// The frame also keeps RicercaEseguita and the lines it shows (risultato():
// the lists' widgets only show them), writes the play reminder and the
// statistics report from those lines (override righePromemoria and
// scriviReportStatistica for the windows with their own layout) and opens
// them in the text editor.

#include "core/Archivio.h"
#include "core/CartellaProgramma.h"
#include "core/Metodi.h"
#include "methods/common/motore/IndiceMesi.h"
#include "methods/common/motore/Progresso.h"

#include "methods/common/finestre/ListaRighe.h"
#include "widgets/EsecuzioneLunga.h"

#include <QDialog>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QTextEdit;
class QVBoxLayout;

namespace karvel
{

class EtichettaCliccabile;

// A work list of a run's result: its lines, and the number its counter tells
// when that is not the number of its lines (the cases analysed, which a
// method may choose among those listed).
struct ListaRisultato {
    QStringList righe;
    std::optional<qsizetype> conteggio = std::nullopt;
};

// What a run hands back: every text the window shows. Fields left unset keep
// what the window shows. A list is named by what the window's configuration
// gives it: a tab by its SchedaMetodo::indice, a work list by its place in
// ConfigurazioneFinestraMetodo::listeNascoste; a counter tells the list it
// stands over. A result that names a list the window lacks is a fault of the
// window's code: the run ends with a notice and nothing of it is shown.
struct RisultatoRicerca {
    bool completata = false;                             // normal end: RicercaEseguita becomes true
    QStringList avviso;                                  // shown in the notice box (up to three lines) when not empty
    std::optional<QStringList> listaGioco;               // the play list
    std::map<int, QStringList> schede;                   // SchedaMetodo::indice -> the lines of its list
    std::map<std::size_t, ListaRisultato> listeNascoste; // place in listeNascoste -> its lines
    std::optional<QString> stato;           // status text Text3 (default after a completed run: "Giocate valide ...")
    std::optional<QString> didascaliaGioco; // caption above the play list
};

// The work of one run, off the interface thread. It reports its progress with
// Avanzamento::imposta(valore, massimo) (the window shows it about 20 times a
// second) and may look at Avanzamento::interrotto(). It must use only what it
// captured (a copy or a shared pointer of the data), never the window's controls.
// An exception ends the run with a notice; the window stays usable.
using LavoroMetodo = std::function<RisultatoRicerca(Avanzamento &)>;

// A work list of the hidden panel Frame1Shadow: its object name, the caption
// above it and whether a counter beside the caption tells its lines. A run
// fills it by its place in the configuration.
struct ListaPannello {
    QString nome;
    QString caption;
    bool contatore = false;
};

// A result tab: its index (the label and list index of the window), its
// caption, and whether it can be chosen (layout A's third tab cannot).
struct SchedaMetodo {
    int indice = 0;
    QString caption;
    bool visibile = true;
};

struct RisultatoCorsa;

// A tab of layouts A and B, and the lines of a case run it shows (nullptr: it
// stays empty).
struct SchedaLayout {
    SchedaMetodo scheda;
    QStringList RisultatoCorsa::*righe = nullptr;
};

// What a method's layout makes of the common window: one row per LayoutMetodo.
struct DescrizioneLayout {
    LayoutMetodo layout;
    std::vector<SchedaLayout> schede; // the result tabs, left to right; none: the window gives its own
    int schedaEsegui = 0;             // the tab ESEGUI LA RICERCA chooses
    QString nomeListaGioco;           // the play list's object name
    // Layouts A and B: the parameters box, the status line Text3, the report
    // button CmdStampaReport and the administrator's panel and dialog
    // buttons.
    bool cornice = false;
    // The administrator's report button Command5 "STAMPA REPORT STATISTICA"
    // (the windows of their own layout): made only where this is set.
    bool reportAmministratore = false;
};
const DescrizioneLayout &descrizioneLayout(LayoutMetodo layout);

struct ConfigurazioneFinestraMetodo {
    Metodo metodo = Metodo::Fantasma;
    QString descrizione;     // the fixed read-only text Text1; empty: none
    QString didascaliaGioco; // caption above the play list (FANTASMA's Label3)
    QString titoloRisultati = QStringLiteral("Previsioni e statistiche:");
    // The two lines beside the months combo and the colpi combo: a heading and
    // the label next to the combo (the OMBRA windows have captions of their own).
    QString titoloMesi = QStringLiteral("ANALISI PERIODO STORICO:");
    QString testoMesi = QStringLiteral("Mesi da analizzare:");
    QString titoloColpi = QStringLiteral("COLPI DI GIOCO:");
    QString testoColpi = QStringLiteral("N° estrazioni da analizzare successive alla data della previsione: ");
    bool colpiAccantoAiMesi = false;                               // the colpi combo beside the months one, not under it
    QString testoPromemoria = QStringLiteral("STAMPA PROMEMORIA"); // caption of Command3
    QString rigaPromemoria;                                        // a line of the reminder before the play list; empty: none
    std::vector<SchedaMetodo> schede;                              // empty: the tabs of the method's layout
    std::optional<int> schedaEsegui;                               // tab chosen by ESEGUI; unset: the layout's
    // The work lists of the hidden panel: the first five side by side at the
    // top, the others at the bottom beside CHIUDI.
    std::vector<ListaPannello> listeNascoste;
    bool secondoPulsanteAmministratore = true; // Command6(1) beside Command6(0) (Form74 has one button)
    bool ricostruisciIndice = true;            // rebuild Karvel102.Dat when the window opens
    bool motore = false;                       // the window overrides preparaRicerca: ESEGUI enabled
    // How the width is shared between the left column (description,
    // parameters, play list) and the right one (result tabs, colonnaDestra()).
    int pesoSinistra = 2;
    int pesoDestra = 3;
};

// The configuration of a method from its row of the method table alone: the
// windows whose engines are not there yet open with it.
ConfigurazioneFinestraMetodo configurazioneBase(Metodo metodo);

class FinestraMetodo : public QDialog
{
    Q_OBJECT
public:
    FinestraMetodo(const CartellaProgramma &cartella, ConfigurazioneFinestraMetodo configurazione, QWidget *parent = nullptr);
    ~FinestraMetodo() override;

    // --- Controls, by the names the windows give them.
    QPushButton *Command1() const { return esegui_; }                                   // "ESEGUI LA RICERCA"
    QPushButton *Command2() const { return fine_; }                                     // "FINE"
    QPushButton *Command3() const { return promemoria_; }                               // "STAMPA PROMEMORIA"
    QPushButton *Command4(int i) const { return i == 0 ? calendario_ : combinazioni_; } // 0 calendar, 1 combinations
    QPushButton *Cmdhelp() const { return aiuto_; }
    QPushButton *CmdStampaReport() const { return stampaReport_; } // layouts A and B
    // Command5 "STAMPA REPORT STATISTICA" of Form70, Form72 and Form73 (shown
    // to the administrator only); nullptr in the other windows, which have none.
    QPushButton *pulsanteReportAmministratore() const { return reportAmministratore_; }
    // Command6(0) shows the hidden panel, Command6(1) opens the parameter dialog (administrator only).
    QPushButton *Command6(int i) const { return i == 0 ? mostraPannello_ : dialogo_; }
    QPushButton *pulsanteChiudiPannello() const { return chiudiPannello_; } // "CHIUDI" of Frame1Shadow
    QLabel *etichettaArchivio() const { return archivioLabel_; }            // Label1(0)
    // The line of the archive caption: a window adds there what goes with it
    // (the OMBRA window's draw count), after the caption.
    QHBoxLayout *rigaArchivio() const { return rigaArchivio_; }
    QTextEdit *Text1() const { return descrizione_; }
    QLineEdit *Text3() const { return stato_; }
    QComboBox *comboMesi() const { return mesi_; }
    QComboBox *comboColpi() const { return colpi_; }
    QComboBox *comboSpia() const { return spia_; }
    QProgressBar *ProgressBar1() const { return progresso_; }
    ListaRighe *listaGioco() const { return listaGioco_; }
    QLabel *didascaliaGioco() const { return didascaliaGiocoLabel_; }
    ListaRighe *listaScheda(int indice) const;
    EtichettaCliccabile *etichettaScheda(int indice) const;
    QFrame *frameScheda(int indice) const;
    // The work list at `posizione` of the configuration's listeNascoste, the
    // caption over it and its counter (nullptr: no such list, or no counter).
    ListaRighe *listaNascosta(std::size_t posizione) const;
    QLabel *didascaliaNascosta(std::size_t posizione) const;
    QLabel *contatore(std::size_t posizione) const;
    QFrame *Frame1Shadow() const { return pannello_; }
    QMenuBar *barraMenu() const { return menu_; }
    // Where a method puts its own parameter controls (inside "Parametri di ricerca:").
    QVBoxLayout *areaParametri() const { return areaParametri_; }
    // The right-hand column beside the parameters and the play list: the
    // result tabs, or the views of a window with a layout of its own. Made at
    // the first call.
    QVBoxLayout *colonnaDestra();

    // --- State.
    const CartellaProgramma &cartella() const { return cartella_; }
    const DescrizioneMetodo &metodo() const { return metodo_; }
    const ConfigurazioneFinestraMetodo &configurazione() const { return config_; }
    bool RicercaEseguita() const { return ricercaEseguita_; }
    // What the window shows of the runs: each list as the last run that set it
    // gave it (a later run that leaves a field unset keeps the earlier lines).
    const RisultatoRicerca &risultato() const { return risultato_; }
    const QStringList &righeGioco() const;
    const QStringList &righeScheda(int indice) const; // empty: no such tab
    // The status text Text3 shows (empty in a window without it).
    const QString &statoMostrato() const { return statoMostrato_; }
    // The caption above the play list.
    QString testoDidascaliaGioco() const { return risultato_.didascaliaGioco.value_or(QString()); }
    bool ricercaInCorso() const { return esecuzione_->inCorso(); }
    bool amministratore() const { return amministratore_; }
    int scheda() const { return scheda_; }
    // The archive as loaded when the window opened, and its month index.
    std::shared_ptr<const Estrazioni> archivio() const { return archivio_; }
    const IndiceMesi &indiceMesi() const { return indice_; }
    // The combos' values as numbers (Val of their text: 0 for an empty or non-numeric text).
    int valoreMesi() const;
    int valoreColpi() const;
    int valoreSpia() const;

    // Gives the shown window's parameters the height they lack, so that they
    // need no scrolling, when the window can then still stand in
    // `disponibile` pixels (the usable height of the screen less the caption
    // bar and borders, BordiFinestra; done once the window is first shown);
    // otherwise the parameters scroll.
    void adattaAltezza(int disponibile);

    // Rebuilds Karvel102.Dat from the archive and keeps the new index (the OMBRA
    // window does it at the start of every search). False, with one notice,
    // when the file could not be written; the index in memory is rebuilt anyway.
    bool aggiornaIndiceMesi();

    // --- Commands, as the buttons run them.
    void EseguiRicerca();       // ESEGUI LA RICERCA
    void ColoraTab(int indice); // chooses a tab: yellow label, only its frame visible
    void PromemoriaGioco();     // STAMPA PROMEMORIA
    void ReportStatistica();    // the statistics report

signals:
    // A run ended (normally or not); the results are shown.
    void ricercaTerminata();

protected:
    // The run's parameters, read and checked on the interface thread. Nothing
    // ends the run here (after a notice, or silently). Default: no engine.
    virtual std::optional<LavoroMetodo> preparaRicerca();
    // Called by preparaRicerca on a stop that leaves "RICERCA IN CORSO....." in
    // Text3 (the status text is otherwise put back as it was).
    void lasciaStatoRicerca();
    // Shows the result; the default keeps its lists (risultato()) and shows
    // them in the play list, the tabs, the hidden lists and their counters,
    // then the status text.
    virtual void mostraRisultato(const RisultatoRicerca &esito);
    // Sets the caption above the play list (shown when not empty) outside a run.
    void mostraDidascaliaGioco(const QString &testo);
    // The lines of "Report.Txt"; default: the layout A and B reminder.
    virtual QStringList righePromemoria() const;
    // Writes and opens the statistics report; default: the chosen tab of layouts A and B.
    virtual void scriviReportStatistica();
    // Writes `righe` into the file `nome` of the program folder and opens it
    // in the editor; a file that cannot be written gives one notice, and
    // nothing is opened. An empty `righe` writes nothing.
    bool scriviEApri(const QString &nome, const QStringList &righe);
    // The statistics report of every tab that can be chosen, each tab's lines
    // under its caption, after `intestazione`; nothing when the first tab has
    // no lines.
    void scriviReportSchede(const QString &intestazione);
    // Gives a tab a new caption, on its label and in the reports.
    void rinominaScheda(int indice, const QString &caption);

    void closeEvent(QCloseEvent *event) override;
    void reject() override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void costruisci();
    void caricamento();
    void avviaLavoro(LavoroMetodo lavoro);
    void fineLavoro(RisultatoRicerca esito);
    void aggiornaComandi();
    void copriCorpo();
    void mostraProgresso(int valore, int massimo);
    void mostraFase(int fase);
    void conserva(const RisultatoRicerca &esito);
    void mostraStato(const QString &testo);

    CartellaProgramma cartella_;
    ConfigurazioneFinestraMetodo config_;
    const DescrizioneMetodo &metodo_;
    const DescrizioneLayout &layout_;
    std::shared_ptr<const Estrazioni> archivio_;
    IndiceMesi indice_;
    bool ricercaEseguita_ = false;
    RisultatoRicerca risultato_;
    bool amministratore_ = false;
    int scheda_ = 0;
    QString statoMostrato_;
    QString statoPrimaDellaRicerca_;
    bool lasciaStato_ = false;
    QString erroreCaricamento_;
    bool erroreMostrato_ = false;
    EsecuzioneLunga *esecuzione_ = nullptr;

    QMenuBar *menu_ = nullptr;
    QLabel *archivioLabel_ = nullptr;
    QHBoxLayout *rigaArchivio_ = nullptr;
    QTextEdit *descrizione_ = nullptr;
    QGroupBox *parametri_ = nullptr;
    QWidget *scorrimentoParametri_ = nullptr;
    bool altezzaAdattata_ = false;
    QVBoxLayout *areaParametri_ = nullptr;
    QHBoxLayout *corpo_ = nullptr;
    QVBoxLayout *destra_ = nullptr;
    QComboBox *mesi_ = nullptr;
    QComboBox *colpi_ = nullptr;
    QComboBox *spia_ = nullptr;
    QLabel *didascaliaGiocoLabel_ = nullptr;
    ListaRighe *listaGioco_ = nullptr;
    QLineEdit *stato_ = nullptr;
    std::map<int, EtichettaCliccabile *> etichette_;
    std::map<int, QFrame *> frame_;
    std::map<int, ListaRighe *> liste_;
    std::vector<ListaRighe *> nascoste_;
    std::vector<QLabel *> didascalieNascoste_;
    std::vector<QLabel *> contatori_; // nullptr: the list has no counter
    QFrame *pannello_ = nullptr;
    QProgressBar *progresso_ = nullptr;
    QPushButton *esegui_ = nullptr;
    QPushButton *fine_ = nullptr;
    QPushButton *promemoria_ = nullptr;
    QPushButton *calendario_ = nullptr;
    QPushButton *combinazioni_ = nullptr;
    QPushButton *aiuto_ = nullptr;
    QPushButton *stampaReport_ = nullptr;
    QPushButton *reportAmministratore_ = nullptr;
    QPushButton *mostraPannello_ = nullptr;
    QPushButton *dialogo_ = nullptr;
    QPushButton *chiudiPannello_ = nullptr;
};

// Fills a list in one go, replacing its lines.
void riempiLista(QListWidget *lista, const QStringList &righe);

} // namespace karvel
