/*
 * Finds the OMBRA TEMPLARE cases and derives their forecasts for the shared method run. cerca
 * walks each sum of the stored interval, clipped to 0..180, over every draw of the period. It
 * makes one case for each two slots, on a wheel and a later wheel, whose numbers add up to that
 * sum, and gives each case its line from rigaCasoTemplare. previsione reads only the two numbers
 * of a case, so it does not depend on a search having run. The constructor builds the report texts
 * once.
 */
#include "OmbraTemplare.h"

#include "core/Dominio.h"
#include "methods/common/motore/RigaCaso.h"
#include "methods/common/motore/Trasformazioni.h"

#include <algorithm>
#include <array>
#include <utility>

namespace karvel
{

namespace
{

CampoNumero r3(int x)
{
    return campo(x, 3);
}

FormatoReport formatoTemplare()
{
    FormatoReport f;
    f.faseOrdinamento = f.faseAnalisi = true;
    f.abbinamenti = TestoAbbinamenti::CoppiePrimaAmbata;
    f.nessunAbbinamento = QStringLiteral("Nessun abbinamento per ambo in questo caso");
    f.vinciteOttenute = QStringLiteral("          V I N C I T E  O T T E N U T E :");
    f.barreGiocoSinistra = QString(15, QLatin1Char('='));
    f.barreGiocoDestra = QString(17, QLatin1Char('='));
    f.coppie = CoppieAmbi::PrimaAmbataDue;
    f.nessunAmboAmbetto = QStringLiteral("Nessuna ambo/ambetto estratto entro il periodo :(");
    f.titoloFisse = QStringLiteral("ANALISI LUNGHETTA SU RUOTE FISSE PER SORTE DI AMBO e SUPERIORE:");
    f.titoloTutte = QStringLiteral("ANALISI LUNGHETTA SU TUTTE PER TERNO E GIOCATE SUPERIORI:");
    // 65 characters: 27 signs, the 12 of FINE RICERCA, then 26 more.
    f.fineGioco = QString(27, QLatin1Char('=')) + QStringLiteral("FINE RICERCA") + QString(26, QLatin1Char('='));
    return f;
}

} // namespace

QString rigaCasoTemplare(int storico, const QString &data, int ruotaA, int ruotaB, int a, int posA, int b, int posB, int somma)
{
    // With a 10-character date the line is 5 + 1 + 10 + 1 + seven 3-character fields + 4 brackets
    // = 42 characters, the record length of OTCT01.Dat.
    return campo(storico, 5) % u' ' % data % u' ' % r3(ruotaA) % r3(ruotaB) % r3(a) % u'(' % r3(posA) % u')' % r3(b) % u'(' %
           r3(posB) % u')' % r3(somma);
}

OmbraTemplare::OmbraTemplare(IntervalloSomme somme) : somme_(somme), formato_(formatoTemplare()), sezioni_(sezioniStandard())
{
}

std::vector<CasoMetodo> OmbraTemplare::cerca(const Estrazioni &archivio, const PeriodoCorsa &periodo,
                                             Avanzamento &progresso) const
{
    std::vector<CasoMetodo> casi;
    // Sums below 0 or above 180 match no pair: a stored interval as wide as the
    // record allows costs no more than these.
    const int prima = std::max(somme_.minima, 0);
    const int ultima = std::min(somme_.massima, 180);
    // These are the steps of the progress bar. The default 175..179 gives 5, reported as 1/5 to
    // 5/5. An interval whose minima is above its massima, or which lies wholly above 180, gives no
    // pass and no case.
    const int passi = ultima - prima + 1;
    for (int somma = prima; somma <= ultima; ++somma) {
        progresso.imposta(somma - prima + 1, passi);
        // The draw loop runs inside the sum loop, so the cases come out ordered by sum, then by
        // draw, then by wheel pair, then by positions i and j.
        for (int storico = periodo.prima; storico <= periodo.ultima; ++storico) {
            const RecordEstrazione &e = estrazioneOZero(archivio, storico);
            // Which numbers 0..90 are out on each wheel, and whether a wheel holds
            // any other value: a number whose partner cannot be on wheel B is
            // passed over without reading B's slots.
            std::array<std::array<bool, NumeroMassimo + 1>, NumeroRuote + 1> uscito{};
            std::array<bool, NumeroRuote + 1> altriValori{};
            for (int w = 1; w <= NumeroRuote; ++w)
                for (int q = 1; q <= NumeriPerRuota; ++q) {
                    const int v = e.numero(w, q);
                    if (v >= 0 && v <= NumeroMassimo)
                        uscito[static_cast<std::size_t>(w)][static_cast<std::size_t>(v)] = true;
                    else
                        altriValori[static_cast<std::size_t>(w)] = true;
                }
            const auto puoEssereSu = [&](int ruota, int numero) {
                const auto w = static_cast<std::size_t>(ruota);
                // A partner outside 0..90 cannot be looked up in the table, so it counts as
                // possible only when wheel rb holds some out-of-range value.
                return numero >= 0 && numero <= NumeroMassimo ? uscito[w][static_cast<std::size_t>(numero)] : altriValori[w];
            };
            QString data;
            // Because ra < rb, each pair of wheels is visited once and a always comes from the
            // lower wheel.
            for (int ra = 1; ra < NumeroRuote; ++ra)
                for (int rb = ra + 1; rb <= NumeroRuote; ++rb)
                    for (int i = 1; i <= NumeriPerRuota; ++i) {
                        const int a = e.numero(ra, i);
                        if (a > somma) // no partner can bring it back down
                            continue;
                        // For sum 177 and a = 90 on wheel ra, the slots of rb are read only when
                        // 87 came out on that wheel.
                        if (!puoEssereSu(rb, somma - a))
                            continue;
                        for (int j = 1; j <= NumeriPerRuota; ++j) {
                            const int b = e.numero(rb, j);
                            if (a + b != somma)
                                continue;
                            // The date is read once per draw and only for a draw that gives a
                            // case. data is declared inside the draw loop, so it starts empty for
                            // each draw.
                            if (data.isEmpty())
                                data = e.dataTesto();
                            CasoMetodo c;
                            c.storico = storico;
                            c.data = data;
                            c.ruote = {ra, rb};
                            c.numeri = {a, b, 0, 0};
                            c.posizioni = {i, j, 0, 0};
                            c.riga = rigaCasoTemplare(storico, data, ra, rb, a, i, b, j, somma);
                            casi.push_back(std::move(c));
                        }
                    }
        }
    }
    return casi;
}

PrevisioneMetodo OmbraTemplare::previsioneNumeri(int numeroA, int numeroB)
{
    // When the Figura of numeroA has value 9, the two numbers go to FigureAccostate in reverse
    // order. n[4] and n[5] are taken either side of 90 - n[0] before the swap below: n[0] = 30
    // gives 60, 59 and 61.
    const int fa = valoreNumerico(Figura(numeroA));
    const int prima = fa == 9 ? FigureAccostate(numeroB, numeroA) : FigureAccostate(numeroA, numeroB);
    std::array<int, 6> n{};
    n[0] = Fuori90(prima, ModoFuori90::Una);
    n[1] = valoreVertibile(n[0]);
    n[2] = 90 - n[0];
    n[3] = valoreVertibile(n[2]);
    n[4] = n[2] - 1;
    n[5] = n[2] + 1;
    if (n[2] > n[3])
        std::swap(n[2], n[3]);
    if (n[4] > n[5])
        std::swap(n[4], n[5]);
    scartaCoppieRipetute(n);
    return {n};
}

PrevisioneMetodo OmbraTemplare::previsione(const CasoMetodo &caso) const
{
    // numeri[0] and numeri[1] are a and b as cerca stored them, with a from the lower wheel.
    return previsioneNumeri(caso.numeri[0], caso.numeri[1]);
}

} // namespace karvel
