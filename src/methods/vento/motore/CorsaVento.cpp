/*
 * Adapts the VEnTO engine to the shared method run. It converts between CasoVento and CasoMetodo,
 * supplies the report texts and the five sections, and classifies the cases. cerca finds the cases
 * of the period and also stores that period's synchronous counts in a mutable member. previsione
 * reads those counts afterwards, so the full forecast needs cerca to have run first; before any
 * search, only the two ambate are given.
 */
#include "CorsaVento.h"

#include <algorithm>

namespace karvel::vento
{

namespace
{

// This is the reverse of casoMetodo: numeri[0] and numeri[1] hold the TORINO and VENEZIA extracts.
CasoVento casoVento(const CasoMetodo &c)
{
    return {c.storico, c.numeri[0], c.numeri[1]};
}

} // namespace

FormatoReport formatoVento()
{
    FormatoReport f;
    f.faseAnalisi = true;
    f.separatoreAmbate = QStringLiteral(" e ");
    f.unaPosizione = true;
    f.abbinamenti = TestoAbbinamenti::Lunghetta;
    f.vinciteOttenute = QStringLiteral("          V I N C I T E  O T T E N U T E :");
    f.titoloAmbi = QStringLiteral("ANALISI LUNGHETTA SU RUOTE FISSE PER SORTE DI AMBETTO:");
    f.coppie = CoppieAmbi::TutteLeCoppie;
    f.testAmbo = false;
    f.copiaInGioco = false;
    f.nessunAmboAmbetto = QStringLiteral("Nessuna ambo/ambetto estratto entro il periodo :(");
    f.titoloFisse = QStringLiteral("ANALISI LUNGHETTA SU RUOTE FISSE PER SORTE DI AMBO E SUPERIORI:");
    f.nazionaleFisse = false;
    f.titoloTutte.clear();
    f.separatoreSequenza = QStringLiteral(" -");
    f.fineGioco.clear();
    f.fineAnalitica.clear();
    f.statistiche = {{QStringLiteral("GIOCO LUNGHETTA SU RUOTE FISSE:"),
                      {voci::AmbiFisse,
                       {"Ambetti                     : ", [](const StatisticheMetodo &s) { return s.ambettiRuotaSecca; }},
                       voci::TerniFisse,
                       voci::QuaderneFisse,
                       voci::CinquineFisse}}};
    f.casiPerData = false;
    f.sortiteNelReport = false;
    f.perClasse = true;
    f.chiusuraClasse = QString(73, QLatin1Char('='));
    f.nessunNegativo = QStringLiteral("Nessun caso con ambata non sortita :)");
    return f;
}

CasoMetodo casoMetodo(const CasoVento &caso, const QString &data)
{
    CasoMetodo c;
    c.storico = caso.storico;
    c.data = data;
    c.ruote = {RuotaTorino, RuotaVenezia};
    c.numeri = {caso.torino, caso.venezia, 0, 0};
    c.posizioni = {PosizioneCaso, PosizioneCaso, 0, 0};
    c.riga = rigaCasoVento(caso, data);
    return c;
}

MetodoVento::MetodoVento() : formato_(formatoVento())
{
    sezioni_.push_back(sezioneTestaCaso());
    sezioni_.push_back(sezioneAmbata());
    sezioni_.push_back(sezioneChiusuraCaso());
    sezioni_.push_back(sezioneAmbiAmbetti());
    sezioni_.push_back(sezioneLunghettaFisse());
}

std::vector<CasoMetodo> MetodoVento::cerca(const Estrazioni &archivio, const PeriodoCorsa &periodo, Avanzamento &progresso) const
{
    const PeriodoStorico p{periodo.prima, periodo.ultima};
    // The progress has a single step: 0 of 1 before the search, 1 of 1 after it.
    progresso.imposta(0, 1);
    std::vector<CasoMetodo> casi;
    for (const CasoVento &c : casiPeriodo(archivio, p))
        casi.push_back(casoMetodo(c, estrazioneOZero(archivio, c.storico).dataTesto()));
    // This replaces the counts of any earlier search, so a later previsione always uses the period
    // of the last cerca.
    sincroni_.emplace(archivio, p);
    progresso.imposta(1, 1);
    return casi;
}

PrevisioneMetodo MetodoVento::previsione(const CasoMetodo &caso) const
{
    PrevisioneMetodo p;
    if (!sincroni_) { // no search yet: the ambate alone
        const AmbateVento a = ambateVento(casoVento(caso));
        p.numeri = {a.prima, a.seconda, 0, 0, 0, 0};
        return p;
    }
    const PrevisioneVento v = previsioneVento(casoVento(caso), *sincroni_);
    // The five numbers fill the first five slots; the sixth keeps its value from the default
    // PrevisioneMetodo.
    std::copy(v.numeri.begin(), v.numeri.end(), p.numeri.begin());
    return p;
}

void MetodoVento::classifica(std::vector<CasoMetodo> &casi, ContestoClassifica &contesto) const
{
    RisultatoCorsa &r = contesto.risultato;
    StatisticheMetodo &s = r.statistiche;
    std::vector<SortitaAmbata> tutte;
    // Newest case first, as the outcome lists are filled.
    for (auto it = casi.rbegin(); it != casi.rend(); ++it) {
        const std::vector<SortitaAmbata> sortite = sortiteAmbate(casoVento(*it), contesto.colpi, contesto.archivio);
        tutte.insert(tutte.end(), sortite.begin(), sortite.end());
        // A hit makes a case positive even when not all its draws have been played. Without a hit,
        // a storico above limiteInGioco is in play: with a limit of 1982, a case at 1990 with no
        // hit is in play and one at 1970 is negative.
        if (!sortite.empty()) {
            it->classe = EsitoCaso::Positivo;
            // The lists are appended to in this loop, so each holds its cases newest first.
            r.casiPositivi << it->riga;
            ++s.casiPositivi;
        } else if (it->storico > contesto.limiteInGioco) {
            it->classe = EsitoCaso::InGioco;
            r.casiInGioco << it->riga;
            ++s.previsioniInCorso;
        } else {
            it->classe = EsitoCaso::Negativo;
            r.casiNegativi << it->riga;
            ++s.casiNegativi;
        }
    }
    // Each occurrence went to the top of its list: the last found first.
    r.ambateSortite.reserve(static_cast<qsizetype>(tutte.size()));
    for (auto it = tutte.rbegin(); it != tutte.rend(); ++it)
        r.ambateSortite << rigaSortitaAmbata(*it);
}

} // namespace karvel::vento
