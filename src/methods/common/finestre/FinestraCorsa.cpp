/*
 * Builds the four hidden-panel tables of the case methods and drives one run. configurazioneCorsa
 * turns a table into the window's listeNascoste, and FinestraCorsa finds each ListaCorsa's place
 * in them with posizioneNelPannello; configuration, widget lookup and result filling all count
 * places the same way, so they agree. preparaRicerca reads and checks the parameters on the
 * interface thread, makes the observer and the method object, then returns a job that holds its
 * own copies. That job runs eseguiCorsa and spreads the RisultatoCorsa over the play list, the
 * layout's tabs and the panel places.
 */
#include "FinestraCorsa.h"

#include "ServiziMetodi.h"
#include "widgets/Form04.h"

#include <QComboBox>
#include <QLabel>
#include <QLocale>

namespace karvel
{

namespace
{

// Sequenza has no counter here and no lines from the run, so after a run its list is empty.
const PannelloCorsa PannelloStandard = {{
    {ListaCorsa::Casi, "List1Shadow(0)", "Casi trovati nel periodo:", true, &RisultatoCorsa::casi},
    {ListaCorsa::AmbateSortite, "List4Shadow(0)", "Casi con ambate sortite:", true, &RisultatoCorsa::ambateSortite},
    {ListaCorsa::CasiPositivi, "List4Shadow(1)", "Casi con esito positivo:", true, &RisultatoCorsa::casiPositivi},
    {ListaCorsa::CasiInGioco, "List6Shadow(0)", "Casi in gioco:", true, &RisultatoCorsa::casiInGioco},
    {ListaCorsa::CasiNegativi, "List6Shadow(1)", "Casi con esito negativo:", true, &RisultatoCorsa::casiNegativi},
    {ListaCorsa::Sequenza, "List1Shadow(1)", "Sequenza ultimo caso positivo trovato:", false, nullptr},
    {ListaCorsa::AmbiDaAnalizzare, "List5Shadow(1)", "Ambi da analizzare:", true, &RisultatoCorsa::ambiDaAnalizzare},
    {ListaCorsa::AmbettiUltimaCoppia, "List5Shadow(0)", "Ambetti ultima coppia analizzata", false,
     &RisultatoCorsa::ambettiUltimaCoppia},
}};

// The panel of the methods that file their cases by class; `sequenza` is the
// list under "Casi trovati per nr spia:" (nullptr: the panel has none).
constexpr PannelloCorsa pannelloPerClasse(const char *sequenza, QStringList RisultatoCorsa::*righeSequenza)
{
    // Unlike the standard table, CasiPositivi goes to List6Shadow(2), and the Sequenza entry takes
    // the caller's name and lines and shows a counter.
    return {{
        {ListaCorsa::Casi, "List1Shadow(0)", "Casi trovati nel periodo:", true, &RisultatoCorsa::casi},
        {ListaCorsa::AmbateSortite, "List4Shadow(0)", "Casi con ambate sortite:", true, &RisultatoCorsa::ambateSortite},
        {ListaCorsa::CasiPositivi, "List6Shadow(2)", "Casi con esito positivo:", true, &RisultatoCorsa::casiPositivi},
        {ListaCorsa::CasiInGioco, "List6Shadow(0)", "Casi in gioco:", true, &RisultatoCorsa::casiInGioco},
        {ListaCorsa::CasiNegativi, "List6Shadow(1)", "Casi con esito negativo:", true, &RisultatoCorsa::casiNegativi},
        {ListaCorsa::Sequenza, sequenza, "Casi trovati per nr spia:", true, righeSequenza},
        {ListaCorsa::AmbiDaAnalizzare, "List5Shadow(1)", "Ambi da analizzare:", true, &RisultatoCorsa::ambiDaAnalizzare},
        {ListaCorsa::AmbettiUltimaCoppia, "List5Shadow(0)", "Ambetti ultima coppia analizzata", false,
         &RisultatoCorsa::ambettiUltimaCoppia},
    }};
}
// Keeps the Sequenza list on the panel, but the run puts no lines in it.
const PannelloCorsa PannelloClassi = pannelloPerClasse("List1Shadow(1)", nullptr);
// With no name, Sequenza drops out of the panel and the lists after it move up one place:
// AmbiDaAnalizzare is entry 6 of the table but sits at place 5, after the five named entries
// before it.
const PannelloCorsa PannelloSpia = pannelloPerClasse(nullptr, nullptr);
const PannelloCorsa PannelloPrimiPerSpia = pannelloPerClasse("List1Shadow(1)", &RisultatoCorsa::casiPerSpia);

// Returns nothing both for a list the table lacks and for an entry without a name.
std::optional<std::size_t> posizioneNelPannello(const PannelloCorsa &pannello, ListaCorsa l)
{
    // The panel's lists are those of the entries with a name, in their order.
    std::size_t posizione = 0;
    for (const VocePannello &v : pannello) {
        if (v.lista == l)
            return v.nome ? std::optional(posizione) : std::nullopt;
        if (v.nome)
            ++posizione;
    }
    return std::nullopt;
}

} // namespace

const PannelloCorsa &pannelloStandard()
{
    return PannelloStandard;
}

const PannelloCorsa &pannelloClassi()
{
    return PannelloClassi;
}

const PannelloCorsa &pannelloSpia()
{
    return PannelloSpia;
}

const PannelloCorsa &pannelloPrimiPerSpia()
{
    return PannelloPrimiPerSpia;
}

ConfigurazioneFinestraMetodo configurazioneCorsa(Metodo metodo, const QString &descrizione, const PannelloCorsa &pannello)
{
    ConfigurazioneFinestraMetodo c = configurazioneBase(metodo);
    c.descrizione = descrizione;
    // The help text fills an empty description only when the help service is set; otherwise the
    // window gets no description box.
    if (c.descrizione.isEmpty() && serviziMetodi().testoAiuto)
        c.descrizione = serviziMetodi().testoAiuto(descrizioneMetodo(metodo).indiceAiuto);
    // Entries are pushed in table order, skipping those without a name, which is the same counting
    // posizioneNelPannello does; place n here is the list that position n names.
    for (const VocePannello &v : pannello)
        if (v.nome)
            c.listeNascoste.push_back({QString::fromLatin1(v.nome), QString::fromUtf8(v.caption), v.contatore});
    // motore is what lets aggiornaComandi enable ESEGUI LA RICERCA.
    c.motore = true;
    return c;
}

// pannello_ is kept as a reference, so the table passed must outlive the window; the four tables
// above are namespace-scope constants.
FinestraCorsa::FinestraCorsa(const CartellaProgramma &cartella, FabbricaMetodo fabbrica,
                             ConfigurazioneFinestraMetodo configurazione, QWidget *parent, const PannelloCorsa &pannello)
    : FinestraMetodo(cartella, std::move(configurazione), parent), fabbrica_(std::move(fabbrica)), pannello_(pannello)
{
}

std::optional<std::size_t> FinestraCorsa::posizione(ListaCorsa l) const
{
    return posizioneNelPannello(pannello_, l);
}

ListaRighe *FinestraCorsa::lista(ListaCorsa l) const
{
    const std::optional<std::size_t> p = posizione(l);
    return p ? listaNascosta(*p) : nullptr;
}

// The static empty list keeps the returned reference valid for a list the panel lacks or one that
// no run has filled yet.
const QStringList &FinestraCorsa::righe(ListaCorsa l) const
{
    static const QStringList nessuna;
    const std::optional<std::size_t> p = posizione(l);
    const auto it = p ? risultato().listeNascoste.find(*p) : risultato().listeNascoste.end();
    return it == risultato().listeNascoste.end() ? nessuna : it->second.righe;
}

QLabel *FinestraCorsa::didascalia(ListaCorsa l) const
{
    const std::optional<std::size_t> p = posizione(l);
    return p ? didascaliaNascosta(*p) : nullptr;
}

// A list whose entry has no counter holds nullptr among the base window's counters, so nullptr
// comes back for it too.
QLabel *FinestraCorsa::contatore(ListaCorsa l) const
{
    const std::optional<std::size_t> p = posizione(l);
    return p ? FinestraMetodo::contatore(*p) : nullptr;
}

void FinestraCorsa::lunghezzaRigaSelezionata(std::initializer_list<ListaCorsa> liste, ListaCorsa origine, QLabel *etichetta)
{
    // Nothing is connected when the origin list or the label is missing.
    ListaRighe *da = lista(origine);
    if (!da || !etichetta)
        return;
    // The label is each connection's context object, so the connection ends with it; the origin
    // list is read again at each click.
    for (const ListaCorsa l : liste)
        if (ListaRighe *w = lista(l))
            connect(w, &ListaRighe::clicked, etichetta, [da, etichetta] {
                const QString scelta = da->testoSelezionato();
                etichetta->setText(scelta.isNull() ? QStringLiteral("0") : QString::number(scelta.size()));
            });
}

std::shared_ptr<OsservatoreCorsa> FinestraCorsa::preparaOsservatore(QString *)
{
    return {};
}

std::optional<ParametriCorsa> FinestraCorsa::leggiParametri()
{
    ParametriCorsa p;
    p.mesi = valoreMesi();
    p.colpi = valoreColpi();
    p.testoMesi = comboMesi()->currentText();
    // Only the first character of the locale's decimal point is kept.
    p.separatoreDecimale = QLocale().decimalPoint().front();
    // Colpi below 1 move the focus to their box, months below the method's
    // shortest period end the run: both without a word.
    if (p.colpi < 1) {
        comboColpi()->setFocus();
        return std::nullopt;
    }
    if (p.mesi < mesiMinimi_) {
        // lasciaStatoRicerca stops EseguiRicerca from putting back the earlier status, so the text
        // shown before the months were read stays.
        if (statoPrimaDeiMesi_)
            lasciaStatoRicerca();
        return std::nullopt;
    }
    if (const std::optional<QString> errore = controllaCorsa(p, *archivio(), indiceMesi(), mesiMinimi_)) {
        // The focus goes to the colpi when they exceed MassimoColpiCorsa, and otherwise to the
        // months.
        avviso(this, QString(), *errore);
        (p.colpi > MassimoColpiCorsa ? comboColpi() : comboMesi())->setFocus();
        return std::nullopt;
    }
    return p;
}

std::optional<LavoroMetodo> FinestraCorsa::preparaRicerca()
{
    const std::optional<ParametriCorsa> letti = leggiParametri();
    if (!letti)
        return std::nullopt;
    const ParametriCorsa p = *letti;
    std::shared_ptr<const Estrazioni> a = archivio();
    IndiceMesi indice = indiceMesi();
    QString errore;
    // The observer is made on the interface thread before the method object; a non-empty error
    // stops the run before fabbrica_ is called.
    std::shared_ptr<OsservatoreCorsa> osservatore = preparaOsservatore(&errore);
    if (!errore.isEmpty()) {
        avviso(this, QString(), errore);
        return std::nullopt;
    }
    // fabbrica_ runs at every run, so a method that reads its settings record gets the current
    // one.
    std::shared_ptr<const MetodoCorsa> metodo = fabbrica_(cartella());
    // Raw pointers are enough here: the panel is one of the constant tables, and the layout
    // description is an entry of descrizioneLayout's static table.
    const PannelloCorsa *pannello = &pannello_;
    const DescrizioneLayout *layout = &descrizioneLayout(this->metodo().layout);
    // The job owns copies of the parameters and the month index and shares the archive, method and
    // observer. While it runs it reads nothing of the window.
    return LavoroMetodo([p, a, indice, metodo, osservatore, pannello, layout](Avanzamento &avanzamento) {
        const RisultatoCorsa r = eseguiCorsa(*metodo, p, *a, indice, osservatore.get(), avanzamento);
        RisultatoRicerca e;
        e.completata = r.completata;
        e.listaGioco = r.gioco;
        for (const SchedaLayout &s : layout->schede)
            e.schede[s.scheda.indice] = s.righe ? r.*(s.righe) : QStringList();
        for (const VocePannello &v : *pannello) {
            const std::optional<std::size_t> posto = posizioneNelPannello(*pannello, v.lista);
            if (!posto)
                continue;
            // Every named place gets an entry even when v.righe is null, so each panel list is
            // replaced after a run; a list with no source ends up empty and its counter shows 0.
            ListaRisultato &lista = e.listeNascoste[*posto];
            if (v.righe)
                lista.righe = r.*(v.righe);
            // The case table's counter tells the cases analysed, which a
            // method may choose among those listed.
            if (v.lista == ListaCorsa::Casi)
                lista.conteggio = r.statistiche.numeroCasi;
        }
        e.stato = r.stato;
        if (!r.avviso.isEmpty())
            e.avviso = {QString(), r.avviso, QString()};
        return e;
    });
}

} // namespace karvel
