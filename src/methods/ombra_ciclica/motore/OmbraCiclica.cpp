/*
 * Replays the cases that the OMBRA search found and scores them. RipetiCasiCiclica walks the cases
 * newest first. For each case, CalcolaSestaCoppia derives a sixth pair from the 4th number of each
 * of the two wheels and rejects the case when the pair's first number shows up in a shadow pair
 * line. A valid case has the sixth pair's two numbers scored as ambate on the pair of wheels. Each
 * of the at most five shadow pairs is then joined with the sixth pair into a quartina, which
 * controllaQuartine scores over the next ColpiCiclica draws, once on the pair and once on the ten
 * wheels. The counters gathered across all cases fill the general tab, and the first case also
 * supplies the status text and the plays.
 */
#include "OmbraCiclica.h"

#include "core/Dominio.h"
#include "core/FileTesto.h"
#include "core/Metodi.h"
#include "methods/common/motore/IndiceMesi.h"
#include "methods/common/motore/RigaCaso.h"
#include "methods/common/motore/Trasformazioni.h"
#include "methods/ombra/motore/ParametriOmbra.h"

#include <algorithm>

namespace karvel
{

namespace
{

// Closes the block of each case in the tab for the pair and in the tab for all wheels.
const QString Separatore = QString(77, QLatin1Char('-'));
// Written in both tabs for a case whose sixth pair is rejected.
const QString NonValida = QStringLiteral("Condizione non valida.... :(");
// Indexed by the number of hits minus 2: two numbers of a quartina on one wheel make an ambo,
// three a terno, four a quaderna.
const std::array<QString, 3> Sorti{QStringLiteral("Ambo    : "), QStringLiteral("Terno   : "), QStringLiteral("Quaderna: ")};

QString nomeRuota10(int ruota)
{
    // The ten-character form is used as it comes, without the trimming captionCoppiaRuote applies;
    // the quartina lines put "dopo " straight after it.
    return NomiRuote(ruota, FormaNomiRuote::Dieci);
}

// A quartina: four numbers in ascending order and its line.
struct Quartina {
    std::array<int, 4> numeri{};
    QString riga;
};

Quartina quartinaDi(const CoppiaOmbra &coppia, const SestaCoppia &sesta)
{
    Quartina x;
    x.numeri = {coppia.minore, coppia.maggiore, sesta.primo, sesta.secondo};
    // Ascending order regardless of where each number came from, e.g. shadow pair 15, 51 and sixth
    // pair 80, 8 give 8, 15, 51, 80.
    std::sort(x.numeri.begin(), x.numeri.end());
    for (int i = 0; i < 4; ++i)
        x.riga += (i ? QStringLiteral("  - ") : QString()) + campoNumero(x.numeri[static_cast<std::size_t>(i)], 3);
    return x;
}

// The lines of the quartine won on `ruote` in the 12 draws after `storico`;
// counts each line by its kind. Returns whether any line was won.
bool controllaQuartine(const Estrazioni &archivio, int storico, const std::vector<Quartina> &quartine,
                       std::initializer_list<int> ruote, QStringList &righe, std::array<int, 3> &perSorte)
{
    bool vinta = false;
    // Every quartina is checked on every wheel in each of the 12 draws separately, so one quartina
    // can add several lines and counts, one for each wheel and draw where it scores.
    for (const Quartina &q : quartine)
        for (int c = 1; c <= ColpiCiclica; ++c) {
            const RecordEstrazione &e = estrazioneOZero(archivio, storico + c);
            for (const int w : ruote) {
                int h = 0;
                QString uscita;
                for (int s = 1; s <= NumeriPerRuota; ++s) {
                    const int n = e.numero(w, s);
                    for (const int x : q.numeri)
                        if (n != 0 && n == x) { // a draw not yet made holds zeros: no hit
                            ++h;
                            uscita += campoNumero(n, 2) + QLatin1Char('-');
                        }
                }
                // One hit on a wheel wins nothing, so no line is written and nothing is counted.
                if (h < 2)
                    continue;
                // With at least two hits the text ends in a dash, which becomes a space, e.g.
                // "15-51-" turns into "15-51 ".
                uscita.back() = QLatin1Char(' ');
                // Every count above four is capped: h = 2 gives 0 (ambo), h = 3 gives 1 (terno),
                // and 4 or more gives 2 (quaderna).
                const int sorte = std::min(h, 4) - 2;
                righe << Sorti[static_cast<std::size_t>(sorte)] + uscita + QStringLiteral("sortito sulla ruota di ") +
                             nomeRuota10(w) + QStringLiteral("dopo ") + QString::number(c) + QStringLiteral(" estrazioni.");
                ++perSorte[static_cast<std::size_t>(sorte)];
                vinta = true;
            }
        }
    return vinta;
}

} // namespace

QString captionCoppiaRuote(int coppia)
{
    // Pair k is wheels 2k-1 and 2k, e.g. pair 3 gives the trimmed names of wheels 5 and 6 joined
    // by " / ".
    if (coppia < 1 || coppia > 5)
        return {};
    return NomiRuote(2 * coppia - 1, FormaNomiRuote::Dieci).trimmed() + QStringLiteral(" / ") +
           NomiRuote(2 * coppia, FormaNomiRuote::Dieci).trimmed();
}

std::optional<QStringList> controllaParametriCiclica(const ParametriCiclica &parametri)
{
    if (parametri.coppiaRuote < 1 || parametri.coppiaRuote > 5)
        return QStringList{QString(), QStringLiteral("Selezionare la coppia di ruote su cui effettuare le giocate."), QString()};
    if (parametri.estrazioneScelta < 1 || parametri.estrazioneScelta > EstrazioneUltima)
        return QStringList{QString(), QStringLiteral("Selezionare l'estrazione da analizzare."), QString()};
    return std::nullopt;
}

SestaCoppia CalcolaSestaCoppia(const RecordEstrazione &caso, int ruotaA, int ruotaB, const std::vector<CoppiaOmbra> &coppieOmbra)
{
    SestaCoppia sesta;
    // A wheel outside 1..NumeroRuote reads as 0 instead of indexing the draw.
    const auto quarto = [&caso](int ruota) { return ruota >= 1 && ruota <= NumeroRuote ? caso.numero(ruota, 4) : 0; };
    const int qA = quarto(ruotaA);
    const int qB = quarto(ruotaB);
    const QString fA = Figura(qA);
    const QString fB = Figura(qB);
    sesta.righe << QStringLiteral("Quarto estratto:") + QString::number(qA) + QStringLiteral(" Figura: ") + fA
                << QStringLiteral("Quarto estratto:") + QString::number(qB) + QStringLiteral(" Figura: ") + fB;
    // The two figures are joined as text, not added. If the joined value is above 90, Fuori90
    // brings it back into range before Vertibile gives its partner.
    QString t = fA + fB;
    if (valoreNumerico(t) > 90)
        t = QString::number(Fuori90(valoreNumerico(t), ModoFuori90::Una));
    const QString v = Vertibile(t);
    // Both numbers are padded to 3, the layout of the shadow pair lines, so the text search below
    // compares like with like.
    const QString primo = campoTesto(t, 3);
    const QString secondo = campoTesto(v, 3);
    sesta.testo = primo + QStringLiteral("  - ") + secondo;
    // The numbers used for scoring are parsed back from the padded text.
    sesta.primo = valoreNumerico(primo);
    sesta.secondo = valoreNumerico(secondo);
    sesta.righe << QStringLiteral("Sesta coppia:") << sesta.testo;
    // The first number as the pair lines show it, looked for as text: a
    // one-digit number is also found after the dash of a pair like 15 - 51.
    for (const CoppiaOmbra &coppia : coppieOmbra)
        if (testoCoppiaOmbra(coppia).contains(primo))
            sesta.valida = false;
    return sesta;
}

RisultatoCiclica RipetiCasiCiclica(const ParametriCiclica &parametri, const Estrazioni &archivio,
                                   const std::vector<CoppiaOmbra> &coppieOmbra, const std::vector<CasoOmbra> &casiOmbra)
{
    RisultatoCiclica r;
    r.completata = true;
    // The same mapping as captionCoppiaRuote, e.g. pair 5 gives wheels 9 and 10.
    const int A = 2 * parametri.coppiaRuote - 1;
    const int B = 2 * parametri.coppiaRuote;
    const QString coppiaRuote = captionCoppiaRuote(parametri.coppiaRuote);
    r.captionScheda = QStringLiteral("STATISTICA SU ") + coppiaRuote;
    // This text stays only if casiOmbra is empty, because the first case replaces it.
    r.testoStato = QStringLiteral("RICERCA IN CORSO........");
    // At most the first five ranked pairs are kept, so each case has at most five quartine; these
    // same pairs decide the validity test.
    const std::vector<CoppiaOmbra> coppie(
        coppieOmbra.begin(), coppieOmbra.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(coppieOmbra.size(), 5)));
    for (const CoppiaOmbra &c : coppie)
        r.coppieOmbra << rigaCoppiaOmbra(c, parametri.mesi);
    for (const CasoOmbra &c : casiOmbra)
        r.casiOmbra << rigaCasoOmbra(c);
    ContatoriCiclica &n = r.contatori;
    QStringList &suCoppia = r.schede[0];
    QStringList &suTutte = r.schede[1];

