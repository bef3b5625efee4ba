/*
 * Builds the dialog that exports one year of draws. Opening fills the year combo from the year
 * index file and ticks every wheel, and choosing a year stores its first and last archive
 * positions. Loading reads the archive, builds one record per row for the ticked wheels, fills the
 * grid and writes the records to a temporary file. The order buttons reread that file to redraw
 * the grid ascending or descending, and done() deletes it. Export turns the grid's headers and
 * cells into a wheel table, writes it to a text file and opens it.
 */
#include "Form17.h"
#include "widgets/Controlli.h"

#include "core/FileRecord.h"
#include "core/TabellaRuote.h"
#include "maintenance/motore/EsportazioneAnno.h"
#include "widgets/ApriInNotepad.h"
#include "widgets/Convenzioni.h"
#include "widgets/CorniceFinestra.h"
#include "widgets/Form04.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace karvel
{

namespace
{

constexpr int LarghezzaTesta = 107; // 1600 twips

// Converts the Latin-1 bytes to a cell. The head column is left-aligned and the wheel cells are
// centred.
QTableWidgetItem *cella(const QByteArray &testo, bool testa)
{
    auto *item = new QTableWidgetItem(QString::fromLatin1(testo));
    item->setTextAlignment(testa ? Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter) : Qt::Alignment(Qt::AlignCenter));
    return item;
}

// Sets the background through a style sheet. The :disabled rule gives a disabled button grey text
// on grey, whatever colour is passed.
void coloraPulsante(QPushButton *b, const QColor &colore)
{
    b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #707070; border-radius: 3px; }"
                                    "QPushButton:disabled { color: #909090; background-color: #d8d8d8; }")
                         .arg(colore.name()));
}

} // namespace

