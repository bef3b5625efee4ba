#include "Dominio.h"

#include "KarvelVersion.h"

namespace karvel {

namespace {
constexpr std::array<const char *, 12> kNomi = {"",       "BARI",    "CAGLIARI", "FIRENZE",
                                                "GENOVA", "MILANO",  "NAPOLI",   "PALERMO",
                                                "ROMA",   "TORINO",  "VENEZIA",  "NAZIONALE"};
constexpr std::array<const char *, 12> kSigle2 = {"",   "BA", "CA", "FI", "GE", "MI",
                                                  "NA", "PA", "RO", "TO", "VE", "RN"};
constexpr std::array<const char *, 12> kSigle3 = {"",    "BAR", "CAG", "FIR", "GEN", "MIL",
                                                  "NAP", "PAL", "ROM", "TOR", "VEN", "NAZ"};
constexpr std::array<const char *, 14> kMesi = {
    "",       "GENNAIO", "FEBBRAIO",  "MARZO",   "APRILE",   "MAGGIO",   "GIUGNO",
    "LUGLIO", "AGOSTO",  "SETTEMBRE", "OTTOBRE", "NOVEMBRE", "DICEMBRE", "TUTTI I MESI"};
constexpr std::array<const char *, 6> kSorti = {"", "Ambata", "Ambo", "Terno", "Quaderna",
                                                "Cinquina"};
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

template <std::size_t N>
QString voce(const std::array<const char *, N> &tabella, int i)
{
    if (i < 0 || i >= static_cast<int>(N))
        return {};
    return QString::fromLatin1(tabella[static_cast<std::size_t>(i)]);
}
}  // namespace

QString nomeRuota(int ruota) { return ruota == 0 ? QString() : voce(kNomi, ruota); }
QString siglaRuota2(int ruota) { return voce(kSigle2, ruota); }
QString siglaRuota3(int ruota) { return voce(kSigle3, ruota); }
QString nomeMese(int mese) { return voce(kMesi, mese); }
QString nomeSorte(int sorte) { return voce(kSorti, sorte); }

QString dueCifre(int numero) { return QString::fromLatin1(dueCifreLatin1(numero)); }

QByteArray dueCifreLatin1(int numero)
{
    QByteArray t = QByteArray::number(numero);
    if (t.size() < 2)
        t.prepend('0');
    return t;
}

int vinciteSorte(int sorte, int k)
{
    if (sorte < 1 || sorte > 5 || k < sorte || k > 5)
        return 0;
    // C(k, sorte) for k <= 5
    int n = 1;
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
    return QStringLiteral("%1.%2%3").arg(v.major).arg(v.minor).arg(v.revision);
}

QString rigaVersione(const Versione &v)
{
    return QStringLiteral("Karvel versione ") + numeroVersione(v);
}

QString rigaVersione() { return rigaVersione(versioneProgramma()); }

}  // namespace karvel
