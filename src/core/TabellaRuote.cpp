/*
 * Builds the fixed-width text table of draws by wheel line by line and encodes it as a Windows
 * text file. Every field goes through campo, which pads or cuts text to its column width. bordo
 * and riga use the same widths between the same separators: 1 + 14 + 1 for the head and 15 + 1 per
 * wheel, which makes 192 characters with eleven wheels. The variant decides the title line, where
 * header texts come from and whether cells get a leading blank.
 */
#include "TabellaRuote.h"

#include "FileTesto.h"

namespace karvel
{

namespace
{

constexpr int LarghezzaTesta = 14;
constexpr int LarghezzaRuota = 15;

QString campo(const QString &testo, int larghezza)
{
    // Truncation is on, so a longer text is cut to the width and can never push the separators
    // that follow out of line.
    return testo.leftJustified(larghezza, QLatin1Char(' '), true);
}

QString bordo()
{
    QString r = QLatin1Char('+') + QString(LarghezzaTesta, QLatin1Char('-')) + QLatin1Char('+');
    for (int j = 0; j < NumeroRuote; ++j)
        r += QString(LarghezzaRuota, QLatin1Char('-')) + QLatin1Char('+');
    return r;
}

QString riga(const QString &testa, const std::array<QString, NumeroRuote> &campi)
{
    QString r = QLatin1Char('|') + campo(testa, LarghezzaTesta) + QLatin1Char('|');
    for (const QString &c : campi)
        r += campo(c, LarghezzaRuota) + QLatin1Char('|');
    return r;
}

} // namespace

QString titoloTabellone(const QString &voceEstrazione)
{
    return QStringLiteral("Tabellone analitico alla estrazione del ") + voceEstrazione;
}

QStringList righeTabellaRuote(const DatiTabellaRuote &dati)
{
    const bool tabellone = dati.variante == VarianteTabellaRuote::Tabellone;
    QStringList out;
    if (tabellone)
        out << dati.titolo;
    out << bordo();
    std::array<QString, NumeroRuote> intestazioni;
    for (int j = 0; j < NumeroRuote; ++j)
        intestazioni[static_cast<std::size_t>(j)] = tabellone ? nomeRuota(j + 1) : dati.intestazioni[static_cast<std::size_t>(j)];
    out << riga(QStringLiteral("Data estr. Rit"), intestazioni);
    out << bordo();
    for (const RigaTabellaRuote &r : dati.righe) {
        std::array<QString, NumeroRuote> campi;
        for (std::size_t j = 0; j < campi.size(); ++j)
            campi[j] = tabellone ? r.celle[j] : QLatin1Char(' ') + r.celle[j];
        out << riga(r.testa, campi);
    }
    out << bordo();
    out << dati.versione + dati.codaVersione;
    return out;
}

QByteArray TabellaRuote(const DatiTabellaRuote &dati)
{
    return testoWindows(righeTabellaRuote(dati));
}

} // namespace karvel
