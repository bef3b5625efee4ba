#pragma once
// The period picker: an initial and a final draw of the archive, chosen first
// by year and then by draw, with the count of draws in the period.
//
// The picker is the widget of the draw lists (for each end its year, its order
// arrows and the list of the year's draws) and owns two more panels that the
// window places where it wants: the year boxes with their "-" "+" buttons,
// and the summary of the chosen draws with the count and the latest archived
// draw. The windows modelled on the frequency and delay window differ in a
// few points, chosen through OpzioniSelettore.
//
// Nothing stays open between events: every operation reads the index files
// it needs whole.

#include "core/CartellaProgramma.h"
#include "core/PeriodoArchivio.h"

#include <QPointer>
#include <QWidget>
#include <array>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QVBoxLayout;

namespace karvel
{

class FrecciaOrdine;

struct OpzioniSelettore {
    enum class Elenco {
        Liste,  // two lists of draws
        Tendine // two drop-downs, their text the first line after each filling
    };
    Elenco elenco = Elenco::Liste;
    // Each list ordered by its own arrows (descending at start); without
    // arrows the initial end is always ascending and the final descending.
    bool frecce = true;
    int separatore = 5; // blanks between the date and the storico of a line
    bool pulsantiAnno = true;

    static OpzioniSelettore frequenzeRitardi() { return {}; }                         // Form80
    static OpzioniSelettore combinazioni() { return {Elenco::Liste, true, 1, true}; } // Form55
    static OpzioniSelettore tendine() { return {Elenco::Tendine, false, 0, false}; }  // Form87, Form50, Form60
};

class SelettorePeriodo : public QWidget
{
    Q_OBJECT
public:
    explicit SelettorePeriodo(const CartellaProgramma &cartella, const OpzioniSelettore &opzioni = {}, QWidget *parent = nullptr);
    ~SelettorePeriodo() override;

    // The panels to place: the year boxes and buttons, and the summary.
    QWidget *pannelloAnni() const { return anni_; }
    QWidget *pannelloRiepilogo() const { return riepilogo_; }
    // A row of the summary placed before the count ("Mese di ricerca:").
    void aggiungiRigaRiepilogo(const QString &caption, QWidget *valore);

    // Controls, by the names of the frequency and delay window. k: 0 initial end, 1 final end.
    QComboBox *Combo1(int k) const { return anno_[idx(k)]; }
    QPushButton *Command1(int i) const { return pulsanti_[0][idx(i)]; } // initial end: 0 "-", 1 "+"
    QPushButton *Command2(int i) const { return pulsanti_[1][idx(i)]; } // final end
    QLabel *Label3(int k) const { return etichettaAnno_[idx(k)]; }
    QListWidget *List1(int k) const { return lista_[idx(k)]; }        // Elenco::Liste
    QComboBox *Combo2(int k) const { return tendina_[idx(k)]; }       // Elenco::Tendine
    FrecciaOrdine *Label5(int i) const { return frecce_[0][idx(i)]; } // initial end: 0 up, 1 down
    FrecciaOrdine *Label7(int i) const { return frecce_[1][idx(i)]; } // final end
    QLabel *Label8(int k) const { return numeroScelto_[idx(k)]; }
    QLabel *Label9(int k) const { return dataScelta_[idx(k)]; }
    QLabel *Label10(int k) const { return storicoScelto_[idx(k)]; }
    QLabel *LabelConteggio() const { return conteggio_; }                // Label1(14)
    QLabel *LabelAggiornato(int i) const { return aggiornato_[idx(i)]; } // Label1(22..24): number, date, storico

    // Operations.
    void CaricaDefault();
    void CaricaList1(int k);
    void NumeroEstrazioni();
    void AggiornaTabella(int indice, int estremo);
    // Makes storicos f and l the chosen initial and final draws, each listed with its year.
    void mostraPeriodo(int f, int l);
    // A year box left by the focus (as when the user tabs away).
    void annoLasciato(int k);
    void impostaOrdine(int k, bool discendente);

    // Results, as the window reads them back from the labels.
    int storicoIniziale() const;
    int storicoFinale() const;
    int conteggio() const;
    int ultimoAnno() const { return ultimoAnno_; }
    bool discendente(int k) const { return discendente_[idx(k)]; }

signals:
    void periodoCambiato();
    void listaRicaricata(int k);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    static std::size_t idx(int k) { return static_cast<std::size_t>(k); }
    void costruisciListe();
    void costruisciAnni();
    void costruisciRiepilogo();
    void scegliEstrazione(int k, const RecordIndiceEstrazione *e);
    void scegliRiga(int k, const QString &riga);
    void mostraAnno(int k, int anno);
    void riempiCaselleAnni();

    CartellaProgramma cartella_;
    OpzioniSelettore opzioni_;
    IndiciArchivio indici_;
    int ultimoAnno_ = 0;
    std::array<int, 2> annoFine_{};
    std::array<bool, 2> discendente_{};

    QPointer<QWidget> anni_;
    QPointer<QWidget> riepilogo_;
    QVBoxLayout *righeRiepilogo_ = nullptr;
    int rigaConteggio_ = 0;

    std::array<QComboBox *, 2> anno_{};
    std::array<std::array<QPushButton *, 2>, 2> pulsanti_{};
    std::array<QLabel *, 2> etichettaAnno_{};
    std::array<QListWidget *, 2> lista_{};
    std::array<QComboBox *, 2> tendina_{};
    std::array<std::array<FrecciaOrdine *, 2>, 2> frecce_{};
    std::array<QLabel *, 2> numeroScelto_{};
    std::array<QLabel *, 2> dataScelta_{};
    std::array<QLabel *, 2> storicoScelto_{};
    QLabel *conteggio_ = nullptr;
    std::array<QLabel *, 3> aggiornato_{};
};

} // namespace karvel
