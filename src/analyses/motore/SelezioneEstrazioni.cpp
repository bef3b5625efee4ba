/*
 * Builds the rows of the whole-draws panel for a wheel and the selection that grows out of it.
 * Every number of the ticked panel draws becomes a capogioco, scansiona is run for each over the
 * period, and the 90 numbers are ranked by how many capigioco reach the percentage threshold for
 * them. The ticked flags index panel rows from the final draw backwards, the same way
 * righePannello lays them out.
 */
#include "SelezioneEstrazioni.h"

#include "CalcoloChiamati.h"
#include "Campi.h"

#include <algorithm>
#include <numeric>

namespace karvel::chiamati
{

std::array<RigaPannello, RighePannello> righePannello(const Estrazioni &archivio, int ruota, int finale)
{
    std::array<RigaPannello, RighePannello> righe{};
    // An invalid wheel returns all rows at their defaults.
    if (ruota < 1 || ruota > NumeroRuote)
        return righe;
    for (int i = 1; i <= RighePannello; ++i) {
        // Row i shows storico finale-i+1, so row 1 is the final draw. Rows outside the archive
        // keep their defaults.
        const int s = finale - i + 1;
        if (s < 1 || s > static_cast<int>(archivio.size()))
            continue;
        const RecordEstrazione &e = archivio[static_cast<std::size_t>(s - 1)];
        RigaPannello &r = righe[static_cast<std::size_t>(i - 1)];
        r.storico = s;
        r.estrazione = aDestra(conSegno(e.numeroAnno), 4) + QLatin1Char(' ') + e.dataTesto();
        for (int pos = 1; pos <= NumeriPerRuota; ++pos)
            r.numeri[static_cast<std::size_t>(pos - 1)] = conSegno(e.numero(ruota, pos));
    }
    return righe;
}

int percentualeArrotondata(int conteggio, int sortite)
{
    // With no sortite the percentage is 0.
    if (sortite <= 0)
        return 0;
    // Rounds half to even. 1 of 8 is 12.5: q = 12 and resto2 = 8 equals sortite with q even,
    // giving 12. 3 of 8 is 37.5: q = 37 is odd, giving 38.
    const int q = conteggio * 100 / sortite;
    const int resto2 = 2 * (conteggio * 100 % sortite);
    if (resto2 > sortite || (resto2 == sortite && q % 2 == 1))
        return q + 1;
    return q;
}

QStringList avvisoSelezioneVuota()
{
    return {QStringLiteral("Non è stato ricavato nessun dato."),
            QStringLiteral("Si consiglia di variare i parametri dell'analisi."), QString()};
}

QStringList avvisoSelezioneTutte()
{
    return {QStringLiteral("Per eseguire questa fase selezionare una ruota di"),
            QStringLiteral("analisi diversa da TUTTE LE RUOTE."), QString()};
}

QStringList selezionaChiamati(const MaschereEstrazioni &m, const Estrazioni &archivio, const ParametriSelezione &p)
{
    // Uses the smaller of the two draw counts.
    const int conteggio = std::min(m.conteggio(), static_cast<int>(archivio.size()));
    if (p.ruota < 1 || p.ruota > NumeroRuote || p.finale < 1 || p.finale > conteggio || p.iniziale < 1 || p.iniziale > conteggio)
        return {};
    // Capigioco: the numbers of the ticked draws, each with the latest ticked draw holding it.
    std::array<int, 91> ultimaUscita{};
    // Flag 0 is the final draw, matching panel row 1. s rises, so a later ticked draw overwrites
    // an earlier one and the latest is kept.
    for (int s = std::max(1, p.finale - RighePannello + 1); s <= p.finale; ++s) {
        if (!p.spuntate[static_cast<std::size_t>(p.finale - s)])
            continue;
        m.presenti(s, p.ruota).perOgni([&](int x) { ultimaUscita[static_cast<std::size_t>(x)] = s; });
    }
    int k = 0;
    std::array<int, 91> positivi{};
    for (int c = 1; c <= 90; ++c) {
        if (ultimaUscita[static_cast<std::size_t>(c)] == 0)
            continue;
        // k counts every capogioco, including those with no counted sortita, and becomes the
        // denominator shown in each row.
        ++k;
        const Scansione s = scansiona(m, c, p.ruota, p.iniziale, p.finale, p.dopoSortita, p.ripetutiInclusi);
        // A capogioco with no counted sortita adds nothing to any number.
        if (s.frequenza == 0)
            continue;
        for (std::size_t n = 1; n <= 90; ++n)
            if (percentualeArrotondata(s.conteggio[n], s.frequenza) >= p.soglia)
                ++positivi[n];
    }
    std::array<int, 90> ordine;
    // ordine holds 1..90, and the stable sort keeps number order among equal counts.
    std::iota(ordine.begin(), ordine.end(), 1);
    std::stable_sort(ordine.begin(), ordine.end(),
                     [&](int a, int b) { return positivi[static_cast<std::size_t>(a)] > positivi[static_cast<std::size_t>(b)]; });
    // When no number qualifies, the result is empty, without even the closing line.
    if (positivi[static_cast<std::size_t>(ordine[0])] == 0)
        return {};

    QStringList righe;
    for (int n : ordine) {
        const int e = positivi[static_cast<std::size_t>(n)];
        // The order is descending, so the first zero ends the list.
        if (e == 0)
            break;
        QString riga = aDestra(n, 5) + aDestra(e, 6) + QLatin1Char('/') + aDestra(k, 2);
        const int d = ultimaUscita[static_cast<std::size_t>(n)];
        // d > 0 only for numbers that were themselves in a ticked draw; p.finale-d is how many
        // draws that one lies before the final draw.
        if (d > 0) {
            const RecordEstrazione &x = archivio[static_cast<std::size_t>(d - 1)];
            riga += QStringLiteral("    Si    ") + aDestra(x.numeroAnno, 3) + QLatin1Char(' ') + x.dataTesto() +
                    QLatin1Char(' ') + aDestra(p.finale - d, 5);
        } else {
            riga += QStringLiteral("    No ");
            // Rows without a draw are padded to 44 characters.
            riga = riga.leftJustified(44, QLatin1Char(' '));
        }
        righe << riga;
    }
    righe << FineSelezione;
    return righe;
}

} // namespace karvel::chiamati
