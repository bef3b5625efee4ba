#include "CartellaPronta.h"

#include "RicostruzioneArchivi.h"
#include "core/FileRecord.h"
#include "core/FileSicuro.h"
#include "core/GruppiClassici.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

namespace karvel
{

namespace
{

// The files a layout writes: the user's draws live in them.
const QStringList &fileDellaCartella()
{
    static const QStringList nomi = {CartellaProgramma::ArchivioTesto,  CartellaProgramma::IndiceEstrazioni,
                                     CartellaProgramma::Archivio,       CartellaProgramma::TabellaMesi,
                                     CartellaProgramma::IndiceAnni,     CartellaProgramma::StatisticheGruppi,
                                     CartellaProgramma::StatisticheAmbi};
    return nomi;
}

// One line per file: its name and the SHA-256 of its bytes ("-" when missing).
QByteArray improntaDi(const CartellaProgramma &cartella)
{
    QByteArray out;
    for (const QString &nome : fileDellaCartella()) {
        QFile f(cartella.percorso(nome));
        QByteArray somma("-");
        if (f.open(QIODevice::ReadOnly)) {
            QCryptographicHash h(QCryptographicHash::Sha256);
            h.addData(&f);
            somma = h.result().toHex();
        }
        out += nome.toUtf8() + ' ' + somma + '\n';
    }
    return out;
}

bool qualcheFile(const CartellaProgramma &cartella)
{
    for (const QString &nome : fileDellaCartella())
        if (cartella.esiste(nome))
            return true;
    return false;
}

} // namespace

EsitoCartellaPronta preparaCartellaPronta(const QString &testo, const CartellaProgramma &cartella, const QString &impronta,
                                          QString *dettaglio)
{
    auto esito = [&](EsitoCartellaPronta e, const QString &spiegazione) {
        if (dettaglio)
            *dettaglio = spiegazione;
        return e;
    };
    QFile letta(impronta);
    const QByteArray ultima = letta.open(QIODevice::ReadOnly) ? letta.readAll() : QByteArray();
    if (qualcheFile(cartella) && (ultima.isEmpty() || ultima != improntaDi(cartella)))
        return esito(EsitoCartellaPronta::LasciataAllUtente,
                     QStringLiteral("%1 holds data changed since the build laid it out: left as it is "
                                    "(remove its data files to lay it out again from the shipped archive)")
                         .arg(cartella.radice()));

    QDir().mkpath(cartella.radice());
    const QString destinazione = cartella.percorso(CartellaProgramma::ArchivioTesto);
    QFile sorgente(testo);
    if (!sorgente.open(QIODevice::ReadOnly) || !sostituisciFile(destinazione, sorgente.readAll()))
        return esito(EsitoCartellaPronta::Errore, QStringLiteral("cannot copy %1").arg(testo));
    FileRecord gruppi = fileDi<RecordGruppo>(cartella.percorso(CartellaProgramma::StatisticheGruppi));
    FileRecord ambi = fileDi<RecordAmbo>(cartella.percorso(CartellaProgramma::StatisticheAmbi));
    if (!gruppi.scriviTutto(codificaTutti(recordGruppiClassici())) || !ambi.scriviTutto({}))
        return esito(EsitoCartellaPronta::Errore, QStringLiteral("cannot write the statistics files"));
    const EsitoRicostruzione r = ricostruisciArchivi(cartella);
    if (!r.ok())
        return esito(EsitoCartellaPronta::Errore, QStringLiteral("rebuild failed: %1").arg(r.dettaglio));
    if (!sostituisciFile(impronta, improntaDi(cartella)))
        return esito(EsitoCartellaPronta::Errore, QStringLiteral("cannot write %1").arg(impronta));
    return esito(EsitoCartellaPronta::Preparata, QStringLiteral("%1 draws in %2").arg(r.estrazioni).arg(cartella.radice()));
}

} // namespace karvel
