// The frequency and delay statistics on an archive as damaged as the input
// makes it, with parameters read from a settings record of the input, and
// their work files Karvel82.Dat and Karvel86.Tmp read back as found. Byte 0
// chooses the engine; bytes 1..16 are the settings record; the rest is laid
// over the sound archive, or is the work file.
#include "Cartella.h"
#include "core/Archivio.h"
#include "core/Impostazioni.h"
#include "statistics/motore/AnalisiNumero.h"
#include "statistics/motore/ParametriAnalisi.h"
#include "statistics/motore/RitardiNumero.h"
#include "statistics/motore/StatistichePeriodo.h"
#include "statistics/motore/StatistichePosizione.h"
#include "statistics/motore/TabelloneAnalitico.h"

using namespace karvel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t n)
{
    if (n < 17)
        return 0;
    const int scelta = dati[0];
    const QByteArray record = fuzz::byteDi(dati + 1, 16);
    const QByteArray resto = fuzz::byteDi(dati + 17, n - 17);

    const Estrazioni archivio = fuzz::archivioDanneggiato(resto, scelta * 89);
    const int totale = static_cast<int>(archivio.size());

    // The parameters as a window reads them: corrected before use.
    const CartellaProgramma &cartella = fuzz::cartellaVuota();
    fuzz::scrivi(cartella, CartellaProgramma::Opzioni, QByteArray(79 * 16, '\0') + record);
    const ParametriAnalisi letti = leggiParametriAnalisi(cartella);
    const ParametriAnalisi p = correggi(letti, parametriPeriodo(letti, totale), LimitiParametri{totale, RuotaTutte});
    if (totale > 0) {
        VERIFICA(p.primo >= 1 && p.primo <= p.ultimo && p.ultimo <= totale);
        VERIFICA(p.ruota >= 1 && p.ruota <= RuotaTutte && p.mese >= 1 && p.mese <= 13);
    }

    switch (scelta % 5) {
    case 0:
        if (totale > 0)
            (void)contaPeriodo(CalcolaStatistichePeriodo(archivio, p));
        break;
    case 1:
        if (totale > 0)
            (void)CalcolaRitardi(archivio, parametriRitardi(letti, totale));
        break;
    case 2:
        if (totale > 0) {
            MatricePosizioni m = CalcolaMatricePosizioni(archivio, p.primo, p.ultimo);
            OrdinaMatrice(m, scelta / 5 % 4);
            (void)CalcolaPosizioniNumero(archivio, parametriPosizioni(letti, totale));
        }
        break;
    case 3: { // the appearances of one number, through Karvel82.Dat
        const ParametriAnalisi uno = parametriDiUnNumero(letti, totale, RuotaTutte);
        if (totale > 0 && uno.numero >= 1) {
            const Sortite s = CaricaFile82(archivio, uno, uno.ruota, uno.numero);
            VERIFICA(scriviFile82(cartella, s.records));
            VERIFICA(leggiFile82(cartella) == s.records);
        }
        fuzz::scrivi(cartella, FileSortite, resto);
        const std::vector<RecordSortita> trovati = leggiFile82(cartella);
        VERIFICA(trovati.size() == static_cast<std::size_t>(resto.size() / RecordSortita::Lunghezza));
        const std::vector<QString> righe =
            CaricaVettoreBufferList1(trovati, scelta & 0x20, 1 + (scelta >> 3) % 12, std::max(1, p.primo), p.ruota);
        (void)OrdinaList1(righe, scelta & 0x40);
        break;
    }
    case 4: { // the analytic board, through Karvel86.Tmp
        ParametriTabellone t;
        t.storico = totale > 0 ? 1 + (scelta * 7) % totale : 0;
        t.nazionaleInclusa = scelta & 0x40;
        const Tabellone tab = CostruisciTabellone(archivio, t);
        VERIFICA(tab.piazzati <= tab.obiettivo || tab.righe.empty());
        VERIFICA(scriviTabelloneTemporaneo(cartella, tab.righe));
        VERIFICA(leggiTabelloneTemporaneo(cartella) == tab.righe);
        fuzz::scrivi(cartella, FileTabellone, resto);
        const std::vector<RigaTabellone> trovate = leggiTabelloneTemporaneo(cartella);
        VERIFICA(trovate.size() == static_cast<std::size_t>(resto.size() / RigaTabellone::Lunghezza));
        for (const bool discendente : {false, true})
            for (const RigaTabellone &riga : ordineTabellone(trovate, discendente))
                for (int w = 1; w <= NumeroRuote; ++w)
                    (void)contaNumeriCella(cellaVisualizzata(riga, w, t.nazionaleInclusa));
        (void)vociTabellone(costruisciIndiceEstrazioni(archivio));
        break;
    }
    }
    return 0;
}
