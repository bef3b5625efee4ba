#pragma once
// Records 75 to 79 of the settings file: the stored parameters of the methods
// OMBRA SOMMA (75), OMBRA STEALTH (76), OMBRA TEMPLARE (77), OMBRA AMBO REALE
// (78) and OMBRA STEALTH DIAMETRALE GEMELLA (79). One layout: I0 the draws
// to analyse after the forecast (read by the dialogs only; 0 = no value), I1
// and I2 the interval of sums (75, 77) or the two addends (76, 78, 79), I3
// which cases are played (78). A writer changes only its fields and keeps the rest.

#include "core/CartellaProgramma.h"
#include "core/Record.h"

namespace karvel
{

struct ParametriMetodo {
    static constexpr int RecordSomma = 75;
    static constexpr int RecordStealth = 76;
    static constexpr int RecordTemplare = 77;
    static constexpr int RecordAmboReale = 78;
    static constexpr int RecordStealthDiametrale = 79;

    RecordOpzioni record; // the record as stored: what a writer keeps

    int colpi() const { return record.i[0]; }   // I0
    int primo() const { return record.i[1]; }   // I1: lowest sum, or first addend
    int secondo() const { return record.i[2]; } // I2: highest sum, or second addend
    int casi() const { return record.i[3]; }    // I3

    // Record n (75..79); a missing or short settings file reads as zeros.
    static ParametriMetodo leggi(const CartellaProgramma &cartella, int n);
    // From the 16 bytes of a record (the fuzz target reads through it).
    static ParametriMetodo daByte(const char *p);
    // Writes the record back whole.
    bool scrivi(const CartellaProgramma &cartella, int n) const;
};

// The interval of sums of records 75 and 77: each bound that is 0 takes its default alone.
struct IntervalloSomme {
    int minima = 0;
    int massima = 0;
    bool operator==(const IntervalloSomme &) const = default;
};
IntervalloSomme intervalloSomme(const ParametriMetodo &p, IntervalloSomme predefinito);

} // namespace karvel
