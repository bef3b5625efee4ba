/*
 * Shows the results of the spy-number search and lets the user test the chosen spy numbers against
 * each sortita of the capogioco. caricamento reads the results for the program folder, checking
 * them against the archive's size, then fills the summary labels and the spy list and sets the
 * frequency range for the threshold spinner. A stacked widget holds two panels: the selection
 * panel, where the list is filtered by a minimum frequency and reordered, and the test panel. TEST
 * opens the test panel, taking copies of the filtered list and the sortite. Picking a sortita asks
 * grigliaTest for a grid of draws and colours each cell by its kind. inTest_ records which panel
 * is shown, so Esc steps back from the test panel before it closes the window.
 */
#include "Form61.h"

#include "ControlliAnalisi.h"

#include "core/Archivio.h"
#include "core/Dominio.h"
#include "core/RigheEstrazione.h"
#include "widgets/Controlli.h"
#include "widgets/CorniceFinestra.h"
#include "widgets/Immagini.h"
#include "widgets/PulsantiAppunti.h"
#include "widgets/RegistroFinestre.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace karvel
{

using namespace spia;
using namespace analisi;

namespace
{

// A list of fixed-column lines, white on dark grey, `caratteri` wide.
QListWidget *listaScura(const QString &nome, int caratteri, QWidget *parent)
{
    auto *l = new QListWidget(parent);
    l->setObjectName(nome);
    l->setFont(fontFisso(9, true));
    QPalette p = l->palette();
    p.setColor(QPalette::Base, colori::GrigioScuro);
    p.setColor(QPalette::Text, colori::Bianco);
    l->setPalette(p);
    // The width fits `caratteri` zeros of the list's own bold fixed font, plus 30 pixels.
    l->setFixedWidth(QFontMetrics(l->font()).horizontalAdvance(QString(caratteri, QLatin1Char('0'))) + 30);
    return l;
}

QLabel *intestazioneScura(const QString &testo, const QString &nome, QWidget *parent)
{
    // Header labels use the same dark colours and bold fixed font as listaScura, so each one reads
    // as a title row over its list.
    auto *l = new QLabel(testo, parent);
    l->setObjectName(nome);
    l->setFont(fontFisso(9, true));
    impostaSfondo(l, colori::GrigioScuro);
    impostaTesto(l, colori::Bianco);
    l->setContentsMargins(4, 1, 0, 1);
    return l;
}

QStringList testi(const QListWidget *l)
{
    // The texts are returned in list order; test copies list1_ with this, and sortitaScelta reads
    // list2_ with it.
    QStringList t;
    for (int i = 0; i < l->count(); ++i)
        t << l->item(i)->text();
    return t;
}

} // namespace

Form61::Form61(const CartellaProgramma &cartella, QWidget *parent) : QDialog(parent), cartella_(cartella)
{
    setObjectName(QStringLiteral("Form61"));
    auto *layout = preparaFinestra(this, QStringLiteral("Ricerca ed analisi dei numeri spia."));
    layout->addWidget(costruisciOpzioni());
    pannelli_ = new QStackedWidget(this);
    // The selection panel is added first, so it is the one shown when the window opens.
    pannelli_->addWidget(costruisciSelezione());
    pannelli_->addWidget(costruisciTest());
    layout->addWidget(pannelli_, 1);
    layout->addWidget(costruisciBarra());
    // Loading comes after every panel is built, because it writes into their labels and list.
    caricamento();
    // The window is at least 900 by 640 pixels, and larger if the layout asks for more.
    resize(sizeHint().expandedTo(QSize(900, 640)));
}

Form61::~Form61() = default;

QWidget *Form61::costruisciOpzioni()
{
    auto *f = riquadroStatistiche(QStringLiteral("Opzioni selezionate:"), this);
    f->setObjectName(QStringLiteral("Frame1_0"));
    frame1_[0] = f;
    auto *g = new QGridLayout(f);
    g->setVerticalSpacing(3);
    // Each value label is stored under its design index in label2_.
    auto valore = [this, f](int i, int larghezza) {
        QLabel *l = etichettaValore(f, larghezza);
        l->setObjectName(QStringLiteral("Label2_%1").arg(i));
        label2_[idx(i)] = l;
        return l;
    };
    g->addWidget(etichettaTesto(QStringLiteral("Capogioco selezionato:"), f), 0, 0);
    g->addWidget(valore(0, 40), 0, 1);
    g->addWidget(etichettaTesto(QStringLiteral("Ruota analizzata:"), f), 0, 2);
    g->addWidget(valore(1, 100), 0, 3, 1, 2);
    g->addWidget(etichettaTesto(QStringLiteral("Numero estrazioni pre-sortita:"), f), 0, 5);
    g->addWidget(valore(2, 40), 0, 6);
    // Row 1 holds the first draw of the period: its year number in label2_[3], its date in [4] and
    // its storico in [8]. Row 2 holds the last draw in [5], [6] and [9].
    g->addWidget(etichettaTesto(QStringLiteral("dalla estrazione n°"), f), 1, 0);
    g->addWidget(valore(3, 40), 1, 1);
    g->addWidget(valore(4, 90), 1, 2);
    g->addWidget(valore(8, 50), 1, 3);
    g->addWidget(etichettaTesto(QStringLiteral("alla estrazione n°"), f), 2, 0);
    g->addWidget(valore(5, 40), 2, 1);
    g->addWidget(valore(6, 90), 2, 2);
    g->addWidget(valore(9, 50), 2, 3);
    g->addWidget(etichettaTesto(QStringLiteral("CG ripetuto:"), f), 1, 5);
    g->addWidget(valore(7, 40), 1, 6);
    auto *frequenza = etichettaTesto(QStringLiteral("Frequenza del numero capogioco nel periodo analizzato:"), f);
    frequenza->setWordWrap(true);
    g->addWidget(frequenza, 2, 4, 1, 2);
    // label3_[7] receives the number of sortite found in the period.
    label3_[7] = etichettaValore(f, 40);
    label3_[7]->setObjectName(QStringLiteral("Label3_7"));
    g->addWidget(label3_[7], 2, 6);
    g->setColumnStretch(4, 1);
    return f;
}

QWidget *Form61::costruisciSelezione()
{
    auto *f = new QWidget(this);
    f->setObjectName(QStringLiteral("Frame1_1"));
    frame1_[1] = f;
    auto *h = new QHBoxLayout(f);
    h->setContentsMargins(0, 0, 0, 0);
    auto *sinistra = new QVBoxLayout;
    sinistra->setSpacing(0);
    sinistra->addWidget(intestazioneScura(QStringLiteral(" N°Spia Freq."), QStringLiteral("Label8_0"), f));
    // The list is 13 characters wide, the same as its copy list2_ on the test panel.
    list1_ = listaScura(QStringLiteral("List1"), 13, f);
    sinistra->addWidget(list1_, 1);
    h->addLayout(sinistra);
    // Clicking a line copies its frequency into the threshold label.
    connect(list1_, &QListWidget::itemClicked, this, &Form61::clicList1);

    auto *destra = new QVBoxLayout;
    auto *titolo = etichettaTesto(QStringLiteral("Selezione dei numeri spia."), f, true, 11);
    titolo->setObjectName(QStringLiteral("Label3_0"));
    destra->addWidget(titolo);
    auto *g = new QGridLayout;
    auto *tabella = etichettaTesto(QStringLiteral("&Numeri spia in tabella:"), f, true);
    tabella->setBuddy(list1_);
    // label3_[5] shows how many spy lines pass the threshold.
    label3_[5] = etichettaValore(f, 40);
    label3_[5]->setObjectName(QStringLiteral("Label3_5"));
    label3_[5]->setText(QStringLiteral("0"));
    g->addWidget(tabella, 0, 0);
    g->addWidget(label3_[5], 0, 1);
    auto *esclusi = etichettaTesto(QStringLiteral("&Escludi i numeri spia con frequenza inferiore a:"), f, true);
    esclusi->setWordWrap(true);
    // label3_[3] holds the threshold; soglia steps it and clicList1 overwrites it.
    label3_[3] = etichettaValore(f, 40);
    label3_[3]->setObjectName(QStringLiteral("Label3_3"));
    label3_[3]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->addWidget(esclusi, 1, 0);
    g->addWidget(label3_[3], 1, 1);
    for (int i = 0; i < 2; ++i) {
        command1_[idx(i)] =
            pulsantePiccolo(i == 0 ? QStringLiteral("-") : QStringLiteral("+"), f, QStringLiteral("Command1_%1").arg(i));
        g->addWidget(command1_[idx(i)], 1, 2 + i);
        connect(command1_[idx(i)], &QPushButton::clicked, this, [this, i] { soglia(i == 0 ? -1 : 1); });
    }
    esclusi->setBuddy(command1_[1]);
    g->setColumnStretch(0, 1);
    destra->addLayout(g);

    auto *ordine = riquadroStatistiche(QStringLiteral("Metodi di ordinamento tabella:"), f);
    ordine->setObjectName(QStringLiteral("Frame2"));
    auto *vo = new QVBoxLayout(ordine);
    auto *gruppo = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        auto *o = new QRadioButton(i == 0 ? QStringLiteral("&Frequenza di sortita") : QStringLiteral("&Numero ordinale"), ordine);
        o->setObjectName(QStringLiteral("Option1_%1").arg(i));
        o->setFont(fontTesto(9, true));
        gruppo->addButton(o, i);
        option1_[idx(i)] = o;
        vo->addWidget(o);
        // Id 0 orders by frequency and id 1 by ordinal number; Ordinamento sorts only when the id
        // differs from the current order.
        connect(o, &QRadioButton::clicked, this, [this, i] { Ordinamento(i); });
    }
    option1_[0]->setChecked(true);
    destra->addWidget(ordine);
    destra->addStretch();
    command2_ = pulsanteStatistiche(QStringLiteral("TE&ST"), f, 140, 34);
    command2_->setObjectName(QStringLiteral("Command2"));
    command3_ = pulsanteStatistiche(QStringLiteral("&ANNULLA"), f, 140, 34);
    command3_->setObjectName(QStringLiteral("Command3"));
    connect(command2_, &QPushButton::clicked, this, &Form61::test);
    // QDialog::reject is virtual, so this connection reaches Form61::reject, which closes the
    // dialog on this panel.
    connect(command3_, &QPushButton::clicked, this, &QDialog::reject);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(command2_);
    pulsanti->addWidget(command3_);
    pulsanti->addStretch();
    destra->addLayout(pulsanti);
    h->addLayout(destra, 1);
    return f;
}

