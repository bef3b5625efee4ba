/*
 * Runs the called-numbers analysis and its browsing views. caricamento fills the year, draw and
 * threshold boxes from the archive indices and the saved parameters. CalcolaChiamati reads the
 * controls into ParametriCalcolo and runs the calculation in esecuzione_; calcoloFinito then
 * writes the per-row records to the work file and fills list1_. A click in list1_ reads that row's
 * record back to fill list2_, and a click in list2_ builds the detail grid from the archive kept
 * from the run. The left side shows either frame1_ with the parameters or frame5_, the panel whose
 * checked draws drive seleziona.
 */
#include "Form50.h"

#include "ControlliAnalisi.h"

#include "analyses/motore/Campi.h"
#include "analyses/motore/EsitoChiamati.h"
#include "core/FileRecord.h"
#include "core/RigheEstrazione.h"
#include "core/ValoreNumerico.h"
#include "widgets/Controlli.h"
#include "widgets/Convenzioni.h"
#include "widgets/CorniceFinestra.h"
#include "widgets/EtichettaCliccabile.h"
#include "widgets/Form04.h"
#include "widgets/Immagini.h"
#include "widgets/PannelloAvanzamento.h"
#include "widgets/PulsantiAppunti.h"
#include "widgets/RegistroFinestre.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

namespace karvel
{

using namespace chiamati;
using namespace analisi;

namespace
{

// The background of the grid's empty row.
const QColor GrigioScuro(64, 64, 64);
// The three Previsione colours follow the detail row's esito: sortito, closed, or any other.
const QColor VerdeEsito(0, 128, 0);
const QColor RossoEsito(255, 0, 0);
const QColor BluEsito(0, 0, 128);
// Unchecked panel rows are drawn in this grey, and checked ones in black.
const QColor GrigioRiga(128, 128, 128);

// The grid's column widths (the design's twips at 15 to the pixel).
constexpr int LarghezzaSinistra = 530;
constexpr int LarghezzeGriglia[6] = {1280 / 15, 3140 / 15, 1200 / 15, 1200 / 15, 1200 / 15, 2150 / 15};

// A plain caption label in the text font, bold on request.
QLabel *testo(const QString &t, QWidget *parent, bool grassetto = false)
{
    auto *l = new QLabel(t, parent);
    l->setFont(fontTesto(9, grassetto));
    return l;
}

// A sunken, fixed-pitch value label. A width of 0 or less leaves its minimum width unset.
QLabel *valore(QWidget *parent, int larghezza = 0)
{
    auto *l = new QLabel(parent);
    l->setFont(fontFisso(9, true));
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    if (larghezza > 0)
        l->setMinimumWidth(larghezza);
    return l;
}

// The minimum width fits the given number of zeros in the list's font, plus 30 pixels.
QListWidget *lista(QWidget *parent, int caratteri)
{
    auto *l = new QListWidget(parent);
    l->setFont(fontFisso(9));
    l->setMinimumWidth(QFontMetrics(l->font()).horizontalAdvance(QString(caratteri, QLatin1Char('0'))) + 30);
    return l;
}

// An editable combo box of the window: typed text kept as typed, fixed pitch,
// the focus highlight, and `lasciata` run when the box is left or an item is picked.
QComboBox *casellaModificabile(QWidget *parent, const QString &nome, int larghezza, const std::function<void()> &lasciata)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(nome);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setFont(fontFisso(10, true));
    c->setFixedWidth(larghezza);
    EvidenziaFocus(c->lineEdit());
    // Both the box and its line edit report losing focus, and a pick from the list reports too, so
    // one edit can run lasciata more than once. The handlers it is given rewrite the text from the
    // value they read.
    allaPerditaFocus(c, lasciata);
    allaPerditaFocus(c->lineEdit(), lasciata);
    QObject::connect(c, &QComboBox::activated, parent, lasciata);
    return c;
}

QString testoSoglia(int v)
{
    // Example: 5 gives " 5" from conBlanco, then "   5" at four characters, then "   5%"; 50 gives
    // "  50%", the default text of combo4_.
    return conBlanco(v).rightJustified(4, QLatin1Char(' ')) + QLatin1Char('%');
}

} // namespace

Form50::Form50(const CartellaProgramma &cartella, QWidget *parent) : QDialog(parent), cartella_(cartella)
{
    setObjectName(QStringLiteral("Form50"));
    auto *layout = preparaFinestra(this, QStringLiteral("Numeri chiamati."));
    auto *riga = new QHBoxLayout;
    riga->setSpacing(10);
    auto *sinistra = new QVBoxLayout;
    frame1_ = costruisciPrincipale();
    frame5_ = costruisciPannello();
    // Only one of the two left frames is shown at a time. Both have the same fixed width, so
    // swapping them keeps the layout.
    frame5_->hide();
    for (QWidget *f : {frame1_, frame5_})
        f->setFixedWidth(LarghezzaSinistra);
    sinistra->addWidget(frame1_);
    sinistra->addWidget(frame5_);
    riga->addLayout(sinistra);
    riga->addWidget(costruisciRisultati(), 1);
    layout->addLayout(riga, 1);

    picture2_->segui(esecuzione_);

    // caricamento runs after all three parts are built, because it fills controls from each of
    // them.
    caricamento();
    dimensionaFinestra(this, QSize(1240, 860));
}

Form50::~Form50() = default;

