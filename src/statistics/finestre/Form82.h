/*
 * Declares the three-page dialog that shows the frequencies and delays of the 90 numbers. Its
 * widgets are kept in fixed arrays indexed by the numbers of their old control arrays, and public
 * accessors named after those controls expose them. The page procedures are public so that they
 * can be driven directly, and the state is grouped by the page that fills it. Several arrays have
 * one slot more than their highest index, so 1-based indices land directly and slot 0 goes unused.
 */
#pragma once
// "Frequenze & Ritardi: analisi parametrica delle frequenze e dei ritardi di
// sortita": for the wheel, the period and the month of settings record 80,
// the frequency, current delay and historic delay of the 90 numbers. Three
// pages: the table of the 90 numbers of one wheel, the top numbers of every
// wheel, and the analysis of one number with its hand-offs to the windows
// about that number (records 84, 88, 89).

#include "core/CartellaProgramma.h"
#include "statistics/motore/AnalisiNumero.h"
#include "statistics/motore/AnalisiParametrica.h"
#include "statistics/motore/ParametriAnalisi.h"

#include <QDialog>
#include <array>
#include <map>
#include <vector>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTimer;

namespace karvel
{

class CellaNumero;
class EtichettaCliccabile;
class FrecciaOrdine;

class Form82 : public QDialog
{
    Q_OBJECT
public:
    explicit Form82(const CartellaProgramma &cartella, QWidget *parent = nullptr);

    // The parameters in force (record 80 as read, out-of-range values replaced).
    const ParametriAnalisi &parametri() const { return parametri_; }
    int ruotaAnalisi() const { return ruotaAnalisi_; }
    int pagina() const;

    // Header labels (Label1(i)) and the controls outside the pages.
    QLabel *Label1(int i) const;
    // Only indices 0..2 exist; the same fixed bound applies to the other accessors below, each
    // limited by the size of its array.
    EtichettaCliccabile *Label17(int k) const { return schede_[idx(k)]; }
    QPushButton *CmdShortCut(int i) const { return scorciatoie_[idx(i)]; }
    QPushButton *CommandAppunti(int i) const { return appunti_[idx(i)]; }
    QLabel *LabelSelezionati() const { return selezionati_; }

    // Page 0.
    QPushButton *Command2(int ruota) const { return pulsantiRuota_[idx(ruota)]; } // 1..12
    // The array has 181 slots, so both ranges index it directly and slot 0 is never a cell.
    CellaNumero *Cella(int i) const { return celle_[idx(i)]; }                    // 1..90 page 0, 91..180 page 1
    QGroupBox *Frame7() const { return frame7_; }
    QRadioButton *Option2(int k) const { return ordine0_[idx(k)]; }
    QPushButton *Command3(int k) const { return comandi0_[idx(k)]; }
    QPushButton *Command9() const { return cancellaSelezione_; }
    EtichettaCliccabile *Image2() const { return informazioni_; }
    const TabellaRF &tabella() const { return tabella_; }
    // The number itself is the index (1..90), not its position in the table, so a selection stays
    // with its number whatever the sort order.
    bool selezionato(int numero) const { return selezione_[idx(numero)] != 0; }
    int numeroSelezionati() const { return contaSelezione_; }

    // Page 1.
    QGroupBox *Frame8() const { return frame8_; }
    QRadioButton *Option3(int k) const { return ordine1_[idx(k)]; } // 1..3
    QPushButton *Command4() const { return crea1_; }
    QPushButton *Command5() const { return fine1_; }
    QLabel *Label5(int i) const { return nomiRighe_[idx(i)]; } // 1..9
    FrecciaOrdine *Label16(int i) const { return frecce1_[idx(i)]; }
    QTimer *Timer1() const { return timer_; }
    const MatriceRuote &matrice() const { return matrice_; }

    // Page 2.
    QComboBox *Combo1() const { return numeroBox_; }
    QLabel *Label7(int w) const { return riepilogoFrequenza_[idx(w)]; }
    QLabel *Label11(int w) const { return riepilogoRitardo_[idx(w)]; }
    QLabel *Label12(int w) const { return riepilogoStorico_[idx(w)]; }
    QPushButton *Command6(int w) const { return pulsantiLista_[idx(w)]; }
    QLabel *Label9(int m) const { return perMese_[idx(m)]; }
    QListWidget *List1() const { return lista_; }
    QLabel *Label19() const { return contaLista_; }
    QRadioButton *Option1(int k) const { return modoLista_[idx(k)]; }
    FrecciaOrdine *Label15(int k) const { return frecce2_[idx(k)]; }
    QPushButton *Command7(int k) const { return comandi2_[idx(k)]; }
    QPushButton *Command1() const { return ritardi_; }
    QPushButton *Command8() const { return posizione_; }
    QPushButton *Command10() const { return sincroni_; }
    int ruotaScelta() const { return ruotaScelta_; }

