/*
 * Answers fixed lookups for the whole program from constant tables: the names and abbreviations of
 * the wheels, the names of months and play kinds, and the 16-colour palette. It also gives the
 * two-digit number text, the win counts and the version text. Entry 0 of each name table is an
 * empty slot, so wheels, months and kinds index by their 1-based numbers. Indexes out of range
 * give empty text, and the wheel accessors share one bounds check by taking a pointer to the field
 * they read.
 */
#include "Dominio.h"

#include "KarvelVersion.h"

namespace karvel
{

namespace
{
// The wheels: name, two- and three-letter abbreviations, and the two
// letters of the position tables (RM for ROMA there).
struct VoceRuota {
    const char *nome, *sigla2, *sigla3, *siglaPosizione;
};
// Entry 0 fills the slot of the all-wheels index so that 1..11 index directly; campoRuota never
// reads it.
constexpr std::array<VoceRuota, 12> kRuote = {{{"", "", "", ""},
                                               {"BARI", "BA", "BAR", "BA"},
                                               {"CAGLIARI", "CA", "CAG", "CA"},
                                               {"FIRENZE", "FI", "FIR", "FI"},
                                               {"GENOVA", "GE", "GEN", "GE"},
                                               {"MILANO", "MI", "MIL", "MI"},
                                               {"NAPOLI", "NA", "NAP", "NA"},
                                               {"PALERMO", "PA", "PAL", "PA"},
                                               {"ROMA", "RO", "ROM", "RM"},
                                               {"TORINO", "TO", "TOR", "TO"},
                                               {"VENEZIA", "VE", "VEN", "VE"},
                                               {"NAZIONALE", "RN", "NAZ", "RN"}}};
// Index 13 is the all-months choice.
constexpr std::array<const char *, 14> kMesi = {"",        "GENNAIO",  "FEBBRAIO", "MARZO",       "APRILE",
                                                "MAGGIO",  "GIUGNO",   "LUGLIO",   "AGOSTO",      "SETTEMBRE",
                                                "OTTOBRE", "NOVEMBRE", "DICEMBRE", "TUTTI I MESI"};
constexpr std::array<const char *, 6> kSorti = {"", "Ambata", "Ambo", "Terno", "Quaderna", "Cinquina"};
// colorePalette falls back to entry 0, black, for any index outside 0..15.
constexpr std::array<ColoreRgb, 16> kPalette = {{{0, 0, 0},
                                                 {0, 0, 128},
                                                 {0, 128, 0},
                                                 {0, 128, 128},
                                                 {128, 0, 0},
                                                 {128, 0, 128},
                                                 {128, 128, 0},
                                                 {192, 192, 192},
                                                 {128, 128, 128},
                                                 {0, 0, 255},
                                                 {0, 255, 0},
                                                 {0, 255, 255},
                                                 {255, 0, 0},
                                                 {255, 0, 255},
                                                 {255, 255, 0},
                                                 {255, 255, 255}}};

// Any index outside the array, negatives included, gives an empty string.
template <std::size_t N> QString voce(const std::array<const char *, N> &tabella, int i)
{
    if (i < 0 || i >= static_cast<int>(N))
        return {};
    return QString::fromLatin1(tabella[static_cast<std::size_t>(i)]);
}

// `campo` points to a member of VoceRuota, so one bounds check serves all four wheel accessors; 0,
// 12 and negatives give empty text.
QString campoRuota(int ruota, const char *VoceRuota::*campo)
{
    if (ruota < 1 || ruota > NumeroRuote)
        return {};
    return QString::fromLatin1(kRuote[static_cast<std::size_t>(ruota)].*campo);
}
} // namespace

QString nomeRuota(int ruota)
{
    return campoRuota(ruota, &VoceRuota::nome);
}
QString siglaRuota2(int ruota)
{
    return campoRuota(ruota, &VoceRuota::sigla2);
}
QString siglaRuota3(int ruota)
{
    return campoRuota(ruota, &VoceRuota::sigla3);
}
QString siglaRuotaPosizione(int ruota)
{
    return campoRuota(ruota, &VoceRuota::siglaPosizione);
}
// The match is exact, case included. Starting at 1 skips entry 0's empty strings, so an empty
// sigla gives 0.
int ruotaDaSigla(QStringView sigla)
{
    for (int r = 1; r < static_cast<int>(kRuote.size()); ++r)
        if (sigla == QLatin1String(kRuote[r].sigla2) || sigla == QLatin1String(kRuote[r].sigla3))
            return r;
    return 0;
}
QString nomeRuotaAnnata(int ruota)
{
    // Padded and cut to 9 characters: 1 gives "BARI" plus five blanks, 11 gives exactly
    // "NAZIONALE", and an invalid wheel gives nine blanks.
    return nomeRuota(ruota).leftJustified(9, QLatin1Char(' '), true);
}
QString nomeRuotaAnalizzata(int ruota)
{
    // NAZIONALE gets its own wording; 0, 12 and anything else outside 1..11 read as all wheels.
    if (ruota == RuotaNazionale)
        return QStringLiteral("RUOTA NAZIONALE");
    if (ruota >= 1 && ruota < RuotaNazionale)
        return nomeRuota(ruota);
    return QStringLiteral("TUTTE LE RUOTE");
}
QString nomeRuotaOTutte(int ruota)
{
    // Only 12 says TUTTE; 0 and other invalid values give empty text.
    return ruota == RuotaTutte ? QStringLiteral("TUTTE") : nomeRuota(ruota);
}
QString nomeMese(int mese)
{
    return voce(kMesi, mese);
}
QString nomeSorte(int sorte)
{
    return voce(kSorti, sorte);
}

QString dueCifre(int numero)
{
    return QString::fromLatin1(dueCifreLatin1(numero));
}

QByteArray dueCifreLatin1(int numero)
{
    // Only one-character results are padded: 7 gives "07", 42 stays "42", and -5 is already two
    // characters, so it stays "-5".
    QByteArray t = QByteArray::number(numero);
    if (t.size() < 2)
        t.prepend('0');
    return t;
}

int vinciteSorte(int sorte, int k)
{
    // A kind with more numbers than came out cannot win, so k < sorte gives 0; for example,
    // vinciteSorte(3, 2) is 0.
    if (sorte < 1 || sorte > 5 || k < sorte || k > 5)
        return 0;
    // C(k, sorte) for k <= 5
    int n = 1;
    // Multiplying before dividing keeps each step exact. For sorte 2 and k 4: 1*4/1 = 4, then
    // 4*3/2 = 6, which is C(4,2).
    for (int i = 0; i < sorte; ++i)
        n = n * (k - i) / (i + 1);
    return n;
}

ColoreRgb colorePalette(int indice)
{
    if (indice < 0 || indice > 15)
        return kPalette[0];
    return kPalette[static_cast<std::size_t>(indice)];
}

Versione versioneProgramma()
{
    return {KARVEL_VERSION_MAJOR, KARVEL_VERSION_MINOR, KARVEL_VERSION_PATCH};
}

QString numeroVersione(const Versione &v)
{
    // Minor and revision are joined with no separator: 1.2.3 gives "1.23" and 1.12.3 gives
    // "1.123".
    return QStringLiteral("%1.%2%3").arg(v.major).arg(v.minor).arg(v.revision);
}

QString rigaVersione(const Versione &v)
{
    return QStringLiteral("Karvel versione ") + numeroVersione(v);
}

QString rigaVersione()
{
    return rigaVersione(versioneProgramma());
}

} // namespace karvel