QWidget *Form50::costruisciPrincipale()
{
    auto *frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("Frame1_0"));
    auto *v = new QVBoxLayout(frame);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(6);

    // Range of capigioco.
    auto *capi = riquadroStatistiche(QStringLiteral("Intervallo numeri capogioco:"), frame);
    auto *hc = new QHBoxLayout(capi);
    const char *captionCapi[2] = {"Dal numero:", "al numero:"};
    for (int k = 0; k < 2; ++k) {
        auto *c = casellaModificabile(capi, QStringLiteral("Combo1_%1").arg(k), 70, [this, k] { capogiocoLasciato(k); });
        // The items are the numbers 1 to 90 right-aligned in three characters, the form of the
        // default texts "  1" and " 90".
        for (int n = 1; n <= 90; ++n)
            c->addItem(aDestra(n, 3));
        combo1_[idx(k)] = c;
        hc->addWidget(testo(QString::fromLatin1(captionCapi[k]), capi));
        hc->addWidget(c);
    }
    hc->addStretch();
    v->addWidget(capi);

    // Wheel.
    auto *ruote = riquadroStatistiche(QStringLiteral("Selezionare la ruota su cui effettuare la ricerca:"), frame);
    auto *gr = new QGridLayout(ruote);
    gr->setVerticalSpacing(2);
    auto *gruppoRuote = new QButtonGroup(this);
    for (int w = 1; w <= RuotaTutte; ++w) {
        auto *o = new QRadioButton(captionRuota(w), ruote);
        o->setObjectName(QStringLiteral("Option1_%1").arg(w));
        o->setFont(fontTesto(9, true));
        gruppoRuote->addButton(o, w);
        option1_[idx(w)] = o;
        // Four wheels per row: for example, w = 5 goes to row 1, column 0.
        gr->addWidget(o, (w - 1) / 4, (w - 1) % 4);
        // Stored when the button turns on, by a click, a key or an accessibility toggle.
        connect(o, &QRadioButton::toggled, this, [this, w](bool acceso) {
            if (acceso)
                ruotaAnalisi_ = w;
        });
    }
    // This is checked after the connection, so the toggled handler sets ruotaAnalisi_ to 1.
    option1_[1]->setChecked(true);
    v->addWidget(ruote);

    // Period.
    auto *periodo = riquadroStatistiche(QStringLiteral("Periodo da analizzare:"), frame);
    auto *gp = new QGridLayout(periodo);
    gp->setVerticalSpacing(3);
    auto *gruppoModi = new QButtonGroup(this);
    // The three period modes: 0 takes a range of years and draws, 1 takes the draws before the
    // last, and 2 takes the frequency of the capogioco.
    for (int i = 0; i < 3; ++i) {
        auto *o = new QRadioButton(periodo);
        o->setObjectName(QStringLiteral("Option5_%1").arg(i));
        gruppoModi->addButton(o, i);
        option5_[idx(i)] = o;
        connect(o, &QRadioButton::clicked, this, [this, i] { impostaModo(i); });
    }
    option5_[0]->setChecked(true);
    auto etichetta2 = [this, periodo](int i, const QString &t, bool premibile) {
        // A clickable caption selects its mode, while the other labels are plain.
        QLabel *l = premibile ? new EtichettaCliccabile(t, periodo) : new QLabel(t, periodo);
        l->setObjectName(QStringLiteral("Label2_%1").arg(i));
        l->setFont(fontTesto(9, premibile));
        label2_[idx(i)] = l;
        return l;
    };
    for (int i : {0, 6, 10}) {
        const QString t = i == 0 ? QStringLiteral("&Anno iniziale:")
                                 : (i == 6 ? QStringLiteral("Freq&uenza del capogioco:")
                                           : QStringLiteral("N° estrazioni precedenti l'ultima:"));
        auto *l = static_cast<EtichettaCliccabile *>(etichetta2(i, t, true));
        // Caption 0 selects mode 0, caption 10 selects mode 1 and caption 6 selects mode 2.
        const int modo = i == 0 ? 0 : (i == 10 ? 1 : 2);
        connect(l, &EtichettaCliccabile::clicked, this, [this, modo] { impostaModo(modo); });
    }
    // The access key of mode 2's caption leads to its mode button (the label shows the "&" without one).
    label2_[6]->setBuddy(option5_[2]);
    // The mode buttons have no caption: the label beside each names it.
    for (int i = 0; i < 3; ++i)
        option5_[idx(i)]->setAccessibleName(label2_[idx(i == 0 ? 0 : (i == 1 ? 10 : 6))]->text().remove(QLatin1Char('&')));
    etichetta2(2, QStringLiteral("&Anno finale:"), false);
    etichetta2(1, QStringLiteral("("), false);
    etichetta2(4, QStringLiteral(" estrazioni)"), false);
    // The value labels use fixed pitch: 3 is the count of draws, 5 is the frequency Q, 7, 8 and 9
    // are the fixed start draw's number, date and storico, 11 is the count before the last, and 15
    // is the draws after sortita.
    for (int i : {3, 5, 7, 8, 9, 11, 15}) {
        QLabel *l = etichetta2(i, QString(), false);
        l->setFont(fontFisso(9, true));
    }
    label2_[5]->setText(QStringLiteral("1"));
    label2_[11]->setText(QStringLiteral("156"));
    auto *intestazione = new QLabel(QStringLiteral("N° e data est. Stor."), periodo);
    intestazione->setObjectName(QStringLiteral("Label6_4"));
    intestazione->setFont(fontFisso(9));
    gp->addWidget(intestazione, 0, 3);
    // k = 0 is the start of the range and k = 1 its end: each pairs a year box with the box of
    // that year's draws.
    for (int k = 0; k < 2; ++k) {
        auto *anno = casellaModificabile(periodo, QStringLiteral("Combo2_%1").arg(k), 80, [this, k] { annoLasciato(k); });
        combo2_[idx(k)] = anno;
        auto *estrazione = new QComboBox(periodo);
        estrazione->setObjectName(QStringLiteral("Combo3_%1").arg(k));
        estrazione->setFont(fontFisso(9));
        estrazione->setMaxVisibleItems(20);
        estrazione->setFixedWidth(QFontMetrics(fontFisso(9)).horizontalAdvance(QString(19, QLatin1Char('0'))) + 36);
        // The count between the two draws is refreshed both when a draw box is left and when an
        // item is picked.
        allaPerditaFocus(estrazione, [this] { CalcolaNrEstrazioni(); });
        connect(estrazione, &QComboBox::activated, this, [this] { CalcolaNrEstrazioni(); });
        combo3_[idx(k)] = estrazione;
        label2_[k == 0 ? 0 : 2]->setBuddy(anno);
        gp->addWidget(label2_[k == 0 ? 0 : 2], 1 + k, 1);
        gp->addWidget(anno, 1 + k, 2);
        gp->addWidget(estrazione, 1 + k, 3, 1, 3);
    }
    gp->addWidget(option5_[0], 1, 0);
    auto *conteggio = new QHBoxLayout;
    conteggio->setSpacing(0);
    // The count line reads "(", n, " estrazioni)".
    for (int i : {1, 3, 4})
        conteggio->addWidget(label2_[idx(i)]);
    label2_[3]->setFrameStyle(QFrame::NoFrame);
    conteggio->addStretch();
    gp->addLayout(conteggio, 3, 3, 1, 3);

    gp->addWidget(option5_[1], 4, 0);
    gp->addWidget(label2_[10], 4, 1, 1, 2);
    auto *ultime = new QHBoxLayout;
    ultime->setSpacing(6);
    label2_[7]->setMinimumWidth(36);
    label2_[8]->setMinimumWidth(84);
    label2_[9]->setMinimumWidth(44);
    label2_[11]->setMinimumWidth(44);
    label2_[11]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ultime->addWidget(label2_[11]);
    for (int i = 0; i < 2; ++i) {
        command5_[idx(i)] = pulsantePiccolo(i == 0 ? QStringLiteral("-") : QStringLiteral("+"), periodo);
        command5_[idx(i)]->setObjectName(QStringLiteral("Command5_%1").arg(i));
        ultime->addWidget(command5_[idx(i)]);
        connect(command5_[idx(i)], &QPushButton::clicked, this, [this, i] {
            const int n = valoreNumerico(label2_[11]->text()) + (i == 0 ? -1 : 1);
            // The start draw must stay a draw of the archive: 1 .. TotaleEstrazioni - 1.
            const int massimo = std::max(1, totaleEstrazioni_ - 1);
            // Example: with 1000 draws the value stays within 1..999, so "-" at 1 stays at 1.
            label2_[11]->setText(QString::number(std::clamp(n, 1, massimo)));
            // The fixed start draw shown in labels 7 to 9 follows the new count.
            CaricaEstremiFisso();
        });
    }
    ultime->addSpacing(10);
    for (int i : {7, 8, 9})
        ultime->addWidget(label2_[idx(i)]);
    ultime->addStretch();
    gp->addLayout(ultime, 5, 1, 1, 5);

    gp->addWidget(option5_[2], 6, 0);
    gp->addWidget(label2_[6], 6, 1, 1, 2);
    auto *frequenza = new QHBoxLayout;
    label2_[5]->setMinimumWidth(44);
    label2_[5]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    frequenza->addWidget(label2_[5]);
    for (int i = 0; i < 2; ++i) {
        command1_[idx(i)] = pulsantePiccolo(i == 0 ? QStringLiteral("-") : QStringLiteral("+"), periodo);
        command1_[idx(i)]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        frequenza->addWidget(command1_[idx(i)]);
        // Q runs 1..99 and 0 follows both ends (0 takes the whole archive).
        connect(command1_[idx(i)], &QPushButton::clicked, this, [this, i] { spinner(label2_[5], i == 0 ? -1 : 1, 1, 99, 0, 0); });
    }
    frequenza->addStretch();
    gp->addLayout(frequenza, 6, 3, 1, 3);
    gp->setColumnStretch(5, 1);
    v->addWidget(periodo);

    // Display options.
    auto *opzioni = riquadroStatistiche(QStringLiteral("Modalità di visualizzazione e selezione dei dati analizzati:"), frame);
    auto *go = new QGridLayout(opzioni);
    go->setVerticalSpacing(3);
    // Label 14 is made here, because it was not among the labels created above.
    label2_[14] = testo(QStringLiteral("Numero estrazioni da analizzare dopo la sortita del capogioco:"), opzioni);
    go->addWidget(label2_[14], 0, 0, 1, 3);
    auto *dopo = new QHBoxLayout;
    // Label 15 was created in the period box and moves to the options box, where it is shown.
    label2_[15]->setParent(opzioni);
    label2_[15]->setMinimumWidth(36);
    label2_[15]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    dopo->addWidget(label2_[15]);
    for (int i = 0; i < 2; ++i) {
        command6_[idx(i)] = pulsantePiccolo(i == 0 ? QStringLiteral("-") : QStringLiteral("+"), opzioni);
        command6_[idx(i)]->setObjectName(QStringLiteral("Command6_%1").arg(i));
        dopo->addWidget(command6_[idx(i)]);
        connect(command6_[idx(i)], &QPushButton::clicked, this,
                [this, i] { spinner(label2_[15], i == 0 ? -1 : 1, 1, 52, 52, 1); });
    }
    dopo->addStretch();
    go->addLayout(dopo, 0, 3);
    auto *label5 = testo(QStringLiteral("Visualizzare numeri con esito positivo di sortita maggiore e uguale al:"), opzioni);
    label5->setWordWrap(true);
    label2_[14]->setWordWrap(true);
    go->addWidget(label5, 1, 0, 1, 3);
    combo4_ = casellaModificabile(opzioni, QStringLiteral("Combo4"), 80, [this] { sogliaLasciata(); });
    go->addWidget(combo4_, 1, 3);

    auto gruppoOpzioni = [this, opzioni](const QStringList &captions, QRadioButton **pulsanti, const QString &nome,
                                         int *variabile) {
        auto *g = new QButtonGroup(this);
        auto *h = new QHBoxLayout;
        for (int i = 0; i < captions.size(); ++i) {
            auto *o = new QRadioButton(captions[i], opzioni);
            o->setObjectName(QStringLiteral("%1_%2").arg(nome).arg(i));
            o->setFont(fontTesto(9));
            g->addButton(o, i);
            pulsanti[i] = o;
            h->addWidget(o);
            // The handler writes the index of the button that turns on into the window's own
            // field, through the pointer it was given.
            connect(o, &QRadioButton::toggled, this, [variabile, i](bool acceso) {
                if (acceso)
                    *variabile = i;
            });
        }
        h->addStretch();
        return h;
    };
    go->addWidget(testo(QStringLiteral("Ordinamento:"), opzioni), 2, 0);
    go->addLayout(gruppoOpzioni({QStringLiteral("Ordinale"), QStringLiteral("Frequenza"), QStringLiteral("Ritardo")},
                                option2_.data(), QStringLiteral("Option2"), &chiaveOrdine_),
                  2, 1, 1, 3);
    go->addLayout(gruppoOpzioni({QStringLiteral("Crescente"), QStringLiteral("Decrescente")}, option3_.data(),
                                QStringLiteral("Option3"), &versoOrdine_),
                  3, 1, 1, 2);
    go->addWidget(testo(QStringLiteral("Capigioco ripetuti nel intervallo estrazioni post-sortita:"), opzioni), 4, 0, 1, 3);
    go->addLayout(gruppoOpzioni({QStringLiteral("Esclusi"), QStringLiteral("Inclusi")}, option4_.data(),
                                QStringLiteral("Option4"), &ripetutiInclusi_),
                  4, 3);
    // These are checked after the connections, so the order key becomes Ritardo (2), the direction
    // Crescente (0), and repeated capigioco are included (1).
    option2_[2]->setChecked(true);
    option3_[0]->setChecked(true);
    option4_[1]->setChecked(true);
    command17_ = new QPushButton(QStringLiteral("A&PPLICA"), opzioni);
    command17_->setObjectName(QStringLiteral("Command17_0"));
    command17_->setAutoDefault(false);
    command17_->setFont(fontTesto(9, true));
    command17_->setMinimumWidth(110);
    // Beside the order it applies, so that the window fits a 1366x768 screen.
    go->addWidget(command17_, 3, 3);
    go->setColumnStretch(2, 1);
    connect(command17_, &QPushButton::clicked, this, &Form50::applica);
    v->addWidget(opzioni);

    // Commands.
    auto *comandi = new QGridLayout;
    command13_ = pulsanteStatistiche(QStringLiteral("&ANALIZZA"), frame, 0, 34);
    command15_ = pulsanteStatistiche(QStringLiteral("&RICERCA CON INTERA ESTRAZIONE"), frame, 0, 34);
    command14_ = pulsanteStatistiche(QStringLiteral("FINE"), frame, 0, 34);
    command13_->setObjectName(QStringLiteral("Command13"));
    command15_->setObjectName(QStringLiteral("Command15"));
    command14_->setObjectName(QStringLiteral("Command14"));
    comandi->addWidget(command13_, 0, 0);
    comandi->addWidget(command14_, 0, 1);
    comandi->addWidget(command15_, 1, 0, 1, 2);
    // ANALIZZA starts a run, RICERCA CON INTERA ESTRAZIONE opens the panel, and FINE closes the
    // window.
    connect(command13_, &QPushButton::clicked, this, &Form50::CalcolaChiamati);
    connect(command15_, &QPushButton::clicked, this, &Form50::apriPannello);
    connect(command14_, &QPushButton::clicked, this, &Form50::fine);

    auto *barra = new QHBoxLayout;
    const std::vector<QPushButton *> scorciatoie =
        aggiungiScorciatoie(barra, this, cartella_,
                            {{Finestra::Form80, Icona::FrequenzeRitardi, "Frequenze e ritardi"},
                             {Finestra::Form03, Icona::Calendario, "Calendario delle estrazioni"},
                             {Finestra::Form55, Icona::Combinazioni, "Analisi combinazioni"}});
    std::copy(scorciatoie.begin(), scorciatoie.end(), cmdShortCut_.begin());
    barra->addStretch();
    barra->addWidget(new PulsantiAppunti(cartella_, frame));
    comandi->addLayout(barra, 2, 0, 1, 2);
    v->addLayout(comandi);
    v->addStretch();
    return frame;
}

