/*
 * Runs the whole OMBRA search on the first totale draws. It checks, in this order, the archive
 * size, the draw count, the wheels, the colpi, the months and the threshold, and the first failure
 * gives a refused or interrupted result. The month index then yields one case per month, and the
 * case draws go into the case table that contaEsiti counts over. The kept rules, any lowering of
 * the threshold, the pair numbers, the appearances and the ranking follow in that order. Last,
 * every list and caption is written into the result.
 */
#include "RicercaOmbra.h"

#include "ClassificaOmbra.h"
#include "DettaglioOmbra.h"
#include "ValutazioneOmbra.h"
#include "methods/common/motore/RigaCaso.h"
#include "methods/common/motore/Trasformazioni.h"

namespace karvel
{

namespace
{

// The month-index record whose month never stops the case loop.
constexpr int MeseSenzaArresto = 975;

// The third notice line is always empty, and every other field keeps its default, so nothing is
// computed.
RisultatoOmbra rifiutata(const QString &riga1, const QString &riga2)
{
    RisultatoOmbra r;
    r.esito = StatoRicercaOmbra::Rifiutata;
    r.avviso = {riga1, riga2, QString()};
    return r;
}

RisultatoOmbra interrotta()
{
    RisultatoOmbra r;
    r.esito = StatoRicercaOmbra::Interrotta;
    r.avviso = avvisoRicercaInterrotta();
    r.pulsanteAvviso = QStringLiteral("Ok!");
    return r;
}

// Cuts or pads the date text to exactly 10 characters and shows any NUL characters as blanks, so
// the case lines keep their columns.
QString dataCaso(const RecordEstrazione &e)
{
    QString data = e.dataTesto().leftJustified(10, QLatin1Char(' '), true);
    data.replace(QChar(0), QLatin1Char(' '));
    return data;
}

} // namespace

QStringList avvisoRicercaInterrotta()
{
    return {QStringLiteral("Esecuzione interrotta! Ricerca non possibile con questi parametri."),
            QStringLiteral("Restringere i parametri di ricerca o reimpostare i parametri di default:"),
            QStringLiteral("Mesi da analizzare = 60 e Numero colpi da analizzare = 9")};
}

RisultatoOmbra eseguiRicercaOmbra(const Estrazioni &archivio, const ParametriOmbra &parametri, Avanzamento &avanzamento)
{
    const int registrate = static_cast<int>(archivio.size());
    if (registrate == 0)
        return rifiutata(QStringLiteral("L'archivio non contiene estrazioni!"), QStringLiteral("Ricerca non possibile."));
    const int totale = parametri.estrazioni;
    // Only the first totale draws are searched, so the count must name draws the archive holds.
    if (totale < 1 || totale > registrate)
        return rifiutata(QStringLiteral("Numero di estrazioni da analizzare non valido!"),
                         QStringLiteral("Indicare un numero compreso tra 1 e %1.").arg(registrate));

    // The search sees draws 1..N only: later draws read as draws not yet held.
    const Estrazioni viste(archivio.begin(), archivio.begin() + totale);
    ContestoOmbra contesto;
    contesto.totale = totale;
    contesto.ordinaleUltima = viste.back().ordinaleMese;
    contesto.estrazioneScelta = std::clamp(parametri.estrazioneScelta, 1, EstrazioneUltima);

    // Every ticked wheel is counted, but only the first two in wheel order become play wheels;
    // three or more are refused just below.
    int ticked = 0;
    for (int w = 1; w <= NumeroRuote; ++w)
        if (parametri.ruote[static_cast<std::size_t>(w)]) {
            contesto.ruote[static_cast<std::size_t>(w)] = true;
            if (ticked < 2)
                contesto.ruoteGioco[static_cast<std::size_t>(ticked)] = w;
            ++ticked;
        }
    if (ticked == 0 || ticked > 2 || (ticked == 1 && !parametri.unaRuotaAmmessa))
        return rifiutata(QString(), QStringLiteral("Selezionare DUE ruote qualsiasi delle 11 previste!"));

    contesto.colpi = parametri.colpi;
    if (contesto.colpi < 1 || contesto.colpi > MassimoColpiOmbra)
        return rifiutata(QStringLiteral("Numero colpi non valido!"),
                         QStringLiteral("Selezionare un numero di colpi compreso tra 1 e %1.").arg(MassimoColpiOmbra));

    contesto.mesi = parametri.mesi;
    const IndiceMesi indice = costruisciIndiceMesi(viste);
    const int e = static_cast<int>(indice.size());
    const int k = contesto.estrazioneScelta;
    const bool ultima = k == EstrazioneUltima;
    // The current month is left out when it has not reached the chosen draw
    // yet; its last draw is never known while the month is open.
    const int primoMese = (ultima || contesto.ordinaleUltima < k) ? e - contesto.mesi : e - contesto.mesi + 1;
    // Example: with e = 100 months, M = 60 and k = 1, a last draw of ordinal 3 gives primoMese 41,
    // covering months 41..100. With k = 5, the ordinal 3 is below k and the start is 40. A start
    // below 1 means there are too few months for M.
    if (contesto.mesi < 1 || primoMese < 1)
        return interrotta();

    const SogliaOmbra &soglia = parametri.soglia;
    if (!soglia.leggibile || soglia.valore > contesto.mesi)
        return rifiutata(QStringLiteral("Percentuale minima di esito positivo non valida!"),
                         QStringLiteral("Selezionare un valore compreso tra 0 e %1.").arg(contesto.mesi));

    RisultatoOmbra r;
    r.indiceMesi = indice;
    // Slots run 0..M+1. Slot 0 stays unused, and the first slot left at 0 ends the cases for
    // contaEsiti.
    r.tabellaCasi.assign(static_cast<std::size_t>(contesto.mesi) + 2, 0);
    int c = 0;
    for (int i = primoMese; i <= e && c <= contesto.mesi; ++i) {
        const RecordIndiceMese &mese = indice[static_cast<std::size_t>(i - 1)];
        int l = 0;
        if (ultima) {
            // The last-draw search stops before the current month.
            if (i == e)
                break;
            if (mese.ultimo < mese.primo)
                continue; // the empty month before an archive that starts after January
            l = mese.ultimo;
        } else {
            // Takes the k-th draw of the month by index: a month starting at draw 1200 with k = 3
            // gives 1202.
            l = mese.primo + k - 1;
        }
        const RecordEstrazione &caso = estrazioneVista(viste, contesto, l);
        // When the draw found there has an ordinal below k, the month gives no case and the list
        // ends; only the month index MeseSenzaArresto is exempt.
        if (!ultima && caso.ordinaleMese < k && i != MeseSenzaArresto)
            break;
        ++c;
        r.elencoCasi.push_back({c, l, dataCaso(caso)});
        // Example: with M = 60, k = 1 and a last ordinal of 3, slot 60 holds totale instead of l.
        r.tabellaCasi[static_cast<std::size_t>(c)] = (c == contesto.mesi && k != contesto.ordinaleUltima) ? totale : l;
    }
    if (r.elencoCasi.empty())
        return interrotta();

    const ConteggiOmbra conteggi = contaEsiti(viste, contesto, r.tabellaCasi, parametri.traccia, avanzamento);
    const CasoOmbra &recente = r.elencoCasi.back();
    r.soglia = soglia.testo;
    r.regole = regoleSoglia(conteggi, soglia.minimo);

    // Automatic lowering: while fewer than five rows, one less at a time until
    // six or more, never below 0.
    if (r.regole.size() < 5) {
        // Each step reruns the selection on the same counts. From a typed 59, fewer than five
        // rules try 58, then 57, and so on. The text and row count of the last step tried are kept
        // even when six rows never come.
        for (int t = soglia.partenza - 1; t >= 0; --t) {
            r.soglia = soglia.testoAbbassata(t);
            r.regole = regoleSoglia(conteggi, soglia.minimoAbbassata(t));
            r.righeAbbassamento = static_cast<int>(r.regole.size());
            if (r.regole.size() >= 6)
                break;
        }
    }
    // Sets each rule's N from the newest case; righeRegole prints it beside the rule.
    numeriSulCasoRecente(viste, contesto, r.regole, recente);
    apparizioniDelleCoppie(viste, contesto, r.regole, r.elencoCasi);
    // The pairs and plays are taken from the ranking now; its score lines and its newest-first
    // cases are moved out below.
    ClassificaOmbra classifica = OrdinaRighe5(viste, contesto, r.regole, r.elencoCasi);
    r.classifica = std::move(classifica.coppie);
    r.giocateOmbra = std::move(classifica.giocate);

    // The lists.
    const int mesi = contesto.mesi;
    for (const CasoOmbra &caso : r.elencoCasi)
        r.casi << rigaCasoOmbra(caso);
    // The last line is the newest case, since the list runs oldest first and holds at least one
    // case.
    r.casoRecente = r.casi.back();
    RigheRegole righe = righeRegole(r.regole, mesi);
    r.righeRisultato = std::move(righe.risultato);
    r.righeCoppie = std::move(righe.coppie);
    r.righeFrequenze = std::move(righe.frequenze);
    r.casiPossibili = QStringLiteral("Casi possibili: ") + QString::number(r.righeRisultato.size());
    r.numeroFrequenze = QString::number(r.righeFrequenze.size());
    r.punteggi = std::move(classifica.punteggi);
    for (const CoppiaOmbra &coppia : r.classifica)
        r.coppie << rigaCoppiaOmbra(coppia, mesi);
    r.giocata = righeGiocata(r.giocateOmbra, mesi);
    r.elencoCasiRecenti = std::move(classifica.casiRecenti);
    for (const CasoOmbra &caso : r.elencoCasiRecenti)
        r.casiRecenti << rigaCasoOmbra(caso);

    QString ruote;
    for (int w = 1; w <= NumeroRuote; ++w)
        if (contesto.ruote[static_cast<std::size_t>(w)])
            ruote += NomiRuote(w, FormaNomiRuote::Dieci).trimmed() + QLatin1Char(' ');
    // The colpi appear as typed in their box, the newest date follows "dal" and the oldest follows
    // "al"; rigaGioco below prints the colpi as a number instead.
    r.didascalia = QStringLiteral("Alla ") + captionEstrazioneScelta(k) +
                   QStringLiteral(" estrazione del mese, giocando per estratto per ") + parametri.testoColpi +
                   QStringLiteral(" colpi, sulle ruota/e di ") + ruote + QStringLiteral(", dal ") + recente.data +
                   QStringLiteral(" al ") + r.elencoCasi.front().data + QStringLiteral(" risultano i seguenti numeri:");
    r.istruzioni =
        QStringLiteral("Selezionare una coppia di numeri nella casella di sinistra e scorrere con i tasti cursore o il mouse "
                       "le righe nella casella di destra per visualizzare i dettagli.");
    r.rigaGioco = QStringLiteral("Giocare per estratto per ") + QString::number(contesto.colpi) + QStringLiteral(" colpi.");
    r.contesto = contesto;
    r.esito = StatoRicercaOmbra::Completata;
    return r;
}

} // namespace karvel
