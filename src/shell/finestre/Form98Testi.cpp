// The help texts of the forecasting methods shown by Form98.

#include "Form98.h"

#include <array>

namespace karvel
{

namespace
{

// What the texts of the windows with three tabs share after their opening:
// the parameters, how to use the window, the operative note.
const char *const ParametroSpia =
    R"(- NUMERO SPIA: il numero da cui parte la ricerca; si sceglie dall'elenco o si digita, liberamente: per esempio il proprio numero preferito, oppure il numero più frequente di un periodo.)";
// Parameter lines that testo() appends to texts 6..9; each constant is a single line with no
// leading newline, because the riga lambda there puts one in front. ParametroColpi goes into all
// four tails, between the optional NUMERO SPIA line and the months line.
const char *const ParametroColpi =
    R"(- COLPI DI GIOCO: (default 18) è il numero di estrazioni da prendere in considerazione, ai fini della analisi statistica, successivamente alla data di una previsione.)";
// Months line with a stated default of 60, chosen by the tails of texts 6 and 8; the constant
// below is the same line with a default of 24, chosen by texts 7 and 9.
const char *const ParametroMesi60 =
    R"(- ANALISI PERIODO STORICO: (default 60) il numero di mesi da prendere in considerazione per fini statistici. La variazione di questo valore non influisce sulla ricerca dei casi da giocare ma ha solo valore puramente statistico.)";
const char *const ParametroMesi24 =
    R"(- ANALISI PERIODO STORICO: (default 24) il numero di mesi da prendere in considerazione per fini statistici. La variazione di questo valore non influisce sulla ricerca dei casi da giocare ma ha solo valore puramente statistico.)";
// Usage block shared by texts 6..9; the raw string keeps its own line breaks, so it reaches the
// text box as written: the search command, the result list, and the three tabs with their
// contents.
const char *const UsoTreSchede = R"(Per avviare la ricerca eseguire il comando ESEGUI LA RICERCA.
Dopo una breve elaborazione dei dati, nella casella di riepilogo con sfondo verde chiaro bordata di giallo a sinistra vengono visualizzati i casi in gioco con i relativi numeri da porre in gioco.
Per visualizzare le vincite prodotte nel periodo in corso di gioco e quelle già chiuse si consultino i tab a destra.
Ci sono 3 diversi TAB che si evidenziano di giallo quando vengono selezionati con il mouse.
Tab: STATISTICA GENERALE:
Riporta la statistica generale di tutti i casi del periodo analizzato indicando in modo sintetico i risultati di ogni tipo di gioco.
Tab: CASI CON AMBATA SORTITA
Vengono visualizzate tutte le vincite per ogni tipo di gioco dei casi la cui ambata è sortita.
Tab: CASI CON AMBATA NON SORTITA
Vengono visualizzate tutte le vincite per ogni tipo di gioco dei casi la cui ambata non è sortita.)";
// Closing note, appended only when the tail entry's nota flag is set.
const char *const NotaOperativa =
    R"(Nota operativa: il numero di mesi da analizzare ha solo fini statistici e non modifica i numeri da giocare.)";

// The parts of text k (6..9) after its opening.
struct CodaTreSchede {
    // Whether the NUMERO SPIA line comes first in the tail.
    bool spia;
    // The months line of the tail, ParametroMesi60 or ParametroMesi24.
    const char *mesi;
    // Whether NotaOperativa closes the text, after a blank line.
    bool nota;
};

// Indexed by method number k, the same k that Form98 uses for its text boxes; declared with
// NumeroTesti elements, so an extra entry does not compile. Each entry starts with its title line,
// which the window turns bold. Entries 6..9 end with the heading of a parameter list and are
// completed by testo() with the parts above.
const std::array<const char *, Form98::NumeroTesti> Testi = {
    // 0 OMBRA
    R"(Metodo OMBRA (by Dovrenti, programmazione di Sarvelli (Karvel Software)

Il metodo ricava 5 coppie di numeri da giocare per ambata su due ruote scelte dal giocatore fra le 11 ruote del lotto.

Parametri della ricerca:
- la coppia di ruote da analizzare;
- l'estrazione del mese da analizzare: la prima, la seconda, la terza ... oppure l'ultima;
- i casi precedenti da esaminare (60 mesi se non modificati);
- le estrazioni analizzate dopo quella selezionata (9 se non modificate);
- la percentuale di esito positivo (la massima se non modificata).

Impostati i parametri, avviare la ricerca con il pulsante ESEGUI LA RICERCA.
Le 5 coppie trovate compaiono nella lista di colore verde chiaro in basso a sinistra. Scegliendo una coppia e un caso, la griglia grigia mostra le estrazioni analizzate con i numeri sortiti evidenziati in giallo.

Suggerimento: 60 mesi sono adatti a una valutazione di lungo periodo; per il breve periodo 12 mesi sono un buon punto di partenza.)",

