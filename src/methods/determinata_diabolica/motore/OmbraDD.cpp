/*
 * Implements the engine. cerca scans each draw of the period for two numbers of one wheel summing
 * to 91 and records each pair as a case. previsione turns a case into its two ambate, lower first.
 * The constructor lines up four report sections: the common case head, the ambata check, the
 * outcome, and the ambo and ambetti. These sections share one ContestoCaso and the statistics in
 * its result. EsitoDiabolica reads the ambataSortita flag that AmbataDiabolica sets, so the ambata
 * section must come before the outcome.
 */
#include "OmbraDD.h"

#include "core/Dominio.h"
#include "methods/common/motore/RigaCaso.h"
#include "methods/common/motore/Trasformazioni.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace karvel
{

namespace
{

// The 10-character form keeps the wheel names aligned in the report lines.
QString nomeRuotaDiabolica(int ruota)
{
    return NomiRuote(ruota, FormaNomiRuote::Dieci);
}

// The ambata on the case wheel: the first ambata over the whole window, then
// the second; the first occurrence only. Each goes to List4Shadow in the
// order found, 4 characters a field.
class AmbataDiabolica : public SezioneCaso
{
public:
    void scrivi(ContestoCaso &c, OsservatoreCorsa *) const override
    {
        StatisticheMetodo &s = c.risultato.statistiche;
        const CasoMetodo &caso = c.caso;
        // Both entries of ruote hold the same wheel, since cerca stores {w, w}.
        const int ruota = caso.ruote[0];
        const int colpi = c.colpiDisponibili();
        // Cleared first, so a case with no hit leaves the flag false for EsitoDiabolica.
        c.ambataSortita = false;
        // The search ends at the first hit. The lower ambata is followed over the whole window
        // before the higher one. If the lower one comes out on draw 20 and the higher on draw 2,
        // the hit reported is the lower one at 20.
        for (std::size_t slot = 0; slot < 2 && !c.ambataSortita; ++slot) {
            const int ambata = c.previsione.numeri[slot];
            for (int colpo = 1; colpo <= colpi && !c.ambataSortita; ++colpo) {
                const RecordEstrazione &e = c.estrazione(caso.storico + colpo);
                for (int q = 1; q <= NumeriPerRuota; ++q) {
                    if (e.numero(ruota, q) != ambata)
                        continue;
                    c.blocco << u"Ambata semplice   :" % campo(ambata, 3) % u" dopo" % campo(colpo, 3) % u" estrazioni.";
                    // A hit counts as determinata only at one of the pair's two positions p and q.
                    if (q == caso.posizioni[0] || q == caso.posizioni[1]) {
                        c.blocco << u"Ambata determinata:" % campo(ambata, 3) % u" dopo" % campo(colpo, 3) % u" estrazioni (" %
                                        QString::number(q) % u"a posizione).";
                        ++s.ambateDeterminate;
                    } else {
                        ++s.ambateSemplici;
                    }
                    // Hits are counted by the draw they came on: draw 1 at index 0.
                    ++s.ritardiAmbata[static_cast<std::size_t>(colpo - 1)];
                    // The fields are: the case's draw, the wheel, the ambata twice, the position
                    // it came out at, and the pair position with the same index as the slot.
                    c.risultato.ambateSortite << campo(caso.storico, 4) % campo(ruota, 4) % campo(ambata, 4) % campo(ambata, 4) %
                                                     campo(q, 4) % campo(caso.posizioni[slot], 4);
                    c.ambataSortita = true;
                }
            }
        }
    }
};

// In play, positive or negative. A case in play goes to the play list with
// its title twice (framed, then bare) and the head; the outcome lists name
// the wheel, the ambate and the positions.
class EsitoDiabolica : public SezioneCaso
{
public:
    void scrivi(ContestoCaso &c, OsservatoreCorsa *) const override
    {
        RisultatoCorsa &r = c.risultato;
        StatisticheMetodo &s = r.statistiche;
        const CasoMetodo &caso = c.caso;
        const auto &n = c.previsione.numeri;
        const QString coda = campo(caso.ruote[0], 4) % campo(n[0], 3) % u" -" % campo(n[1], 3) % campo(caso.posizioni[0], 3) %
                             u" e" % campo(caso.posizioni[1], 3);
        // Checked first, so a case still in play is never counted positive or negative, even when
        // its ambata has already hit.
        if (c.inGioco()) {
            ++s.previsioniInCorso;
            // Numbered by the running count, so the first case in play is n° 1.
            const QString titolo = u"Previsione n°" % campo(s.previsioniInCorso, 5) % u" del " % caso.data;
            // The play list gets the title framed by the bars, then the bare title, then the case
            // head.
            r.gioco << c.formato.barreGiocoSinistra % titolo % c.formato.barreGiocoDestra << titolo << c.testa;
            r.casiInGioco << campo(caso.storico, 4) % coda;
            c.blocco << QStringLiteral("***** PREVISIONE IN CORSO *****");
        } else if (c.ambataSortita) {
            ++s.casiPositivi;
            r.casiPositivi << campo(caso.storico, 4) % u' ' % caso.data % coda;
        } else {
            ++s.casiNegativi;
            r.casiNegativi << campo(caso.storico, 4) % u' ' % caso.data % coda;
        }
    }
};

// The ambo of the two ambate, then their ambetti, on every wheel (NAZIONALE
// too) draw by draw; a line for each, also in the play list for a case in play.
class AmbiAmbettiDiabolica : public SezioneCaso
{
public:
    void scrivi(ContestoCaso &c, OsservatoreCorsa *) const override
    {
        RisultatoCorsa &r = c.risultato;
        StatisticheMetodo &s = r.statistiche;
        const bool copia = c.inGioco();
        const int colpi = c.colpiDisponibili();
        // The numbers of every wheel of every draw of the window, read once for
        // the five pairs: bit n for the number n of 1..90 (nothing else can be
        // a number of a pair).
        std::vector<std::array<std::array<uint64_t, 2>, NumeroRuote>> uscite(static_cast<std::size_t>(colpi));
        for (int colpo = 1; colpo <= colpi; ++colpo) {
            const RecordEstrazione &e = c.estrazione(c.caso.storico + colpo);
            for (int w = 1; w <= NumeroRuote; ++w)
                for (int q = 1; q <= NumeriPerRuota; ++q)
                    if (const int n = e.numero(w, q); n >= 1 && n <= NumeroMassimo)
                        uscite[static_cast<std::size_t>(colpo - 1)][static_cast<std::size_t>(w - 1)][n / 64] |= uint64_t{1}
                                                                                                                << (n % 64);
        }
        // Gives 1 when number n came out among the given bits, 0 otherwise.
        const auto uscito = [](const std::array<uint64_t, 2> &numeri, int n) { return (numeri[n / 64] >> (n % 64)) & 1; };
        const auto coppia = [&](int x, int y, const QString &etichetta, int32_t &secca, int32_t &altrove) {
            // Wheels outer, draws inner, so the lines come grouped by wheel. Every draw in which
            // both numbers come out counts, not only the first one.
            for (int w = 1; w <= NumeroRuote; ++w)
                for (int colpo = 1; colpo <= colpi; ++colpo) {
                    const auto &numeri = uscite[static_cast<std::size_t>(colpo - 1)][static_cast<std::size_t>(w - 1)];
                    if (!uscito(numeri, x) || !uscito(numeri, y))
                        continue;
                    const QString riga = etichetta % QString::number(x) % u'-' % QString::number(y) % u" dopo" % campo(colpo, 3) %
                                         u" estrazioni su " % nomeRuotaDiabolica(w);
                    c.blocco << riga;
                    if (copia)
                        r.gioco << riga;
                    // A hit on the case's own wheel goes to the first counter, a hit on any other
                    // wheel to the second.
                    ++(w == c.caso.ruote[0] ? secca : altrove);
                }
        };
        const int a = c.previsione.numeri[0];
        const int b = c.previsione.numeri[1];
        coppia(a, b, QStringLiteral("Ambo              : "), s.ambiRuotaSecca, s.ambiTutte);
        const std::vector<std::pair<int, int>> ambetti = ambettiCoppia(a, b);
        // Cleared on each case, so the list holds only the ambetti of the last case written.
        r.ambettiUltimaCoppia.clear();
        for (const auto &[x, y] : ambetti)
            r.ambettiUltimaCoppia << campo(x, 3) % campo(y, 3);
        for (const auto &[x, y] : ambetti)
            coppia(x, y, QStringLiteral("Ambetto           : "), s.ambettiRuotaSecca, s.ambettiTutte);
    }
};

} // namespace

FormatoReport formatoDeterminataDiabolica()
{
    FormatoReport f;
    f.mesiMinimi = 3;
    f.barreTitolo = QString(16, QLatin1Char('='));
    f.prefissoRuote = QStringLiteral("Ruota in gioco : ");
    f.unaRuota = true;
    f.prefissoAmbate = QStringLiteral("Numeri in gioco: ");
    f.abbinamentiELunghetta = false;
    f.vinciteOttenute.clear();
    // Both end lines are 65 characters long; the text sits one column further left in the play
    // list's line than in the analytic one.
    f.fineGioco = QString(27, QLatin1Char('=')) + QStringLiteral("FINE RICERCA") + QString(26, QLatin1Char('='));
    f.fineAnalitica = QString(26, QLatin1Char('=')) + QStringLiteral("FINE RICERCA") + QString(27, QLatin1Char('='));
    f.bloccoNessunaPrevisione = false;
    f.casiPerData = false;
    f.titoliSottolineati = false;
    f.statistiche = {{QStringLiteral("GIOCO DI AMBO E AMBETTO:"),
                      {voci::AmbiRuotaSecca,
                       voci::AmbiTutteNazionale,
                       voci::AmbettiSecca,
                       {"Ambetti su tutte e Nazionale: ", [](const StatisticheMetodo &s) { return s.ambettiTutte; }}}}};
    return f;
}

OmbraDeterminataDiabolica::OmbraDeterminataDiabolica() : formato_(formatoDeterminataDiabolica())
{
    // The shared head comes first, then the ambata section, which must precede the outcome section
    // that reads its flag.
    sezioni_.push_back(sezioneTestaCaso());
    sezioni_.push_back(std::make_unique<AmbataDiabolica>());
    sezioni_.push_back(std::make_unique<EsitoDiabolica>());
    sezioni_.push_back(std::make_unique<AmbiAmbettiDiabolica>());
}

AmbateOmbraDD ambateCaso(int f, int g)
{
    const int a1 = Fuori90(FigureAccostate(f, g), ModoFuori90::Una);
    return {a1, valoreVertibile(a1)};
}

std::vector<CasoMetodo> OmbraDeterminataDiabolica::cerca(const Estrazioni &archivio, const PeriodoCorsa &periodo,
                                                         Avanzamento &) const
{
    std::vector<CasoMetodo> casi;
    for (int d = periodo.prima; d <= periodo.ultima; ++d) {
        const RecordEstrazione &e = estrazioneOZero(archivio, d);
        QString data;
        for (int w = 1; w <= NumeroRuote; ++w)
            for (int p = 1; p < NumeriPerRuota; ++p)
                for (int q = p + 1; q <= NumeriPerRuota; ++q) {
                    const int f = e.numero(w, p);
                    const int g = e.numero(w, q);
                    // Example: 47 and 44 sum to 91 and make a case; 47 and 43 do not.
                    if (f + g != 91)
                        continue;
                    // The date text is read once per draw, and only when the draw has a case.
                    if (data.isEmpty())
                        data = e.dataTesto();
                    const AmbateOmbraDD a = ambateCaso(f, g);
                    // The riga fields are: the draw, the wheel, f with its position, g with its
                    // position, and the two ambate.
                    casi.push_back({.storico = d,
                                    .data = data,
                                    .ruote = {w, w},
                                    .numeri = {f, g, 0, 0},
                                    .posizioni = {p, q, 0, 0},
                                    .riga = campo(d, 5) % campo(w, 3) % campo(f, 3) % u'(' % campo(p, 3) % u')' % campo(g, 3) %
                                            u'(' % campo(q, 3) % u')' % campo(a.a1, 3) % campo(a.a2, 3),
                                    .classe = std::nullopt});
                }
    }
    return casi;
}

PrevisioneMetodo OmbraDeterminataDiabolica::previsione(const CasoMetodo &caso) const
{
    const AmbateOmbraDD a = ambateCaso(caso.numeri[0], caso.numeri[1]);
    PrevisioneMetodo p;
    // Example: 47 and 44 give 28 (see the figures) and its Vertibile 82. 45 and 46 give figures 9
    // and 1, so 91, brought back to 1, and then 10. The result is 1 and 10.
    p.numeri = {std::min(a.a1, a.a2), std::max(a.a1, a.a2), 0, 0, 0, 0};
    return p;
}

} // namespace karvel
