// Every record decoder: any bytes decode, and encoding the decoded record
// gives the same bytes back. The group text's numbers are two-digit texts
// found in it. The consistency check reads a folder made of the input
// split into the six data files and never trusts what it read.
#include "Comune.h"
#include "core/Appunti.h"
#include "core/ControlloCoerenza.h"
#include "core/Record.h"
#include "maintenance/motore/EsportazioneAnno.h"
#include "methods/common/motore/ParametriMetodo.h"
#include "methods/stealth/motore/DialogoStealth.h"
#include "shell/motore/FileVersione.h"
#include "statistics/motore/AnalisiNumero.h"
#include "statistics/motore/TabelloneAnalitico.h"

#include <algorithm>

using namespace karvel;

namespace
{

template <typename R> void andataRitorno(const QByteArray &b)
{
    const std::vector<R> records = decodificaTutti<R>(b);
    VERIFICA(records.size() == static_cast<std::size_t>(b.size() / R::Lunghezza));
    VERIFICA(codificaTutti(records) == b.left(static_cast<qsizetype>(records.size()) * R::Lunghezza));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t n)
{
    const QByteArray b = fuzz::byteDi(dati, n);
    andataRitorno<RecordEstrazione>(b);
    andataRitorno<RecordIndiceEstrazione>(b);
    andataRitorno<RecordAnno>(b);
    andataRitorno<RecordMesiAnno>(b);
    andataRitorno<RecordOpzioni>(b);
    andataRitorno<RecordAmbo>(b);
    andataRitorno<RecordGruppo>(b);
    andataRitorno<RecordAppunti>(b);
    andataRitorno<RecordVersione>(b);
    andataRitorno<RecordAnnata>(b);
    andataRitorno<RecordSortita>(b);
    andataRitorno<RigaTabellone>(b);
    for (const RecordEstrazione &r : decodificaTutti<RecordEstrazione>(b)) {
        const int g = r.giorno(), m = r.mese(), a = r.anno();
        VERIFICA(g >= 0 && g <= 99 && m >= 0 && m <= 99 && a >= 0 && a <= 9999);
    }
    // Records 75 and 77 of the method parameters: each bound of the interval
    // of sums is the stored value or, when 0, its default alone.
    for (qsizetype p = 0; p + RecordOpzioni::Lunghezza <= b.size(); p += RecordOpzioni::Lunghezza) {
        const ParametriMetodo m = ParametriMetodo::daByte(b.constData() + p);
        VERIFICA(codifica(m.record) == b.mid(p, RecordOpzioni::Lunghezza));
        for (const IntervalloSomme predefinito : {IntervalloSomme{89, 101}, IntervalloSomme{175, 179}}) {
            const IntervalloSomme s = intervalloSomme(m, predefinito);
            VERIFICA(s.minima == (m.primo() == 0 ? predefinito.minima : m.primo()));
            VERIFICA(s.massima == (m.secondo() == 0 ? predefinito.massima : m.secondo()));
            VERIFICA(s.minima >= -32768 && s.massima <= 32767);
        }
    }
    // The STEALTH and AMBO REALE parameters of any record: addends in 1..90, a
    // selection of 0 or 1, dialog texts of three characters, and an APPLICA
    // of those texts that writes only what it was given (addends in 0..90).
    for (const RecordOpzioni &r : decodificaTutti<RecordOpzioni>(b)) {
        const auto [primo, secondo] = addendiStealth(r.i[1], r.i[2]);
        VERIFICA(primo >= 1 && primo <= 90 && secondo >= 1 && secondo <= 90);
        VERIFICA(selezioneCasi(r) == 0 || selezioneCasi(r) == 1);
        for (int numero : {RecordStealth, RecordAmboReale, RecordStealthGemella}) {
            const TestiDialogo76 t = testiDialogo76(r, numero);
            VERIFICA(t.colpi.size() == 3 && t.primo.size() == 3 && t.secondo.size() == 3);
            const EsitoDialogo76 e = applicaDialogo76(r, t.colpi, t.primo, t.secondo, t.selezione);
            VERIFICA(!(e.record && e.rifiuto));
            if (e.record) {
                // 0 is written too: the engines read it as the default addends.
                VERIFICA(e.record->i[1] >= 0 && e.record->i[1] <= 90 && e.record->i[2] >= 0 && e.record->i[2] <= 90);
                const auto [scelto, altro] = addendiStealth(e.record->i[1], e.record->i[2]);
                VERIFICA(scelto >= 1 && scelto <= 90 && altro >= 1 && altro <= 90);
                VERIFICA(std::equal(r.i.begin() + 4, r.i.end(), e.record->i.begin() + 4));
            }
        }
    }
    for (const RecordGruppo &g : decodificaTutti<RecordGruppo>(b)) {
        const auto numeri = g.numeriNelTesto();
        for (int x = 1; x <= 90; ++x)
            VERIFICA(g.contiene(x) == numeri[static_cast<std::size_t>(x)]);
    }

    // The input as a folder: six parts, each the start of a data file.
    const CartellaProgramma &c = fuzz::cartellaVuota();
    const QString nomi[] = {CartellaProgramma::Archivio,          CartellaProgramma::IndiceEstrazioni,
                            CartellaProgramma::TabellaMesi,       CartellaProgramma::IndiceAnni,
                            CartellaProgramma::StatisticheGruppi, CartellaProgramma::StatisticheAmbi};
    qsizetype da = 0;
    for (int k = 0; k < 6 && da < b.size(); ++k) {
        const int lunghezza = static_cast<unsigned char>(b[da]) * 8;
        fuzz::scrivi(c, nomi[k], b.mid(da + 1, lunghezza));
        da += 1 + lunghezza;
    }
    const Coerenza coerenza = controllaCoerenza(c);
    if (!coerenza.ok())
        VERIFICA(righeIncoerenza(coerenza).size() == 3);
    return 0;
}
