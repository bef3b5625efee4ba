/*
 * Adapts the spy-number case search to the shared method run. cerca turns each stealth case into a
 * CasoMetodo, and previsione hands out the same four numbers for every case.
 * MetodoSpia::classifica marks each case positive, in play or negative by scanning the colpi after
 * it on its two wheels. The report's texts and wheel choices are built once per construction by
 * formatoStealth, picked by the window variant, and the sections list sets what is written for
 * each case.
 */
#include "OmbraStealth.h"

#include <algorithm>

namespace karvel
{

namespace
{

// The texts and wheels of a STEALTH window's report.
FormatoReport formatoStealth(const VarianteStealth &v, int spia)
{
    FormatoReport f;
    f.prefissoAmbate = QStringLiteral("Numero in gioco per ambata: ");
    f.abbinamenti = TestoAbbinamenti::CoppiePrimaAmbata;
    f.vinciteOttenute = QStringLiteral("          V I N C I T E  O T T E N U T E :");
    f.coppie = CoppieAmbi::PrimaAmbataDue;
    f.copiaInGioco = false;
    f.etichetteCoppie = true;
    f.nessunAmboAmbetto = QStringLiteral("Nessuna ambo/ambetto estratto entro il periodo :(");
    f.titoloFisse = QStringLiteral("ANALISI LUNGHETTA SU RUOTE FISSE PER SORTE DI AMBO e TERNO:");
    f.nazionaleFisse = false;
    f.titoloTutte.clear();
    f.titoloNazionale = QStringLiteral("ANALISI LUNGHETTA SU NAZIONALE PER SORTE DI AMBO, TERNO E AMBETTO:");
    f.coppieNazionale = CoppieAmbi::AbbinamentiTraLoro;
    f.fineGioco.clear();
    f.fineAnalitica.clear();
    f.casiPerData = false;
    f.sortiteNelReport = false;
    f.perClasse = true;
    f.intestazioneClasse = QStringLiteral("Analisi del numero spia: ") + QString::number(spia);
    f.nessunNegativo = QStringLiteral("Nessun caso con ambata non sortita :)");
    // With ruoteInGioco the ambi use the in-play wheels and the ambetti the case's own wheels.
    // Otherwise both go on every wheel, and the class closes with an 85-character FINE RICERCA
    // rule.
    if (v.ruoteInGioco) {
        f.prefissoRuote = QStringLiteral("Ruote in gioco per ambata: ");
        f.titoloRuoteInGioco = QStringLiteral("Per giocate di ambo, ambetto e terno giocare sulle ruote di:");
        f.ruoteAmbi = RuoteCoppie::InGioco;
        f.ruoteAmbetti = RuoteCoppie::DelCaso;
        f.chiusuraClasse = QString(73, QLatin1Char('='));
        f.statistiche = {bloccoAmboAmbettoRuote(false)};
    } else {
        f.ruoteAmbi = RuoteCoppie::Tutte;
        f.ruoteAmbetti = RuoteCoppie::Tutte;
        f.chiusuraClasse = QString(36, QLatin1Char('=')) + QStringLiteral("FINE RICERCA") + QString(37, QLatin1Char('='));
        f.statistiche = {bloccoAmboAmbettoRuote(true)};
    }
    // Both variants add the fixed-wheel and NAZIONALE lunghetta blocks after the ambo/ambetto
    // block.
    f.statistiche.push_back({QStringLiteral("GIOCO LUNGHETTA SU RUOTE FISSE:"), {voci::AmbiFisse, voci::TerniFisse}});
    f.statistiche.push_back(
        {QStringLiteral("GIOCO LUNGHETTA SU NAZIONALE:"), {voci::AmbiNazionale, voci::TerniNazionale, voci::AmbettiNazionale}});
    return f;
}

} // namespace

CasoMetodo casoMetodo(const CasoStealth &caso)
{
    CasoMetodo c;
    c.storico = caso.storico;
    c.data = caso.data;
    c.ruote = {caso.ruota1, caso.ruota2};
    // A stealth case has two wheels, so the third and fourth slots stay 0.
    c.numeri = {caso.numero1, caso.numero2, 0, 0};
    c.posizioni = {caso.posizione1, caso.posizione2, 0, 0};
    c.riga = caso.riga();
    return c;
}

void MetodoSpia::classifica(std::vector<CasoMetodo> &casi, ContestoClassifica &contesto) const
{
    RisultatoCorsa &r = contesto.risultato;
    StatisticheMetodo &s = r.statistiche;
    const Estrazioni &archivio = contesto.archivio;
    const int totale = static_cast<int>(archivio.size());
    const int quanti = static_cast<int>(casi.size());
    for (int k = 0; k < quanti; ++k) {
        // With dallUltimo_, k = 0 takes the last case, so hits and outcome lines come out in
        // reverse case order while each case keeps its own classe.
        CasoMetodo &caso = casi[static_cast<std::size_t>(dallUltimo_ ? quanti - 1 - k : k)];
        const PrevisioneMetodo previsione = this->previsione(caso);
        // The window stops at the archive's end: storico 1000 with 18 colpi in a 1010-draw archive
        // scans draws 1001..1010 only.
        const int fine = std::min(caso.storico + contesto.colpi, totale);
        bool sortita = false;
        // Every occurrence: the first wheel then the second, each ambata in turn, draw by draw.
        for (const int w : caso.ruote)
            for (int p = 0; p < 2; ++p) {
                const int a = previsione.numeri[static_cast<std::size_t>(p)];
                // Slot 1 is 0 in OmbraStealth's forecast, so only N0 is scanned there.
                if (a == 0)
                    continue;
                for (int e = caso.storico + 1; e <= fine; ++e) {
                    const RecordEstrazione &estrazione = archivio[static_cast<std::size_t>(e - 1)];
                    for (int q = 1; q <= NumeriPerRuota; ++q)
                        if (estrazione.numero(w, q) == a) {
                            // Every hit adds a line, so an ambata out twice on one wheel gives two
                            // lines, while the case still counts once.
                            r.ambateSortite << rigaAmbataSortita(caso, w, a, q, p);
                            sortita = true;
                        }
                }
            }
        if (sortita) {
            caso.classe = EsitoCaso::Positivo;
            r.casiPositivi << caso.riga;
            ++s.casiPositivi;
        } else if (caso.storico > contesto.limiteInGioco) {
            caso.classe = EsitoCaso::InGioco;
            r.casiInGioco << caso.riga;
            ++s.previsioniInCorso;
        } else {
            caso.classe = EsitoCaso::Negativo;
            r.casiNegativi << caso.riga;
            ++s.casiNegativi;
        }
    }
}

OmbraStealth::OmbraStealth(const VarianteStealth &variante, int spia, int primoAddendo, int secondoAddendo)
    : MetodoSpia(variante.classiDallUltimo), variante_(variante), spia_(spia),
      numeri_(numeriPrevisioneStealth(spia, primoAddendo, secondoAddendo)), formato_(formatoStealth(variante, spia))
{
    // sezioni() returns these in the order they are pushed here: head, ambata, closing,
    // ambi/ambetti, fixed-wheel lunghetta, NAZIONALE.
    sezioni_.push_back(sezioneTestaCaso());
    sezioni_.push_back(sezioneAmbata());
    sezioni_.push_back(sezioneChiusuraCaso());
    sezioni_.push_back(sezioneAmbiAmbetti());
    sezioni_.push_back(sezioneLunghettaFisse());
    sezioni_.push_back(sezioneNazionale());
}

std::vector<CasoMetodo> OmbraStealth::cerca(const Estrazioni &archivio, const PeriodoCorsa &periodo, Avanzamento &) const
{
    // The masks start at the period's first draw and run to the archive's end; cercaCasiStealth
    // clamps the period to them.
    const MaschereStealth maschere(archivio, periodo.prima);
    std::vector<CasoMetodo> casi;
    for (const CasoStealth &c :
         cercaCasiStealth(archivio, maschere, periodo.prima, periodo.ultima, spia_, variante_.ultimaRuotaCaso))
        casi.push_back(casoMetodo(c));
    return casi;
}

PrevisioneMetodo OmbraStealth::previsione(const CasoMetodo &) const
{
    // Slot 0 the ambata, slots 2 and 3 its partners, slot 4 the fourth number of the lunghetta.
    const auto &n = numeri_.n;
    // The case is ignored: N0..N3 are fixed at construction from the spy and addends, so every
    // case gets the same forecast.
    return {{n[0], 0, n[1], n[2], n[3], 0}};
}

} // namespace karvel
