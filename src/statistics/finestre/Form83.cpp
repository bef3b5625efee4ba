/*
 * Builds a dialog with a parameters frame and two pages that replace each other: an analysis page
 * and a 90-cell table page. The constructor loads the archive and the analysis parameters of
 * settings record 80. ANALISI fills the decade, sequence and odd/even counts and only then enables
 * the table-type button. Pressing that button computes the per-number statistics, swaps to the
 * table page and fills the grid. numeroPulsante_ maps each grid position to the number shown
 * there, while selezione_ is keyed by the number itself, so sorting and redrawing keep selections.
 * Grid selections feed the notes buttons, and the last clicked number is handed to the delay
 * window through a settings record.
 */
#include "Form83.h"

#include "ComuniStatistiche.h"
#include "core/Appunti.h"
#include "core/PeriodoArchivio.h"
#include "core/RigheEstrazione.h"
#include "statistics/motore/TestoNumeri.h"
#include "widgets/Convenzioni.h"
#include "widgets/Form04.h"
#include "widgets/PulsantiAppunti.h"
#include "widgets/RegistroFinestre.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace karvel
{

namespace
{

// The 90 cells form 6 rows of 15. Cell i goes to row (i-1)/15, column (i-1)%15, so cell 16 starts
// row 1 at column 0.
constexpr int ColonneNumeri = 15;

QGroupBox *riquadro(const QString &titolo, QWidget *parent)
{
    auto *g = new QGroupBox(titolo, parent);
    g->setFont(fontTesto(9, true));
    // A Maximum vertical policy keeps each box no taller than its contents need, so extra height
    // goes to the stretch below.
    g->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    return g;
}

QLabel *valore(QWidget *parent)
{
    // Starts at " 0" so the box shows a value before the first analysis.
    auto *l = new QLabel(QStringLiteral(" 0"), parent);
    l->setFont(fontFisso(10, true));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(60);
    impostaTesto(l, ColoreFrequenza);
    return l;
}

QPushButton *piccolo(const QString &testo, QWidget *parent)
{
    auto *b = new QPushButton(testo, parent);
    b->setFont(fontTesto(10, true));
    b->setFixedSize(28, 26);
    // With autoDefault off, pressing Enter in the dialog does not trigger these small buttons.
    b->setAutoDefault(false);
    return b;
}

} // namespace

// The order matters here: every widget is created before the archive is loaded, and
// pulisciPulsanti at the end needs all 90 buttons and labels of the grid to exist.
Form83::Form83(const CartellaProgramma &cartella, QWidget *parent) : QDialog(parent), cartella_(cartella)
{
    auto *layout = preparaFinestra(this, QStringLiteral("Frequenze & Ritardi: dati statistici sul periodo analizzato"));
    frame1_ = new RiquadroParametri(this);
    layout->addWidget(frame1_);

    // --- Analysis page -------------------------------------------------
    frame3_ = new QWidget(this);
    frame3_->setObjectName(QStringLiteral("Frame3"));
    auto *pagina = new QVBoxLayout(frame3_);
    pagina->setContentsMargins(0, 0, 0, 0);
    pagina->setSpacing(8);

    auto *riga1 = new QHBoxLayout;
    auto *fDecine = riquadro(QStringLiteral("Frequenze decine"), frame3_);
    auto *gDecine = new QGridLayout(fDecine);
    for (int k = 0; k < 9; ++k) {
        decine_[static_cast<std::size_t>(k)] = valore(fDecine);
        // Label k covers 10k+1..10k+10 (k=2 gives "21 - 30:"). Row k%3 and column 2*(k/3) place
        // three decades per column, so k=4 lands in row 1 with its label in column 2 and its value
        // in column 3.
        gDecine->addWidget(
            etichettaTesto(QStringLiteral("%1 - %2:").arg(10 * k + 1, 2, 10, QLatin1Char('0')).arg(10 * k + 10), fDecine), k % 3,
            2 * (k / 3));
        gDecine->addWidget(decine_[static_cast<std::size_t>(k)], k % 3, 2 * (k / 3) + 1);
    }
    riga1->addWidget(fDecine, 3);

    auto *fSequenze = riquadro(QStringLiteral("Frequenza sequenze"), frame3_);
    auto *gSequenze = new QGridLayout(fSequenze);
    const char *nomiSequenze[5] = {"01 - 30:", "31 - 60:", "61 - 90:", "01 - 45:", "46 - 90:"};
    for (int k = 0; k < 5; ++k) {
        sequenze_[static_cast<std::size_t>(k)] = valore(fSequenze);
        // The first three sequences fill columns 0-1 in rows 0..2, and the two halves of the range
        // fill columns 2-3 in rows 0..1.
        const int r = k < 3 ? k : k - 3;
        const int c = k < 3 ? 0 : 2;
        gSequenze->addWidget(etichettaTesto(QString::fromLatin1(nomiSequenze[k]), fSequenze), r, c);
        gSequenze->addWidget(sequenze_[static_cast<std::size_t>(k)], r, c + 1);
    }
    riga1->addWidget(fSequenze, 2);

    // The doubled ampersand displays a literal '&', since a single one would mark a mnemonic.
    auto *fPari = riquadro(QStringLiteral("Pari && Dispari"), frame3_);
    auto *gPari = new QGridLayout(fPari);
    pari_ = valore(fPari);
    dispari_ = valore(fPari);
    gPari->addWidget(etichettaTesto(QStringLiteral("Numeri PARI"), fPari), 0, 0);
    gPari->addWidget(pari_, 0, 1);
    gPari->addWidget(etichettaTesto(QStringLiteral("Numeri DISPARI"), fPari), 1, 0);
    gPari->addWidget(dispari_, 1, 1);
    // The stretch row below the two pairs takes any spare height, so they stay at the top of the
    // box.
    gPari->setRowStretch(2, 1);
    riga1->addWidget(fPari, 1);
    pagina->addLayout(riga1);

    auto *riga2 = new QHBoxLayout;
    auto *fPersonale = riquadro(QStringLiteral("Sequenza personalizzata"), frame3_);
    auto *gPersonale = new QGridLayout(fPersonale);
    const char *capi[2] = {"Numero iniziale:", "Numero finale:"};
    for (int i = 0; i < 2; ++i) {
        auto *c = new QComboBox(fPersonale);
        c->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setFont(fontFisso(10, true));
        c->setFixedWidth(80);
        // The first box lists 1..90 ascending and the second 90..1 descending (91-k), so each
        // opens near its own end of the range.
        for (int k = 1; k <= 90; ++k)
            c->addItem(aDestra(QString::number(i == 0 ? k : 91 - k), 3));
        // The defaults 1 and 90 make the custom sequence the full range until edited.
        c->setEditText(i == 0 ? QStringLiteral("1") : QStringLiteral("90"));
        FiltroSoloCifre(c->lineEdit());
        EvidenziaFocus(c->lineEdit());
        // The handler is installed on both the combo and its line edit, so out-of-range text is
        // corrected whichever of the two loses focus.
        allaPerditaFocus(c, [this, i] { correggiCasella(i); });
        allaPerditaFocus(c->lineEdit(), [this, i] { correggiCasella(i); });
        combo1_[static_cast<std::size_t>(i)] = c;
        QPushButton *meno = piccolo(QStringLiteral("-"), fPersonale);
        QPushButton *piu = piccolo(QStringLiteral("+"), fPersonale);
        // Slot 0 of the pair is the minus button and slot 1 the plus button, for the start box
        // (command4_) or the end box (command5_).
        auto &coppia = i == 0 ? command4_ : command5_;
        coppia[0] = meno;
        coppia[1] = piu;
        connect(meno, &QPushButton::clicked, this, [this, i] { passoNumero(i, -1); });
        connect(piu, &QPushButton::clicked, this, [this, i] { passoNumero(i, +1); });
        gPersonale->addWidget(etichettaTesto(QString::fromLatin1(capi[i]), fPersonale), i, 0);
        gPersonale->addWidget(meno, i, 1);
        gPersonale->addWidget(c, i, 2);
        gPersonale->addWidget(piu, i, 3);
    }
    gPersonale->setColumnStretch(4, 1);
    riga2->addWidget(fPersonale, 1);

    auto *fTipo = riquadro(QStringLiteral("Scelta tipo tabella"), frame3_);
    auto *hTipo = new QHBoxLayout(fTipo);
    command3_[0] = piccolo(QStringLiteral("-"), fTipo);
    command3_[1] = piccolo(QStringLiteral("+"), fTipo);
    command6_ = new QPushButton(nomeTipoTabella(NessunaTabella), fTipo);
    command6_->setObjectName(QStringLiteral("Command6"));
    command6_->setFont(fontTesto(10, true));
    command6_->setMinimumSize(260, 34);
    command6_->setAutoDefault(false);
    // Stays disabled until analizza has run at least once.
    command6_->setEnabled(false);
    hTipo->addWidget(command3_[0]);
    hTipo->addWidget(command6_, 1);
    hTipo->addWidget(command3_[1]);
    connect(command3_[0], &QPushButton::clicked, this, [this] { cambiaTipo(-1); });
    connect(command3_[1], &QPushButton::clicked, this, [this] { cambiaTipo(+1); });
    connect(command6_, &QPushButton::clicked, this, [this] { mostraTabella(); });
    riga2->addWidget(fTipo, 1);
    pagina->addLayout(riga2);

    auto *riga3 = new QHBoxLayout;
    picture2_ = new QWidget(frame3_);
    auto *hProgresso = new QHBoxLayout(picture2_);
    hProgresso->setContentsMargins(0, 0, 0, 0);
    auto *attendere = new QLabel(QStringLiteral("Analisi in corso. Attendere..."), picture2_);
    attendere->setFont(fontTesto(9, true));
    barra_ = new QProgressBar(picture2_);
    barra_->setTextVisible(false);
    hProgresso->addWidget(attendere);
    hProgresso->addWidget(barra_, 1);
    // Shown only while analizza runs.
    picture2_->hide();
    riga3->addWidget(picture2_, 1);
    riga3->addStretch();
    command1_ = new QPushButton(QStringLiteral("&ANALISI"), frame3_);
    command2_ = new QPushButton(QStringLiteral("FINE"), frame3_);
    for (QPushButton *b : {command1_, command2_}) {
        b->setFont(fontTesto(9, true));
        b->setMinimumSize(130, 34);
        b->setAutoDefault(false);
        riga3->addWidget(b);
    }
    connect(command1_, &QPushButton::clicked, this, [this] { analizza(); });
    connect(command2_, &QPushButton::clicked, this, &QDialog::accept);
    pagina->addLayout(riga3);
    pagina->addStretch();
    layout->addWidget(frame3_, 1);

    // --- Table page ----------------------------------------------------
    frame4_ = new QWidget(this);
    frame4_->setObjectName(QStringLiteral("Frame4"));
    auto *tabella = new QVBoxLayout(frame4_);
    tabella->setContentsMargins(0, 0, 0, 0);
    tabella->setSpacing(6);
    auto *testa = new QHBoxLayout;
    label6_ = new QLabel(frame4_);
    label6_->setObjectName(QStringLiteral("Label6"));
    label6_->setFont(fontTesto(12, true));
    impostaTesto(label6_, QColor(0, 0, 128));
    testa->addWidget(label6_, 1);
    auto *fOrdine = riquadro(QStringLiteral("Ordinamento:"), frame4_);
    auto *hOrdine = new QHBoxLayout(fOrdine);
    // The group with ids 0..3 makes the four sort options mutually exclusive.
    auto *gruppo = new QButtonGroup(this);
    const char *opzioni[4] = {"&Ordinale", "&Frequenza", "&Ritardo", "&Ritardo &storico"};
    const QColor colori[4] = {QColor(Qt::black), ColoreFrequenza, ColoreRitardo, ColoreStorico};
    for (int k = 0; k < 4; ++k) {
        auto *o = new QRadioButton(QString::fromLatin1(opzioni[k]), fOrdine);
        o->setObjectName(QStringLiteral("Option2_%1").arg(k));
        o->setFont(fontTesto(9, true));
        impostaTesto(o, colori[k]);
        gruppo->addButton(o, k);
        hOrdine->addWidget(o);
        option2_[static_cast<std::size_t>(k)] = o;
        // The option's index k is the sort key passed to ordina.
        connect(o, &QRadioButton::clicked, this, [this, k] { ordina(k); });
    }
    option2_[0]->setChecked(true);
    testa->addWidget(fOrdine);
    tabella->addLayout(testa);

    auto *griglia = new QGridLayout;
    griglia->setHorizontalSpacing(4);
    griglia->setVerticalSpacing(6);
    for (int i = 1; i <= 90; ++i) {
        // Each cell is a button stacked over three labels: frequency, current delay and historic
        // delay, in that order.
        auto *cella = new QWidget(frame4_);
        auto *v = new QVBoxLayout(cella);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(0);
        auto *b = new QPushButton(cella);
        b->setObjectName(QStringLiteral("Command7_%1").arg(i));
        b->setFont(fontTesto(11, true));
        b->setFixedSize(52, 28);
        b->setAutoDefault(false);
        // NoFocus keeps keyboard focus away from the 90 number buttons.
        b->setFocusPolicy(Qt::NoFocus);
        impostaSfondo(b, Argento);
        v->addWidget(b, 0, Qt::AlignHCenter);
        command7_[static_cast<std::size_t>(i)] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { cliccaNumero(i); });
        const QColor coloriFigure[3] = {ColoreFrequenza, ColoreRitardo, ColoreStorico};
        // Pointers to the three label arrays let one inner loop fill all of them for cell i.
        std::array<QLabel *, 91> *figure[3] = {&label4_, &label5_, &label9_};
        for (int f = 0; f < 3; ++f) {
            auto *l = new QLabel(cella);
            l->setFont(fontFisso(9, true));
            l->setAlignment(Qt::AlignCenter);
            impostaTesto(l, coloriFigure[f]);
            (*figure[f])[static_cast<std::size_t>(i)] = l;
            v->addWidget(l);
        }
        griglia->addWidget(cella, (i - 1) / ColonneNumeri, (i - 1) % ColonneNumeri);
    }
    tabella->addLayout(griglia);
    tabella->addStretch();

    auto *piede = new QHBoxLayout;
    command8_ = new QPushButton(QStringLiteral("◄"), frame4_);
    command8_->setObjectName(QStringLiteral("Command8"));
    command8_->setFont(fontFisso(16, true));
    command8_->setFixedSize(56, 44);
    command8_->setAutoDefault(false);
    command8_->setToolTip(QStringLiteral("Torna all'analisi"));
    piede->addWidget(command8_);
    connect(command8_, &QPushButton::clicked, this, [this] { indietro(); });
    piede->addSpacing(16);
    auto *testoRitardi = new QLabel(QStringLiteral("Analizzare i ritardi\ndel numero:"), frame4_);
    testoRitardi->setFont(fontTesto(9, true));
    piede->addWidget(testoRitardi);
    command9_ = new QPushButton(frame4_);
    command9_->setObjectName(QStringLiteral("Command9"));
    command9_->setFont(fontTesto(12, true));
    command9_->setFixedSize(64, 44);
    command9_->setAutoDefault(false);
    piede->addWidget(command9_);
    connect(command9_, &QPushButton::clicked, this, [this] { apriRitardi(); });
    piede->addStretch();
    auto *legenda = new QLabel(QStringLiteral("<span style='color:#c00000'>Frequenza</span> &nbsp; "
                                              "<span style='color:#0000c0'>Ritardo</span> &nbsp; "
                                              "<span style='color:#008000'>Ritardo storico</span>"),
                               frame4_);
    legenda->setFont(fontTesto(9, true));
    piede->addWidget(legenda);
    piede->addStretch();
    appunti_ = new PulsantiAppunti(cartella_, frame4_);
    // Index 0 saves the selection into the notes and 1 clears them; see appunti.
    appunti_->impostaAzione([this](int indice) { appunti(indice); });
    piede->addWidget(appunti_);
    tabella->addLayout(piede);
    frame4_->hide();
    layout->addWidget(frame4_, 1);

    // Loading: the analysis parameters of settings record 80.
    archivio_ = caricaArchivio(cartella_);
    const IndiciArchivio indici = caricaIndiciArchivio(cartella_);
    // The parameters read from record 80 are passed together with the archive's size to form the
    // period that is analysed.
    parametri_ = parametriPeriodo(leggiParametriAnalisi(cartella_, ParametriAnalisi::Record), static_cast<int>(archivio_.size()));
    frame1_->mostra(parametri_, indici);
    // Blanks the grid so the table page starts empty.
    pulisciPulsanti();
    dimensionaFinestra(this, QSize(1000, 720));
}

