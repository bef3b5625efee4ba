/*
 * Rebuilds the archive and statistics files from Archivio.Txt. ricostruisciArchivi reads and
 * parses the text and checks its draws. When the text holds fewer draws than the current archive,
 * it asks for confirmation. It then queues every new file in one ScritturaAtomica and writes them
 * in a single esegui call. Nothing is written before esegui, so every earlier return leaves the
 * folder as it was.
 */
#include "RicostruzioneArchivi.h"

#include "core/Archivio.h"
#include "core/ArchivioTesto.h"
#include "core/FileRecord.h"
#include "core/PreparazioneStatistiche.h"
#include "core/ScritturaAtomica.h"
#include "core/Validazione.h"

#include <QFile>
#include <QFileInfo>

namespace karvel
{

EsitoRicostruzione ricostruisciArchivi(const CartellaProgramma &cartella, const ParametriRicostruzione &parametri,
                                       Avanzamento &avanzamento)
{
    EsitoRicostruzione esito;
    auto passo = [&](int n) { avanzamento.impostaFase(n); };

    // Record length 1: the FileRecord is used here only for its path.
    const FileRecord testo(cartella.percorso(CartellaProgramma::ArchivioTesto), 1);
    const QFileInfo infoTesto(testo.percorso());
    // A missing file and a folder in its place get different codes.
    if (!infoTesto.exists())
        return {EsitoRicostruzione::MancaArchivioTesto, {}, 0, {}};
    if (!infoTesto.isFile())
        return {EsitoRicostruzione::ArchivioTestoIlleggibile,
                QStringLiteral("%1 è una cartella, non un file.").arg(CartellaProgramma::ArchivioTesto),
                0,
                {}};

    // Draw archive from the text archive.
    QFile fileTesto(testo.percorso());
    if (!fileTesto.open(QIODevice::ReadOnly))
        return {EsitoRicostruzione::ArchivioTestoIlleggibile,
                QStringLiteral("Il file %1 non può essere letto.").arg(CartellaProgramma::ArchivioTesto),
                0,
                {}};
    const QByteArray contenuto = fileTesto.readAll();
    // An error while reading after a successful open also counts as unreadable.
    if (fileTesto.error() != QFileDevice::NoError)
        return {EsitoRicostruzione::ArchivioTestoIlleggibile,
                QStringLiteral("Il file %1 non può essere letto.").arg(CartellaProgramma::ArchivioTesto),
                0,
                {}};
    fileTesto.close();
    LetturaArchivioTesto lettura = leggiArchivioTesto(contenuto);
    if (!lettura.ok())
        return {EsitoRicostruzione::ArchivioTestoErrato, lettura.errore, 0, {}};
    const Estrazioni &archivio = lettura.archivio;
    const int n = static_cast<int>(archivio.size());
    if (n == 0)
        return {EsitoRicostruzione::ArchivioTestoVuoto,
                QStringLiteral("Il file %1 non contiene alcuna estrazione.").arg(CartellaProgramma::ArchivioTesto),
                0,
                {}};
    // Wheel numbers are checked too; the first error found becomes the detail.
    if (const ControlloArchivio controllo = controllaArchivio(archivio, Provenienza::ArchivioTesto, NumeriRuote::Controllati);
        !controllo.ok())
        return {EsitoRicostruzione::ArchivioTestoErrato, controllo.errore, 0, {}};
    // Fewer draws than now: asked first, whatever the state of the archive.
    const QFileInfo infoArchivio(cartella.percorso(CartellaProgramma::Archivio));
    // The current count is the file size over the record length, capped at MaxStorico. A missing
    // archive counts as 0, so a first rebuild never asks.
    const int attuali = infoArchivio.isFile()
                            ? static_cast<int>(std::min<qint64>(infoArchivio.size() / RecordEstrazione::Lunghezza, MaxStorico))
                            : 0;
    // Without a callback, fewer draws means Annullata. Text 900 against archive 1000 goes on only
    // if the callback returns true for (900, 1000).
    if (n < attuali && !(parametri.confermaMenoEstrazioni && parametri.confermaMenoEstrazioni(n, attuali)))
        return {EsitoRicostruzione::Annullata, {}, 0, {}};
    passo(2);

    ScritturaAtomica scrittura;
    scrittura.prepara(cartella.percorso(CartellaProgramma::Archivio), codificaTutti(archivio));
    scrittura.prepara(cartella.percorso(CartellaProgramma::IndiceEstrazioni), codificaIndiceEstrazioni(archivio));
    passo(1);
    scrittura.prepara(cartella.percorso(CartellaProgramma::TabellaMesi), codificaTutti(costruisciTabellaMesi(archivio)));
    passo(3);
    scrittura.prepara(cartella.percorso(CartellaProgramma::IndiceAnni), codificaTutti(costruisciIndiceAnni(archivio)));
    passo(4);

    // Pair statistics with new keys, group statistics with their texts and
    // counts kept (the program's own groups where the file is missing): every
    // counter from zero.
    const int g = preparaStatistiche(scrittura, cartella, archivio, 1, n, InizioStatistiche::DaZero);
    // The work is done in memory before these loops, so they only advance the progress bar.
    for (int r = 1; r <= g; ++r)
        avanzamento.imposta(r, g);
    passo(5);
    passo(6);
    for (int r = 1; r <= RecordAmbo::NumeroAmbi; ++r)
        avanzamento.imposta(r, RecordAmbo::NumeroAmbi);

    // On failure the path of the failed file becomes the detail, and the whole EsitoScrittura is
    // returned with it.
    if (const EsitoScrittura scritto = scrittura.esegui(); !scritto)
        return {EsitoRicostruzione::ErroreScrittura, scritto.percorso, 0, scritto};
    passo(7);
    esito.estrazioni = n;
    return esito;
}

} // namespace karvel
