// Incoming draws: the input is appended as records to the local archive's
// bytes and offered as the downloaded copy. A refused copy changes no file;
// an accepted one leaves a consistent folder whose new draws are the
// copy's, each sound by the shared rules.
#include "Cartella.h"
#include "core/ControlloCoerenza.h"
#include "core/Validazione.h"
#include "maintenance/motore/AggiornamentoArchivio.h"

using namespace karvel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t n)
{
    const QByteArray coda = fuzz::byteDi(dati, n);
    const fuzz::File &iniziali = fuzz::fileIniziali();
    const QByteArray locale = iniziali.at(CartellaProgramma::Archivio);
    const Estrazioni prima = decodificaTutti<RecordEstrazione>(locale);

    // The rules on their own, from every road.
    const Estrazioni nuove = decodificaTutti<RecordEstrazione>(coda);
    for (Provenienza p : {Provenienza::ArchivioTesto, Provenienza::Aggiornamento, Provenienza::Archiviazione}) {
        Estrazioni tutte = prima;
        tutte.insert(tutte.end(), nuove.begin(), nuove.end());
        const ControlloArchivio c = controllaArchivio(tutte, p);
        VERIFICA(c.ok() || c.storico > static_cast<int>(prima.size()));
    }

    const CartellaProgramma &cartella = fuzz::cartellaIniziale();
    fuzz::scrivi(cartella, CartellaProgramma::CopiaArchivio, locale + coda);
    const EsitoAggiornamento esito = aggiornaDaCopia(cartella);
    if (!esito.ok()) {
        VERIFICA(fuzz::fileDi(cartella) == iniziali);
        return 0;
    }
    VERIFICA(controllaCoerenza(cartella).ok());
    const Estrazioni dopo = caricaArchivio(cartella);
    VERIFICA(dopo.size() == prima.size() + esito.nuove.size());
    VERIFICA(fuzz::leggi(cartella, CartellaProgramma::Archivio) == locale + coda);
    VERIFICA(controllaArchivio(dopo, Provenienza::Aggiornamento).ok());
    return 0;
}
