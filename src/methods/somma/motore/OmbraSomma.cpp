/*
 * Finds OMBRA SOMMA cases and turns each case into a forecast. cerca takes every sum of the stored
 * interval, limited to 0..270, and for each one walks every draw of the period and every pair of
 * positions x < y. For each pair it collects the wheels whose two numbers at x and y add up to the
 * sum or, when the sum is above 90, to the sum less 90. Each two such wheels make one case.
 * previsione builds up to three pairs of numbers from the four numbers of a case.
 */
#include "OmbraSomma.h"

#include "core/Dominio.h"
#include "methods/common/motore/RigaCaso.h"
#include "methods/common/motore/Trasformazioni.h"

#include <algorithm>
#include <utility>

namespace karvel
{

namespace
{

CampoNumero r3(int x)
{
    return campo(x, 3);
}

// Figures juxtaposed, brought back into 1..90 once.
int accostate(int decine, int unita)
{
    return Fuori90(FigureAccostate(decine, unita), ModoFuori90::Una);
}

} // namespace

QString rigaRuotaSomma(int storico, const QString &data, int ruota, int a, int x, int b, int y, int somma)
{
    return campo(storico, 5) % u' ' % data % r3(ruota) % r3(a) % u'(' % r3(x) % u')' % r3(b) % u'(' % r3(y) % u')' % r3(somma);
}

// The sections come from sezioniStandard, and the report format is left default-built.
OmbraSomma::OmbraSomma(IntervalloSomme somme) : somme_(somme), sezioni_(sezioniStandard())
{
}

std::vector<CasoMetodo> OmbraSomma::cerca(const Estrazioni &archivio, const PeriodoCorsa &periodo, Avanzamento &progresso) const
{
    std::vector<CasoMetodo> casi;
    struct Ruota {
        int ruota, a, b, somma;
    };
    std::vector<Ruota> trovate;
    // Sums below 0 or above 270 (whose reduced sum passes 180) match no pair: a stored
    // interval as wide as the record allows costs no more than these.
    const int prima = std::max(somme_.minima, 0);
    const int ultima = std::min(somme_.massima, 270);
    const int passi = ultima - prima + 1;
    for (int somma = prima; somma <= ultima; ++somma) {
        // Progress moves once per sum, from 1 to passi, so a long period shows no movement inside
        // one sum.
        progresso.imposta(somma - prima + 1, passi);
        // Sums up to 90 get no reduced match, and 0 never equals a sum of two drawn numbers. For
        // example, a sum of 100 also accepts pairs adding up to 10, and such a hit keeps 10 as its
        // matched sum.
        const int ridotta = somma > 90 ? somma - 90 : 0;
        for (int storico = periodo.prima; storico <= periodo.ultima; ++storico) {
            const RecordEstrazione &e = estrazioneOZero(archivio, storico);
            QString data;
            for (int x = 1; x < NumeriPerRuota; ++x)
                for (int y = x + 1; y <= NumeriPerRuota; ++y) {
                    // The list is per draw and pair of positions, and it is reused to avoid
                    // reallocating it.
                    trovate.clear();
                    for (int w = 1; w <= NumeroRuote; ++w) {
                        const int a = e.numero(w, x);
                        const int b = e.numero(w, y);
                        if (a + b == somma)
                            trovate.push_back({w, a, b, somma});
                        else if (ridotta > 0 && a + b == ridotta)
                            trovate.push_back({w, a, b, ridotta});
                    }
                    // One matching wheel is not a case. With three wheels matching, the loop below
                    // makes three cases: 1-2, 1-3 and 2-3, in ascending wheel order.
                    if (trovate.size() < 2)
                        continue;
                    // The date text is built at most once per draw, and only when that draw yields
                    // a case.
                    if (data.isEmpty())
                        data = e.dataTesto();
                    for (std::size_t j = 0; j + 1 < trovate.size(); ++j)
                        for (std::size_t k = j + 1; k < trovate.size(); ++k) {
                            const Ruota &ra = trovate[j];
                            const Ruota &rb = trovate[k];
                            CasoMetodo c;
                            c.storico = storico;
                            c.data = data;
                            c.ruote = {ra.ruota, rb.ruota};
                            c.numeri = {ra.a, ra.b, rb.a, rb.b};
                            c.posizioni = {x, y, x, y};
                            // The second wheel's line drops its first 16 characters, the storico,
                            // space and date, so the case line shows them once.
                            c.riga = rigaRuotaSomma(storico, data, ra.ruota, ra.a, x, ra.b, y, ra.somma) +
                                     rigaRuotaSomma(storico, data, rb.ruota, rb.a, x, rb.b, y, rb.somma).mid(16);
                            casi.push_back(std::move(c));
                        }
                }
        }
    }
    return casi;
}

PrevisioneMetodo OmbraSomma::previsione(const CasoMetodo &caso) const
{
    // The number at index 1 is taken only as the tens figure and never as a units figure.
    const int t = caso.numeri[1]; // A's number at y gives the tens figure
    std::array<int, 6> n{};
    for (int i = 0; i < 3; ++i) {
        // For i equal to 0, 1 and 2, the units come from indices 0, 2 and 3: A at x, B at x and B
        // at y.
        const int unita = caso.numeri[i == 0 ? 0 : static_cast<std::size_t>(i + 1)];
        int &p = n[static_cast<std::size_t>(2 * i)];
        int &q = n[static_cast<std::size_t>(2 * i + 1)];
        p = accostate(t, unita);
        q = valoreVertibile(p);
        // Each pair is stored smaller first, so that repeated pairs can be compared as they stand.
        if (p > q)
            std::swap(p, q);
    }
    scartaCoppieRipetute(n);
    return {n};
}

} // namespace karvel
