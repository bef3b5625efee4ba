/*
 * Derives the three index files from the draw archive held in memory, and keeps the archive's
 * ordinal-in-month field consistent. The build functions walk the records in storico order and
 * take their year and month boundaries from that order. ricostruisciIndici loads the archive once
 * and hands the three encodings to one ScritturaAtomica. The ordinals are renumbered by one rule
 * in two places: on decoded records, and at start-up on the raw file bytes, where only each
 * record's month digits and ordinal field are read.
 */
#include "Archivio.h"

#include "Bytes.h"
#include "FileRecord.h"
#include "ScritturaAtomica.h"

namespace karvel
{

std::vector<RecordIndiceEstrazione> costruisciIndiceEstrazioni(const Estrazioni &archivio)
{
    std::vector<RecordIndiceEstrazione> indice;
    indice.reserve(archivio.size());
    for (const RecordEstrazione &r : archivio)
        indice.push_back({r.storico, r.data, r.numeroAnno});
    return indice;
}

QByteArray codificaIndiceEstrazioni(const Estrazioni &archivio)
{
    // The buffer is not zeroed: each slot of Lunghezza bytes is left to
    // RecordIndiceEstrazione::scrivi, and p advances by exactly one slot per record.
    QByteArray out(static_cast<qsizetype>(archivio.size()) * RecordIndiceEstrazione::Lunghezza, Qt::Uninitialized);
    char *p = out.data();
    for (const RecordEstrazione &r : archivio) {
        RecordIndiceEstrazione::scrivi(p, r.storico, r.data, r.numeroAnno);
        p += RecordIndiceEstrazione::Lunghezza;
    }
    return out;
}

std::vector<RecordMesiAnno> costruisciTabellaMesi(const Estrazioni &archivio)
{
    std::vector<RecordMesiAnno> tabella;
    RecordMesiAnno corrente;
    // A first draw in month 1 matches mesePrecedente, so the loop sets only its ultimo; primo[0]
    // is preset to storico 1 for that case.
    corrente.primo[0] = 1;
    int annoPrecedente = AnnoIniziale;
    int mesePrecedente = 1;
    for (const RecordEstrazione &r : archivio) {
        const int anno = r.anno();
        const int mese = r.mese();
        // One record is pushed per year change, and mesePrecedente is not reset, so a new year
        // that opens in the last draw's month number only moves ultimo.
        if (anno != annoPrecedente) {
            tabella.push_back(corrente);
            corrente = RecordMesiAnno{};
            annoPrecedente = anno;
        }
        if (mese < 1 || mese > 12)
            continue; // not a real date: nothing to index
        const auto m = static_cast<std::size_t>(mese - 1);
        if (mese == mesePrecedente) {
            corrente.ultimo[m] = r.storico;
        } else {
            corrente.primo[m] = r.storico;
            corrente.ultimo[m] = r.storico;
            mesePrecedente = mese;
        }
    }
    tabella.push_back(corrente);
    return tabella;
}

std::vector<RecordAnno> costruisciIndiceAnni(const Estrazioni &archivio)
{
    std::vector<RecordAnno> indice;
    QByteArray annoCorrente = QByteArrayLiteral("1939");
    int primo = 1;
    // Runs one step past the end so that the last year is closed by the same branch. Example:
    // storici 1..3 in 1939 and 4 in 1940 give {1939, 1, 3} at k = 3, then {1940, 4, 4} at the end;
    // an empty archive still gives {1939, 1, 0}.
    for (std::size_t k = 0;; ++k) {
        const bool fine = k >= archivio.size();
        // The last four bytes of the date (all of it when shorter), not copied.
        const QByteArrayView data = fine ? QByteArrayView() : QByteArrayView(archivio[k].data);
        const QByteArrayView t = data.size() > 4 ? data.last(4) : data;
        if (fine || t != annoCorrente) {
            // k is the storico of the previous record, since element k is storico k+1.
            indice.push_back({annoCorrente, static_cast<int16_t>(primo), static_cast<int16_t>(k)});
            if (fine)
                break;
            annoCorrente = t.toByteArray();
            primo = static_cast<int>(k) + 1;
        }
    }
    return indice;
}

int ordinaleMeseDopo(const RecordEstrazione *precedente, int mese)
{
    if (!precedente)
        return 1;
    return precedente->mese() == mese ? precedente->ordinaleMese + 1 : 1;
}

bool rinumeraOrdinaliMese(Estrazioni &archivio)
{
    if (archivio.empty() || archivio.front().ordinaleMese != 1)
        return false;
    bool cambiato = false;
    int contatore = 0;
    // Starting from month 1 gives the first record 1 whatever its month.
    int mesePrecedente = 1;
    for (RecordEstrazione &r : archivio) {
        const int mese = r.mese();
        if (mese == mesePrecedente) {
            ++contatore;
        } else {
            contatore = 1;
            mesePrecedente = mese;
        }
        if (r.ordinaleMese != contatore) {
            r.ordinaleMese = static_cast<int16_t>(contatore);
            cambiato = true;
        }
    }
    return cambiato;
}

Estrazioni caricaArchivio(const CartellaProgramma &cartella)
{
    return fileDi<RecordEstrazione>(cartella.percorso(CartellaProgramma::Archivio)).leggiRecords<RecordEstrazione>();
}

int contaEstrazioni(const CartellaProgramma &cartella)
{
    return fileDi<RecordEstrazione>(cartella.percorso(CartellaProgramma::Archivio)).conteggio();
}

EsitoScrittura ricostruisciIndici(const CartellaProgramma &cartella)
{
    const Estrazioni archivio = caricaArchivio(cartella);
    ScritturaAtomica scrittura;
    scrittura.prepara(cartella.percorso(CartellaProgramma::IndiceEstrazioni), codificaIndiceEstrazioni(archivio));
    scrittura.prepara(cartella.percorso(CartellaProgramma::TabellaMesi), codificaTutti(costruisciTabellaMesi(archivio)));
    scrittura.prepara(cartella.percorso(CartellaProgramma::IndiceAnni), codificaTutti(costruisciIndiceAnni(archivio)));
    return scrittura.esegui();
}

namespace
{

// The renumbering of rinumeraOrdinaliMese on the draw archive's bytes as read:
// only the month of each date and the ordinal field are looked at.
bool rinumeraOrdinaliMese(QByteArray &contenuto)
{
    constexpr int Mese = 2 + 3;   // month digits of the date
    constexpr int Ordinale = 124; // ordinal in month
    // Whole records only: a trailing partial record is neither counted nor changed.
    const qsizetype n = contenuto.size() / RecordEstrazione::Lunghezza;
    char *p = contenuto.data();
    if (n == 0 || bytes::leggiI16(p + Ordinale) != 1)
        return false;
    // Reads up to two digits from offset Mese and stops at a non-digit; no digit gives 0, which is
    // counted as a month like any other.
    auto meseDi = [](const char *r) {
        int v = 0;
        for (int k = Mese; k < Mese + 2 && r[k] >= '0' && r[k] <= '9'; ++k)
            v = v * 10 + (r[k] - '0');
        return v;
    };
    bool cambiato = false;
    int contatore = 0;
    int mesePrecedente = 1;
    for (qsizetype k = 0; k < n; ++k) {
        char *r = p + k * RecordEstrazione::Lunghezza;
        const int mese = meseDi(r);
        if (mese == mesePrecedente) {
            ++contatore;
        } else {
            contatore = 1;
            mesePrecedente = mese;
        }
        if (bytes::leggiI16(r + Ordinale) != contatore) {
            bytes::scriviI16(r + Ordinale, contatore);
            cambiato = true;
        }
    }
    return cambiato;
}

} // namespace

EsitoScrittura ControllaNrEstrMensili(const CartellaProgramma &cartella)
{
    // One read of the file and no record decoded: the start-up only needs the
    // months and the ordinals. A trailing partial record stays as it was.
    FileRecord file = fileDi<RecordEstrazione>(cartella.percorso(CartellaProgramma::Archivio));
    QByteArray contenuto = file.leggiTutto();
    // Picks the byte overload above; when nothing changed, a default EsitoScrittura is returned
    // and the file is not written.
    if (!rinumeraOrdinaliMese(contenuto))
        return {};
    return file.scriviTutto(contenuto);
}

} // namespace karvel
