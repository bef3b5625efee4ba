/*
 * Builds the ambi-table dialog and runs its search and sorting. The grid is a QTableView over a
 * ModelloTabellaAmbi, with four direction buttons laid over the columns they sort. On the right,
 * option frames set the wheel (ruota_), the search key (chiave_) and the order key (ordine_).
 * Ricerca loads the data, asks for the key's values through Form31 or Form32, passes a
 * RichiestaAmbi to RicercaAmbi and hands the rows to the model through mostraRighe. OrdinaTabella
 * reorders the model's rows by ordine_, in the direction direzione_ holds for that key; each
 * search first resets ordine_ to the pair key.
 */
#include "Form30.h"

#include "Form31.h"
#include "Form32.h"
#include "ModelloTabellaAmbi.h"
#include "core/Dominio.h"
#include "widgets/Form04.h"
#include "widgets/Modale.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <optional>

namespace karvel
{

namespace
{

// Column widths of the grid, in pixels: the pair, the last hit, then the four others.
constexpr std::array<int, 6> LarghezzeColonne{64, 136, 92, 92, 92, 92};
// The columns the direction buttons stand over.
constexpr std::array<int, 4> ColonneOrdine{0, 2, 3, 4};

// A frame of option buttons `nome`_k, captioned `captions`, k down `righe`
// rows then across, below `titolo` (a line of its own when given); the first
// is chosen; `scelta(k)` runs on a click.
template <std::size_t N>
QGroupBox *riquadroOpzioni(QWidget *parent, const QString &titolo, const QString &intestazione, const QString &nome,
                           const QStringList &captions, int righe, std::array<QRadioButton *, N> &opzioni,
                           std::function<void(int)> scelta)
{
    // Buttons fill righe rows, then start the next column; a heading, when given, takes row 0.
    // With righe 6 and a heading, button 7 lands at row 1 + 7 % 6 = 2, column 7 / 6 = 1.
    auto *riquadro = riquadroStatistiche(titolo, parent);
    auto *g = new QGridLayout(riquadro);
    g->setVerticalSpacing(2);
    const int primaRiga = intestazione.isEmpty() ? 0 : 1;
    if (!intestazione.isEmpty()) {
        auto *l = new QLabel(intestazione, riquadro);
        l->setFont(fontTesto(9, true));
        g->addWidget(l, 0, 0, 1, 2);
    }
    auto *gruppo = new QButtonGroup(riquadro);
    for (int k = 0; k < static_cast<int>(N); ++k) {
        auto *o = new QRadioButton(captions.value(k), riquadro);
        o->setFont(fontTesto(9, true));
        o->setObjectName(QStringLiteral("%1_%2").arg(nome).arg(k));
        gruppo->addButton(o, k);
        opzioni[static_cast<std::size_t>(k)] = o;
        g->addWidget(o, primaRiga + k % righe, k / righe);
        QObject::connect(o, &QRadioButton::clicked, riquadro, [scelta, k] { scelta(k); });
    }
    // setChecked does not emit clicked, so scelta is not run here: the member that a frame sets
    // must already hold option 0's value when the dialog opens.
    opzioni[0]->setChecked(true);
    return riquadro;
}

} // namespace

Form30::Form30(const CartellaProgramma &cartella, QWidget *parent) : QDialog(parent), cartella_(cartella)
{
    setWindowTitle(QStringLiteral("Tabella degli Ambi"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto *principale = new QHBoxLayout(this);
    principale->setContentsMargins(10, 10, 10, 10);
    principale->setSpacing(12);

    // The grid, with the direction buttons over the columns they sort.
    auto *sinistra = new QVBoxLayout;
    sinistra->setSpacing(2);
    auto *frecce = new QHBoxLayout;
    frecce->setContentsMargins(1, 0, 0, 0);
    frecce->setSpacing(0);
    // c walks the six columns and k the four buttons. Since ColonneOrdine is ascending, one pass
    // pairs them: column 0 gets button 0, columns 2, 3 and 4 get buttons 1..3, and columns 1 and 5
    // get empty spacers of their own width. The k < 4 test stops the lookup past the last entry.
    for (int c = 0, k = 0; c < 6; ++c) {
        auto *posto = new QWidget(this);
        posto->setFixedWidth(LarghezzeColonne[static_cast<std::size_t>(c)]);
        auto *hp = new QHBoxLayout(posto);
        hp->setContentsMargins(0, 0, 0, 0);
        if (k < 4 && ColonneOrdine[static_cast<std::size_t>(k)] == c) {
            auto *b = new QPushButton(QStringLiteral("▲▼"), posto);
            b->setObjectName(QStringLiteral("Command6_%1").arg(k));
            b->setFont(fontFisso(8));
            b->setFixedSize(40, 20);
            b->setAutoDefault(false);
            b->setToolTip(QStringLiteral("Inverte l'ordinamento della colonna"));
            hp->addWidget(b, 0, Qt::AlignHCenter);
            command6_[static_cast<std::size_t>(k)] = b;
            connect(b, &QPushButton::clicked, this, [this, k] { invertiOrdine(k); });
            ++k;
        }
        frecce->addWidget(posto);
    }
    frecce->addStretch();
    sinistra->addLayout(frecce);

    modello_ = new ModelloTabellaAmbi(this);
    griglia_ = new QTableView(this);
    griglia_->setObjectName(QStringLiteral("MSFlexGrid1"));
    griglia_->setModel(modello_);
    griglia_->verticalHeader()->hide();
    griglia_->verticalHeader()->setDefaultSectionSize(20);
    griglia_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    griglia_->horizontalHeader()->setHighlightSections(false);
    griglia_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    griglia_->setSelectionMode(QAbstractItemView::SingleSelection);
    griglia_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    griglia_->setWordWrap(false);
    griglia_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    griglia_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The grid is as wide as its columns plus two frame widths and the always-shown vertical bar.
    // The columns take 64 + 136 + 4 × 92 = 568 pixels, so no horizontal scrolling is ever needed.
    int larghezza = 0;
    for (int c = 0; c < 6; ++c) {
        griglia_->setColumnWidth(c, LarghezzeColonne[static_cast<std::size_t>(c)]);
        larghezza += LarghezzeColonne[static_cast<std::size_t>(c)];
    }
    griglia_->setFixedWidth(larghezza + 2 * griglia_->frameWidth() + griglia_->verticalScrollBar()->sizeHint().width());
    griglia_->setMinimumHeight(21 * 30 + 4);
    sinistra->addWidget(griglia_, 1);
    principale->addLayout(sinistra);

    // The panel shown while the rows are sorted.
    picture1_ = new QLabel(QStringLiteral("Ordinamento tabella in corso....."), griglia_);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setFont(fontTesto(11, true));
    picture1_->setAlignment(Qt::AlignCenter);
    picture1_->setAutoFillBackground(true);
    picture1_->setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 255); color: white;"));
    picture1_->setFixedSize(320, 44);
    picture1_->move(120, 200);
    // As a child of the grid, the banner floats over the rows at a fixed spot and is shown only
    // during OrdinaTabella.
    picture1_->hide();

    // The choices.
    auto *destra = new QVBoxLayout;
    destra->setSpacing(8);

    // Each caption list has one entry per button of its frame: wheel indices 0..RuotaNazionale,
    // six keys, four orders. A missing caption would give a blank button.
    QStringList ruote, chiavi, ordini;
    for (int w = 0; w <= RuotaNazionale; ++w)
        ruote << captionRuotaAmbi(w);
    for (int k = 0; k < 6; ++k)
        chiavi << captionChiaveAmbi(k);
    for (int k = 0; k < 4; ++k)
        ordini << captionOrdineAmbi(k);
    // The frames use 6, 3 and 2 rows, so each makes two columns. Wheel and key clicks only store
    // the choice for the next search; an order click sorts at once.
    destra->addWidget(riquadroOpzioni(this, QString(), QStringLiteral("Selezionare la ruota su cui effettuare l'analisi:"),
                                      QStringLiteral("Option1"), ruote, 6, option1_, [this](int w) { ruota_ = w; }));
    destra->addWidget(riquadroOpzioni(this, QStringLiteral("Chiavi di ricerca:"), QString(), QStringLiteral("Option2"), chiavi, 3,
                                      option2_, [this](int k) { chiave_ = k; }));
    destra->addWidget(riquadroOpzioni(this, QStringLiteral("Ordinamento:"), QString(), QStringLiteral("Option3"), ordini, 2,
                                      option3_, [this](int k) { scegliOrdine(k); }));

    auto *riepilogo = riquadroStatistiche(QStringLiteral("Riepilogo ricerca:"), this);
    auto *gs = new QGridLayout(riepilogo);
    gs->setVerticalSpacing(4);
    // The four summary labels form a 2 × 2 grid, with i / 2 as the row and i % 2 as the column.
    // The right-hand ones (odd i) are red and take the spare width.
    for (int i = 0; i < 4; ++i) {
        auto *l = new QLabel(riepilogo);
        l->setObjectName(QStringLiteral("Label2_%1").arg(i));
        l->setFont(fontTesto(9, true));
        if (i % 2 == 1)
            l->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
        label2_[static_cast<std::size_t>(i)] = l;
        gs->addWidget(l, i / 2, i % 2);
    }
    gs->setColumnStretch(1, 1);
    auto *conteggio = new QHBoxLayout;
    conteggio->setSpacing(8);
    label5_[1] = new QLabel(QStringLiteral("0"), riepilogo);
    label5_[1]->setObjectName(QStringLiteral("Label5_1"));
    label5_[1]->setFont(fontFisso(10, true));
    label5_[0] = new QLabel(QStringLiteral("ambi selezionati nella lista."), riepilogo);
    label5_[0]->setFont(fontTesto(9));
    conteggio->addWidget(label5_[1]);
    conteggio->addWidget(label5_[0]);
    conteggio->addStretch();
    gs->addLayout(conteggio, 2, 0, 1, 2);
    destra->addWidget(riepilogo);

    // The results of the interval dialog, kept between searches.
    for (int i = 0; i < 4; ++i) {
        // These labels are never placed in a layout; they only store the four interval texts that
        // Ricerca copies into each interval request.
        label3_[static_cast<std::size_t>(i)] = new QLabel(this);
        label3_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("Label3_%1").arg(i));
        label3_[static_cast<std::size_t>(i)]->hide();
    }

    destra->addStretch();
    auto *comandi = new QHBoxLayout;
    command1_ = new QPushButton(QStringLiteral("RICERCA"), this);
    command2_ = new QPushButton(QStringLiteral("FINE"), this);
    for (QPushButton *b : {command1_, command2_}) {
        b->setFont(fontTesto(10, true));
        b->setMinimumSize(130, 38);
        comandi->addWidget(b);
    }
    command1_->setDefault(true);
    command2_->setAutoDefault(false);
    connect(command1_, &QPushButton::clicked, this, &Form30::Ricerca);
    connect(command2_, &QPushButton::clicked, this, &QDialog::reject);
    destra->addLayout(comandi);
    barra_ = new BarraTabelle(cartella_, this);
    destra->addWidget(barra_);
    principale->addLayout(destra);

    mostraRighe(righeVuoteAmbi());
}

const std::vector<RigaTabellaAmbi> &Form30::righe() const
{
    return modello_->righe();
}

QString Form30::cella(int riga, int colonna) const
{
    return modello_->cella(riga, colonna);
}

void Form30::mostraRighe(std::vector<RigaTabellaAmbi> righe)
{
    // Repainting is off while the model takes the new rows, then the view returns to the first
    // row. The vector is taken by value so callers can move their rows in.
    griglia_->setUpdatesEnabled(false);
    modello_->impostaRighe(std::move(righe));
    griglia_->scrollToTop();
    griglia_->setUpdatesEnabled(true);
}

void Form30::Ricerca()
{
    const DatiAmbi dati = caricaDatiAmbi(cartella_);
    // A loading error clears the summary and shows up to three lines; value() gives an empty line
    // for a missing one. The grid and the count stay as they were.
    if (!dati.errore.isEmpty()) {
        for (QLabel *l : label2_)
            l->clear();
        avviso(this, dati.errore.value(0), dati.errore.value(1), dati.errore.value(2));
        return;
    }

    // The dialog first: closed with its close box it is no choice, and the
    // table, its summary and its count stay exactly as they were.
    RichiestaAmbi richiesta;
    richiesta.ruota = ruota_;
    richiesta.chiave = chiave_;
    std::optional<bool> valoreMostrato;
    std::optional<std::array<QString, 4>> intervalli;
    if (chiave_ >= ChiaveCapogioco && chiave_ <= ChiaveFrequenza) {
        Form31 dialogo(domandaChiaveAmbi(chiave_), this);
        const bool applicato = mostraModale(dialogo) == QDialog::Accepted;
        // There are three outcomes. Accepted gives the typed value. Closed by its close box ends
        // here with nothing changed. Otherwise (ANNULLA, Esc) the search goes on with value -1,
        // and label2_[1] is hidden below.
        if (!applicato && dialogo.chiusoSenzaScelta())
            return;
        // "ANNULLA" and Esc cancel the search.
        richiesta.valore = applicato ? dialogo.valore() : -1;
        valoreMostrato = applicato;
    } else if (chiave_ == ChiaveIntervalli) {
        Form32 dialogo(this);
        const bool applicato = mostraModale(dialogo) == QDialog::Accepted;
        if (!applicato && dialogo.chiusoSenzaScelta())
            return;
        if (applicato)
            intervalli = dialogo.testi();
    }

    for (QLabel *l : label2_)
        l->clear();
    // A search lists its rows in pair order: "Ambo" becomes the order key.
    mostraRighe({});
    ordine_ = OrdineAmbo;
    // No clicked signal is emitted, so no sort runs here.
    option3_[0]->setChecked(true);
    // Only the one-value keys set valoreMostrato; for the other keys, label2_[1] keeps the
    // visibility the last search left.
    if (valoreMostrato)
        label2_[1]->setVisible(*valoreMostrato);
    if (chiave_ == ChiaveIntervalli) {
        // An accepted dialog replaces all four stored texts. A rejected one writes -1 only into
        // the first, and the other three keep their earlier texts; the request always gets all
        // four labels.
        if (intervalli) {
            for (int i = 0; i < 4; ++i)
                label3_[static_cast<std::size_t>(i)]->setText((*intervalli)[static_cast<std::size_t>(i)]);
        } else {
            label3_[0]->setText(QStringLiteral("-1"));
        }
        for (int i = 0; i < 4; ++i)
            richiesta.intervalli[static_cast<std::size_t>(i)] = label3_[static_cast<std::size_t>(i)]->text();
    }

    RisultatoAmbi esito = RicercaAmbi(dati, richiesta);
    // Only the pair key's direction is touched, and only ever set to 1; when the flag is false it
    // keeps its earlier value.
    if (esito.amboDiscendente)
        direzione_[OrdineAmbo] = 1;
    for (int i = 0; i < 4; ++i)
        label2_[static_cast<std::size_t>(i)]->setText(esito.riepilogo[static_cast<std::size_t>(i)]);
    // The summary was written just above, so a cancelled search still shows it, with all four
    // labels made visible again. The grid shows the empty rows, and the count keeps its old
    // number.
    if (esito.annullata) {
        for (QLabel *l : label2_)
            l->show();
        mostraRighe(righeVuoteAmbi());
        return;
    }
    // The count gets a leading space: 45 rows give " 45".
    label5_[1]->setText(QLatin1Char(' ') + QString::number(esito.righe.size()));
    if (esito.righe.empty()) {
        mostraRighe(righeVuoteAmbi());
        avviso(this, esito.avviso.value(0), esito.avviso.value(1), esito.avviso.value(2));
        return;
    }
    mostraRighe(std::move(esito.righe));
}

void Form30::OrdinaTabella()
{
    if (modello_->righe().empty())
        return;
    picture1_->show();
    picture1_->raise();
    // repaint paints the banner at once, since the sort below runs before the event loop could
    // paint it.
    picture1_->repaint();
    griglia_->setUpdatesEnabled(false);
    karvel::OrdinaTabella(modello_->righe(), ordine_, direzione_[static_cast<std::size_t>(ordine_)]);
    modello_->righeRiordinate();
    griglia_->setUpdatesEnabled(true);
    picture1_->hide();
}

void Form30::scegliOrdine(int k)
{
    ordine_ = k;
    OrdinaTabella();
}

void Form30::invertiOrdine(int k)
{
    // freccia_[k] flips between 0 and -1, and direzione_[k] follows it: -1 gives 1 and 0 gives 0.
    // A first click gives direction 1; a second click brings it back to 0.
    auto &a = freccia_[static_cast<std::size_t>(k)];
    a = a == 0 ? -1 : 0;
    direzione_[static_cast<std::size_t>(k)] = a == -1 ? 1 : 0;
    ordine_ = k;
    // Checking Option3_k emits no clicked signal, so scegliOrdine does not run and the sort below
    // happens only once.
    option3_[static_cast<std::size_t>(k)]->setChecked(true);
    OrdinaTabella();
}

} // namespace karvel
