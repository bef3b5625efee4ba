// The complete rebuild from a text archive found in the folder. A refused
// text changes no file; an accepted one leaves a consistent folder holding
// exactly the draws of the text.
#include "Cartella.h"
#include "core/ArchivioTesto.h"
#include "core/ControlloCoerenza.h"
#include "maintenance/motore/RicostruzioneArchivi.h"

using namespace karvel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t n)
{
    if (n < 1)
        return 0;
    const bool conferma = dati[0] & 1;
    const QByteArray testo = fuzz::byteDi(dati + 1, n - 1);
    const CartellaProgramma &cartella = fuzz::cartellaIniziale();
    fuzz::scrivi(cartella, CartellaProgramma::ArchivioTesto, testo);
    ParametriRicostruzione p;
    p.confermaMenoEstrazioni = [conferma](int testo, int archivio) {
        VERIFICA(testo < archivio);
        return conferma;
    };
    const EsitoRicostruzione esito = ricostruisciArchivi(cartella, p);
    if (!esito.ok()) {
        VERIFICA(fuzz::cartellaInvariata(cartella));
        return 0;
    }
    VERIFICA(esito.estrazioni > 0);
    VERIFICA(controllaCoerenza(cartella).ok());
    VERIFICA(caricaArchivio(cartella) == leggiArchivioTesto(testo).archivio);
    return 0;
}
