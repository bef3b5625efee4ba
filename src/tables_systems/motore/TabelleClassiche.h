#pragma once
// The classic tables: the groups of numbers of the group statistics file
// Karvel05.Dat (cadences, decades, figures, twins, radicals, symmetric
// triples, pentagonal fives, hexagonal sixes and the special pairs), the
// lists that name them and the statistics of one group for one play kind on
// every wheel.

#include "core/CartellaProgramma.h"
#include "core/Record.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace karvel
{

// The group statistics of a program folder, held whole.
struct DatiGruppi {
    std::vector<RecordGruppo> gruppi; // record r is element r-1
    QStringList avviso;               // the notice's lines when the file is missing, short or damaged
};
inline constexpr int NumeroGruppiClassici = 290;

// A file that is not a whole number of records gives no group; one with fewer
// than 290 records gives those it holds. Either way `avviso` says so.
DatiGruppi caricaDatiGruppi(const CartellaProgramma &cartella);
DatiGruppi decodificaDatiGruppi(const QByteArray &bytes);

// The last archived draw: N (the number of draws) and its date.
struct UltimaEstrazione {
    int storico = 0;
    QString data;
};
UltimaEstrazione leggiUltimaEstrazione(const CartellaProgramma &cartella);
// "Analisi dalla estrazione n° 1 del 07/01/1939 alla estrazione n°  7370 del 12/12/2026".
QString captionPeriodoAnalisi(const UltimaEstrazione &ultima);

// Table codes 1, 2, 4, 5, 6, 8..15; any other code is no table.
bool codiceTabellaValido(int codice);
// The heading above the list ("Cadenze:"); empty for no table.
QString intestazioneTabella(int codice);
// The list lines of the table: the line text and the record number
// right-aligned in 20 characters. The pairs tables read their texts from the
// records; a line whose record the file lacks is left out.
QStringList CaricaListaTabelle(int codice, const std::vector<RecordGruppo> &gruppi);
// The record a list line stands for: the value of its last three characters.
int recordDaRigaTabella(const QString &riga);

// The tables offered for a change, in their order, and the code of each.
QStringList vociTabelleSelezionabili();
int codiceVoceTabella(int riga); // -1 outside 0..12

// Play kinds that the group can win: 1 up to its count of numbers, at most 5.
int sorteMassimaGruppo(const RecordGruppo &gruppo);

// One wheel row of the results: frequency, current delay, historic delay and their difference.
struct RigaRisultatoGruppo {
    int frequenza = 0;
    int ritardo = 0;
    int ritardoStorico = 0;
    int differenza = 0;
    // The texts as shown: the first three with the sign position, the difference plain.
    std::array<QString, 4> testi() const;
};
// For the wheel indexes 0..11 (0 the ten wheels together, 11 NAZIONALE),
// play kind `sorte` 1..5, `estrazioni` the number of archived draws.
std::array<RigaRisultatoGruppo, 12> VisTabella(const RecordGruppo &gruppo, int sorte, int estrazioni);

// The wheel rows as they stand on screen: BARI .. VENEZIA, then the ten
// wheels together, then NAZIONALE; with their names.
inline constexpr std::array<int, 12> OrdineRuoteTabella{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 11};
QString nomeRigaTabella(int ruota);

} // namespace karvel
