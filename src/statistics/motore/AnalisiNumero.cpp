/*
 * Finds every appearance of one number on one wheel across a period and builds a fixed-width line
 * for each, along with a count by calendar month. The records go to the work file through
 * scriviFile82, come back through leggiFile82, and are turned by CaricaVettoreBufferList1 into
 * display lines: all of them, or one month's with their delays counted again. OrdinaList1 then
 * puts those lines between two headings in the chosen order. Delays start from inizioConteggio,
 * the same start that CalcolaRF uses, so the two agree on the NAZIONALE wheel.
 */
#include "AnalisiNumero.h"

#include "FrequenzeRitardi.h"
#include "TestoNumeri.h"
#include "core/Bytes.h"
#include "core/FileRecord.h"
#include "core/RigheEstrazione.h"

#include <QFile>
#include <algorithm>

namespace karvel
{

// Layout: the 26 text bytes, then the 16-bit storico at offset 26, 28 bytes in all; leggi reads
// back the same offsets.
void RecordSortita::scrivi(char *p) const
{
    bytes::scriviTesto(p, LunghezzaRiga, riga);
    bytes::scriviI16(p + LunghezzaRiga, storico);
}

RecordSortita RecordSortita::leggi(const char *p)
{
    RecordSortita r;
    r.riga = bytes::leggiTesto(p, LunghezzaRiga);
    r.storico = bytes::leggiI16(p + LunghezzaRiga);
    return r;
}

namespace
{

struct SlotRuota {
    int da = 0, a = 0;
};

// Wheel w reads its own block of NumeriPerRuota slots. All wheels reads every slot, or all but the
// last block when NAZIONALE is left out. Any other value gives an empty range, so no appearance is
// found.
SlotRuota slotRuota(int ruota, bool nazionaleConsiderata)
{
    if (ruota >= 1 && ruota <= NumeroRuote)
        return {NumeriPerRuota * (ruota - 1), NumeriPerRuota * ruota};
    if (ruota == RuotaTutte)
        return {0, nazionaleConsiderata ? NumeriPerEstrazione : NumeriPerEstrazione - NumeriPerRuota};
    return {};
}

QString campoRitardo(int ritardo, int larghezza)
{
    // A negative delay only comes from a second appearance in the same draw (contatore -
    // precedente - 1 = -1), shown as a right-aligned "-".
    return ritardo < 0 ? aDestra(QStringLiteral("-"), larghezza) : campoFisso(str(ritardo), larghezza);
}

// Calendar month of the date held in characters 12-21 of a line.
int meseDellaRiga(const QString &riga)
{
    // Zero-based indexes 14 and 15 are the 4th and 5th characters of the date field that starts at
    // index 11.
    return valoreNumerico(riga.mid(14, 2));
}

QString rigaBuffer(const QString &riga, int storico)
{
    // Example: storico 123 appends "  123".
    return riga + aDestra(str(storico), 5);
}

} // namespace

Sortite CaricaFile82(const Estrazioni &archivio, const ParametriAnalisi &periodo, int ruota, int numero)
{
    Sortite out;
    // A number outside 1..90 gives no records and all-zero month counts.
    if (numero < 1 || numero > 90)
        return out;
    const SlotRuota slot = slotRuota(ruota, periodo.nazionaleConsiderata());
    // On NAZIONALE the start can be later than periodo.primo; contatore is counted from it, so the
    // first counted draw is 1.
    const int inizio = inizioConteggio(ruota, periodo.primo);
    // Draws past the end of the archive are never read.
    const int ultimo = std::min(periodo.ultimo, static_cast<int>(archivio.size()));
    const bool marcaMese = periodo.mese >= 1 && periodo.mese <= 12;
    int precedente = 0;
    for (int s = std::max(inizio, 1); s <= ultimo; ++s) {
        const RecordEstrazione &e = archivio[static_cast<std::size_t>(s - 1)];
        // Trace: precedente starts at 0, so a first appearance in counted draw 4 gets delay 4 - 0
        // - 1 = 3, the draws without it.
        const int contatore = s - inizio + 1;
        for (int k = slot.da; k < slot.a; ++k) {
            if (e.numeri[static_cast<std::size_t>(k)] != numero)
                continue;
            const int mese = e.mese();
            // The occurrence number is 1-based, from the records already found.
            QString riga = campoFisso(str(static_cast<int>(out.records.size()) + 1), 5);
            // The star needs a valid month (1..12) in periodo and a draw of that month.
            riga += marcaMese && mese == periodo.mese ? QLatin1Char('*') : QLatin1Char(' ');
            riga += campoFisso(str(e.numeroAnno), 4);
            riga += QLatin1Char(' ');
            riga += QString::fromLatin1(e.data.left(10)).leftJustified(10, QLatin1Char(' '));
            riga += campoRitardo(contatore - precedente - 1, 4);
            riga += QLatin1Char(' ');
            precedente = contatore;
            out.records.push_back({riga.toLatin1(), static_cast<int16_t>(s)});
            // Only months 1..12 are counted; element 0 stays 0.
            if (mese >= 1 && mese <= 12)
                ++out.perMese[static_cast<std::size_t>(mese)];
        }
    }
    return out;
}

EsitoScrittura scriviFile82(const CartellaProgramma &cartella, const std::vector<RecordSortita> &records)
{
    // Removing the file first means the new file holds only this call's records.
    eliminaFile82(cartella);
    FileRecord f = fileDi<RecordSortita>(cartella.percorso(FileSortite));
    return f.scriviTutto(codificaTutti(records));
}

std::vector<RecordSortita> leggiFile82(const CartellaProgramma &cartella)
{
    return fileDi<RecordSortita>(cartella.percorso(FileSortite)).leggiRecords<RecordSortita>();
}

void eliminaFile82(const CartellaProgramma &cartella)
{
    const QString percorso = cartella.percorso(FileSortite);
    // A missing file is not treated as an error.
    if (QFile::exists(percorso))
        QFile::remove(percorso);
}

std::vector<QString> CaricaVettoreBufferList1(const std::vector<RecordSortita> &records, bool soloMese, int mese, int primo,
                                              int ruota)
{
    std::vector<QString> out;
    if (!soloMese) {
        for (const RecordSortita &r : records)
            out.push_back(rigaBuffer(QString::fromLatin1(r.riga), r.storico));
        return out;
    }
    // The reference starts one before the first counted storico, so the first appearance's delay
    // is the number of draws before it. Example: start 100, appearance at 105 gives 105 - 99 - 1 =
    // 5; a later one at 130 gives 130 - 105 - 1 = 24, counting draws of every month.
    int riferimento = inizioConteggio(ruota, primo) - 1;
    for (const RecordSortita &r : records) {
        // Padding to 26 keeps the reads at index 14 and the replace at 21 inside the line when a
        // record is shorter.
        QString riga = QString::fromLatin1(r.riga).leftJustified(RecordSortita::LunghezzaRiga, QLatin1Char(' '));
        if (meseDellaRiga(riga) != mese)
            continue;
        // Indexes 21..25 cover the delay field and the trailing blank, rewritten as one five-wide
        // field. A second appearance in the same draw gives -1, shown as "-".
        riga.replace(21, 5, campoRitardo(r.storico - riferimento - 1, 5));
        out.push_back(rigaBuffer(riga, r.storico));
        riferimento = r.storico;
    }
    return out;
}

QString intestazioneSortite()
{
    return QStringLiteral("Freq.  Nr. Data estr. Rit. Storica");
}

std::vector<QString> OrdinaList1(const std::vector<QString> &buffer, bool discendente)
{
    std::vector<QString> out;
    out.reserve(buffer.size() + 2);
    out.push_back(intestazioneSortite());
    // The records are in storico order, so reversing them puts the newest first.
    if (discendente)
        out.insert(out.end(), buffer.rbegin(), buffer.rend());
    else
        out.insert(out.end(), buffer.begin(), buffer.end());
    out.push_back(intestazioneSortite());
    return out;
}

} // namespace karvel
