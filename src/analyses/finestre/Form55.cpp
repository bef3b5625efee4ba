/*
 * Implements the combinations analysis window. The user picks up to MassimoNumeri numbers on a
 * board, the kinds of play, the search wheels and a period of draws. ANALIZZA then runs a
 * background scan that writes a sortite file and a list file into the program folder. The results
 * page reads the list file back into List2 and counts the combinations by size. A double click on
 * one combination starts a second background job, which builds that combination's table from the
 * sortite file, fills the two grids and writes a table file; mostraDiNuovo and scriviReport read
 * only that file. Most handlers return at once while esecuzione_ reports a run in progress. The
 * work files are deleted before each scan, on FINE and on closing.
 */
#include "Form55.h"

#include "ControlliAnalisi.h"

#include "core/Appunti.h"
#include "core/FileTesto.h"
#include "core/ValoreNumerico.h"
#include "widgets/Controlli.h"
#include "widgets/CorniceFinestra.h"
#include "widgets/EtichettaCliccabile.h"
#include "widgets/Form04.h"
#include "widgets/Immagini.h"
#include "widgets/PannelloAvanzamento.h"
#include "widgets/PulsantiAppunti.h"
#include "widgets/RegistroFinestre.h"
#include "widgets/TabelloneNumeri.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

namespace karvel
{

using namespace combinazioni;

namespace
{

// The line placed in List2 between the ordinary combinations and the ambetti. costruisciTabella
// ignores a double click on it.
const QString Separatore = QStringLiteral("----- AMBETTI: ------");

// The grids' column widths: the design's twips at 15 to the pixel.
constexpr int LarghezzeTabella[6] = {700 / 15, 1250 / 15, 2600 / 15, 1700 / 15, 2000 / 15, 1000 / 15};
constexpr int LarghezzeStatistiche[5] = {1400 / 15, 1400 / 15, 1000 / 15, 2000 / 15, 1500 / 15};

// Captions indexed by wheel number, with slot 0 empty, so wheel w takes CaptionRuote[w] in both
// wheel groups. The & marks the keyboard accelerator letter of each button.
const char *const CaptionRuote[13] = {
    "",         "&BARI", "&CAGLIARI", "&FIRENZE", "&GENOVA",          "&MILANO",        "&NAPOLI",
    "&PALERMO", "&ROMA", "&TORINO",   "&VENEZIA", "RUOTA NA&ZIONALE", "T&UTTE LE RUOTE"};

// Makes the sunken, bold, fixed-font box used to show a single value. The width is only a minimum,
// so the layout may widen it.
QLabel *casellaValore(QWidget *parent, int larghezza)
{
    auto *l = new QLabel(parent);
    l->setFont(fontFisso(9, true));
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setMinimumWidth(larghezza);
    return l;
}

// Zero-pads to three digits: 7 becomes "007" and 42 becomes "042". A number with more digits is
// not cut.
QString treCifre(int v)
{
    return QStringLiteral("%1").arg(v, 3, 10, QLatin1Char('0'));
}

// Creates the item only when the cell has none, selectable but not editable; later writes change
// only its text. clearContents deletes the items, so the next write after it creates them again.
void impostaCella(QTableWidget *g, int r, int c, const QString &t)
{
    auto *item = g->item(r, c);
    if (!item) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        g->setItem(r, c, item);
    }
    item->setText(t);
}

// The fifty cells of a sequence, ten a row; element i of `celle` is cell i.
QGridLayout *celleSequenza(QWidget *parent, const QString &nome, QSize dimensione, int punti, std::array<QLabel *, 51> &celle)
{
    auto *g = new QGridLayout;
    g->setSpacing(1);
    // Cells are numbered from 1, so slot 0 of celle is never written. Cell 11 goes to row 1,
    // column 0, and cell 50 to row 4, column 9.
    for (int i = 1; i <= MassimoNumeri; ++i) {
        auto *l = new QLabel(parent);
        l->setObjectName(nome.arg(i));
        l->setFixedSize(dimensione);
        l->setAlignment(Qt::AlignCenter);
        l->setFont(fontTesto(punti, true));
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        celle[static_cast<std::size_t>(i)] = l;
        g->addWidget(l, (i - 1) / 10, (i - 1) % 10);
    }
    return g;
}

// Builds a read-only table with single-cell selection, no row header and 18-pixel rows. larghezze
// must hold at least colonne widths.
QTableWidget *griglia(QWidget *parent, int colonne, const int *larghezze)
{
    auto *g = new QTableWidget(parent);
    g->setColumnCount(colonne);
    g->setFont(fontFisso(9));
    g->horizontalHeader()->setFont(fontFisso(9, true));
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(18);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setSelectionBehavior(QAbstractItemView::SelectItems);
    g->setWordWrap(false);
    g->setTextElideMode(Qt::ElideNone);
    int totale = 0;
    for (int c = 0; c < colonne; ++c) {
        g->setColumnWidth(c, larghezze[c]);
        totale += larghezze[c];
    }
    // The minimum width is the sum of the column widths plus 22 pixels, so all columns fit beside
    // the vertical scroll bar.
    g->setMinimumWidth(totale + 22);
    return g;
}

} // namespace

// Both pages are built before the last steps because segui needs picture1_, which the parameters
// page creates. caricamento then writes into combo1_, the board and the label1_ boxes that the
// builders registered.
Form55::Form55(const CartellaProgramma &cartella, QWidget *parent) : QDialog(parent), cartella_(cartella)
{
    setObjectName(QStringLiteral("Form55"));
    auto *layout = preparaFinestra(this, QStringLiteral("Analisi combinazioni"));
    frame3_[0] = costruisciParametri();
    frame3_[1] = costruisciRisultati();
    frame3_[1]->hide();
    layout->addWidget(frame3_[0], 1);
    layout->addWidget(frame3_[1], 1);
    picture1_->segui(esecuzione_);
    caricamento();
    dimensionaFinestra(this, QSize(1250, 700));
}

Form55::~Form55() = default;

// Board cells belong to tabellone_ and are found by the number they show.
EtichettaCliccabile *Form55::Label2(int n) const
{
    return tabellone_->cella(n);
}

// label1_ is a map keyed by the design index. It includes the negative keys -1 and -3 for the red
// year labels. An unregistered key gives nullptr, and the callers in this file pass only keys that
// the builders register.
QLabel *Form55::Label1(int i) const
{
    const auto it = label1_.find(i);
    return it == label1_.end() ? nullptr : it->second;
}

// The chosen numbers in the order their cells show them.
std::vector<int> Form55::sequenzaScelta() const
{
    std::vector<int> sequenza;
    // Walks the numbers upward, so the sequence is always in ascending order. It also stops at
    // MassimoNumeri entries.
    for (int n = 1; n <= NumeroMassimo && static_cast<int>(sequenza.size()) < MassimoNumeri; ++n)
        if (numeriScelti_[idx(n)])
            sequenza.push_back(n);
    return sequenza;
}

