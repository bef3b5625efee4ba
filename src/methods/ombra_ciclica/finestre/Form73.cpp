/*
 * Builds the OMBRA CICLICA window on top of FinestraMetodo: a radio group for the wheel pair, one
 * for the monthly draw, and a status label. Clicks store the button id in coppia_ and estrazione_.
 * preparaRicerca copies these and the months box into ParametriCiclica and returns a job that runs
 * EseguiCiclica and maps its result into the generic RisultatoRicerca: the plays, three tab texts,
 * four hidden lists and the status text. mostraRisultato then shows the status and, only for a
 * completed run, takes over the pair of that run for the first tab's caption and for the play
 * reminder.
 */
#include "Form73.h"

#include "core/ValoreNumerico.h"
#include "methods/common/motore/ReportMetodo.h"
#include "methods/ombra/motore/ParametriOmbra.h"
#include "methods/ombra_ciclica/motore/OmbraCiclica.h"
#include "widgets/Colori.h"
#include "widgets/Controlli.h"
#include "widgets/EtichettaCliccabile.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace karvel
{

namespace
{

// The work lists List2(0..3), at their own places in the configuration.
enum ListaCiclica : std::size_t { CoppieCiclica, QuartineCiclica, CasiCiclica, SestaCoppiaCiclica };
// The colpi handed to the OMBRA search; the replay itself follows each case for ColpiCiclica
// draws, not for this value.
constexpr int ColpiOmbra = 9;

// Three tabs, four hidden lists named List2(0..3) and the months title on top of the method's base
// configuration; the caption of tab 0 is replaced after each completed run.
ConfigurazioneFinestraMetodo configurazioneCiclica()
{
    ConfigurazioneFinestraMetodo c = configurazioneBase(Metodo::OmbraCiclica);
    c.schede = {{0, QStringLiteral("STATISTICA SU"), true},
                {1, QStringLiteral("STATISTICA SU TUTTE"), true},
                {2, QStringLiteral("STATISTICA GENERALE"), true}};
    c.schedaEsegui = 0;
    // The lists are pushed in index order, so list i carries the name List2(i) and matches
    // ListaCiclica value i in the result mapping below.
    for (int i = 0; i < 4; ++i)
        c.listeNascoste.push_back({QStringLiteral("List2(%1)").arg(i), {}, false});
    c.motore = true;
    c.titoloMesi = QStringLiteral("Numero mesi da considerare:");
    return c;
}

} // namespace

Form73::Form73(const CartellaProgramma &cartella, QWidget *parent) : FinestraMetodo(cartella, configurazioneCiclica(), parent)
{
    auto *ruote = new QGroupBox(QStringLiteral("&Ruote su cui effettuare le giocate:"));
    auto *grigliaRuote = new QGridLayout(ruote);
    grigliaRuote->addWidget(
        new QLabel(QStringLiteral("Selezionare la coppia di ruote su cui effettuare le previsioni delle giocate"), ruote), 0, 0,
        1, 2);
    auto *gruppoRuote = new QButtonGroup(this);
    // The button ids are the pair numbers 1..5 that coppia_ takes. Two columns: i = 1, 2 on row 1,
    // i = 3, 4 on row 2, and i = 5 alone on row 3, column 0.
    for (int i = 1; i <= 5; ++i) {
        auto *b = new QRadioButton(captionCoppiaRuote(i));
        b->setObjectName(QStringLiteral("Option1_%1").arg(i));
        gruppoRuote->addButton(b, i);
        grigliaRuote->addWidget(b, 1 + (i - 1) / 2, (i - 1) % 2);
        coppie_[static_cast<std::size_t>(i - 1)] = b;
    }
    // No pair is shown selected at opening, yet BARI / CAGLIARI is in force.
    connect(gruppoRuote, &QButtonGroup::idClicked, this, [this](int i) { coppia_ = i; });

    auto *mese = new QGroupBox(QStringLiteral("&Selezionare l'estrazione da analizzare:"));
    auto *grigliaMese = new QGridLayout(mese);
    grigliaMese->addWidget(
        new QLabel(QStringLiteral("Selezionare l'estrazione mensile da cui iniziare ad effettuare la ricerca"), mese), 0, 0, 1,
        3);
    auto *gruppoMese = new QButtonGroup(this);
    // Three columns, e.g. i = 7 goes to row 1 + 6 / 3 = 3, column 6 % 3 = 0; the ids are the
    // values estrazione_ takes.
    for (int i = 1; i <= EstrazioneUltima; ++i) {
        auto *b = new QRadioButton(captionEstrazioneScelta(i));
        b->setObjectName(QStringLiteral("Option2_%1").arg(i));
        gruppoMese->addButton(b, i);
        grigliaMese->addWidget(b, 1 + (i - 1) / 3, (i - 1) % 3);
        estrazioni_[static_cast<std::size_t>(i - 1)] = b;
    }
    // Here the checked button agrees with estrazione_'s initial 1, unlike the pair group above.
    estrazioni_[0]->setChecked(true);
    connect(gruppoMese, &QButtonGroup::idClicked, this, [this](int i) { estrazione_ = i; });

    // The status text: a few lines, wrapped, as long as the period's sentence.
    stato_ = new QLabel(this);
    stato_->setObjectName(QStringLiteral("Text1"));
    stato_->setWordWrap(true);
    stato_->setFrameShape(QFrame::Panel);
    stato_->setFrameShadow(QFrame::Sunken);
    stato_->setMargin(3);
    // Room for at least two lines of text plus the frame and the margin.
    stato_->setMinimumHeight(2 * stato_->fontMetrics().lineSpacing() + 8);
    stato_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    impostaSfondo(stato_, colori::Bianco);

    areaParametri()->addWidget(ruote);
    areaParametri()->addWidget(mese);
    areaParametri()->addWidget(stato_);
}

QRadioButton *Form73::Option1(int i) const
{
    // Any index outside 1..5 gives nullptr instead of reading past the array.
    return i >= 1 && i <= 5 ? coppie_[static_cast<std::size_t>(i - 1)] : nullptr;
}

QRadioButton *Form73::Option2(int i) const
{
    return i >= 1 && i <= EstrazioneUltima ? estrazioni_[static_cast<std::size_t>(i - 1)] : nullptr;
}

ListaRighe *Form73::List2(int i) const
{
    // Negative indexes give nullptr; every other index is handed on to listaNascosta.
    return i >= 0 ? listaNascosta(static_cast<std::size_t>(i)) : nullptr;
}

// Everything the job reads is captured by value: the parameters, and a shared pointer that keeps
// the archive alive for as long as the job exists, so later clicks do not reach a run already
// prepared.
std::optional<LavoroMetodo> Form73::preparaRicerca()
{
    ParametriCiclica p;
    p.coppiaRuote = coppia_;
    // Kept for mostraRisultato, so the results are labelled with the pair of this run and not with
    // a pair clicked while it runs.
    coppiaRicerca_ = coppia_;
    p.estrazioneScelta = estrazione_;
    p.testoMesi = comboMesi()->currentText();
    // The text is kept as typed for the heading of the general statistics; the number is what the
    // search uses.
    p.mesi = valoreNumerico(p.testoMesi);
    p.colpi = ColpiOmbra;
    std::shared_ptr<const Estrazioni> a = archivio();
    stato_->setText(QStringLiteral("RICERCA IN CORSO........"));
    return LavoroMetodo([p, a](Avanzamento &avanzamento) {
        const RisultatoCiclica r = EseguiCiclica(p, *a, avanzamento);
        RisultatoRicerca e;
        // A run that could not go ahead carries only its notice. completata stays false, so
        // mostraRisultato leaves the tab caption and the played pair as they were.
        if (!r.completata) {
            e.avviso = r.avviso;
            return e;
        }
        e.completata = true;
        e.listaGioco = r.giocate;
        for (int k = 0; k < 3; ++k)
            e.schede[k] = r.schede[static_cast<std::size_t>(k)];
        // Each work list goes to its ListaCiclica slot, the same index as its List2(i) name.
        e.listeNascoste[CoppieCiclica].righe = r.coppieOmbra;
        e.listeNascoste[QuartineCiclica].righe = r.quartine;
        e.listeNascoste[CasiCiclica].righe = r.casiOmbra;
        e.listeNascoste[SestaCoppiaCiclica].righe = r.sestaCoppia;
        // If the search listed no cases, this is still the in-progress text that RipetiCasiCiclica
        // starts with.
        e.stato = r.testoStato;
        return e;
    });
}

void Form73::mostraRisultato(const RisultatoRicerca &esito)
{
    FinestraMetodo::mostraRisultato(esito);
    // A search that could not run leaves the window as it was before: the
    // status of the last completed one.
    stato_->setText(risultato().stato.value_or(QString()));
    if (!esito.completata)
        return;
    // Only a completed run moves the played pair, so the caption and the reminder keep describing
    // the plays on display.
    coppiaGiocata_ = coppiaRicerca_;
    rinominaScheda(0, QStringLiteral("STATISTICA SU ") + captionCoppiaRuote(coppiaGiocata_));
}

QStringList Form73::righePromemoria() const
{
    // The plays are those of the last completed run: they are printed under its
    // status text and its pair of wheels even when another pair has been
    // chosen since.
    return PromemoriaGiocoCiclica(risultato().stato.value_or(QString()), captionCoppiaRuote(coppiaGiocata_), righeGioco());
}

void Form73::scriviReportStatistica()
{
    // The report heading is the method title followed directly by the statistics title.
    scriviReportSchede(metodo().titolo + QStringLiteral("Report statistica vincite:"));
}

} // namespace karvel
