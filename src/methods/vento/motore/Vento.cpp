/*
 * The VEnTO engine. It checks the run parameters and finds the cases of the period. For each case
 * it derives the two ambate from the 4th extracts and collects their hits in the following colpi
 * draws. cercaVento files each case as in play, negative or positive. previsioneVento adds the
 * three synchronous numbers from SincroniPeriodo. The remaining functions format the fixed-width
 * lines of the cases and the hits.
 */
#include "Vento.h"

#include "methods/common/motore/RigaCaso.h"
#include "methods/common/motore/Trasformazioni.h"

#include <algorithm>

namespace karvel::vento
{

namespace
{

QString r3(int x)
{
    return campoNumero(x, 3);
}

QString dataDi(const Estrazioni &archivio, int storico)
{
    return estrazioneOZero(archivio, storico).dataTesto();
}

} // namespace

ControlloVento controllaParametriVento(const ParametriVento &parametri, const Estrazioni &archivio, const IndiceMesi &indice)
{
    // The checks run in this order. Colpi 0 wins over months 1, and both win over an empty
    // archive. Months 0 with an index of one month asks for a period between 2 and 2.
    if (parametri.colpi <= 0)
        return {AvvioVento::FuocoSuColpi, {}};
    if (parametri.mesi == 1)
        return {AvvioVento::Niente, {}};
    if (archivio.empty() || indice.empty())
        return {AvvioVento::Avviso, QStringLiteral("L'archivio non contiene estrazioni da analizzare.")};
    const int mesiIndice = static_cast<int>(indice.size());
    if (parametri.mesi < 1 || parametri.mesi > mesiIndice)
        return {AvvioVento::Avviso,
                QStringLiteral("Selezionare un periodo compreso tra 2 e %1 mesi.").arg(std::max(2, mesiIndice))};
    if (parametri.colpi > MassimoColpi)
        return {AvvioVento::Avviso, QStringLiteral("Selezionare un numero di colpi compreso tra 1 e %1.").arg(MassimoColpi)};
    return {};
}

int Differenza(int torino, int venezia)
{
    // Torino 50 and venezia 40 give 2 x 10 = 20 before Fuori90.
    return Fuori90(2 * (torino - venezia), ModoFuori90::Una);
}

AmbateVento ambateVento(const CasoVento &caso)
{
    const int d = Differenza(caso.torino, caso.venezia);
    const int v = valoreVertibile(d);
    // min and max keep prima <= seconda. The two are equal when d is its own Vertibile.
    return {std::min(d, v), std::max(d, v)};
}

std::vector<SortitaAmbata> sortiteAmbate(const CasoVento &caso, int colpi, const Estrazioni &archivio)
{
    std::vector<SortitaAmbata> sortite;
    const AmbateVento ambate = ambateVento(caso);
    // The window is draws storico+1 to storico+colpi, cut at the end of the archive. Case 100 with
    // colpi 18 looks at draws 101..118, and a hit in draw 103 has colpo 3.
    const int ultimo = std::min(static_cast<int>(archivio.size()), caso.storico + colpi);
    for (const int ruota : {RuotaTorino, RuotaVenezia})
        for (const int k : {1, 2}) {
            const int ambata = k == 1 ? ambate.prima : ambate.seconda;
            for (int d = caso.storico + 1; d <= ultimo; ++d) {
                const RecordEstrazione &e = archivio[static_cast<std::size_t>(d - 1)];
                for (int p = 1; p <= NumeriPerRuota; ++p)
                    if (e.numero(ruota, p) == ambata)
                        sortite.push_back({caso.storico, ruota, ambata, k, p, d - caso.storico});
            }
        }
    return sortite;
}

std::vector<CasoVento> casiPeriodo(const Estrazioni &archivio, PeriodoStorico periodo)
{
    std::vector<CasoVento> casi;
    const int ultimo = std::min(static_cast<int>(archivio.size()), periodo.ultimo);
    for (int d = std::max(1, periodo.primo); d <= ultimo; ++d) {
        const RecordEstrazione &e = archivio[static_cast<std::size_t>(d - 1)];
        const int t = e.numero(RuotaTorino, PosizioneCaso);
        const int v = e.numero(RuotaVenezia, PosizioneCaso);
        // The comparison is strict, so equal extracts give no case.
        if (t > v)
            casi.push_back({d, t, v});
    }
    return casi;
}

RicercaVento cercaVento(const ParametriVento &parametri, const Estrazioni &archivio, const IndiceMesi &indice)
{
    RicercaVento r;
    const std::optional<PeriodoStorico> periodo = PeriodoMetodo(indice, parametri.mesi);
    // No period, an empty archive or colpi below 1 give an empty RicercaVento, with its period and
    // dates at their defaults.
    if (!periodo || archivio.empty() || parametri.colpi < 1)
        return r;
    const int totale = static_cast<int>(archivio.size());
    r.periodo = {std::max(1, periodo->primo), std::min(totale, periodo->ultimo)};
    r.dataInizio = dataDi(archivio, r.periodo.primo);
    r.dataFine = dataDi(archivio, r.periodo.ultimo);
    // With 2000 draws and 18 colpi the limit is 1982: a case after it without a hit has not had
    // all its draws.
    r.limiteInGioco = totale - parametri.colpi;

    r.casi = casiPeriodo(archivio, r.periodo);

    // Newest case first, as the classes and the occurrences are filed.
    for (auto it = r.casi.rbegin(); it != r.casi.rend(); ++it) {
        const std::vector<SortitaAmbata> sortite = sortiteAmbate(*it, parametri.colpi, archivio);
        r.sortite.insert(r.sortite.end(), sortite.begin(), sortite.end());
        ClasseEsito c = ClasseEsito::Positivo;
        if (sortite.empty())
            c = it->storico > r.limiteInGioco ? ClasseEsito::InGioco : ClasseEsito::Negativo;
        r.classi[static_cast<std::size_t>(c)].push_back(*it);
    }
    // The classes were filled newest first; reversing them makes each oldest first, while sortite
    // keeps the newest case first.
    for (std::vector<CasoVento> &classe : r.classi)
        std::reverse(classe.begin(), classe.end());
    return r;
}

PrevisioneVento previsioneVento(const CasoVento &caso, const SincroniPeriodo &sincroni)
{
    const AmbateVento a = ambateVento(caso);
    const std::array<int, 3> s = sincroni.sincroni(a.prima, a.seconda);
    return {{a.prima, a.seconda, s[0], s[1], s[2]}};
}

std::array<std::pair<int, int>, 10> coppieLunghetta(const PrevisioneVento &previsione)
{
    std::array<std::pair<int, int>, 10> coppie;
    // Five numbers give 5 x 4 / 2 = 10 pairs, so k ends at 10, the size of the array.
    std::size_t k = 0;
    for (std::size_t i = 0; i < previsione.numeri.size(); ++i)
        for (std::size_t j = i + 1; j < previsione.numeri.size(); ++j)
            coppie[k++] = {previsione.numeri[i], previsione.numeri[j]};
    return coppie;
}

QString rigaCasoVento(const CasoVento &caso, const QString &data)
{
    // 5 + 1 + 10 + 1 + six 3-character fields + 4 brackets = 39 characters.
    return campoNumero(caso.storico, 5) + QLatin1Char(' ') + campoTesto(data, 10) + QLatin1Char(' ') + r3(RuotaTorino) +
           r3(RuotaVenezia) + r3(caso.torino) + QLatin1Char('(') + r3(PosizioneCaso) + QLatin1Char(')') + r3(caso.venezia) +
           QLatin1Char('(') + r3(PosizioneCaso) + QLatin1Char(')');
}

QString rigaSortitaAmbata(const SortitaAmbata &s)
{
    // The ambata is written twice because a hit is a drawn number equal to it; the line is 5 + 5 x
    // 3 = 20 characters.
    return campoNumero(s.storicoCaso, 5) + r3(s.ruota) + r3(s.ambata) + r3(s.ambata) + r3(s.posizione) + r3(PosizioneCaso);
}

QStringList righeCasi(const RicercaVento &r, const Estrazioni &archivio)
{
    QStringList righe;
    righe.reserve(static_cast<qsizetype>(r.casi.size()));
    for (const CasoVento &c : r.casi)
        righe << rigaCasoVento(c, dataDi(archivio, c.storico));
    return righe;
}

QStringList righeClasse(const RicercaVento &r, ClasseEsito c, const Estrazioni &archivio)
{
    QStringList righe;
    const std::vector<CasoVento> &casi = r.classe(c);
    righe.reserve(static_cast<qsizetype>(casi.size()));
    // The classes are stored oldest first, so reading them backwards lists them newest first.
    for (auto it = casi.rbegin(); it != casi.rend(); ++it)
        righe << rigaCasoVento(*it, dataDi(archivio, it->storico));
    return righe;
}

QStringList righeSortite(const RicercaVento &r)
{
    QStringList righe;
    righe.reserve(static_cast<qsizetype>(r.sortite.size()));
    // sortite runs with the newest case first; reading it backwards gives the last occurrence
    // found first.
    for (auto it = r.sortite.rbegin(); it != r.sortite.rend(); ++it)
        righe << rigaSortitaAmbata(*it);
    return righe;
}

} // namespace karvel::vento