// Builds the parameters page: the board and the sequence cells, the kinds of play, the search
// wheels, the analysis wheel, the national-wheel choice, the period panel and the command row. It
// also creates tabellone_, picture1_ and the buttons that analizza and scansioneFinita enable and
// disable.
QWidget *Form55::costruisciParametri()
{
    auto *pagina = new QWidget(this);
    pagina->setObjectName(QStringLiteral("Frame3_0"));
    auto *v = new QVBoxLayout(pagina);
    v->setContentsMargins(0, 0, 0, 0);
    auto *riga = new QHBoxLayout;
    riga->setSpacing(10);

    // The board and the sequence.
    auto *sequenza = riquadroStatistiche(QString(), pagina);
    auto *vs = new QVBoxLayout(sequenza);
    auto *titoloTabellone = etichettaTesto(QStringLiteral("&Inserire la sequenza di numeri da analizzare:"), sequenza, true);
    vs->addWidget(titoloTabellone);
    tabellone_ = new TabelloneNumeri(sequenza);
    titoloTabellone->setBuddy(tabellone_);
    tabellone_->impostaColori(colori::GrigioChiaro, colori::GrigioChiaro);
    vs->addWidget(tabellone_);
    connect(tabellone_, &TabelloneNumeri::numeroCliccato, this, &Form55::clicNumero);
    vs->addLayout(celleSequenza(sequenza, QStringLiteral("Label17_%1"), QSize(28, 20), 9, label17_));
    auto *conta = new QHBoxLayout;
    label8_[0] = casellaValore(sequenza, 30);
    label8_[0]->setObjectName(QStringLiteral("Label8_0"));
    conta->addWidget(label8_[0]);
    conta->addWidget(etichettaTesto(QStringLiteral("numeri selezionati."), sequenza));
    conta->addStretch();
    command9_ = pulsanteComando(QStringLiteral("AZZERA TUTTO"), sequenza, 110, 26);
    connect(command9_, &QPushButton::clicked, this, &Form55::AzzeraSequenza);
    conta->addWidget(command9_);
    vs->addLayout(conta);
    auto *note = new PulsantiAppunti(cartella_, sequenza);
    // The notes dialog's answer goes to incollaAppunti, which merges only on button 1. Any other
    // button of the bar clears the notes after a confirmation.
    note->impostaAzione([this](int i) {
        if (i == 0)
            incollaAppunti(mostraAppunti(this, cartella_, QStringLiteral("INCOLLA")));
        else
            cancellaAppuntiConConferma(this, cartella_);
    });
    command8_ = {note->CommandAppunti(0), note->CommandAppunti(1)};
    auto *barra = new QHBoxLayout;
    const std::vector<QPushButton *> scorciatoie =
        analisi::aggiungiScorciatoie(barra, this, cartella_,
                                     {{Finestra::Form80, Icona::FrequenzeRitardi, "Frequenze e ritardi"},
                                      {Finestra::Form03, Icona::Calendario, "Calendario delle estrazioni"}});
    // Copies every shortcut button that aggiungiScorciatoie returned into cmdShortCut_, so the
    // array needs room for all of them.
    std::copy(scorciatoie.begin(), scorciatoie.end(), cmdShortCut_.begin());
    barra->addStretch();
    barra->addWidget(note);
    vs->addLayout(barra);
    vs->addStretch();
    riga->addWidget(sequenza);

    // Kinds and wheels.
    auto *centro = new QVBoxLayout;
    auto *giocate = riquadroStatistiche(QStringLiteral("&Giocate:"), pagina);
    auto *gg = new QGridLayout(giocate);
    gg->setVerticalSpacing(2);
    const char *tipi[7] = {"&AMBETTO", "&1 AMBATA", "&2 AMBO", "&3 TERNO", "&4 QUADERNA", "&5 CINQUINA", "&6 TUTTE"};
    for (int i = 0; i <= 6; ++i) {
        auto *c = new QCheckBox(QString::fromLatin1(tipi[i]), giocate);
        c->setObjectName(QStringLiteral("Check1_%1").arg(i));
        c->setFont(fontTesto(9, true));
        check1_[idx(i)] = c;
        // AMBETTO sits alone in row 0, and the six numbered kinds fill two columns below it. For
        // example, kind 1 is at (1,0), kind 2 at (1,1) and kind 6 at (3,1).
        gg->addWidget(c, i == 0 ? 0 : (i - 1) / 2 + 1, i == 0 ? 0 : (i - 1) % 2);
    }
    // ambettoAttivo_ stores -1 when the box is checked and 0 when it is not. analizza and
    // tabelleRisultati compare it with -1.
    connect(check1_[0], &QCheckBox::toggled, this, [this](bool si) { ambettoAttivo_ = si ? -1 : 0; });
    // Kind 6 starts checked. analizza passes the six flags through applicaTipi and writes its
    // answer back into the boxes.
    check1_[6]->setChecked(true);
    centro->addWidget(giocate);

    auto *ricerca = riquadroStatistiche(QStringLiteral("&Selezionare la ruota/e su cui effettuare la ricerca:"), pagina);
    auto *gr = new QGridLayout(ricerca);
    gr->setVerticalSpacing(2);
    for (int w = 1; w <= RuotaTutte; ++w) {
        auto *c = new QCheckBox(QString::fromLatin1(CaptionRuote[w]), ricerca);
        c->setObjectName(QStringLiteral("Check3_%1").arg(w));
        c->setFont(fontTesto(9, true));
        check3_[idx(w)] = c;
        gr->addWidget(c, (w - 1) / 3, (w - 1) % 3);
        // A click on a search wheel goes through clicRuota, which also moves ruotaAnalizzata_.
        // Whichever group was clicked last decides that value.
        connect(c, &QCheckBox::clicked, this, [this, w] { clicRuota(w); });
    }
    centro->addWidget(ricerca);

    auto *analisi = riquadroStatistiche(QStringLiteral("&Selezionare la ruota su cui effettuare l'analisi:"), pagina);
    auto *ga = new QGridLayout(analisi);
    ga->setVerticalSpacing(2);
    auto *gruppo = new QButtonGroup(this);
    for (int w = 1; w <= RuotaTutte; ++w) {
        auto *o = new QRadioButton(QString::fromLatin1(CaptionRuote[w]), analisi);
        o->setObjectName(QStringLiteral("Option1_%1").arg(w));
        o->setFont(fontTesto(9, true));
        gruppo->addButton(o, w);
        option1_[idx(w)] = o;
        ga->addWidget(o, (w - 1) / 3, (w - 1) % 3);
        // The analysis-wheel buttons set only ruotaAnalizzata_. The search wheels' handler writes
        // the same variable.
        connect(o, &QRadioButton::clicked, this, [this, w] { ruotaAnalizzata_ = w; });
    }
    option1_[RuotaTutte]->setChecked(true);
    centro->addWidget(analisi);

    auto *nazionale = riquadroStatistiche(QStringLiteral("Ruota Nazionale:"), pagina);
    auto *hn = new QHBoxLayout(nazionale);
    auto *gruppoN = new QButtonGroup(this);
    const char *nn[2] = {"&Inclusa", "&Esclusa"};
    for (int i = 0; i < 2; ++i) {
        auto *o = new QRadioButton(QString::fromLatin1(nn[i]), nazionale);
        o->setObjectName(QStringLiteral("Option2_%1").arg(i));
        o->setFont(fontTesto(9, true));
        gruppoN->addButton(o, i);
        option2_[idx(i)] = o;
        hn->addWidget(o);
        // The button id becomes nazionaleEsclusa_: 0 for Inclusa and 1 for Esclusa. clicRuota also
        // writes it when the national search wheel is clicked.
        connect(o, &QRadioButton::clicked, this, [this, i] { nazionaleEsclusa_ = i; });
    }
    // Esclusa is the default, matching the value caricamento gives nazionaleEsclusa_.
    option2_[1]->setChecked(true);
    hn->addStretch();
    centro->addWidget(nazionale);
    centro->addStretch();
    riga->addLayout(centro);

    riga->addWidget(costruisciPeriodo(pagina), 1);
    v->addLayout(riga, 1);

    // The progress panel and the commands.
    auto *comandi = new QHBoxLayout;
    picture1_ = new PannelloAvanzamento(QStringLiteral("Creazione tabelle in corso......."), pagina);
    picture1_->setObjectName(QStringLiteral("Picture1_0"));
    picture1_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    QSizePolicy sp = picture1_->sizePolicy();
    // The hidden progress panel keeps its space, so the command buttons do not shift when it
    // appears during a scan.
    sp.setRetainSizeWhenHidden(true);
    picture1_->setSizePolicy(sp);
    picture1_->hide();
    comandi->addWidget(picture1_, 1);
    command7_ = pulsanteComando(QStringLiteral("NUOVA ANALISI"), pagina, 130, 34);
    command4_ = pulsanteComando(QStringLiteral("TABELLE RISULTATI"), pagina, 150, 34);
    command5_[1] = pulsanteComando(QStringLiteral("&ANALIZZA"), pagina, 120, 34);
    command5_[2] = pulsanteComando(QStringLiteral("FINE"), pagina, 100, 34);
    // These two buttons are enabled only by scansioneFinita after a scan that wrote its files and
    // found sortite.
    command7_->setEnabled(false);
    command4_->setEnabled(false);
    command5_[1]->setAutoDefault(true);
    command5_[1]->setDefault(true);
    for (QPushButton *b : {command7_, command4_, command5_[1], command5_[2]})
        comandi->addWidget(b);
    connect(command7_, &QPushButton::clicked, this, &Form55::nuovaAnalisi);
    connect(command4_, &QPushButton::clicked, this, &Form55::tabelleRisultati);
    connect(command5_[1], &QPushButton::clicked, this, &Form55::analizza);
    connect(command5_[2], &QPushButton::clicked, this, &Form55::fine);
    v->addLayout(comandi);
    return pagina;
}

