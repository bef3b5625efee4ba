/*
 * Turns chiamati results into displayed lines and detail rows. righeEsito filters one capogioco's
 * record by the truncated percentage. dettaglioChiamato re-walks the draw masks from the start
 * draw, and for each draw where the capogioco is out it looks at the next dopoSortita draws on the
 * same wheel for the called number. The rows are collected oldest first and returned reversed.
 */
#include "EsitoChiamati.h"

#include "Campi.h"

#include <algorithm>

namespace karvel::chiamati
{

int percentualeEsito(int conteggio, int frequenza)
{
    if (conteggio == 0 || frequenza == 0)
        return 0;
    // Integer division truncates: 5 of 7 gives 500/7 = 71.
    return conteggio * 100 / frequenza;
}

QStringList righeEsito(const RecordChiamati &record, int soglia)
{
    QStringList righe;
    // The frequency has at least two digits: /07, /12, /103.
    const QString frequenza = QString::number(record.frequenza).rightJustified(2, QLatin1Char('0'));
    for (std::size_t i = 1; i <= 90; ++i) {
        const int conteggio = record.conteggio[i];
        const int pct = percentualeEsito(conteggio, record.frequenza);
        if (pct < soglia)
            continue;
        // Number 12, count 5, frequency 7 and 71% give "   12" + "   " + "   5" + "/07" + "    " +
        // "  71%".
        righe << aDestra(record.numero[i], 5) + QStringLiteral("   ") + aDestra(conteggio, 4) + QLatin1Char('/') + frequenza +
                     QStringLiteral("    ") + aDestra(pct, 4) + QLatin1Char('%');
    }
    righe << FineEsito;
    return righe;
}

std::vector<RigaDettaglio> dettaglioChiamato(const MaschereEstrazioni &m, const Estrazioni &archivio, const ParametriDettaglio &p)
{
    std::vector<RigaDettaglio> righe;
    // Taking the smaller count keeps every mask and record read inside both sources.
    const int conteggio = std::min(m.conteggio(), static_cast<int>(archivio.size()));
    if (p.capogioco < 1 || p.capogioco > 90 || p.chiamato < 1 || p.chiamato > 90 || p.ruota < 1 || p.ruota > NumeroRuote ||
        p.iniziale < 1 || p.iniziale > conteggio)
        return righe;
    const int finale = std::min(p.finale, conteggio);
    const int n = p.dopoSortita;
    int ordinale = 0;
    for (int s = p.iniziale;; ++s) {
        // Only a draw where the capogioco is out exactly once opens a window; the called number,
        // below, only needs to be present.
        if (m.unici(s, p.ruota).contiene(p.capogioco)) {
            ++ordinale;
            const RecordEstrazione &e = archivio[static_cast<std::size_t>(s - 1)];
            RigaDettaglio r;
            r.celle[0] = aDestra(ordinale, 5);
            r.celle[1] = aDestra(e.numeroAnno, 6) + aDestra(e.dataTesto(), 11);
            r.celle[2] = aDestra(s, 5);
            int uscita = 0;
            // The look-ahead stops at finale, so a window can be cut short.
            for (int i = 1; i <= n && s + i <= finale; ++i)
                if (m.presenti(s + i, p.ruota).contiene(p.chiamato)) {
                    uscita = i;
                    break;
                }
            if (uscita > 0) {
                r.celle[3] = aDestra(QStringLiteral("Si"), 7);
                r.celle[4] = aDestra(uscita, 5);
                r.celle[5] = QStringLiteral("Chiusa");
                r.esito = RigaDettaglio::Esito::Sortito;
            } else if (finale - s >= n) {
                r.celle[3] = aDestra(QStringLiteral("No"), 7);
                r.celle[4] = aDestra(QLatin1Char('>') + QString::number(n), 5);
                r.celle[5] = QStringLiteral("Chiusa");
                r.esito = RigaDettaglio::Esito::Chiusa;
            } else {
                r.celle[3] = aDestra(QStringLiteral("No"), 7);
                r.celle[4] = QStringLiteral("   ??");
                r.celle[5] = QStringLiteral("Aperta");
                r.esito = RigaDettaglio::Esito::Aperta;
            }
            righe.push_back(r);
            // Without repeats, the n draws of a window cannot start another; the loop's ++s then
            // moves past them.
            if (!p.ripetutiInclusi)
                s += n;
        }
        // The first draw is looked at even when it lies after the final one.
        if (s + 1 > finale)
            break;
    }
    std::reverse(righe.begin(), righe.end());
    return righe;
}

} // namespace karvel::chiamati