QWidget *Form50::costruisciRisultati()
{
    auto *w = new QWidget(this);
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);

    // Progress of a long run; its place is kept while it is hidden.
    picture2_ = new PannelloAvanzamento(QStringLiteral("Analisi in corso. Attendere..."), w);
    picture2_->setObjectName(QStringLiteral("Picture2"));
    picture2_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    progressBar1_ = picture2_->barra();
    progressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
    QSizePolicy sp = picture2_->sizePolicy();
    // The panel keeps its place when hidden, so the lists below do not move as it shows and hides.
    sp.setRetainSizeWhenHidden(true);
    picture2_->setSizePolicy(sp);
    picture2_->hide();
    v->addWidget(picture2_);

    auto *liste = new QHBoxLayout;
    auto colonna = [w](const QString &titolo, const QString &intestazione, QListWidget *l, QWidget *compagno) {
        auto *c = new QVBoxLayout;
        auto *t = testo(titolo, w, true);
        // The bold title's access key moves the focus to its list.
        t->setBuddy(compagno);
        c->addWidget(t);
        auto *i = new QLabel(intestazione, w);
        i->setFont(fontFisso(9, true));
        i->setContentsMargins(4, 0, 0, 0);
        c->addWidget(i);
        c->addWidget(l, 1);
        return c;
    };
    list1_ = lista(w, 23);
    list1_->setObjectName(QStringLiteral("List1"));
    list2_ = lista(w, 30);
    list2_->setObjectName(QStringLiteral("List2"));
    liste->addLayout(colonna(QStringLiteral("Cap&ogiochi && Ruota:"), QStringLiteral(" CG Ruota Freq Rit"), list1_, list1_));
    liste->addLayout(colonna(QStringLiteral("&Esito analisi:"), QStringLiteral("Chiamato Esito % positiva"), list2_, list2_));
    liste->addStretch();
    v->addLayout(liste, 3);
    // A click and a move of the current row with the keyboard both refresh the dependent views; a
    // click on the current row runs the handler again.
    connect(list1_, &QListWidget::itemClicked, this, &Form50::clicList1);
    connect(list1_, &QListWidget::currentRowChanged, this, &Form50::clicList1);
    connect(list2_, &QListWidget::itemClicked, this, &Form50::clicList2);
    connect(list2_, &QListWidget::currentRowChanged, this, &Form50::clicList2);

    auto *titolo = new QHBoxLayout;
    auto *label4 = testo(QStringLiteral("&Dettaglio analisi del numero chiamato: "), w, true);
    titolo->addWidget(label4);
    label16_ = new QLabel(w);
    label16_->setObjectName(QStringLiteral("Label16"));
    label16_->setFont(fontTesto(11, true));
    impostaTesto(label16_, colori::Rosso);
    titolo->addWidget(label16_);
    titolo->addStretch();
    v->addLayout(titolo);

    grid_ = new QTableWidget(1, 6, w);
    grid_->setObjectName(QStringLiteral("MSFlexGrid1"));
    label4->setBuddy(grid_);
    grid_->setFont(fontFisso(9));
    grid_->setHorizontalHeaderLabels({QStringLiteral("Freq.CG"), QStringLiteral("N° e data estrazione"),
                                      QStringLiteral("Storica"), QStringLiteral("Sortito?"), QStringLiteral("Ritardo"),
                                      QStringLiteral("Previsione")});
    grid_->horizontalHeader()->setFont(fontTesto(9, true));
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(20);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    int larghezza = 0;
    for (int c = 0; c < 6; ++c) {
        grid_->setColumnWidth(c, LarghezzeGriglia[c]);
        larghezza += LarghezzeGriglia[c];
    }
    // The minimum width holds the six column widths plus 24 pixels.
    grid_->setMinimumWidth(larghezza + 24);
    v->addWidget(grid_, 4);
    list3_ = lista(w, 20);
    list3_->setObjectName(QStringLiteral("List3"));
    // list3_ is kept to about one line, for the closing line of a detail.
    list3_->setMaximumHeight(44);
    v->addWidget(list3_);
    // The grid starts with its one dark empty row.
    ClearGrid1();
    return w;
}