// Builds the two year lists with their year steppers and order arrows, the selected interval, the
// archive's last draw, the draw count and the fixed-interval controls. Every value box is
// registered in label1_ under its design index.
QWidget *Form55::costruisciPeriodo(QWidget *parent)
{
    auto *periodo = riquadroStatistiche(QStringLiteral("Selezione del periodo da analizzare:"), parent);
    auto *v = new QVBoxLayout(periodo);
    v->setSpacing(4);
    auto etichetta = [&](int i, QWidget *p, int larghezza) {
        auto *l = casellaValore(p, larghezza);
        l->setObjectName(QStringLiteral("Label1_%1").arg(i));
        label1_[i] = l;
        return l;
    };

    auto *liste = new QHBoxLayout;
    const QString anni[2] = {QStringLiteral("Anno &iniziale:"), QStringLiteral("Anno &finale:")};
    for (int k = 0; k < 2; ++k) {
        auto *colonna = new QVBoxLayout;
        colonna->setSpacing(2);
        auto *testa = new QHBoxLayout;
        auto *didascalia = etichettaTesto(anni[k], periodo, true);
        testa->addWidget(didascalia);
        auto *anno = new QLabel(periodo);
        anno->setObjectName(QStringLiteral("Label3_%1").arg(k == 0 ? 1 : 3));
        anno->setFont(fontTesto(10, true));
        impostaTesto(anno, colori::Rosso);
        label1_[k == 0 ? -1 : -3] = anno; // Label3(1), Label3(3)
        testa->addWidget(anno);
        auto *meno = analisi::pulsantePiccolo(QStringLiteral("-"), periodo, {}, 24);
        auto *piu = analisi::pulsantePiccolo(QStringLiteral("+"), periodo, {}, 24);
        (k == 0 ? command1_ : command2_) = {meno, piu};
        meno->setObjectName(QStringLiteral("Command%1_0").arg(k + 1));
        piu->setObjectName(QStringLiteral("Command%1_1").arg(k + 1));
        connect(meno, &QPushButton::clicked, this, [this, k] { cambiaAnno(k, -1); });
        connect(piu, &QPushButton::clicked, this, [this, k] { cambiaAnno(k, +1); });
        testa->addWidget(meno);
        testa->addWidget(piu);
        // The year label of the design, beside the buttons.
        auto *annoDesign = new QLabel(periodo);
        annoDesign->setObjectName(QStringLiteral("Label1_%1").arg(k == 0 ? 2 : 4));
        annoDesign->hide();
        // cambiaAnno writes the year here as well as in the red label, though this one stays
        // hidden.
        label1_[k == 0 ? 2 : 4] = annoDesign;
        testa->addStretch();
        auto &frecce = k == 0 ? label4_ : label5_;
        for (int i = 0; i < 2; ++i) {
            frecce[idx(i)] = new FrecciaOrdine(i == 0, periodo);
            testa->addWidget(frecce[idx(i)]);
            // Arrow 0 asks for ascending order and arrow 1 for descending.
            connect(frecce[idx(i)], &FrecciaOrdine::clicked, this, [this, k, i] { ordine(k, i == 1); });
        }
        // The lists start with the descending arrow active. cambiaAnno reads the order back from
        // arrow 0 as the inverse of its active state.
        frecce[0]->impostaAttiva(false);
        frecce[1]->impostaAttiva(true);
        colonna->addLayout(testa);
        auto *intestazione = new QLabel(QStringLiteral("Nro     del    Storica"), periodo);
        intestazione->setFont(fontFisso(9, true));
        colonna->addWidget(intestazione);
        auto *lista = new QListWidget(periodo);
        lista->setObjectName(QStringLiteral("List1_%1").arg(k));
        lista->setFont(fontFisso(9));
        lista->setMinimumWidth(200);
        lista->setMinimumHeight(140);
        list1_[idx(k)] = lista;
        didascalia->setBuddy(lista);
        colonna->addWidget(lista, 1);
        // A single click and an activation, by Enter or double click, both take the row as an end
        // of the period.
        connect(lista, &QListWidget::itemClicked, this, [this, k](QListWidgetItem *item) { scegliRiga(k, item->text()); });
        connect(lista, &QListWidget::itemActivated, this, [this, k](QListWidgetItem *item) { scegliRiga(k, item->text()); });
        liste->addLayout(colonna);
    }
    v->addLayout(liste, 1);

    auto *titolo = etichettaTesto(QStringLiteral("Intervallo selezionato:"), periodo, true);
    v->addWidget(titolo);
    auto *g = new QGridLayout;
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(2);
    auto *intestazione = new QLabel(QStringLiteral(" N°           Data          N°St."), periodo);
    intestazione->setFont(fontFisso(9));
    g->addWidget(intestazione, 0, 1, 1, 3);
    const QString captions[3] = {QStringLiteral("Estrazione iniziale:"), QStringLiteral("Estrazione finale:"),
                                 QStringLiteral("Archivio aggiornato al:")};
    // Design indices of the number, date and historical-number boxes for the start, the end and
    // the archive's last draw. mostraEstremo uses the first two rows as well.
    const int indici[3][3] = {{8, 15, 19}, {10, 16, 20}, {23, 24, 25}};
    for (int r = 0; r < 3; ++r) {
        g->addWidget(etichettaTesto(captions[r], periodo), r + 1, 0);
        g->addWidget(etichetta(indici[r][0], periodo, 34), r + 1, 1);
        g->addWidget(etichetta(indici[r][1], periodo, 84), r + 1, 2);
        g->addWidget(etichetta(indici[r][2], periodo, 46), r + 1, 3);
    }
    g->addWidget(etichettaTesto(QStringLiteral("Numero estrazioni analizzate:"), periodo), 4, 0);
    // Box 14 shows the draw count. NumeroEstrazioni paints it red when the count is negative.
    auto *conteggio = etichetta(14, periodo, 60);
    conteggio->setAutoFillBackground(true);
    g->addWidget(conteggio, 4, 1, 1, 2, Qt::AlignLeft);
    g->setColumnStretch(4, 1);
    v->addLayout(g);

    auto *fisso = riquadroStatistiche(QStringLiteral("Intervallo fisso estrazione finale:"), periodo);
    auto *gf = new QGridLayout(fisso);
    gf->setVerticalSpacing(2);
    check2_ = new QCheckBox(QStringLiteral("Attiva numero fisso di estrazioni entro cui effettuare la ricerca "), fisso);
    check2_->setObjectName(QStringLiteral("Check2"));
    check2_->setFont(fontTesto(8));
    gf->addWidget(check2_, 0, 0, 1, 5);
    combo1_ = new QComboBox(fisso);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->setFont(fontFisso(9, true));
    combo1_->setEnabled(false);
    combo1_->setFixedWidth(60);
    gf->addWidget(combo1_, 2, 0);
    auto *intestazioneFisso = new QLabel(QStringLiteral(" N°           Data        N°St."), fisso);
    intestazioneFisso->setFont(fontFisso(9));
    gf->addWidget(intestazioneFisso, 1, 1, 1, 3);
    gf->addWidget(etichetta(21, fisso, 34), 2, 1);
    gf->addWidget(etichetta(32, fisso, 84), 2, 2);
    gf->addWidget(etichetta(35, fisso, 46), 2, 3);
    gf->setColumnStretch(4, 1);
    // The check box only switches the combo on and off. finePeriodo reads the box to choose
    // between fisso_ and the chosen end draw.
    connect(check2_, &QCheckBox::toggled, combo1_, &QComboBox::setEnabled);
    // scegliRiga resets the combo with its signals blocked, so this handler runs only for the
    // user's own choices.
    connect(combo1_, &QComboBox::currentIndexChanged, this, [this] { CaricaIntervalloFisso(); });
    v->addWidget(fisso);
    return periodo;
}