Form17::Form17(const CartellaProgramma &cartella, QWidget *parent) : QDialog(parent), cartella_(cartella)
{
    setWindowTitle(QStringLiteral("Esporta annate estrazioni"));
    QFont sans(FamigliaTesto, 10);
    QFont grassetto = sans;
    grassetto.setBold(true);
    QFont mono(FamigliaFissa, 8);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(8);

    // Parameters: the year, the wheels, the commands.
    auto *parametri = new QGroupBox(QStringLiteral("Parametri:"), this);
    auto *riga = new QHBoxLayout(parametri);
    riga->setSpacing(16);
    auto *colonnaAnno = new QVBoxLayout;
    colonnaAnno->addWidget(new QLabel(QStringLiteral("Esportare estrazioni dell'anno: "), parametri));
    combo1_ = new QComboBox(parametri);
    QFont monoGrassetto = mono;
    monoGrassetto.setBold(true);
    combo1_->setFont(monoGrassetto);
    combo1_->setEditable(false);
    // Wide enough for 16 zeros in the bold fixed font, plus 40 pixels.
    combo1_->setMinimumWidth(QFontMetrics(monoGrassetto).horizontalAdvance(QString(16, QLatin1Char('0'))) + 40);
    QPalette pal = combo1_->palette();
    pal.setColor(QPalette::Button, Argento);
    pal.setColor(QPalette::Base, Argento);
    combo1_->setPalette(pal);
    combo1_->setAutoFillBackground(true);
    EvidenziaFocus(combo1_);
    colonnaAnno->addWidget(combo1_);
    colonnaAnno->addStretch();
    riga->addLayout(colonnaAnno);

    auto *ruote = new QGroupBox(QStringLiteral("Ruota:"), parametri);
    auto *grigliaRuote = new QGridLayout(ruote);
    grigliaRuote->setHorizontalSpacing(14);
    // Wheels 1 to 10 go five per row. For example, wheel 7 lands at row (7-1)/5 = 1, column
    // (7-1)%5 = 1. Index 11 takes row 2 and the all-wheels box, index 0, takes row 3.
    for (int w = 1; w <= 10; ++w) {
        check1_[static_cast<std::size_t>(w)] = new QCheckBox(siglaRuota2(w), ruote);
        grigliaRuote->addWidget(check1_[static_cast<std::size_t>(w)], (w - 1) / 5, (w - 1) % 5);
    }
    check1_[11] = new QCheckBox(QStringLiteral("RUOTA NAZIONALE"), ruote);
    grigliaRuote->addWidget(check1_[11], 2, 0, 1, 3);
    check1_[0] = new QCheckBox(QStringLiteral("Tutte le ruote + Nazionale"), ruote);
    grigliaRuote->addWidget(check1_[0], 3, 0, 1, 5);
    riga->addWidget(ruote);

    auto *comandi = new QGridLayout;
    command1_ = new QPushButton(QStringLiteral("CARICA ESTRAZIONI"), parametri);
    command4_ = new QPushButton(QStringLiteral("ESPORTA IN UN FILE DI TESTO"), parametri);
    command2_ = new QPushButton(QStringLiteral("FINE"), parametri);
    for (QPushButton *b : {command1_, command4_, command2_}) {
        b->setFont(grassetto);
        b->setMinimumSize(250, 32);
    }
    QFont frecce(FamigliaFissa, 12);
    frecce.setBold(true);
    command3_[0] = new QPushButton(QStringLiteral("▲"), parametri);
    command3_[1] = new QPushButton(QStringLiteral("▼"), parametri);
    command3_[0]->setToolTip(QStringLiteral("Ordine crescente"));
    command3_[1]->setToolTip(QStringLiteral("Ordine decrescente"));
    auto *ordine = new QHBoxLayout;
    ordine->addWidget(new QLabel(QStringLiteral("Ordine:"), parametri));
    for (QPushButton *b : command3_) {
        b->setFont(frecce);
        b->setFixedSize(44, 32);
        b->setAutoDefault(false);
        coloraPulsante(b, Argento);
        ordine->addWidget(b);
    }
    ordine->addStretch();
    comandi->addWidget(command1_, 0, 0);
    comandi->addLayout(ordine, 1, 0);
    comandi->addWidget(command4_, 2, 0);
    comandi->addWidget(command2_, 3, 0);
    riga->addLayout(comandi);
    riga->addStretch();
    layout->addWidget(parametri);

    // The grid: a head column and one column per ticked wheel.
    grid_ = new QTableWidget(0, 1 + NumeroRuote, this);
    grid_->setFont(mono);
    grid_->horizontalHeader()->setFont(monoGrassetto);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->horizontalHeader()->setHighlightSections(false);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(QFontMetrics(mono).height() + 6);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->setFocusPolicy(Qt::NoFocus);
    grid_->setWordWrap(false);
    layout->addWidget(grid_, 1);

    // Opening: every wheel ticked and named in the header.
    for (int b = 0; b <= NumeroRuote; ++b)
        check1_[static_cast<std::size_t>(b)]->setChecked(true);
    // Column 0 has an empty header, and columns 1 to NumeroRuote carry the names from
    // nomeRuotaAnnata.
    QStringList intestazioni{QString()};
    for (int w = 1; w <= NumeroRuote; ++w)
        intestazioni << nomeRuotaAnnata(w);
    grid_->setHorizontalHeaderLabels(intestazioni);
    // Ordering and export stay disabled until a first load, since both work on loaded rows and on
    // the temporary file.
    command3_[0]->setEnabled(false);
    command3_[1]->setEnabled(false);
    command4_->setEnabled(false);

    command1_->setDefault(true);
    // Connected before CaricaCombo1 runs, so the clear and refill there also reach scegliAnno
    // through this signal.
    connect(combo1_, &QComboBox::currentIndexChanged, this, [this] { scegliAnno(); });
    // The all-wheels box only flips each wheel's tick on every click. Its own checked state is
    // never read.
    connect(check1_[0], &QCheckBox::clicked, this, [this] { invertiRuote(); });
    connect(command1_, &QPushButton::clicked, this, [this] { caricaEstrazioni(); });
    connect(command3_[0], &QPushButton::clicked, this, [this] { ordina(0); });
    connect(command3_[1], &QPushButton::clicked, this, [this] { ordina(1); });
    connect(command4_, &QPushButton::clicked, this, [this] { esporta(); });
    connect(command2_, &QPushButton::clicked, this, &QDialog::reject);

    // Column widths are set after dimensionaFinestra, because they are shared out from the
    // viewport width.
    CaricaCombo1();
    dimensionaFinestra(this, QSize(1280, 720));
    larghezzeColonne();
}

