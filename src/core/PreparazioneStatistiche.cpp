#include "PreparazioneStatistiche.h"

#include "FileRecord.h"
#include "GruppiClassici.h"
#include "Record.h"
#include "Statistiche.h"
#include "StatisticheRicostruite.h"

namespace karvel
{

int preparaStatistiche(ScritturaAtomica &scrittura, const CartellaProgramma &cartella, const Estrazioni &archivio, int primo,
                       int ultimo, InizioStatistiche inizio)
{
    const bool daZero = inizio == InizioStatistiche::DaZero;
    const FileRecord fileAmbi = fileDi<RecordAmbo>(cartella.percorso(CartellaProgramma::StatisticheAmbi));
    const FileRecord fileGruppi = fileDi<RecordGruppo>(cartella.percorso(CartellaProgramma::StatisticheGruppi));

    // The whole archive from zero (the complete rebuild): computed from one bit
    // per draw, the same bytes as the draw-by-draw update below.
    if (daZero && primo <= 1 && ultimo >= static_cast<int>(archivio.size())) {
        const QByteArray testi = fileGruppi.esiste() ? fileGruppi.leggiTutto() : codificaTutti(recordGruppiClassici());
        StatisticheRicostruite nuove = ricostruisciStatistiche(testi, archivio);
        const int conteggio = static_cast<int>(nuove.gruppi.size() / RecordGruppo::Lunghezza);
        scrittura.prepara(fileAmbi.percorso(), std::move(nuove.ambi));
        scrittura.prepara(fileGruppi.percorso(), std::move(nuove.gruppi));
        return conteggio;
    }

    const QByteArray bytesAmbi = daZero ? QByteArray() : fileAmbi.leggiTutto();
    std::vector<RecordAmbo> ambi = daZero ? ambiAzzerati() : decodificaTutti<RecordAmbo>(bytesAmbi);
    // Record 4006 is rewritten with the new count by the same call.
    aggiornaAmbi(ambi, archivio, primo, ultimo);
    QByteArray nuoviAmbi = codificaTutti(ambi);
    // Records beyond 4006 (none in a sound file) are kept as they were.
    if (bytesAmbi.size() > nuoviAmbi.size())
        nuoviAmbi += bytesAmbi.mid(nuoviAmbi.size());
    scrittura.prepara(fileAmbi.percorso(), nuoviAmbi);

    // A missing group file has no group to update.
    if (!fileGruppi.esiste())
        return 0;
    const QByteArray bytesGruppi = fileGruppi.leggiTutto();
    std::vector<RecordGruppo> gruppi = decodificaTutti<RecordGruppo>(bytesGruppi);
    if (daZero)
        azzeraGruppi(gruppi);
    aggiornaGruppi(gruppi, archivio, primo, ultimo);
    QByteArray nuoviGruppi = codificaTutti(gruppi);
    nuoviGruppi += bytesGruppi.mid(nuoviGruppi.size());
    scrittura.prepara(fileGruppi.percorso(), nuoviGruppi);
    return static_cast<int>(gruppi.size());
}

} // namespace karvel
