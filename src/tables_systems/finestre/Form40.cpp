/*
 * Builds the classic-tables analysis dialog and keeps its choices in step. Opening reads the last
 * draw, the groups and the table code from the settings, then fills list1_ with the rows of that
 * table. Picking a row finds its group, enables the play kinds it can win and calls VisTabella.
 * VisTabella writes four figures per wheel row, for that group and the chosen kind, into valori_.
 * A kind click reruns VisTabella. CAMBIA TABELLA opens Form41 through the window registry and then
 * reloads the list from the stored code.
 */
#include "Form40.h"

#include "core/Impostazioni.h"
#include "widgets/Form04.h"
#include "widgets/RegistroFinestre.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace karvel
{

namespace
{

// The wheel-name label of wheel index i: 1..10 as they are, 11 on the row of
// the ten wheels together, 0 on the row of NAZIONALE.
int etichettaRuota(int i)
{
    // For example, index 0 gives 11, RuotaNazionale gives 0 and 3 gives 3. label2_ is indexed by
    // this label, while valori_ is indexed by the wheel index itself.
    return i == 0 ? 11 : i == RuotaNazionale ? 0 : i;
}

// The text colour of each value column, in the order frequency, delay, historic delay, difference.
const QColor ColoriValori[4] = {QColor(192, 0, 0), QColor(0, 0, 192), QColor(0, 128, 0), QColor(0, 0, 0)};

} // namespace

Form40::Form40(const CartellaProgramma &cartella, QWidget *parent) : QDialog(parent), cartella_(cartella)
{
    setWindowTitle(QStringLiteral("Analisi tabelle classiche"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto *principale = new QHBoxLayout(this);
    principale->setContentsMargins(10, 10, 10, 10);
    principale->setSpacing(12);

    // The results.
    auto *sinistra = new QVBoxLayout;
    auto *risultati = riquadroStatistiche(QStringLiteral("Tabella dei risultati:"), this);
    auto *gr = new QGridLayout(risultati);
    gr->setHorizontalSpacing(10);
    gr->setVerticalSpacing(3);
    label1_[0] = new QLabel(risultati);
    label1_[0]->setObjectName(QStringLiteral("Label1_0"));
    label1_[0]->setFont(fontTesto(9, true));
    // label1_[0] holds the analysed period across all five columns; label1_[1..5] are the column
    // headers.
    gr->addWidget(label1_[0], 0, 0, 1, 5);
    const char *colonne[5] = {"RUOTA:", "FREQUENZA:", "RITARDO:", "RIT.STORICO:", "DIFFERENZA:"};
    for (int c = 1; c <= 5; ++c) {
        auto *l = new QLabel(QString::fromLatin1(colonne[c - 1]), risultati);
        l->setFont(fontTesto(9, true));
        if (c > 1)
            l->setAlignment(Qt::AlignCenter);
        label1_[static_cast<std::size_t>(c)] = l;
        gr->addWidget(l, 1, c - 1);
    }
    for (int r = 0; r < 12; ++r) {
        // Grid row r shows wheel index OrdineRuoteTabella[r], so screen order and storage index
        // differ.
        const int i = OrdineRuoteTabella[static_cast<std::size_t>(r)];
        auto *nome = new QLabel(nomeRigaTabella(i), risultati);
        nome->setFont(fontTesto(9, true));
        nome->setObjectName(QStringLiteral("Label2_%1").arg(etichettaRuota(i)));
        label2_[static_cast<std::size_t>(etichettaRuota(i))] = nome;
        gr->addWidget(nome, 2 + r, 0);
        for (int c = 0; c < 4; ++c) {
            auto *v = new QLabel(risultati);
            // Value labels are named Label{3+c}_{i}: columns c = 0..3 become Label3..Label6, for
            // wheel index i.
            v->setObjectName(QStringLiteral("Label%1_%2").arg(3 + c).arg(i));
            v->setFont(fontFisso(10, true));
            v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            v->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            v->setMinimumSize(104, 24);
            v->setAutoFillBackground(true);
            QPalette p = v->palette();
            p.setColor(QPalette::Window, Qt::white);
            p.setColor(QPalette::WindowText, ColoriValori[c]);
            v->setPalette(p);
            valori_[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)] = v;
            gr->addWidget(v, 2 + r, 1 + c);
        }
    }
    sinistra->addWidget(risultati);

    auto *numeri = riquadroStatistiche(QStringLiteral("Numeri in gioco:"), this);
    auto *hn = new QHBoxLayout(numeri);
    label9_ = new QLabel(numeri);
    label9_->setObjectName(QStringLiteral("Label9"));
    label9_->setFont(fontFisso(11, true));
    label9_->setMinimumHeight(24);
    hn->addWidget(label9_);
    sinistra->addWidget(numeri);

    auto *giocate = riquadroStatistiche(QStringLiteral("Tipo di giocata:"), this);
    auto *hg = new QHBoxLayout(giocate);
    auto *gruppoSorti = new QButtonGroup(this);
    for (int k = 1; k <= 5; ++k) {
        auto *o = new QRadioButton(nomeSorte(k), giocate);
        o->setObjectName(QStringLiteral("Option1_%1").arg(k));
        o->setFont(fontTesto(9, true));
        gruppoSorti->addButton(o, k);
        option1_[static_cast<std::size_t>(k)] = o;
        hg->addWidget(o);
        connect(o, &QRadioButton::clicked, this, [this, k] { scegliSorte(k); });
    }
    // setChecked emits no click; sorte_ is set to 1 separately at opening to match.
    option1_[1]->setChecked(true);
    sinistra->addWidget(giocate);
    principale->addLayout(sinistra);

    // The list of the groups of the table, and the commands.
    auto *destra = new QVBoxLayout;
    label8_ = new QLabel(this);
    label8_->setObjectName(QStringLiteral("Label8"));
    label8_->setFont(fontTesto(10, true));
    destra->addWidget(label8_);
    list1_ = new QListWidget(this);
    list1_->setObjectName(QStringLiteral("List1"));
    list1_->setFont(fontFisso(9));
    // The list is wide enough for 34 digits of the fixed font plus 30 pixels, with no horizontal
    // scrolling.
    list1_->setFixedWidth(QFontMetrics(fontFisso(9)).horizontalAdvance(QString(34, QLatin1Char('0'))) + 30);
    list1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A group picked by a click or the arrow keys (not by the focus alone).
    connect(list1_, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem *> scelte = list1_->selectedItems();
        if (!scelte.isEmpty())
            scegliGruppo(list1_->row(scelte.front()));
    });
    destra->addWidget(list1_, 1);
    command2_ = new QPushButton(QStringLiteral("CAMBIA TABELLA"), this);
    command1_ = new QPushButton(QStringLiteral("FINE"), this);
    for (QPushButton *b : {command2_, command1_}) {
        b->setFont(fontTesto(10, true));
        b->setMinimumHeight(36);
        b->setAutoDefault(false);
        destra->addWidget(b);
    }
    connect(command2_, &QPushButton::clicked, this, &Form40::cambiaTabella);
    connect(command1_, &QPushButton::clicked, this, &QDialog::reject);
    barra_ = new BarraTabelle(cartella_, this);
    destra->addWidget(barra_);
    principale->addLayout(destra);

    // Opening: the last draw, the groups, play kind 1 and the table of record 40.
    ultima_ = leggiUltimaEstrazione(cartella_);
    label1_[0]->setText(captionPeriodoAnalisi(ultima_));
    dati_ = caricaDatiGruppi(cartella_);
    sorte_ = 1;
    codice_ = Impostazioni(cartella_).leggi(Impostazioni::CodiceTabella).i[0];
    CaricaListaTabelle();
}

void Form40::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The loading notice waits for the first show so that it appears over the visible dialog.
    // avvisato_ keeps later shows from repeating it.
    if (!avvisato_ && !dati_.avviso.isEmpty()) {
        avvisato_ = true;
        avviso(this, dati_.avviso.value(0), dati_.avviso.value(1), dati_.avviso.value(2));
    }
}