    // 1 FANTASMA
    R"(Metodo FANTASMA (by Dovrenti, programmazione di Sarvelli (Karvel Software)

Il metodo si gioca a partire dalla seconda estrazione del mese sulle ruote di MILANO e NAPOLI, su TUTTE le ruote e sulla RUOTA NAZIONALE.

Il metodo fornisce:
- 2 ambate;
- fino a 6 numeri da abbinare a ciascuna ambata, per un totale di 12 ambi;
- una lunghetta formata da tutti i numeri trovati.

Il metodo non ha parametri: per avviare la ricerca basta premere il pulsante RICERCA.

I risultati compaiono in tre schede:
- "STATISTICHE SU MI-NA - RN": gli esiti sulle ruote di MILANO e NAPOLI e sulla RUOTA NAZIONALE;
- "STATISTICHE SU TUTTE": gli esiti su tutte le ruote;
- "STATISTICA GENERALE": il riepilogo degli ultimi 60 casi.)",

    // 2 OMBRA CICLICA
    R"(Metodo OMBRA CICLICA by Dovrenti, programmazione di Sarvelli (Karvel Software).

Il metodo ricava una coppia di numeri per ambata e 5 quartine per ambo e sorti superiori sulle due ruote scelte; le previsioni si possono giocare anche su tutte le ruote. Il gioco dura le 12 estrazioni successive.

Parametri della ricerca:
- una delle 5 coppie di ruote proposte;
- l'estrazione del mese da analizzare: la prima, la seconda ... oppure l'ultima;
- il periodo storico da analizzare (60 mesi se non modificato).

Impostati i parametri, avviare la ricerca: i risultati compaiono in tre schede:
- "STATISTICHE SU" seguita dalle due ruote scelte (ruota1/ruota2): gli esiti sulle due ruote;
- "STATISTICHE SU TUTTE": gli esiti su tutte le ruote (la RUOTA NAZIONALE non è considerata);
- "STATISTICA GENERALE": il riepilogo dei casi del periodo storico.)",

    // 3 OMBRA DETERMINATA DIABOLICA
    R"(Metodo OMBRA DETERMINATA DIABOLICA by Dovrenti, programmazione di Sarvelli (Karvel Software).

Il metodo ricava 2 ambate da giocare per estratto e per estratto determinato, ciascuna con la sua posizione di estrazione. Il gioco dura 25 estrazioni, se non modificato.

Parametri della ricerca:
- COLPI DI GIOCO: le estrazioni di gioco (25 se non modificato);
- ANALISI PERIODO STORICO: i mesi da analizzare (60 se non modificato); questo parametro cambia soltanto le statistiche, non le previsioni.

Impostati i parametri, avviare la ricerca: i risultati compaiono in due schede:
- "STATISTICA ANALITICA": gli esiti caso per caso;
- "STATISTICA GENERALE": il riepilogo degli esiti.)",

    // 4 OMBRA SOMMA
    R"(Metodo OMBRA SOMMA by Dovrenti, programmazione di Sarvelli (Karvel Software).