void Form83::analizza()
{
    // The period length, clamped to at least 1 so the bar's range stays valid. For example primo 1
    // and ultimo 50 give 50, while ultimo below primo gives 1.
    const int n = std::max(parametri_.ultimo - parametri_.primo + 1, 1);
    barra_->setRange(1, n);
    barra_->setValue(1);
    picture2_->show();
    // repaint paints the progress strip at once, since the calculation below runs without
    // returning to the event loop.
    picture2_->repaint();
    const ConteggiPeriodo c = contaPeriodo(CalcolaStatistichePeriodo(archivio_, parametri_));
    // The bar moves straight from its start to full; no steps are reported during the calculation.
    barra_->setValue(n);
    pari_->setText(str(static_cast<int>(c.pari)));
    dispari_->setText(str(static_cast<int>(c.dispari)));
    for (std::size_t k = 0; k < c.decine.size(); ++k)
        decine_[k]->setText(str(static_cast<int>(c.decine[k])));
    for (std::size_t k = 0; k < c.sequenze.size(); ++k)
        sequenze_[k]->setText(str(static_cast<int>(c.sequenze[k])));
    picture2_->hide();
    // Only after a completed analysis can a table be requested.
    command6_->setEnabled(true);
}

void Form83::cambiaTipo(int passo)
{
    // Steps the table type by passo and relabels the button so it names the table it will show.
    tipo_ = tipoTabellaAccanto(tipo_, passo);
    command6_->setText(nomeTipoTabella(tipo_));
}

