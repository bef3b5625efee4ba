#pragma once
// The text archive Archivio.Txt: two header lines, one 185-character line per
// draw, three footer lines; single-byte Windows-1252 with CR LF. Being
// single-byte, a column of a line is a byte of it.

#include "Archivio.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace karvel
{

inline constexpr int LunghezzaRigaTesto = 185;

// Lines without their CR LF.
QByteArray intestazione1();
QByteArray intestazione2();
QByteArray piede1();
QByteArray piede2();
// The draw line of a record: date, storico, number in year, the 55 numbers.
QByteArray rigaEstrazione(const RecordEstrazione &r);

// The whole file: headers, a line per draw, footers. Footer 3 is the version
// text, a blank and the year of the last draw (nothing after the blank for an
// empty archive).
QByteArray scriviArchivioTesto(const Estrazioni &archivio, const QString &versione);

// A line is a draw line when the numeric value of its first 10 characters is above 0.
bool eRigaEstrazione(const QByteArray &riga);

// Splits a file into lines (CR LF, LF or CR; the ends removed).
QList<QByteArray> righeDi(const QByteArray &contenuto);

// Date of the last draw line after the first two lines; empty when none.
QByteArray ultimaDataArchivioTesto(const QByteArray &contenuto);

// A draw line read and checked: the date exists, storico and number in year
// are numbers, each wheel holds five distinct numbers 1..90 or five zeros.
struct RigaLetta {
    RecordEstrazione record; // ordinal in month left 0
    QString errore;          // empty when the line is sound
};
RigaLetta leggiRigaEstrazione(const QByteArray &riga);

// The first fault of a draw's 55 numbers, empty when each wheel holds five
// distinct numbers 1..90 or five zeros (a wheel not drawn).
QString erroreNumeriRuote(const RecordEstrazione &r);
// Whether every wheel holds five distinct numbers 1..90 or five zeros: the
// usual case, checked without building any message.
bool ruoteRegolari(const RecordEstrazione &r);

// A date "dd/mm/yyyy" of the proleptic Gregorian calendar as yyyymmdd; 0 when
// the text is not one (no year 0, month 1..12, day within the month).
int dataIntera(const QByteArray &testo);

// Reads every draw line after the first two lines: the k-th becomes storico k,
// ordinals in month counted while reading. Refuses the whole file at the first
// bad line, with a message that names the line.
struct LetturaArchivioTesto {
    Estrazioni archivio;
    QString errore; // empty on success
    bool ok() const { return errore.isEmpty(); }
};
LetturaArchivioTesto leggiArchivioTesto(const QByteArray &contenuto);

} // namespace karvel
