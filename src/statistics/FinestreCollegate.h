#pragma once
// The windows of other areas that the frequency and delay windows open: the
// statistics of the period, the delays and the positions of one number, the
// combinations, the browsing of draws and the systems manager.
// They are known here by an opener each, so these windows need not link the
// libraries that hold them. A window that is not known yet has its buttons
// present and disabled; registering its opener (at start-up for the windows
// of other libraries, in ripristinaFinestrePredefinite for those of this
// library) enables them.

#include "core/CartellaProgramma.h"

#include <QString>
#include <functional>

class QWidget;

namespace karvel {

enum class FinestraCollegata {
    DatiStatistici,    // Form83, the statistics of the analysed period (reads record 80)
    RitardiNumero,     // Form84, the delays of one number (reads record 84)
    PosizioneNumero,   // Form88, the position statistics of one number (reads record 88)
    Combinazioni,      // Form55
    Consultazione,     // Form02
    Sistemi,           // Form20
    FrequenzeRitardi,  // Form80
    Calendario,        // Form03, the draw calendar
    Istruzioni,        // Form08, how to run the program with administrator rights
};

// Shows the window modal (through mostraModale) and returns when it closes.
using ApriFinestra = std::function<void(const CartellaProgramma &cartella, QWidget *parent)>;

// `classe` is the window's class name ("karvel::Form55"), by which an open
// window is recognised. An empty opener forgets the window again.
void registraFinestra(FinestraCollegata finestra, const QString &classe, ApriFinestra apri);
bool finestraDisponibile(FinestraCollegata finestra);
// Forgets every opener and registers again the windows of this library (the
// state at start-up; tests use it to undo their own registrations).
void ripristinaFinestrePredefinite();

// Whether a window of that class is open (lower in the chain of modal windows).
bool finestraGiaAperta(const QString &classe);

// Opens the window; false when it is not available.
bool apriFinestra(FinestraCollegata finestra, const CartellaProgramma &cartella, QWidget *parent);
// The same for the shortcut bars: a window already open beneath is not shown
// again; the notice "Funzione già in esecuzione..." is shown instead.
bool apriScorciatoia(FinestraCollegata finestra, const CartellaProgramma &cartella, QWidget *parent);

}  // namespace karvel
