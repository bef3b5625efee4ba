/*
 * Builds the browsing window's list lines from the year index and the draw index, formats number
 * cells, reads requested numbers and writes a corrected draw back into the archive. Each call
 * reads the files afresh. A correction reads its record again and checks it against the draw shown
 * before anything is written. The archive therefore changes only when that record still matches
 * and the corrected draw passes validation.
 */
#include "Consultazione.h"

#include "core/FileRecord.h"
#include "core/RigheEstrazione.h"
#include "core/Validazione.h"

#include <optional>

namespace karvel
{

IntervalloAnni intervalloAnni(const CartellaProgramma &cartella)
{
    const auto anni = fileDi<RecordAnno>(cartella.percorso(CartellaProgramma::IndiceAnni)).leggiRecords<RecordAnno>();
    IntervalloAnni out;
    if (anni.empty())
        return out;
    out.ultimo = valoreNumerico(QString::fromLatin1(anni.back().anno));
    // This assumes consecutive years, one record each: a last year of 1960 with 22 records gives
    // 1939 as the first.
    out.primo = out.ultimo - static_cast<int>(anni.size()) + 1;
    return out;
}

QStringList righeAnni(const IntervalloAnni &anni, int ordine)
{
    QStringList out;
    if (!anni.valido())
        return out;
    // Any order other than OrdineRecenti lists the oldest first.
    if (ordine == OrdineRecenti)
        for (int a = anni.ultimo; a >= anni.primo; --a)
            out << rigaAnno(a);
    else
        for (int a = anni.primo; a <= anni.ultimo; ++a)
            out << rigaAnno(a);
    return out;
}

QStringList righeEstrazioniAnno(const CartellaProgramma &cartella, int anno, int ordine)
{
    QStringList out;
    const FileRecord fileAnni = fileDi<RecordAnno>(cartella.percorso(CartellaProgramma::IndiceAnni));
    const int rec = recordAnno(anno);
    if (rec < 1 || rec > fileAnni.conteggio())
        return out;
    const RecordAnno ra = RecordAnno::leggi(fileAnni.leggi(rec).constData());
    const auto indice = fileDi<RecordIndiceEstrazione>(cartella.percorso(CartellaProgramma::IndiceEstrazioni))
                            .leggiRecords<RecordIndiceEstrazione>();
    const int n = static_cast<int>(indice.size());
    auto riga = [&](int s) {
        const RecordIndiceEstrazione &r = indice[static_cast<std::size_t>(s - 1)];
        return rigaListaEstrazione(r.numeroAnno, QString::fromLatin1(r.data), r.storico);
    };
    // The year's storico range is clamped to the draw index, so a shorter index lists only the
    // draws it holds; entry s of the index sits at position s-1.
    const int primo = std::max(1, static_cast<int>(ra.primo));
    const int ultimo = std::min(n, static_cast<int>(ra.ultimo));
    if (ordine == OrdineRecenti)
        for (int s = ultimo; s >= primo; --s)
            out << riga(s);
    else
        for (int s = primo; s <= ultimo; ++s)
            out << riga(s);
    return out;
}

QStringList righeCombo(const CartellaProgramma &cartella, bool dallaPrima)
{
    const auto indice = fileDi<RecordIndiceEstrazione>(cartella.percorso(CartellaProgramma::IndiceEstrazioni))
                            .leggiRecords<RecordIndiceEstrazione>();
    QStringList out;
    out.reserve(static_cast<qsizetype>(indice.size()));
    const int n = static_cast<int>(indice.size());
    for (int k = 0; k < n; ++k) {
        // With dallaPrima false the index is read from its end, so the newest draw comes first.
        const RecordIndiceEstrazione &r = indice[static_cast<std::size_t>(dallaPrima ? k : n - 1 - k)];
        out << rigaComboEstrazione(r.storico, QString::fromLatin1(r.data));
    }
    return out;
}

QString testoCella(int numero)
{
    // Below 10 the text is five characters ("   7 "), from 10 it is four ("  42").
    return numero < 10 ? QStringLiteral("   %1 ").arg(numero) : QStringLiteral("  %1").arg(numero);
}

QString testoCellaDigitato(const QString &testo)
{
    // Only digits are kept; three or more are returned as they are, with no padding.
    QString cifre;
    for (const QChar c : testo)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            cifre += c;
    if (cifre.size() == 1)
        return QStringLiteral("   ") + cifre;
    if (cifre.size() == 2)
        return QStringLiteral("  ") + cifre;
    return cifre;
}

std::set<int> numeriDaStringa(const QString &stringaNr)
{
    std::set<int> out;
    // A last group shorter than three characters is still read; values outside 1..90 are dropped
    // and the set removes repeats, so groups reading 5, 5 and 91 give {5}.
    for (qsizetype k = 0; k < stringaNr.size(); k += 3) {
        const int n = valoreNumerico(stringaNr.mid(k, 3));
        if (n >= 1 && n <= 90)
            out.insert(n);
    }
    return out;
}

RecordEstrazione correggiNumeri(RecordEstrazione letto, const std::array<int, NumeriPerEstrazione> &numeri)
{
    for (std::size_t i = 0; i < numeri.size(); ++i)
        letto.numeri[i] = static_cast<int16_t>(numeri[i]);
    return letto;
}

EsitoCorrezione archiviaCorrezione(const CartellaProgramma &cartella, const RecordEstrazione &mostrato,
                                   const std::array<int, NumeriPerEstrazione> &numeri, QString *motivo, EsitoScrittura *scrittura)
{
    // This first check admits 0..90; the draw rules applied further down decide the rest.
    for (const int v : numeri)
        if (v < 0 || v > 90)
            return EsitoCorrezione::NumeroNonValido;
    FileRecord archivio = fileDi<RecordEstrazione>(cartella.percorso(CartellaProgramma::Archivio));
    const int storico = mostrato.storico;
    if (storico < 1 || storico > archivio.conteggio())
        return EsitoCorrezione::FuoriArchivio;
    const RecordEstrazione suFile = RecordEstrazione::leggi(archivio.leggi(storico).constData());
    // Comparing the storico and date of the record on file with the draw shown refuses a
    // correction when the archive changed after it was shown.
    if (suFile.storico != mostrato.storico || suFile.data != mostrato.data)
        return EsitoCorrezione::RecordCambiato;
    const RecordEstrazione corretta = correggiNumeri(suFile, numeri);
    // The record before is handed to the validation; the first draw has none, so nullptr goes
    // instead.
    const std::optional<RecordEstrazione> precedente =
        storico > 1 ? std::optional(RecordEstrazione::leggi(archivio.leggi(storico - 1).constData())) : std::nullopt;
    const QString errore =
        controllaEstrazione(corretta, storico, precedente ? &*precedente : nullptr, Provenienza::Archiviazione);
    if (!errore.isEmpty()) {
        if (motivo)
            *motivo = errore;
        return EsitoCorrezione::NonValida;
    }
    // Only the record at storico is written, and the write's result reaches the caller when a
    // pointer is given.
    const EsitoScrittura scritto = archivio.scrivi(storico, codifica(corretta));
    if (scrittura)
        *scrittura = scritto;
    return scritto ? EsitoCorrezione::Archiviata : EsitoCorrezione::ErroreScrittura;
}

} // namespace karvel
