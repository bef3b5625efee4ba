#pragma once
// The ambi table: the 4005 pairs of the pair statistics file Karvel07.Dat on
// one wheel, picked by one of six search keys, and the order of the listed
// rows. Everything is computed on the two files held in memory: the pair
// statistics and the draw index (whose length is the number of draws N).

#include "core/CartellaProgramma.h"
#include "core/Record.h"
#include "core/ValoreNumerico.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace karvel
{

// The pair statistics and the draw index of a program folder.
struct DatiAmbi {
    std::vector<RecordAmbo> ambi;               // records 1..4005, in pair order
    std::vector<RecordIndiceEstrazione> indice; // the draw index; N = its size
    QStringList errore;                         // the notice's lines when Karvel07.Dat cannot be used

    int estrazioni() const { return static_cast<int>(indice.size()); }
};

// Reads both files whole. A pair file that is missing, shorter than 4005
// records, not a whole number of records, or whose keys are not the pairs in
// order is refused (errore set, no pairs).
DatiAmbi caricaDatiAmbi(const CartellaProgramma &cartella);
// The same check on the bytes of a pair file: empty when usable.
QStringList controllaFileAmbi(const QByteArray &bytes);

// Search keys, the indexes of the window's key options.
enum ChiaveAmbi {
    ChiaveCapogioco = 0,
    ChiaveRitardo = 1,
    ChiaveStorico = 2,
    ChiaveFrequenza = 3,
    ChiaveIntervalli = 4,
    ChiaveVergini = 5
};

// Caption of the key option, summary caption and the dialog's prompt (empty for keys 4 and 5).
QString captionChiaveAmbi(int chiave);
QString riepilogoChiaveAmbi(int chiave);
QString domandaChiaveAmbi(int chiave);
// The wheel options of the window: "TUTTE " (with its blank), "BARI" .. "NAZIONALE".
QString captionRuotaAmbi(int ruota);

// One row of the grid: pair, last hit, frequency, delay, historic delay, wheel.
struct RigaTabellaAmbi {
    QString ambo;       // the pair key as stored ("  1  2")
    QString estrazione; // "  12 07/01/1939" or "Mai estratto!"
    int frequenza = 0;
    int ritardo = 0;
    int ritardoStorico = 0;
    QString ruota;
    bool vuota = false; // an empty row: its number cells show nothing

    bool operator==(const RigaTabellaAmbi &) const = default;
};
// The six cells; the numbers right-aligned in 5 characters.
std::array<QString, 6> celleRigaAmbi(const RigaTabellaAmbi &riga);
// The 29 empty rows the grid shows with no result.
std::vector<RigaTabellaAmbi> righeVuoteAmbi();
inline constexpr int RigheVuoteAmbi = 29;

// What a search is asked: wheel, key and the values the dialogs gave.
struct RichiestaAmbi {
    int ruota = 0; // 0 = the ten wheels together, 1..11
    int chiave = ChiaveCapogioco;
    double valore = 0; // keys 0..3; negative when the dialog was cancelled
    std::array<QString, 4> intervalli{QStringLiteral("0"), QStringLiteral("9999"), QStringLiteral("0"),
                                      QStringLiteral("9999")}; // key 4, the texts as typed ("-1" first: cancelled)
};

struct RisultatoAmbi {
    bool annullata = false;             // nothing searched: summary empty, count unchanged
    std::array<QString, 4> riepilogo{}; // the summary: key, value, delay caption, delay interval
    std::vector<RigaTabellaAmbi> righe; // empty when nothing qualified
    QStringList avviso;                 // the notice's three lines when nothing qualified
    bool amboDiscendente = false;       // the next order by pair is descending (after key 0)
};

// Runs the search on the data in memory.
RisultatoAmbi RicercaAmbi(const DatiAmbi &dati, const RichiestaAmbi &richiesta);

// Order keys (the window's order options) and the directions.
enum OrdineAmbi { OrdineAmbo = 0, OrdineFrequenza = 1, OrdineRitardo = 2, OrdineStorico = 3 };
// Sorts the rows by `chiave` in direction `direzione` (0 or 1): by pair
// ascending with 0, by a figure descending with 0; 1 reverses. Rows equal on
// the key keep their order. The rows are rewritten whole, so empty rows show
// their figures (0) afterwards.
void OrdinaTabella(std::vector<RigaTabellaAmbi> &righe, int chiave, int direzione);
QString captionOrdineAmbi(int chiave);

// A value as plain decimal text ("7", "7.5", "-1", "0.0000001"), never in
// exponent form, with at most 15 significant digits.
QString testoDecimale(double valore);
// The search values the one-value dialog accepts are below this in size:
// beyond every figure of the table, and shown in digits.
inline constexpr double ValoreMassimoAmbi = 1e15;

} // namespace karvel
