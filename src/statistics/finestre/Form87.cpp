/*
 * Builds the dialog for statistics by extraction position and carries the user's choices through
 * to the shown cells. The two year lists fill the two draw lists. creaTabella reads the first and
 * last draw from them, computes matrice_ once, sorts it by the chosen key, and CaricaTabella
 * copies it into the CellaPosizione cells of whichever view is shown: cells 1..55 for the grid of
 * every wheel, 56..145 for a single wheel. Position, order and wheel choices re-sort or reload
 * matrice_ without recomputing it. Only reloading a draw list lets the table be built again. A
 * double click on a cell's number saves the analysis parameters and opens Form88.
 */
#include "Form87.h"
#include "widgets/Controlli.h"

#include "ComuniStatistiche.h"
#include "core/RigheEstrazione.h"
#include "widgets/Convenzioni.h"
#include "widgets/Form04.h"
#include "widgets/PulsantiAppunti.h"
#include "widgets/RegistroFinestre.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace karvel
{

namespace
{

const QColor kRosso = colori::Rosso;
const QColor kBlu = colori::Blu;
const QColor kVerdeGriglia = colori::Verde;
const QColor kVerdeRuota = colori::VerdeSincroni;
// celle_ index where the one-wheel view starts; indices 1..55 are the grid, five per wheel for
// eleven wheels, and index 0 is never filled.
constexpr int PrimaCellaRuota = 56;
// The 90 numbers of one wheel are laid out in 9 rows of 10, so view cell k sits at row k / 10,
// column k % 10; for example, k = 37 goes to row 3, column 7.
constexpr int ColonneRuota = 10;

// A bold radio button whose text takes the colour of the figure it sorts by, matching the colours
// of the cell figures.
QRadioButton *opzione(const QString &testo, const QColor &colore, QWidget *parent)
{
    auto *o = new QRadioButton(testo, parent);
    o->setFont(fontTesto(9, true));
    impostaTesto(o, colore);
    return o;
}

} // namespace

CellaPosizione::CellaPosizione(int indice, const QColor &coloreStorico, QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Picture5_%1").arg(indice));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    impostaSfondo(this, Argento);
    setFixedSize(74, 46);
    auto *h = new QHBoxLayout(this);
    h->setContentsMargins(4, 1, 4, 1);
    h->setSpacing(2);
    numero_ = new EtichettaCliccabile(QString(), this);
    numero_->setObjectName(QStringLiteral("Label13_%1").arg(indice));
    numero_->setFont(fontTesto(14, true));
    numero_->setAlignment(Qt::AlignCenter);
    numero_->setFixedWidth(30);
    numero_->setCursor(Qt::PointingHandCursor);
    numero_->setToolTip(QStringLiteral("Doppio clic: statistiche di posizione del numero"));
    h->addWidget(numero_);
    auto *v = new QVBoxLayout;
    v->setSpacing(0);
    // The three figures top to bottom are frequency in red, current delay in blue and historic
    // delay in the colour passed in, which is set by the view that owns the cell.
    const QColor colori[3] = {kRosso, kBlu, coloreStorico};
    for (int f = 0; f < 3; ++f) {
        auto *l = new QLabel(this);
        l->setFont(fontFisso(8, true));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        impostaTesto(l, colori[f]);
        figure_[static_cast<std::size_t>(f)] = l;
        v->addWidget(l);
    }
    h->addLayout(v, 1);
}

// Fills the cell from one matrix entry: the number, then frequency, delay and historic delay in
// the order of figure_.
void CellaPosizione::mostra(const StatisticaNumero &r)
{
    numero_->setText(QString::number(r.numero));
    figure_[0]->setText(QString::number(r.frequenza));
    figure_[1]->setText(QString::number(r.ritardo));
    figure_[2]->setText(QString::number(r.ritardoStorico));
}

void CellaPosizione::pulisci()
{
    // Clears the number as well as the figures.
    numero_->clear();
    for (QLabel *l : figure_)
        l->clear();
}

Form87::Form87(const CartellaProgramma &cartella, QWidget *parent) : QDialog(parent), cartella_(cartella)
{
    auto *layout = preparaFinestra(this, QStringLiteral("Frequenze e ritardi numero deteminato"));
    // The draw archive and the year index are loaded once here; every later table is computed from
    // these copies.
    archivio_ = caricaArchivio(cartella_);
    indici_ = caricaIndiciArchivio(cartella_);

    // The period.
    auto *periodo = riquadroStatistiche(QString(), this);
    auto *gp = new QGridLayout(periodo);
    gp->setHorizontalSpacing(10);
    auto *titolo = new QLabel(QStringLiteral("Selezione del periodo da analizzare:"), periodo);
    titolo->setFont(fontTesto(10, true));
    gp->addWidget(titolo, 0, 0, 1, 7);
    const char *anni[2] = {"Anno iniziale:", "Anno finale:"};
    for (int k = 0; k < 2; ++k) {
        auto *testo = new QLabel(QString::fromLatin1(anni[k]), periodo);
        testo->setFont(fontTesto(9));
        auto *anno = new QComboBox(periodo);
        anno->setObjectName(QStringLiteral("Combo1_%1").arg(k));
        anno->setEditable(true);
        anno->setInsertPolicy(QComboBox::NoInsert);
        anno->setFont(fontFisso(10, true));
        anno->setFixedWidth(90);
        // The year lists are editable, so typing is limited to digits and the text is normalised
        // when it is confirmed.
        FiltroSoloCifre(anno->lineEdit());
        EvidenziaFocus(anno->lineEdit());
        // Three triggers confirm a year: focus leaving the combo, focus leaving its line edit, and
        // picking an entry. Each runs annoConfermato, which rewrites the text and reloads that
        // side's draw list.
        allaPerditaFocus(anno, [this, k] { annoConfermato(k); });
        allaPerditaFocus(anno->lineEdit(), [this, k] { annoConfermato(k); });
        connect(anno, &QComboBox::activated, this, [this, k] { annoConfermato(k); });
        combo1_[static_cast<std::size_t>(k)] = anno;
        auto *intestazione = new QLabel(QStringLiteral("N° e data est. Stor."), periodo);
        intestazione->setFont(fontFisso(9));
        auto *estrazioni = new QComboBox(periodo);
        estrazioni->setObjectName(QStringLiteral("Combo2_%1").arg(k));
        estrazioni->setFont(fontFisso(10));
        // Wide enough for a 19-character draw row in the fixed font, plus 40 pixels of margin.
        estrazioni->setMinimumWidth(QFontMetrics(fontFisso(10)).horizontalAdvance(QString(19, QLatin1Char('0'))) + 40);
        combo2_[static_cast<std::size_t>(k)] = estrazioni;
        const int colonna = 4 * k;
        gp->addWidget(intestazione, 1, colonna + 2);
        gp->addWidget(testo, 2, colonna);
        gp->addWidget(anno, 2, colonna + 1);
        gp->addWidget(estrazioni, 2, colonna + 2);
    }
    command1_ = new QPushButton(QStringLiteral("&CREA TABELLA"), periodo);
    command2_ = new QPushButton(QStringLiteral("&FINE"), periodo);
    for (QPushButton *b : {command1_, command2_}) {
        b->setFont(fontTesto(9, true));
        b->setMinimumSize(140, 34);
        b->setAutoDefault(false);
    }
    gp->setColumnMinimumWidth(3, 24);
    gp->setColumnStretch(7, 1);
    gp->addWidget(command1_, 0, 8, 2, 1, Qt::AlignBottom);
    gp->addWidget(command2_, 2, 8);
    connect(command1_, &QPushButton::clicked, this, [this] { creaTabella(); });
    connect(command2_, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(periodo);

    // The position selector, the order of the grid and the notes.
    auto *comandi = new QHBoxLayout;
    auto *posizioni = riquadroStatistiche(QStringLiteral("Posizione di estrazione:"), this);
    auto *hp = new QHBoxLayout(posizioni);
    for (int p = 1; p <= 5; ++p) {
        auto *l = new EtichettaCliccabile(nomePosizione(p), posizioni);
        l->setObjectName(QStringLiteral("Label5_%1").arg(p));
        l->setFont(fontTesto(10, true));
        l->setAlignment(Qt::AlignCenter);
        l->setFrameStyle(QFrame::Panel | QFrame::Raised);
        l->setFixedSize(96, 30);
        l->setCursor(Qt::PointingHandCursor);
        impostaSfondo(l, Argento);
        label5_[static_cast<std::size_t>(p)] = l;
        hp->addWidget(l);
        connect(l, &EtichettaCliccabile::clicked, this, [this, p] { scegliPosizione(p); });
    }
    comandi->addWidget(posizioni);
    comandi->addStretch();
    auto *note = riquadroStatistiche(QStringLiteral("Appunti"), this);
    auto *hn = new QHBoxLayout(note);
    hn->setContentsMargins(6, 2, 6, 2);
    appunti_ = new PulsantiAppunti(cartella_, note);
    hn->addWidget(appunti_);
    comandi->addWidget(note);
    layout->addLayout(comandi);

    // Frame2(2): the grid of the eleven wheels.
    griglia_ = new QWidget(this);
    griglia_->setObjectName(QStringLiteral("Frame2_2"));
    auto *vg = new QVBoxLayout(griglia_);
    vg->setContentsMargins(0, 0, 0, 0);
    auto *ordineGriglia = riquadroStatistiche(QStringLiteral("Ordinamento:"), griglia_);
    auto *ho = new QHBoxLayout(ordineGriglia);
    auto *gruppoGriglia = new QButtonGroup(this);
    const char *nomiOrdine[4] = {"&Ordinale", "&Frequenza", "&Ritardo", "&Ritardo &storico"};
    const QColor coloriGriglia[4] = {QColor(Qt::black), kRosso, kBlu, kVerdeGriglia};
    // The grid offers only keys 1..3 (frequency, delay, historic delay), so option3_[0] stays null
    // and every use of option3_ must skip key 0.
    for (int k = 1; k <= 3; ++k) {
        auto *o = opzione(k == 3 ? QStringLiteral("Ritardo storico") : QString::fromLatin1(nomiOrdine[k]), coloriGriglia[k],
                          ordineGriglia);
        o->setObjectName(QStringLiteral("Option3_%1").arg(k));
        // Grid order options stay disabled until creaTabella has built a matrix to sort.
        o->setEnabled(false);
        gruppoGriglia->addButton(o, k);
        ho->addWidget(o);
        option3_[static_cast<std::size_t>(k)] = o;
        connect(o, &QRadioButton::clicked, this, [this, k] { ordina(k); });
    }
    // Matches the default chiave_, which is PerFrequenza.
    option3_[1]->setChecked(true);
    auto *testaGriglia = new QHBoxLayout;
    auto *aiuto = new QLabel(QStringLiteral("Clic sulla sigla di una ruota: tutti i numeri della ruota."), griglia_);
    aiuto->setFont(fontTesto(9));
    testaGriglia->addWidget(aiuto);
    testaGriglia->addStretch();
    testaGriglia->addWidget(ordineGriglia);
    vg->addLayout(testaGriglia);
    auto *ruote = new QHBoxLayout;
    ruote->setSpacing(4);
    ruote->addStretch();
    for (int w = 1; w <= NumeroRuote; ++w) {
        auto *colonna = new QFrame(griglia_);
        colonna->setFrameStyle(QFrame::Box | QFrame::Plain);
        colonna->setStyleSheet(QStringLiteral("QFrame#ruota { border: 1px solid #909090; }"));
        colonna->setObjectName(QStringLiteral("ruota"));
        auto *vc = new QVBoxLayout(colonna);
        vc->setContentsMargins(3, 3, 3, 3);
        vc->setSpacing(3);
        auto *sigla = new EtichettaCliccabile(siglaRuotaPosizione(w), colonna);
        sigla->setObjectName(QStringLiteral("Label10_%1").arg(w));
        sigla->setFont(fontTesto(11, true));
        sigla->setAlignment(Qt::AlignCenter);
        sigla->setFixedHeight(24);
        sigla->setCursor(Qt::PointingHandCursor);
        impostaSfondo(sigla, SfondoFinestra);
        label10_[static_cast<std::size_t>(w)] = sigla;
        connect(sigla, &EtichettaCliccabile::clicked, this, [this, w] { cliccaRuotaGriglia(w); });
        vc->addWidget(sigla);
        for (int j = 1; j <= 5; ++j) {
            // Grid cell of wheel w, position j in the column; for example, wheel 3, row 2 gives
            // 5·2 + 2 = 12. doppioClic inverts this with (cella - 1) / 5 + 1.
            const int i = 5 * (w - 1) + j;
            auto *c = new CellaPosizione(i, kVerdeGriglia, colonna);
            celle_[static_cast<std::size_t>(i)] = c;
            connect(c->Label13(), &EtichettaCliccabile::doppioClic, this, [this, i] { doppioClic(i); });
            vc->addWidget(c);
        }
        ruote->addWidget(colonna);
    }
    ruote->addStretch();
    vg->addLayout(ruote);
    vg->addStretch();
    layout->addWidget(griglia_, 1);

    // Frame4: one wheel.
    vistaRuota_ = new QWidget(this);
    vistaRuota_->setObjectName(QStringLiteral("Frame4"));
    auto *vr = new QVBoxLayout(vistaRuota_);
    vr->setContentsMargins(0, 0, 0, 0);
    auto *testaRuota = new QHBoxLayout;
    testaRuota->setSpacing(3);
    for (int w = 1; w <= NumeroRuote; ++w) {
        auto *b = new QPushButton(siglaRuotaPosizione(w), vistaRuota_);
        b->setObjectName(QStringLiteral("Command3_%1").arg(w));
        b->setFont(fontTesto(10, true));
        b->setFixedSize(40, 30);
        b->setAutoDefault(false);
        command3_[static_cast<std::size_t>(w)] = b;
        connect(b, &QPushButton::clicked, this, [this, w] { cliccaRuotaVista(w); });
        testaRuota->addWidget(b);
    }
    testaRuota->addSpacing(10);
    command8_ = new QPushButton(QStringLiteral("TORNA ALLA GRIGLIA"), vistaRuota_);
    command8_->setFont(fontTesto(9, true));
    command8_->setMinimumSize(170, 30);
    command8_->setAutoDefault(false);
    connect(command8_, &QPushButton::clicked, this, [this] { tornaAllaGriglia(); });
    testaRuota->addWidget(command8_);
    testaRuota->addStretch();
    auto *ordineRuota = riquadroStatistiche(QStringLiteral("Ordinamento:"), vistaRuota_);
    auto *hr = new QHBoxLayout(ordineRuota);
    auto *gruppoRuota = new QButtonGroup(this);
    const QColor coloriRuota[4] = {QColor(Qt::black), kRosso, kBlu, kVerdeRuota};
    // Unlike the grid, the one-wheel view also offers key 0 (ordinal).
    for (int k = 0; k < 4; ++k) {
        auto *o = opzione(QString::fromLatin1(nomiOrdine[k]), coloriRuota[k], ordineRuota);
        o->setObjectName(QStringLiteral("Option2_%1").arg(k));
        gruppoRuota->addButton(o, k);
        hr->addWidget(o);
        option2_[static_cast<std::size_t>(k)] = o;
        connect(o, &QRadioButton::clicked, this, [this, k] { ordina(k); });
    }
    option2_[0]->setChecked(true);
    testaRuota->addWidget(ordineRuota);
    vr->addLayout(testaRuota);
    auto *gr = new QGridLayout;
    gr->setSpacing(4);
    for (int k = 0; k < 90; ++k) {
        const int i = PrimaCellaRuota + k;
        auto *c = new CellaPosizione(i, kVerdeRuota, vistaRuota_);
        celle_[static_cast<std::size_t>(i)] = c;
        connect(c->Label13(), &EtichettaCliccabile::doppioClic, this, [this, i] { doppioClic(i); });
        gr->addWidget(c, k / ColonneRuota, k % ColonneRuota);
    }
    gr->setColumnStretch(ColonneRuota, 1);
    vr->addLayout(gr);
    vr->addStretch();
    // The one-wheel view starts hidden; only cliccaRuotaGriglia shows it.
    vistaRuota_->hide();
    layout->addWidget(vistaRuota_, 1);

    // Loading: the year lists from the year index, then the draw lists.
    const int ultimoAnno = indici_.ultimoAnno();
    for (int k = 0; k < 2; ++k) {
        QComboBox *c = combo1_[static_cast<std::size_t>(k)];
        // The start list runs from AnnoIniziale upward and the end list from the last year
        // downward, so each list puts its likely choice first.
        for (int a = AnnoIniziale; a <= ultimoAnno; ++a)
            c->addItem(testoAnnoPosizione(k == 0 ? a : ultimoAnno - (a - AnnoIniziale)));
        // The start year shows the first year in the index, or AnnoIniziale when the index is
        // empty. The end year shows the last year.
        const int mostrato =
            k == 0 ? (indici_.anni.empty() ? AnnoIniziale : valoreNumerico(QString::fromLatin1(indici_.anni.front().anno)))
                   : ultimoAnno;
        c->setEditText(testoAnnoPosizione(mostrato));
        CaricaCombo2(k);
    }
    dimensionaFinestra(this, QSize(1000, 700));
}

void Form87::CaricaCombo2(int k)
{
    // A new draw list invalidates the built table, and this is the only place that clears
    // costruita_, so a year must be reconfirmed before "CREA TABELLA" computes again.
    costruita_ = false;
    QComboBox *c = combo2_[static_cast<std::size_t>(k)];
    c->clear();
    const int anno = valoreNumerico(combo1_[static_cast<std::size_t>(k)]->currentText());
    // The bool passed for k == 1 is what tells the end list apart from the start list when the
    // rows are built.
    for (const QString &riga : righeEstrazioniAnno(indici_, anno, k == 1))
        c->addItem(riga);
    // Selects the first draw, or nothing when the year has no draws.
    c->setCurrentIndex(c->count() > 0 ? 0 : -1);
}

void Form87::annoConfermato(int k)
{
    QComboBox *c = combo1_[static_cast<std::size_t>(k)];
    // annoCorretto maps the typed text to a year, given which list it is and the last archived
    // year. Writing the result back shows the year that was actually used.
    const int anno = annoCorretto(c->currentText(), k == 1, indici_.ultimoAnno());
    c->setEditText(testoAnnoPosizione(anno));
    CaricaCombo2(k);
}

void Form87::creaTabella()
{
    // Ignored while the current table is still valid, so repeated clicks do not recompute the
    // matrix.
    if (costruita_)
        return;
    costruita_ = true;
    // Position 1 is the default; painting it here marks it yellow on the first build even if no
    // position label was clicked.
    if (posizione_ == 1)
        coloraPosizioni();
    // The period's bounds are the historic draw numbers parsed from the selected row of each draw
    // list; they are kept for doppioClic.
    primo_ = storicoDaRigaPosizione(combo2_[0]->currentText());
    ultimo_ = storicoDaRigaPosizione(combo2_[1]->currentText());
    matrice_ = CalcolaMatricePosizioni(archivio_, primo_, ultimo_);
    // Every new build resets the order to frequency, both in chiave_ and in the checked grid
    // option.
    chiave_ = PerFrequenza;
    option3_[1]->setChecked(true);
    OrdinaMatrice(matrice_, chiave_);
    CaricaTabella();
    for (int k = 1; k <= 3; ++k)
        option3_[static_cast<std::size_t>(k)]->setEnabled(true);
}

void Form87::coloraPosizioni()
{
    for (int p = 1; p <= 5; ++p)
        impostaSfondo(label5_[static_cast<std::size_t>(p)], p == posizione_ ? Giallo : Argento);
}

void Form87::CaricaTabella()
{
    // Only the visible view's cells are refreshed; the other view keeps what it last showed.
    if (vista_ == 0) {
        for (int w = 1; w <= NumeroRuote; ++w) {
            // Five entries per wheel for the chosen position, written to cells 5(w-1)+1 ..
            // 5(w-1)+5.
            const std::array<StatisticaNumero, 5> righe = celleGriglia(matrice_, posizione_, w);
            for (int j = 1; j <= 5; ++j)
                celle_[static_cast<std::size_t>(5 * (w - 1) + j)]->mostra(righe[static_cast<std::size_t>(j - 1)]);
        }
    } else {
        // Entries for the chosen wheel and position, in the order of chiave_, written to
        // consecutive cells from 56.
        const std::vector<StatisticaNumero> righe = celleRuota(matrice_, posizione_, ruotaVista_, chiave_);
        for (std::size_t k = 0; k < righe.size(); ++k)
            celle_[PrimaCellaRuota + k]->mostra(righe[k]);
    }
}

void Form87::scegliPosizione(int p)
{
    // Anything outside positions 1..5 is ignored. Within range the table reloads from the current
    // matrix without checking costruita_.
    if (p < 1 || p > 5)
        return;
    posizione_ = p;
    coloraPosizioni();
    CaricaTabella();
}

void Form87::cliccaRuotaGriglia(int w)
{
    // Opening a wheel needs a built table. The chosen wheel is highlighted both in the grid labels
    // and in the view's wheel buttons, so the two stay in step.
    if (!costruita_ || w < 1 || w > NumeroRuote)
        return;
    for (int r = 1; r <= NumeroRuote; ++r) {
        impostaSfondo(label10_[static_cast<std::size_t>(r)], r == w ? Giallo : SfondoFinestra);
        impostaSfondo(command3_[static_cast<std::size_t>(r)], r == w ? Giallo : palette().color(QPalette::Button));
    }
    griglia_->hide();
    vistaRuota_->show();
    vista_ = 1;
    ruotaVista_ = w;
    // The view checks the option for the current key, and the matrix is re-sorted so the view
    // starts in that order.
    option2_[static_cast<std::size_t>(chiave_)]->setChecked(true);
    OrdinaMatrice(matrice_, chiave_);
    CaricaTabella();
}

void Form87::cliccaRuotaVista(int w)
{
    if (w < 1 || w > NumeroRuote)
        return;
    // Switching wheels inside the view only changes ruotaVista_ and reloads; the matrix keeps its
    // current order.
    for (int r = 1; r <= NumeroRuote; ++r)
        impostaSfondo(command3_[static_cast<std::size_t>(r)], r == w ? Giallo : palette().color(QPalette::Button));
    ruotaVista_ = w;
    CaricaTabella();
}

void Form87::tornaAllaGriglia()
{
    // Only swaps the views and does not reload, so the grid cells show their content from the last
    // time the grid was loaded.
    vistaRuota_->hide();
    griglia_->show();
    vista_ = 0;
}

void Form87::ordina(int chiave)
{
    // Keys outside PerNumero..PerRitardoStorico are ignored.
    if (chiave < PerNumero || chiave > PerRitardoStorico)
        return;
    chiave_ = chiave;
    // In the grid, key 0 has no option to check (option3_[0] is null), so the grid's options are
    // left as they are for it. The matrix is still sorted by the new key below.
    if (vista_ == 0 && chiave >= 1)
        option3_[static_cast<std::size_t>(chiave)]->setChecked(true);
    else if (vista_ == 1)
        option2_[static_cast<std::size_t>(chiave)]->setChecked(true);
    OrdinaMatrice(matrice_, chiave_);
    CaricaTabella();
}

void Form87::doppioClic(int cella)
{
    // Cell indices are limited to 1..145, the cells that exist.
    if (cella < 1 || cella > 145)
        return;
    const int numero = valoreNumerico(celle_[static_cast<std::size_t>(cella)]->Label13()->text());
    // The number is read back from the cell's label; an empty cell or any text outside 1..90 opens
    // nothing.
    if (numero < 1 || numero > 90)
        return;
    // A grid cell gives its wheel from its index; for example, cell 12 gives (12 - 1) / 5 + 1 = 3.
    // A view cell uses the wheel being shown.
    const int ruota = cella < PrimaCellaRuota ? (cella - 1) / 5 + 1 : ruotaVista_;
    // Form88 receives its parameters through the saved record: the wheel, the period's first and
    // last draw and the number. If saving fails, a warning with the cause is shown and Form88 is
    // not opened.
    if (const EsitoScrittura scritto = scriviParametriAnalisi(cartella_, parametriNumeroPosizione(ruota, primo_, ultimo_, numero),
                                                              ParametriAnalisi::RecordPosizione);
        !scritto) {
        avviso(this, QString(), QStringLiteral("Impossibile salvare i parametri dell'analisi."), testoCausa(scritto));
        return;
    }
    registroFinestre().apri(Finestra::Form88, this, cartella_);
}

} // namespace karvel