QWidget *Form61::costruisciTest()
{
    auto *f = new QWidget(this);
    f->setObjectName(QStringLiteral("Frame1_2"));
    frame1_[2] = f;
    auto *v = new QVBoxLayout(f);
    v->setContentsMargins(0, 0, 0, 0);
    auto *titolo = etichettaTesto(QStringLiteral("Test di affidabilità dei numeri spia selezionati."), f, true, 11);
    titolo->setObjectName(QStringLiteral("Label4_0"));
    v->addWidget(titolo);
    auto *h = new QHBoxLayout;

    auto *colonna2 = new QVBoxLayout;
    colonna2->setSpacing(0);
    colonna2->addWidget(intestazioneScura(QStringLiteral(" N°Spia Freq."), QStringLiteral("Label8_1"), f));
    // list2_ is filled with a copy of list1_ when TEST is pressed.
    list2_ = listaScura(QStringLiteral("List2"), 13, f);
    colonna2->addWidget(list2_, 1);
    auto *selezionati = new QHBoxLayout;
    auto *label41 = etichettaTesto(QStringLiteral("N&umeri selezionati:"), f, true);
    label41->setBuddy(list2_);
    label4_[4] = etichettaValore(f, 40);
    label4_[4]->setObjectName(QStringLiteral("Label4_4"));
    label4_[4]->setText(QStringLiteral("0"));
    selezionati->addWidget(label41);
    selezionati->addWidget(label4_[4]);
    colonna2->addSpacing(4);
    colonna2->addLayout(selezionati);
    h->addLayout(colonna2);

    auto *colonna3 = new QVBoxLayout;
    colonna3->setSpacing(0);
    auto *label42 = etichettaTesto(QStringLiteral("S&ortite del capogioco:"), f, true);
    colonna3->addWidget(label42);
    colonna3->addWidget(intestazioneScura(QStringLiteral("Freq.CG N° e data estr. Storico"), QStringLiteral("Label8_2"), f));
    // The list is 31 characters wide, to fit the columns named in its header.
    list3_ = listaScura(QStringLiteral("List3"), 31, f);
    label42->setBuddy(list3_);
    colonna3->addWidget(list3_, 1);
    h->addLayout(colonna3);
    // Both signals lead to sortitaScelta: a click redraws the grid even on the row that is already
    // current, which currentRowChanged would not report, and keyboard moves change the row.
    connect(list3_, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { sortitaScelta(list3_->row(item)); });
    connect(list3_, &QListWidget::currentRowChanged, this, &Form61::sortitaScelta);

    auto *griglia = new QFrame(f);
    griglia->setObjectName(QStringLiteral("Frame3"));
    griglia->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    impostaSfondo(griglia, colori::GrigioChiaro);
    auto *g = new QGridLayout(griglia);
    g->setHorizontalSpacing(3);
    g->setVerticalSpacing(1);
    g->setContentsMargins(6, 4, 6, 4);
    // Grid rows run from 1 to RigheGriglia. Row 1 has no row number; from row 2 on, each row is
    // numbered r - 1 in two digits, so r = 3 shows "02".
    for (int r = 1; r <= RigheGriglia; ++r) {
        if (r >= 2) {
            auto *d = new QLabel(QStringLiteral("%1").arg(r - 1, 2, 10, QLatin1Char('0')), griglia);
            d->setObjectName(QStringLiteral("Label7_%1").arg(r - 1));
            d->setFont(fontFisso(9, true));
            impostaTesto(d, colori::Blu);
            label7_[idx(r - 1)] = d;
            g->addWidget(d, r, 0);
        }
        auto *e = new QLabel(griglia);
        e->setObjectName(QStringLiteral("Label5_%1").arg(r));
        e->setFont(fontFisso(9, true));
        e->setMinimumWidth(QFontMetrics(e->font()).horizontalAdvance(QString(16, QLatin1Char('0'))) + 4);
        label5_[idx(r)] = e;
        g->addWidget(e, r, 1);
        for (int p = 1; p <= 5; ++p) {
            // Cells are numbered five per row, starting from 1: r = 2 and p = 3 give k = 8.
            const int k = 5 * r - 5 + p;
            auto *c = new QLabel(griglia);
            c->setObjectName(QStringLiteral("Label6_%1").arg(k));
            c->setFont(fontFisso(9, true));
            c->setAlignment(Qt::AlignCenter);
            c->setFixedSize(30, 18);
            c->setFrameStyle(QFrame::Box | QFrame::Plain);
            label6_[idx(k)] = c;
            g->addWidget(c, r, 1 + p);
        }
        // Row 1 gets a minimum height of 24 pixels, taller than the 18-pixel cells.
        if (r == 1)
            g->setRowMinimumHeight(1, 24);
    }
    auto *grigliaColonna = new QVBoxLayout;
    grigliaColonna->addWidget(griglia);
    grigliaColonna->addStretch();
    command4_ = pulsanteStatistiche(QStringLiteral("FINE"), f, 140, 34);
    command4_->setObjectName(QStringLiteral("Command4"));
    connect(command4_, &QPushButton::clicked, this, &Form61::fineTest);
    grigliaColonna->addWidget(command4_, 0, Qt::AlignRight);
    h->addLayout(grigliaColonna);
    h->addStretch();
    v->addLayout(h, 1);
    return f;
}