QWidget *Form50::costruisciPannello()
{
    auto *frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("Frame5"));
    auto *v = new QVBoxLayout(frame);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(5);
    auto crea9 = [this](int i, QWidget *parent) {
        QLabel *l = valore(parent);
        l->setObjectName(QStringLiteral("Label9_%1").arg(i));
        label9_[idx(i)] = l;
        return l;
    };
    QLabel *titolo =
        new QLabel(QStringLiteral("Ricerca e selezione dei numeri chiamati da un gruppo predefinito di numeri chiamanti"), frame);
    titolo->setObjectName(QStringLiteral("Label9_0"));
    titolo->setFont(fontTesto(10, true));
    titolo->setWordWrap(true);
    label9_[0] = titolo;
    v->addWidget(titolo);

    auto *estremi = riquadroStatistiche(QStringLiteral("Estremi dell'analisi"), frame);
    auto *ge = new QGridLayout(estremi);
    ge->setVerticalSpacing(2);
    ge->addWidget(testo(QStringLiteral("Ruota di:"), estremi), 0, 0);
    ge->addWidget(crea9(3, estremi), 0, 1, 1, 2);
    ge->addWidget(testo(QStringLiteral("dalla estrazione n°"), estremi), 1, 0);
    ge->addWidget(testo(QStringLiteral("alla estrazione n°"), estremi), 2, 0);
    // Each row gives the label numbers for the start draw and then the end draw: number, date and
    // storico. apriPannello fills them from the draw line's left(3), mid(4, 10) and right(5).
    const int numeri[2][3] = {{10, 11, 1}, {12, 13, 18}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            ge->addWidget(crea9(numeri[r][c], estremi), 1 + r, 1 + c);
    auto *dopo = testo(QStringLiteral("Numero estrazioni da analizzare  dopo la sortita del capogioco:"), estremi);
    dopo->setWordWrap(true);
    ge->addWidget(dopo, 3, 0, 1, 3);
    ge->addWidget(crea9(7, estremi), 3, 3);
    ge->addWidget(testo(QStringLiteral("Capogioco ripetuto:"), estremi), 4, 0);
    ge->addWidget(crea9(9, estremi), 4, 1);
    ge->setColumnStretch(4, 1);
    v->addWidget(estremi);

    auto *righe = riquadroStatistiche(QStringLiteral("N° estrazioni da considerare:"), frame);
    auto *gr = new QGridLayout(righe);
    gr->setVerticalSpacing(1);
    // Each panel row has a check box, its two-digit index, the draw, and five number labels
    // numbered k = 5i - 5 + p; for example, row 3, place 2 is label 12.
    for (int i = 1; i <= RighePannello; ++i) {
        auto *c = new QCheckBox(righe);
        c->setObjectName(QStringLiteral("Check2_%1").arg(i));
        check2_[idx(i)] = c;
        // Toggling a row recolours it between black and grey.
        connect(c, &QCheckBox::toggled, this, [this, i] { coloraRiga(i); });
        gr->addWidget(c, i, 0);
        // The index is written in two digits with a leading zero: 3 gives "03".
        auto *n = new QLabel(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')), righe);
        n->setFont(fontFisso(9, true));
        label10_[idx(i)] = n;
        gr->addWidget(n, i, 1);
        auto *e = new QLabel(righe);
        e->setObjectName(QStringLiteral("Label11_%1").arg(i));
        e->setFont(fontFisso(9, true));
        e->setMinimumWidth(QFontMetrics(e->font()).horizontalAdvance(QString(15, QLatin1Char('0'))) + 6);
        label11_[idx(i)] = e;
        gr->addWidget(e, i, 2);
        for (int p = 1; p <= 5; ++p) {
            const int k = 5 * i - 5 + p;
            auto *x = new QLabel(righe);
            x->setObjectName(QStringLiteral("Label12_%1").arg(k));
            x->setFont(fontFisso(9, true));
            x->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            x->setMinimumWidth(28);
            label12_[idx(k)] = x;
            gr->addWidget(x, i, 2 + p);
        }
    }
    gr->setColumnStretch(8, 1);
    v->addWidget(righe);

    auto *percentuale = riquadroStatistiche(QStringLiteral("Percentuale esito positivo:"), frame);
    auto *hp = new QHBoxLayout(percentuale);
    auto *spiega =
        testo(QStringLiteral("Selezionare tutti i numeri chiamati con esito positivo maggiore e uguale al:"), percentuale);
    spiega->setWordWrap(true);
    hp->addWidget(spiega, 1);
    hp->addWidget(crea9(15, percentuale));
    label9_[15]->setMinimumWidth(50);
    label9_[15]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int i = 0; i < 2; ++i) {
        command9_[idx(i)] = pulsantePiccolo(i == 0 ? QStringLiteral("-") : QStringLiteral("+"), percentuale);
        command9_[idx(i)]->setObjectName(QStringLiteral("Command9_%1").arg(i));
        hp->addWidget(command9_[idx(i)]);
        connect(command9_[idx(i)], &QPushButton::clicked, this, [this, i] { cambiaPercentuale(i == 0 ? -1 : 1); });
    }
    v->addWidget(percentuale);

    auto *pulsanti = new QHBoxLayout;
    command19_ = pulsanteStatistiche(QStringLiteral("&SELEZIONA"), frame, 0, 32);
    command20_ = pulsanteStatistiche(QStringLiteral("&ANNULLA"), frame, 0, 32);
    command19_->setObjectName(QStringLiteral("Command19"));
    command20_->setObjectName(QStringLiteral("Command20"));
    pulsanti->addWidget(command19_);
    pulsanti->addWidget(command20_);
    v->addLayout(pulsanti);
    connect(command19_, &QPushButton::clicked, this, &Form50::seleziona);
    connect(command20_, &QPushButton::clicked, this, &Form50::chiudiPannello);

    auto *intestazione = new QLabel(QStringLiteral("Chiamato Esito Sortito? Nr e Data Estr. Ritardo"), frame);
    intestazione->setFont(fontFisso(9, true));
    intestazione->setContentsMargins(4, 0, 0, 0);
    v->addWidget(intestazione);
    list5_ = lista(frame, 44);
    list5_->setObjectName(QStringLiteral("List5"));
    v->addWidget(list5_, 1);
    return frame;
}

