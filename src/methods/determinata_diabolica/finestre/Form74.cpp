/*
 * Builds Form74 on the shared case-run window FinestraCorsa. A panel table ties each list of a
 * run's result to a hidden list name, a caption and a RisultatoCorsa member.
 * configurazioneDiabolica adapts the common case-run configuration with the reminder texts, a
 * single administrator button and equal column weights. Every window and every run uses one shared
 * OmbraDeterminataDiabolica engine. The indexed accessors map 0..2 onto the three outcome lists
 * through EsitiDiabolica.
 */
#include "Form74.h"

#include "methods/determinata_diabolica/motore/OmbraDD.h"

namespace karvel
{

namespace
{

// The hidden panel: the cases, the ambata hits, the three outcome lists (the
// positive cases the third), the ambetti of the last case.
const PannelloCorsa PannelloDiabolica = {{
    {ListaCorsa::Casi, "List1Shadow", "Casi trovati nel periodo:", true, &RisultatoCorsa::casi},
    {ListaCorsa::AmbateSortite, "List4Shadow", "Casi con ambate sortite:", true, &RisultatoCorsa::ambateSortite},
    {ListaCorsa::CasiInGioco, "List6Shadow(0)", "Casi in gioco:", true, &RisultatoCorsa::casiInGioco},
    {ListaCorsa::CasiNegativi, "List6Shadow(1)", "Casi con esito negativo:", true, &RisultatoCorsa::casiNegativi},
    {ListaCorsa::CasiPositivi, "List6Shadow(2)", "Casi con esito positivo:", true, &RisultatoCorsa::casiPositivi},
    {ListaCorsa::AmbettiUltimaCoppia, "List5Shadow", "Ambetti ultima coppia analizzata", false,
     &RisultatoCorsa::ambettiUltimaCoppia},
    {ListaCorsa::Sequenza, nullptr, "", false, nullptr},
    {ListaCorsa::AmbiDaAnalizzare, nullptr, "", false, nullptr},
}};

// List6Shadow(0..2) and their counters Label7(0..2).
constexpr ListaCorsa EsitiDiabolica[] = {ListaCorsa::CasiInGioco, ListaCorsa::CasiNegativi, ListaCorsa::CasiPositivi};

// The method object holds no state of a run: one serves every run.
std::shared_ptr<const OmbraDeterminataDiabolica> metodoDiabolica()
{
    // A function-local static, built on the first call; later calls return the same object.
    static const auto metodo = std::make_shared<const OmbraDeterminataDiabolica>();
    return metodo;
}

ConfigurazioneFinestraMetodo configurazioneDiabolica()
{
    // The panel passed here is the same one the constructor hands to FinestraCorsa, so
    // configuration and window describe the same lists.
    ConfigurazioneFinestraMetodo c =
        configurazioneCorsa(Metodo::DeterminataDiabolica, Form74::descrizioneDiabolica(), PannelloDiabolica);
    c.testoPromemoria = QStringLiteral("STAMPA PROMEMORIA DI GIOCO");
    c.rigaPromemoria = QStringLiteral("Per sorte di ambata, ambo e ambetto giocare le seguenti sequenze:");
    c.secondoPulsanteAmministratore = false; // one button, Command6, shows the panel
    // The play list's lines are as wide as the tabs' ones.
    c.pesoSinistra = 1;
    c.pesoDestra = 1;
    return c;
}

} // namespace

QString Form74::descrizioneDiabolica()
{
    return QStringLiteral(
        "\n"
        "\n"
        "Metodo per gioco in coppia per estratto e estratto determinato.\n"
        "Il metodo ricava:\n"
        "- 2 ambate da giocare per estratto \n"
        "- le posizioni dove giocare le ambate trovate per gioco di ambata determinata.\n"
        "Si consiglia anche gioco ambo e ambetto su ruota fissa e su tutte.\n"
        "Durata della giocata: 25 estrazioni successive a quella che ha ricavato la coppia, o con un numero di "
        "estrazioni a discrezione dell'utente.\n"
        "\n"
        "Si gioca per le 25 estrazioni (default) successive a quella che ha ricavato la giocata o con una quantità a "
        "scelta dell'utente.\n"
        "\n"
        "I parametri da inserire sono:\n"
        "- COLPI DI GIOCO: (default 25) è il numero di colpi da prendere in considerazione, ai fini della analisi "
        "statistica, successivamente alla sortita di una previsione.\n"
        "- ANALISI PERIODO STORICO: (default 60) il numero di mesi da prendere in considerazione per fini statistici. "
        "La variazione di questo calore non influisce sulla ricerca dei casi da giocare ma ha solo valore puramente "
        "statistico se l'utente vuole vedere gli esiti della metodologia in un arco di tempo più o meno lungo.\n"
        "\n"
        "Per avviare la ricerca eseguire il comando ESEGUI LA RICERCA.\n"
        "Dopo una breve elaborazione dei dati, nella casella di riepilogo con sfondo verde chiaro bordata di giallo a "
        "sinistra vengono visualizzati i casi in gioco con i relativi numeri da porre in gioco.\n"
        "Per visualizzare le vincite prodotte nel periodo in corso di gioco e quelle già chiuse si consultino i tab a "
        "destra.\n"
        "Ci sono 2 diversi TAB che si evidenziano di giallo quando vengono selezionati con il mouse.\n"
        "Tab: STATISTICA ANALITICA:\n"
        "Vengono visualizzate tutte le vincite per gioco di ambata, ambata determinata, ambetto e ambo per ogni caso "
        "analizzato.\n"
        "Tab: STATISTICA GENERALE:\n"
        "Riporta la statistica generale di tutti i casi degli ultimi 60 mesi di gioco indicando in modo sintetico i "
        "risultati dei dati analizzati.");
}

Form74::Form74(const CartellaProgramma &cartella, QWidget *parent)
    : FinestraCorsa(
          cartella, [](const CartellaProgramma &) { return metodoDiabolica(); }, configurazioneDiabolica(), parent,
          PannelloDiabolica)
{
    statoPrimaDeiMesi();
    // The minimum period is read from the engine's format (3 months) rather than written here a
    // second time.
    periodoMinimo(metodoDiabolica()->formato().mesiMinimi);
    // Initial size in pixels: 1260 wide, 680 high.
    resize(1260, 680);
}

ListaRighe *Form74::List6Shadow(int i) const
{
    // Indices outside 0..2 return null instead of reading past the three entries of
    // EsitiDiabolica; 0 is in play, 1 negative, 2 positive.
    return i >= 0 && i < 3 ? lista(EsitiDiabolica[i]) : nullptr;
}

QLabel *Form74::Label7(int i) const
{
    // Same mapping as List6Shadow, for the counters; null outside 0..2.
    return i >= 0 && i < 3 ? contatore(EsitiDiabolica[i]) : nullptr;
}

} // namespace karvel
