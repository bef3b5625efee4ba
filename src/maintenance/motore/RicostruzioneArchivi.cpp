#include "RicostruzioneArchivi.h"

#include "core/Archivio.h"
#include "core/ArchivioTesto.h"
#include "core/FileRecord.h"
#include "core/ScritturaAtomica.h"
#include "core/PreparazioneStatistiche.h"

namespace karvel {

EsitoRicostruzione ricostruisciArchivi(const CartellaProgramma &cartella, const ParametriRicostruzione &parametri)
{
    EsitoRicostruzione esito;
    auto avvisa = [&](AvanzamentoRicostruzione::Tipo tipo, int valore, int massimo = 0) {
        if (parametri.avanzamento)
            parametri.avanzamento({tipo, valore, massimo});
    };
    auto passo = [&](int n) { avvisa(AvanzamentoRicostruzione::PassoEseguito, n); };

    const FileRecord testo(cartella.percorso(CartellaProgramma::ArchivioTesto), 1);
    if (!testo.esiste())
        return {EsitoRicostruzione::MancaArchivioTesto, {}, 0};
    const FileRecord fileGruppi = fileDi<RecordGruppo>(cartella.percorso(CartellaProgramma::StatisticheGruppi));
    if (!fileGruppi.esiste())
        return {EsitoRicostruzione::MancaGruppi, {}, 0};
    if (!cartella.esiste(CartellaProgramma::StatisticheAmbi))
        return {EsitoRicostruzione::MancaAmbi, {}, 0};

    // Draw archive from the text archive.
    LetturaArchivioTesto lettura = leggiArchivioTesto(testo.leggiTutto());
    if (!lettura.ok())
        return {EsitoRicostruzione::ArchivioTestoErrato, lettura.errore, 0};
    const Estrazioni &archivio = lettura.archivio;
    const int n = static_cast<int>(archivio.size());
    passo(2);

    ScritturaAtomica scrittura;
    scrittura.prepara(cartella.percorso(CartellaProgramma::Archivio), codificaTutti(archivio));
    scrittura.prepara(cartella.percorso(CartellaProgramma::IndiceEstrazioni), codificaTutti(costruisciIndiceEstrazioni(archivio)));
    passo(1);
    scrittura.prepara(cartella.percorso(CartellaProgramma::TabellaMesi), codificaTutti(costruisciTabellaMesi(archivio)));
    passo(3);
    scrittura.prepara(cartella.percorso(CartellaProgramma::IndiceAnni), codificaTutti(costruisciIndiceAnni(archivio)));
    passo(4);

    // Pair statistics with new keys, group statistics with their texts and
    // counts kept: every counter from zero.
    preparaStatistiche(scrittura, cartella, archivio, 1, n, InizioStatistiche::DaZero);
    const int g = fileGruppi.conteggio();
    for (int r = 1; r <= g; ++r)
        avvisa(AvanzamentoRicostruzione::BarraGruppi, r, g);
    passo(5);
    passo(6);
    for (int r = 1; r <= RecordAmbo::NumeroAmbi; ++r)
        avvisa(AvanzamentoRicostruzione::BarraAmbi, r, RecordAmbo::NumeroAmbi);

    QString fallito;
    if (!scrittura.esegui(&fallito))
        return {EsitoRicostruzione::ErroreScrittura, fallito, 0};
    passo(7);
    esito.estrazioni = n;
    return esito;
}

}  // namespace karvel