void Form50::caricamento()
{
    // The capogioco range starts at the full 1..90.
    combo1_[0]->setEditText(QStringLiteral("  1"));
    combo1_[1]->setEditText(QStringLiteral(" 90"));
    indici_ = caricaIndiciArchivio(cartella_);
    ultimoAnno_ = indici_.ultimoAnno();
    // The saved parameters are read with the last year of the archive.
    parametri_ = leggiParametriChiamati(cartella_, ultimoAnno_);
    label2_[15]->setText(conBlanco(parametri_.dopoSortita));
    label9_[15]->setText(QString::number(parametri_.sogliaPannello) + QLatin1Char('%'));
    for (QComboBox *c : combo2_)
        for (int a = ultimoAnno_; a >= AnnoIniziale; --a)
            c->addItem(conBlanco(a));
    // The std::max keeps the clamp's upper bound at AnnoIniziale or above, so the range stays
    // valid even when the last year is earlier.
    combo2_[0]->setEditText(conBlanco(std::clamp(parametri_.annoIniziale, AnnoIniziale, std::max(AnnoIniziale, ultimoAnno_))));
    combo2_[1]->setEditText(conBlanco(ultimoAnno_));
    CaricaCombo3(0);
    CaricaCombo3(1);
    // totaleEstrazioni_ is set here, before the start-draw clamp and CaricaEstremiFisso below,
    // both of which use it.
    totaleEstrazioni_ = static_cast<int>(indici_.estrazioni.size());
    for (int p = 0; p <= 100; ++p)
        combo4_->addItem(testoSoglia(p));
    combo4_->setEditText(QStringLiteral("  50%"));
    sogliaEsito_ = valoreNumerico(combo4_->currentText());
    // The check is connected after the default text is set, so the default does not go through it.
    connect(combo4_, &QComboBox::editTextChanged, this, &Form50::sogliaCambiata);
    // Example: the default 156 with an archive of 100 draws becomes 99.
    label2_[11]->setText(QString::number(std::clamp(valoreNumerico(label2_[11]->text()), 1, std::max(1, totaleEstrazioni_ - 1))));
    CaricaEstremiFisso();
    VisOpzioni();
}