TabellaNumeri Form83::tabellaScelta() const
{
    // Combines the chosen type with the numbers typed in the start and end boxes.
    return {tipo_, valoreNumerico(combo1_[0]->currentText()), valoreNumerico(combo1_[1]->currentText())};
}

void Form83::passoNumero(int casella, int passo)
{
    QComboBox *c = combo1_[static_cast<std::size_t>(casella)];
    // Replaces the typed text with the neighbouring number in direction passo.
    c->setEditText(str(numeroAccanto(valoreNumerico(c->currentText()), passo)));
}

void Form83::correggiCasella(int casella)
{
    QComboBox *c = combo1_[static_cast<std::size_t>(casella)];
    const int v = valoreNumerico(c->currentText());
    // Out-of-range values wrap: 95 becomes 1 and 0 becomes 90. Values within 1..90 are left as
    // typed.
    if (v > 90)
        c->setEditText(QStringLiteral("  1"));
    else if (v < 1)
        c->setEditText(QStringLiteral(" 90"));
}

void Form83::mostraTabella()
{
    // Nothing is shown until a type other than NessunaTabella has been chosen.
    if (tipo_ == NessunaTabella)
        return;
    // The table choice is copied at the moment of the click, so later edits to the boxes change
    // nothing until the button is pressed again.
    mostrata_ = tabellaScelta();
    frame3_->hide();
    frame4_->show();
    label6_->setText(QStringLiteral("Analisi: ") + nomeTipoTabella(tipo_));
    // Recomputed from the archive each time, which throws away any earlier sort.
    tabella_ = CalcolaStatistichePeriodo(archivio_, parametri_);
    VisualizzaGrid();
}

