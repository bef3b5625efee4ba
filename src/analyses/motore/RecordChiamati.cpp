/*
 * Converts between a 378-byte Karvel50.Tmp record and the fields of RecordChiamati, and picks
 * record k out of a file's whole content.
 */
#include "RecordChiamati.h"

#include "core/Bytes.h"

namespace karvel::chiamati
{

using namespace karvel::bytes;

void RecordChiamati::scrivi(char *p) const
{
    scriviI16(p, capogioco);
    scriviTesto(p + 2, 8, ruota.left(8));
    scriviI16(p + 10, frequenza);
    // The ranking is a (0..90, 0..1) table stored column after column.
    for (int i = 0; i <= 90; ++i) {
        // Numbers take bytes 12..193 and counts take bytes 194..375, which leaves 376..377 for
        // ultimaSortita.
        scriviI16(p + 12 + 2 * i, numero[static_cast<std::size_t>(i)]);
        scriviI16(p + 12 + 2 * (i + 91), conteggio[static_cast<std::size_t>(i)]);
    }
    scriviI16(p + 376, ultimaSortita);
}

RecordChiamati RecordChiamati::leggi(const char *p)
{
    RecordChiamati r;
    r.capogioco = leggiI16(p);
    r.ruota = leggiTesto(p + 2, 8);
    r.frequenza = leggiI16(p + 10);
    for (int i = 0; i <= 90; ++i) {
        r.numero[static_cast<std::size_t>(i)] = leggiI16(p + 12 + 2 * i);
        r.conteggio[static_cast<std::size_t>(i)] = leggiI16(p + 12 + 2 * (i + 91));
    }
    r.ultimaSortita = leggiI16(p + 376);
    return r;
}

bool leggiRecordChiamati(const QByteArray &contenuto, int k, RecordChiamati *record)
{
    // k counts from 1, so record 2 starts at byte 378. If k is below 1 or the record runs past the
    // end, the function returns false and leaves *record untouched.
    const qsizetype inizio = static_cast<qsizetype>(k - 1) * RecordChiamati::Lunghezza;
    if (k < 1 || inizio + RecordChiamati::Lunghezza > contenuto.size())
        return false;
    *record = RecordChiamati::leggi(contenuto.constData() + inizio);
    return true;
}

} // namespace karvel::chiamati
