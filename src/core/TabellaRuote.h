#pragma once
// The text table of draws by wheel: a head column and eleven wheel columns
// between "|" separators, 192 characters a line, bordered with "+---+". The
// year export writes it from its grid, and so does the analytic board with
// its own header, title and row texts.

#include "core/Dominio.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace karvel
{

inline constexpr int LunghezzaRigaTabellaRuote = 192;

enum class VarianteTabellaRuote {
    EsportazioneAnno, // header from the grid, wheel fields " " + the cell, version tail = latest archived year
    Tabellone         // title line, fixed header, wheel fields = the cell, version tail = current year
};

struct RigaTabellaRuote {
    QString testa;                            // 14 characters: date and number in year, or date and distance
    std::array<QString, NumeroRuote> celle{}; // column j+1 of the grid; empty when nothing is shown there
};

struct DatiTabellaRuote {
    VarianteTabellaRuote variante = VarianteTabellaRuote::EsportazioneAnno;
    QString titolo;                                  // Tabellone: the whole first line
    std::array<QString, NumeroRuote> intestazioni{}; // EsportazioneAnno: header texts of grid columns 1..11
    std::vector<RigaTabellaRuote> righe;
    QString codaVersione; // written after the version text, e.g. " 2026"
    QString versione = rigaVersione();
};

// "Tabellone analitico alla estrazione del " followed by the board's draw entry.
QString titoloTabellone(const QString &voceEstrazione);

// The lines, without line ends. Every line but the title and the version line
// is exactly 192 characters, with its separators at columns 1, 16, 32, .., 192.
// An empty cell gives a field of blanks, so the separators of every row stand
// under those of the borders.
QStringList righeTabellaRuote(const DatiTabellaRuote &dati);
// The file: the lines in Windows-1252, each ended by CR LF.
QByteArray TabellaRuote(const DatiTabellaRuote &dati);

} // namespace karvel
