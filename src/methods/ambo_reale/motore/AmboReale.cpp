/*
 * Runs the AMBO REALE spy-number method. cerca collects the stealth cases of every spy number from
 * 1 to 90 over the period and orders them by date. casiAnalizzati may keep only the first case of
 * each spy, and previsione turns a case's spy into two ambate through the stealth addends. The two
 * variants differ in the last wheel searched and in the report format built by formatoAmboReale.
 * The sections pushed by the constructor set the report's order.
 */
#include "AmboReale.h"

#include "methods/common/motore/RigaCaso.h"
#include "methods/common/motore/Trasformazioni.h"
#include "methods/stealth/motore/CasiStealth.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace karvel
{

namespace
{

FormatoReport formatoAmboReale(const VarianteAmboReale &v)
{
    FormatoReport f;
    f.prefissoAmbate = QStringLiteral("Numeri in gioco per ambata: ");
    f.separatoreAmbate = QStringLiteral(" e ");
    f.abbinamenti = TestoAbbinamenti::Ambate;
    f.vinciteOttenute = QStringLiteral("          V I N C I T E  O T T E N U T E :");
    f.titoloAmbi = QStringLiteral("ANALISI AMBO E AMBETTI:");
    f.coppie = CoppieAmbi::Ambate;
    f.copiaInGioco = false;
    f.etichetteCoppie = true;
    f.nessunAmboAmbetto = QStringLiteral("Nessuna ambo/ambetto estratto entro il periodo :(");
    f.titoloFisse.clear();
    f.titoloTutte.clear();
    f.titoloNazionale = QStringLiteral("ANALISI AMBO SU NAZIONALE PER SORTE DI AMBO E AMBETTO:");
    f.separatoreNazionale = QStringLiteral(" -");
    f.coppieNazionale = CoppieAmbi::Ambate;
    f.fineGioco.clear();
    f.fineAnalitica.clear();
    f.casiPerData = false;
    f.faseAnalisi = true;
    f.sortiteNelReport = false;
    f.perClasse = true;
    // The line closing each class is 73 '=' characters.
    f.chiusuraClasse = QString(73, QLatin1Char('='));
    f.nessunNegativo = QStringLiteral("Nessun caso con ambata non sortita :)");
    // Only the DIAMETRALE GEMELLA entry of the table sets ruoteInGioco: it plays pairs on the
    // wheels in game and recovers on the Nazionale. The other variant uses all wheels and a
    // lunghetta.
    if (v.ruoteInGioco) {
        f.titoloRuoteInGioco = QStringLiteral("Per giocate di ambo e ambetto giocare sulle ruote di:");
        f.ruoteAmbi = f.ruoteAmbetti = RuoteCoppie::InGioco;
        f.statistiche = {bloccoAmboAmbettoRuote(false),
                         {QStringLiteral("GIOCO A RECUPERO SU NAZIONALE:"), {voci::AmbiNazionale, voci::AmbettiNazionale}}};
    } else {
        f.ruoteAmbi = f.ruoteAmbetti = RuoteCoppie::Tutte;
        f.statistiche = {bloccoAmboAmbettoRuote(true),
                         {QStringLiteral("GIOCO LUNGHETTA SU NAZIONALE:"), {voci::AmbiNazionale, voci::AmbettiNazionale}}};
    }
    return f;
}

} // namespace

std::array<int, 2> ambateAmboReale(int spia, int primoAddendo, int secondoAddendo)
{
    // The spy's square is reduced once as a base. Each addend is added to it and reduced, and the
    // pair is returned in ascending order.
    const int base = Fuori90(spia * spia, ModoFuori90::Ripetuta);
    int a = Fuori90(base + primoAddendo, ModoFuori90::Una);
    int b = Fuori90(base + secondoAddendo, ModoFuori90::Una);
    if (a > b)
        std::swap(a, b);
    return {a, b};
}

const VarianteAmboReale &varianteAmboReale(Metodo metodo)
{
    // AmboReale searches up to wheel NumeroRuote, DIAMETRALE GEMELLA up to wheel 10; any other
    // Metodo throws invalid_argument.
    static const std::array<VarianteAmboReale, 2> varianti = {{
        {Metodo::AmboReale, NumeroRuote, false},
        {Metodo::AmboRealeDiametraleGemella, 10, true},
    }};
    for (const VarianteAmboReale &v : varianti)
        if (v.metodo == metodo)
            return v;
    throw std::invalid_argument("no AMBO REALE method");
}

AmboReale::AmboReale(const VarianteAmboReale &variante, int primoAddendo, int secondoAddendo, int selezione)
    : MetodoSpia(true), variante_(variante), primo_(primoAddendo), secondo_(secondoAddendo), selezione_(selezione),
      formato_(formatoAmboReale(variante))
{
    // The order of the pushes is the order of the report's sections.
    sezioni_.push_back(sezioneTestaCaso());
    sezioni_.push_back(sezioneAmbata());
    sezioni_.push_back(sezioneChiusuraCaso());
    sezioni_.push_back(sezioneAmbiAmbetti());
    sezioni_.push_back(sezioneNazionale());
}

std::vector<CasoMetodo> AmboReale::cerca(const Estrazioni &archivio, const PeriodoCorsa &periodo, Avanzamento &progresso) const
{
    // The masks are built once from the start of the period and shared by the searches of all 90
    // spy numbers.
    const MaschereStealth maschere(archivio, periodo.prima);
    std::vector<CasoMetodo> tutti;
    for (int spia = 1; spia <= 90; ++spia) {
        progresso.imposta(spia, 90);
        for (const CasoStealth &c :
             cercaCasiStealth(archivio, maschere, periodo.prima, periodo.ultima, spia, variante_.ultimaRuotaCaso))
            tutti.push_back(casoMetodo(c));
    }
    // By date, oldest first; the cases of one date in the order found.
    progresso.impostaFase(FaseMetodo::Ordinamento);
    std::vector<CasoMetodo> perData;
    perData.reserve(tutti.size());
    // ordinePerData gives indexes, and the cases are moved out of `tutti` in that order.
    for (const std::size_t i : ordinePerData(tutti, false))
        perData.push_back(std::move(tutti[i]));
    return perData;
}

std::vector<CasoMetodo> AmboReale::casiAnalizzati(std::vector<CasoMetodo> trovati, QStringList &primiPerSpia) const
{
    // The first case of each spy number, in spy-number order: the earliest
    // draw, and in it the first case found (the date order keeps it first).
    std::array<const CasoMetodo *, 91> primo{};
    for (const CasoMetodo &c : trovati) {
        const int spia = c.numeri[0];
        // Only the first pointer per spy is kept, so the earliest case by date wins.
        if (spia >= 1 && spia <= 90 && !primo[static_cast<std::size_t>(spia)])
            primo[static_cast<std::size_t>(spia)] = &c;
    }
    std::vector<CasoMetodo> primi;
    // Going by index gives spy order 1..90 whatever the dates are. primiPerSpia is filled even
    // when every case is returned.
    for (const CasoMetodo *c : primo)
        if (c) {
            primiPerSpia << c->riga;
            primi.push_back(*c);
        }
    // Selection 1 returns only the first cases; any other value returns every case found.
    if (selezione_ == 1)
        return primi;
    return trovati;
}

PrevisioneMetodo AmboReale::previsione(const CasoMetodo &caso) const
{
    const std::array<int, 2> a = ambateAmboReale(caso.numeri[0], primo_, secondo_);
    // The two ambate come first, and the other four numbers stay 0.
    return {{a[0], a[1], 0, 0, 0, 0}};
}

} // namespace karvel
