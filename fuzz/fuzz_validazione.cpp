// Incoming draws: the input is appended as records to the local archive's
// bytes and offered as the downloaded copy. A refused copy changes no file;
// an accepted one leaves a consistent folder whose new draws are the
// copy's, each sound by the shared rules. The folder holds 20 draws of 1939;
// the rules of the NAZIONALE era are tried on the same draws in memory.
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
    // The same draws after the folder's last one and after the last draw
    // before NAZIONALE: whatever an update accepts, the rebuild and the
    // archiving accept too (an archive the rebuild refuses is lost).
    auto stesseRegole = [&nuove](const RecordEstrazione *precedente) {
        int storico = precedente->storico + 1;
        for (const RecordEstrazione &r : nuove) {
            if (!controllaEstrazione(r, storico, precedente, Provenienza::Aggiornamento).isEmpty())
                return;
            for (Provenienza p : {Provenienza::ArchivioTesto, Provenienza::Archiviazione})
                VERIFICA(controllaEstrazione(r, storico, precedente, p).isEmpty());
            precedente = &r;
            ++storico;
        }
    };
    stesseRegole(&prima.back());
    stesseRegole(&fuzz::ultimaSenzaNazionale());

    const CartellaProgramma &cartella = fuzz::cartellaIniziale();
    fuzz::scrivi(cartella, CartellaProgramma::CopiaArchivio, locale + coda);
    const EsitoAggiornamento esito = aggiornaDaCopia(cartella);
    if (!esito.ok()) {
        VERIFICA(fuzz::cartellaInvariata(cartella));
        return 0;
    }
    VERIFICA(controllaCoerenza(cartella).ok());
    const Estrazioni dopo = caricaArchivio(cartella);
    VERIFICA(dopo.size() == prima.size() + esito.nuove.size());
    VERIFICA(fuzz::leggi(cartella, CartellaProgramma::Archivio) == locale + coda);
    VERIFICA(controllaArchivio(dopo, Provenienza::Aggiornamento).ok());
    return 0;
}