void Form17::CaricaCombo1()
{
    // Reads every year record of the index file. The same records give the version tail written at
    // export and the combo's entries.
    const auto anni = fileDi<RecordAnno>(cartella_.percorso(CartellaProgramma::IndiceAnni)).leggiRecords<RecordAnno>();
    codaVersione_ = codaVersioneAnnate(anni);
    combo1_->clear();
    combo1_->addItems(vociAnni(anni));
    // With no years nothing is selected and scegliAnno is not called from here.
    if (combo1_->count() > 0) {
        combo1_->setCurrentIndex(0);
        scegliAnno();
    }
}

void Form17::scegliAnno()
{
    // The first and last positions are parsed back from the combo's displayed text.
    const VoceAnno voce = voceAnnoDa(combo1_->currentText());
    primoStorico_ = voce.primo;
    ultimoStorico_ = voce.ultimo;
}

void Form17::invertiRuote()
{
    for (int b = 1; b <= NumeroRuote; ++b)
        check1_[static_cast<std::size_t>(b)]->setChecked(!check1_[static_cast<std::size_t>(b)]->isChecked());
}

void Form17::caricaEstrazioni()
{
    // ruote[w-1] holds the tick of wheel w, so ruote[0] is check1_[1]. The all-wheels box,
    // check1_[0], is not included.
    std::array<bool, NumeroRuote> ruote{};
    for (int w = 1; w <= NumeroRuote; ++w)
        ruote[static_cast<std::size_t>(w - 1)] = check1_[static_cast<std::size_t>(w)]->isChecked();
    const Estrazioni archivio = caricaArchivio(cartella_);
    const std::vector<RecordAnnata> annata = caricaAnnata(archivio, primoStorico_, ultimoStorico_, ruote);

    // Updates are held off while the grid is refilled, so it is redrawn once.
    grid_->setUpdatesEnabled(false);
    QStringList intestazioni{QString()};
    for (const QString &t : intestazioniAnnata(ruote))
        intestazioni << t;
    grid_->setHorizontalHeaderLabels(intestazioni);
    grid_->clearContents();
    grid_->setRowCount(static_cast<int>(annata.size()));
    // colonne counts the ticked wheels. Cells 0 to colonne-1 of each record fill columns 1 to
    // colonne, and later columns stay empty after clearContents.
    const int colonne = static_cast<int>(std::count(ruote.begin(), ruote.end(), true));
    for (int r = 0; r < static_cast<int>(annata.size()); ++r) {
        const RecordAnnata &a = annata[static_cast<std::size_t>(r)];
        grid_->setItem(r, 0, cella(a.testa, true));
        for (int j = 1; j <= colonne; ++j)
            grid_->setItem(r, j, cella(a.celle[static_cast<std::size_t>(j - 1)].left(14), false));
    }
    grid_->setUpdatesEnabled(true);
    // The temporary file is deleted and rewritten with the new rows, so the order buttons reread
    // the latest load.
    eliminaAnnataTemporanea(cartella_);
    scriviAnnataTemporanea(cartella_, annata);
    // caricate_ is the row count, and ordina uses it as the range of record positions.
    caricate_ = static_cast<int>(annata.size());
    larghezzeColonne();

    command4_->setEnabled(true);
    command3_[0]->setEnabled(true);
    command3_[1]->setEnabled(true);
    // After a load the ascending button is marked green, since the rows are in loaded order.
    coloraPulsante(command3_[0], VerdeChiaro);
    coloraPulsante(command3_[1], Argento);
}

void Form17::ordina(int i)
{
    coloraPulsante(command3_[static_cast<std::size_t>(i)], VerdeChiaro);
    coloraPulsante(command3_[static_cast<std::size_t>(1 - i)], Argento);
    // Ascending rereads records 1 to caricate_, and descending caricate_ down to 1. With 3 rows,
    // for example, the grid shows records 3, 2, 1.
    if (i == 0)
        VisualizzaGrid(1, caricate_, 1);
    else
        VisualizzaGrid(caricate_, 1, -1);
}

