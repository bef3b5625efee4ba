/*
 * Builds the grids of the OMBRA detail and of the pair verification: per play wheel five cells per
 * colpo, filled from the draws after a case. estrazioneVista sends any storico past the archive
 * total to record 0, so windows may run beyond the last draw. dettaglioCaso takes the number at
 * the rule's wheel and position in the case draw, shifts it by the increment and highlights it and
 * its vertibile partner. verificaCoppia highlights the two numbers of a pair and finds the first
 * colpo and wheel where they come out.
 */
#include "DettaglioOmbra.h"

#include "methods/common/motore/RigaCaso.h"
#include "methods/common/motore/Trasformazioni.h"

namespace karvel
{

const RecordEstrazione &estrazioneVista(const Estrazioni &archivio, const ContestoOmbra &contesto, int storico)
{
    // A storico above totale reads record 0 rather than that draw.
    if (storico > contesto.totale)
        return estrazioneOZero(archivio, 0);
    return estrazioneOZero(archivio, storico);
}

int numeroOmbra(int numero, int incremento)
{
    return Fuori90(numero + incremento, ModoFuori90::Una);
}

namespace
{

// The five numbers of a wheel in a draw (zeros for no wheel).
std::array<int, 5> numeriRuota(const RecordEstrazione &e, int ruota)
{
    std::array<int, 5> out{};
    // A wheel outside 1..NumeroRuote gives five zeros.
    if (ruota < 1 || ruota > NumeroRuote)
        return out;
    for (int p = 1; p <= 5; ++p)
        out[static_cast<std::size_t>(p - 1)] = e.numero(ruota, p);
    return out;
}

// Row r of both grids: the draw's numbers on each play wheel.
void riempiRiga(CelleOmbra &celle, std::array<bool, 2> &usata, const RecordEstrazione &e, const ContestoOmbra &contesto, int r)
{
    for (std::size_t g = 0; g < 2; ++g) {
        const int ruota = contesto.ruoteGioco[g];
        if (ruota == 0)
            continue;
        // A grid is marked used only for a play wheel that is not 0; the other grid keeps its
        // zeros.
        usata[g] = true;
        const std::array<int, 5> n = numeriRuota(e, ruota);
        for (std::size_t p = 0; p < 5; ++p)
            celle[g][static_cast<std::size_t>(5 * (r - 1)) + p] = n[p];
    }
}

} // namespace

std::optional<DettaglioCaso> dettaglioCaso(const Estrazioni &archivio, const ContestoOmbra &contesto, const RegolaOmbra &regola,
                                           const CasoOmbra &caso)
{
    DettaglioCaso d;
    d.numeroCaso = caso.numero;
    d.storico = caso.storico;
    // No detail when the case storico or the rule wheel is 0.
    if (d.storico == 0 || regola.ruota == 0)
        return std::nullopt;
    d.data = QLatin1Char(' ') + caso.data;
    d.numeri = numeriRuota(estrazioneVista(archivio, contesto, d.storico), regola.ruota);
    // A position outside 1..5 becomes 0, and the base number is then 0 before the increment.
    d.posizione = regola.posizione >= 1 && regola.posizione <= 5 ? regola.posizione : 0;
    const int base = d.posizione > 0 ? d.numeri[static_cast<std::size_t>(d.posizione - 1)] : 0;
    d.numero = numeroOmbra(base, regola.incremento);
    d.partner = Vertibile(d.numero);
    const int partner = valoreVertibile(d.numero);

    // The play window: the colpi draws after the case; for the case numbered M
    // (the newest of a full period) the twelve draws after the archive.
    int primo = d.storico + 1;
    int righe = contesto.colpi;
    // The case numbered with the months gets MassimoColpiOmbra rows starting past the archive,
    // whatever colpi is; those rows read record 0.
    if (d.numeroCaso == contesto.mesi) {
        primo = contesto.totale + 1;
        righe = MassimoColpiOmbra;
    }
    righe = std::clamp(righe, 0, MassimoColpiOmbra);
    for (int r = 1; r <= righe; ++r) {
        const int storico = primo + r - 1;
        d.estrazioni.push_back(storico);
        riempiRiga(d.celle, d.grigliaUsata, estrazioneVista(archivio, contesto, storico), contesto, r);
    }
    // Highlights cover only the first colpi rows: with colpi 3 cells 0..14, so extra rows of the
    // case numbered with the months are shown but never counted.
    const int celleGioco = 5 * std::clamp(contesto.colpi, 0, MassimoColpiOmbra);
    for (int g = 0; g < 2; ++g)
        for (int c = 0; c < celleGioco; ++c) {
            const int v = d.celle[static_cast<std::size_t>(g)][static_cast<std::size_t>(c)];
            // Each matching cell adds 1 to conteggio, on either grid, whether it holds the number
            // or its partner.
            if (numeroValido(v) && (v == d.numero || v == partner)) {
                d.evidenziate[static_cast<std::size_t>(g)][static_cast<std::size_t>(c)] = true;
                ++d.conteggio;
            }
        }
    return d;
}

VerificaCoppia verificaCoppia(const Estrazioni &archivio, const ContestoOmbra &contesto, int storico, int primo, int secondo)
{
    VerificaCoppia v;
    // A storico of 0 leaves eseguita false and no rows.
    if (storico == 0)
        return v;
    v.eseguita = true;
    const int colpi = std::clamp(contesto.colpi, 0, MassimoColpiOmbra);
    for (int r = 1; r <= colpi; ++r) {
        const int s = storico + r;
        // Draws past the archive are listed as "?" while their cells read record 0.
        v.estrazioni.push_back(s > contesto.totale ? QStringLiteral("?") : QString::number(s));
        riempiRiga(v.celle, v.grigliaUsata, estrazioneVista(archivio, contesto, s), contesto, r);
    }
    // Without a pair the grid is filled but colorata stays false and nothing is highlighted.
    if (primo == 0 || secondo == 0)
        return v;
    v.colorata = true;
    auto inCoppia = [&](int x) { return numeroValido(x) && (x == primo || x == secondo); };
    for (int g = 0; g < 2; ++g) {
        if (!v.grigliaUsata[static_cast<std::size_t>(g)])
            continue;
        // uscite counts matching cells per wheel, so both numbers of the pair in one draw count 2.
        for (int c = 0; c < 5 * colpi; ++c)
            if (inCoppia(v.celle[static_cast<std::size_t>(g)][static_cast<std::size_t>(c)])) {
                v.evidenziate[static_cast<std::size_t>(g)][static_cast<std::size_t>(c)] = true;
                ++v.uscite[static_cast<std::size_t>(g)];
                v.coppiaUscita = true;
            }
    }
    // The first colpo with a match, and at its first matching position the
    // second wheel when it holds the pair there, else the first.
    for (int r = 1; r <= colpi && v.colpo == 0; ++r)
        for (int p = 0; p < 5; ++p) {
            // Example: colpo 2, position 3 is cell 7; if only the first wheel holds a pair number
            // there, colpo becomes 2 and ruota the first play wheel.
            const auto cella = static_cast<std::size_t>(5 * (r - 1) + p);
            const bool primaRuota = v.grigliaUsata[0] && inCoppia(v.celle[0][cella]);
            const bool secondaRuota = v.grigliaUsata[1] && inCoppia(v.celle[1][cella]);
            if (primaRuota || secondaRuota) {
                v.colpo = r;
                v.ruota = contesto.ruoteGioco[secondaRuota ? 1 : 0];
                // The break leaves the positions; the outer loop then stops because colpo is no
                // longer 0.
                break;
            }
        }
    return v;
}

} // namespace karvel
