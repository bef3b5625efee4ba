#pragma once
// The called numbers of a range of capigioco: for every capogioco and wheel,
// the draws of the period in which the capogioco came out on the wheel (its
// sortite), and for every number the count of the windows of N draws after a
// sortita in which it came out on the same wheel. One work-file record and
// one summary line per capogioco and wheel.

#include "MaschereEstrazioni.h"
#include "RecordChiamati.h"
#include "core/Avanzamento.h"
#include "core/CausaErrore.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

namespace karvel::chiamati
{

// Captions of the wheel buttons 1..12, stored (cut to 8) in the work file.
QString captionRuota(int ruota);
// Two-letter wheel of a summary line: "BA" .. "VE", "RN" for NAZIONALE.
QString siglaRiepilogo(int ruota);

enum class ModoPeriodo { Estrazioni = 0, Ultime = 1, FrequenzaCapogioco = 2 };

struct ParametriCalcolo {
    int capogiocoDa = 1; // c1
    int capogiocoA = 90; // c2
    int ruota = 1;       // 1..11, 12 TUTTE
    ModoPeriodo modo = ModoPeriodo::Estrazioni;
    int iniziale = 0;           // first draw of modes 0 and 1
    int finale = 0;             // last draw of every mode
    int frequenzaCapogioco = 1; // Q of mode 2; 0 takes the whole archive
    int dopoSortita = 6;        // N, 1..52
    bool ripetutiInclusi = true;
};

// Sort of the summary lines.
enum class ChiaveOrdine { Ordinale = 0, Frequenza = 1, Ritardo = 2 };

struct RigaRiepilogo {
    int capogioco = 0;
    int ruota = 0;
    int frequenza = 0;
    int ritardo = 0;
    int record = 0; // record number in the work file

    // " CG Ruota Freq Rit" line of 23 characters.
    QString testo() const;
    bool operator==(const RigaRiepilogo &) const = default;
};
// The line read back by position (capogioco 1-3, wheel 5-6, frequency 11-14,
// delay 15-18, record from the last five characters).
RigaRiepilogo leggiRigaRiepilogo(const QString &riga);

// Start of each capogioco's period in mode 2, per wheel (0 where not searched).
using InizioCapogioco = std::array<std::array<int, NumeroRuote + 1>, 91>;

struct RisultatoChiamati {
    enum class Esito {
        Completato,
        NessunDato, // the first pair had no sortita: notice, nothing written
        NonValido,  // the parameters were refused: notice
    };
    Esito esito = Esito::Completato;
    QStringList avviso; // three lines of the notice when there is one
    int iniziale = 0;   // the period as the last pair used it
    int finale = 0;
    InizioCapogioco inizio{};
    std::vector<RecordChiamati> record;
    std::vector<RigaRiepilogo> righe;

    // The content of the work file.
    QByteArray fileLavoro() const;
};

// The whole run. `progresso` is told after each pair: k of coppieDelCalcolo.
// A reversed or invalid capogioco range, a wheel outside 1..12, N outside
// 1..52, an empty archive or a period outside the archive are refused with a
// notice and read nothing.
RisultatoChiamati CalcolaChiamati(const MaschereEstrazioni &maschere, const ParametriCalcolo &p,
                                  Avanzamento &progresso = senzaAvanzamento());

// The notice for parameters the run refuses (empty when they are fine), for
// an archive of `conteggio` draws.
QStringList controllaParametri(const ParametriCalcolo &p, int conteggio);

// Pairs of a run (capigioco times wheels); the progress panel shows above 10.
int coppieDelCalcolo(const ParametriCalcolo &p);
inline constexpr int CoppieSenzaAvanzamento = 10;

// One forward scan of the period for capogioco c on wheel w: the sortite, the
// last one and the count of windows in which each number came out. The first
// draw S is always looked at, also when it lies after F.
struct Scansione {
    int frequenza = 0;
    int ultima = 0;
    std::array<int, 91> conteggio{};
};
Scansione scansiona(const MaschereEstrazioni &m, int c, int w, int iniziale, int finale, int dopoSortita, bool inclusi);

// Mode 2: the draw of the Q-th sortita of c on w counted back from F (in
// "Esclusi" mode the N draws before a found sortita are passed over). With
// fewer than Q sortite, or Q = 0, the period starts at the wheel's first draw.
int inizioPerFrequenza(const MaschereEstrazioni &m, int c, int w, int finale, int q, int dopoSortita, bool inclusi);

// The delay of a capogioco without sortita in the period: from its last
// appearance on or before the initial draw; never out since the wheel's first
// draw counts from just before that draw.
int ritardoPrimaDelPeriodo(const MaschereEstrazioni &m, int c, int w, int iniziale, int finale);

// Re-sort of the summary lines on one key, ascending or descending; equal keys
// keep their order.
void ordinaRiepilogo(std::vector<RigaRiepilogo> &righe, ChiaveOrdine chiave, bool decrescente);

// Texts of the notices.
QStringList avvisoNessunDato();
QStringList avvisoOrdinamentoTutte();
// The notice of a work file that could not be written, by its cause.
QStringList avvisoAccessoArchivi(CausaErrore causa);

} // namespace karvel::chiamati