void Form83::VisualizzaGrid()
{
    // The whole grid is cleared first, so positions beyond the number of returned rows stay blank,
    // flat and disabled.
    pulisciPulsanti();
    const std::vector<StatisticaNumero> righe = righeTabella(tabella_, mostrata_);
    for (std::size_t k = 0; k < righe.size() && k < 90; ++k) {
        const auto i = k + 1;
        const StatisticaNumero &r = righe[k];
        numeroPulsante_[i] = r.numero;
        command7_[i]->setText(QString::number(r.numero));
        command7_[i]->setEnabled(true);
        command7_[i]->setFlat(false);
        // The background follows the number's selection flag, so a yellow cell moves with its
        // number after a sort.
        impostaSfondo(command7_[i], selezione_[static_cast<std::size_t>(r.numero)] ? Giallo : Argento);
        label4_[i]->setText(QString::number(r.frequenza));
        label5_[i]->setText(QString::number(r.ritardo));
        label9_[i]->setText(QString::number(r.ritardoStorico));
    }
}

void Form83::pulisciPulsanti()
{
    for (std::size_t i = 1; i <= 90; ++i) {
        numeroPulsante_[i] = 0;
        command7_[i]->setText(QString());
        command7_[i]->setEnabled(false);
        command7_[i]->setFlat(true);
        impostaSfondo(command7_[i], SfondoFinestra);
        label4_[i]->clear();
        label5_[i]->clear();
        label9_[i]->clear();
    }
}