// Builds the results page: the summary of the parameters, the counts per kind, the list filter,
// List2 of combinations, and the two grids of one combination with their header row. The label1_
// boxes registered here are filled by tabelleRisultati.
QWidget *Form55::costruisciRisultati()
{
    auto *pagina = new QWidget(this);
    pagina->setObjectName(QStringLiteral("Frame3_1"));
    auto *h = new QHBoxLayout(pagina);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(8);

    // The summary, the counts and the filter.
    auto *sinistra = new QVBoxLayout;
    auto *parametri = riquadroStatistiche(QStringLiteral("Parametri"), pagina);
    auto *gp = new QGridLayout(parametri);
    gp->setVerticalSpacing(3);
    gp->addWidget(etichettaTesto(QStringLiteral("Ruota analizzata:"), parametri), 0, 0, 1, 4);
    auto *ruote = new QGridLayout;
    ruote->setSpacing(2);
    for (int w = 1; w <= RuotaTutte; ++w) {
        auto *l = new QLabel(w == RuotaTutte ? QStringLiteral("TUTTE") : siglaRuota2(w), parametri);
        l->setObjectName(QStringLiteral("Label9_%1").arg(w));
        l->setAlignment(Qt::AlignCenter);
        l->setFont(fontTesto(8, true));
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setAutoFillBackground(true);
        label9_[idx(w)] = l;
        // Six wheel labels per row, so the twelve wheels take two rows.
        ruote->addWidget(l, (w - 1) / 6, (w - 1) % 6);
    }
    gp->addLayout(ruote, 1, 0, 1, 4);
    auto etichetta = [&](int i, int larghezza) {
        auto *l = casellaValore(parametri, larghezza);
        l->setObjectName(QStringLiteral("Label1_%1").arg(i));
        label1_[i] = l;
        return l;
    };
    gp->addWidget(etichettaTesto(QStringLiteral("Dal"), parametri), 2, 0);
    gp->addWidget(etichetta(40, 34), 2, 1);
    gp->addWidget(etichetta(39, 84), 2, 2);
    gp->addWidget(etichetta(31, 46), 2, 3);
    gp->addWidget(etichettaTesto(QStringLiteral("al"), parametri), 3, 0);
    gp->addWidget(etichetta(38, 34), 3, 1);
    gp->addWidget(etichetta(37, 84), 3, 2);
    gp->addWidget(etichetta(30, 46), 3, 3);
    gp->addWidget(etichettaTesto(QStringLiteral("Estrazioni analizzate:"), parametri), 4, 0, 1, 2);
    gp->addWidget(etichetta(28, 46), 4, 3);
    gp->addWidget(etichettaTesto(QStringLiteral("Numeri analizzati:"), parametri), 5, 0, 1, 4);
    gp->addLayout(celleSequenza(parametri, QStringLiteral("Label10_%1"), QSize(24, 17), 8, label10_), 6, 0, 1, 4);
    gp->addWidget(etichettaTesto(QStringLiteral("Giocate:"), parametri), 7, 0, 1, 4);
    auto *giocate = new QHBoxLayout;
    // Boxes 46..50 are the five numbered kinds in order, and 36 is the ambetto. tabelleRisultati
    // turns each one black or grey.
    const int indiciGiocate[6] = {46, 47, 48, 49, 50, 36};
    const char *nomiGiocate[6] = {"Ambata", "Ambo", "Terno", "Quaderna", "Cinquina", "Ambetto"};
    for (int i = 0; i < 6; ++i) {
        auto *l = new QLabel(QString::fromLatin1(nomiGiocate[i]), parametri);
        l->setObjectName(QStringLiteral("Label1_%1").arg(indiciGiocate[i]));
        l->setFont(fontTesto(8, true));
        label1_[indiciGiocate[i]] = l;
        giocate->addWidget(l);
    }
    gp->addLayout(giocate, 8, 0, 1, 4);
    sinistra->addWidget(parametri);

    auto *sortite = riquadroStatistiche(QStringLiteral("Combinazioni sortite:"), pagina);
    auto *gs = new QGridLayout(sortite);
    gs->setVerticalSpacing(1);
    const char *plurali[6] = {"Ambate", "Ambi", "Terni", "Quaderne", "Cinquine", "Ambetti"};
    for (int i = 1; i <= 6; ++i) {
        label6_[idx(i)] = etichettaTesto(QString::fromLatin1(plurali[i - 1]), sortite);
        label8_[idx(i)] = casellaValore(sortite, 60);
        label8_[idx(i)]->setObjectName(QStringLiteral("Label8_%1").arg(i));
        label8_[idx(i)]->setText(QStringLiteral("0"));
        // The counts form three rows of two label-and-box pairs. Kinds 1..3 sit in the left pair;
        // kinds 4..6 sit in the right pair. For example, Ambetti (6) is at row 2, columns 2 and 3.
        gs->addWidget(label6_[idx(i)], (i - 1) % 3, 2 * ((i - 1) / 3));
        gs->addWidget(label8_[idx(i)], (i - 1) % 3, 2 * ((i - 1) / 3) + 1);
    }
    sinistra->addWidget(sortite);

    auto *mostra = riquadroStatistiche(QStringLiteral("Mostra combinazioni:"), pagina);
    auto *gm = new QGridLayout(mostra);
    gm->setVerticalSpacing(1);
    auto *gruppo = new QButtonGroup(this);
    const char *filtri[7] = {"Solo ambetti",  "Solo ambate",   "Solo ambi",   "Solo terni",
                             "Solo quaderne", "Solo cinquine", "Mostra tutte"};
    for (int i = 0; i <= 6; ++i) {
        auto *o = new QRadioButton(QString::fromLatin1(filtri[i]), mostra);
        o->setObjectName(QStringLiteral("Option3_%1").arg(i));
        o->setFont(fontTesto(9));
        gruppo->addButton(o, i);
        option3_[idx(i)] = o;
        gm->addWidget(o, i / 2, i % 2);
        // Filter ids follow CaricaList2: 0 shows the ambetti kept from the last full load, 1..5
        // show the combinations of that many numbers, and 6 shows everything.
        connect(o, &QRadioButton::clicked, this, [this, i] {
            filtroLista_ = i;
            CaricaList2();
        });
    }
    option3_[6]->setChecked(true);
    sinistra->addWidget(mostra);
    sinistra->addStretch();
    command3_ = pulsanteComando(QStringLiteral("TORNA INDIETRO"), pagina, 150, 34);
    connect(command3_, &QPushButton::clicked, this, &Form55::tornaIndietro);
    sinistra->addWidget(command3_, 0, Qt::AlignLeft);
    h->addLayout(sinistra);

    // The list of combinations.
    auto *centro = new QVBoxLayout;
    auto *testaLista = new QHBoxLayout;
    auto *titoloLista = etichettaTesto(QStringLiteral("&Combinazioni sortite:"), pagina, true);
    testaLista->addWidget(titoloLista);
    label12_[1] = casellaValore(pagina, 50);
    label12_[1]->setObjectName(QStringLiteral("Label12_1"));
    testaLista->addWidget(label12_[1]);
    testaLista->addStretch();
    centro->addLayout(testaLista);
    list2_ = new QListWidget(pagina);
    list2_->setObjectName(QStringLiteral("List2"));
    titoloLista->setBuddy(list2_);
    list2_->setFont(fontFisso(10));
    list2_->setUniformItemSizes(true);
    // The width is 21 zeros in the list's font plus 30 pixels, so a list line fits without a
    // horizontal scroll.
    list2_->setFixedWidth(QFontMetrics(list2_->font()).horizontalAdvance(QString(21, QLatin1Char('0'))) + 30);
    centro->addWidget(list2_, 1);
    // The clicked row index goes to costruisciTabella, which reads the row's text itself.
    connect(list2_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { costruisciTabella(list2_->row(item)); });
    h->addLayout(centro);

    // The table of one combination and its figures by wheel.
    auto *destra = new QVBoxLayout;
    auto *testa = new QHBoxLayout;
    testa->addWidget(etichettaTesto(QStringLiteral("Tabelle della combinazione:"), pagina, true));
    label12_[3] = casellaValore(pagina, 180);
    label12_[3]->setObjectName(QStringLiteral("Label12_3"));
    testa->addWidget(label12_[3]);
    // The order button redraws grid1_ from the table file through mostraDiNuovo, not from the
    // grid.
    command6_ = analisi::pulsantePiccolo(QStringLiteral("▲▼"), pagina, QStringLiteral("Command6"), 36);
    command6_->setToolTip(QStringLiteral("Inverti l'ordine della tabella"));
    connect(command6_, &QPushButton::clicked, this, &Form55::mostraDiNuovo);
    testa->addWidget(command6_);
    // The help button stays hidden until costruisciTabella shows it for the first table.
    image1_ = analisi::pulsantePiccolo(QStringLiteral("?"), pagina, QStringLiteral("Image1"), 24);
    image1_->hide();
    connect(image1_, &QPushButton::clicked, this, [this] {
        avviso(this, QStringLiteral("Per consultare l'estrazione fare doppio click con il mouse"),
               QStringLiteral("sul campo della tabella contenente il numero e la data"), QStringLiteral("dell'estrazione."));
        grid1_->setFocus();
    });
    testa->addWidget(image1_);
    // The report button of the design: hidden, never shown.
    command10_ = new QPushButton(QStringLiteral("Command10"), pagina);
    command10_->setObjectName(QStringLiteral("Command10"));
    command10_->setAutoDefault(false);
    command10_->hide();
    connect(command10_, &QPushButton::clicked, this, &Form55::scriviReport);
    testa->addStretch();
    label6_[0] = casellaValore(pagina, 50);
    label6_[0]->setObjectName(QStringLiteral("Label6_0"));
    testa->addWidget(label6_[0]);
    testa->addWidget(etichettaTesto(QStringLiteral("elementi in lista."), pagina));
    destra->addLayout(testa);
    caricamento_ = new QLabel(QStringLiteral("Caricamento tabelle in corso..."), pagina);
    caricamento_->setObjectName(QStringLiteral("Picture1_1"));
    caricamento_->setFont(fontTesto(10, true));
    impostaTesto(caricamento_, colori::Rosso);
    QSizePolicy sp = caricamento_->sizePolicy();
    // The loading notice keeps its space while hidden, so grid1_ does not jump when it appears.
    sp.setRetainSizeWhenHidden(true);
    caricamento_->setSizePolicy(sp);
    caricamento_->hide();
    destra->addWidget(caricamento_);
    grid1_ = griglia(pagina, 6, LarghezzeTabella);
    grid1_->setObjectName(QStringLiteral("MSFlexGrid1"));
    connect(grid1_, &QTableWidget::cellDoubleClicked, this, &Form55::apriEstrazione);
    destra->addWidget(grid1_, 1);
    grid2_ = griglia(pagina, 5, LarghezzeStatistiche);
    grid2_->setObjectName(QStringLiteral("MSFlexGrid2"));
    grid2_->setRowCount(12);
    // The height fits exactly twelve 18-pixel rows plus the header, so the twelve wheel rows show
    // without a scroll bar.
    grid2_->setFixedHeight(12 * 18 + grid2_->horizontalHeader()->sizeHint().height() + 4);
    grid2_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    destra->addWidget(grid2_);
    h->addLayout(destra, 1);
    return pagina;
}

