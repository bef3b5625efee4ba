#pragma once
// The year export: one year's draws laid out by wheel, kept in the work file
// Karvel17.Tmp while the window is open, and written as a TabellaRuote text
// to "Stampe/Estrazioni <year>.Txt".

#include "core/Archivio.h"
#include "core/CartellaProgramma.h"
#include "core/FileTesto.h"
#include "core/TabellaRuote.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace karvel
{

// One draw of the last load: a 14-character head (date and number in year
// right-aligned in 4) and eleven 15-character cells, cell j for the j-th
// ticked wheel (its five numbers right-aligned in 2 with single blanks, then a
// blank), 15 blanks after the last ticked wheel. 179 bytes in Karvel17.Tmp.
struct RecordAnnata {
    static constexpr int Lunghezza = 14 + NumeroRuote * 15;
    QByteArray testa;                          // 14 bytes
    std::array<QByteArray, NumeroRuote> celle; // 15 bytes each

    RecordAnnata();
    void scrivi(char *p) const;
    static RecordAnnata leggi(const char *p);
    bool operator==(const RecordAnnata &) const = default;
};
static_assert(RecordAnnata::Lunghezza == 179);

inline const QString FileAnnataTemporaneo = QStringLiteral("Karvel17.Tmp");

// Head of a draw: the date and the number in year right-aligned in 4.
QByteArray testaAnnata(const RecordEstrazione &r);
// The five numbers of a wheel in 14 characters: " 5 12 90  7 33".
QByteArray cellaAnnata(const RecordEstrazione &r, int ruota);

// Draws primo..ultimo (storico) with the wheels whose flag is set
// (ruote[w - 1] for wheel w), in ascending storico. Storico numbers outside
// the archive are left out.
std::vector<RecordAnnata> caricaAnnata(const Estrazioni &archivio, int primo, int ultimo,
                                       const std::array<bool, NumeroRuote> &ruote);
// Header texts of the grid after such a load: the names of the ticked wheels
// in wheel order, then empty texts.
std::array<QString, NumeroRuote> intestazioniAnnata(const std::array<bool, NumeroRuote> &ruote);

// The year list: newest first, each entry the year (4 characters) and its
// first and last storico, each right-aligned in 6.
QStringList vociAnni(const std::vector<RecordAnno> &anni);
struct VoceAnno {
    QString anno;
    int primo = 0;
    int ultimo = 0;
};
VoceAnno voceAnnoDa(const QString &voce);
// Tail of the export's version line: a blank and the year of the last year record.
QString codaVersioneAnnate(const std::vector<RecordAnno> &anni);

// The work file of the window.
EsitoScrittura scriviAnnataTemporanea(const CartellaProgramma &cartella, const std::vector<RecordAnnata> &annata);
std::vector<RecordAnnata> leggiAnnataTemporanea(const CartellaProgramma &cartella);
void eliminaAnnataTemporanea(const CartellaProgramma &cartella);

// "Stampe/Estrazioni <anno>.Txt" in the program folder.
QString percorsoEsportazioneAnno(const CartellaProgramma &cartella, const QString &anno);

} // namespace karvel