QWidget *Form61::costruisciBarra()
{
    auto *w = new QWidget(this);
    auto *barra = new QHBoxLayout(w);
    barra->setContentsMargins(0, 0, 0, 0);
    const std::vector<QPushButton *> scorciatoie =
        aggiungiScorciatoie(barra, this, cartella_,
                            {{Finestra::Form80, Icona::FrequenzeRitardi, "Frequenze e ritardi"},
                             {Finestra::Form03, Icona::Calendario, "Calendario delle estrazioni"}});
    // The shortcut buttons are kept in cmdShortCut_ in the order listed: frequencies and delays
    // first, then the calendar.
    std::copy(scorciatoie.begin(), scorciatoie.end(), cmdShortCut_.begin());
    barra->addStretch();
    barra->addWidget(new PulsantiAppunti(cartella_, w));
    return w;
}

void Form61::caricamento()
{
    // The archive is loaded first, because leggiDatiSpia checks the results against its number of
    // draws.
    archivio_ = caricaArchivio(cartella_);
    valido_ = leggiDatiSpia(cartella_, static_cast<int>(archivio_.size()), &dati_, &avviso_);
    // Invalid data leaves the labels and list unfilled; avviso_ keeps the message from
    // leggiDatiSpia.
    if (!valido_)
        return;
    const ParametriSpia &p = dati_.parametri;
    // The capogioco's frequency in the period is the number of recorded sortite.
    label3_[7]->setText(conBlanco(static_cast<int>(dati_.sortite.size())));
    label2_[0]->setText(conBlanco(p.capogioco));
    label2_[1]->setText(nomeRuota(p.ruota));
    label2_[2]->setText(conBlanco(p.indietro));
    // Storico numbers count from 1, so draw n is read at index n - 1.
    const RecordEstrazione &primo = archivio_[idx(p.iniziale - 1)];
    const RecordEstrazione &ultimo = archivio_[idx(p.finale - 1)];
    label2_[3]->setText(QString::number(primo.numeroAnno));
    label2_[4]->setText(primo.dataTesto());
    label2_[8]->setText(QString::number(primo.storico));
    label2_[5]->setText(QString::number(ultimo.numeroAnno));
    label2_[6]->setText(ultimo.dataTesto());
    label2_[9]->setText(QString::number(ultimo.storico));
    label2_[7]->setText(p.inclusi ? QStringLiteral("SI") : QStringLiteral("NO"));
    voci_ = vociSpia(dati_.frequenza);
    // soglia_ and ordine_ start at -1, so Ordinamento(0) sorts (0 differs from -1) and builds the
    // first list with a threshold of -1.
    soglia_ = -1;
    ordine_ = -1;
    Ordinamento(0);
    // After order 0, the first entry is read as the highest frequency and the last as the lowest.
    // These bound the threshold spinner, whose label starts at the lowest.
    massimo_ = voci_.front().frequenza;
    minimo_ = voci_.back().frequenza;
    label3_[3]->setText(conBlanco(minimo_));
}