Il metodo ricava 2 ambate, ciascuna con la sua posizione di estrazione, e 2 oppure 4 numeri da abbinare alle ambate per il gioco dell'ambo sulle due ruote del metodo e su tutte le ruote; si gioca anche l'ambetto e una lunghetta formata da tutti i numeri trovati.

Parametri della ricerca:
- COLPI DI GIOCO: le estrazioni di gioco (18 se non modificato);
- ANALISI PERIODO STORICO: i mesi da analizzare (60 se non modificato); questo parametro cambia soltanto le statistiche, non le previsioni.

Impostati i parametri, avviare la ricerca: i risultati compaiono in due schede:
- "STATISTICA ANALITICA": gli esiti caso per caso;
- "STATISTICA GENERALE": il riepilogo degli esiti.)",

    // 5 OMBRA TEMPLARE
    R"(Metodo OMBRA TEMPLARE by Dovrenti, programmazione di Sarvelli (Karvel Software).

Il metodo ricava 2 ambate, ciascuna con la sua posizione di estrazione, e 2 ambi da giocare sulle due ruote del metodo e su tutte le ruote; si gioca anche l'ambetto e una lunghetta formata dai numeri trovati.

Parametri della ricerca:
- COLPI DI GIOCO: le estrazioni di gioco (18 se non modificato);
- ANALISI PERIODO STORICO: i mesi da analizzare (60 se non modificato); questo parametro cambia soltanto le statistiche, non le previsioni.

Impostati i parametri, avviare la ricerca: i risultati compaiono in due schede:
- "STATISTICA ANALITICA": gli esiti caso per caso;
- "STATISTICA GENERALE": il riepilogo degli esiti.)",

    // 6 OMBRA STEALTH; its parameters, the use of the window and the note are added by testo()
    R"(Metodo OMBRA STEALTH by Dovrenti, programmazione di Sarvelli (Karvel Software).

Metodo per gioco in coppia per estratto, estratto determinato, ambo, ambetto e terno.
Il metodo ricava:
- un'ambata da giocare per estratto semplice e/o determinato su due ruote;
- le posizioni dove giocare il numero trovato per gioco di ambata determinata;
- 2 ambi da giocare per ambo secco sulle due ruote che hanno prodotto la previsione e su TUTTE;
- gli stessi 2 ambi da giocare per ambetto sulle ruote fisse;
- una lunghetta formata dai 4 numeri calcolati, da giocare sulle ruote fisse per ambo e sorti superiori e sulla RUOTA NAZIONALE per ambo, ambetto e terno.

I parametri da inserire sono:)",

    // 7 OMBRA AMBO REALE; its parameters, the use of the window and the note are added by testo()
    R"(Metodo OMBRA AMBO REALE by Dovrenti, programmazione di Sarvelli (Karvel Software).

Metodo per gioco in coppia per estratto, estratto determinato, ambo e ambetto.
Il metodo ricava:
- 2 ambate da giocare per estratto semplice e/o determinato su due ruote;
- le posizioni dove giocare il numero della previsione per gioco di ambata determinata;
- un ambo da giocare per ambo secco e ambetto sulle due ruote che hanno prodotto la previsione, su TUTTE e sulla RUOTA NAZIONALE.

I parametri da inserire sono:)",

    // 8 OMBRA STEALTH DIAMETRALE GEMELLA; its parameters, the use of the window and the note are added by testo()
    R"(Metodo OMBRA STEALTH DIAMETRALE GEMELLA  by Dovrenti, programmazione di Sarvelli (Karvel Software).

Metodo per gioco in coppia per estratto, estratto determinato, ambo, ambetto e terno.
Il metodo ricava:
- un'ambata da giocare per estratto semplice e/o determinato su due ruote fisse;
- le posizioni dove giocare il numero trovato per gioco di ambata determinata;
- 2 ambi da giocare per ambo secco sulle due ruote che hanno prodotto la previsione e sulle loro ruote gemelle e diametrali;
- una lunghetta formata dai 4 numeri calcolati, da giocare sulle ruote fisse per ambo e sorti superiori e sulla RUOTA NAZIONALE per ambo, ambetto e terno.