void Form83::ordina(int chiave)
{
    // The check guards the four-slot option array; a key outside 0..3 still reaches OrdinaTabella
    // without checking any option.
    if (chiave >= 0 && chiave <= 3)
        option2_[static_cast<std::size_t>(chiave)]->setChecked(true);
    // Sorts tabella_ in place and redraws, so the order holds until mostraTabella recomputes the
    // table.
    OrdinaTabella(tabella_, chiave);
    VisualizzaGrid();
}

void Form83::cliccaNumero(int i)
{
    if (i < 1 || i > 90)
        return;
    // Maps the clicked position to its number; empty positions hold 0 and are ignored.
    const int n = numeroPulsante_[static_cast<std::size_t>(i)];
    if (n < 1 || n > 90)
        return;
    // Toggling by number: cell 5 showing 37 flips selezione_[37].
    bool &sel = selezione_[static_cast<std::size_t>(n)];
    sel = !sel;
    impostaSfondo(command7_[static_cast<std::size_t>(i)], sel ? Giallo : Argento);
    // The button shows the last clicked number even when that click deselected it.
    command9_->setText(QString::number(n));
}

void Form83::apriRitardi()
{
    // The number to analyse is read back from the text of Command9.
    const int n = valoreNumerico(command9_->text());
    if (n < 1 || n > 90)
        return;
    // The parameters are saved as the delay record with number n and the analysed wheel, and
    // Form84 is opened only when that write succeeds.
    if (const EsitoScrittura scritto =
            scriviParametriAnalisi(cartella_, copiaPerNumero(parametri_, parametri_.ruota, n), ParametriAnalisi::RecordRitardi);
        !scritto) {
        avviso(this, QString(), QStringLiteral("Impossibile salvare i parametri dell'analisi."), testoCausa(scritto));
        return;
    }
    registroFinestre().apri(Finestra::Form84, this, cartella_);
}

