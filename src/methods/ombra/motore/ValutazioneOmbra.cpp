/*
 * Evaluates the rules over the cases. contaEsiti takes each case draw from the case table and
 * collects the numbers of the ticked wheels in its play window. It then adds one to every (wheel,
 * position, increment) whose shadow number, or that number's Vertibile partner, is among them, and
 * traces the hits when a sink is set. regoleSoglia keeps the counts that reach a minimum.
 * numeriSulCasoRecente and apparizioniDelleCoppie then fill in each kept rule's N and appearance
 * total, which righeRegole writes into the List3, List4 and List5 lines.
 */
#include "ValutazioneOmbra.h"

#include "DettaglioOmbra.h"
#include "methods/common/motore/RigaCaso.h"
#include "methods/common/motore/Trasformazioni.h"

namespace karvel
{

namespace
{

// Vertibile of 1..90 by value; 0 elsewhere.
const std::array<int, 91> &partners()
{
    // Built once, on the first call; index 0 stays 0.
    static const std::array<int, 91> tabella = [] {
        std::array<int, 91> t{};
        for (int n = 1; n <= 90; ++n)
            t[static_cast<std::size_t>(n)] = valoreVertibile(n);
        return t;
    }();
    return tabella;
}

int partner(int n)
{
    // A number outside the valid range has partner 0.
    return numeroValido(n) ? partners()[static_cast<std::size_t>(n)] : 0;
}

// The played numbers of a draw: the five of each ticked wheel, in wheel order.
std::vector<int> numeriGiocati(const RecordEstrazione &e, const std::array<bool, 12> &ruote)
{
    // Every number is kept, valid or not; tracciaColpo skips the invalid ones when matching.
    std::vector<int> out;
    for (int w = 1; w <= NumeroRuote; ++w)
        if (ruote[static_cast<std::size_t>(w)])
            for (int p = 1; p <= 5; ++p)
                out.push_back(e.numero(w, p));
    return out;
}

// The text of Print #: a number between text items is a blank, the number and a blank.
QString numeroStampato(int n)
{
    // 7 prints as " 7 " and -1 as "-1 ": a negative number takes no leading blank.
    return (n < 0 ? QString() : QStringLiteral(" ")) + QString::number(n) + QLatin1Char(' ');
}

// The lines of one hit of rule (w, p, i) on the case in slot `capolista`.
void tracciaColpo(const TracciaOmbra &traccia, const Estrazioni &archivio, const ContestoOmbra &contesto, int capolista,
                  int primo, int ultimo, int ruota, int posizione, int incremento, int conteggio)
{
    // Scans the window's draws in order. In the first draw with a match, each matching number
    // gives three lines, with n's matches before the partner's. A summary line then closes the
    // hit, and later draws are not logged.
    const RecordEstrazione &caso = estrazioneVista(archivio, contesto, capolista);
    const int n = numeroOmbra(caso.numero(ruota, posizione), incremento);
    const int v = partner(n);
    for (int d = primo; d <= ultimo; ++d) {
        const std::vector<int> giocati = numeriGiocati(estrazioneVista(archivio, contesto, d), contesto.ruote);
        bool colpito = false;
        for (const int cercato : {n, v}) {
            for (const int x : giocati) {
                if (x != cercato || !numeroValido(x))
                    continue;
                colpito = true;
                QString riga1 = QStringLiteral("Estrazione capolista: ") + QString::number(capolista);
                // Pads to the next multiple of 14 characters and always adds at least one blank:
                // 25 characters become 28, and 28 become 42.
                riga1 = riga1.leftJustified((static_cast<int>(riga1.size()) / 14 + 1) * 14, QLatin1Char(' '));
                riga1 += QStringLiteral("Estrazione da analizzare: ");
                for (int q = 1; q <= 5; ++q)
                    riga1 += QLatin1Char(' ') + QString::number(caso.numero(ruota, q));
                riga1 += QStringLiteral(" Posizione: ") + QString::number(posizione) + QStringLiteral(" Incremento: ") +
                         QString::number(incremento);
                QString riga2 = QStringLiteral("Record: ") + QString::number(d) + QStringLiteral(" Stringa di numeri:");
                for (const int g : giocati)
                    riga2 += QLatin1Char(' ') + QString::number(g);
                const QString riga3 = QStringLiteral("Numeri in gioco: ") + QString::number(n) + numeroStampato(v) +
                                      QStringLiteral(" Estratto il ") + QString::number(x);
                traccia(riga1);
                traccia(riga2);
                traccia(riga3);
            }
        }
        if (colpito) {
            traccia(QStringLiteral("Ruota:") + numeroStampato(ruota) + QStringLiteral(" Posizione:") + numeroStampato(posizione) +
                    QStringLiteral(" Incremento:") + numeroStampato(incremento) + QStringLiteral("Frequenza:") +
                    numeroStampato(conteggio));
            traccia(QStringLiteral("--Fine riga--"));
            return;
        }
    }
}

// The appearances of every number on the play wheels in rows 1..colpi of a case's detail.
using Apparizioni = std::array<int, 91>;

Apparizioni apparizioniCaso(const Estrazioni &archivio, const ContestoOmbra &contesto, int numeroCaso, int storico)
{
    // Reads only the first two ticked wheels and counts each occurrence, so a number drawn on both
    // wheels in one row adds 2.
    Apparizioni a{};
    if (numeroCaso == contesto.mesi) // the newest case of a full period: its window lies after the archive
        return a;
    for (int r = 1; r <= contesto.colpi; ++r) {
        // A row past the draws seen reads as the draw estrazioneVista gives there.
        const RecordEstrazione &e = estrazioneVista(archivio, contesto, storico + r);
        for (const int ruota : contesto.ruoteGioco) {
            if (ruota == 0)
                continue;
            for (int p = 1; p <= 5; ++p) {
                const int x = e.numero(ruota, p);
                if (numeroValido(x))
                    ++a[static_cast<std::size_t>(x)];
            }
        }
    }
    return a;
}

} // namespace

NumeriUsciti numeriInGioco(const RecordEstrazione &estrazione, const std::array<bool, 12> &ruote)
{
    // Holds the set of valid numbers drawn on the ticked wheels; a repeated number is stored once.
    NumeriUsciti u;
    for (int w = 1; w <= NumeroRuote; ++w)
        if (ruote[static_cast<std::size_t>(w)])
            for (int p = 1; p <= 5; ++p) {
                const int x = estrazione.numero(w, p);
                if (numeroValido(x))
                    u.set(static_cast<std::size_t>(x));
            }
    return u;
}

ConteggiOmbra contaEsiti(const Estrazioni &archivio, const ContestoOmbra &contesto, const std::vector<int> &tabellaCasi,
                         const TracciaOmbra &traccia, Avanzamento &avanzamento)
{
    ConteggiOmbra conteggi;
    // Progress runs over slots 1..M+1, and the loop also stays inside the table.
    const int massimo = contesto.mesi + 1;
    for (int c = 1; c <= massimo && c < static_cast<int>(tabellaCasi.size()); ++c) {
        avanzamento.imposta(c, massimo);
        const int s = tabellaCasi[static_cast<std::size_t>(c)];
        if (s == 0)
            break;
        // The play window: the colpi draws after the case; the case numbered M
        // taken before the last draw's ordinal plays after the archive.
        int primo = s + 1;
        int ultimo = s + contesto.colpi;
        // Example: with M = 60, k = 1 and a last ordinal of 3, case 60's window moves to
        // totale+1..totale+12, wholly after the draws seen. The loop below then reads no draw, and
        // the case adds nothing.
        if (c == contesto.mesi && contesto.estrazioneScelta < contesto.ordinaleUltima) {
            primo = contesto.totale + 1;
            ultimo = contesto.totale + MassimoColpiOmbra;
        }
        NumeriUsciti usciti;
        // The window is clamped to draws 1..totale.
        for (int d = std::max(primo, 1); d <= std::min(ultimo, contesto.totale); ++d)
            usciti |= numeriInGioco(estrazioneVista(archivio, contesto, d), contesto.ruote);
        if (usciti.none())
            continue;
        std::array<bool, 91> colpito{};
        // Worked out once per case, so each of the 11 x 5 x 90 rules below is a lookup: n counts
        // when n or its partner came out.
        for (int n = 1; n <= 90; ++n)
            colpito[static_cast<std::size_t>(n)] =
                usciti.test(static_cast<std::size_t>(n)) || usciti.test(static_cast<std::size_t>(partner(n)));
        const RecordEstrazione &caso = estrazioneVista(archivio, contesto, s);
        for (int w = 1; w <= NumeroRuote; ++w)
            for (int p = 1; p <= 5; ++p) {
                const int base = caso.numero(w, p);
                for (int i = 1; i <= 90; ++i) {
                    const int n = numeroOmbra(base, i);
                    if (!numeroValido(n) || !colpito[static_cast<std::size_t>(n)])
                        continue;
                    // Each rule is visited once per case, so its count is the number of cases it
                    // hit.
                    conteggi.aggiungi(w, p, i);
                    // Traces only when a sink is set; the count passed is the rule's total
                    // including this case.
                    if (traccia)
                        tracciaColpo(traccia, archivio, contesto, s, primo, ultimo, w, p, i, conteggi.conteggio(w, p, i));
                }
            }
    }
    return conteggi;
}

// Gives N right-aligned in 3, then its Vertibile text in 3. Values 0..90 come from a table built
// once; others are formatted on each call.
QString testoNumeriOmbra(int numero)
{
    // Made once: every rule row shows a pair.
    static const std::array<QString, 91> testi = [] {
        std::array<QString, 91> t;
        for (int n = 0; n <= 90; ++n)
            t[static_cast<std::size_t>(n)] = campoNumero(n, 3) + campoTesto(Vertibile(n), 3);
        return t;
    }();
    if (numero >= 0 && numero <= 90)
        return testi[static_cast<std::size_t>(numero)];
    return campoNumero(numero, 3) + campoTesto(Vertibile(numero), 3);
}

RigheRegole righeRegole(const std::vector<RegolaTrovata> &regole, int mesi)
{
    // Gives "/M" left-aligned and cut to 3: M = 60 gives "/60", and M = 120 gives "/12".
    const QString coda = (QLatin1Char('/') + QString::number(mesi)).leftJustified(3, QLatin1Char(' '), true);
    RigheRegole out;
    out.risultato.reserve(static_cast<qsizetype>(regole.size()));
    out.coppie.reserve(static_cast<qsizetype>(regole.size()));
    out.frequenze.reserve(static_cast<qsizetype>(regole.size()));
    for (const RegolaTrovata &riga : regole) {
        const RegolaOmbra &r = riga.regola;
        // List3 takes this text as it is. List4 adds the pair. List5 adds the pair twice and then
        // the appearances in 4.
        const QString risultato = NomiRuote(r.ruota, FormaNomiRuote::Dieci) % campo(r.posizione, 3) % campo(r.incremento, 4) %
                                  u": " % campo(riga.conteggio, 3) % coda;
        const QString coppia = testoNumeriOmbra(riga.numero);
        out.coppie << risultato % coppia;
        out.frequenze << risultato % coppia % coppia % campo(riga.apparizioni, 4);
        out.risultato << risultato;
    }
    return out;
}

std::vector<RegolaTrovata> regoleSoglia(const ConteggiOmbra &conteggi, int minimo)
{
    std::vector<RegolaTrovata> regole;
    // Rules come out by wheel, then position, then increment; N and the appearances stay 0 until
    // the steps after.
    for (int w = 1; w <= NumeroRuote; ++w)
        for (int p = 1; p <= 5; ++p)
            for (int i = 0; i <= 90; ++i) {
                const int c = conteggi.conteggio(w, p, i);
                // A count of 1000 or more compares by its first three digits: 1234 compares as
                // 123.
                if (SogliaOmbra::conteggioMostrato(c) >= minimo)
                    regole.push_back({{w, p, i}, c});
            }
    return regole;
}

void numeriSulCasoRecente(const Estrazioni &archivio, const ContestoOmbra &contesto, std::vector<RegolaTrovata> &regole,
                          const CasoOmbra &recente)
{
    // Every rule reads the same newest case draw.
    const RecordEstrazione &caso = estrazioneVista(archivio, contesto, recente.storico);
    for (RegolaTrovata &r : regole)
        r.numero = numeroOmbra(caso.numero(r.regola.ruota, r.regola.posizione), r.regola.incremento);
}

void apparizioniDelleCoppie(const Estrazioni &archivio, const ContestoOmbra &contesto, std::vector<RegolaTrovata> &regole,
                            const std::vector<CasoOmbra> &casi)
{
    // Each case's draw and appearance table are computed once, then reused for every rule.
    struct Caso {
        const RecordEstrazione *estrazione;
        Apparizioni apparizioni;
    };
    std::vector<Caso> dati;
    dati.reserve(casi.size());
    for (const CasoOmbra &c : casi)
        dati.push_back(
            {&estrazioneVista(archivio, contesto, c.storico), apparizioniCaso(archivio, contesto, c.numero, c.storico)});
    for (RegolaTrovata &r : regole) {
        const RegolaOmbra &regola = r.regola;
        int totale = 0;
        for (const Caso &c : dati) {
            const int n = numeroOmbra(c.estrazione->numero(regola.ruota, regola.posizione), regola.incremento);
            if (!numeroValido(n))
                continue;
            // Example: if n came out twice in the case's window and its partner once, the rule
            // gains 3.
            totale += c.apparizioni[static_cast<std::size_t>(n)] + c.apparizioni[static_cast<std::size_t>(partner(n))];
        }
        r.apparizioni = totale;
    }
}

} // namespace karvel
