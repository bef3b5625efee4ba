#include "Form74.h"

#include "methods/determinata_diabolica/motore/OmbraDD.h"
#include "widgets/Form04.h"

#include <QComboBox>
#include <QLocale>

namespace karvel
{

namespace
{

const QString NomeList1Shadow = QStringLiteral("List1Shadow");
const QString NomeList4Shadow = QStringLiteral("List4Shadow");
const QString NomeList5Shadow = QStringLiteral("List5Shadow");
const QString NomeList6Shadow[] = {QStringLiteral("List6Shadow(0)"), QStringLiteral("List6Shadow(1)"),
                                   QStringLiteral("List6Shadow(2)")};
const QString CasiTrovati = QStringLiteral("Casi trovati nel periodo:");
const QString CasiConAmbate = QStringLiteral("Casi con ambate sortite:");
const QString CasiInGioco = QStringLiteral("Casi in gioco:");
const QString CasiNegativi = QStringLiteral("Casi con esito negativo:");
const QString CasiPositivi = QStringLiteral("Casi con esito positivo:");

ConfigurazioneFinestraMetodo configurazioneDiabolica()
{
    ConfigurazioneFinestraMetodo c = configurazioneBase(Metodo::DeterminataDiabolica);
    c.descrizione = Form74::descrizioneDiabolica();
    c.testoPromemoria = QStringLiteral("STAMPA PROMEMORIA DI GIOCO");
    c.rigaPromemoria = QStringLiteral("Per sorte di ambata, ambo e ambetto giocare le seguenti sequenze:");
    c.listeNascoste = {
        {NomeList1Shadow, CasiTrovati, true},     {NomeList4Shadow, CasiConAmbate, true},
        {NomeList6Shadow[0], CasiInGioco, true},  {NomeList6Shadow[1], CasiNegativi, true},
        {NomeList6Shadow[2], CasiPositivi, true}, {NomeList5Shadow, QStringLiteral("Ambetti ultima coppia analizzata")}};
    c.secondoPulsanteAmministratore = false; // one button, Command6, shows the panel
    c.motore = true;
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

Form74::Form74(const CartellaProgramma &cartella, QWidget *parent) : FinestraMetodo(cartella, configurazioneDiabolica(), parent)
{
    resize(1260, 680);
}

ListaRighe *Form74::List1Shadow() const
{
    return listaNascosta(NomeList1Shadow);
}
ListaRighe *Form74::List4Shadow() const
{
    return listaNascosta(NomeList4Shadow);
}
ListaRighe *Form74::List5Shadow() const
{
    return listaNascosta(NomeList5Shadow);
}
ListaRighe *Form74::List6Shadow(int i) const
{
    return i >= 0 && i < 3 ? listaNascosta(NomeList6Shadow[i]) : nullptr;
}
QLabel *Form74::Label4() const
{
    return contatore(CasiTrovati);
}
QLabel *Form74::Label5() const
{
    return contatore(CasiConAmbate);
}
QLabel *Form74::Label7(int i) const
{
    switch (i) {
    case 0:
        return contatore(CasiInGioco);
    case 1:
        return contatore(CasiNegativi);
    case 2:
        return contatore(CasiPositivi);
    default:
        return nullptr;
    }
}

std::optional<LavoroMetodo> Form74::preparaRicerca()
{
    ParametriOmbraDD p;
    p.mesi = valoreMesi();
    p.colpi = valoreColpi();
    p.testoMesi = comboMesi()->currentText();
    p.separatoreDecimale = QLocale().decimalPoint().front();
    std::shared_ptr<const Estrazioni> a = archivio();
    IndiceMesi indice = indiceMesi();
    // Everything is checked before anything is computed or cleared: a refused
    // run leaves the window as it was and does not count as done.
    if (const std::optional<QString> errore = controllaParametriOmbraDD(p, *a, indice)) {
        avviso(this, QString(), *errore);
        if (p.colpi < 1 || p.colpi > MassimoColpiOmbraDD)
            comboColpi()->setFocus();
        else
            comboMesi()->setFocus();
        return std::nullopt;
    }
    return LavoroMetodo([p, a, indice](Avanzamento &avanzamento) {
        const RisultatoOmbraDD r = EseguiOmbraDD(p, *a, indice, avanzamento);
        RisultatoRicerca e;
        e.completata = true;
        e.listaGioco = r.giocate;
        e.schede[0] = r.statistica;
        e.schede[1] = r.analitica;
        e.schede[2] = {};
        e.listeNascoste[NomeList1Shadow] = r.casi;
        e.listeNascoste[NomeList4Shadow] = r.ambateSortite;
        e.listeNascoste[NomeList5Shadow] = r.ambettiUltimaCoppia;
        e.listeNascoste[NomeList6Shadow[0]] = r.casiInGioco;
        e.listeNascoste[NomeList6Shadow[1]] = r.casiNegativi;
        e.listeNascoste[NomeList6Shadow[2]] = r.casiPositivi;
        e.contatori[CasiTrovati] = QString::number(r.casi.size());
        e.contatori[CasiConAmbate] = QString::number(r.ambateSortite.size());
        e.contatori[CasiInGioco] = QString::number(r.casiInGioco.size());
        e.contatori[CasiNegativi] = QString::number(r.casiNegativi.size());
        e.contatori[CasiPositivi] = QString::number(r.casiPositivi.size());
        e.stato = r.testoStato;
        return e;
    });
}

} // namespace karvel
