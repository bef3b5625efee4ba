/*
 * Applies the single counting rule. Each target gets its slot range, its first counted storico and
 * its own ContatoreRF. One pass over the period's draws then feeds every target's slots to its
 * counter, with a draw counter relative to that target's start. Tables are finished with current
 * delays measured against the period's length. OrdinaTabella reorders rows 1..90 stably, and
 * delNumero finds a number wherever a sort has left it.
 */
#include "FrequenzeRitardi.h"

#include <algorithm>

namespace karvel
{

namespace
{

// Slots (0-based, in a draw's 55 numbers) that a target reads.
struct Slot {
    int da = 0;
    int a = 0; // one past the last
};

Slot slotDi(const Bersaglio &b, bool nazionaleConsiderata)
{
    if (b.ruota >= 1 && b.ruota <= NumeroRuote) {
        const int base = NumeriPerRuota * (b.ruota - 1);
        // Positions 1..NumeriPerRuota select one slot; any other position reads the whole block.
        // Position is ignored for all wheels.
        if (b.posizione >= 1 && b.posizione <= NumeriPerRuota)
            return {base + b.posizione - 1, base + b.posizione};
        return {base, base + NumeriPerRuota};
    }
    if (b.ruota == RuotaTutte)
        return {0, nazionaleConsiderata ? NumeriPerEstrazione : NumeriPerEstrazione - NumeriPerRuota};
    return {};
}

} // namespace

const StatisticaNumero &TabellaRF::delNumero(int n) const
{
    // A linear search is needed because sorting moves rows; row 0 is never searched.
    if (n >= 1 && n <= 90)
        for (std::size_t r = 1; r < righe.size(); ++r)
            if (righe[r].numero == n)
                return righe[r];
    return righe[0];
}

int inizioConteggio(int ruota, int primo)
{
    return ruota == RuotaNazionale ? std::max(primo, BaseNazionale + 1) : primo;
}

ContatoreRF::ContatoreRF(RegolaStorico regola) : regola_(regola)
{
    // ultima_ starts at 0 for every number, so the start of the period counts as the last hit.
    for (int n = 0; n <= 90; ++n)
        righe_[static_cast<std::size_t>(n)].numero = n;
}

TabellaRF ContatoreRF::tabella(int analizzate) const
{
    TabellaRF t;
    t.righe = righe_;
    t.analizzate = std::max(analizzate, 0);
    for (int n = 1; n <= 90; ++n) {
        auto &r = t.righe[static_cast<std::size_t>(n)];
        // Example: 100 draws with the last hit at counter 97 give a delay of 3; no hit at all
        // gives 100. analizzate is already clamped to 0 when the wheel's start lies past ultimo.
        r.ritardo = std::max(t.analizzate - ultima_[static_cast<std::size_t>(n)], 0);
    }
    return t;
}

std::vector<TabellaRF> CalcolaRF(const Estrazioni &archivio, const ParametriRF &comune, const std::vector<Bersaglio> &bersagli)
{
    struct Lavoro {
        Slot slot;
        int inizio;
        ContatoreRF contatore;
    };
    std::vector<Lavoro> lavori;
    lavori.reserve(bersagli.size());
    for (const Bersaglio &b : bersagli)
        lavori.push_back(
            {slotDi(b, comune.nazionaleConsiderata), inizioConteggio(b.ruota, comune.primo), ContatoreRF(comune.regola)});

    // A month outside 1..12 means no filter.
    const int filtroMese = comune.mese >= 1 && comune.mese <= 12 ? comune.mese : 0;
    const int daArchivio = std::max(comune.primo, 1);
    const int aArchivio = std::min(comune.ultimo, static_cast<int>(archivio.size()));
    for (int s = daArchivio; s <= aArchivio; ++s) {
        const RecordEstrazione &e = archivio[static_cast<std::size_t>(s - 1)];
        if (filtroMese != 0 && e.mese() != filtroMese)
            continue; // the draw still counts: the counter is its distance from the start
        for (Lavoro &l : lavori) {
            // A NAZIONALE target skips draws before its own start.
            if (s < l.inizio)
                continue;
            // A draw skipped by the month filter still advances s, so gaps include it.
            const int c = s - l.inizio + 1;
            for (int k = l.slot.da; k < l.slot.a; ++k)
                l.contatore.sortita(e.numeri[static_cast<std::size_t>(k)], c);
        }
    }

    std::vector<TabellaRF> out;
    out.reserve(lavori.size());
    for (const Lavoro &l : lavori)
        out.push_back(l.contatore.tabella(comune.ultimo - l.inizio + 1));
    return out;
}

TabellaRF CalcolaRF(const Estrazioni &archivio, const ParametriRF &parametri)
{
    return CalcolaRF(archivio, parametri, {Bersaglio{parametri.ruota, parametri.posizione}}).front();
}

void OrdinaTabella(TabellaRF &tabella, int chiave, OrdineNumeri ordine)
{
    // An unknown key leaves the table unchanged.
    if (chiave < PerNumero || chiave > PerRitardoStorico)
        return;
    auto valore = [chiave](const StatisticaNumero &r) {
        switch (chiave) {
        case PerFrequenza:
            return r.frequenza;
        case PerRitardo:
            return r.ritardo;
        case PerRitardoStorico:
            return r.ritardoStorico;
        default:
            return r.numero;
        }
    };
    // Only key 0 with Crescente ascends; every other key, and key 0 with Decrescente, descends.
    const bool crescente = chiave == PerNumero && ordine == OrdineNumeri::Crescente;
    // Starting at begin()+1 keeps row 0 in place, and stable_sort leaves equal keys in their
    // previous order.
    std::stable_sort(tabella.righe.begin() + 1, tabella.righe.end(), [&](const StatisticaNumero &a, const StatisticaNumero &b) {
        return crescente ? valore(a) < valore(b) : valore(a) > valore(b);
    });
}

} // namespace karvel
