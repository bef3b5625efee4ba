/*
 * Builds the analytic tabellone: from the draw picked in the list, CostruisciTabellone produces
 * rows with a head column and one cell per wheel, with the national wheel included or left out.
 * The rows are written to a working file in the program folder, and the grid is always refilled by
 * reading that file back in one of two orders. For this reason costruisci must succeed before
 * sorting or exporting does anything, and costruito_ guards both. The five colour buttons toggle
 * the highlight of cells that hold exactly k numbers, and those choices are kept across redraws.
 * The working file is removed before each build and again when the dialog finishes or is
 * destroyed.
 */
#include "Form86.h"

#include "ComuniStatistiche.h"
#include "core/RigheEstrazione.h"
#include "widgets/ApriInNotepad.h"
#include "widgets/Convenzioni.h"
#include "widgets/Form04.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace karvel
{

namespace
{

// The number of blank rows the grid shows before any tabellone exists and while a new one is being
// built.
constexpr int RigheIniziali = 50;

// Colour 0 is the plain cell background; colours 1..5 highlight cells holding that many numbers.
QColor colore(int k)
{
    const ColoreCella c = coloreCellaTabellone(k);
    return QColor(c.r, c.g, c.b);
}

} // namespace

Form86::Form86(const CartellaProgramma &cartella, QWidget *parent) : QDialog(parent), cartella_(cartella)
{
    auto *layout = preparaFinestra(this, QStringLiteral("Tabellone analitico"));

    // "Parametri:": the NAZIONALE option, the draw list, the newest draw.
    auto *parametri = new QGroupBox(QStringLiteral("Parametri:"), this);
    parametri->setFont(fontTesto(9, true));
    auto *hp = new QHBoxLayout(parametri);
    hp->setSpacing(14);
    auto *nazionale = new QGroupBox(QStringLiteral("Ruota Nazionale:"), parametri);
    auto *hn = new QHBoxLayout(nazionale);
    const char *opzioni[2] = {"Inclusa", "Esclusa"};
    for (int i = 0; i < 2; ++i) {
        auto *o = new QRadioButton(QString::fromLatin1(opzioni[i]), nazionale);
        o->setObjectName(QStringLiteral("Option1_%1").arg(i));
        o->setFont(fontTesto(9));
        option1_[static_cast<std::size_t>(i)] = o;
        hn->addWidget(o);
        // nazionale_ is 0 for Inclusa and 1 for Esclusa; it changes only on a user's click,
        // because the setChecked call below does not emit clicked.
        connect(o, &QRadioButton::clicked, this, [this, i] { nazionale_ = i; });
    }
    option1_[1]->setChecked(true);
    hp->addWidget(nazionale);

    auto *scelta = new QVBoxLayout;
    auto *testoScelta = new QLabel(QStringLiteral("Selezionare l'estrazione iniziale:"), parametri);
    testoScelta->setFont(fontTesto(9));
    scelta->addWidget(testoScelta);
    combo1_ = new QComboBox(parametri);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->setFont(fontFisso(10));
    // The width fits twenty digit-wide characters plus 40 pixels for the arrow and the margins.
    combo1_->setMinimumWidth(QFontMetrics(fontFisso(10)).horizontalAdvance(QString(20, QLatin1Char('0'))) + 40);
    combo1_->setMaxVisibleItems(20);
    elencoLungo(combo1_, 20);
    EvidenziaFocus(combo1_, colori::Giallo, Argento); // silver when it has not the focus
    scelta->addWidget(combo1_);
    hp->addLayout(scelta);

    auto *aggiornati = new QHBoxLayout;
    aggiornati->setSpacing(6);
    label1_[2] = new QLabel(QStringLiteral("Archivi aggiornati al "), parametri);
    label1_[2]->setFont(fontTesto(9));
    aggiornati->addWidget(label1_[2]);
    for (int i : {5, 6, 7}) {
        auto *l = new QLabel(parametri);
        l->setObjectName(QStringLiteral("Label1_%1").arg(i));
        l->setFont(fontTesto(9, true));
        impostaTesto(l, QColor(0, 0, 128));
        label1_[static_cast<std::size_t>(i)] = l;
        aggiornati->addWidget(l);
    }
    hp->addLayout(aggiornati);
    hp->addStretch();
    layout->addWidget(parametri);

    // The commands and the count of numbers placed.
    auto *comandi = new QGroupBox(this);
    auto *hc = new QHBoxLayout(comandi);
    hc->setSpacing(8);
    command1_ = new QPushButton(QStringLiteral("CREA TABELLONE ANALITICO"), comandi);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setFont(fontTesto(9, true));
    command1_->setMinimumSize(220, 34);
    command1_->setDefault(true);
    connect(command1_, &QPushButton::clicked, this, [this] { costruisci(); });
    hc->addWidget(command1_);
    label2_ = new QLabel(QStringLiteral("0"), comandi);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setFont(fontTesto(10, true));
    label2_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label2_->setMinimumWidth(34);
    label4_ = new QLabel(QStringLiteral(" numeri caricati."), comandi);
    label4_->setFont(fontTesto(9));
    hc->addWidget(label2_);
    hc->addWidget(label4_);
    hc->addSpacing(12);
    const char *tacche[6] = {"", "_", "_ _", "_ _ _", "_ _ _ _", "_ _ _ _ _"};
    for (int k = 1; k <= 5; ++k) {
        auto *b = new QPushButton(QString::fromLatin1(tacche[k]), comandi);
        b->setObjectName(QStringLiteral("CmdTab_%1").arg(k));
        b->setFont(fontFisso(10, true));
        // The width grows with the number of marks: 24 + 14 * k gives 38 pixels for k=1 and 94 for
        // k=5.
        b->setMinimumSize(24 + 14 * k, 30);
        b->setAutoDefault(false);
        b->setToolTip(
            QStringLiteral("Colora le caselle con %1 numer%2").arg(k).arg(k == 1 ? QStringLiteral("o") : QStringLiteral("i")));
        impostaSfondo(b, colore(k));
        cmdTab_[static_cast<std::size_t>(k)] = b;
        connect(b, &QPushButton::clicked, this, [this, k] { evidenziaCelle(k); });
        hc->addWidget(b);
    }
    hc->addSpacing(12);
    const char *frecce[2] = {"▲", "▼"};
    const char *aiuti[2] = {"Dall'estrazione scelta all'indietro", "Dalla riga più lontana"};
    for (int i = 0; i < 2; ++i) {
        auto *b = new QPushButton(QString::fromUtf8(frecce[i]), comandi);
        b->setObjectName(QStringLiteral("Command3_%1").arg(i));
        b->setFont(fontFisso(12, true));
        b->setFixedSize(36, 30);
        b->setAutoDefault(false);
        // The arrows stay disabled until the first build that succeeds, which enables them.
        b->setEnabled(false);
        b->setToolTip(QString::fromUtf8(aiuti[i]));
        command3_[static_cast<std::size_t>(i)] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { ordina(i); });
        hc->addWidget(b);
    }
    hc->addStretch();
    command4_ = new QPushButton(QStringLiteral("EPORTA IN UN FILE DI TESTO"), comandi);
    command2_ = new QPushButton(QStringLiteral("FINE"), comandi);
    for (QPushButton *b : {command4_, command2_}) {
        b->setFont(fontTesto(9, true));
        b->setMinimumHeight(34);
        b->setAutoDefault(false);
        hc->addWidget(b);
    }
    command2_->setMinimumWidth(100);
    connect(command4_, &QPushButton::clicked, this, [this] { esporta(); });
    connect(command2_, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(comandi);

    // MSFlexGrid1: the head column and the eleven wheels.
    griglia_ = new QTableWidget(RigheIniziali, 12, this);
    griglia_->setObjectName(QStringLiteral("MSFlexGrid1"));
    QStringList intestazioni{QString()};
    for (int w = 1; w <= NumeroRuote; ++w)
        intestazioni << nomeRuotaAnnata(w);
    griglia_->setHorizontalHeaderLabels(intestazioni);
    griglia_->verticalHeader()->hide();
    griglia_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    griglia_->setSelectionMode(QAbstractItemView::NoSelection);
    griglia_->setFocusPolicy(Qt::NoFocus);
    griglia_->setFont(fontFisso(8));
    griglia_->horizontalHeader()->setFont(fontFisso(8, true));
    griglia_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every column, the head included, gets the width of LarghezzaCellaTabellone digit-wide
    // characters plus 8 pixels, and the Fixed header mode keeps the user from resizing them.
    const int larghezza = QFontMetrics(fontFisso(8)).horizontalAdvance(QString(LarghezzaCellaTabellone, QLatin1Char('0'))) + 8;
    for (int c = 0; c < 12; ++c)
        griglia_->setColumnWidth(c, larghezza);
    griglia_->verticalHeader()->setDefaultSectionSize(19);
    griglia_->setStyleSheet(QStringLiteral("QTableWidget { gridline-color: #a0a0a0; }"));
    layout->addWidget(griglia_, 1);

    // Loading: the draw list, newest first, and the newest draw chosen.
    archivio_ = caricaArchivio(cartella_);
    const IndiciArchivio indici = caricaIndiciArchivio(cartella_);
    combo1_->addItems(vociTabellone(indici.estrazioni));
    // activated fires only on a user's choice, so the first entry is chosen by calling
    // scegliEstrazione directly.
    connect(combo1_, &QComboBox::activated, this, [this](int i) { scegliEstrazione(i); });
    if (combo1_->count() > 0) {
        combo1_->setCurrentIndex(0);
        scegliEstrazione(0);
        const QString prima = combo1_->itemText(0);
        // The first entry of the list is split into its first three characters, ten characters
        // starting at position 4, and its last five, shown after "Archivi aggiornati al".
        label1_[5]->setText(prima.left(3));
        label1_[6]->setText(prima.mid(4, 10));
        label1_[7]->setText(prima.right(5));
    }
    dimensionaFinestra(this, QSize(1344, 760));
}

Form86::~Form86()
{
    // Both the destructor and done delete the working file, so the file does not outlive the
    // window whether the dialog ends through done or is only destroyed.
    eliminaTabelloneTemporaneo(cartella_);
}

QLabel *Form86::Label1(int i) const
{
    // Indices outside 0..7 return nullptr rather than reading past the array.
    return i >= 0 && i < 8 ? label1_[static_cast<std::size_t>(i)] : nullptr;
}

void Form86::done(int r)
{
    eliminaTabelloneTemporaneo(cartella_);
    QDialog::done(r);
}

void Form86::scegliEstrazione(int indice)
{
    // Indices out of range, including -1 from an empty list, are ignored and leave storico_ as it
    // was.
    if (indice < 0 || indice >= combo1_->count())
        return;
    combo1_->setCurrentIndex(indice);
    // storico_ is parsed back from the entry's text, so it depends on the text format that
    // vociTabellone produced.
    storico_ = storicoDaVoceTabellone(combo1_->itemText(indice));
}

void Form86::costruisci()
{
    // Dropping to zero rows deletes every item, so the grid goes back to RigheIniziali empty rows
    // before the build.
    griglia_->setRowCount(0);
    griglia_->setRowCount(RigheIniziali);
    // The old working file goes first, so if writing the new one fails, no stale tabellone is left
    // to be read back.
    eliminaTabelloneTemporaneo(cartella_);
    // The second field is true when Inclusa is selected.
    const Tabellone t = CostruisciTabellone(archivio_, {storico_, nazionale_ == 0});
    // When the write fails, the method stops after the warning and the grid stays blank.
    if (const EsitoScrittura scritto = scriviTabelloneTemporaneo(cartella_, t.righe); !scritto) {
        avviso(this, QString(), QStringLiteral("Impossibile scrivere il file di lavoro ") + FileTabellone + QLatin1Char('.'),
               testoCausa(scritto));
        return;
    }
    label2_->setText(QString::number(t.piazzati));
    righe_ = static_cast<int>(t.righe.size());
    // The grid takes exactly as many rows as were built, so VisualizzaGrid can fill every one.
    griglia_->setRowCount(righe_);
    // Each new build starts with discendente_ false, ▲ marked green and ▼ silver.
    discendente_ = false;
    VisualizzaGrid();
    for (QPushButton *b : command3_)
        b->setEnabled(true);
    impostaSfondo(command3_[0], VerdeChiaro);
    impostaSfondo(command3_[1], Argento);
    costruito_ = true;
}

void Form86::VisualizzaGrid()
{
    griglia_->setUpdatesEnabled(false);
    // The rows come from the working file and not from the Tabellone built in costruisci, so every
    // redraw and every sort depends on that file.
    const std::vector<RigaTabellone> righe = ordineTabellone(leggiTabelloneTemporaneo(cartella_), discendente_);
    // The cell text follows the option selected at redraw time.
    const bool esclusa = nazionale_ == 1;
    // Only as many rows as both the file and the grid hold are filled.
    const int n = std::min(static_cast<int>(righe.size()), griglia_->rowCount());
    for (int r = 0; r < n; ++r) {
        const RigaTabellone &riga = righe[static_cast<std::size_t>(r)];
        auto *testa = new QTableWidgetItem(QString::fromLatin1(riga.testa));
        testa->setBackground(QColor(210, 210, 210));
        testa->setFont(fontFisso(8, true));
        griglia_->setItem(r, 0, testa);
        for (int w = 1; w <= NumeroRuote; ++w) {
            auto *item = new QTableWidgetItem(cellaVisualizzata(riga, w, esclusa));
            // Each cell starts again on the plain background, and the highlights still switched on
            // are then reapplied, so the toggled choices survive a new sort.
            item->setBackground(colore(0));
            griglia_->setItem(r, w, item);
        }
    }
    for (int k = 1; k <= 5; ++k)
        if (evidenzia_[static_cast<std::size_t>(k)])
            ColoraCelle(k, true);
    griglia_->setUpdatesEnabled(true);
}

int Form86::numeriCella(int riga, int colonna) const
{
    const QTableWidgetItem *item = griglia_->item(riga, colonna);
    // A cell without an item counts as holding no numbers.
    return item ? contaNumeriCella(item->text()) : 0;
}

void Form86::ColoraCelle(int k, bool evidenzia)
{
    // Column 0, the head, is skipped; a cell is recoloured only when its count equals k exactly,
    // so no cell can match two of the five highlights.
    for (int r = griglia_->rowCount() - 1; r >= 0; --r)
        for (int c = 1; c <= NumeroRuote; ++c)
            if (QTableWidgetItem *item = griglia_->item(r, c); item && contaNumeriCella(item->text()) == k)
                item->setBackground(colore(evidenzia ? k : 0));
}

void Form86::evidenziaCelle(int k)
{
    if (k < 1 || k > 5)
        return;
    bool &flag = evidenzia_[static_cast<std::size_t>(k)];
    griglia_->setUpdatesEnabled(false);
    // The cells are painted for the new state before the flag flips; before any build the grid has
    // no items, so only the flag changes, and the highlight shows at the next VisualizzaGrid.
    ColoraCelle(k, !flag);
    flag = !flag;
    griglia_->setUpdatesEnabled(true);
}

void Form86::ordina(int i)
{
    // Ignored until a tabellone exists; i 0 clears discendente_ and i 1 sets it, and the green
    // background marks the chosen arrow.
    if (!costruito_ || i < 0 || i > 1)
        return;
    impostaSfondo(command3_[0], i == 0 ? VerdeChiaro : Argento);
    impostaSfondo(command3_[1], i == 1 ? VerdeChiaro : Argento);
    discendente_ = i == 1;
    VisualizzaGrid();
}

void Form86::esporta()
{
    if (!costruito_)
        return;
    const QString voce = combo1_->currentText();
    // The export reads the grid as displayed, so the file follows the current order; missing items
    // become empty strings, and wheel w goes into celle[w - 1].
    std::vector<RigaGrigliaTabellone> righe;
    for (int r = 0; r < griglia_->rowCount(); ++r) {
        RigaGrigliaTabellone g;
        auto testo = [&](int c) {
            const QTableWidgetItem *item = griglia_->item(r, c);
            return item ? item->text() : QString();
        };
        g.testa = testo(0);
        for (int w = 1; w <= NumeroRuote; ++w)
            g.celle[static_cast<std::size_t>(w - 1)] = testo(w);
        righe.push_back(g);
    }
    QString percorso, errore;
    // On failure the warning shows the path that esportaTabellone filled in and its error text; on
    // success the file is opened through ApriInNotepad.
    if (!esportaTabellone(cartella_, voce, righe, QDate::currentDate().year(), &percorso, &errore)) {
        avviso(this, QStringLiteral("Impossibile esportare il tabellone nel file:"), QDir::toNativeSeparators(percorso), errore);
        return;
    }
    avviso(this, QString(), QStringLiteral("File correttamente esportato nella cartella:"), QDir::toNativeSeparators(percorso));
    ApriInNotepad(cartella_, percorso, this);
}

} // namespace karvel
