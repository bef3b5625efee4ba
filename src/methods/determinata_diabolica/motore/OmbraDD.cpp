#include "OmbraDD.h"

#include "methods/common/motore/CorsaMetodo.h"
#include "methods/common/motore/RigaCaso.h"
#include "methods/common/motore/StatisticheMetodo.h"
#include "methods/common/motore/Trasformazioni.h"

#include <algorithm>
#include <array>

namespace karvel
{

namespace
{

QString r3(int x)
{
    return campoNumero(x, 3);
}
QString r4(int x)
{
    return campoNumero(x, 4);
}
QString r5(int x)
{
    return campoNumero(x, 5);
}
QString nomeRuota10(int ruota)
{
    return NomiRuote(ruota, FormaNomiRuote::Dieci);
}

const QString FineRicercaGiocate = QStringLiteral("===========================FINE RICERCA==========================");
const QString FineRicercaAnalitica = QStringLiteral("==========================FINE RICERCA===========================");
const QString Barre = QStringLiteral("================");

struct Caso {
    int storico;
    int ruota;
    int p, q;   // positions of the pair, p < q
    int a1, a2; // the two ambate, a1 < a2
};

bool nellaRuota(const RecordEstrazione &e, int ruota, int numero)
{
    for (int s = 1; s <= NumeriPerRuota; ++s)
        if (e.numero(ruota, s) == numero)
            return true;
    return false;
}

} // namespace

std::optional<QString> controllaParametriOmbraDD(const ParametriOmbraDD &parametri, const Estrazioni &archivio,
                                                 const IndiceMesi &indice)
{
    if (archivio.empty() || indice.empty())
        return QStringLiteral("L'archivio non contiene estrazioni da analizzare.");
    const int mesiIndice = static_cast<int>(indice.size());
    if (parametri.mesi < 3 || parametri.mesi > mesiIndice)
        return QStringLiteral("Selezionare un periodo compreso tra 3 e %1 mesi.").arg(mesiIndice);
    if (parametri.colpi < 1 || parametri.colpi > MassimoColpiOmbraDD)
        return QStringLiteral("Selezionare un numero di colpi compreso tra 1 e %1.").arg(MassimoColpiOmbraDD);
    return std::nullopt;
}

AmbateOmbraDD ambateCaso(int f, int g)
{
    const int a1 = Fuori90(FigureAccostate(f, g), ModoFuori90::Una);
    return {a1, valoreVertibile(a1)};
}

RisultatoOmbraDD EseguiOmbraDD(const ParametriOmbraDD &parametri, const Estrazioni &archivio, const IndiceMesi &indice,
                               Avanzamento &progresso)
{
    RisultatoOmbraDD r;
    const int N = static_cast<int>(archivio.size());
    const int C = parametri.colpi;
    const std::optional<PeriodoStorico> periodo = PeriodoMetodo(indice, parametri.mesi);
    if (!periodo || N == 0 || C < 1 || C > MassimoColpiOmbraDD)
        return r;
    const int primo = std::max(1, periodo->primo);
    const int ultimo = std::min(N, static_cast<int>(periodo->ultimo));
    const auto estrazione = [&archivio](int storico) -> const RecordEstrazione & {
        return archivio[static_cast<std::size_t>(storico - 1)];
    };
    if (primo <= ultimo) {
        r.dataPrima = estrazione(primo).dataTesto();
        r.dataUltima = estrazione(ultimo).dataTesto();
    }

    // The cases: draws in order, wheels 1..11, positions p < q.
    std::vector<Caso> casi;
    for (int d = primo; d <= ultimo; ++d) {
        const RecordEstrazione &e = estrazione(d);
        for (int w = 1; w <= NumeroRuote; ++w)
            for (int p = 1; p < NumeriPerRuota; ++p)
                for (int q = p + 1; q <= NumeriPerRuota; ++q) {
                    const int f = e.numero(w, p);
                    const int g = e.numero(w, q);
                    if (f + g != 91)
                        continue;
                    const AmbateOmbraDD a = ambateCaso(f, g);
                    r.casi << r5(d) + r3(w) + r3(f) + QLatin1Char('(') + r3(p) + QLatin1Char(')') + r3(g) + QLatin1Char('(') +
                                  r3(q) + QLatin1Char(')') + r3(a.a1) + r3(a.a2);
                    casi.push_back({d, w, p, q, std::min(a.a1, a.a2), std::max(a.a1, a.a2)});
                }
    }

    ContatoriOmbraDD &n = r.contatori;
    n.perColpo.assign(static_cast<std::size_t>(C), 0);
    const int T = N - C;
    const int K = static_cast<int>(casi.size());
    int inGioco = 0;
    for (int k = 1; k <= K; ++k) {
        progresso.imposta(k, K);
        const Caso &caso = casi[static_cast<std::size_t>(k - 1)];
        const int d = caso.storico;
        const int fine = std::min(d + C, N); // last archived draw of the play window
        const QString data = estrazione(d).dataTesto();
        const QString h2 = QStringLiteral("Ruota in gioco : ") + nomeRuota10(caso.ruota);
        const QString h3 = QStringLiteral("Numeri in gioco: ") + r3(caso.a1) + QStringLiteral(" -") + r3(caso.a2);
        const QString h4 =
            QStringLiteral("Per ambata determinata giocare sulle posizioni:") + r3(caso.p) + QStringLiteral(" e") + r3(caso.q);
        r.analitica << Barre + QStringLiteral("Previsione n°") + r5(k) + QStringLiteral(" del ") + data + Barre << h2 << h3 << h4;

        // The ambata: a1 over the whole window first, then a2; one hit at most.
        bool sortita = false;
        for (const int ambata : {caso.a1, caso.a2}) {
            for (int j = d + 1; j <= fine && !sortita; ++j) {
                const int c = j - d;
                for (int s = 1; s <= NumeriPerRuota; ++s) {
                    if (estrazione(j).numero(caso.ruota, s) != ambata)
                        continue;
                    const bool determinata = s == caso.p || s == caso.q;
                    r.analitica << QStringLiteral("Ambata semplice   :") + r3(ambata) + QStringLiteral(" dopo") + r3(c) +
                                       QStringLiteral(" estrazioni.");
                    if (determinata) {
                        r.analitica << QStringLiteral("Ambata determinata:") + r3(ambata) + QStringLiteral(" dopo") + r3(c) +
                                           QStringLiteral(" estrazioni (") + QString::number(s) + QStringLiteral("a posizione).");
                        ++n.determinate;
                    } else {
                        ++n.semplici;
                    }
                    ++n.perColpo[static_cast<std::size_t>(c - 1)];
                    r.ambateSortite << r4(d) + r4(caso.ruota) + r4(ambata) + r4(ambata) + r4(s) +
                                           r4(ambata == caso.a1 ? caso.p : caso.q);
                    sortita = true;
                }
            }
            if (sortita)
                break;
        }

        const bool inCorso = d > T && !sortita;
        if (inCorso) {
            ++inGioco;
            r.giocate << Barre + QStringLiteral("Previsione n°") + r5(inGioco) + QStringLiteral(" del ") + data + Barre
                      << QStringLiteral("Previsione n°") + r5(inGioco) + QStringLiteral(" del ") + data << h2 << h3 << h4;
            r.casiInGioco << r4(d) + r4(caso.ruota) + r3(caso.a1) + QStringLiteral(" -") + r3(caso.a2) + r3(caso.p) +
                                 QStringLiteral(" e") + r3(caso.q);
            r.analitica << QStringLiteral("***** PREVISIONE IN CORSO *****");
        }
        const QString rigaChiusa = r4(d) + QLatin1Char(' ') + data + r4(caso.ruota) + r3(caso.a1) + QStringLiteral(" -") +
                                   r3(caso.a2) + r3(caso.p) + QStringLiteral(" e") + r3(caso.q);
        if (sortita) {
            ++n.positivi;
            r.casiPositivi << rigaChiusa;
        } else if (!inCorso) {
            ++n.negativi;
            r.casiNegativi << rigaChiusa;
        }

        // A pair (x, y) out together on any wheel, draw by draw.
        const auto cercaCoppia = [&](int x, int y, const QString &etichetta, int &suRuota, int &altrove) {
            for (int w2 = 1; w2 <= NumeroRuote; ++w2)
                for (int j = d + 1; j <= fine; ++j) {
                    const RecordEstrazione &e = estrazione(j);
                    if (!nellaRuota(e, w2, x) || !nellaRuota(e, w2, y))
                        continue;
                    const QString riga = etichetta + QString::number(x) + QLatin1Char('-') + QString::number(y) +
                                         QStringLiteral(" dopo") + r3(j - d) + QStringLiteral(" estrazioni su ") +
                                         nomeRuota10(w2);
                    r.analitica << riga;
                    if (inCorso)
                        r.giocate << riga;
                    ++(w2 == caso.ruota ? suRuota : altrove);
                }
        };
        cercaCoppia(caso.a1, caso.a2, QStringLiteral("Ambo              : "), n.ambiRuota, n.ambiAltrove);

        r.ambettiUltimaCoppia.clear();
        const std::vector<std::pair<int, int>> ambetti = ambettiCoppia(caso.a1, caso.a2);
        for (const auto &[x, y] : ambetti)
            r.ambettiUltimaCoppia << r3(x) + r3(y);
        for (const auto &[x, y] : ambetti)
            cercaCoppia(x, y, QStringLiteral("Ambetto           : "), n.ambettiRuota, n.ambettiAltrove);
    }

    r.giocate << FineRicercaGiocate;
    r.analitica << FineRicercaAnalitica;
    r.testoStato = testoGiocateValide(C);

    // STATISTICA GENERALE.
    const int chiuse = n.positivi + n.negativi;
    const int centPositivi = centesimiPercentuale(n.positivi, chiuse);
    const QChar sep = parametri.separatoreDecimale;
    QStringList &s = r.statistica;
    s << QStringLiteral("Previsioni calcolate nel periodo di ") + parametri.testoMesi + QStringLiteral(" mesi giocando")
      << QStringLiteral("per ") + QString::number(C) + QStringLiteral(" estrazioni successive a quella della previsione:")
      << QStringLiteral("Dal ") + r.dataPrima + QStringLiteral(" al ") + r.dataUltima + QStringLiteral(" sono state trovate:")
      << QStringLiteral("Previsioni totali           : ") + QString::number(K)
      << QStringLiteral("Previsioni in corso         : ") + QString::number(r.casiInGioco.size())
      << QStringLiteral("Previsioni chiuse           : ") + QString::number(chiuse)
      << QStringLiteral("Casi con ambata non sortita : ") + QString::number(n.negativi) + QStringLiteral(" su ") +
             QString::number(chiuse)
      << QStringLiteral("Percentuale esito positivo  : ") + testoPercentuale(centPositivi, sep) + QLatin1Char('%')
      << QStringLiteral("Percentuale esito negativo  : ") + testoPercentuale(10000 - centPositivi, sep) + QLatin1Char('%')
      << QStringLiteral("GIOCO D'AMBATA SEMPLICE E DETERMINATA:")
      << QStringLiteral("Totale ambate estratte      : ") + QString::number(n.semplici + n.determinate)
      << QStringLiteral("Ambate semplici estratte    : ") + QString::number(n.semplici)
      << QStringLiteral("Ambate determinate estratte : ") + QString::number(n.determinate);
    for (int c = 1; c <= C; ++c)
        if (const int volte = n.perColpo[static_cast<std::size_t>(c - 1)]; volte > 0)
            s << QStringLiteral("Sortite con ritardo") + r3(c) + QStringLiteral(": ") + QString::number(volte) +
                     QStringLiteral(" volte");
    s << QStringLiteral("GIOCO DI AMBO E AMBETTO:")
      << QStringLiteral("Ambi su ruota secca         : ") + QString::number(n.ambiRuota)
      << QStringLiteral("Ambi su tutte e Nazionale   : ") + QString::number(n.ambiAltrove)
      << QStringLiteral("Ambetti su ruota secca      : ") + QString::number(n.ambettiRuota)
      << QStringLiteral("Ambetti su tutte e Nazionale: ") + QString::number(n.ambettiAltrove);
    return r;
}

} // namespace karvel