void Form61::Ordinamento(int ordine)
{
    // Sorting happens only for a new order; a threshold change reuses the order already held in
    // voci_.
    if (ordine != ordine_) {
        ordinaVoci(voci_, static_cast<Ordine>(ordine));
        ordine_ = ordine;
    }
    list1_->clear();
    list1_->addItems(righeSpia(voci_, soglia_));
    // The count shown is one less than the number of lines in the list.
    label3_[5]->setText(conBlanco(list1_->count() - 1));
}

void Form61::soglia(int verso)
{
    // The threshold is read from its label, stepped and clamped to the frequencies found: with a
    // lowest of 2 and a highest of 9, "+" on 9 stays at 9 and "-" on 2 stays at 2.
    const int v = std::clamp(valoreNumerico(label3_[3]->text()) + verso, minimo_, massimo_);
    soglia_ = v;
    label3_[3]->setText(conBlanco(v));
    // The list is rebuilt in the current order with the new threshold.
    Ordinamento(ordine_);
}

void Form61::clicList1()
{
    QListWidgetItem *item = list1_->currentItem();
    if (!item)
        return;
    // The last seven characters of the line are read as its frequency; a line where they give 0
    // leaves the threshold unchanged.
    const int v = valoreNumerico(item->text().right(7));
    // Only the label changes here; the list is filtered again at the next "-" or "+", which steps
    // from this value.
    if (v > 0)
        label3_[3]->setText(conBlanco(v));
}

