/*
 * Builds Form72 on the plain FinestraMetodo. The configuration names three statistic tabs and two
 * hidden lists. preparaRicerca hands back a job that runs eseguiFantasma on a captured archive and
 * month index. The job then copies the forecast, the three tabs and the two work lists into the
 * search result. The reminder and the statistics report both use the caption text, which the
 * constructor sets from the last draw.
 */
#include "Form72.h"

#include "methods/common/motore/ReportMetodo.h"
#include "methods/fantasma/motore/Fantasma.h"

#include <QLabel>

namespace karvel
{

namespace
{

// The work lists, by their place in the configuration.
enum ListaFantasma : std::size_t { MesiFantasma, VerificaFantasma };

ConfigurazioneFinestraMetodo configurazioneFantasma()
{
    ConfigurazioneFinestraMetodo c = configurazioneBase(Metodo::Fantasma);
    c.descrizione = Form72::descrizioneFantasma();
    c.titoloRisultati = QStringLiteral("Verifica casistiche precedenti:");
    c.schede = {{0, QStringLiteral("STATISTICA SU MI - NA - RN"), true},
                {1, QStringLiteral("STATISTICA SU TUTTE"), true},
                {2, QStringLiteral("STATISTICA GENERALE"), true}};
    c.schedaEsegui = 0;
    c.listeNascoste = {{QStringLiteral("List1"), {}, false}, {QStringLiteral("List2(1)"), {}, false}};
    c.motore = true;
    return c;
}

} // namespace

QString Form72::descrizioneFantasma()
{
    return QStringLiteral(
        "Metodo per ricavare una previsione giocabile per il mese corrente.\n"
        "Si gioca a partire dalla seconda estrazione del mese.\n"
        "Ruote di gioco MILANO e NAPOLI.\n"
        "Ricava:\n"
        "- 2 ambate\n"
        "- almeno 12 ambi da giocare anche come ambetto\n"
        "- una lunghetta per gioco ambo, terno e/o giocate superiori.\n"
        "Si consiglia gioco di ambetto se si fa gioco di sole ruote secche di MILANO e NAPOLI.\n"
        "Gli abbinamenti si possono giocare anche a TUTTE per sorte di solo ambo.\n"
        "La lunghetta può essere giocata a recupero, oltre che su MILANO E NAPOLI, anche sulla RUOTA NAZIONALE.\n");
}

Form72::Form72(const CartellaProgramma &cartella, QWidget *parent) : FinestraMetodo(cartella, configurazioneFantasma(), parent)
{
    // back() needs at least one draw, so an empty archive shows no caption.
    if (!archivio()->empty())
        mostraDidascaliaGioco(didascaliaMeseFantasma(archivio()->back()));
}

ListaRighe *Form72::List2(int i) const
{
    // Index 0 is the play list; any other index gives the hidden verification list.
    return i == 0 ? listaGioco() : listaNascosta(VerificaFantasma);
}

ListaRighe *Form72::List1() const
{
    return listaNascosta(MesiFantasma);
}

std::optional<LavoroMetodo> Form72::preparaRicerca()
{
    // The job captures its own pointer to the archive and its own copy of the month index, so it
    // uses these even if the window's data change while it runs.
    std::shared_ptr<const Estrazioni> a = archivio();
    IndiceMesi indice = indiceMesi();
    return LavoroMetodo([a, indice](Avanzamento &avanzamento) {
        RisultatoFantasma r = eseguiFantasma(*a, indice);
        // Progress is set in one step, 1 of 1, only after the whole computation.
        avanzamento.imposta(1, 1);
        RisultatoRicerca e;
        e.completata = true;
        e.listaGioco = r.previsione;
        // Exactly three tabs are copied, matching the three in the configuration.
        for (int k = 0; k < 3; ++k)
            e.schede[k] = r.schede[static_cast<std::size_t>(k)];
        // Indexed by the ListaFantasma slots, so each hidden list receives its own rows.
        e.listeNascoste[MesiFantasma].righe = r.mesi;
        e.listeNascoste[VerificaFantasma].righe = r.previsioneUltimaVerifica;
        return e;
    });
}

QStringList Form72::righePromemoria() const
{
    // The caption text is passed first, then the play list's lines.
    return PromemoriaGiocoFantasma(testoDidascaliaGioco(), righeGioco());
}

void Form72::scriviReportStatistica()
{
    scriviReportSchede(metodo().titolo + testoDidascaliaGioco());
}

} // namespace karvel
