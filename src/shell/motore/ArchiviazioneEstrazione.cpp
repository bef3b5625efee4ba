/*
 * Appends one typed draw to the archive after checking the date, the numbers, the folder's
 * coherence and that the draw index, the draw archive and the year index all end with the same
 * last draw. The new record gets the next storico, a year number restarting at 1 in a new year,
 * and a month ordinal. The year index, draw index, archive and month table are then built in
 * memory, and the statistics are prepared into the same `ScritturaAtomica` so every file is
 * written in one `esegui`. A write failure is mapped back to the step whose file failed;
 * `messaggioArchiviazione` turns any result into the lines shown to the user.
 */
#include "ArchiviazioneEstrazione.h"

#include "core/Archivio.h"
#include "core/ControlloCoerenza.h"
#include "core/FileRecord.h"
#include "core/PreparazioneStatistiche.h"
#include "core/ScritturaAtomica.h"
#include "core/Validazione.h"

#include <QDate>

namespace karvel
{

namespace
{

// Archive dates are Latin-1 bytes in "dd/MM/yyyy"; unparsable text yields an invalid QDate, which
// callers test for.
QDate dataDi(const QByteArray &testo)
{
    return QDate::fromString(QString::fromLatin1(testo), QStringLiteral("dd/MM/yyyy"));
}

EsitoArchiviazione rifiuto(EsitoArchiviazione::Codice codice, const QString &dettaglio)
{
    EsitoArchiviazione e;
    e.codice = codice;
    e.dettaglio = dettaglio;
    return e;
}

// The whole records of a file's bytes; a trailing partial record is dropped.
QByteArray recordInteri(const QByteArray &bytes, int lunghezza)
{
    // Integer division drops the tail: 100 bytes with 30-byte records keep 90, i.e. three records.
    return bytes.left(bytes.size() / lunghezza * lunghezza);
}

} // namespace

EsitoArchiviazione archiviaEstrazione(const CartellaProgramma &cartella, const ParametriArchiviazione &parametri)
{
    const QString percorsoAnni = cartella.percorso(CartellaProgramma::IndiceAnni);
    const QString percorsoIndice = cartella.percorso(CartellaProgramma::IndiceEstrazioni);
    const QString percorsoArchivio = cartella.percorso(CartellaProgramma::Archivio);
    const QString percorsoMesi = cartella.percorso(CartellaProgramma::TabellaMesi);
    const QString percorsoAmbi = cartella.percorso(CartellaProgramma::StatisticheAmbi);
    const QString percorsoGruppi = cartella.percorso(CartellaProgramma::StatisticheGruppi);

    // The draw as typed.
    const QDate data = QDate::fromString(parametri.data, QStringLiteral("dd/MM/yyyy"));
    // The length check demands two-digit day and month, so "1/3/2024" is rejected even where the
    // format would accept it.
    if (parametri.data.size() != 10 || !data.isValid())
        return rifiuto(EsitoArchiviazione::DatiNonValidi, QStringLiteral("Data non valida: \"%1\".").arg(parametri.data));
    // 0 is allowed because it marks an empty box.
    for (std::size_t k = 0; k < parametri.numeri.size(); ++k)
        if (parametri.numeri[k] < 0 || parametri.numeri[k] > 90)
            return rifiuto(EsitoArchiviazione::DatiNonValidi,
                           QStringLiteral("Numero non valido nella casella %1: %2.").arg(k + 1).arg(parametri.numeri[k]));

    // Nothing is added on top of damaged files.
    if (const Coerenza coerenza = controllaCoerenza(cartella); !coerenza.ok())
        return rifiuto(EsitoArchiviazione::ArchivioIncoerente, coerenza.problemi.value(0));

    // The archive as it is: draw archive and draw index must agree.
    Estrazioni archivio = caricaArchivio(cartella);
    // Truncated to whole records so that the new record appended later starts on a record
    // boundary.
    const QByteArray bytesIndice =
        recordInteri(fileDi<RecordIndiceEstrazione>(percorsoIndice).leggiTutto(), RecordIndiceEstrazione::Lunghezza);
    const auto indice = decodificaTutti<RecordIndiceEstrazione>(bytesIndice);
    const int n = static_cast<int>(archivio.size());
    // Counts must match before the last records can be compared.
    if (static_cast<int>(indice.size()) != n)
        return rifiuto(EsitoArchiviazione::ArchivioIncoerente,
                       QStringLiteral("L'indice ha %1 estrazioni, l'archivio %2.").arg(indice.size()).arg(n));
    // Refused at the limit so that `n + 1` never passes `MaxStorico` in the 16-bit storico.
    if (n >= MaxStorico)
        return rifiuto(EsitoArchiviazione::ArchivioIncoerente, QStringLiteral("L'archivio è pieno: %1 estrazioni.").arg(n));
    const RecordEstrazione *ultima = n > 0 ? &archivio.back() : nullptr;
    if (ultima) {
        const RecordIndiceEstrazione &ri = indice.back();
        // The last storico must equal the count on both sides, and the index's last date and year
        // number must match the archive's.
        if (ultima->storico != n || ri.storico != n || ri.data != ultima->data || ri.numeroAnno != ultima->numeroAnno)
            return rifiuto(EsitoArchiviazione::ArchivioIncoerente,
                           QStringLiteral("L'ultima estrazione dell'indice non coincide con quella dell'archivio."));
        const QDate ultimaData = dataDi(ultima->data);
        // The new date must be strictly later; the same day again is refused.
        if (!ultimaData.isValid() || data <= ultimaData)
            return rifiuto(EsitoArchiviazione::DatiNonValidi,
                           QStringLiteral("La data %1 non segue quella dell'ultima estrazione archiviata (%2).")
                               .arg(parametri.data, QString::fromLatin1(ultima->data)));
        // A whole year may not be skipped: after a last draw in 2022, a draw dated 2024 is
        // refused, while one in 2023 passes.
        if (data.year() > ultimaData.year() + 1)
            return rifiuto(EsitoArchiviazione::DatiNonValidi,
                           QStringLiteral("L'anno %1 non segue quello dell'ultima estrazione archiviata.").arg(data.year()));
    }
    const bool nuovoAnno = !ultima || data.year() > ultima->anno();

    // The new draw.
    RecordEstrazione nuova;
    nuova.storico = static_cast<int16_t>(n + 1);
    nuova.data = parametri.data.toLatin1();
    for (std::size_t k = 0; k < parametri.numeri.size(); ++k)
        nuova.numeri[k] = static_cast<int16_t>(parametri.numeri[k]);
    // The first draw of a year, or of an empty archive, is number 1; otherwise the count continues
    // from the last draw.
    nuova.numeroAnno = static_cast<int16_t>(nuovoAnno || !ultima ? 1 : ultima->numeroAnno + 1);
    nuova.ordinaleMese = static_cast<int16_t>(ordinaleMeseDopo(ultima, data.month()));
    nuova.riservato = 0;
    if (const QString errore = controllaEstrazione(nuova, n + 1, ultima, Provenienza::Archiviazione); !errore.isEmpty()) {
        QString frase = errore;
        // Only the first character is upper-cased so the checker's message reads as a sentence.
        frase[0] = frase[0].toUpper();
        return rifiuto(EsitoArchiviazione::DatiNonValidi, frase);
    }

    // 1. Year index: a record for a new year, then the last storico of the last year.
    std::vector<RecordAnno> anni = decodificaTutti<RecordAnno>(fileDi<RecordAnno>(percorsoAnni).leggiTutto());
    // The last year record must close at the current last storico and carry the year taken from
    // the last four characters of the last draw's date.
    if (ultima && (anni.empty() || anni.back().ultimo != n || anni.back().anno != ultima->data.right(4)))
        return rifiuto(EsitoArchiviazione::ArchivioIncoerente,
                       QStringLiteral("L'indice degli anni non termina con l'ultima estrazione archiviata."));
    // A new year opens a record starting right after the previous year: if it ended at 150, the
    // record starts at 151 and the line below sets its last storico to 151 as well.
    if (anni.empty() || data.year() > anni.back().anno.toInt()) {
        const int primo = anni.empty() ? 1 : anni.back().ultimo + 1;
        anni.push_back({QByteArray::number(data.year()), static_cast<int16_t>(primo), static_cast<int16_t>(primo)});
    }
    anni.back().ultimo = nuova.storico;

    // 2. Draw index and 3. draw archive: the new draw appended.
    const QByteArray nuovoIndice = bytesIndice + codifica(RecordIndiceEstrazione{nuova.storico, nuova.data, nuova.numeroAnno});
    archivio.push_back(nuova);

    // 4. Month table, rebuilt from the whole archive.
    const QByteArray nuoviMesi = codificaTutti(costruisciTabellaMesi(archivio));

    ScritturaAtomica scrittura;
    scrittura.prepara(percorsoAnni, codificaTutti(anni));
    scrittura.prepara(percorsoIndice, nuovoIndice);
    scrittura.prepara(percorsoArchivio, codificaTutti(archivio));
    scrittura.prepara(percorsoMesi, nuoviMesi);
    // 5. Pair and group statistics for the new draw.
    preparaStatistiche(scrittura, cartella, archivio, nuova.storico, nuova.storico);
    // Test hook: makes the chosen file operation fail with the given errno.
    if (parametri.guastoSimulato >= 0)
        scrittura.simulaGuasto(parametri.guastoSimulato, parametri.codiceGuasto);

    if (const EsitoScrittura scritto = scrittura.esegui(); !scritto) {
        const QString &fallito = scritto.percorso;
        EsitoArchiviazione e = rifiuto(EsitoArchiviazione::ErroreScrittura, fallito);
        e.scrittura = scritto;
        // Maps each file path back to its step so the result can name the one that failed.
        const std::pair<QString, PassoArchiviazione> passi[] = {
            {percorsoAnni, PassoArchiviazione::IndiceAnni},      {percorsoIndice, PassoArchiviazione::IndiceEstrazioni},
            {percorsoArchivio, PassoArchiviazione::Archivio},    {percorsoMesi, PassoArchiviazione::TabellaMesi},
            {percorsoAmbi, PassoArchiviazione::StatisticheAmbi}, {percorsoGruppi, PassoArchiviazione::StatisticheGruppi},
        };
        for (const auto &[percorso, passo] : passi)
            if (percorso == fallito)
                e.passo = passo;
        return e;
    }
    EsitoArchiviazione e;
    e.estrazione = nuova;
    return e;
}

QStringList messaggioArchiviazione(const EsitoArchiviazione &esito)
{
    switch (esito.codice) {
    case EsitoArchiviazione::Eseguita:
        // Success has no message lines.
        return {};
    case EsitoArchiviazione::ErroreScrittura:
        return righeErroreScrittura(
            QStringLiteral("Archiviazione non eseguita: impossibile scrivere il file %1.").arg(esito.scrittura.nomeFile()),
            esito.scrittura, QStringLiteral("Gli archivi non sono stati modificati."));
    case EsitoArchiviazione::ArchivioIncoerente:
        return {esito.dettaglio, QStringLiteral("Archiviazione non eseguita: gli archivi non sono stati modificati."),
                QStringLiteral("Eseguire la ricostruzione completa degli archivi.")};
    case EsitoArchiviazione::DatiNonValidi:
        break;
    }
    return {QStringLiteral("Archiviazione non eseguita."), esito.dettaglio,
            QStringLiteral("Gli archivi non sono stati modificati.")};
}

} // namespace karvel
