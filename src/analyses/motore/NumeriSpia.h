#pragma once
// The spy numbers of a capogioco: walking the period back from its last draw,
// every draw in which the capogioco came out on the wheel (a sortita) is
// looked at together with the d draws before it (its look-back, 1..18, not
// bounded by the period); every number counts once per counted sortita in
// whose look-back it came out. The result goes to the two work files
// Karvel60.Tmp (the counted sortite, newest first) and Karvel61.Tmp (the 90
// counts) and the parameters to settings record 60, all three replaced as one
// set, which the results window reads back.

#include "MaschereEstrazioni.h"
#include "core/Avanzamento.h"
#include "core/CartellaProgramma.h"
#include "core/Record.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

namespace karvel::spia
{

inline const QString FileSortite = QStringLiteral("Karvel60.Tmp");
inline const QString FileFrequenze = QStringLiteral("Karvel61.Tmp");
inline constexpr int RecordParametriSpia = 60;
inline constexpr int IndietroMassimo = 18;
inline constexpr int FrequenzaMassima = 99;

// Settings record 60, and what the search window reads from its controls.
struct ParametriSpia {
    int capogioco = 1;          // I0: 1..90
    int ruota = 1;              // I1: 1..11
    int indietro = 8;           // I2: d, draws examined before each sortita, 1..18
    int iniziale = 0;           // I3: storico of the period's first draw
    int finale = 0;             // I4: storico of its last draw
    bool inclusi = true;        // I5: a sortita with the capogioco in its look-back still counts
    int frequenzaObiettivo = 1; // I6: the target frequency, 0..99, written whichever search type is chosen
    // Not in the record: the scan stops once `frequenzaObiettivo` sortite are counted.
    bool fermaAObiettivo = false;

    RecordOpzioni record() const;
    static ParametriSpia daRecord(const RecordOpzioni &r);
};

// The notice for parameters the search refuses (empty when they are fine), in
// an archive of `conteggio` draws. A period whose last draw does not come
// after its first is not refused here: the window then does nothing.
QStringList controllaParametri(const ParametriSpia &p, int conteggio);

// One record of Karvel60.Tmp: the draw text ("007 18/02/1939") and the storico
// field (" 12" right-aligned in five characters).
struct SortitaCapogioco {
    static constexpr int Lunghezza = 19;
    QString estrazione; // 14 characters
    int storico = 0;

    QByteArray codifica() const;
    static SortitaCapogioco leggi(const char *p);
    bool operator==(const SortitaCapogioco &) const = default;
};
// The storico in a five-character field: sign-blank form right-aligned; a
// storico of five digits fills the field without its blank.
QString campoStorico(int storico);
// "007 18/02/1939": the number in year in three digits, a blank, the date.
QString testoEstrazione(const RecordEstrazione &r);

struct RisultatoSpia {
    std::vector<SortitaCapogioco> sortite; // counted, the newest first
    std::array<int, 91> frequenza{};       // element n: 1..90; element 0 unused
    std::array<int, 91> marcatore{};       // 1: the number came out in the look-back of the oldest counted sortita
    int esaminate = 0;                     // draws of the period looked at

    QByteArray fileSortite() const;
    QByteArray fileFrequenze() const; // 90 lines "n,f,m" ended by CR LF
};

// The search, on the archive's masks. `progresso` is told after each draw
// examined: k of the period's draws. The parameters must have passed
// controllaParametri.
RisultatoSpia cercaSpia(const chiamati::MaschereEstrazioni &maschere, const Estrazioni &archivio, const ParametriSpia &p,
                        Avanzamento &progresso = senzaAvanzamento());

// What writing a search's results came to.
struct EsitoScritturaSpia {
    bool scritto = false;
    // The change could be neither finished nor undone: its journal stays, and
    // the next start (or the next change) leaves the three files of the
    // previous search or the three of this one.
    bool inSospeso = false;
    int codice = 0; // the errno of the call that failed
};
// Writes Karvel60.Tmp, Karvel61.Tmp and record 60 of the settings file as one
// change (the journaled commit): after a failure, or a crash at any point,
// the folder holds the three of the previous search or the three of this one.
EsitoScritturaSpia scriviRisultatiSpia(const CartellaProgramma &cartella, const RisultatoSpia &r, const ParametriSpia &p);
void eliminaFileLavoro(const CartellaProgramma &cartella);

// What the results window reads: record 60 and the two work files, checked.
struct DatiSpia {
    ParametriSpia parametri;
    std::vector<SortitaCapogioco> sortite;
    std::array<int, 91> frequenza{};
};
// False, with the notice to show, when record 60 or a work file is missing or
// damaged (values out of range, a line of Karvel61.Tmp that is not
// "n,f,m" for n = 1..90 in order, a sortita outside the archive).
bool leggiDatiSpia(const CartellaProgramma &cartella, int conteggio, DatiSpia *dati, QStringList *avviso);

QStringList avvisoCapogioco();
QStringList avvisoIndietro();
// The notice of a failed write: the cause, and what the folder holds.
QStringList avvisoScrittura(const EsitoScritturaSpia &esito);
QStringList avvisoFileDanneggiati();

} // namespace karvel::spia
