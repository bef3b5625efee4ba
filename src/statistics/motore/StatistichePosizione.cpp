/*
 * Position statistics. CalcolaMatricePosizioni asks CalcolaRF for every position and wheel table
 * in one call and lays them out position-major; OrdinaMatrice, celleGriglia and celleRuota then
 * work on that matrix. CalcolaPosizioniNumero walks one number on one wheel by itself, keeping one
 * ContatoreRF per position and building a text line for each hit. The remaining helpers format the
 * year lists, draw lines and titles, and build settings record 88.
 */
#include "StatistichePosizione.h"

#include "TestoNumeri.h"
#include "core/RigheEstrazione.h"

#include <algorithm>

namespace karvel
{

MatricePosizioni CalcolaMatricePosizioni(const Estrazioni &archivio, int primo, int ultimo)
{
    ParametriRF comune;
    comune.primo = primo;
    comune.ultimo = ultimo;
    comune.mese = TuttiIMesi;
    // IntervalloIntero makes the historic delay count the whole gap, including the draw of the
    // hit.
    comune.regola = RegolaStorico::IntervalloIntero;
    std::vector<Bersaglio> bersagli;
    bersagli.reserve(NumeriPerRuota * NumeroRuote);
    // Targets are pushed position-major with the wheel inner, so the table index is k =
    // (p-1)*NumeroRuote + (w-1). The copy loop below fills m in this same order and must stay in
    // step with it.
    for (int p = 1; p <= NumeriPerRuota; ++p)
        for (int w = 1; w <= NumeroRuote; ++w)
            bersagli.push_back({w, p});
    const std::vector<TabellaRF> tabelle = CalcolaRF(archivio, comune, bersagli);
    MatricePosizioni m;
    std::size_t k = 0;
    for (auto &posizione : m)
        for (TabellaRF &t : posizione)
            t = tabelle[k++];
    return m;
}

void OrdinaMatrice(MatricePosizioni &matrice, int chiave)
{
    for (auto &posizione : matrice)
        for (TabellaRF &t : posizione)
            OrdinaTabella(t, chiave, OrdineNumeri::Decrescente);
}

std::array<StatisticaNumero, 5> celleGriglia(const MatricePosizioni &m, int posizione, int ruota)
{
    std::array<StatisticaNumero, 5> out{};
    // Coordinates out of range give five default-constructed rows.
    if (posizione < 1 || posizione > NumeriPerRuota || ruota < 1 || ruota > NumeroRuote)
        return out;
    const TabellaRF &t = tabellaPosizione(m, posizione, ruota);
    for (int j = 1; j <= 5; ++j)
        out[static_cast<std::size_t>(j - 1)] = t.riga(j);
    return out;
}

std::vector<StatisticaNumero> celleRuota(const MatricePosizioni &m, int posizione, int ruota, int chiave)
{
    std::vector<StatisticaNumero> out;
    if (posizione < 1 || posizione > NumeriPerRuota || ruota < 1 || ruota > NumeroRuote)
        return out;
    const TabellaRF &t = tabellaPosizione(m, posizione, ruota);
    for (int j = 1; j <= 90; ++j)
        out.push_back(t.riga(chiave == PerNumero ? 91 - j : j));
    return out;
}

QString nomePosizione(int posizione)
{
    return QStringLiteral("%1° estratto").arg(posizione);
}

QString testoAnnoPosizione(int anno)
{
    return QLatin1Char(' ') + QString::number(anno);
}

int annoCorretto(const QString &testo, bool finale, int ultimoAnno)
{
    // A year outside AnnoIniziale..ultimoAnno becomes the last year in the final list and
    // AnnoIniziale in the initial one.
    const int anno = valoreNumerico(testo);
    if (anno < AnnoIniziale || anno > ultimoAnno)
        return finale ? ultimoAnno : AnnoIniziale;
    return anno;
}

std::vector<QString> righeEstrazioniAnno(const IndiciArchivio &indici, int anno, bool discendente)
{
    return righeAnno(indici, anno, discendente, 0);
}

int storicoDaRigaPosizione(const QString &riga)
{
    // The last five characters, trimmed, must be all digits. A blank tail or a tail with any other
    // character gives 0.
    const QString coda = riga.right(5).trimmed();
    if (coda.isEmpty())
        return 0;
    for (const QChar c : coda)
        if (!c.isDigit())
            return 0;
    return valoreNumerico(coda);
}

ParametriAnalisi parametriNumeroPosizione(int ruota, int primo, int ultimo, int numero)
{
    ParametriAnalisi p;
    p.ruota = ruota;
    p.primo = primo;
    p.ultimo = ultimo;
    // Month, both I4 and I5, and the NAZIONALE field are written as 0. By the nazionaleConsiderata
    // rule, 0 means NAZIONALE is considered.
    p.mese = 0;
    p.primaDelMese = 0;
    p.dopoIlMese = 0;
    p.numero = numero;
    p.nazionale = 0;
    return p;
}

QString intestazionePosizioni()
{
    return QStringLiteral("Freq  Nr.Data estr. Rit");
}

ParametriAnalisi parametriPosizioni(const ParametriAnalisi &letti, int estrazioni)
{
    return parametriDiUnNumero(letti, estrazioni, NumeroRuote);
}

StatistichePosizioniNumero CalcolaPosizioniNumero(const Estrazioni &archivio, const ParametriAnalisi &parametri)
{
    StatistichePosizioniNumero out;
    const int ruota = parametri.ruota;
    const int numero = parametri.numero;
    // Only wheels up to NumeroRuote are accepted, so all wheels (RuotaTutte) is refused.
    if (ruota < 1 || ruota > NumeroRuote || numero < 1 || numero > 90)
        return out;
    out.calcolato = true;

    // One counter per position; the gap of a line is the distance from the
    // previous appearance at that position (from the start of the period).
    std::array<ContatoreRF, NumeriPerRuota> contatori{
        ContatoreRF(RegolaStorico::IntervalloIntero), ContatoreRF(RegolaStorico::IntervalloIntero),
        ContatoreRF(RegolaStorico::IntervalloIntero), ContatoreRF(RegolaStorico::IntervalloIntero),
        ContatoreRF(RegolaStorico::IntervalloIntero)};
    // ultima holds the counter of the last hit at each position, 0 before any. The first gap
    // therefore equals c.
    std::array<int, NumeriPerRuota> ultima{};
    for (PosizioneNumero &p : out.posizioni)
        p.righe << intestazionePosizioni();

    // This starts from the same point as CalcolaRitardi, so a NAZIONALE period ending before the
    // counting start visits nothing.
    const int inizio = inizioConteggio(ruota, parametri.primo);
    const int analizzate = std::max(parametri.ultimo - inizio + 1, 0);
    const int fine = std::min(parametri.ultimo, static_cast<int>(archivio.size()));
    for (int s = std::max(inizio, 1); s <= fine; ++s) {
        const RecordEstrazione &e = archivio[static_cast<std::size_t>(s - 1)];
        const int c = s - inizio + 1;
        for (int p = 1; p <= NumeriPerRuota; ++p) {
            if (e.numero(ruota, p) != numero)
                continue;
            const auto k = static_cast<std::size_t>(p - 1);
            contatori[k].sortita(numero, c);
            // The gap includes the draw of the hit. A previous hit at c 3 and this one at c 7 give
            // a gap of 4.
            const int gap = c - ultima[k];
            ultima[k] = c;
            PosizioneNumero &pos = out.posizioni[k];
            ++pos.frequenza;
            // Fields, right-aligned: frequency so far in 4, number in the year in 4, a blank, the
            // date padded or cut to 10, the gap in 4, and the storico in 15.
            pos.righe << aDestra(QString::number(pos.frequenza), 4) + aDestra(QString::number(e.numeroAnno), 4) +
                             QLatin1Char(' ') + e.dataTesto().leftJustified(10, QLatin1Char(' '), true) +
                             aDestra(QString::number(gap), 4) + aDestra(QString::number(s), 15);
        }
    }
    for (int p = 1; p <= NumeriPerRuota; ++p) {
        const auto k = static_cast<std::size_t>(p - 1);
        // The running count is replaced by the counter's figures, measured over analizzate draws
        // from the counting start.
        const StatisticaNumero figure = contatori[k].tabella(analizzate).riga(numero);
        PosizioneNumero &pos = out.posizioni[k];
        pos.frequenza = figure.frequenza;
        pos.ritardo = figure.ritardo;
        pos.ritardoStorico = figure.ritardoStorico;
        // Each list closes with the same header it opened with.
        pos.righe << intestazionePosizioni();
    }
    return out;
}

QString titoloPosizioniNumero(int numero, int ruota, const QString &dal, const QString &al)
{
    // For NAZIONALE the title uses "RUOTA NAZIONALE" instead of nomeRuota.
    const QString nome = ruota == RuotaNazionale ? QStringLiteral("RUOTA NAZIONALE") : nomeRuota(ruota);
    return QStringLiteral("Statistica del numero:") + str(numero) + QStringLiteral(" sulla ruota di ") + nome +
           QStringLiteral(" dal ") + dal + QStringLiteral(" al ") + al;
}

QStringList invertiRighe(const QStringList &righe)
{
    QStringList out;
    out.reserve(righe.size());
    for (auto it = righe.crbegin(); it != righe.crend(); ++it)
        out << it->leftJustified(LunghezzaRigaPosizioni, QLatin1Char(' '));
    return out;
}

} // namespace karvel