// Fills the fixed-interval combo and the board labels, and clears the sequence. It then loads the
// archive indices and sets the period from the first to the last draw. Finally it fills both year
// lists and resets the analysis and national wheel choices.
void Form55::caricamento()
{
    combo1_->clear();
    combo1_->addItem(QStringLiteral(" --"));
    // Entry 0 is " --". The counts 1..96 are right-aligned to three characters, so 7 becomes "
    // 7".
    for (int n = 1; n <= 96; ++n)
        combo1_->addItem(QString::number(n).rightJustified(3, QLatin1Char(' ')));
    for (int n = 1; n <= NumeroMassimo; ++n)
        Label2(n)->setText(QLatin1Char(' ') + QString::number(n));
    AzzeraSequenza();

    indici_ = caricaIndiciArchivio(cartella_);
    ultimoAnno_ = indici_.ultimoAnno();
    // With an empty index, ultimoStorico_ is 0 and the last-year texts are empty.
    ultimoStorico_ = indici_.anni.empty() ? 0 : indici_.anni.back().ultimo;
    const QString ultimo = indici_.anni.empty() ? QString() : QString::fromLatin1(indici_.anni.back().anno);
    Label1(4)->setText(ultimo);
    Label1(2)->setText(QStringLiteral("1939"));
    Label1(-1)->setText(QStringLiteral("1939"));
    Label1(-3)->setText(ultimo);
    // The default period runs from the draw with historical number 1 to the last one. A null
    // record shows empty boxes.
    mostraEstrazione(0, indici_.estrazione(1));
    mostraEstrazione(1, indici_.estrazione(ultimoStorico_));
    const RecordIndiceEstrazione *e = indici_.estrazione(ultimoStorico_);
    Label1(23)->setText(e ? treCifre(e->numeroAnno) : QString());
    Label1(24)->setText(e ? QString::fromLatin1(e->data) : QString());
    Label1(25)->setText(e ? QLatin1Char(' ') + QString::number(e->storico) : QString());
    // The count is made only after both ends are stored in estremi_.
    NumeroEstrazioni();
    annoLista_ = {AnnoIniziale, ultimoAnno_};
    CaricaList1(0);
    CaricaList1(1);
    ruotaAnalizzata_ = RuotaTutte;
    nazionaleEsclusa_ = 1;
}

// --- The sequence --------------------------------------------------------

// A chosen number is red on the board, the others black.
void Form55::segnaNumero(int n, bool scelto)
{
    tabellone_->segna(n, scelto);
    Label2(n)->colora(QColor(), scelto ? colori::Rosso : colori::Nero);
}

// Toggles number n. A new number is added only while fewer than MassimoNumeri are chosen;
// otherwise the click is ignored. Numbers outside 1..NumeroMassimo and clicks during a run do
// nothing.
void Form55::clicNumero(int n)
{
    if (n < 1 || n > NumeroMassimo || esecuzione_.inCorso())
        return;
    if (numeriScelti_[idx(n)]) {
        numeriScelti_[idx(n)] = false;
        --totaleScelti_;
    } else if (totaleScelti_ < MassimoNumeri) {
        numeriScelti_[idx(n)] = true;
        ++totaleScelti_;
    } else {
        return;
    }
    segnaNumero(n, numeriScelti_[idx(n)]);
    AggiornaNumGiocati();
}

// Redraws every cell from scratch: all grey and empty, then the first cells green with the chosen
// numbers in ascending order. For example, choosing 40 and then 7 shows 7 in cell 1 and 40 in cell
// 2.
void Form55::AggiornaNumGiocati()
{
    for (int i = 1; i <= MassimoNumeri; ++i) {
        label17_[idx(i)]->clear();
        impostaSfondo(label17_[idx(i)], colori::GrigioMedio);
    }
    const std::vector<int> sequenza = sequenzaScelta();
    const int scelti = static_cast<int>(sequenza.size());
    for (int cella = 1; cella <= scelti; ++cella) {
        label17_[idx(cella)]->setText(QString::number(sequenza[idx(cella - 1)]));
        impostaSfondo(label17_[idx(cella)], colori::VerdeAcceso);
    }
    label8_[0]->setText(QString::number(scelti));
}

// Unchecks each checked search wheel through impostaRuota, so clicRuota runs for each and updates
// ruotaAnalizzata_ and nazionaleEsclusa_. It then clears the cells, the board, the flags and the
// count.
void Form55::AzzeraSequenza()
{
    for (int w = 1; w <= RuotaTutte; ++w)
        if (check3_[idx(w)]->isChecked())
            impostaRuota(w, false);
    for (int i = 1; i <= MassimoNumeri; ++i) {
        label17_[idx(i)]->clear();
        impostaSfondo(label17_[idx(i)], colori::GrigioMedio);
    }
    for (int n = 1; n <= NumeroMassimo; ++n)
        segnaNumero(n, false);
    numeriScelti_.fill(false);
    totaleScelti_ = 0;
    label8_[0]->setText(QStringLiteral("0"));
}

// Only bottone 1 merges the noted numbers. They are added in ascending order until MassimoNumeri
// are chosen, and numbers already chosen are left as they are. Every value of bottone redraws the
// cells.
void Form55::incollaAppunti(int bottone)
{
    if (bottone == 1) {
        const RecordAppunti a = leggiAppunti(cartella_);
        for (int n = 1; n <= NumeroMassimo && totaleScelti_ < MassimoNumeri; ++n) {
            if (!a.notato(n) || numeriScelti_[idx(n)])
                continue;
            numeriScelti_[idx(n)] = true;
            ++totaleScelti_;
            segnaNumero(n, true);
        }
    }
    AggiornaNumGiocati();
}

// --- Wheels --------------------------------------------------------------

void Form55::impostaRuota(int i, bool spuntata)
{
    // setChecked does not emit clicked, so clicRuota is called explicitly, and only when the box
    // actually changes state.
    if (check3_[idx(i)]->isChecked() == spuntata)
        return;
    check3_[idx(i)]->setChecked(spuntata);
    clicRuota(i);
}

