// The readers of the ambi table and of the classic tables: the pair
// statistics Karvel07.Dat and the draw index Karvel01.Dat read whole, the
// group statistics Karvel05.Dat, and the values typed in their dialogs. The
// first two bytes choose the file the rest replaces and a search; a file the
// readers refuse gives a notice and no row, one they take gives rows whose
// figures stay within what the files allow, with no crash or overflow.
#include "Cartella.h"
#include "tables_systems/motore/TabellaAmbi.h"
#include "tables_systems/motore/TabelleClassiche.h"

#include <cmath>
#include <cstring>

using namespace karvel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t n)
{
    if (n < 2)
        return 0;
    const int scelta = dati[0];
    const int parametro = dati[1];
    const QByteArray resto = fuzz::byteDi(dati + 2, n - 2);

    // A typed value, in every dialog of the two windows.
    bool numerico = false;
    const double v = valoreConEsponente(QString::fromLatin1(resto.left(64)), &numerico);
    VERIFICA(numerico || v == 0);
    if (std::isfinite(v))
        (void)testoDecimale(v);

    const CartellaProgramma &cartella = fuzz::cartellaIniziale();
    // The pair file as this input leaves it. The damaged copy is made in one
    // buffer kept for the run: a fresh 400 KB array for each input cost the
    // sanitizer more (pages mapped, cleared and unmapped) than the input's work.
    static QByteArray danneggiato;
    const QByteArray *ambiScritti = &fuzz::fileIniziali().at(CartellaProgramma::StatisticheAmbi);
    switch (scelta % 4) {
    case 0: // the pair file replaced
        fuzz::scrivi(cartella, CartellaProgramma::StatisticheAmbi, resto);
        ambiScritti = &resto;
        break;
    case 1: // the pair file with a damaged stretch
    {
        const QByteArray &base = *ambiScritti;
        danneggiato.resize(base.size());
        std::memcpy(danneggiato.data(), base.constData(), static_cast<std::size_t>(base.size()));
        const qsizetype dove = (static_cast<qsizetype>(parametro) * 1601) % base.size();
        const qsizetype quanti = std::min(resto.size(), base.size() - dove);
        std::memcpy(danneggiato.data() + dove, resto.constData(), static_cast<std::size_t>(quanti));
        fuzz::scrivi(cartella, CartellaProgramma::StatisticheAmbi, danneggiato);
        ambiScritti = &danneggiato;
        break;
    }
    case 2: // the draw index replaced
        fuzz::scrivi(cartella, CartellaProgramma::IndiceEstrazioni, resto);
        break;
    case 3: // the group file replaced
        fuzz::scrivi(cartella, CartellaProgramma::StatisticheGruppi, resto);
        break;
    }

    DatiAmbi ambi = caricaDatiAmbi(cartella);
    VERIFICA(ambi.errore.isEmpty() == controllaFileAmbi(*ambiScritti).isEmpty());
    if (ambi.errore.isEmpty()) {
        VERIFICA(ambi.ambi.size() == static_cast<std::size_t>(RecordAmbo::NumeroAmbi));
        // The search walks the pairs one by one: it is tried on the 128 pairs
        // from the damaged stretch (or from a place the input picks), every
        // key included. On the small folder nearly every pair of every wheel
        // passes most keys, and all 4005 made each input cost a tenth of a
        // second in rows alone.
        const std::size_t da =
            static_cast<std::size_t>(scelta % 4 == 1 ? (parametro * 1601) / RecordAmbo::Lunghezza : parametro * 15) %
            ambi.ambi.size();
        ambi.ambi.erase(ambi.ambi.begin(), ambi.ambi.begin() + static_cast<std::ptrdiff_t>(da));
        ambi.ambi.resize(std::min<std::size_t>(ambi.ambi.size(), 128));
        RichiestaAmbi r;
        r.ruota = parametro % 12;
        r.chiave = (parametro / 12) % 6;
        r.valore = std::isfinite(v) ? v : 1;
        r.intervalli = {QString::number(parametro % 7), QString::fromLatin1(resto.left(8)), QStringLiteral("0"),
                        QString::number(v)};
        RisultatoAmbi esito = RicercaAmbi(ambi, r);
        // One order a run.
        OrdinaTabella(esito.righe, OrdineAmbo + (parametro >> 1) % (OrdineStorico + 1), parametro & 1);
        for (std::size_t k = 0; k < esito.righe.size() && k < 256; ++k)
            (void)celleRigaAmbi(esito.righe[k]);
    } else {
        VERIFICA(ambi.ambi.empty());
    }

    const DatiGruppi gruppi = caricaDatiGruppi(cartella);
    VERIFICA(gruppi.gruppi.size() <= static_cast<std::size_t>(resto.size() / RecordGruppo::Lunghezza) + 12);
    const UltimaEstrazione ultima = leggiUltimaEstrazione(cartella);
    (void)captionPeriodoAnalisi(ultima);
    for (int codice = 0; codice <= 16; ++codice) {
        const QStringList righe = CaricaListaTabelle(codice, gruppi.gruppi);
        for (const QString &riga : righe) {
            const int record = recordDaRigaTabella(riga);
            if (record < 1 || record > static_cast<int>(gruppi.gruppi.size()))
                continue; // the window refuses a line whose record the file lacks
            const RecordGruppo &g = gruppi.gruppi[static_cast<std::size_t>(record - 1)];
            const int sorte = 1 + parametro % std::max(1, sorteMassimaGruppo(g));
            for (const RigaRisultatoGruppo &r : VisTabella(g, sorte, ultima.storico))
                (void)r.testi();
        }
    }
    return 0;
}
