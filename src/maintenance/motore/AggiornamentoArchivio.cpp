/*
 * Reads new draws from the archive copy (fixed-size records) or from the text archive (dated
 * lines), checks each against the draw before it, and appends them. aggiornaDaCopia and
 * aggiornaDaArchivioTesto first run controllaFile. They then call a reader that returns an
 * EstrazioniNuove holding either the checked draws or the first fault, and finally
 * accodaEstrazioni. That function stages the archive, the three index files and the statistics in
 * one ScritturaAtomica and writes them all with a single esegui. The remaining functions format
 * draws and dates for the update windows.
 */
#include "AggiornamentoArchivio.h"

#include "core/ArchivioTesto.h"
#include "core/ControlloCoerenza.h"
#include "core/FileRecord.h"
#include "core/PreparazioneStatistiche.h"
#include "core/RigheEstrazione.h"
#include "core/ScritturaAtomica.h"
#include "core/Validazione.h"

#include <QDate>
#include <QFile>
#include <utility>

namespace karvel
{

namespace
{

QString dataMostrabile(const QByteArray &testo)
{
    return testoMostrabile(testo);
}

} // namespace

// Applies the shared draw checks with the update's origin, so both sources obey the same rules.
QString controllaEstrazioneNuova(const RecordEstrazione &r, int storicoAtteso, const RecordEstrazione *precedente)
{
    return controllaEstrazione(r, storicoAtteso, precedente, Provenienza::Aggiornamento);
}

EstrazioniNuove nuoveDaCopia(const Estrazioni &archivio, const QByteArray &copia)
{
    EstrazioniNuove out;
    // A copy whose size is not a whole number of records is refused as a whole, before any record
    // is read.
    if (copia.size() % RecordEstrazione::Lunghezza != 0) {
        out.dove = QStringLiteral("Il file %1 è incompleto").arg(CartellaProgramma::CopiaArchivio);
        out.motivo = QStringLiteral("%1 byte non sono un numero intero di estrazioni da %2 byte.")
                         .arg(copia.size())
                         .arg(RecordEstrazione::Lunghezza);
        out.errore = out.dove + QStringLiteral(": ") + out.motivo;
        return out;
    }
    const auto n = static_cast<qsizetype>(archivio.size());
    // Copy records 1..n are skipped as already held locally; only n+1..m are read. With 7300 local
    // draws and a copy of 7302 records, records 7301 and 7302 are read and must carry storico 7301
    // and 7302. When m is not above n, nothing is new.
    const qsizetype m = copia.size() / RecordEstrazione::Lunghezza;
    const RecordEstrazione *precedente = archivio.empty() ? nullptr : &archivio.back();
    for (qsizetype k = n + 1; k <= m; ++k) {
        RecordEstrazione r = RecordEstrazione::leggi(copia.constData() + (k - 1) * RecordEstrazione::Lunghezza);
        const QString errore = controllaEstrazioneNuova(r, static_cast<int>(k), precedente);
        if (!errore.isEmpty()) {
            // Clearing the list ensures a refusal never carries a partial set of draws.
            out.nuove.clear();
            out.dove = QStringLiteral("Estrazione %1 di %2 (data \"%3\")")
                           .arg(k)
                           .arg(CartellaProgramma::CopiaArchivio, dataMostrabile(r.data));
            out.motivo = errore;
            out.errore = out.dove + QStringLiteral(": ") + out.motivo;
            return out;
        }
        out.nuove.push_back(r);
        // Reset after every push_back, since the push may move the vector's elements. Each draw is
        // checked against the one accepted just before it.
        precedente = &out.nuove.back();
    }
    return out;
}

EstrazioniNuove nuoveDaArchivioTesto(const Estrazioni &archivio, const QByteArray &testo)
{
    EstrazioniNuove out;
    // With an empty archive there is no date to search for, so no draw counts as new.
    if (archivio.empty())
        return out;
    const QList<QByteArray> righe = righeDi(testo);
    const QByteArray chiave = archivio.back().data;
    // The search for the line starting with the last archived date begins at the third line. When
    // no line matches, k reaches the end and the loop below reads nothing.
    qsizetype k = 2;
    while (k < righe.size() && righe[k].left(10) != chiave)
        ++k;
    const RecordEstrazione *precedente = &archivio.back();
    for (++k; k < righe.size(); ++k) {
        const QByteArray &riga = righe[k];
        // Lines that are not draw lines are skipped without a fault.
        if (!eRigaEstrazione(riga))
            continue;
        RigaLetta letta = leggiRigaEstrazione(riga);
        QString errore = letta.errore;
        // A line that cannot be read reports its reading fault. Only a readable line is checked
        // against the previous draw, whose storico plus one is the expected value.
        if (errore.isEmpty())
            errore = controllaEstrazioneNuova(letta.record, precedente->storico + 1, precedente);
        if (!errore.isEmpty()) {
            out.nuove.clear();
            // k + 1 turns the list index into the file's line number, counted from 1.
            out.dove = QStringLiteral("Riga %1 di %2 (data \"%3\")")
                           .arg(k + 1)
                           .arg(CartellaProgramma::ArchivioTesto, dataMostrabile(riga.left(10)));
            out.motivo = errore;
            out.errore = out.dove + QStringLiteral(": ") + out.motivo;
            return out;
        }
        RecordEstrazione &r = letta.record;
        // The ordinal in month is computed from the previous draw and this draw's month, and the
        // reserved field is zeroed before the draw is kept.
        r.ordinaleMese = static_cast<int16_t>(ordinaleMeseDopo(precedente, r.mese()));
        r.riservato = 0;
        out.nuove.push_back(r);
        precedente = &out.nuove.back();
    }
    return out;
}

EsitoAggiornamento accodaEstrazioni(const CartellaProgramma &cartella, const Estrazioni &nuove, Avanzamento &avanzamento)
{
    auto passo = [&](int p) { avanzamento.impostaFase(p); };
    EsitoAggiornamento esito;
    // The coherence check runs here as well, so a direct call also refuses damaged files.
    if (const Coerenza coerenza = controllaCoerenza(cartella); !coerenza.ok()) {
        esito.codice = EsitoAggiornamento::ArchivioIncoerente;
        esito.dettaglio = coerenza.problemi.value(0);
        return esito;
    }
    const FileRecord fileArchivio = fileDi<RecordEstrazione>(cartella.percorso(CartellaProgramma::Archivio));
    QByteArray bytesArchivio = fileArchivio.leggiTutto();
    Estrazioni archivio = decodificaTutti<RecordEstrazione>(bytesArchivio);
    const int n = static_cast<int>(archivio.size());
    esito.estrazioniLocali = n;
    if (nuove.empty()) {
        esito.codice = EsitoAggiornamento::GiaAggiornato;
        return esito;
    }
    // The local records stay byte for byte; a trailing partial record gives way to the new ones.
    bytesArchivio.truncate(static_cast<qsizetype>(n) * RecordEstrazione::Lunghezza);
    bytesArchivio += codificaTutti(nuove);
    archivio.insert(archivio.end(), nuove.begin(), nuove.end());
    const int totale = static_cast<int>(archivio.size());

    // Every file is only staged here. Nothing reaches the disk until esegui, which replaces all of
    // the files or none of them.
    ScritturaAtomica scrittura;
    scrittura.prepara(fileArchivio.percorso(), bytesArchivio);
    // Phase 0 is entered once the archive is staged, and phases 1 and 2 between the index files.
    passo(0);
    scrittura.prepara(cartella.percorso(CartellaProgramma::IndiceEstrazioni), codificaIndiceEstrazioni(archivio));
    passo(1);
    scrittura.prepara(cartella.percorso(CartellaProgramma::TabellaMesi), codificaTutti(costruisciTabellaMesi(archivio)));
    passo(2);
    scrittura.prepara(cartella.percorso(CartellaProgramma::IndiceAnni), codificaTutti(costruisciIndiceAnni(archivio)));

    // Group and pair statistics for the new draws.
    preparaStatistiche(scrittura, cartella, archivio, n + 1, totale);
    // Statistics are prepared for storico n + 1 to totale only. Phases 3, 4 and 5 are then entered
    // together, so their lamps change at once.
    passo(3);
    passo(4);
    passo(5);

    // When esegui fails, dettaglio names the path that failed and esito.nuove stays empty.
    if (const EsitoScrittura scritto = scrittura.esegui(); !scritto) {
        esito.codice = EsitoAggiornamento::ErroreScrittura;
        esito.dettaglio = scritto.percorso;
        esito.scrittura = scritto;
        return esito;
    }
    esito.nuove = nuove;
    return esito;
}

namespace
{

// The checks every update makes before reading its source.
bool controllaFile(const CartellaProgramma &cartella, const QString &sorgente, EsitoAggiornamento &esito)
{
    // The files are checked in this order. The first missing one sets the code, and its name
    // becomes dettaglio.
    const std::pair<QString, EsitoAggiornamento::Codice> richiesti[] = {
        {sorgente, EsitoAggiornamento::MancaSorgente},
        {CartellaProgramma::StatisticheGruppi, EsitoAggiornamento::MancaGruppi},
        {CartellaProgramma::StatisticheAmbi, EsitoAggiornamento::MancaAmbi},
    };
    for (const auto &[nome, codice] : richiesti)
        if (!cartella.esiste(nome)) {
            esito.codice = codice;
            esito.dettaglio = nome;
            return false;
        }
    // Nothing is added on top of damaged files.
    if (const Coerenza coerenza = controllaCoerenza(cartella); !coerenza.ok()) {
        esito.codice = EsitoAggiornamento::ArchivioIncoerente;
        esito.dettaglio = coerenza.problemi.value(0);
        return false;
    }
    return true;
}

// Takes the result by value so estrazioniLocali, already set by the caller, is kept in the
// refusal.
EsitoAggiornamento rifiuta(EsitoAggiornamento esito, const EstrazioniNuove &lettura)
{
    esito.codice = EsitoAggiornamento::SorgenteErrata;
    esito.dettaglio = lettura.errore;
    esito.dove = lettura.dove;
    esito.motivo = lettura.motivo;
    return esito;
}

} // namespace

EsitoAggiornamento aggiornaDaCopia(const CartellaProgramma &cartella, Avanzamento &avanzamento)
{
    EsitoAggiornamento esito;
    if (!controllaFile(cartella, CartellaProgramma::CopiaArchivio, esito))
        return esito;
    FileRecord fileCopia = fileDi<RecordEstrazione>(cartella.percorso(CartellaProgramma::CopiaArchivio));
    const Estrazioni archivio = caricaArchivio(cartella);
    esito.estrazioniLocali = static_cast<int>(archivio.size());
    const QByteArray copia = fileCopia.leggiTutto();
    const EstrazioniNuove lettura = nuoveDaCopia(archivio, copia);
    if (!lettura.ok())
        return rifiuta(esito, lettura);
    // A copy with nothing new is deleted at once. A refused copy is kept.
    if (lettura.nuove.empty()) {
        fileCopia.elimina();
        esito.codice = EsitoAggiornamento::GiaAggiornato;
        return esito;
    }
    // The result of accodaEstrazioni replaces esito entirely, and the copy is deleted only when
    // the append succeeded.
    esito = accodaEstrazioni(cartella, lettura.nuove, avanzamento);
    if (esito.ok())
        fileCopia.elimina();
    return esito;
}

EsitoAggiornamento aggiornaDaArchivioTesto(const CartellaProgramma &cartella, Avanzamento &avanzamento)
{
    EsitoAggiornamento esito;
    if (!controllaFile(cartella, CartellaProgramma::ArchivioTesto, esito))
        return esito;
    const Estrazioni archivio = caricaArchivio(cartella);
    esito.estrazioniLocali = static_cast<int>(archivio.size());
    // A record length of 1 makes the whole text readable as one byte string.
    const QByteArray testo = FileRecord(cartella.percorso(CartellaProgramma::ArchivioTesto), 1).leggiTutto();
    const EstrazioniNuove lettura = nuoveDaArchivioTesto(archivio, testo);
    if (!lettura.ok())
        return rifiuta(esito, lettura);
    if (lettura.nuove.empty()) {
        esito.codice = EsitoAggiornamento::GiaAggiornato;
        return esito;
    }
    return accodaEstrazioni(cartella, lettura.nuove, avanzamento);
}

QString testoUltimaEstrazione(const RecordEstrazione &r)
{
    // Non-negative numbers get a leading blank, and negatives show their minus sign in its place:
    // 20 gives " 20", -3 gives "-3".
    auto str = [](int v) { return v >= 0 ? QStringLiteral(" %1").arg(v) : QString::number(v); };
    return str(r.numeroAnno) + QStringLiteral(" del ") + dataMostrabile(r.data) + QStringLiteral(" Storica: ") + str(r.storico);
}

QString rigaListaAggiornamento(const RecordEstrazione &r)
{
    // Storico is right-aligned in 5 and the number in year right-aligned in 4, then a blank and
    // the date left-aligned in 10. For example, storico 7301 and number 12 give " 7301  12 "
    // followed by the date.
    return QStringLiteral("%1%2 %3").arg(r.storico, 5).arg(r.numeroAnno, 4).arg(dataMostrabile(r.data), -10);
}

int storicoDaRigaAggiornamento(const QString &riga)
{
    // Reads back the storico that rigaListaAggiornamento writes in the first 5 characters.
    return valoreNumerico(riga.left(5));
}

QString dataUltimaCopia(const CartellaProgramma &cartella)
{
    const FileRecord copia = fileDi<RecordEstrazione>(cartella.percorso(CartellaProgramma::CopiaArchivio));
    if (!copia.esiste())
        return QStringLiteral("--");
    const int m = copia.conteggio();
    // An existing copy with no whole record gives an empty text, unlike the "--" returned for a
    // missing copy.
    if (m == 0)
        return {};
    return dataMostrabile(RecordEstrazione::leggi(copia.leggi(m).constData()).data);
}

QString dataUltimaArchivioTesto(const CartellaProgramma &cartella)
{
    const FileRecord testo(cartella.percorso(CartellaProgramma::ArchivioTesto), 1);
    if (!testo.esiste())
        return QStringLiteral("--");
    return dataMostrabile(ultimaDataArchivioTesto(testo.leggiTutto()));
}

} // namespace karvel