void Form50::CaricaCombo3(int k)
{
    QComboBox *c = combo3_[idx(k)];
    c->clear();
    // The year is read from the box's text, and the draws of that year become the items.
    const std::vector<QString> righe = righeAnno(indici_, valoreNumerico(combo2_[idx(k)]->currentText()), k == 1, 0);
    QStringList testi;
    for (const QString &r : righe)
        testi << r;
    c->addItems(testi);
    c->setCurrentIndex(testi.isEmpty() ? -1 : 0);
    // The first item is selected, and the count is refreshed to match.
    CalcolaNrEstrazioni();
}

void Form50::CalcolaNrEstrazioni()
{
    // The last five characters of a draw line hold its storico number: for example, 1200 to 1250
    // gives 51.
    const int n = valoreNumerico(combo3_[1]->currentText().right(5)) - valoreNumerico(combo3_[0]->currentText().right(5)) + 1;
    label2_[3]->setText(QString::number(n));
}

void Form50::annoLasciato(int k)
{
    // A year outside AnnoIniziale..ultimoAnno_ is reset, the start box to AnnoIniziale and the end
    // box to the last year. Only box k is rewritten in sign-blank form and reloaded.
    for (int e = 0; e < 2; ++e) {
        const int v = valoreNumerico(combo2_[idx(e)]->currentText());
        if (v < AnnoIniziale || v > ultimoAnno_)
            combo2_[idx(e)]->setEditText(conBlanco(e == 0 ? AnnoIniziale : ultimoAnno_));
    }
    combo2_[idx(k)]->setEditText(conBlanco(valoreNumerico(combo2_[idx(k)]->currentText())));
    CaricaCombo3(k);
}

void Form50::capogiocoLasciato(int k)
{
    // A number outside 1..90 is reset to "  1" for the start box or " 90" for the end box.
    for (int e = 0; e < 2; ++e) {
        const int v = valoreNumerico(combo1_[idx(e)]->currentText());
        if (v < 1 || v > 90)
            combo1_[idx(e)]->setEditText(e == 0 ? QStringLiteral("  1") : QStringLiteral(" 90"));
    }
    combo1_[idx(k)]->setEditText(conBlanco(valoreNumerico(combo1_[idx(k)]->currentText())));
}

void Form50::sogliaCambiata()
{
    // While typing, a value above 100 returns at once to the 50% default.
    if (valoreNumerico(combo4_->currentText()) > 100)
        combo4_->setEditText(QStringLiteral("  50%"));
}

void Form50::sogliaLasciata()
{
    // Halves go to the even integer (33.5 -> 34, 34.5 -> 34).
    const int v = valoreArrotondato(combo4_->currentText());
    // The value is clamped to 0..100 and shown in the form of the list items.
    combo4_->setEditText(testoSoglia(std::clamp(v, 0, 100)));
}

void Form50::CaricaEstremiFisso()
{
    const int n = valoreNumerico(label2_[11]->text());
    // The position is the total minus the count before the last. When no draw is found there, the
    // three labels are emptied.
    const RecordIndiceEstrazione *e = indici_.estrazione(totaleEstrazioni_ - n);
    label2_[7]->setText(e ? QString::number(e->numeroAnno) : QString());
    label2_[8]->setText(e ? QString::fromLatin1(e->data) : QString());
    label2_[9]->setText(e ? conBlanco(e->storico) : QString());
}

void Form50::VisOpzioni()
{
    // The controls of the chosen mode are enabled and the rest are disabled.
    const bool modi[3] = {modoPeriodo_ == 0, modoPeriodo_ == 1, modoPeriodo_ == 2};
    for (int i : {0, 1, 2, 3, 4})
        label2_[idx(i)]->setEnabled(modi[0]);
    // The period box's column heading is found by name, because no member holds it.
    if (QWidget *t = findChild<QWidget *>(QStringLiteral("Label6_4")))
        t->setEnabled(modi[0]);
    for (int k = 0; k < 2; ++k) {
        combo2_[idx(k)]->setEnabled(modi[0]);
        combo3_[idx(k)]->setEnabled(modi[0]);
        command5_[idx(k)]->setEnabled(modi[1]);
        command1_[idx(k)]->setEnabled(modi[2]);
    }
    for (int i : {7, 8, 9, 10, 11})
        label2_[idx(i)]->setEnabled(modi[1]);
    for (int i : {5, 6})
        label2_[idx(i)]->setEnabled(modi[2]);
}

void Form50::impostaModo(int modo)
{
    modoPeriodo_ = modo;
    // The button is checked here as well, so a click on a caption moves the mode buttons too.
    option5_[idx(modo)]->setChecked(true);
    VisOpzioni();
}

void Form50::spinner(QLabel *etichetta, int passo, int minimo, int massimo, int sottoMinimo, int sopraMassimo)
{
    // The value wraps: below minimo it becomes sottoMinimo, and above massimo it becomes
    // sopraMassimo.
    int v = valoreNumerico(etichetta->text()) + passo;
    if (v < minimo)
        v = sottoMinimo;
    else if (v > massimo)
        v = sopraMassimo;
    etichetta->setText(conBlanco(v));
}

ParametriCalcolo Form50::parametriDaiControlli() const
{
    ParametriCalcolo p;
    p.capogiocoDa = valoreNumerico(combo1_[0]->currentText());
    p.capogiocoA = valoreNumerico(combo1_[1]->currentText());
    p.ruota = ruotaAnalisi_;
    p.modo = static_cast<chiamati::ModoPeriodo>(modoPeriodo_);
    // The end is always the end draw's storico. The start in mode 1 is the fixed start draw's
    // storico (label 9), and in the other modes it is the start draw box.
    p.finale = valoreNumerico(combo3_[1]->currentText().right(5));
    p.iniziale = modoPeriodo_ == 1 ? valoreNumerico(label2_[9]->text()) : valoreNumerico(combo3_[0]->currentText().right(5));
    p.frequenzaCapogioco = valoreNumerico(label2_[5]->text());
    p.dopoSortita = valoreNumerico(label2_[15]->text());
    p.ripetutiInclusi = ripetutiInclusi_ == 1;
    return p;
}

void Form50::abilitaComandi(bool abilitati)
{
    for (QPushButton *b : {command13_, command14_, command15_, command17_})
        b->setEnabled(abilitati);
}