// Sets ruotaAnalizzata_ to the clicked wheel, whether it was checked or unchecked. The all-wheels
// box copies its state to wheels 1..10, and each changed wheel runs clicRuota again. When
// checking, the value is set back to RuotaTutte after each wheel. When unchecking with wheels 3
// and 5 checked, it ends at 5.
void Form55::clicRuota(int i)
{
    ruotaAnalizzata_ = i;
    const bool spuntata = check3_[idx(i)]->isChecked();
    if (i == RuotaNazionale) {
        nazionaleEsclusa_ = spuntata ? 1 : 0;
    } else if (i == RuotaTutte) {
        for (int w = 1; w <= 10; ++w) {
            impostaRuota(w, spuntata);
            if (spuntata)
                ruotaAnalizzata_ = RuotaTutte;
        }
    }
}

// --- The period ----------------------------------------------------------

void Form55::CaricaList1(int k)
{
    const std::vector<QString> righe = righeAnno(indici_, annoLista_[idx(k)], discendente_[idx(k)], 1);
    QListWidget *l = list1_[idx(k)];
    l->clear();
    // Converts the rows of the chosen year and order into one QStringList, so the list is filled
    // in a single call.
    QStringList testi;
    for (const QString &r : righe)
        testi << r;
    l->addItems(testi);
}

void Form55::mostraTerna(const std::array<int, 3> &etichette, const EstrazioneMostrata &e)
{
    Label1(etichette[0])->setText(e.numero);
    Label1(etichette[1])->setText(e.data);
    Label1(etichette[2])->setText(e.testoStorico);
}

// k 0 is the start of the period and k 1 the end. The record is kept in estremi_ so the count and
// the scan use it.
void Form55::mostraEstremo(int k, const EstrazioneMostrata &e)
{
    estremi_[idx(k)] = e;
    mostraTerna(k == 0 ? std::array<int, 3>{8, 15, 19} : std::array<int, 3>{10, 16, 20}, e);
}

// Start and end boxes show the yearly number zero-padded and the historical number after a space.
// mostraFisso shows both without padding.
void Form55::mostraEstrazione(int k, const RecordIndiceEstrazione *e)
{
    mostraEstremo(k, e ? EstrazioneMostrata{treCifre(e->numeroAnno), QString::fromLatin1(e->data),
                                            QLatin1Char(' ') + QString::number(e->storico), e->storico}
                       : EstrazioneMostrata{});
}

void Form55::mostraFisso(const RecordIndiceEstrazione *e)
{
    fisso_ = e ? EstrazioneMostrata{QString::number(e->numeroAnno), QString::fromLatin1(e->data), QString::number(e->storico),
                                    e->storico}
               : EstrazioneMostrata{};
    mostraTerna({21, 32, 35}, fisso_);
}

// The end of the period for the count, the scan and the results: the fixed end while its box is
// checked, otherwise the chosen end draw.
const Form55::EstrazioneMostrata &Form55::finePeriodo() const
{
    return check2_->isChecked() ? fisso_ : estremi_[1];
}

void Form55::NumeroEstrazioni()
{
    // The count is inclusive: a start of 100 and an end of 250 give 151. An end before the start
    // gives zero or less.
    numeroEstrazioni_ = finePeriodo().storico - estremi_[0].storico + 1;
    Label1(14)->setText(QLatin1Char(' ') + QString::number(numeroEstrazioni_));
    impostaSfondo(Label1(14), numeroEstrazioni_ < 0 ? colori::Rosso : coloreBottone());
}

// Steps the year of list k, bounded by ultimoAnno_, and refreshes both year labels and the list.
// It moves that end of the period to the first draw of the year for the start list, or the last
// draw for the end list. Nothing happens during a run or when ultimoAnno_ is below AnnoIniziale.
void Form55::cambiaAnno(int k, int passo)
{
    if (esecuzione_.inCorso() || ultimoAnno_ < AnnoIniziale)
        return;
    const int anno = annoAccanto(annoLista_[idx(k)], passo, ultimoAnno_);
    annoLista_[idx(k)] = anno;
    Label1(k == 0 ? 2 : 4)->setText(QString::number(anno));
    Label1(k == 0 ? -1 : -3)->setText(QString::number(anno));
    // The order is taken from the arrows each time, not kept from the previous call.
    discendente_[idx(k)] = !(k == 0 ? label4_ : label5_)[0]->attiva();
    CaricaList1(k);
    const RecordAnno *a = indici_.anno(anno);
    mostraEstrazione(k, a ? indici_.estrazione(k == 0 ? a->primo : a->ultimo) : nullptr);
    NumeroEstrazioni();
}

// Changes only the order of list k. The ends of the period stay as they were.
void Form55::ordine(int k, bool discendente)
{
    if (esecuzione_.inCorso())
        return;
    auto &frecce = k == 0 ? label4_ : label5_;
    frecce[0]->impostaAttiva(!discendente);
    frecce[1]->impostaAttiva(discendente);
    discendente_[idx(k)] = discendente;
    CaricaList1(k);
}

void Form55::scegliRiga(int k, const QString &riga)
{
    if (esecuzione_.inCorso() || riga.isEmpty())
        return;
    // The historical number is kept both as shown text and as a number read by valoreNumerico,
    // which the count uses.
    const VocePeriodo v = leggiRigaPeriodo(riga);
    mostraEstremo(k, {v.numero, v.data, v.storico, valoreNumerico(v.storico)});
    NumeroEstrazioni();
    // Choosing a draw cancels the fixed interval.
    check2_->setChecked(false);
    {
        // Blocking the combo's signals keeps this reset from running CaricaIntervalloFisso.
        const QSignalBlocker b(combo1_);
        combo1_->setCurrentIndex(0);
    }
    mostraFisso(nullptr);
}

// Sets the fixed end n draws on from the start draw, capped at the number of draws in the index.
// For example, a start of 500 and n = 96 give draw 595. An n of 0 clears the fixed boxes and
// returns without recounting.
void Form55::CaricaIntervalloFisso()
{
    const int n = valoreNumerico(combo1_->currentText());
    if (n == 0)
        return mostraFisso(nullptr);
    const int conteggio = static_cast<int>(indici_.estrazioni.size());
    mostraFisso(indici_.estrazione(std::min(estremi_[0].storico + n - 1, conteggio)));
    NumeroEstrazioni();
}

// --- The scan ------------------------------------------------------------

void Form55::cancellaFileLavoro()
{
    for (const QString &f : {FileSortite, FileElenco, FileTabella})
        QFile::remove(cartella_.percorso(f));
}

// An empty message fails silently. Each failure clears analisiEseguita_, disables TABELLE
// RISULTATI and still emits scansioneTerminata, so listeners hear the scan has ended in every
// case.
void Form55::scansioneFallita(const QString &messaggio)
{
    if (!messaggio.isEmpty())
        avviso(this, QString(), messaggio, QString());
    analisiEseguita_ = 0;
    command4_->setEnabled(false);
    emit scansioneTerminata();
}