void Form17::VisualizzaGrid(int primo, int ultimo, int passo)
{
    const std::vector<RecordAnnata> annata = leggiAnnataTemporanea(cartella_);
    grid_->setUpdatesEnabled(false);
    int r = 0;
    // The loop test follows the sign of passo. Positions outside the file's records, and rows past
    // the grid's row count, are skipped, and any rows not reached keep their old cells.
    for (int k = primo; passo > 0 ? k <= ultimo : k >= ultimo; k += passo) {
        if (k < 1 || k > static_cast<int>(annata.size()) || r >= grid_->rowCount())
            continue;
        const RecordAnnata &a = annata[static_cast<std::size_t>(k - 1)];
        grid_->setItem(r, 0, cella(a.testa, true));
        for (int j = 1; j <= NumeroRuote; ++j)
            grid_->setItem(r, j, cella(a.celle[static_cast<std::size_t>(j - 1)].left(14), false));
        ++r;
    }
    grid_->setUpdatesEnabled(true);
}

void Form17::esporta()
{
    // The year is the first four characters of the combo's text.
    const QString anno = combo1_->currentText().left(4);
    const QString percorso = percorsoEsportazioneAnno(cartella_, anno);

    DatiTabellaRuote dati;
    dati.variante = VarianteTabellaRuote::EsportazioneAnno;
    // Headers and cells are read back from the grid as shown, so the file follows the current
    // order and the 14-character cut. Missing items become empty strings.
    for (int j = 1; j <= NumeroRuote; ++j) {
        const QTableWidgetItem *h = grid_->horizontalHeaderItem(j);
        dati.intestazioni[static_cast<std::size_t>(j - 1)] = h ? h->text() : QString();
    }
    for (int r = 0; r < grid_->rowCount(); ++r) {
        RigaTabellaRuote riga;
        const QTableWidgetItem *testa = grid_->item(r, 0);
        riga.testa = testa ? testa->text() : QString();
        for (int j = 1; j <= NumeroRuote; ++j) {
            const QTableWidgetItem *c = grid_->item(r, j);
            riga.celle[static_cast<std::size_t>(j - 1)] = c ? c->text() : QString();
        }
        dati.righe.push_back(riga);
    }
    dati.codaVersione = codaVersione_;

    QString errore;
    // On failure the notice shows the path and the error text, and ultimoFile_ keeps its previous
    // value.
    if (!scriviFileTesto(percorso, TabellaRuote(dati), &errore)) {
        avviso(this, QStringLiteral("Esportazione non riuscita: impossibile scrivere il file"),
               QDir::toNativeSeparators(percorso), errore);
        return;
    }
    ultimoFile_ = percorso;
    avviso(this, QString(), QStringLiteral("File correttamente esportato nella cartella:"), QDir::toNativeSeparators(percorso));
    // Only after a successful write is the file opened through ApriInNotepad.
    ApriInNotepad(cartella_, percorso, this);
}

// FINE, Esc and the title bar's close all end in done(), so the temporary file is removed on each
// of these paths.
void Form17::done(int risultato)
{
    eliminaAnnataTemporanea(cartella_);
    QDialog::done(risultato);
}

// Column widths are recomputed after each resize because they share out the viewport width.
void Form17::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    larghezzeColonne();
}

void Form17::larghezzeColonne()
{
    const QFontMetrics fm(grid_->font());
    // The head column is at least LarghezzaTesta pixels, or 14 zeros plus 12 if that is wider.
    // Each wheel column takes an equal share of the rest, but never less than 14 zeros plus 8. For
    // example, a 1000-pixel viewport with a 107-pixel head and ten wheel columns gives
    // (1000-107)/10 = 89 each, if that exceeds the minimum.
    const int testa = std::max(LarghezzaTesta, fm.horizontalAdvance(QString(14, QLatin1Char('0'))) + 12);
    const int minima = fm.horizontalAdvance(QString(14, QLatin1Char('0'))) + 8;
    const int disponibile = grid_->viewport()->width() - testa;
    const int colonna = std::max(minima, disponibile / NumeroRuote);
    grid_->setColumnWidth(0, testa);
    for (int j = 1; j <= NumeroRuote; ++j)
        grid_->setColumnWidth(j, colonna);
}

} // namespace karvel
