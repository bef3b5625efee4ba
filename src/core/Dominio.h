#pragma once
// Values shared by every record, window and report: wheels, Lotto numbers,
// storico and the NAZIONALE base, years, months, play kinds and their wins,
// the palette and the version text.

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

namespace karvel
{

// Wheel indexes: 1..11 are the wheels of a draw in archive order; 0 is the ten
// traditional wheels together (statistics files only); 12 is "all wheels".
inline constexpr int RuotaTutteTradizionali = 0;
inline constexpr int RuotaBari = 1;
inline constexpr int RuotaNazionale = 11;
inline constexpr int RuotaTutte = 12;
inline constexpr int NumeroRuote = 11;
inline constexpr int NumeriPerRuota = 5;
inline constexpr int NumeriPerEstrazione = NumeroRuote * NumeriPerRuota; // 55

// Last storico before the NAZIONALE wheel existed.
inline constexpr int BaseNazionale = 3896;
inline constexpr int AnnoIniziale = 1939;
inline constexpr int MaxStorico = 32767;

// The highest Lotto number.
inline constexpr int NumeroMassimo = 90;
inline constexpr bool numeroValido(int n)
{
    return n >= 1 && n <= NumeroMassimo;
}

// The names of the wheels, all from one table; empty outside 1..11 unless said.
QString nomeRuota(int ruota);           // "BARI" .. "NAZIONALE"
QString siglaRuota2(int ruota);         // "BA" .. "RN"
QString siglaRuota3(int ruota);         // "BAR" .. "NAZ"
QString siglaRuotaPosizione(int ruota); // "BA" .. "VE", "RM" for ROMA and "RN" for NAZIONALE
// The wheel whose siglaRuota2 ("BA" .. "RN") or siglaRuota3 ("BAR" .. "NAZ")
// is `sigla`, exactly; 0 when none is.
int ruotaDaSigla(QStringView sigla);
QString nomeRuotaAnnata(int ruota); // "BARI     " .. "NAZIONALE": 9 characters
// "TUTTE LE RUOTE" (anything but 1..11), "BARI" .. "VENEZIA", "RUOTA NAZIONALE".
QString nomeRuotaAnalizzata(int ruota);
QString nomeRuotaOTutte(int ruota); // "BARI" .. "NAZIONALE", "TUTTE" for 12

// "01" .. "90"; the group statistics test membership by this form.
QString dueCifre(int numero);
QByteArray dueCifreLatin1(int numero);

// NAZIONALE draw number of a storico (meaningful above BaseNazionale only).
constexpr int estrazioneNazionale(int storico)
{
    return storico - BaseNazionale;
}
// Record number of a year in the year-indexed files.
constexpr int recordAnno(int anno)
{
    return anno - (AnnoIniziale - 1);
}

QString nomeMese(int mese); // 1..12, 13 = "TUTTI I MESI"

// Play kinds 1 "Ambata" .. 5 "Cinquina".
QString nomeSorte(int sorte);
// Wins of kind `sorte` (1..5) for k numbers (0..5) out together: C(k, sorte).
int vinciteSorte(int sorte, int k);

// Palette of 16 colours by index, plus the three named colours outside it.
struct ColoreRgb {
    int r, g, b;
};
ColoreRgb colorePalette(int indice);
inline constexpr ColoreRgb GrigioChiaro{224, 224, 224};
inline constexpr ColoreRgb RossoScuro{192, 0, 0};
inline constexpr ColoreRgb BluScuro{0, 0, 192};

// The program's own version numbers.
struct Versione {
    int major = 0, minor = 0, revision = 0;
};
Versione versioneProgramma();
// "Karvel versione " + major "." minor revision, e.g. 1.2.3 -> "Karvel versione 1.23".
QString rigaVersione(const Versione &v);
QString rigaVersione();
// The numeric tail alone: "1.23".
QString numeroVersione(const Versione &v);

} // namespace karvel