// Checks the sequence, the kinds and the wheels on the dialog's side, then copies what the worker
// needs into ParametriScansione and a copy of cartella_. The worker captures no controls and no
// this.
void Form55::analizza()
{
    if (esecuzione_.inCorso())
        return;
    // Old work files are deleted before any check, so a failed check leaves no results from an
    // earlier scan.
    cancellaFileLavoro();
    const std::vector<int> sequenza = sequenzaScelta();
    const int l = static_cast<int>(sequenza.size());
    if (l == 0)
        return scansioneFallita(QStringLiteral("Non ci nono numeri da analizzare!"));

    std::array<bool, 6> spuntati{};
    for (int i = 1; i <= 6; ++i)
        spuntati[idx(i - 1)] = check1_[idx(i)]->isChecked();
    // applicaTipi adjusts the six flags for a sequence of l numbers, and the boxes are updated to
    // match. A soglia of 0 means no kind is left.
    const ScelteTipi tipi = applicaTipi(spuntati, l);
    for (int i = 1; i <= 6; ++i)
        check1_[idx(i)]->setChecked(tipi.spuntati[idx(i - 1)]);
    if (tipi.soglia == 0) {
        scansioneFallita(QStringLiteral("Inserire almeno un tipo di analisi."));
        check1_[1]->setFocus();
        return;
    }
    ParametriScansione p;
    for (int w = 1; w <= NumeroRuote; ++w)
        p.ruote[idx(w - 1)] = check3_[idx(w)]->isChecked();
    // The all-wheels box alone is enough to pass this check, even when no single wheel is checked.
    bool qualcuna = check3_[RuotaTutte]->isChecked();
    for (bool b : p.ruote)
        qualcuna = qualcuna || b;
    if (!qualcuna)
        return scansioneFallita(QStringLiteral("Inserire almeno una ruota di gioco."));

    stringaTipi_ = tipi.stringaTipi;
    p.sequenza = sequenza;
    p.soglia = tipi.soglia;
    p.ambetto = ambettoAttivo_ == -1;
    p.iniziale = estremi_[0].storico;
    p.finale = finePeriodo().storico;
    // The NUOVA ANALISI state is saved so scansioneFinita can restore it whatever the outcome.
    nuovaAnalisiAttiva_ = command7_->isEnabled();
    // The progress range is the number of draws, but at least 1. An inverted period from 300 to
    // 250 gives max(-49, 1) = 1.
    picture1_->mostra(0, std::max(p.finale - p.iniziale + 1, 1));
    picture1_->show();
    for (QWidget *w : {static_cast<QWidget *>(command4_), static_cast<QWidget *>(command7_), static_cast<QWidget *>(command5_[1]),
                       static_cast<QWidget *>(command5_[2]), static_cast<QWidget *>(command9_)})
        w->setEnabled(false);

    const CartellaProgramma cartella = cartella_;
    esecuzione_.avvia<EsitoScansione>(
        [cartella, p](Avanzamento &a) {
            EsitoScansione e;
            // The worker loads its own archive from the folder copy and shares nothing with the
            // dialog.
            const auto archivio = chiamati::ArchivioChiamati::carica(cartella);
            RisultatoScansione r = scansiona(*archivio, p, a);
            e.conteggio = r.conteggio();
            // The two files together or neither: the results never read one run's list with another's sortite.
            e.scritto = scriviFileTesto(cartella.percorso(FileSortite), r.sortite) &&
                        scriviFileTesto(cartella.percorso(FileElenco), codificaElenco(r.elenco));
            // A failed list write also removes a sortite file that may already be written.
            if (!e.scritto)
                QFile::remove(cartella.percorso(FileSortite));
            return e;
        },
        [this](EsitoScansione e) { scansioneFinita(e); });
}

// Restores the buttons first. A write failure is then reported before a zero count. Only a scan
// with written files and at least one sortita enables the results and makes TABELLE RISULTATI the
// default.
void Form55::scansioneFinita(const EsitoScansione &e)
{
    picture1_->hide();
    for (QWidget *w :
         {static_cast<QWidget *>(command5_[1]), static_cast<QWidget *>(command5_[2]), static_cast<QWidget *>(command9_)})
        w->setEnabled(true);
    // The saved state is restored here and overwritten with true below on success.
    command7_->setEnabled(nuovaAnalisiAttiva_);
    if (!e.scritto)
        return scansioneFallita(QStringLiteral("Impossibile scrivere i file dei risultati nella cartella del programma."));
    if (e.conteggio == 0)
        return scansioneFallita(QStringLiteral("La combinazione di numeri non è mai stata sortita."));
    command4_->setEnabled(true);
    command4_->setDefault(true);
    command7_->setEnabled(true);
    analisiEseguita_ = 1;
    emit scansioneTerminata();
}

// Starts over without closing the window. It deletes the sortite file, writes an empty list file,
// and resets the analysis wheel, the sequence and the kinds so that only kind 6 is checked. The
// search-wheel boxes, the AMBETTO box and the period are left as they are.
void Form55::nuovaAnalisi()
{
    if (esecuzione_.inCorso())
        return;
    QFile::remove(cartella_.percorso(FileSortite));
    scriviFileTesto(cartella_.percorso(FileElenco), codificaElenco({}));
    option1_[RuotaTutte]->setChecked(true);
    ruotaAnalizzata_ = RuotaTutte;
    for (int i = 1; i <= MassimoNumeri; ++i) {
        label17_[idx(i)]->clear();
        impostaSfondo(label17_[idx(i)], colori::GrigioMedio);
    }
    for (int n = 1; n <= NumeroMassimo; ++n)
        segnaNumero(n, false);
    numeriScelti_.fill(false);
    totaleScelti_ = 0;
    for (int i = 1; i <= 6; ++i)
        check1_[idx(i)]->setChecked(false);
    analisiEseguita_ = 0;
    command4_->setEnabled(false);
    command5_[1]->setDefault(true);
    check1_[6]->setChecked(true);
    label8_[0]->setText(QStringLiteral("0"));
}

void Form55::fine()
{
    if (esecuzione_.inCorso())
        return;
    cancellaFileLavoro();
    accept();
}

void Form55::closeEvent(QCloseEvent *event)
{
    // When rifiutaChiusura returns true, the close is left to it and the work files stay in place.
    if (esecuzione_.rifiutaChiusura(event))
        return;
    cancellaFileLavoro();
    QDialog::closeEvent(event);
}

void Form55::reject()
{
    if (esecuzione_.inCorso())
        return;
    // Esc on the results page goes back to the parameters.
    if (frame3_[1]->isVisible())
        return tornaIndietro();
    cancellaFileLavoro();
    QDialog::reject();
}

// --- The results page ----------------------------------------------------

void Form55::tabelleRisultati()
{
    if (analisiEseguita_ == 0 || esecuzione_.inCorso())
        return;
    frame3_[0]->hide();
    frame3_[1]->show();
    for (int w = 1; w <= RuotaTutte; ++w)
        impostaSfondo(label9_[idx(w)], check3_[idx(w)]->isChecked() ? colori::Giallo : colori::GrigioChiaro);
    mostraTerna({40, 39, 31}, estremi_[0]);
    mostraTerna({38, 37, 30}, finePeriodo());
    inizioRisultati_ = estremi_[0].storico;
    Label1(28)->setText(QLatin1Char(' ') + QString::number(numeroEstrazioni_));
    const std::vector<int> sequenza = sequenzaScelta();
    for (int i = 1; i <= MassimoNumeri; ++i)
        label10_[idx(i)]->setText(i <= static_cast<int>(sequenza.size()) ? QString::number(sequenza[idx(i - 1)]) : QString());
    for (int i = 1; i <= 5; ++i)
        impostaTesto(Label1(45 + i), stringaTipi_.mid(i - 1, 1) != QStringLiteral("0") ? colori::Nero : colori::Grigio);
    impostaTesto(Label1(36), ambettoAttivo_ == -1 ? colori::Nero : colori::Grigio);

    // The counts are zeroed, the filter is set to 6 so CaricaList2 recounts, and only then are the
    // boxes filled. Any other order would show stale or partial counts.
    contaCombinazioni_.fill(0);
    filtroLista_ = 6;
    option3_[6]->setChecked(true);
    CaricaList2();
    for (int i = 1; i <= 6; ++i)
        label8_[idx(i)]->setText(QString::number(contaCombinazioni_[idx(i)]));
    preparaGriglie();
    command5_[1]->setDefault(false);
    command4_->setDefault(false);
}

// Empties both grids: grid1_ gets 29 blank rows and grid2_ gets the twelve wheel names in column
// 0. It also clears the combination title and the row count.
void Form55::preparaGriglie()
{
    grid1_->setUpdatesEnabled(false);
    grid1_->setHorizontalHeaderLabels({QString(), QStringLiteral("Ruota"), QStringLiteral("  N°   Data    annua"),
                                       QStringLiteral("Combinazione"), QStringLiteral("Numeri sortiti"),
                                       QStringLiteral("Ritardo")});
    grid1_->clearContents();
    grid1_->setRowCount(29);
    grid1_->setUpdatesEnabled(true);
    grid2_->setUpdatesEnabled(false);
    grid2_->setHorizontalHeaderLabels({QString(), QStringLiteral("Frequenza"), QStringLiteral("Ritardo"),
                                       QStringLiteral("Ritardo storico"), QStringLiteral("Differenza")});
    grid2_->clearContents();
    for (int r = 1; r <= 12; ++r)
        impostaCella(grid2_, r - 1, 0, r == RuotaTutte ? QStringLiteral("TUTTE") : nomeRuota15(r));
    grid2_->setUpdatesEnabled(true);
    label12_[3]->clear();
    label6_[0]->clear();
}

