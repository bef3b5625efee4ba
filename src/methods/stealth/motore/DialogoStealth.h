#pragma once
// The settings records 76, 78 and 79 of the STEALTH and AMBO REALE methods:
// the addends and the case selection their engines take, and what the
// parameter dialog (FormDlgMetodo76) shows of a record and writes back: the
// texts of its boxes and the checks of APPLICA. Here only values; the dialog
// reads and writes the record.

#include "core/Record.h"
#include "core/ValoreNumerico.h"

#include <QString>
#include <optional>
#include <utility>

namespace karvel
{

// The records the dialog edits.
inline constexpr int RecordStealth = 76;
inline constexpr int RecordAmboReale = 78;
inline constexpr int RecordStealthGemella = 79;

inline constexpr int PrimoAddendoPredefinito = 45;
inline constexpr int SecondoAddendoPredefinito = 51;
// The addends of a record (I1, I2). When either is 0 both are 45 and 51; so
// too when either lies outside 1..90, which the dialog never writes.
std::pair<int, int> addendiStealth(int primo, int secondo);

struct TestiDialogo76 {
    QString colpi;                  // I0 in three characters, " 14" for 0
    QString primo;                  // I1, or " 45" when I1 is 0
    QString secondo;                // I2, or " 51" when I1 is 0
    bool selezioneVisibile = false; // record 78 alone
    int selezione = 0;              // the option chosen at opening
};
// Each value right-aligned in three characters, cut to the first three of a longer text.
TestiDialogo76 testiDialogo76(const RecordOpzioni &record, int numeroRecord);

// SelezioneCasi of record 78: I3 when it is 0 or 1, 0 for any other value.
int selezioneCasi(const RecordOpzioni &record);

enum class CampoDialogo76 { Colpi, PrimoAddendo, SecondoAddendo };
struct RifiutoDialogo76 {
    CampoDialogo76 campo;
    QString messaggio;
};
struct EsitoDialogo76 {
    std::optional<RecordOpzioni> record;     // to write; none: close without writing
    std::optional<RifiutoDialogo76> rifiuto; // the dialog stays open
};
// APPLICA on the record as read again: colpi not above 0 closes without
// writing; an addend below 0 or above 90, or colpi beyond a 16-bit field, are
// refused with a notice; otherwise I0..I3 take the typed values and the
// selection (an addend of 0, empty or not a number, is written as 0), I4..I7
// stay as read.
EsitoDialogo76 applicaDialogo76(const RecordOpzioni &letto, const QString &colpi, const QString &primo, const QString &secondo,
                                int selezione);

} // namespace karvel
