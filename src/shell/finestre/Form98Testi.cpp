// The help texts of the forecasting methods shown by Form98.

#include "Form98.h"

#include <array>

namespace karvel
{

namespace
{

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

    // 6 OMBRA STEALTH
    R"(Metodo OMBRA STEALTH by Dovrenti, programmazione di Sarvelli (Karvel Software).

Il metodo ricava un'ambata, con la sua posizione di estrazione, da giocare su due ruote, 2 ambi e una lunghetta formata dai 4 numeri trovati. Sulle singole ruote si gioca per ambo e sorti superiori; sulla RUOTA NAZIONALE per ambo, ambetto e terno.

Parametri della ricerca:
- NUMERO SPIA: il numero da cui parte la ricerca, scelto liberamente dall'utente;
- COLPI DI GIOCO: le estrazioni di gioco (18 se non modificato);
- ANALISI PERIODO STORICO: i mesi da analizzare (60 se non modificato); questo parametro cambia soltanto le statistiche, non le previsioni.

Impostati i parametri, avviare la ricerca: i risultati compaiono in tre schede:
- "STATISTICA ANALITICA": gli esiti caso per caso;
- "CASI CON AMBATA SORTITA": i casi in cui l'ambata è uscita;
- "CASI CON AMBATA NON SORTITA": i casi in cui l'ambata non è uscita.)",

    // 7 OMBRA AMBO REALE
    R"(Metodo OMBRA AMBO REALE by Dovrenti, programmazione di Sarvelli (Karvel Software).

Il metodo ricava due ambate, ciascuna con la sua posizione di estrazione, da giocare su due ruote, e un ambo da giocare per ambo e ambetto sulle due ruote, su tutte le ruote e sulla RUOTA NAZIONALE.

Parametri della ricerca:
- COLPI DI GIOCO: le estrazioni di gioco (18 se non modificato);
- ANALISI PERIODO STORICO: i mesi da analizzare (24 se non modificato); questo parametro cambia soltanto le statistiche, non le previsioni.

Impostati i parametri, avviare la ricerca: i risultati compaiono in tre schede:
- "STATISTICA ANALITICA": gli esiti caso per caso;
- "CASI CON AMBATA SORTITA": i casi in cui l'ambata è uscita;
- "CASI CON AMBATA NON SORTITA": i casi in cui l'ambata non è uscita.)",

    // 8 OMBRA STEALTH DIAMETRALE GEMELLA
    R"(Metodo OMBRA STEALTH DIAMETRALE GEMELLA  by Dovrenti, programmazione di Sarvelli (Karvel Software).

Il metodo funziona come OMBRA STEALTH su due ruote fisse: ricava un'ambata con la sua posizione di estrazione, 2 ambi e una lunghetta formata dai 4 numeri trovati. I 2 ambi si giocano anche sulle ruote gemelle e diametrali delle due ruote del metodo.

Parametri della ricerca:
- NUMERO SPIA: il numero da cui parte la ricerca, scelto liberamente dall'utente;
- COLPI DI GIOCO: le estrazioni di gioco (18 se non modificato);
- ANALISI PERIODO STORICO: i mesi da analizzare (60 se non modificato).

Impostati i parametri, avviare la ricerca: i risultati compaiono in tre schede:
- "STATISTICA ANALITICA": gli esiti caso per caso;
- "CASI CON AMBATA SORTITA": i casi in cui l'ambata è uscita;
- "CASI CON AMBATA NON SORTITA": i casi in cui l'ambata non è uscita.)",

    // 9 OMBRA AMBO REALE DIAMETRALE GEMELLA
    R"(Metodo OMBRA AMBO REALE DIAMETRALE GEMELLA by Dovrenti, programmazione di Sarvelli (Karvel Software).

Il metodo ricava due numeri, ciascuno con la sua posizione di estrazione, su due ruote, e un ambo da giocare per ambo e ambetto sulle due ruote e sulle loro ruote gemelle e diametrali; si può giocare anche sulla RUOTA NAZIONALE.

Parametri della ricerca:
- COLPI DI GIOCO: le estrazioni di gioco (18 se non modificato);
- ANALISI PERIODO STORICO: i mesi da analizzare (24 se non modificato); questo parametro cambia soltanto le statistiche, non le previsioni.

Impostati i parametri, avviare la ricerca: i risultati compaiono in tre schede:
- "STATISTICA ANALITICA": gli esiti caso per caso;
- "CASI CON AMBATA SORTITA": i casi in cui l'ambata è uscita;
- "CASI CON AMBATA NON SORTITA": i casi in cui l'ambata non è uscita.)",

    // 10 VEnTO
    R"(Metodo VEnTO by Velastri, programmazione di Sarvelli (Karvel Software).

Il metodo ricava due ambate da giocare sulle ruote di TORINO e VENEZIA, con la quarta posizione di estrazione per l'ambata determinata, e una lunghetta di cinque numeri da giocare su TORINO e VENEZIA: la coppia delle ambate e tre numeri ricavati da un'analisi statistica.

Parametri della ricerca:
- COLPI DI GIOCO: le estrazioni di gioco (18 se non modificato);
- ANALISI PERIODO STORICO: i mesi da analizzare (60 se non modificato); in questo metodo il parametro cambia anche i tre numeri statistici della lunghetta.

Impostati i parametri, avviare la ricerca: i risultati compaiono in tre schede:
- "STATISTICA ANALITICA": gli esiti caso per caso;
- "CASI CON AMBATA SORTITA": i casi in cui l'ambata è uscita;
- "CASI CON AMBATA NON SORTITA": i casi in cui l'ambata non è uscita.)",
};

} // namespace

QString Form98::testo(int k)
{
    if (k < 0 || k >= NumeroTesti)
        return {};
    return QString::fromUtf8(Testi[static_cast<std::size_t>(k)]);
}

} // namespace karvel