void Form40::CaricaListaTabelle()
{
    // Blocking signals stops the clearing and refilling of the list from firing
    // itemSelectionChanged and so picking a group.
    const QSignalBlocker blocco(list1_);
    list1_->clear();
    if (!codiceTabellaValido(codice_))
        return; // no table: the heading keeps its text
    label8_->setText(intestazioneTabella(codice_));
    list1_->addItems(karvel::CaricaListaTabelle(codice_, dati_.gruppi));
}

void Form40::scegliGruppo(int riga)
{
    // Rows outside the list are ignored, as are texts whose record number is outside
    // 1..gruppi.size(). Record 3 means gruppi[2].
    if (riga < 0 || riga >= list1_->count())
        return;
    const int r = recordDaRigaTabella(list1_->item(riga)->text());
    if (r < 1 || r > static_cast<int>(dati_.gruppi.size()))
        return;
    gruppo_ = dati_.gruppi[static_cast<std::size_t>(r - 1)];
    // The kinds the group can win; the kind shown stays as it is.
    const int massima = sorteMassimaGruppo(gruppo_);
    // Kinds 1..massima stay enabled; for example, massima 3 disables the two highest.
    for (int k = 1; k <= 5; ++k)
        option1_[static_cast<std::size_t>(k)]->setEnabled(k <= massima);
    label9_->setText(QString::fromLatin1(gruppo_.testo).trimmed());
    VisTabella();
}

void Form40::scegliSorte(int sorte)
{
    // Out-of-range kinds are clamped, and the button is checked so that a call from code also
    // matches the screen.
    sorte_ = std::clamp(sorte, 1, 5);
    option1_[static_cast<std::size_t>(sorte_)]->setChecked(true);
    VisTabella();
}

void Form40::VisTabella()
{
    // righe holds one entry per wheel index, matching valori_[i]; testi() gives its four texts in
    // column order.
    const auto righe = karvel::VisTabella(gruppo_, sorte_, ultima_.storico);
    for (int i = 0; i < 12; ++i) {
        const auto testi = righe[static_cast<std::size_t>(i)].testi();
        for (int c = 0; c < 4; ++c)
            valori_[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)]->setText(testi[static_cast<std::size_t>(c)]);
    }
}

void Form40::cambiaTabella()
{
    registroFinestre().apri(Finestra::Form41, this, cartella_);
    // The code is read again once apri returns. The old group and figures stay shown until a new
    // row is picked.
    codice_ = Impostazioni(cartella_).leggi(Impostazioni::CodiceTabella).i[0];
    CaricaListaTabelle();
}

} // namespace karvel