    int previsione = 0;
    // Cases come newest first, so index 0 is the current case and previsione numbers the cases 1,
    // 2, ... in that order.
    for (std::size_t i = 0; i < casiOmbra.size(); ++i) {
        const bool corrente = i == 0;
        const int s = casiOmbra[i].storico;
        const RecordEstrazione &caso = estrazioneOZero(archivio, s);
        const QString data = caso.dataTesto();
        ++previsione;
        // The month comes from characters 3-4 of the date text and the year from characters 6-9.
        const QString titolo = QStringLiteral("Previsione n° ") + QString::number(previsione) +
                               QStringLiteral(" calcolata sulla ") + captionEstrazioneScelta(parametri.estrazioneScelta) +
                               QStringLiteral(" estrazione del mese di ") + nomeMeseMetodo(valoreNumerico(data.mid(3, 2))) +
                               QLatin1Char(' ') + data.mid(6, 4);
        for (QStringList *scheda : {&suCoppia, &suTutte})
            *scheda << titolo << QStringLiteral("Ambate in gioco:");

        const SestaCoppia sesta = CalcolaSestaCoppia(caso, A, B, coppie);
        // Both are overwritten on every case, so after the loop they hold the oldest case
        // replayed.
        r.sestaCoppia = sesta.righe;
        r.quartine.clear();
        const QString &S = sesta.testo;
        // This runs before the validity test. An invalid current case still sets the status and
        // the three ambata lines, but the continue below skips its quartine.
        if (corrente) {
            r.testoStato = QStringLiteral("Sequenze valide per il mese in corso. ") +
                           QStringLiteral("Giocare le quartine a partire dalla estrazione successiva al ") + data +
                           QStringLiteral(" per 12 colpi.");
            r.giocate << QStringLiteral("Per gioco di ambata:") << S << QStringLiteral("Per sorte di ambo e/o superiore:");
        }
        // An invalid case counts only in nonValide: no ambata and no quartina is checked for it.
        if (!sesta.valida) {
            ++n.nonValide;
            suCoppia << NonValida << Separatore;
            suTutte << NonValida << Separatore;
            continue;
        }
        ++n.valide;
        suCoppia << S;

        // The two numbers of the sixth pair for ambata on the two wheels: every hit.
        const int x1 = sesta.primo;
        const int x2 = sesta.secondo;
        // Every appearance counts: a number drawn on both wheels, or in several of the 12 draws,
        // adds one each time, and a 0 is skipped as in controllaQuartine.
        for (const int w : {A, B})
            for (int c = 1; c <= ColpiCiclica; ++c) {
                const RecordEstrazione &e = estrazioneOZero(archivio, s + c);
                for (int k = 1; k <= NumeriPerRuota; ++k) {
                    const int numero = e.numero(w, k);
                    if (numero == 0 || (numero != x1 && numero != x2))
                        continue;
                    suCoppia << QStringLiteral("Ambata: ") + campoNumero(numero, 2) +
                                    QStringLiteral(" estratta sulla ruota di ") + nomeRuota10(w) + QStringLiteral(" dopo ") +
                                    QString::number(c) + QStringLiteral(" estrazioni!");
                    ++n.ambateEstratte;
                }
            }

        // The quartine: each shadow pair with the sixth pair (fewer than five
        // pairs found, fewer quartine).
        suCoppia << QStringLiteral("Quartine in gioco:");
        suTutte << QStringLiteral("Quartine in gioco:");
        std::vector<Quartina> quartine;
        for (const CoppiaOmbra &coppia : coppie) {
            quartine.push_back(quartinaDi(coppia, sesta));
            const QString &riga = quartine.back().riga;
            r.quartine << riga;
            suCoppia << riga;
            suTutte << riga;
            if (corrente)
                r.giocate << riga;
        }

        // These are per-case counts by kind. esitiPositivi grows by the number of winning lines in
        // the case, while senzaEsito grows by one for each case with none.
        std::array<int, 3> vinteCoppia{};
        if (controllaQuartine(archivio, s, quartine, {A, B}, suCoppia, vinteCoppia)) {
            for (const int v : vinteCoppia)
                n.esitiPositivi += v;
        } else {
            suCoppia << QStringLiteral("Nessuna vincita :(");
            ++n.senzaEsito;
        }
        for (std::size_t k = 0; k < 3; ++k)
            n.coppia[k] += vinteCoppia[k];
        suCoppia << Separatore;

        // The ten traditional wheels 1..10. The return value is not needed here: n.tutte is
        // updated in place and no "no win" line is written in this tab.
        controllaQuartine(archivio, s, quartine, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, suTutte, n.tutte);
        suTutte << Separatore;
    }

