/*
 * Scores candidate pairs of the OMBRA method against the play windows of the past cases and turns
 * the best into plays. finestraCaso counts, per play wheel, how often each number comes out in the
 * colpi draws after a case. OrdinaRighe5 sums those counts for each rule's number and its
 * vertibile partner, sorts the pairs by score, keeps one pair per lower number and checks the
 * first five with verificaCoppia from DettaglioOmbra. righeGiocata turns the plays into the two
 * lines each one shows.
 */
#include "ClassificaOmbra.h"

#include "DettaglioOmbra.h"
#include "ValutazioneOmbra.h"
#include "core/Dominio.h"
#include "methods/common/motore/RigaCaso.h"
#include "methods/common/motore/Trasformazioni.h"

#include <algorithm>

namespace karvel
{

namespace
{

// Cells of a case's play window on each play wheel, by number.
struct FinestraCaso {
    // Stays true only when the case storico is 0.
    bool vuota = true; // the case draw reads 0: no verification at all
    std::array<std::array<int, 91>, 2> celle{};
};

FinestraCaso finestraCaso(const Estrazioni &archivio, const ContestoOmbra &contesto, int storico)
{
    FinestraCaso f;
    if (storico == 0)
        return f;
    f.vuota = false;
    // The cells are counts, not flags: a number that comes out twice on one wheel in the window
    // counts 2.
    for (int r = 1; r <= contesto.colpi; ++r) {
        const RecordEstrazione &e = estrazioneVista(archivio, contesto, storico + r);
        for (std::size_t g = 0; g < 2; ++g) {
            const int ruota = contesto.ruoteGioco[g];
            if (ruota == 0)
                continue;
            for (int p = 1; p <= 5; ++p) {
                const int x = e.numero(ruota, p);
                // Non-valid numbers add no count.
                if (numeroValido(x))
                    ++f.celle[g][static_cast<std::size_t>(x)];
            }
        }
    }
    return f;
}

} // namespace

QString rigaEsito(int colpo, int ruota)
{
    return QStringLiteral("Estratta dopo ") + QString::number(colpo) + QStringLiteral(" estrazioni ruota di ") +
           NomiRuote(ruota, FormaNomiRuote::Dieci);
}

ClassificaOmbra OrdinaRighe5(const Estrazioni &archivio, const ContestoOmbra &contesto, const std::vector<RegolaTrovata> &regole,
                             const std::vector<CasoOmbra> &casi)
{
    ClassificaOmbra out;
    if (regole.empty())
        return out;

    // Cases are taken in the reverse of their given order; front() is read below as the newest
    // case.
    out.casiRecenti.assign(casi.crbegin(), casi.crend());

    // The window of every case as the scoring sees it: the newest case of a
    // full period is moved after the archive, so it never scores.
    std::vector<FinestraCaso> finestre;
    finestre.reserve(casi.size());
    for (const CasoOmbra &caso : out.casiRecenti) {
        // For the case whose number equals the months, the window starts at totale + 1, past the
        // archive, where estrazioneVista reads record 0 for every row.
        const int storico = contesto.mesi == caso.numero ? contesto.totale + 1 : caso.storico;
        finestre.push_back(finestraCaso(archivio, contesto, storico));
    }

    std::vector<CoppiaOmbra> candidati;
    candidati.reserve(regole.size());
    for (const RegolaTrovata &regola : regole) {
        const int n = regola.numero;
        const int v = valoreVertibile(n);
        int punteggio = 0;
        std::array<int, 2> uscite{};
        for (const FinestraCaso &f : finestre) {
            // When the number or its partner is outside 1..90 the rule scores 0 but still gets its
            // line in punteggi and a candidate pair.
            if (f.vuota || n < 1 || n > 90 || v < 1 || v > 90)
                continue;
            bool uscita = false;
            for (std::size_t g = 0; g < 2; ++g) {
                int celle = 0;
                celle += f.celle[g][static_cast<std::size_t>(n)];
                // When the number is its own vertibile it is counted once, not twice.
                if (v != n)
                    celle += f.celle[g][static_cast<std::size_t>(v)];
                // Example: n = 12, v = 21, and in one case the first wheel holds 12 once and 21
                // twice: celle = 3 and uscite[0] grows by 3, while punteggio grows by 1 only, once
                // per case however many cells match.
                uscite[g] += celle;
                uscita = uscita || celle > 0;
            }
            if (uscita)
                ++punteggio;
        }
        out.punteggi << testoNumeriOmbra(n) + QLatin1Char(' ') + QString::number(punteggio) + QLatin1Char(' ') +
                            QString::number(uscite[0]) + QLatin1Char(' ') + QString::number(uscite[1]);
        // The pair is stored with its lower number first, so 21 and 12 both give 12-21.
        candidati.push_back({std::min(n, v), std::max(n, v), punteggio});
    }
    // A stable sort keeps rules of equal score in their given order.
    std::stable_sort(candidati.begin(), candidati.end(),
                     [](const CoppiaOmbra &a, const CoppiaOmbra &b) { return a.punteggio > b.punteggio; });

    std::array<bool, 91> presente{};
    for (const CoppiaOmbra &c : candidati) {
        // Pairs are kept once by their lower number: a later pair with the same lower number,
        // whose score is not higher after the sort, is dropped.
        if (c.minore < 0 || c.minore > 90 || presente[static_cast<std::size_t>(c.minore)])
            continue;
        presente[static_cast<std::size_t>(c.minore)] = true;
        out.coppie.push_back(c);
    }

    // The five pairs to play, each checked against the draws after the newest case.
    const int recente = out.casiRecenti.empty() ? 0 : out.casiRecenti.front().storico;
    // There are always five plays; when fewer pairs exist the rest have no pair and are verified
    // with 0 and 0, which fills the grid but matches nothing.
    for (std::size_t w = 0; w < 5; ++w) {
        GiocataOmbra g;
        if (w < out.coppie.size())
            g.coppia = out.coppie[w];
        const VerificaCoppia v =
            verificaCoppia(archivio, contesto, recente, g.coppia ? g.coppia->minore : 0, g.coppia ? g.coppia->maggiore : 0);
        g.uscita = v.coppiaUscita;
        g.colpo = v.colpo;
        g.ruota = v.ruota;
        out.giocate.push_back(g);
    }
    return out;
}

QStringList righeGiocata(const std::vector<GiocataOmbra> &giocate, int mesi)
{
    QStringList righe;
    for (const GiocataOmbra &g : giocate) {
        // Only the first 11 characters of the pair line are shown after "Ambate: ".
        righe << QStringLiteral("Ambate: ") + (g.coppia ? rigaCoppiaOmbra(*g.coppia, mesi).left(11) : QString());
        righe << (g.uscita ? rigaEsito(g.colpo, g.ruota) : QStringLiteral("Non sortita...."));
    }
    return righe;
}

} // namespace karvel