void Form50::CalcolaChiamati()
{
    if (esecuzione_.inCorso())
        return;
    // The count is refreshed from the current draw boxes before the parameters are read.
    CalcolaNrEstrazioni();
    const ParametriCalcolo p = parametriDaiControlli();
    const QStringList rifiuto = controllaParametri(p, contaEstrazioni(cartella_));
    // The lines returned by controllaParametri are shown as the notice, and nothing else changes.
    if (!rifiuto.isEmpty()) {
        avvisa(this, rifiuto);
        return;
    }
    // The work file and every result view are cleared before the run, so no click can read records
    // left by an earlier run.
    QFile::remove(cartella_.percorso(FileLavoro));
    list1_->clear();
    list2_->clear();
    list3_->clear();
    righe_.clear();
    ClearGrid1();

    // The parameters are kept, so calcoloFinito uses them as they were at the start even if the
    // controls change during the run.
    inEsecuzione_ = p;
    const int coppie = coppieDelCalcolo(p);
    picture2_->mostra(0, coppie);
    // The progress panel is shown only when the run has more pairs than CoppieSenzaAvanzamento.
    picture2_->setVisible(coppie > CoppieSenzaAvanzamento);
    abilitaComandi(false);
    const CartellaProgramma cartella = cartella_;
    esecuzione_.avvia<Esecuzione>(
        [cartella, p](Avanzamento &a) {
            Esecuzione e;
            // The run loads its own archive and returns it with the result, so the detail grid
            // uses the same draws as the result.
            e.archivio = ArchivioChiamati::carica(cartella);
            e.risultato = chiamati::CalcolaChiamati(e.archivio->maschere, p, a);
            return e;
        },
        [this](Esecuzione e) { calcoloFinito(e); });
}

void Form50::calcoloFinito(const Esecuzione &e)
{
    const RisultatoChiamati &r = e.risultato;
    abilitaComandi(true);
    // Any result except NonValido updates the range and the archive kept for the detail, even when
    // it is not complete. The capogioco start draws are kept only in frequency mode.
    if (r.esito != RisultatoChiamati::Esito::NonValido) {
        estrazioneIniziale_ = r.iniziale;
        estrazioneFinale_ = r.finale;
        estrazioniDopoSortita_ = inEsecuzione_.dopoSortita;
        if (inEsecuzione_.modo == chiamati::ModoPeriodo::FrequenzaCapogioco)
            inizioCapogioco_ = r.inizio;
        archivioCalcolo_ = e.archivio;
    }
    // A result that is not complete gives its notice and no list.
    if (r.esito != RisultatoChiamati::Esito::Completato) {
        picture2_->hide();
        avvisa(this, r.avviso);
        // calcoloTerminato is emitted on each of the three ways out.
        emit calcoloTerminato();
        return;
    }
    FileRecord file(cartella_.percorso(FileLavoro), RecordChiamati::Lunghezza);
    if (const EsitoScrittura scritto = file.scriviTutto(r.fileLavoro()); !scritto) {
        // Without its work file the results could not be opened: one notice, no list.
        picture2_->hide();
        avvisoAccesso(scritto.causa());
        emit calcoloTerminato();
        return;
    }
    righe_ = r.righe;
    mostraRiepilogo();
    // Sorting happens only when the key is not Ordinale or the direction is descending.
    if (chiaveOrdine_ != 0 || versoOrdine_ != 0)
        OrdinaList1();
    picture2_->hide();
    emit calcoloTerminato();
}

void Form50::avvisoAccesso(CausaErrore causa)
{
    const QStringList righe = avvisoAccessoArchivi(causa);
    // Only a permission failure offers "COME FARE?", and answer 1 opens Form08.
    if (causa != CausaErrore::Permesso) {
        domanda(this, righe, {QStringLiteral("CONTINUA")});
        return;
    }
    if (domanda(this, righe, {QStringLiteral("CONTINUA"), QStringLiteral("COME FARE?")}) == 1)
        registroFinestre().apri(Finestra::Form08, this, cartella_);
}

void Form50::mostraRiepilogo()
{
    QStringList testi;
    for (const RigaRiepilogo &r : righe_)
        testi << r.testo();
    list1_->addItems(testi);
}

void Form50::OrdinaList1()
{
    // Sorting is refused when all wheels are taken, and fewer than two rows are left as they are.
    if (ruotaAnalisi_ == RuotaTutte) {
        avvisa(this, avvisoOrdinamentoTutte());
        return;
    }
    if (righe_.size() < 2)
        return;
    ordinaRiepilogo(righe_, static_cast<ChiaveOrdine>(chiaveOrdine_), versoOrdine_ == 1);
    // Blocking list1_'s signals stops clearing it from running clicList1 while the list is
    // rebuilt. The dependent views are cleared because their row is gone.
    const QSignalBlocker b1(list1_);
    list1_->clear();
    list2_->clear();
    list3_->clear();
    ClearGrid1();
    mostraRiepilogo();
}

void Form50::ClearGrid1()
{
    grid_->setRowCount(1);
    for (int c = 0; c < 6; ++c) {
        auto *item = new QTableWidgetItem;
        item->setBackground(GrigioScuro);
        grid_->setItem(0, c, item);
    }
    // The current cell is set to the empty row's last column.
    grid_->setCurrentCell(0, 5);
}

void Form50::applica()
{
    if (esecuzione_.inCorso())
        return;
    // The list is reordered only when the key or the direction differs from the last one applied.
    if (chiaveOrdine_ != chiaveOrdineApplicata_ || versoOrdine_ != versoOrdineApplicato_)
        OrdinaList1();
    chiaveOrdineApplicata_ = chiaveOrdine_;
    versoOrdineApplicato_ = versoOrdine_;
    sogliaEsito_ = valoreNumerico(combo4_->currentText());
    ripetutiInclusi_ = option4_[1]->isChecked() ? 1 : 0;
    // The threshold and the choice on repeated capigioco are read, and then the whole calculation
    // runs again.
    CalcolaChiamati();
}

void Form50::fine()
{
    if (esecuzione_.inCorso())
        return;
    // FINE is refused while a run is in progress. Otherwise the work file is removed before the
    // window closes.
    QFile::remove(cartella_.percorso(FileLavoro));
    accept();
}

void Form50::closeEvent(QCloseEvent *event)
{
    if (!esecuzione_.rifiutaChiusura(event))
        QDialog::closeEvent(event);
}

void Form50::reject()
{
    // Esc is refused while a run is in progress.
    if (!esecuzione_.rifiutaChiusura())
        QDialog::reject();
}

void Form50::clicList1()
{
    // Blocking list2_'s signals stops its clearing from running clicList2.
    const QSignalBlocker b2(list2_);
    list2_->clear();
    list3_->clear();
    ClearGrid1();
    QListWidgetItem *item = list1_->currentItem();
    // A line whose number reads as 0 leaves the views empty.
    if (!item || valoreNumerico(item->text()) == 0)
        return;
    const RigaRiepilogo riga = leggiRigaRiepilogo(item->text());
    capogiocoScelto_ = riga.capogioco;
    // ruotaAnalisi_ takes the line's wheel, without moving the wheel buttons.
    ruotaAnalisi_ = riga.ruota;
    bool fineFile = false;
    const QByteArray dati = FileRecord(cartella_.percorso(FileLavoro), RecordChiamati::Lunghezza).leggi(riga.record, &fineFile);
    // A record past the end of the work file leaves list2_ empty.
    if (fineFile)
        return;
    list2_->addItems(righeEsito(RecordChiamati::leggi(dati.constData()), sogliaEsito_));
}

