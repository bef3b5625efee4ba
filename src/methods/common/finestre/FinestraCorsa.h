#pragma once
// The standard window of a case method: the common method window with a
// method object (MetodoCorsa) as its engine. It reads the parameters once,
// runs eseguiCorsa off the interface thread and shows the run's typed lists:
// the play list, the two tabs and the hidden panel, built from one table.
// A method needs no window class of its own beyond what its window makes
// different (a work-file observer, a description).

#include "methods/common/finestre/FinestraMetodo.h"
#include "methods/common/motore/CorsaMetodo.h"

#include <array>
#include <functional>
#include <memory>

namespace karvel
{

// The lists and counters of the hidden panel, in the order shown.
enum class ListaCorsa {
    Casi,                // List1Shadow(0), "Casi trovati nel periodo:"
    AmbateSortite,       // List4Shadow(0), "Casi con ambate sortite:"
    CasiPositivi,        // List4Shadow(1), "Casi con esito positivo:"
    CasiInGioco,         // List6Shadow(0), "Casi in gioco:"
    CasiNegativi,        // List6Shadow(1), "Casi con esito negativo:"
    Sequenza,            // List1Shadow(1), "Sequenza ultimo caso positivo trovato:" or "Casi trovati per nr spia:"
    AmbiDaAnalizzare,    // List5Shadow(1), "Ambi da analizzare:"
    AmbettiUltimaCoppia, // List5Shadow(0), "Ambetti ultima coppia analizzata"
};

// One list of the hidden panel: its name (nullptr: the panel has no such
// list), the caption above it, whether a counter beside the caption tells its
// lines, and the lines of the run that fill it (nullptr: stays empty).
struct VocePannello {
    ListaCorsa lista;
    const char *nome;
    const char *caption;
    bool contatore;
    QStringList RisultatoCorsa::*righe;
};
// The panel, one entry per ListaCorsa, in the order the panel shows them.
using PannelloCorsa = std::array<VocePannello, 8>;
// Form75, Form77: the outcome lists of the run as cases are judged (in the order of ListaCorsa).
const PannelloCorsa &pannelloStandard();
// Form66: the cases filed by class before the report (List6Shadow(0..2)).
const PannelloCorsa &pannelloClassi();
// Form76, Form79: as Form66, without the list of the cases by spy number.
const PannelloCorsa &pannelloSpia();
// Form78, Form71: as Form66, with the first case of each spy number under
// "Casi trovati per nr spia:".
const PannelloCorsa &pannelloPrimiPerSpia();

// Makes the method object of a run (SOMMA and TEMPLARE read their settings record each run).
using FabbricaMetodo = std::function<std::shared_ptr<const MetodoCorsa>(const CartellaProgramma &)>;

class FinestraCorsa : public FinestraMetodo
{
    Q_OBJECT
public:
    FinestraCorsa(const CartellaProgramma &cartella, FabbricaMetodo fabbrica, ConfigurazioneFinestraMetodo configurazione,
                  QWidget *parent = nullptr, const PannelloCorsa &pannello = pannelloStandard());

    ListaRighe *List2(int i) const { return i == 0 ? listaGioco() : nullptr; }
    ListaRighe *List3(int i) const { return listaScheda(i); }
    // The place of a list in the configuration's listeNascoste; nothing when
    // the panel has no such list.
    std::optional<std::size_t> posizione(ListaCorsa l) const;
    ListaRighe *lista(ListaCorsa l) const;
    // The lines the window keeps for a list of the panel (none before a run).
    const QStringList &righe(ListaCorsa l) const;
    // The counter above a list; nullptr for the lists without one.
    QLabel *contatore(ListaCorsa l) const;
    // The caption over a list; nullptr for a list the panel lacks.
    QLabel *didascalia(ListaCorsa l) const;
    using FinestraMetodo::contatore;

protected:
    std::optional<LavoroMetodo> preparaRicerca() override;
    // A click in one of `liste` shows in `etichetta` the length in characters
    // of the selected line of `origine` ("0" when none is selected).
    void lunghezzaRigaSelezionata(std::initializer_list<ListaCorsa> liste, ListaCorsa origine, QLabel *etichetta);
    // The run's parameters as read from the boxes, after the window's checks
    // (a notice, the focus); nothing stops the run. Default: colpi below 1
    // and months below the shortest period (periodoMinimo) stop silently,
    // then the checks of controllaCorsa.
    virtual std::optional<ParametriCorsa> leggiParametri();
    // Called on the interface thread once a run has passed its checks, before
    // it starts: what the run tells of its steps (TEMPLARE: the work files).
    // Nothing by default. A failure here stops the run with the notice returned.
    virtual std::shared_ptr<OsservatoreCorsa> preparaOsservatore(QString *errore);

    // The method shows "RICERCA IN CORSO....." before it reads the months
    // (OMBRA SOMMA, OMBRA TEMPLARE, OMBRA DETERMINATA DIABOLICA): a silent
    // stop on them leaves it there.
    void statoPrimaDeiMesi() { statoPrimaDeiMesi_ = true; }
    // The shortest period the method takes (its FormatoReport::mesiMinimi),
    // when it is not the common one.
    void periodoMinimo(int mesi) { mesiMinimi_ = mesi; }

private:
    FabbricaMetodo fabbrica_;
    bool statoPrimaDeiMesi_ = false;
    int mesiMinimi_ = MesiMinimiCorsa;
    const PannelloCorsa &pannello_;
};

// The configuration of a case method's window: its row of the method table,
// its description, the two tabs and the panel of ListaCorsa.
ConfigurazioneFinestraMetodo configurazioneCorsa(Metodo metodo, const QString &descrizione,
                                                 const PannelloCorsa &pannello = pannelloStandard());

} // namespace karvel