void Form61::test()
{
    // With both bounds at 0, TEST does nothing and the selection panel stays shown.
    if (massimo_ == 0 && minimo_ == 0)
        return;
    list2_->clear();
    // The test panel works on a copy of the list as filtered now, and list2_ does not follow later
    // threshold changes.
    list2_->addItems(testi(list1_));
    label4_[4]->setText(conBlanco(list2_->count() - 1));
    {
        // Signals are blocked while list3_ is refilled, so sortitaScelta does not run on a
        // half-built list.
        const QSignalBlocker blocco(list3_);
        list3_->clear();
        list3_->addItems(righeSortite(dati_.sortite, dati_.parametri.finale));
        // No sortita is chosen until the user picks one.
        list3_->setCurrentRow(-1);
    }
    pannelli_->setCurrentWidget(frame1_[2]);
    inTest_ = true;
    // Row numbers beyond the look-back are greyed: with indietro 8, grid row 10 is numbered 9 and
    // drawn in light grey.
    const int d = dati_.parametri.indietro;
    for (int r = 1; r <= RigheGriglia; ++r) {
        label5_[idx(r)]->clear();
        label5_[idx(r)]->setEnabled(true);
        if (r >= 2)
            impostaTesto(label7_[idx(r - 1)], r - 1 > d ? colori::GrigioChiaro : colori::Blu);
        for (int p = 1; p <= 5; ++p) {
            // Every cell is emptied, enabled and reset to the button text colour on light grey.
            QLabel *c = label6_[idx(5 * r - 5 + p)];
            c->clear();
            c->setEnabled(true);
            impostaTesto(c, palette().color(QPalette::ButtonText));
            impostaSfondo(c, colori::GrigioChiaro);
        }
    }
}

