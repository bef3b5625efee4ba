/*
 * Keeps the pair and group statistic records up to date by applying a range of archived draws one
 * at a time, then writes both files together. aggiornaAmbi and aggiornaGruppi each clamp the
 * requested range to the archive and walk its draws in ascending order. They fold every wheel's
 * numbers into per-wheel counters. Column 0 holds the totals over the traditional wheels, while
 * the NAZIONALE wheel is kept apart with its own draw numbering. aggiornaStatistiche stages both
 * files through preparaStatistiche and hands them to a single ScritturaAtomica, so they are
 * replaced as one change.
 */
#include "Statistiche.h"

#include "FileRecord.h"
#include "PreparazioneStatistiche.h"
#include "RegoleStatistiche.h"
#include "ScritturaAtomica.h"

#include <algorithm>
#include <bit>
#include <bitset>

namespace karvel
{

// Pairs come out in the order (1,2), (1,3) .. (1,90), (2,3) .. (89,90), 4005 records. Room is
// reserved for one more, the count record, which is not added here.
std::vector<RecordAmbo> ambiAzzerati()
{
    std::vector<RecordAmbo> ambi;
    ambi.reserve(RecordAmbo::NumeroAmbi + 1);
    for (int i = 1; i <= 89; ++i)
        for (int j = i + 1; j <= 90; ++j) {
            RecordAmbo r;
            r.chiave = RecordAmbo::chiaveAmbo(i, j);
            ambi.push_back(r);
        }
    return ambi;
}

void azzeraGruppi(std::vector<RecordGruppo> &gruppi)
{
    for (RecordGruppo &g : gruppi)
        g.valori.fill(0);
}

using regole::esitoAmbo;
using regole::ultimaRuota;

void aggiornaAmbi(std::vector<RecordAmbo> &ambi, const Estrazioni &archivio, int primo, int ultimo)
{
    // Padding keeps indexing by record number in range for every pair and for the count record at
    // the end.
    if (ambi.size() < RecordAmbo::RecordConteggio) {
        // Records never written read as zero bytes, key included.
        RecordAmbo zero;
        zero.chiave = QByteArray(6, '\0');
        ambi.resize(RecordAmbo::RecordConteggio, zero);
    }
    // The range is clamped to 1..archive size. When primo then exceeds ultimo, no draw is applied,
    // but the count record below is still rewritten.
    primo = std::max(primo, 1);
    ultimo = std::min<int>(ultimo, static_cast<int>(archivio.size()));
    for (int s = primo; s <= ultimo; ++s) {
        const RecordEstrazione &e = archivio[static_cast<std::size_t>(s - 1)];
        for (int w = 1; w <= ultimaRuota(s); ++w) {
            // The distinct numbers of the wheel, ascending.
            std::array<int, NumeriPerRuota> numeri{};
            int n = 0;
            for (int p = 1; p <= NumeriPerRuota; ++p) {
                const int x = e.numero(w, p);
                if (x < 1 || x > 90)
                    continue;
                // k walks back past larger entries to the insertion point, and an equal entry just
                // before it marks a repeat. Example: 45, 3, 45, 0, 12 gives 3, 12, 45 with n = 3,
                // so the wheel yields the pairs (3,12), (3,45) and (12,45), each counted once.
                int k = n;
                while (k > 0 && numeri[static_cast<std::size_t>(k - 1)] > x)
                    --k;
                if (k > 0 && numeri[static_cast<std::size_t>(k - 1)] == x)
                    continue; // a number twice on the wheel
                for (int m = n; m > k; --m)
                    numeri[static_cast<std::size_t>(m)] = numeri[static_cast<std::size_t>(m - 1)];
                numeri[static_cast<std::size_t>(k)] = x;
                ++n;
            }
            for (int a = 0; a < n; ++a)
                for (int b = a + 1; b < n; ++b) {
                    const int i = numeri[static_cast<std::size_t>(a)];
                    const int j = numeri[static_cast<std::size_t>(b)];
                    // Since a comes before b in ascending order, i < j always holds, which is the
                    // order numeroRecord is given.
                    RecordAmbo &r = ambi[static_cast<std::size_t>(RecordAmbo::numeroRecord(i, j) - 1)];
                    // A NAZIONALE pair updates only column 11, numbered by estrazioneNazionale.
                    // Every other wheel updates its own column and column 0, the running total
                    // over those wheels.
                    if (w == RuotaNazionale) {
                        esitoAmbo(r.ruote[11], estrazioneNazionale(s), e.numeroAnno);
                    } else {
                        esitoAmbo(r.ruote[0], s, e.numeroAnno);
                        esitoAmbo(r.ruote[static_cast<std::size_t>(w)], s, e.numeroAnno);
                    }
                }
        }
    }
    // The count record is cleared whole, and its key carries the archive's draw count rather than
    // ultimo, even when only part of the archive was applied.
    RecordAmbo &conteggio = ambi[RecordAmbo::RecordConteggio - 1];
    conteggio = RecordAmbo{};
    conteggio.chiave = RecordAmbo::chiaveConteggio(static_cast<int>(archivio.size()));
}

void aggiornaGruppi(std::vector<RecordGruppo> &gruppi, const Estrazioni &archivio, int primo, int ultimo)
{
    constexpr const auto &vincite = regole::Vincite;

    // The groups each number belongs to, read from the groups' own texts
    // (numbers 1..90; the groups of number x are gruppi[inizio[x] .. inizio[x+1]-1]).
    const std::size_t numeroGruppi = gruppi.size();
    // Inverted index in compressed form: gruppiDi lists, number by number, the groups whose text
    // holds that number, and inizio[x] marks where number x starts. The 92 entries let inizio[x+1]
    // exist for x = 90. Example: groups 0 = {5,7} and 1 = {7} give number 5 the list [0] and
    // number 7 the list [0,1].
    std::array<uint32_t, 92> inizio{};
    std::vector<uint16_t> gruppiDi;
    {
        std::vector<std::bitset<100>> membri(numeroGruppi);
        for (std::size_t g = 0; g < numeroGruppi; ++g)
            membri[g] = gruppi[g].numeriNelTesto();
        for (std::size_t x = 1; x <= 90; ++x) {
            inizio[x] = static_cast<uint32_t>(gruppiDi.size());
            for (std::size_t g = 0; g < numeroGruppi; ++g)
                if (membri[g][x])
                    gruppiDi.push_back(static_cast<uint16_t>(g));
        }
        inizio[91] = static_cast<uint32_t>(gruppiDi.size());
    }

    // Working copy of the statistics, one cell per wheel and kind, the three
    // figures side by side; written back into the records at the end.
    struct Cella {
        int32_t frequenza, ultima, ritardo;
    };
    std::vector<Cella> celle(numeroGruppi * 60);
    // There are 60 cells per group, five kinds for each of the 12 wheel columns. The five kinds of
    // one wheel are contiguous, so a pointer to kind 1 can walk them.
    auto cella = [&celle](std::size_t g, int w, int t) -> Cella & {
        return celle[g * 60 + static_cast<std::size_t>(w) * 5 + static_cast<std::size_t>(t - 1)];
    };
    for (std::size_t g = 0; g < numeroGruppi; ++g)
        for (int w = 0; w < 12; ++w)
            for (int t = 1; t <= 5; ++t)
                cella(g, w, t) = {gruppi[g].valore(w, t, RecordGruppo::Frequenza),
                                  gruppi[g].valore(w, t, RecordGruppo::UltimaUscita),
                                  gruppi[g].valore(w, t, RecordGruppo::RitardoMassimo)};
    // One kind of one wheel: `c` wins in draw `estrazione`.
    auto aggiorna = [](Cella &x, int c, int estrazione) {
        x.frequenza += c;
        // The longest delay is the gap minus one, that is, the draws between two wins. Example:
        // last win at draw 10 and now 15 gives d = 5, so a ritardo of 3 becomes 4, while one of 5
        // or more is kept.
        const int32_t d = estrazione - x.ultima;
        if (x.ritardo < d)
            x.ritardo = d - 1;
        x.ultima = estrazione;
    };

    // For the draw in hand: k[g][w], how many numbers of wheel w belong to group g,
    // and the wheels where group g has any.
    std::vector<std::array<uint8_t, 12>> k(numeroGruppi);
    // k and ruote are all zero again after each draw. Only the groups in toccati are visited, and
    // each visit resets the entries it used, so nothing has to be cleared per draw.
    std::vector<uint16_t> ruote(numeroGruppi, 0);
    std::vector<uint16_t> toccati;
    toccati.reserve(numeroGruppi);
    primo = std::max(primo, 1);
    ultimo = std::min<int>(ultimo, static_cast<int>(archivio.size()));
    for (int s = primo; s <= ultimo; ++s) {
        const RecordEstrazione &e = archivio[static_cast<std::size_t>(s - 1)];
        toccati.clear();
        for (int w = 1; w <= ultimaRuota(s); ++w)
            for (int p = 1; p <= NumeriPerRuota; ++p) {
                const int x = e.numero(w, p);
                if (x < 1 || x > 90)
                    continue;
                // There is no repeat check here, so a number written twice on one wheel adds twice
                // to k for each of its groups.
                for (uint32_t i = inizio[static_cast<std::size_t>(x)]; i < inizio[static_cast<std::size_t>(x) + 1]; ++i) {
                    const uint16_t g = gruppiDi[i];
                    auto &maschera = ruote[g];
                    if (maschera == 0)
                        toccati.push_back(g);
                    // Bit w of the mask marks wheel w. Wheels start at 1, so bit 0 is never set
                    // here.
                    maschera = static_cast<uint16_t>(maschera | (1u << w));
                    ++k[g][static_cast<std::size_t>(w)];
                }
            }
        for (const uint16_t g : toccati) {
            auto &kg = k[g];
            const unsigned maschera = ruote[g];
            ruote[g] = 0;
            int somme[6] = {};
            std::size_t sorteMassima = 0;
            // Traditional wheels that hold numbers of the group, ascending.
            for (unsigned m = maschera & 0x7feu; m != 0; m &= m - 1) {
                const int w = std::countr_zero(m);
                const std::size_t n = kg[static_cast<std::size_t>(w)];
                kg[static_cast<std::size_t>(w)] = 0;
                Cella *riga = &cella(g, w, 1);
                for (std::size_t t = 1; t <= n; ++t) {
                    // With n numbers of the group on the wheel, kinds 1..n each record a win worth
                    // vincite[n][t]. Kinds above n are not touched for this wheel.
                    const int c = vincite[n][t];
                    aggiorna(riga[t - 1], c, s);
                    somme[t] += c;
                }
                sorteMassima = std::max(sorteMassima, n);
            }
            // Column 0 is updated once per draw, not once per wheel, with sums over the wheels for
            // kinds up to the largest n. Example: 2 group numbers on wheel 1 and 1 on wheel 2 give
            // kind 1 the sum vincite[2][1] + vincite[1][1] and kind 2 vincite[2][2], each one win
            // at draw s.
            Cella *zero = &cella(g, 0, 1);
            for (std::size_t t = 1; t <= sorteMassima; ++t)
                aggiorna(zero[t - 1], somme[t], s);
            // NAZIONALE wins use their own draw numbering and never enter column 0.
            if (maschera & (1u << RuotaNazionale)) {
                const std::size_t n = kg[RuotaNazionale];
                kg[RuotaNazionale] = 0;
                Cella *naz = &cella(g, RuotaNazionale, 1);
                for (std::size_t t = 1; t <= n; ++t)
                    aggiorna(naz[t - 1], vincite[n][t], estrazioneNazionale(s));
            }
        }
    }

    for (std::size_t g = 0; g < numeroGruppi; ++g)
        for (int w = 0; w < 12; ++w)
            for (int t = 1; t <= 5; ++t) {
                const Cella &x = cella(g, w, t);
                gruppi[g].valore(w, t, RecordGruppo::Frequenza) = x.frequenza;
                gruppi[g].valore(w, t, RecordGruppo::UltimaUscita) = x.ultima;
                gruppi[g].valore(w, t, RecordGruppo::RitardoMassimo) = x.ritardo;
            }
}

// Both files are staged before anything is written, so the single esegui replaces them as one
// change, and its result is returned unchanged.
EsitoScrittura aggiornaStatistiche(const CartellaProgramma &cartella, const Estrazioni &archivio, int primo, int ultimo)
{
    ScritturaAtomica scrittura;
    preparaStatistiche(scrittura, cartella, archivio, primo, ultimo);
    return scrittura.esegui();
}

EsitoScrittura AggiornaTabelle(const CartellaProgramma &cartella)
{
    // The archive is reloaded from the folder. Passing n as both ends of the range applies only
    // the last archived draw to the files as they stand.
    const Estrazioni archivio = caricaArchivio(cartella);
    const int n = static_cast<int>(archivio.size());
    return aggiornaStatistiche(cartella, archivio, n, n);
}

} // namespace karvel