void Form83::appunti(int indice)
{
    if (indice == 0) {
        // Adds to the notes already saved: each selected number present in the grid is marked, and
        // existing entries are kept.
        RecordAppunti r = leggiAppunti(cartella_);
        for (std::size_t i = 1; i <= 90; ++i) {
            const int n = numeroPulsante_[i];
            if (n >= 1 && selezione_[static_cast<std::size_t>(n)])
                r.nota(n, true);
        }
        if (const EsitoScrittura scritto = scriviAppunti(cartella_, r); !scritto) {
            avviso(this, QString(), QStringLiteral("Impossibile salvare gli appunti."), testoCausa(scritto));
            return;
        }
        mostraAppunti(this, cartella_);
    } else if (indice == 1) {
        // Nothing changes unless the user confirms the deletion.
        if (!cancellaAppuntiConConferma(this, cartella_))
            return;
        selezione_.fill(false);
        // After the flags are cleared, occupied cells go back to silver; empty ones keep the
        // window background.
        for (std::size_t i = 1; i <= 90; ++i)
            if (numeroPulsante_[i] != 0)
                impostaSfondo(command7_[i], Argento);
    }
}

void Form83::indietro()
{
    frame4_->hide();
    frame3_->show();
    // Leaving the table empties the grid, while selezione_ is kept for the next table.
    pulisciPulsanti();
}

} // namespace karvel
