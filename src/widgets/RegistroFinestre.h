#pragma once
// The program's one window registry: every window that another part of the
// program opens is known here by an identifier and an opener. The main
// window's menus and buttons, the method windows and every opening across
// areas go through it, so no area constructs another area's windows.
//
// Each area registers its windows with one function (registraFinestre...),
// called once at start-up by the program's top layer (src/app). A window
// without an opener is simply not available: the commands that show it stay
// disabled.

#include "core/CartellaProgramma.h"

#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <vector>

class QWidget;
struct QMetaObject;

namespace karvel
{

// The windows opened from elsewhere, by their names in the program.
enum class Finestra {
    Form01, // insertion
    Form02, // browsing and correction (mode in the opening's context)
    Form03, // month calendar
    Form05, // one draw shown (the draw in settings record 5)
    Form07, // installation
    Form08, // installation instructions
    Form10, // historic cycles
    Form12, // background chooser
    Form15, // options
    Form16, // year calendar
    Form17, // year export
    Form20, // systems manager
    Form21, // sequences of the system chosen in the manager (settings record of Form20)
    Form22, // a system written or changed (the same record)
    Form23, // development of the system chosen
    Form24, // check of the developments
    Form30, // ambi table
    Form40, // classic tables (code in settings record 40)
    Form41, // choice of the classic table (writes the code in record 40)
    Form50, // called numbers
    Form55, // combinations
    Form60, // spy numbers
    Form61, // results of the spy search (its work files and record 60)
    Form80, // frequencies and delays
    Form82, // parametric frequency and delay analysis (reads record 80)
    Form83, // statistics of the analysed period (reads record 80)
    Form84, // delays of one number (reads record 84)
    Form86, // analytic board
    Form87, // statistics by position
    Form88, // position statistics of one number (reads record 88)
    Form89, // synchronous numbers (reads record 89)
    Form90, // archive export
    Form91, // complete rebuild
    Form92, // update from a text archive
    Form93, // update from the downloaded copy
    Form96, // notes per wheel
    Form99, // information
    // Method windows: FormNN is BasePerFinestreMetodi + NN, so that a method's
    // window follows from its form number alone (finestraMetodo).
    Form66 = 1066,
    Form70 = 1070,
    Form71,
    Form72,
    Form73,
    Form74,
    Form75,
    Form76,
    Form77,
    Form78,
    Form79,
};
inline constexpr int BasePerFinestreMetodi = 1000;

// What an opener gets: the parent of the window, the program folder, and what
// the opener may tell the window that asked (all optional).
struct ContestoApertura {
    QWidget *genitore = nullptr;
    const CartellaProgramma &cartella;
    // Browsing window: 1 consultation, 2 correction.
    int modo = 0;
    // Browsing window opened at a draw (storico; 0: as usual), the cells of
    // wheel `ruotaRichiesta` holding a number of `numeriRichiesti` (groups of
    // three characters) coloured: the combinations window's request.
    int estrazioneRichiesta = 0;
    int ruotaRichiesta = 0;
    QString numeriRichiesti{};
    // The archive changed (the main window rewrites its caption).
    std::function<void()> archivioCambiato = [] {};
    // A new background picture was chosen.
    std::function<void()> sfondoCambiato = [] {};
    // The downloaded copy of the archive has been used.
    std::function<void()> copiaWebUsata = [] {};
    // Downloads a file of the program's server into the program folder.
    std::function<bool(const QString &percorsoServer, const QString &file)> scaricaDalServer =
        [](const QString &, const QString &) { return false; };
};

// Shows the window (modal, through mostraModale) and returns when it closes.
using Apertura = std::function<void(const ContestoApertura &)>;

class RegistroFinestre : public QObject
{
    Q_OBJECT
public:
    // The registry of the program.
    static RegistroFinestre &programma();

    // `classe`, the window's class, tells when the window is already open
    // (apriScorciatoia); may be null. An empty opener forgets the window.
    void registra(Finestra finestra, Apertura apertura, const QMetaObject *classe = nullptr);
    bool disponibile(Finestra finestra) const { return voci_.count(finestra) != 0; }
    // Every window with an opener, in the order of the enum.
    std::vector<Finestra> registrate() const;

    // Opens the window; false when it is not available.
    bool apri(Finestra finestra, const ContestoApertura &contesto) const;
    bool apri(Finestra finestra, QWidget *genitore, const CartellaProgramma &cartella) const;
    // The same for the shortcut bars: a window already open beneath is not
    // shown again; the notice "Funzione già in esecuzione..." is shown instead.
    bool apriScorciatoia(Finestra finestra, QWidget *genitore, const CartellaProgramma &cartella) const;
    // Whether a window of that class is open (lower in the chain of modal windows).
    bool giaAperta(Finestra finestra) const;

    // The registrations of the start-up, kept to come back to (tests change
    // the registry and restore it).
    void fissaPredefinite();
    void ripristinaPredefinite();
    void svuota();

signals:
    void cambiato();

private:
    struct Voce {
        Apertura apertura;
        const QMetaObject *classe = nullptr;
    };
    std::map<Finestra, Voce> voci_;
    std::map<Finestra, Voce> predefinite_;
};

// The registry of the program, briefly.
inline RegistroFinestre &registroFinestre()
{
    return RegistroFinestre::programma();
}

// An opener that shows window F built from the program folder and the parent.
template <typename F> Apertura aperturaModale();

} // namespace karvel

#include "widgets/Modale.h"

template <typename F> karvel::Apertura karvel::aperturaModale()
{
    return [](const ContestoApertura &c) {
        F finestra(c.cartella, c.genitore);
        mostraModale(finestra);
    };
}
