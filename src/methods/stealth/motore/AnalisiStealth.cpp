/*
 * Measures what a STEALTH case won in the draws after it. FinestraGioco fixes the window from the
 * case draw to fine(), and each analysis walks that window. It uses the per-draw number sets of
 * MaschereStealth to skip draws quickly, then reads the draw record to find positions or count
 * matches. analizzaCasoStealth runs the ambata, pair, lunghetta and NAZIONALE ambetti analyses for
 * one case. ConteggiStealth::aggiungi folds each case's analysis into the run totals.
 */
#include "AnalisiStealth.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace karvel
{

// The window ends at the first of three limits: colpi, the archive, and the masks. For example, a
// case at 100 with 18 colpi and 110 draws in the archive gives draws 101..110.
FinestraGioco::FinestraGioco(const MaschereStealth &maschere, const Estrazioni &archivio, int storicoCaso, int colpi)
    : maschere_(maschere), archivio_(archivio), caso_(storicoCaso),
      fine_(std::min({storicoCaso + colpi, static_cast<int>(archivio.size()), maschere.ultimo()}))
{
}

std::vector<VincitaAmbata> analizzaAmbate(const FinestraGioco &finestra, const CasoStealth &caso, const std::vector<int> &ambate)
{
    std::vector<VincitaAmbata> vincite;
    for (int ruota : {caso.ruota1, caso.ruota2})
        for (int ambata : ambate)
            for (int e = finestra.caso() + 1; e <= finestra.fine(); ++e) {
                // The mask test skips draws without the ambata. Only hits are scanned for their
                // position.
                if (!finestra.ruota(e, ruota).contiene(ambata))
                    continue;
                const RecordEstrazione &estrazione = finestra.estrazione(e);
                for (int q = 1; q <= NumeriPerRuota; ++q)
                    if (estrazione.numero(ruota, q) == ambata)
                        vincite.push_back({ambata, ruota, e - finestra.caso(), q, q == caso.posizione1 || q == caso.posizione2});
            }
    return vincite;
}

std::vector<std::pair<int, int>> ambettiStealth(int x, int y)
{
    const auto giu = [](int n) { return n == 1 ? 90 : n - 1; };
    const auto su = [](int n) { return n == 90 ? 1 : n + 1; };
    // A difference of 89 makes 1 and 90 neighbours.
    const auto vicini = [](int a, int b) { return std::abs(a - b) == 1 || std::abs(a - b) == 89; };
    std::array<bool, 91> segnati{};
    for (int n : {x, y})
        if (n >= 1 && n <= 90)
            segnati[static_cast<std::size_t>(giu(n))] = segnati[static_cast<std::size_t>(su(n))] = true;
    for (int n : {x, y})
        if (n >= 1 && n <= 90)
            segnati[static_cast<std::size_t>(n)] = false;
    std::vector<std::pair<int, int>> ambetti;
    for (int base : {x, y})
        for (int m = 1; m <= 90; ++m)
            if (segnati[static_cast<std::size_t>(m)] && !vicini(m, base))
                ambetti.emplace_back(std::min(m, base), std::max(m, base));
    return ambetti;
}

RuoteCoppie ruoteCoppieStealth(const CasoStealth &caso, bool ruoteInGioco)
{
    // Bit w stands for wheel w.
    const InsiemeRuote casoRuote = static_cast<InsiemeRuote>((1u << caso.ruota1) | (1u << caso.ruota2));
    if (ruoteInGioco) {
        const InsiemeRuote gioco = RuoteInGioco(caso.ruota1, caso.ruota2);
        return {gioco, casoRuote, gioco};
    }
    InsiemeRuote tutte = 0;
    for (int w = 1; w <= 10; ++w)
        tutte = static_cast<InsiemeRuote>(tutte | (1u << w));
    return {tutte, tutte, casoRuote};
}

namespace
{

// Every draw of the window in which the pair is out together on the wheel.
template <typename F> void usciteCoppia(const FinestraGioco &finestra, int a, int b, int ruota, F vincita)
{
    const InsiemeNumeri coppia = InsiemeNumeri::di({a, b});
    for (int e = finestra.caso() + 1; e <= finestra.fine(); ++e) {
        if (!finestra.ruota(e, ruota).contieneTutti(coppia))
            continue;
        // Two different numbers both out; a pair of one number needs it twice on the wheel.
        int presenze = 0;
        const RecordEstrazione &estrazione = finestra.estrazione(e);
        for (int q = 1; q <= NumeriPerRuota; ++q)
            presenze += estrazione.numero(ruota, q) == a || estrazione.numero(ruota, q) == b;
        if (presenze >= 2)
            vincita(e - finestra.caso());
    }
}

} // namespace

VinciteCoppie analizzaCoppie(const FinestraGioco &finestra, const std::vector<std::pair<int, int>> &coppie,
                             const RuoteCoppie &ruote)
{
    VinciteCoppie v;
    // All ambi are collected before any ambetti, pair by pair, wheel by wheel in ascending order.
    for (const auto &[x, y] : coppie)
        for (int w = 1; w <= 10; ++w)
            if (contieneRuota(ruote.ambi, w))
                usciteCoppia(finestra, x, y, w, [&, x = x, y = y](int distanza) {
                    v.ambi.push_back({x, y, w, distanza, contieneRuota(ruote.secche, w)});
                });
    for (const auto &[x, y] : coppie)
        for (const auto &[a, b] : ambettiStealth(x, y))
            for (int w = 1; w <= 10; ++w)
                if (contieneRuota(ruote.ambetti, w))
                    usciteCoppia(finestra, a, b, w, [&, a = a, b = b](int distanza) {
                        v.ambetti.push_back({a, b, w, distanza, contieneRuota(ruote.secche, w)});
                    });
    return v;
}

std::vector<VincitaLunghetta> analizzaLunghetta(const FinestraGioco &finestra, const std::vector<int> &lunghetta,
                                                const std::vector<int> &ruote)
{
    InsiemeNumeri numeri;
    for (int n : lunghetta)
        numeri.aggiungi(n);
    std::vector<VincitaLunghetta> vincite;
    for (int w : ruote)
        for (int e = finestra.caso() + 1; e <= finestra.fine(); ++e) {
            // Draws sharing no number with the lunghetta are skipped before any positions are
            // read.
            if (!finestra.ruota(e, w).incontra(numeri))
                continue;
            VincitaLunghetta v{w, e - finestra.caso(), {}};
            const RecordEstrazione &estrazione = finestra.estrazione(e);
            // Positions are the outer loop, so the matches follow drawing order. A number listed
            // twice in the lunghetta is pushed twice.
            for (int q = 1; q <= NumeriPerRuota; ++q)
                for (int n : lunghetta)
                    if (estrazione.numero(w, q) == n)
                        v.numeri.push_back(n);
            // A single match is not a win.
            if (v.sorte() >= 2)
                vincite.push_back(std::move(v));
        }
    return vincite;
}

std::vector<VincitaCoppia> analizzaAmbettiRuota(const FinestraGioco &finestra, const std::vector<std::pair<int, int>> &coppie,
                                                int ruota)
{
    std::vector<VincitaCoppia> vincite;
    for (const auto &[x, y] : coppie)
        for (const auto &[a, b] : ambettiStealth(x, y))
            usciteCoppia(finestra, a, b, ruota, [&, a = a, b = b](int distanza) {
                vincite.push_back({a, b, ruota, distanza, false});
            });
    return vincite;
}

AnalisiCasoStealth analizzaCasoStealth(const FinestraGioco &finestra, const CasoStealth &caso,
                                       const NumeriPrevisioneStealth &numeri, bool ruoteInGioco)
{
    const auto &n = numeri.n;
    AnalisiCasoStealth a;
    // Only N0 is played as an ambata, and only N0-N1 and N0-N2 as abbinamenti.
    a.ambate = analizzaAmbate(finestra, caso, {n[0]});
    a.coppie = analizzaCoppie(finestra, {{n[0], n[1]}, {n[0], n[2]}}, ruoteCoppieStealth(caso, ruoteInGioco));
    const std::vector<int> lunghetta(n.begin(), n.end());
    a.lunghettaFisse = analizzaLunghetta(finestra, lunghetta, {caso.ruota1, caso.ruota2});
    // NumeroRuote is passed as the NAZIONALE wheel.
    a.lunghettaNazionale = analizzaLunghetta(finestra, lunghetta, {NumeroRuote});
    a.ambettiNazionale = analizzaAmbettiRuota(finestra, {{n[0], n[1]}, {n[0], n[2]}, {n[1], n[2]}}, NumeroRuote);
    return a;
}

void ConteggiStealth::aggiungi(const AnalisiCasoStealth &analisi)
{
    for (const VincitaAmbata &v : analisi.ambate) {
        // The ternary picks which counter to increment.
        ++(v.determinata ? determinate : semplici);
        // Hits beyond the size given to conRitardo (colpi at construction) count in the totals but
        // not by delay.
        if (v.distanza >= 1 && v.distanza <= static_cast<int>(conRitardo.size()))
            ++conRitardo[static_cast<std::size_t>(v.distanza - 1)];
    }
    for (const VincitaCoppia &v : analisi.coppie.ambi)
        ++(v.secca ? ambiSecchi : ambiTutte);
    for (const VincitaCoppia &v : analisi.coppie.ambetti)
        ++(v.secca ? ambettiSecchi : ambettiTutte);
    for (const VincitaLunghetta &v : analisi.lunghettaFisse)
        if (v.sorte() <= 5)
            ++ruoteFisse[static_cast<std::size_t>(v.sorte())];
    for (const VincitaLunghetta &v : analisi.lunghettaNazionale)
        if (v.sorte() <= 5)
            ++nazionale[static_cast<std::size_t>(v.sorte())];
    ambettiNazionale += static_cast<int>(analisi.ambettiNazionale.size());
}

} // namespace karvel