// Reads the list file on every call except filter 0. A file that cannot be opened gives an empty
// list.
void Form55::CaricaList2()
{
    list2_->clear();
    if (filtroLista_ == 0) {
        list2_->addItems(ambetti_);
        label12_[1]->setText(QString::number(list2_->count()));
        return;
    }
    QFile f(cartella_.percorso(FileElenco));
    const std::vector<VoceElenco> elenco = f.open(QIODevice::ReadOnly) ? leggiElenco(f.readAll()) : std::vector<VoceElenco>{};
    QStringList righe;
    if (filtroLista_ == 6) {
        // ambetti_ is rebuilt only by the filter-6 load. Filter 0 then shows what that load kept.
        ambetti_.clear();
        for (const VoceElenco &v : elenco) {
            // Each number takes three characters: a text of 9 characters, after the trailing
            // blanks are removed, counts as a terno (k 3). Only k 1..5 are counted.
            const int k = static_cast<int>(senzaBlanchiFinali(v.testo).size() / 3);
            if (v.ambetto != 0) {
                ambetti_ << v.testo;
                ++contaCombinazioni_[6];
            } else {
                righe << v.testo;
                if (k >= 1 && k <= 5)
                    ++contaCombinazioni_[idx(k)];
            }
        }
        // The total is taken before the separator is added, so the separator is not counted.
        const qsizetype combinazioni = righe.size() + ambetti_.size();
        if (!ambetti_.isEmpty())
            righe << Separatore << ambetti_;
        list2_->addItems(righe);
        label12_[1]->setText(QString::number(combinazioni));
        return;
    }
    // Filters 1..5 keep the non-ambetto lines whose length divided by three equals the filter id.
    for (const VoceElenco &v : elenco)
        if (v.ambetto == 0 && senzaBlanchiFinali(v.testo).size() / 3 == filtroLista_)
            righe << v.testo;
    list2_->addItems(righe);
    label12_[1]->setText(QString::number(righe.size()));
}

// The table file is deleted, so mostraDiNuovo and scriviReport have nothing to read until the next
// table is built.
void Form55::tornaIndietro()
{
    if (esecuzione_.inCorso())
        return;
    frame3_[1]->hide();
    frame3_[0]->show();
    QFile::remove(cartella_.percorso(FileTabella));
}

// --- The table of one combination ----------------------------------------

void Form55::costruisciTabella(int rigaLista)
{
    if (esecuzione_.inCorso())
        return;
    image1_->show();
    const QString testo = rigaLista >= 0 && rigaLista < list2_->count() ? list2_->item(rigaLista)->text() : QString();
    const std::vector<int> numeri = numeriDiTesto(testo);
    if (numeri.empty() || testo == Separatore)
        return;
    caricamento_->show();
    // The title is the kind's name padded to 8 characters followed by the combination, for example
    // "AMBO    " and then its numbers.
    label12_[3]->setText(nomeTipo(static_cast<int>(numeri.size())).leftJustified(8, QLatin1Char(' ')) +
                         senzaBlanchiFinali(testo));

    ParametriTabella p;
    p.combinazione = testo;
    p.iniziale = inizioRisultati_;
    p.ultimoStorico = ultimoStorico_;
    for (int w = 1; w <= RuotaTutte; ++w)
        p.ruote[idx(w - 1)] = check3_[idx(w)]->isChecked();
    p.ruotaAnalizzata = ruotaAnalizzata_;
    p.nazionaleEsclusa = nazionaleEsclusa_;
    const CartellaProgramma cartella = cartella_;
    esecuzione_.avvia<EsitoTabella>(
        [cartella, p](Avanzamento &) {
            EsitoTabella e;
            QFile::remove(cartella.percorso(FileTabella));
            QFile f(cartella.percorso(FileSortite));
            e.tabella = f.open(QIODevice::ReadOnly) ? combinazioni::costruisciTabella(f, p)
                                                    : combinazioni::costruisciTabella(QByteArray(), p);
            e.scritto = scriviFileTesto(cartella.percorso(FileTabella), codificaTabella(e.tabella, p.combinazione)).ok();
            return e;
        },
        [this, testo](EsitoTabella e) { mostraTabella(e, testo); });
}

// Writes one grid1_ row per table row, plus a final row with the current delay. It fills grid2_
// only for wheels that have statistics. The grid is shown in natural order, so ordineInverso_ is
// reset.
void Form55::mostraTabella(const EsitoTabella &e, const QString &combinazione)
{
    const TabellaCombinazione &t = e.tabella;
    grid1_->setUpdatesEnabled(false);
    grid1_->clearContents();
    grid1_->setRowCount(static_cast<int>(t.righe.size()) + 1);
    int r = 0;
    for (const RigaTabella &riga : t.righe) {
        const QStringList celle = celleRiga(riga, combinazione);
        for (int c = 0; c < 6; ++c)
            impostaCella(grid1_, r, c, celle[c]);
        ++r;
    }
    const QStringList ultima = celleRitardo(t.ritardoAttuale);
    for (int c = 0; c < 6; ++c)
        impostaCella(grid1_, r, c, ultima[c]);
    grid1_->setUpdatesEnabled(true);
    ordineInverso_ = 0;
    // The count excludes the final delay row.
    label6_[0]->setText(QLatin1Char(' ') + QString::number(t.righe.size()));

    grid2_->setUpdatesEnabled(false);
    for (int w = 1; w <= RuotaTutte; ++w) {
        const auto &s = t.statistiche[idx(w - 1)];
        // A wheel without statistics keeps only the name that preparaGriglie wrote.
        if (!s)
            continue;
        const int v[4] = {s->frequenza, s->ritardo, s->ritardoStorico, s->differenza()};
        for (int c = 1; c <= 4; ++c)
            impostaCella(grid2_, w - 1, c, QString::number(v[c - 1]));
    }
    grid2_->setUpdatesEnabled(true);
    caricamento_->hide();
    if (!e.scritto)
        avviso(this, QString(), QStringLiteral("Impossibile scrivere la tabella nella cartella del programma."), QString());
    emit tabellaCostruita();
}

// Redraws grid1_ from the table file and flips the order on each call. The first call after a new
// table therefore shows it reversed: with 5 rows, row 0 shows righe[4]. A missing file leaves the
// grid empty and the order flag unchanged.
void Form55::mostraDiNuovo()
{
    if (esecuzione_.inCorso())
        return;
    grid1_->clearContents();
    grid1_->setRowCount(0);
    QFile f(cartella_.percorso(FileTabella));
    if (!f.exists() || !f.open(QIODevice::ReadOnly))
        return;
    const std::vector<RigaFileTabella> righe = leggiTabella(f.readAll());
    ordineInverso_ = ordineInverso_ == 0 ? -1 : 0;
    grid1_->setUpdatesEnabled(false);
    grid1_->setRowCount(static_cast<int>(righe.size()));
    const int n = static_cast<int>(righe.size());
    for (int r = 0; r < n; ++r) {
        const QStringList celle = celleFile(righe[idx(ordineInverso_ == -1 ? n - 1 - r : r)]);
        for (int c = 0; c < 6; ++c)
            impostaCella(grid1_, r, c, celle[c]);
    }
    grid1_->setUpdatesEnabled(true);
}

// Writes the report from the table file. A file that cannot be opened gives the report of an empty
// table.
void Form55::scriviReport()
{
    if (esecuzione_.inCorso())
        return;
    QFile f(cartella_.percorso(FileTabella));
    const std::vector<RigaFileTabella> righe =
        f.open(QIODevice::ReadOnly) ? leggiTabella(f.readAll()) : std::vector<RigaFileTabella>{};
    if (!scriviFileTesto(cartella_.percorso(FileReport), reportTabella(righe)))
        avviso(this, QString(), QStringLiteral("Impossibile scrivere il file %1 nella cartella del programma.").arg(FileReport),
               QString());
}

// Acts only on the draw column. The last five characters are read as a number and negated into
// pubblica_. A positive number there makes Form02 open on that draw, the wheel and the numbers of
// the row. pubblica_ is reset to 0 after the call.
void Form55::apriEstrazione(int riga, int colonna)
{
    if (colonna != 2 || esecuzione_.inCorso())
        return;
    auto testo = [&](int c) {
        const QTableWidgetItem *item = grid1_->item(riga, c);
        return item ? item->text() : QString();
    };
    pubblica_ = -valoreNumerico(testo(2).right(5));
    // An unrecognised wheel name gives 0, so ruotaDaVis_ keeps the wheel from the previous click.
    if (const int w = ruotaDaNome(testo(1)))
        ruotaDaVis_ = w;
    stringaNr_ = senzaBlanchiFinali(testo(4));
    ContestoApertura c{this, cartella_};
    if (pubblica_ < 0) {
        c.estrazioneRichiesta = -pubblica_;
        c.ruotaRichiesta = ruotaDaVis_;
        c.numeriRichiesti = stringaNr_;
    }
    registroFinestre().apri(Finestra::Form02, c);
    pubblica_ = 0;
}

} // namespace karvel