void Form61::fineTest()
{
    // This returns to the selection panel; the test lists keep their contents until the next TEST.
    pannelli_->setCurrentWidget(frame1_[1]);
    inTest_ = false;
}

void Form61::sortitaScelta(int riga)
{
    // Rows out of range, including -1 when the list is emptied, are ignored.
    if (riga < 0 || riga >= list3_->count())
        return;
    const QString linea = list3_->item(riga)->text();
    // The last five characters give the number handed to the grid; a 0 means the line holds none,
    // and nothing is drawn.
    const int a = valoreNumerico(linea.right(5));
    if (a == 0)
        return;
    // When the fourteen characters from position 8 read as 0, the grid is asked for 0 instead of
    // a.
    const bool primaRiga = valoreNumerico(linea.mid(8, 14)) == 0;
    // The spy flags come from the lines of list2_, the copy that TEST took.
    const GrigliaTest g = grigliaTest(archivio_, dati_.parametri, primaRiga ? 0 : a, flagSpia(testi(list2_)));
    const QColor testoBottone = palette().color(QPalette::ButtonText);
    for (int r = 1; r <= RigheGriglia; ++r) {
        const RigaGriglia &rg = g[idx(r - 1)];
        // A row whose first cell is Oltre has its draw label disabled.
        const bool oltre = rg.celle[0] == Cella::Oltre;
        label5_[idx(r)]->setText(rg.estrazione);
        label5_[idx(r)]->setEnabled(!oltre);
        // Row numbers are recoloured only for rows that hold data: blue inside the look-back,
        // light grey outside it.
        if (r >= 2 && rg.celle[0] != Cella::Vuota)
            impostaTesto(label7_[idx(r - 1)], rg.indietro ? colori::Blu : colori::GrigioChiaro);
        for (int p = 1; p <= 5; ++p) {
            QLabel *c = label6_[idx(5 * r - 5 + p)];
            const Cella tipo = rg.celle[idx(p - 1)];
            c->setText(rg.numeri[idx(p - 1)]);
            // Oltre cells are disabled, just as the row's draw label is.
            c->setEnabled(tipo != Cella::Oltre);
            QColor testo = testoBottone;
            QColor sfondoCella = colori::GrigioChiaro;
            // Cell kinds Indietro and Oltre keep the button text colour on light grey; each other
            // kind changes the text colour, the background, or both.
            switch (tipo) {
            case Cella::Sortita:
                testo = colori::RossoScuro;
                break;
            case Cella::SortitaCapogioco:
                testo = colori::Bianco;
                sfondoCella = colori::Rosso;
                break;
            case Cella::Spia:
                testo = colori::Bianco;
                sfondoCella = colori::Blu;
                break;
            case Cella::CapogiocoIndietro:
                testo = colori::Rosso;
                break;
            case Cella::Vuota:
                testo = coloreTesto(c);
                break;
            case Cella::Indietro:
            case Cella::Oltre:
                break;
            }
            impostaTesto(c, testo);
            impostaSfondo(c, sfondoCella);
        }
    }
}

void Form61::closeEvent(QCloseEvent *event)
{
    // The title bar closes the window from either panel.
    done(QDialog::Rejected);
    event->accept();
}

void Form61::reject()
{
    // Esc: FINE on the test panel, ANNULLA on the selection panel.
    if (inTest_)
        fineTest();
    else
        QDialog::reject();
}

} // namespace karvel
