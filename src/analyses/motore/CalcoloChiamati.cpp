/*
 * Runs the called-numbers search over a range of capigioco and wheels and builds the work-file
 * records and summary lines. CalcolaChiamati checks the parameters, then in mode 2 finds every
 * pair's start with inizioPerFrequenza before any scan. It calls scansiona once per pair,
 * capogioco outer and wheel inner, and ranks the 90 counts into a RecordChiamati. Each summary
 * line's delay comes from the last sortita or from ritardoPrimaDelPeriodo. The summary lines can
 * later be re-sorted, written as fixed-width text and read back by position.
 */
#include "CalcoloChiamati.h"

#include "Campi.h"
#include "core/Dominio.h"
#include "core/RigheEstrazione.h"

#include <algorithm>
#include <numeric>

namespace karvel::chiamati
{

namespace
{

// Indexed by wheel number: entry 0 is empty so that 1..12 map straight to the wheel buttons.
const char *const Captions[] = {"",         "&BARI", "&CAGLIARI", "&FIRENZE", "&GENOVA",   "&MILANO", "&NAPOLI",
                                "&PALERMO", "&ROMA", "&TORINO",   "&VENEZIA", "NAZIONALE", "T&UTTE"};

QStringList avvisoParametri(const QString &riga1, const QString &riga2)
{
    return {riga1, riga2, QString()};
}

} // namespace

QString captionRuota(int ruota)
{
    // Any number outside 1..RuotaTutte yields an empty string instead of reading past the table.
    return ruota >= 1 && ruota <= RuotaTutte ? QString::fromLatin1(Captions[ruota]) : QString();
}

QString siglaRiepilogo(int ruota)
{
    if (ruota == RuotaNazionale)
        return QStringLiteral("RN");
    // Skips the leading '&' and keeps two letters: "&BARI" gives "BA". NAZIONALE has no '&', so it
    // is handled above.
    return captionRuota(ruota).mid(1, 2);
}

QString RigaRiepilogo::testo() const
{
    // Widths 3 + 1 + 6 + 4 + 4 + 5 give the 23 characters that leggiRigaRiepilogo reads back by
    // position.
    return aDestra(capogioco, 3) + QLatin1Char(' ') + siglaRiepilogo(ruota).leftJustified(6, QLatin1Char(' ')) +
           aDestra(frequenza, 4) + aDestra(ritardo, 4) + aDestra(record, 5);
}

RigaRiepilogo leggiRigaRiepilogo(const QString &riga)
{
    RigaRiepilogo r;
    // Each field is cut at the same offsets testo() writes it: capogioco 0..2, wheel 4..5,
    // frequency 10..13, delay 14..17, record in the last 5.
    r.capogioco = valoreNumerico(riga.left(3));
    // An abbreviation of no wheel is BARI's.
    r.ruota = std::max(ruotaDaSigla(QStringView(riga).mid(4, 2)), static_cast<int>(RuotaBari));
    r.frequenza = valoreNumerico(riga.mid(10, 4));
    r.ritardo = valoreNumerico(riga.mid(14, 4));
    r.record = valoreNumerico(riga.right(5));
    return r;
}

QByteArray RisultatoChiamati::fileLavoro() const
{
    // The buffer is zero-filled and sized for all records. Record k is written at offset k times
    // Lunghezza, so no records give an empty file.
    QByteArray out(static_cast<qsizetype>(record.size()) * RecordChiamati::Lunghezza, '\0');
    for (std::size_t k = 0; k < record.size(); ++k)
        record[k].scrivi(out.data() + static_cast<qsizetype>(k) * RecordChiamati::Lunghezza);
    return out;
}

QStringList avvisoNessunDato()
{
    return {QStringLiteral("Non è stato ricavato nessun dato."),
            QStringLiteral("Si consiglia di variare l'intervallo del periodo di analisi."), QString()};
}

QStringList avvisoOrdinamentoTutte()
{
    return {QStringLiteral("L'ordinamento dei numeri si può effettuare solo sui"),
            QStringLiteral("numeri selezionati appartenenti ad una singola ruota."), QString()};
}

QStringList avvisoAccessoArchivi(CausaErrore causa)
{
    if (causa == CausaErrore::Permesso)
        return {QStringLiteral("Riscontrati problemi di accesso agli archivi!"),
                QStringLiteral("Il programma non ha il permesso di scrivere nella sua cartella."),
                QStringLiteral("Per ovviare a questo problema bisogna eseguire Karvel con i privilegi di amministratore.")};
    // Every cause except Permesso gets this notice, with the cause's own text as its middle line.
    return {QStringLiteral("Il file di lavoro %1 non è stato scritto.").arg(FileLavoro), testoCausa(causa),
            QStringLiteral("I risultati del calcolo non possono essere mostrati.")};
}

int coppieDelCalcolo(const ParametriCalcolo &p)
{
    // All wheels multiply the pairs by NumeroRuote. A reversed range gives 0: capigioco 5..9 on
    // one wheel give 5 pairs.
    const int ruote = p.ruota == RuotaTutte ? NumeroRuote : 1;
    return std::max(0, p.capogiocoA - p.capogiocoDa + 1) * ruote;
}

Scansione scansiona(const MaschereEstrazioni &m, int c, int w, int iniziale, int finale, int dopoSortita, bool inclusi)
{
    Scansione r;
    if (c < 1 || c > 90 || iniziale < 1 || iniziale > m.conteggio())
        return r;
    // lower_bound needs each wheel's sortite list in ascending draw order.
    finale = std::min(finale, m.conteggio());
    const std::vector<int> &sortite = m.sortite(w, c);
    auto it = std::lower_bound(sortite.begin(), sortite.end(), iniziale);
    // The first draw is looked at even after the final one; its window is then empty.
    const int ultimoEsaminato = std::max(iniziale, finale);
    // Stops at the first sortita after the examined draws. The test on the next line still lets
    // only the initial draw through past the final one.
    while (it != sortite.end() && *it <= ultimoEsaminato) {
        const int s = *it;
        if (s > finale && s != iniziale)
            break;
        ++r.frequenza;
        r.ultima = s;
        Maschera finestra;
        // The window is the N draws after the sortita, cut at the final draw. OR-ing the masks
        // counts a number once per window even if it came out in several of its draws.
        for (int t = s + 1; t <= s + dopoSortita && t <= finale; ++t)
            finestra |= m.presenti(t, w);
        finestra.perOgni([&](int n) { ++r.conteggio[static_cast<std::size_t>(n)]; });
        // With N = 6 and sortite at 10, 13 and 20, "Inclusi" counts all three. "Esclusi" jumps to
        // draw 17 or later, so it counts only 10 and 20.
        const int prossima = inclusi ? s + 1 : s + dopoSortita + 1;
        it = std::lower_bound(it, sortite.end(), prossima);
    }
    return r;
}

int inizioPerFrequenza(const MaschereEstrazioni &m, int c, int w, int finale, int q, int dopoSortita, bool inclusi)
{
    const int primo = MaschereEstrazioni::primaEstrazione(w);
    if (finale < primo)
        return finale; // nothing of this wheel before the final draw: the scan looks at that draw alone
    int trovate = 0;
    // With Q = 0 the loop never runs and the period starts at the wheel's first draw.
    for (int s = finale; q > 0 && s >= primo; --s) {
        if (!m.presenti(s, w).contiene(c))
            continue;
        if (++trovate == q)
            return s;
        // Together with the loop's own decrement this skips N draws. With N = 6, Q = 2, F = 100
        // and c out at 100, 97 and 90, draws 99..94 are passed over, 97 is ignored and 90 is
        // returned.
        if (!inclusi)
            s -= dopoSortita;
    }
    return primo;
}

int ritardoPrimaDelPeriodo(const MaschereEstrazioni &m, int c, int w, int iniziale, int finale)
{
    const int primo = MaschereEstrazioni::primaEstrazione(w);
    // Searches back from the initial draw, clamped to the archive. If c was last out at draw 150
    // and F is 200, the delay is 50.
    for (int k = std::min(iniziale, m.conteggio()); k >= primo; --k)
        if (m.presenti(k, w).contiene(c))
            return finale - k;
    // Draws before the wheel's first draw are not counted: a period that ends
    // before it has a delay of 0.
    return std::max(0, finale - (primo - 1));
}

QStringList controllaParametri(const ParametriCalcolo &p, int conteggio)
{
    // The checks run in this order, and only the first that fails is reported.
    if (p.capogiocoDa < 1 || p.capogiocoDa > 90 || p.capogiocoA < 1 || p.capogiocoA > 90)
        return avvisoParametri(QStringLiteral("I numeri capogioco vanno scelti tra 1 e 90."),
                               QStringLiteral("Correggere l'intervallo dei numeri capogioco."));
    if (p.capogiocoDa > p.capogiocoA)
        return avvisoParametri(QStringLiteral("Il primo numero capogioco supera l'ultimo."),
                               QStringLiteral("Correggere l'intervallo dei numeri capogioco."));
    if (p.ruota < 1 || p.ruota > RuotaTutte)
        return avvisoParametri(QStringLiteral("Selezionare la ruota su cui effettuare la ricerca."), QString());
    if (p.dopoSortita < 1 || p.dopoSortita > 52)
        return avvisoParametri(QStringLiteral("Le estrazioni da analizzare dopo la sortita"),
                               QStringLiteral("del capogioco vanno da 1 a 52."));
    if (conteggio == 0)
        return avvisoParametri(QStringLiteral("L'archivio delle estrazioni è vuoto."),
                               QStringLiteral("Aggiornare l'archivio prima di eseguire l'analisi."));
    // Mode 2 computes its own start per pair, so its initial draw is not checked.
    const bool conIniziale = p.modo != ModoPeriodo::FrequenzaCapogioco;
    if (p.finale < 1 || p.finale > conteggio || (conIniziale && (p.iniziale < 1 || p.iniziale > conteggio)))
        return avvisoParametri(QStringLiteral("Il periodo da analizzare non contiene estrazioni."),
                               QStringLiteral("Scegliere le estrazioni iniziale e finale dall'archivio."));
    return {};
}

RisultatoChiamati CalcolaChiamati(const MaschereEstrazioni &m, const ParametriCalcolo &p, Avanzamento &progresso)
{
    RisultatoChiamati r;
    r.avviso = controllaParametri(p, m.conteggio());
    if (!r.avviso.isEmpty()) {
        r.esito = RisultatoChiamati::Esito::NonValido;
        return r;
    }
    const bool conIniziale = p.modo != ModoPeriodo::FrequenzaCapogioco;
    r.finale = p.finale;
    // In mode 2 this is overwritten per pair below. After the run it holds the last pair's start.
    r.iniziale = conIniziale ? p.iniziale : 0;
    std::vector<int> ruote;
    if (p.ruota == RuotaTutte)
        for (int w = 1; w <= NumeroRuote; ++w)
            ruote.push_back(w);
    else
        ruote.push_back(p.ruota);

    // All mode-2 starts are computed before any scan and kept in r.inizio for the caller.
    if (p.modo == ModoPeriodo::FrequenzaCapogioco)
        for (int c = p.capogiocoDa; c <= p.capogiocoA; ++c)
            for (int w : ruote)
                r.inizio[static_cast<std::size_t>(c)][static_cast<std::size_t>(w)] =
                    inizioPerFrequenza(m, c, w, p.finale, p.frequenzaCapogioco, p.dopoSortita, p.ripetutiInclusi);

    const int coppie = coppieDelCalcolo(p);
    bool trovata = false;
    for (int c = p.capogiocoDa; c <= p.capogiocoA; ++c) {
        for (int w : ruote) {
            if (p.modo == ModoPeriodo::FrequenzaCapogioco)
                r.iniziale = r.inizio[static_cast<std::size_t>(c)][static_cast<std::size_t>(w)];
            const Scansione s = scansiona(m, c, w, r.iniziale, p.finale, p.dopoSortita, p.ripetutiInclusi);
            // Once any pair has had a sortita this stays true. Only a run whose very first pair
            // has none is aborted; later empty pairs still get a record and a line.
            trovata = trovata || s.frequenza > 0;
            if (!trovata) {
                r.esito = RisultatoChiamati::Esito::NessunDato;
                r.avviso = avvisoNessunDato();
                r.record.clear();
                r.righe.clear();
                return r;
            }
            // Ranking: count descending, equal counts in ascending number order.
            std::array<int, 90> ordine;
            // Numbers 1..90 in order; the stable sort keeps this order among equal counts.
            std::iota(ordine.begin(), ordine.end(), 1);
            std::stable_sort(ordine.begin(), ordine.end(), [&s](int a, int b) {
                return s.conteggio[static_cast<std::size_t>(a)] > s.conteggio[static_cast<std::size_t>(b)];
            });
            RecordChiamati rec;
            rec.capogioco = static_cast<int16_t>(c);
            // The caption is cut or space-padded to exactly the 8 bytes of the record's wheel
            // field.
            rec.ruota = captionRuota(w).toLatin1().left(8).leftJustified(8, ' ');
            rec.frequenza = static_cast<int16_t>(s.frequenza);
            // The record's arrays are used from index 1, so rank i holds the number in place i-1
            // of the sorted order.
            for (std::size_t i = 1; i <= 90; ++i) {
                rec.numero[i] = static_cast<int16_t>(ordine[i - 1]);
                rec.conteggio[i] = static_cast<int16_t>(s.conteggio[static_cast<std::size_t>(ordine[i - 1])]);
            }
            rec.ultimaSortita = static_cast<int16_t>(s.ultima);
            r.record.push_back(rec);

            RigaRiepilogo riga;
            riga.capogioco = c;
            riga.ruota = w;
            riga.frequenza = s.frequenza;
            // With a sortita the delay counts from the last one: F = 500 and last sortita 493 give
            // 7.
            riga.ritardo = s.frequenza > 0 ? p.finale - s.ultima : ritardoPrimaDelPeriodo(m, c, w, r.iniziale, p.finale);
            // The record number is 1-based: the first pair's line points to record 1.
            riga.record = static_cast<int>(r.record.size());
            r.righe.push_back(riga);
            // The count goes up by one per pair, so the last call reports coppie of coppie.
            progresso.imposta(riga.record, coppie);
        }
    }
    return r;
}

void ordinaRiepilogo(std::vector<RigaRiepilogo> &righe, ChiaveOrdine chiave, bool decrescente)
{
    auto valore = [chiave](const RigaRiepilogo &r) {
        switch (chiave) {
        case ChiaveOrdine::Frequenza:
            return r.frequenza;
        case ChiaveOrdine::Ritardo:
            return r.ritardo;
        case ChiaveOrdine::Ordinale:
            // Ordinale falls through to the capogioco below.
            break;
        }
        return r.capogioco;
    };
    std::stable_sort(righe.begin(), righe.end(), [&](const RigaRiepilogo &a, const RigaRiepilogo &b) {
        // The stable sort leaves lines with equal keys in the order they had, so an earlier sort
        // decides their order.
        return decrescente ? valore(a) > valore(b) : valore(a) < valore(b);
    });
}

} // namespace karvel::chiamati
