#include "StatisticheRicostruite.h"

#include "Bytes.h"
#include "RicostruzioneBit.h"
#include "Statistiche.h"
#include "core/processore/Processore.h"

#include <QByteArray>
#include <functional>
#include <thread>

namespace karvel
{

namespace
{

using namespace ricostruzione;

// ---- Pairs: one pass over the draws, every wheel at once.

// Wheel 11 counts NAZIONALE draws. Every wheel read holds five distinct
// numbers 1..90, or zeros. Blocks of draws: first the pairs out on every
// wheel, then the updates, which then no longer wait on the reads of the
// numbers and of the table.
void calcolaAmbi(const Estrazioni &archivio, CelleAmbi &celle)
{
    celle.assign(static_cast<std::size_t>(RecordAmbo::NumeroAmbi) * 12, CellaAmbo{});
    CellaAmbo *v = celle.data();
    const int estrazioni = static_cast<int>(archivio.size());
    constexpr int Blocco = 32;
    int16_t ambi[Blocco][NumeroRuote][10]; // record numbers - 1; -1 first for a wheel of zeros
    for (int da = 1; da <= estrazioni; da += Blocco) {
        const int a = std::min(estrazioni, da + Blocco - 1);
        for (int s = da; s <= a; ++s) {
            const int16_t *numeri = archivio[static_cast<std::size_t>(s - 1)].numeri.data();
            for (int w = 1; w <= ultimaRuota(s); ++w) {
                const int16_t *c = numeri + 5 * (w - 1);
                int16_t *q = ambi[s - da][w - 1];
                if (c[0] == 0) {
                    q[0] = -1;
                    continue;
                }
                int k = 0;
                perOgniAmbo(
                    c, [ q, &k ](int r) __attribute__((always_inline)) { q[k++] = static_cast<int16_t>(r); });
            }
        }
        for (int s = da; s <= a; ++s)
            for (int w = 1; w <= ultimaRuota(s); ++w) {
                const int16_t *q = ambi[s - da][w - 1];
                if (q[0] < 0)
                    continue;
                if (w == RuotaNazionale) {
                    const int e = estrazioneNazionale(s);
                    for (int k = 0; k < 10; ++k)
                        esitoAmbo(v[12 * q[k] + RuotaNazionale], e, true);
                } else {
                    for (int k = 0; k < 10; ++k) {
                        esitoAmbo(v[12 * q[k] + w], s, true);
                        esitoAmbo(v[12 * q[k]], s, false);
                    }
                }
            }
    }
}

void scriviAmbi(char *out, const CelleAmbi &celle, const Estrazioni &archivio)
{
    // The number in the year of each draw, by storico (0 for none): a small
    // table read for every cell instead of the draw records.
    std::vector<int16_t> numeroAnno(archivio.size() + 1, 0);
    for (std::size_t k = 0; k < archivio.size(); ++k)
        numeroAnno[k + 1] = archivio[k].numeroAnno;
    char *p = out;
    std::size_t r = 0;
    for (int i = 1; i <= 89; ++i)
        for (int j = i + 1; j <= 90; ++j, ++r, p += RecordAmbo::Lunghezza) {
            RecordAmbo::scriviChiave(p, i, j);
            const CellaAmbo *v = celle.data() + 12 * r;
            unsigned frequenzaZero = 0;
            for (int w = 1; w <= 10; ++w)
                frequenzaZero += v[w].frequenza;
            for (int w = 0; w < 12; ++w) {
                const int ultima = v[w].ultima;
                const int storico = w == RuotaNazionale && ultima > 0 ? ultima + BaseNazionale : ultima;
                RecordAmbo::scriviValori(p + 6 + 8 * w, {static_cast<int16_t>(ultima),
                                                         storico > 0 ? numeroAnno[static_cast<std::size_t>(storico)] : int16_t{0},
                                                         static_cast<int16_t>(w == 0 ? frequenzaZero : v[w].frequenza),
                                                         static_cast<int16_t>(v[w].ritardo)});
            }
        }
    bytes::scriviTesto(p, 6, RecordAmbo::chiaveConteggio(static_cast<int>(archivio.size())));
}

// ---- Groups

// Also tells whether the fast paths apply: every wheel read holds five
// distinct numbers 1..90 or five zeros.
BitEstrazioni bitEstrazioni(const Estrazioni &archivio, bool &regolare)
{
    BitEstrazioni b;
    const int estrazioni = static_cast<int>(archivio.size());
    b.parole = (estrazioni + 511) / 512 * 8;
    b.bit.assign(BitEstrazioni::Righe * static_cast<std::size_t>(b.parole), 0);
    bool fuori = false;
    uint64_t doppi = 0;
    for (int s = 1; s <= estrazioni; ++s) {
        const int16_t *c = archivio[static_cast<std::size_t>(s - 1)].numeri.data();
        const uint64_t bit = uint64_t{1} << ((s - 1) % 64);
        uint64_t *blocco = b.bit.data() + static_cast<std::size_t>((s - 1) / 512) * BitEstrazioni::Blocco +
                           static_cast<std::size_t>((s - 1) / 64 % 8);
        const int ruote = ultimaRuota(s);
        for (int w = 0; w < ruote; ++w, c += 5, blocco += 8 * 91) {
            const unsigned x0 = static_cast<uint16_t>(c[0]), x1 = static_cast<uint16_t>(c[1]), x2 = static_cast<uint16_t>(c[2]),
                           x3 = static_cast<uint16_t>(c[3]), x4 = static_cast<uint16_t>(c[4]);
            if ((x0 | x1 | x2 | x3 | x4) == 0)
                continue;
            if ((x0 - 1 >= 90u) | (x1 - 1 >= 90u) | (x2 - 1 >= 90u) | (x3 - 1 >= 90u) | (x4 - 1 >= 90u)) {
                fuori = true;
                continue;
            }
            // Named one by one: an array of them would be written and read back.
            const auto metti = [&doppi, blocco, bit ](unsigned n) __attribute__((always_inline))
            {
                uint64_t &cella = blocco[8 * n];
                doppi |= cella & bit;
                cella |= bit;
            };
            metti(x0);
            metti(x1);
            metti(x2);
            metti(x3);
            metti(x4);
        }
    }
    regolare = !fuori && doppi == 0;
    return b;
}

// The numbers of each group record, from its text.
Membri membriDeiGruppi(const QByteArray &bytesGruppi)
{
    Membri out;
    const qsizetype n = bytesGruppi.size() / RecordGruppo::Lunghezza;
    out.reserve(static_cast<std::size_t>(n));
    for (qsizetype r = 0; r < n; ++r) {
        RecordGruppo g;
        g.testo = QByteArray::fromRawData(bytesGruppi.constData() + r * RecordGruppo::Lunghezza, 60);
        const std::bitset<100> nel = g.numeriNelTesto();
        std::vector<int> membri;
        for (int x = 1; x <= 90; ++x)
            if (nel[static_cast<std::size_t>(x)])
                membri.push_back(x);
        out.push_back(std::move(membri));
    }
    return out;
}

void gruppiBase(char *out, const BitEstrazioni &bit, const Membri &membri)
{
    corpoGruppi<false>(out, bit, membri);
}

// Runs the tasks side by side, the first on the calling thread.
void inParallelo(const std::vector<std::function<void()>> &compiti)
{
    std::vector<std::thread> fili;
    fili.reserve(compiti.size());
    for (std::size_t k = 1; k < compiti.size(); ++k)
        fili.emplace_back(compiti[k]);
    if (!compiti.empty())
        compiti[0]();
    for (std::thread &f : fili)
        f.join();
}

QByteArray ambiScritti(const CelleAmbi &celle, const Estrazioni &archivio)
{
    QByteArray out(static_cast<qsizetype>(RecordAmbo::RecordConteggio) * RecordAmbo::Lunghezza, '\0');
    scriviAmbi(out.data(), celle, archivio);
    return out;
}

// The draw-by-draw update from cleared counters: for an archive with a wheel
// out of the rule (a number twice, stray zeros), where each copy counts.
QByteArray ambiPassoPasso(const Estrazioni &archivio)
{
    std::vector<RecordAmbo> ambi = ambiAzzerati();
    aggiornaAmbi(ambi, archivio, 1, static_cast<int>(archivio.size()));
    return codificaTutti(ambi);
}

QByteArray gruppiPassoPasso(const QByteArray &bytesGruppi, const Estrazioni &archivio)
{
    std::vector<RecordGruppo> gruppi = decodificaTutti<RecordGruppo>(bytesGruppi);
    azzeraGruppi(gruppi);
    aggiornaGruppi(gruppi, archivio, 1, static_cast<int>(archivio.size()));
    QByteArray out = codificaTutti(gruppi);
    return out + bytesGruppi.mid(out.size());
}

StatisticheRicostruite calcola(const QByteArray *bytesGruppi, const Estrazioni &archivio, bool ambi,
                               LivelloIstruzioni livello = livelloIstruzioniScelto())
{
    StatisticheRicostruite out;
    bool regolare = true;
    const BitEstrazioni bit = bitEstrazioni(archivio, regolare);
    if (!regolare) {
        if (bytesGruppi)
            out.gruppi = gruppiPassoPasso(*bytesGruppi, archivio);
        if (ambi)
            out.ambi = ambiPassoPasso(archivio);
        return out;
    }
    CelleAmbi celle;
    std::vector<std::function<void()>> compiti;
    if (ambi)
        compiti.push_back([&celle, &archivio, veloce = processore::ambi(livello)] {
            if (veloce)
                veloce(archivio, celle);
            else
                calcolaAmbi(archivio, celle);
        });
    Membri membri;
    if (bytesGruppi) {
        membri = membriDeiGruppi(*bytesGruppi);
        out.gruppi = *bytesGruppi;
        // One thread for all the groups, beside the pairs: a third one
        // shortens the wait a little and costs more time of the processor.
        char *p = out.gruppi.data();
        const processore::FunzioneGruppi veloce = processore::gruppi(livello);
        const processore::FunzioneGruppi scrivi = veloce ? veloce : &gruppiBase;
        compiti.push_back([&bit, &membri, p, scrivi] { scrivi(p, bit, membri); });
    }
    inParallelo(compiti);
    if (ambi)
        out.ambi = ambiScritti(celle, archivio);
    return out;
}

} // namespace

QByteArray ambiRicostruiti(const Estrazioni &archivio)
{
    return calcola(nullptr, archivio, true).ambi;
}

QByteArray ambiRicostruiti(const Estrazioni &archivio, LivelloIstruzioni livello)
{
    return calcola(nullptr, archivio, true, livello).ambi;
}

QByteArray gruppiRicostruiti(const QByteArray &bytesGruppi, const Estrazioni &archivio)
{
    return calcola(&bytesGruppi, archivio, false).gruppi;
}

QByteArray gruppiRicostruiti(const QByteArray &bytesGruppi, const Estrazioni &archivio, LivelloIstruzioni livello)
{
    return calcola(&bytesGruppi, archivio, false, livello).gruppi;
}

StatisticheRicostruite ricostruisciStatistiche(const QByteArray &bytesGruppi, const Estrazioni &archivio)
{
    return calcola(&bytesGruppi, archivio, true);
}

} // namespace karvel
