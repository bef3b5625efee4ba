// The called numbers: the work file Karvel50.Tmp read back record by record
// and its outcome lines, settings record 50, and the runs (the whole
// calculation, the detail of one called number, the selection of the whole
// draws) on an archive as damaged as the input makes it. Byte 0 chooses the
// parameters; the rest is laid over the sound archive, or is the work file.
#include "Cartella.h"
#include "analyses/motore/CalcoloChiamati.h"
#include "analyses/motore/EsitoChiamati.h"
#include "analyses/motore/ParametriChiamati.h"
#include "analyses/motore/SelezioneEstrazioni.h"

using namespace karvel;
using namespace karvel::chiamati;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t n)
{
    if (n < 2)
        return 0;
    const int scelta = dati[0];
    const int secondo = dati[1];
    const QByteArray resto = fuzz::byteDi(dati + 2, n - 2);

    // The work file: every record it holds, read back and shown.
    RecordChiamati r;
    for (int k = 1; leggiRecordChiamati(resto, k, &r); ++k) {
        VERIFICA(static_cast<qsizetype>(k) * RecordChiamati::Lunghezza <= resto.size());
        const QStringList righe = righeEsito(r, secondo % 101);
        VERIFICA(!righe.isEmpty() && righe.back() == FineEsito);
        (void)percentualeEsito(r.conteggio[1], r.frequenza);
    }
    VERIFICA(!leggiRecordChiamati(resto, 0, &r));

    // Record 50.
    const CartellaProgramma &cartella = fuzz::cartellaVuota();
    fuzz::scrivi(cartella, CartellaProgramma::Opzioni, QByteArray(49 * 16, '\0') + resto.left(16));
    const ParametriChiamati pc = leggiParametriChiamati(cartella, 1939 + secondo);
    VERIFICA(pc.dopoSortita >= 1 && pc.dopoSortita <= 52);
    VERIFICA(pc.righeSpuntate >= 0 && pc.righeSpuntate <= 12);
    VERIFICA(pc.sogliaPannello >= 1 && pc.sogliaPannello <= 100);

    // The runs on a damaged archive.
    const auto archivio = ArchivioChiamati::da(fuzz::archivioDanneggiato(resto, scelta * 97));
    const int totale = archivio->maschere.conteggio();
    ParametriCalcolo p;
    p.capogiocoDa = 1 + scelta % 90;
    p.capogiocoA = std::min(90, p.capogiocoDa + secondo % 4);
    p.ruota = 1 + secondo % 12;
    p.modo = static_cast<ModoPeriodo>(scelta % 3);
    p.iniziale = secondo % (totale + 2);
    p.finale = totale - (scelta % 3);
    p.frequenzaCapogioco = secondo % 5;
    p.dopoSortita = 1 + scelta % 52;
    p.ripetutiInclusi = secondo & 1;
    const RisultatoChiamati esito = CalcolaChiamati(archivio->maschere, p);
    VERIFICA((esito.esito == RisultatoChiamati::Esito::NonValido) == !controllaParametri(p, totale).isEmpty());
    const QByteArray lavoro = esito.fileLavoro();
    VERIFICA(lavoro.size() == static_cast<qsizetype>(esito.record.size()) * RecordChiamati::Lunghezza);
    for (std::size_t k = 0; k < esito.record.size(); ++k) {
        VERIFICA(leggiRecordChiamati(lavoro, static_cast<int>(k + 1), &r) && r == esito.record[k]);
        (void)righeEsito(r, 50);
    }
    for (const RigaRiepilogo &riga : esito.righe)
        (void)leggiRigaRiepilogo(riga.testo());

    if (totale > 0) {
        ParametriDettaglio d;
        d.capogioco = p.capogiocoDa;
        d.chiamato = 1 + secondo % 90;
        d.ruota = 1 + secondo % 11;
        d.iniziale = std::max(1, p.iniziale);
        d.finale = totale;
        d.dopoSortita = p.dopoSortita;
        (void)dettaglioChiamato(archivio->maschere, archivio->estrazioni, d);
        ParametriSelezione s;
        s.ruota = d.ruota;
        s.iniziale = d.iniziale;
        s.finale = totale;
        s.soglia = 1 + scelta % 100;
        s.spuntate[static_cast<std::size_t>(secondo % RighePannello)] = true;
        (void)selezionaChiamati(archivio->maschere, archivio->estrazioni, s);
        (void)righePannello(archivio->estrazioni, d.ruota, totale);
    }
    return 0;
}
