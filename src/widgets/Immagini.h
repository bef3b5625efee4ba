#pragma once
// The program's pictures, all drawn in code: the logo, the eight desktop
// backgrounds, the status lamps, the tick of completed steps, the pictures of
// the installation instructions and the icons of the main window's commands.
// Every function returns a new pixmap of exactly the requested size with a
// transparent background unless said otherwise; a size that is empty, or an
// index outside its range, gives a null pixmap. The same arguments always give
// the same picture.

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace karvel
{

// The program logo: three Lotto balls and the name "Karvel" with "software"
// under it. Wide sizes (width at least 1.6 x height) put the name beside the
// balls, other sizes put it under them. Used by the information window.
QPixmap logoKarvel(const QSize &dimensione);

// The icon of every window of the program: a Lotto ball at the usual sizes.
QIcon iconaProgramma();

// A Lotto ball of the given colour with `testo` (a number, or two or three
// letters) in its white centre; `diametro` x `diametro` pixels.
QPixmap pallina(const QString &testo, const QColor &colore, int diametro);

// The desktop backgrounds of the main window, k = 0..7, opaque, drawn to fill
// the whole size (they scale with it rather than being stretched).
inline constexpr int NumeroSfondi = 8;
QPixmap sfondoDesktop(int k, const QSize &dimensione);
// The same as an image: can be drawn off the interface thread.
QImage immagineSfondoDesktop(int k, const QSize &dimensione);
// A short Italian name of background k ("Notte blu", ...), for tooltips; empty outside 0..7.
QString nomeSfondo(int k);

// Status lamps: a lit green or red ball, or an unlit grey one; `diametro` x `diametro`.
enum class Lampada { Verde, Rossa, Grigia };
QPixmap lampada(Lampada colore, int diametro);

// A green tick mark that marks a completed step; `lato` x `lato`.
QPixmap spunta(int lato);

// The archive: a stack of data discs with a Lotto ball in front. For the
// rebuild and update windows beside the text about the archive.
QPixmap immagineArchivio(const QSize &dimensione);

// A winning ticket with a golden rosette: the link to the group's winning
// tickets in the information window.
QPixmap vinciteGruppo(const QSize &dimensione);

// A rounded banner with a ball and `testo` in it, for pictures that open a web
// page (the draw results sites of the main and insertion windows).
QPixmap bannerCollegamento(const QString &testo, const QSize &dimensione);

// The pictures beside the installation instructions, k = 0..3, opaque:
// 0 the desktop icon's menu with "Proprietà" marked; 1 the properties window
// on the "Compatibilità" tab with the administrator box marked; 2 the
// protection notice with "Ulteriori informazioni" marked; 3 the same notice
// with "Esegui comunque" marked.
QPixmap istruzioneInstallazione(int k, const QSize &dimensione);

// Icons of the main window's commands (toolbar, large buttons, menus).
enum class Icona {
    Inserimento,           // a sheet with a plus: insertion of draws
    Consultazione,         // a magnifying glass: browsing of draws
    Modifica,              // a pencil on a sheet: correction of draws
    Combinazioni,          // three linked balls: analysis of combinations
    FrequenzeRitardi,      // a bar chart: frequencies and delays
    NumeroDeterminato,     // a target: statistics by position
    NumeriChiamati,        // one ball calling two: called numbers
    NumeriSpia,            // an eye: spy numbers
    TabelleClassiche,      // a table: classic tables
    TabelleAmbi,           // two joined balls: ambi tables
    Tabellone,             // a board of cells: analytic board
    Sistemi,               // a ticket with ticks: wheeling systems
    Cicli,                 // circular arrows: historic cycles
    Opzioni,               // a gear: options
    AggiornamentoFile,     // a sheet with a down arrow: update from a file
    AggiornamentoInternet, // a globe with a down arrow: update from the web
    AggiornamentoManuale,  // a keyboard: manual insertion of a draw
    Fine,                  // the power symbol: end of the program
    Calendario,            // a calendar page
    Appunti,               // a notepad: show the notes
    CancellaAppunti,       // a notepad with a red cross: clear the notes
    Metodo,                // a star over a ball: a forecasting method
    Informazioni,          // an "i" in a circle
};
// Icon `quale` on a transparent `lato` x `lato` square.
QPixmap icona(Icona quale, int lato);

} // namespace karvel
