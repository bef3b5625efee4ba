// The forecasting methods on an archive as damaged as the input makes it:
// the month index built from it and read back from Karvel102.Dat, settings
// record 70, and the runs of FANTASMA, OMBRA and OMBRA D.D. on it. Byte 0
// chooses the parameters, bytes 1..16 are record 70, the rest the draws. No
// crash, no overflow; on an archive that passes the validation the month
// index covers every draw once, in order.
#include "Cartella.h"
#include "core/Impostazioni.h"
#include "core/Metodi.h"
#include "core/Validazione.h"
#include "core/ValoreNumerico.h"
#include "methods/common/motore/IndiceMesi.h"
#include "methods/determinata_diabolica/motore/OmbraDD.h"
#include "methods/fantasma/motore/Fantasma.h"
#include "methods/ombra/motore/RicercaOmbra.h"

using namespace karvel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t n)
{
    if (n < 17)
        return 0;
    const int scelta = dati[0];
    const QByteArray record70 = fuzz::byteDi(dati + 1, 16);
    const QByteArray resto = fuzz::byteDi(dati + 17, n - 17);
    const Estrazioni archivio = fuzz::archivioDanneggiato(resto, scelta * 131);
    const int totale = static_cast<int>(archivio.size());

    const IndiceMesi indice = costruisciIndiceMesi(archivio);
    if (!archivio.empty() && controllaArchivio(archivio, Provenienza::ArchivioTesto).ok()) {
        VERIFICA(!indice.empty());
        VERIFICA(indice.back().ultimo == totale);
        int atteso = 1;
        for (const RecordIndiceMese &m : indice) {
            if (m.primo == 1 && m.ultimo == 0)
                continue; // the empty first month of an archive not starting in January
            VERIFICA(m.primo == atteso && m.ultimo >= m.primo);
            atteso = m.ultimo + 1;
        }
        VERIFICA(atteso == totale + 1);
    }

    // The files as a method window finds them.
    const CartellaProgramma &cartella = fuzz::cartellaVuota();
    fuzz::scrivi(cartella, CartellaProgramma::Opzioni, QByteArray(69 * 16, '\0') + record70);
    const OpzioniOmbra opzioni = OpzioniOmbra::leggi(cartella);
    fuzz::scrivi(cartella, FileIndiceMesi, resto.left(400));
    const IndiceMesi letto = leggiIndiceMesi(cartella);
    for (const IndiceMesi *i : {&indice, &letto})
        for (const int mesi : {-1, 0, 1, 3, 60, scelta})
            if (const auto periodo = PeriodoMetodo(*i, mesi)) {
                (void)estrazioneOZero(archivio, periodo->primo);
                (void)estrazioneOZero(archivio, periodo->ultimo);
            }
    if (!archivio.empty()) {
        (void)DidascaliaArchivio(archivio.back());
        (void)didascaliaMeseFantasma(archivio.back());
    }

    switch (scelta % 3) {
    case 0:
        (void)eseguiFantasma(archivio, indice);
        (void)righeMesi(archivio, letto);
        break;
    case 1: {
        ParametriOmbra p;
        p.estrazioneScelta = 1 + (scelta / 3) % EstrazioneUltima;
        p.mesi = (scelta / 3) % 9;
        p.testoColpi = QString::fromLatin1(record70.left(3));
        p.colpi = valoreNumerico(p.testoColpi);
        p.soglia = SogliaOmbra::leggi(sogliaPredefinita(p.mesi), p.mesi);
        p.ruote[1 + (scelta % 10)] = true;
        p.ruote[1 + (scelta / 10) % 10] = true;
        p.estrazioni = totale;
        p.unaRuotaAmmessa = opzioni.ruotaSingola;
        (void)eseguiRicercaOmbra(archivio, p);
        break;
    }
    case 2: {
        ParametriCorsa p;
        p.mesi = (scelta / 3) % 12;
        p.colpi = 1 + (scelta % 30);
        p.testoMesi = QString::number(p.mesi);
        const OmbraDeterminataDiabolica metodo;
        if (!controllaCorsa(p, archivio, indice, metodo.formato().mesiMinimi))
            (void)eseguiCorsa(metodo, p, archivio, indice);
        break;
    }
    }
    return 0;
}