    // Procedures.
    void mostraPagina(int k);
    void creaTabella();
    void OrdinaTabella(int chiave);
    void cambiaRuota(int ruota);
    void selezionaCella(int i);
    void PulisciMatrice1();
    void mostraAppunti();
    void cancellaAppunti();
    void creaMatrice();
    void OrdinaMatrice(int chiave);
    void mostraRuoteDa(int prima);
    void cliccaCellaTop(int i);
    // Timer1's tick: the clicked cell of page 1 takes the button colour back.
    void fineLampeggio();
    void numeroLasciato();
    void creaRiepilogo();
    void scegliRuotaLista(int ruota);
    void impostaModoLista(int modo);
    void impostaOrdineLista(bool discendente);
    void analisiRitardi();
    void statistichePosizione();
    void numeriSincroni();
    void fine();
    // Every way of closing deletes the work file Karvel82.Dat.
    void done(int r) override;

protected:
    // Overrides QObject's event filter; which watched objects and events it handles is decided in
    // its definition.
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    // Turns a control-array index into an array subscript as is, with no range check, since
    // std::array::operator[] does none. Every caller must stay within the size of the array it
    // indexes.
    static std::size_t idx(int k) { return static_cast<std::size_t>(k); }
    QWidget *costruisciIntestazione();
    QWidget *costruisciPagina0();
    QWidget *costruisciPagina1();
    QWidget *costruisciPagina2();
    QWidget *costruisciBarra();
    void caricaIntestazione();
    void mostraTabella();
    void mostraCelleTop();
    void coloraCellaSelezione(int i);
    int numeroDellaCasella() const;
    int ruotaPerNumero();
    void CaricaFile82();
    void CaricaVettoreBufferList1();
    void OrdinaList1();
    // Takes a settings record, a wheel and a number and returns whether the hand-off succeeded.
    bool consegna(int record, int ruota, int numero);

    CartellaProgramma cartella_;
    ParametriAnalisi parametri_;
    // Starts at 12, the top of the 1..12 range that Command2 accepts.
    int ruotaAnalisi_ = 12;
    int archiviate_ = 0;

    // Page 0.
    TabellaRF tabella_;
    bool tabellaCreata_ = false;
    // Ints used as flags: nonzero means selected. There are 91 slots so numbers 1..90 index
    // directly.
    std::array<int, 91> selezione_{};
    // Kept beside selezione_ so the count is read without scanning all 90 flags; the two must
    // change together.
    int contaSelezione_ = 0;

    // Page 1.
    MatriceRuote matrice_{};
    int chiave1_ = 1;
    int primaRuotaMostrata_ = 1;
    int cellaCliccata_ = 0;

    // Page 2.
    bool calcolato_ = false;
    int ruotaScelta_ = 0;
    // Thirteen slots, so months 1..12 index directly, matching perMese_.
    std::array<int, 13> conteggiMese_{};
    std::vector<QString> buffer_;
    int modo_ = 0; // 0 all appearances, 1 only those of the analysis month
    bool discendente_ = false;

    // A map rather than an array, so Label1(i) can use sparse header indices; a missing key yields
    // no label.
    std::map<int, QLabel *> intestazione_;
    std::array<EtichettaCliccabile *, 3> schede_{};
    std::array<QFrame *, 3> fondiSchede_{};
    QStackedWidget *pagine_ = nullptr;
    std::array<QPushButton *, 3> scorciatoie_{};
    std::array<QPushButton *, 2> appunti_{};
    QLabel *selezionati_ = nullptr;

    // Thirteen slots for wheels 1..12; slot 0 is unused.
    std::array<QPushButton *, 13> pulsantiRuota_{};
    std::array<CellaNumero *, 181> celle_{};
    QGroupBox *frame7_ = nullptr;
    std::array<QRadioButton *, 4> ordine0_{};
    std::array<QPushButton *, 2> comandi0_{};
    QPushButton *cancellaSelezione_ = nullptr;
    EtichettaCliccabile *informazioni_ = nullptr;

    QGroupBox *frame8_ = nullptr;
    // Four slots for Option3's 1..3, leaving slot 0 unused.
    std::array<QRadioButton *, 4> ordine1_{};
    QPushButton *crea1_ = nullptr;
    QPushButton *fine1_ = nullptr;
    // Ten slots for Label5's 1..9 row names.
    std::array<QLabel *, 10> nomiRighe_{};
    std::array<FrecciaOrdine *, 2> frecce1_{};
    QTimer *timer_ = nullptr;

    QComboBox *numeroBox_ = nullptr;
    // These three summary arrays, with pulsantiLista_, are indexed by wheel w, so each has 13
    // slots.
    std::array<QLabel *, 13> riepilogoFrequenza_{};
    std::array<QLabel *, 13> riepilogoRitardo_{};
    std::array<QLabel *, 13> riepilogoStorico_{};
    std::array<QPushButton *, 13> pulsantiLista_{};
    std::array<QLabel *, 13> perMese_{};
    QListWidget *lista_ = nullptr;
    QLabel *contaLista_ = nullptr;
    std::array<QRadioButton *, 2> modoLista_{};
    std::array<FrecciaOrdine *, 2> frecce2_{};
    std::array<QPushButton *, 2> comandi2_{};
    QPushButton *ritardi_ = nullptr;
    QPushButton *posizione_ = nullptr;
    QPushButton *sincroni_ = nullptr;
};

} // namespace karvel
