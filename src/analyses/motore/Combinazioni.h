#pragma once
// The combination scan: which numbers of a chosen sequence came out together
// on the chosen wheels, draw by draw over a period, and (optionally) the
// ambetti that the pairs of the sequence give. The sortite are the records of
// the work file Karvel06.Dat, written in the order of the scan: first every
// draw and wheel of the main pass, then the ambetto pairs one by one, each
// by draw and wheel. The distinct combinations found are the lines of
// Karvel11.Dat, ascending by their text.

#include "MaschereEstrazioni.h"
#include "core/Avanzamento.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace karvel::combinazioni
{

using chiamati::Maschera;
using chiamati::MaschereEstrazioni;

inline const QString FileSortite = QStringLiteral("Karvel06.Dat");
inline const QString FileElenco = QStringLiteral("Karvel11.Dat");
inline const QString FileTabella = QStringLiteral("Karvel06.Txt");

inline constexpr int MassimoNumeri = 50;

// 0 "Ambetto", 1 "Ambata" .. 5 "Cinquina".
QString nomeTipo(int tipo);
// The wheel names of the window, 1..12 ("TUTTE LE RUOTE"), without their padding.
QString nomeRuotaCombinazioni(int ruota);

// A pair of numbers a < b, as the hidden pair lists hold them.
using Coppia = std::pair<int, int>;

// The pairs of the sequence, i < j in sequence order.
std::vector<Coppia> coppieSequenza(const std::vector<int> &sequenza);
// The ambetto pairs of the pairs of the sequence, every occurrence kept:
// (a, b-1), (a, b+1), (b, a-1), (b, a+1) less the pairs of two neighbours,
// 90 and 1 being neighbours.
std::vector<Coppia> ComponiAmbetti(const std::vector<Coppia> &coppie);
// The same pairs with each listed once, at its first occurrence: the pairs
// the scan goes through.
std::vector<Coppia> senzaRipetizioni(const std::vector<Coppia> &coppie);

// The play kinds of the window: the boxes "&1 AMBATA" .. "&5 CINQUINA" and
// "&6 TUTTE" (element i-1 for box i), as ticked, and the sequence length l.
struct ScelteTipi {
    std::array<bool, 6> spuntati{};
    std::array<int, 6> tipiGioco{}; // TipiGioco(1..6): i when kind i is taken, else 0
    QString stringaTipi;            // five digits, e.g. "02300"
    int soglia = 0;                 // the smallest kind taken (1..5); 0 when none is
};
// Unticks the kinds larger than the sequence, applies "&6 TUTTE", builds
// StringaTipi; soglia 0 when no kind is left.
ScelteTipi applicaTipi(std::array<bool, 6> spuntati, int lunghezza);
QString StringaTipi(const std::array<int, 6> &tipiGioco);

struct ParametriScansione {
    std::vector<int> sequenza;    // ascending, 1..90, at most 50
    int soglia = 1;               // 1..5
    bool ambetto = false;         // "&AMBETTO" ticked
    std::array<bool, 11> ruote{}; // element w-1: wheel w searched
    int iniziale = 1;             // S
    int finale = 0;               // F
};

// One line of Karvel11.Dat.
struct VoceElenco {
    QString testo; // 15 characters: " 05 12" and blanks
    int ambetto = 0;
    bool operator==(const VoceElenco &) const = default;
};

struct RisultatoScansione {
    QByteArray sortite;             // the bytes of Karvel06.Dat
    std::vector<VoceElenco> elenco; // ascending, without the placeholder
    int64_t conteggio() const { return sortite.size() / 43; }
};

// The scan over the archive's masks. `progresso` is told now and then of the
// steps done of n (the draws of the main pass, then the ambetto pairs).
RisultatoScansione scansiona(const chiamati::ArchivioChiamati &archivio, const ParametriScansione &p,
                             Avanzamento &progresso = senzaAvanzamento());

// Karvel06.Dat, RecordCombinazioneSortita (43 bytes).
struct RecordCombinazioneSortita {
    static constexpr int Lunghezza = 43;
    int16_t ruota = 0;
    int16_t storico = 0;
    int16_t numeroAnno = 0;
    QByteArray data;   // 10
    QByteArray tipo;   // 8
    QByteArray numeri; // 15
    int16_t ambetto = 0;
    int16_t riservato = 0;

    void scrivi(char *p) const;
    static RecordCombinazioneSortita leggi(const char *p);
    bool operator==(const RecordCombinazioneSortita &) const = default;
};

// The 15-character text of ascending numbers: " 05 12" and blanks.
QString testoNumeri(const std::vector<int> &numeri);
// The numbers of such a text: the groups of three characters while their value is above 0.
std::vector<int> numeriDiTesto(const QString &testo);

// Karvel11.Dat: the placeholder line, then one line a combination.
inline const QString Segnaposto = QStringLiteral(" 00 00 00 00 00");
QByteArray codificaElenco(const std::vector<VoceElenco> &elenco);
// The lines after the first; a line that is not `"text",flag` is skipped.
std::vector<VoceElenco> leggiElenco(const QByteArray &contenuto);

} // namespace karvel::combinazioni