    // The months are quoted as typed (testoMesi). The rest are the counters summed over every case
    // replayed.
    r.schede[2] << QStringLiteral("Analisi del metodo OMBRA CICLICA nel corso degli ultimi ") + parametri.testoMesi +
                       QStringLiteral(" mesi:")
                << QStringLiteral("Casistiche valide    : ") + QString::number(n.valide)
                << QStringLiteral("Casistiche non valide: ") + QString::number(n.nonValide)
                << QStringLiteral("Giocate sulle ruote di ") + coppiaRuote << QStringLiteral("Gioco per ambata:")
                << QStringLiteral("Ambate estratte: ") + QString::number(n.ambateEstratte)
                << QStringLiteral("Gioco per ambo e sorti superiori:")
                << QStringLiteral("Casistiche con esito positivo: ") + QString::number(n.esitiPositivi)
                << QStringLiteral("Casistiche con nessun esito  : ") + QString::number(n.senzaEsito)
                << QStringLiteral("Ambi    : ") + QString::number(n.coppia[0])
                << QStringLiteral("Terni   : ") + QString::number(n.coppia[1])
                << QStringLiteral("Quaderne: ") + QString::number(n.coppia[2]) << QStringLiteral("Giocate su TUTTE LE RUOTE")
                << QStringLiteral("Ambi    : ") + QString::number(n.tutte[0])
                << QStringLiteral("Terni   : ") + QString::number(n.tutte[1])
                << QStringLiteral("Quaderne: ") + QString::number(n.tutte[2]);
    return r;
}

QStringList PromemoriaGiocoCiclica(const QString &testoStato, const QString &coppiaRuote, const QStringList &listaGioco)
{
    const DescrizioneMetodo &m = descrizioneMetodo(Metodo::OmbraCiclica);
    QStringList r;
    // The all-wheels section drops the first three play lines (the ambata heading, the sixth pair
    // and the ambo heading), which leaves only the quartine.
    r << m.titolo + testoStato << QString() << QStringLiteral("Le previsioni ricavate sono le seguenti:") << QString()
      << QStringLiteral("Per sorte di ambata, ambo e superiori sulle ruote di ") + coppiaRuote + QLatin1Char(':') << listaGioco
      << QString() << QStringLiteral("Per sorte di ambo e superiori sul TUTTE LE RUOTE:") << listaGioco.mid(3) << QString()
      << rigaVersione() + m.codaPromemoria;
    return r;
}

} // namespace karvel
