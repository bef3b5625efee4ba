#pragma once
// Every appearance of one number on one wheel over a period: the records of
// the work file Karvel82.Dat (RecordSortita, 28 bytes), the count of
// appearances by calendar month, and the lines of the list that shows them,
// all appearances or those of the analysis month only.

#include "ParametriAnalisi.h"
#include "core/Archivio.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <vector>

namespace karvel
{

inline const QString FileSortite = QStringLiteral("Karvel82.Dat");

// One appearance. The 26-character line: 1-5 the occurrence number, 6 "*"
// when the draw falls in the analysis month, 7-10 the draw's number in its
// year, 11 a blank, 12-21 the date, 22-25 the delay since the previous
// appearance ("   -" for a second appearance in the same draw), 26 a blank.
struct RecordSortita {
    static constexpr int Lunghezza = 28;
    static constexpr int LunghezzaRiga = 26;
    QByteArray riga; // 26 single-byte characters
    int16_t storico = 0;

    void scrivi(char *p) const;
    static RecordSortita leggi(const char *p);
    bool operator==(const RecordSortita &) const = default;
};

struct Sortite {
    std::vector<RecordSortita> records;
    std::array<int, 13> perMese{}; // element m (1..12): appearances in draws of month m
};

// CaricaFile82: the appearances of `numero` on `ruota` (1..11, 12 all wheels,
// with the NAZIONALE choice of `periodo`) from the first to the last draw of
// `periodo`, NAZIONALE from storico 3897. The delay of an appearance is the
// number of draws since the previous one (for the first, since the start).
// The month of `periodo` only marks the lines.
Sortite CaricaFile82(const Estrazioni &archivio, const ParametriAnalisi &periodo, int ruota, int numero);

// Karvel82.Dat, deleted and written anew.
EsitoScrittura scriviFile82(const CartellaProgramma &cartella, const std::vector<RecordSortita> &records);
std::vector<RecordSortita> leggiFile82(const CartellaProgramma &cartella);
void eliminaFile82(const CartellaProgramma &cartella);

// CaricaVettoreBufferList1: the list lines (each record's line and its
// storico right-aligned in five characters). With `soloMese` only the
// appearances in draws of month `mese` (1..12), their delay rewritten as the
// draws of every month since the previous appearance in that month (for the
// first since the start of the period, NAZIONALE from 3897). Empty when there
// is nothing to list.
std::vector<QString> CaricaVettoreBufferList1(const std::vector<RecordSortita> &records, bool soloMese, int mese, int primo,
                                              int ruota);

// OrdinaList1: the heading, the lines oldest first (or newest first), the heading again.
QString intestazioneSortite();
std::vector<QString> OrdinaList1(const std::vector<QString> &buffer, bool discendente);

} // namespace karvel