void Form50::clicList2()
{
    list3_->clear();
    ClearGrid1();
    QListWidgetItem *item = list2_->currentItem();
    chiamatoScelto_ = item ? valoreNumerico(item->text().left(5)) : 0;
    // The detail needs a chosen number and an archive kept from a run.
    if (chiamatoScelto_ == 0 || !archivioCalcolo_)
        return;
    label16_->setText(QString::number(chiamatoScelto_));
    ParametriDettaglio p;
    p.capogioco = capogiocoScelto_;
    p.chiamato = chiamatoScelto_;
    p.ruota = ruotaAnalisi_;
    // In frequency mode with a single wheel, the detail starts at that capogioco's own start draw
    // on that wheel. Otherwise it starts at the run's start draw.
    p.iniziale = modoPeriodo_ == 2 && ruotaAnalisi_ >= 1 && ruotaAnalisi_ <= NumeroRuote
                     ? inizioCapogioco_[idx(capogiocoScelto_)][idx(ruotaAnalisi_)]
                     : estrazioneIniziale_;
    p.finale = estrazioneFinale_;
    p.dopoSortita = estrazioniDopoSortita_;
    p.ripetutiInclusi = ripetutiInclusi_ == 1;
    const std::vector<RigaDettaglio> righe = dettaglioChiamato(archivioCalcolo_->maschere, archivioCalcolo_->estrazioni, p);
    grid_->setUpdatesEnabled(false);
    // The grid has one row per detail line plus the dark empty row. Updates are off while it
    // fills.
    grid_->setRowCount(static_cast<int>(righe.size()) + 1);
    for (int r = 0; r < static_cast<int>(righe.size()); ++r) {
        const RigaDettaglio &d = righe[static_cast<std::size_t>(r)];
        for (int c = 0; c < 6; ++c)
            grid_->setItem(r, c, new QTableWidgetItem(d.celle[idx(c)]));
        QTableWidgetItem *previsione = grid_->item(r, 5);
        const QColor colore = d.esito == RigaDettaglio::Esito::Sortito  ? VerdeEsito
                              : d.esito == RigaDettaglio::Esito::Chiusa ? RossoEsito
                                                                        : BluEsito;
        previsione->setBackground(colore);
        previsione->setForeground(Qt::white);
    }
    // The empty row of the cleared grid stays last.
    const int ultima = static_cast<int>(righe.size());
    for (int c = 0; c < 6; ++c) {
        auto *vuota = new QTableWidgetItem;
        vuota->setBackground(GrigioScuro);
        grid_->setItem(ultima, c, vuota);
    }
    grid_->setUpdatesEnabled(true);
    list3_->addItem(FineDettaglio);
}

void Form50::apriPannello()
{
    // The panel is refused when all wheels are taken.
    if (ruotaAnalisi_ == RuotaTutte) {
        avvisa(this, avvisoSelezioneTutte());
        return;
    }
    const int finale = valoreNumerico(combo3_[1]->currentText().right(5));
    // The panel loads the archive again rather than using the one kept from a run.
    const auto archivio = ArchivioChiamati::carica(cartella_);
    const auto righe = righePannello(archivio->estrazioni, ruotaAnalisi_, finale);
    for (int i = 1; i <= RighePannello; ++i) {
        const RigaPannello &r = righe[idx(i - 1)];
        // A row is valid when its storico is above 0. Invalid rows are unchecked and disabled,
        // valid rows among the first righeSpuntate are checked, and the others keep their state.
        rigaValida_[idx(i)] = r.storico > 0;
        QCheckBox *c = check2_[idx(i)];
        if (!rigaValida_[idx(i)])
            c->setChecked(false);
        else if (i <= parametri_.righeSpuntate)
            c->setChecked(true);
        c->setEnabled(rigaValida_[idx(i)]);
        label11_[idx(i)]->setText(r.estrazione);
        for (int p = 1; p <= 5; ++p)
            label12_[idx(5 * i - 5 + p)]->setText(r.numeri[idx(p - 1)]);
        coloraRiga(i);
    }
    frame1_->hide();
    frame5_->show();
    label9_[3]->setText(nomeRuota(ruotaAnalisi_));
    const QString inizio = combo3_[0]->currentText();
    const QString fineTesto = combo3_[1]->currentText();
    // The draw lines are split as number (left 3), date (mid 4, 10) and storico (right 5).
    label9_[10]->setText(inizio.left(3));
    label9_[11]->setText(inizio.mid(4, 10));
    label9_[1]->setText(inizio.right(5));
    label9_[12]->setText(fineTesto.left(3));
    label9_[13]->setText(fineTesto.mid(4, 10));
    label9_[18]->setText(fineTesto.right(5));
    label9_[7]->setText(label2_[15]->text());
    label9_[9]->setText(ripetutiInclusi_ == 1 ? QStringLiteral("Si") : QStringLiteral("No"));
}

void Form50::coloraRiga(int i)
{
    // Checked rows are drawn in black, and unchecked ones in GrigioRiga.
    const QColor colore = check2_[idx(i)]->isChecked() ? QColor(Qt::black) : GrigioRiga;
    impostaTesto(label10_[idx(i)], colore);
    impostaTesto(label11_[idx(i)], colore);
    for (int p = 1; p <= 5; ++p)
        impostaTesto(label12_[idx(5 * i - 5 + p)], colore);
}

void Form50::seleziona()
{
    ParametriSelezione p;
    p.ruota = ruotaAnalisi_;
    p.iniziale = valoreNumerico(combo3_[0]->currentText().right(5));
    p.finale = valoreNumerico(combo3_[1]->currentText().right(5));
    p.dopoSortita = valoreNumerico(label2_[15]->text());
    p.ripetutiInclusi = ripetutiInclusi_ == 1;
    // The threshold is read from label 15, for example 50 from "50%".
    p.soglia = valoreNumerico(label9_[15]->text());
    for (int i = 1; i <= RighePannello; ++i)
        p.spuntate[idx(i - 1)] = rigaValida_[idx(i)] && check2_[idx(i)]->isChecked();
    list5_->clear();
    const auto archivio = ArchivioChiamati::carica(cartella_);
    const QStringList righe = selezionaChiamati(archivio->maschere, archivio->estrazioni, p);
    // An empty selection gives its notice and leaves list5_ empty.
    if (righe.isEmpty()) {
        avvisa(this, avvisoSelezioneVuota());
        picture2_->hide();
        return;
    }
    list5_->addItems(righe);
}

void Form50::chiudiPannello()
{
    frame5_->hide();
    frame1_->show();
    // Closing the panel brings the parameters back and empties the selection list.
    list5_->clear();
}

void Form50::cambiaPercentuale(int passo)
{
    int p = valoreNumerico(label9_[15]->text()) + passo;
    // The value runs 1..100 and wraps: "-" at 1 gives 100, and "+" at 100 gives 1.
    if (p < 1)
        p = 100;
    else if (p > 100)
        p = 1;
    label9_[15]->setText(QString::number(p) + QLatin1Char('%'));
}

} // namespace karvel
