#pragma once
// The table of the eleven forecasting methods: what their windows, reports and
// the main window's methods menu share. One row per method window.

#include "core/CartellaProgramma.h"

#include <QString>
#include <array>

namespace karvel
{

// The method windows, by their form number.
enum class Metodo {
    Ombra = 70,
    AmboRealeDiametraleGemella = 71,
    Fantasma = 72,
    OmbraCiclica = 73,
    DeterminataDiabolica = 74,
    OmbraSomma = 75,
    OmbraStealth = 76,
    OmbraTemplare = 77,
    AmboReale = 78,
    StealthDiametraleGemella = 79,
    Vento = 66,
};

// How the result area is laid out.
enum class LayoutMetodo {
    Proprio, // Form70, Form72, Form73: their own lists and tabs
    A,       // play list List2(0); tabs 0..2, the third never offered
    B,       // play list List3(0); tabs 1..3
};

// The parameter dialog opened by the administrator button Command6(1).
enum class DialogoMetodo { Nessuno, DialogoMetodi, DlgMetodo76 };
// The reports the tabs of a method window print (their captions and files are
// in the methods' report code): none, DIABOLICA's two statistics, the wins and
// analysis of SOMMA and TEMPLARE, the negative and positive cases, or the
// cases by ambata sortita.
enum class ReportSchedeMetodo { Nessuno, Diabolica, Vincite, Casi, CasiAmbata };

// A combo of whole numbers: its items from `minimo` to `massimo`, each
// right-aligned in `larghezza` characters, and the text it shows at opening.
struct ComboNumeri {
    int minimo = 0;
    int massimo = 0; // 0: no combo
    int larghezza = 4;
    QString testoIniziale;
    bool presente() const { return massimo > 0; }
};

struct DescrizioneMetodo {
    Metodo metodo;
    QString nomeForm; // "Form72"
    QString caption;  // window caption
    QString voceMenu; // its entry in the main window's methods menu and toolbar
    int indiceMenu;   // the main window's dispatch index
    int indiceAiuto;  // the help text's index in Form98
    LayoutMetodo layout;
    ComboNumeri mesi;
    ComboNumeri colpi;
    ComboNumeri spia;    // Form76, Form79: numbers 1..90
    int recordParametri; // settings record edited by the dialog; 0 none
    DialogoMetodo dialogo;
    ReportSchedeMetodo reportSchede;
    QString titolo;         // first line of the play reminder
    QString codaPromemoria; // follows the version text on the reminder's version line
    QString nome;           // NAME of "Statistica metodo NAME.Txt"
    QString autore;         // "DOVRENTI" or "Velastri" (statistics footer)
};

// The eleven rows, in the order of the main window's dispatch index.
const std::array<DescrizioneMetodo, 11> &tabellaMetodi();
const DescrizioneMetodo &descrizioneMetodo(Metodo metodo);
// The row of dispatch index i (0..9, 12); nullptr for any other index.
const DescrizioneMetodo *metodoDaIndiceMenu(int indice);
// The main window's methods menu and toolbar: places 0..UltimaVoceMenuMetodi,
// each the entry of its method's row; 10 and 11 are kept, hidden, for methods
// not made (their captions only).
inline constexpr int UltimaVoceMenuMetodi = 12;
QString voceMenuMetodi(int indice);

// The administrator marker: its presence shows the administrator extras of every method window.
inline const QString FileAmministratore = QStringLiteral("Admin.Exe.Txt");
bool extraAmministratore(const CartellaProgramma &cartella);

} // namespace karvel
