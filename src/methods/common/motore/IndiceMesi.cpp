/*
 * Builds, stores and reads the month index of the draw archive, and derives from it the method
 * period and the caption texts of the method windows. costruisciIndiceMesi makes the index in
 * memory; RicostruisciIndiceMesi writes it to the program folder through FileRecord;
 * leggiIndiceMesi reads the stored records back without checking them against the archive.
 * PeriodoMetodo turns the last records of an index into a span of storico numbers. The remaining
 * helpers format ordinals, month names and captions, or return a zero draw for a storico outside
 * the archive.
 */
#include "IndiceMesi.h"

#include "core/Bytes.h"
#include "core/FileRecord.h"

#include <array>

namespace karvel
{

// Fixed 4-byte layout: primo at offset 0, ultimo at offset 2, each written as one 16-bit value
// through the bytes helpers.
void RecordIndiceMese::scrivi(char *p) const
{
    bytes::scriviI16(p, primo);
    bytes::scriviI16(p + 2, ultimo);
}

RecordIndiceMese RecordIndiceMese::leggi(const char *p)
{
    RecordIndiceMese r;
    r.primo = bytes::leggiI16(p);
    r.ultimo = bytes::leggiI16(p + 2);
    return r;
}

IndiceMesi costruisciIndiceMesi(const Estrazioni &archivio)
{
    IndiceMesi indice;
    const int conteggio = static_cast<int>(archivio.size());
    int primo = 1;
    int mesePrecedente = 1; // January: an archive starting in another month gets {1, 0} first
    // i is the 1-based storico, so a run closes at i - 1. Months [3,3,4] give {1,0} (March differs
    // from the initial January), then {1,2} when April starts at 3, then {3,3} after the loop.
    for (int i = 1; i <= conteggio; ++i) {
        const int mese = archivio[static_cast<std::size_t>(i - 1)].mese();
        if (mese != mesePrecedente) {
            // Storico numbers are narrowed to int16_t here, so the stored index only holds values
            // that fit in 16 bits.
            indice.push_back({static_cast<int16_t>(primo), static_cast<int16_t>(i - 1)});
            primo = i;
        }
        mesePrecedente = mese;
    }
    // The open run of the last month is only pushed here; an empty archive pushes nothing and
    // yields an empty index.
    if (conteggio > 0)
        indice.push_back({static_cast<int16_t>(primo), static_cast<int16_t>(conteggio)});
    return indice;
}

std::optional<IndiceMesi> RicostruisciIndiceMesi(const CartellaProgramma &cartella, const Estrazioni &archivio)
{
    // The index is built before the file is touched, so a failed delete or write returns nothing.
    IndiceMesi indice = costruisciIndiceMesi(archivio);
    FileRecord file = fileDi<RecordIndiceMese>(cartella.percorso(FileIndiceMesi));
    // An existing file that cannot be deleted stops the rebuild before any write is attempted.
    if (file.esiste() && !file.elimina())
        return std::nullopt;
    if (!file.scriviTutto(codificaTutti(indice)))
        return std::nullopt;
    return indice;
}

IndiceMesi leggiIndiceMesi(const CartellaProgramma &cartella)
{
    return fileDi<RecordIndiceMese>(cartella.percorso(FileIndiceMesi)).leggiRecords<RecordIndiceMese>();
}

QString OrdinaliMese(int ordinale)
{
    static const std::array<const char *, 19> parole = {
        "prima",        "seconda",    "terza",          "quarta",       "quinta",        "sesta",       "settima",
        "ottava",       "nona",       "decima",         "undicesima",   "dodicesima",    "tredicesima", "quattordicesima",
        "quindicesima", "sedicesima", "diciasettesima", "diciottesima", "diciannovesima"};
    // Ordinals 1..19 index the word table at ordinale - 1; 20 becomes "20ª".
    if (ordinale >= 1 && ordinale <= 19)
        return QString::fromLatin1(parole[static_cast<std::size_t>(ordinale - 1)]);
    return QString::number(ordinale) + QChar(0x00AA);
}

QString DidascaliaArchivio(const RecordEstrazione &ultima)
{
    return QStringLiteral("Archivio aggiornato alla estrazione n° ") + QString::number(ultima.storico) + QStringLiteral(" del ") +
           ultima.dataTesto() + QStringLiteral(", ") + OrdinaliMese(ultima.ordinaleMese) +
           QStringLiteral(" estrazione del mese.");
}

QString DidascaliaArchivioVuoto()
{
    return QStringLiteral("Archivio estrazioni vuoto: nessuna estrazione da analizzare.");
}

std::optional<PeriodoStorico> PeriodoMetodo(const IndiceMesi &indice, int mesi)
{
    const int n = static_cast<int>(indice.size());
    if (mesi < 1 || mesi > n)
        return std::nullopt;
    // With n = 5 records and mesi = 2 the period runs from indice[3].primo to indice[4].ultimo;
    // mesi = n reaches record 1, which can be the empty {1, 0} month.
    return PeriodoStorico{indice[static_cast<std::size_t>(n - mesi)].primo, indice[static_cast<std::size_t>(n - 1)].ultimo};
}

const RecordEstrazione &estrazioneOZero(const Estrazioni &archivio, int storico)
{
    // Built once on first use and returned by reference, so callers can hold it like an archive
    // entry.
    static const RecordEstrazione zero = [] {
        RecordEstrazione r;
        r.data = QByteArray(10, '\0');
        return r;
    }();
    if (storico < 1 || storico > static_cast<int>(archivio.size()))
        return zero;
    return archivio[static_cast<std::size_t>(storico - 1)];
}

QString nomeMeseMetodo(int mese)
{
    static const std::array<const char *, 12> nomi = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                                                      "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
    // Month numbers index the name table at mese - 1.
    if (mese < 1 || mese > 12)
        return {};
    return QString::fromLatin1(nomi[static_cast<std::size_t>(mese - 1)]);
}

} // namespace karvel