I parametri da inserire sono:)",

    // 9 OMBRA AMBO REALE DIAMETRALE GEMELLA; its parameters, the use of the window and the note are added by testo()
    R"(Metodo OMBRA AMBO REALE DIAMETRALE GEMELLA by Dovrenti, programmazione di Sarvelli (Karvel Software).

Metodo per gioco in coppia per estratto, estratto determinato, ambo e ambetto.
Il metodo ricava:
- due numeri da giocare per estratto semplice e/o determinato su due ruote;
- le posizioni dove giocare il numero della previsione per gioco di ambata determinata;
- un ambo da giocare per ambo secco e ambetto sulle due ruote che hanno prodotto la previsione e sulle loro ruote gemelle e diametrali, e a recupero anche sulla Ruota Nazionale.

I parametri da inserire sono:)",

    // 10 VEnTO
    R"(Metodo VEnTO by Velastri, programmazione di Sarvelli (Karvel Software).

Il metodo ricava due ambate da giocare sulle ruote di TORINO e VENEZIA, con la quarta posizione di estrazione per l'ambata determinata, e una lunghetta di cinque numeri da giocare su TORINO e VENEZIA: la coppia delle ambate e tre numeri ricavati da un'analisi statistica.

Parametri della ricerca:
- COLPI DI GIOCO: le estrazioni di gioco (18 se non modificato);
- ANALISI PERIODO STORICO: i mesi da analizzare (60 se non modificato); in questo metodo il parametro cambia anche i tre numeri statistici della lunghetta.

Impostati i parametri, avviare la ricerca: i risultati compaiono in tre schede:
- "STATISTICA GENERALE:": il riepilogo degli esiti;
- "CASI CON AMBATA SORTITA": gli esiti dei casi in cui l'ambata è uscita;
- "CASI CON AMBATA NON SORTITA": gli esiti dei casi in cui l'ambata non è uscita.)",
};

} // namespace

// Builds the full help text of method k: the raw entry from Testi, plus, for k from 6 to 9, the
// tail described by the Code table.
QString Form98::testo(int k)
{
    // Out-of-range k returns an empty string before Testi is indexed.
    if (k < 0 || k >= NumeroTesti)
        return {};
    // The raw strings are decoded as UTF-8, so accented letters such as è reach the text box
    // intact.
    QString t = QString::fromUtf8(Testi[static_cast<std::size_t>(k)]);
    // Texts 0..5 and 10 are complete as written and returned unchanged.
    if (k < 6 || k > 9)
        return t;
    // One entry per text 6..9, read at k - 6: texts 6 and 8 take the spia line, 60 months and the
    // note; text 7 takes 24 months and the note without the spia line; text 9 takes 24 months with
    // neither spia line nor note.
    static const std::array<CodaTreSchede, 4> Code = {{{true, ParametroMesi60, true},
                                                       {false, ParametroMesi24, true},
                                                       {true, ParametroMesi60, true},
                                                       {false, ParametroMesi24, false}}};
    const CodaTreSchede &c = Code[static_cast<std::size_t>(k - 6)];
    // Appends a newline and then the part, so each part starts on its own line right after what t
    // already holds; fromUtf8 keeps the accents of the parts as for the entry.
    const auto riga = [&t](const char *parte) { t += QLatin1Char('\n') + QString::fromUtf8(parte); };
    if (c.spia)
        riga(ParametroSpia);
    // Worked for k = 7: the entry's last line, the parameter heading, is followed by the colpi
    // line, the 24-month line, a blank line, the usage block, another blank line and the note; k =
    // 9 stops after the usage block.
    riga(ParametroColpi);
    riga(c.mesi);
    // This bare newline plus the one riga adds leaves a blank line between the parameter lines and
    // the usage block.
    t += QLatin1Char('\n');
    riga(UsoTreSchede);
    if (c.nota) {
        // Same blank line between the usage block and the note.
        t += QLatin1Char('\n');
        riga(NotaOperativa);
    }
    return t;
}

} // namespace karvel
