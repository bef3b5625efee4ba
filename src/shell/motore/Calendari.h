#pragma once
// The layouts of the month calendar (weeks from Monday, with week numbers)
// and of the year calendar (weekday rows from Sunday), and the draw days of a
// month read from the month table.

#include "core/CartellaProgramma.h"

#include <QDate>
#include <array>

namespace karvel
{

// Week number of a date: weeks begin on Monday and week 1 is the week that
// holds 1 January (so 31 December lies in week 53 or 54). Not ISO.
int numeroSettimana(const QDate &data);

// One month laid out in six rows of seven cells, Monday first.
struct MeseCalendario {
    int anno = 0;
    int mese = 0;
    std::array<int, 42> giorno{};   // cell 7(r-1)+c-1 -> day shown, 0 = empty
    std::array<int, 6> settimana{}; // week number of row r-1, 0 = row not used
    int righe = 0;                  // rows holding days
    int cellaOggi = -1;             // cell of today's date, -1 when not in this month
};
MeseCalendario calcolaMese(int anno, int mese, const QDate &oggi);

// The month before and after (January steps back to December of the year before).
void mesePrecedente(int &anno, int &mese);
void meseSuccessivo(int &anno, int &mese);

// Storico of the draw held on each day 1..31 of a month (element d), 0 for
// none. Months before 1939 or after the last archived year have no draw days.
// Two draws on one day give the later of the two.
std::array<int, 32> giorniEstrazione(const CartellaProgramma &cartella, int anno, int mese);

// The twelve months of a year, each 42 cells in 6 week columns of 7 weekday
// rows, Sunday on top: cell c (0-based) is column c / 7, row c % 7. A month
// starts in the first column at its weekday.
using GrigliaMeseAnno = std::array<int, 42>;
std::array<GrigliaMeseAnno, 12> calendarioAnno(int anno);

// Weekday of a date, 1 = Sunday .. 7 = Saturday.
int giornoSettimanaDaDomenica(const QDate &data);
// "Domenica" .. "Sabato" for 1..7 (no accents).
QString nomeGiornoSettimana(int giorno);

// Limits of the years the calendars step through.
inline constexpr int AnnoMinimoCalendario = 1;
inline constexpr int AnnoMassimoCalendario = 32767; // the year is a 16-bit value

} // namespace karvel
