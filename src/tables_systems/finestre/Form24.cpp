/*
 * Checks developed systems against the draws. The constructor lists the .txt files in Stampe, the
 * eleven wheels, and the draw index with the newest draw first and its archive position at the end
 * of each line. CARICA SISTEMA parses the chosen file into sviluppo_, marks its played numbers in
 * giocati_ and on the board, and fills the grid with one row per sequence. A click on a wheel or
 * on a draw runs CaricaFlex1, which needs both to be set. It reads that draw from the archive,
 * marks the drawn numbers, and uses controllaSviluppo to count the wins and light up the cells
 * that were hit. eliminaSviluppo deletes a file after the user confirms and then reloads the file
 * list.
 */
#include "Form24.h"

#include "core/Dominio.h"
#include "core/FileRecord.h"
#include "core/Record.h"
#include "core/RigheEstrazione.h"
#include "widgets/Controlli.h"
#include "widgets/CorniceFinestra.h"
#include "widgets/Form04.h"
#include "widgets/Immagini.h"
#include "widgets/RegistroFinestre.h"
#include "widgets/TabelloneNumeri.h"

#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace karvel
{

namespace
{

// The played-number colour on the board, and the base colour of the grid that CaricaFlex1 restores
// before it highlights any cells.
const QColor Giocato(128, 255, 128);
const QColor SfondoGriglia(255, 255, 192);

} // namespace

Form24::Form24(const CartellaProgramma &cartella, QWidget *parent) : QDialog(parent), cartella_(cartella)
{
    QVBoxLayout *colonna = preparaFinestra(this, QStringLiteral("Controllo sistemi sviluppati"));
    label1_ = etichettaTesto(QStringLiteral("Nessun sistema selezionato."), this, true, 10);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setFont(fontFisso(10, true));
    colonna->addWidget(label1_);

    auto *alto = new QHBoxLayout;
    auto *file = new QVBoxLayout;
    file->addWidget(etichettaTesto(QStringLiteral("Selezionare il sistema da controllare:"), this, true));
    file1_ = new QListWidget(this);
    file1_->setObjectName(QStringLiteral("File1"));
    file1_->setFont(fontTesto(9));
    file1_->setMinimumSize(330, 100);
    file->addWidget(file1_, 1);
    auto *pf = new QHBoxLayout;
    command1_ = pulsanteComando(QStringLiteral("CARICA SISTEMA"), this, 150, 30);
    command3_ = pulsanteComando(QStringLiteral("ELIMINA SVILUPPO"), this, 150, 30);
    command1_->setObjectName(QStringLiteral("Command1"));
    command3_->setObjectName(QStringLiteral("Command3"));
    pf->addWidget(command1_);
    pf->addWidget(command3_);
    file->addLayout(pf);

    auto *ruota = new QVBoxLayout;
    ruota->addWidget(etichettaTesto(QStringLiteral("Ruota di gioco:"), this, true));
    list2_ = new QListWidget(this);
    list2_->setObjectName(QStringLiteral("List2"));
    list2_->setFont(fontTesto(9, true));
    list2_->setFixedSize(120, 190);
    // Row r of this list stands for wheel r+1. The click handler below relies on that mapping.
    for (int w = 1; w <= 11; ++w)
        list2_->addItem(nomeRuota(w));
    ruota->addWidget(list2_);
    ruota->addStretch();

    auto *estrazione = new QVBoxLayout;
    auto *te = new QHBoxLayout;
    te->addWidget(etichettaTesto(QStringLiteral("Estrazione:"), this, true));
    te->addStretch();
    image1_ = pulsanteFigura(QIcon(icona(Icona::Calendario, 24)), QSize(24, 24), QStringLiteral("Consulta estrazioni"), this);
    image1_->setObjectName(QStringLiteral("Image1_1"));
    te->addWidget(image1_);
    estrazione->addLayout(te);
    list3_ = new QListWidget(this);
    list3_->setObjectName(QStringLiteral("List3"));
    list3_->setFont(fontFisso(9));
    list3_->setUniformItemSizes(true);
    list3_->setMinimumSize(230, 160);
    list3_->setMaximumWidth(230);
    estrazione->addWidget(list3_, 1);

    auto *giocati = riquadroStatistiche(QStringLiteral("Numeri giocati:"), this);
    auto *vg = new QVBoxLayout(giocati);
    pannello_ = new TabelloneLettura(giocati);
    pannello_->setObjectName(QStringLiteral("Frame3"));
    vg->addWidget(pannello_);
    auto *estratti = new QHBoxLayout;
    label5_[1] = etichettaTesto(QStringLiteral("Numeri estratti!"), giocati, true);
    label5_[0] = etichettaTesto(QStringLiteral("0"), giocati, true);
    label5_[0]->setObjectName(QStringLiteral("Label5_0"));
    estratti->addWidget(label5_[1]);
    estratti->addWidget(label5_[0]);
    estratti->addStretch();
    vg->addLayout(estratti);
    auto *vincite = riquadroStatistiche(QStringLiteral("Vincite:"), this);
    auto *gv = new QGridLayout(vincite);
    // Win counters for k=1..5 are stored at label8_[k] and filled from conteggi[k]. Slot 0 is left
    // unused.
    static const char *const nomi[5] = {"Ambate", "Ambi", "Terni", "Quaderne", "Cinquine"};
    for (int k = 1; k <= 5; ++k) {
        gv->addWidget(etichettaTesto(QString::fromLatin1(nomi[k - 1]), vincite, true), k - 1, 0);
        QLabel *v = etichettaValore(vincite, 60);
        v->setObjectName(QStringLiteral("Label8_%1").arg(k));
        v->setText(QStringLiteral("0"));
        label8_[static_cast<std::size_t>(k)] = v;
        gv->addWidget(v, k - 1, 1);
    }
    gv->setRowStretch(5, 1);
    gv->setColumnStretch(2, 1);
    file->addWidget(vincite);

    // One row: the developments with the wins beneath, the played numbers,
    // the wheel and the draw; the sequences below take the height left.
    alto->addLayout(file, 1);
    alto->addWidget(giocati, 0, Qt::AlignTop);
    alto->addLayout(ruota);
    alto->addLayout(estrazione);
    colonna->addLayout(alto);

    // The fixed header row, left empty, over one empty row.
    griglia_ = new QTableWidget(1, 11, this);
    griglia_->setObjectName(QStringLiteral("MSFlexGrid1"));
    griglia_->setFont(fontFisso(9));
    griglia_->setHorizontalHeaderLabels(QStringList(11, QString()));
    griglia_->horizontalHeader()->setFixedHeight(20);
    griglia_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    griglia_->verticalHeader()->hide();
    griglia_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    griglia_->setColumnWidth(0, 127);
    for (int c = 1; c <= 10; ++c)
        griglia_->setColumnWidth(c, 34);
    griglia_->verticalHeader()->setDefaultSectionSize(20);
    griglia_->setMinimumHeight(110);
    QPalette p = griglia_->palette();
    p.setColor(QPalette::Base, SfondoGriglia);
    griglia_->setPalette(p);
    colonna->addWidget(griglia_, 1);

    auto *comandi = new QHBoxLayout;
    comandi->addStretch();
    command2_ = pulsanteComando(QStringLiteral("FINE"), this, 120, 32);
    command2_->setObjectName(QStringLiteral("Command2"));
    comandi->addWidget(command2_);
    colonna->addLayout(comandi);

    connect(command1_, &QPushButton::clicked, this, &Form24::caricaSistema);
    connect(command3_, &QPushButton::clicked, this, &Form24::eliminaSviluppo);
    connect(command2_, &QPushButton::clicked, this, &QDialog::accept);
    connect(image1_, &QPushButton::clicked, this, [this] { registroFinestre().apri(Finestra::Form03, this, cartella_); });
    // Stores the wheel number, then tries a check, which runs only if a draw is also selected.
    connect(list2_, &QListWidget::itemClicked, this, [this](QListWidgetItem *it) {
        ruota_ = list2_->row(it) + 1;
        CaricaFlex1();
    });
    connect(list3_, &QListWidget::itemClicked, this, [this] { CaricaFlex1(); });

    ClearFrame3();
    caricaFile();
    const std::vector<RecordIndiceEstrazione> indice =
        fileDi<RecordIndiceEstrazione>(cartella_.percorso(CartellaProgramma::IndiceEstrazioni))
            .leggiRecords<RecordIndiceEstrazione>();
    QStringList righe;
    righe.reserve(static_cast<qsizetype>(indice.size()));
    // Walks the index backwards so the newest draw comes first. storico is the record's 1-based
    // position: with three records, the last record gets 3 and the first gets 1. The fields are
    // right-justified to widths 4, 11 and 10, so storico sits in the last ten characters, and
    // CaricaFlex1 reads it back from the last five.
    for (auto it = indice.rbegin(); it != indice.rend(); ++it) {
        const int storico = static_cast<int>(indice.rend() - it);
        righe << QString::number(it->numeroAnno).rightJustified(4) + QString::fromLatin1(it->data).rightJustified(11) +
                     QString::number(storico).rightJustified(10);
    }
    list3_->addItems(righe);
}

void Form24::caricaFile()
{
    file1_->clear();
    const QDir stampe(cartella_.percorso(CartellaProgramma::Stampe));
    // Only files matching *.txt are listed, sorted by name without regard to case.
    QStringList nomi = stampe.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    file1_->addItems(nomi);
}

void Form24::ClearFrame3()
{
    for (int n = 1; n <= 90; ++n)
        pannello_->colora(n, coloreBottone(), palette().color(QPalette::ButtonText));
}

void Form24::ClearGrid1()
{
    // clearContents leaves the headers in place. setRowCount(1) brings the grid back to the single
    // empty row it starts with.
    griglia_->clearContents();
    griglia_->setRowCount(1);
}

void Form24::caricaSistema()
{
    // The board, grid, played flags and development are all reset first, so a load that fails
    // leaves them empty.
    ClearFrame3();
    ClearGrid1();
    giocati_.fill(false);
    sviluppo_.reset();
    const QListWidgetItem *it = file1_->currentItem();
    if (!it)
        return;
    const QString percorso = QDir(cartella_.percorso(CartellaProgramma::Stampe)).filePath(it->text());
    // A file that eFileSviluppo rejects is ignored silently. A file that fails to parse gets a
    // message.
    if (!eFileSviluppo(percorso))
        return;
    sviluppo_ = leggiFileSviluppo(percorso);
    if (!sviluppo_) {
        avviso(this, QStringLiteral("Il file selezionato non contiene lo sviluppo di un sistema."));
        return;
    }
    label1_->setText(sviluppo_->intestazione);
    for (int x : sviluppo_->giocati) {
        giocati_[static_cast<std::size_t>(x)] = true;
        pannello_->colora(x, Giocato);
    }
    // Repainting is turned off while the rows are filled and turned on again afterwards.
    griglia_->setUpdatesEnabled(false);
    // One extra row keeps row 0 empty while the sequences go into rows 1..n. For example, 3
    // sequences give 4 rows, and removeRow(0) brings that down to 3.
    griglia_->setRowCount(1 + static_cast<int>(sviluppo_->celle.size()));
    for (std::size_t r = 0; r < sviluppo_->celle.size(); ++r) {
        const int riga = static_cast<int>(r) + 1;
        griglia_->setItem(riga, 0, new QTableWidgetItem(sviluppo_->titoliRighe[static_cast<qsizetype>(r)]));
        const QStringList &celle = sviluppo_->celle[r];
        for (qsizetype c = 0; c < celle.size(); ++c) {
            auto *item = new QTableWidgetItem(celle[c]);
            item->setTextAlignment(Qt::AlignCenter);
            griglia_->setItem(riga, static_cast<int>(c) + 1, item);
        }
    }
    // The empty first row goes: rows 0.. hold the sequences in file order.
    griglia_->removeRow(0);
    griglia_->setUpdatesEnabled(true);
    // The wheel and draw selections are cleared and ruota_ is set to 0, so both must be picked
    // again before the next check.
    list2_->clearSelection();
    list2_->setCurrentItem(nullptr);
    list3_->clearSelection();
    list3_->setCurrentItem(nullptr);
    ruota_ = 0;
}

void Form24::CaricaFlex1()
{
    const QListWidgetItem *linea = list3_->currentItem();
    // Needs a wheel and a draw line that is actually selected, not just current. caricaSistema
    // clears the selection but the item can remain current.
    if (ruota_ == 0 || !linea || !linea->isSelected())
        return;
    // The archive position comes from the last five characters of the line. A value of zero or
    // below stops the check.
    const int storico = valoreNumerico(linea->text().right(5));
    if (storico <= 0)
        return;
    // The board is recoloured with played numbers green and the rest in button colours, then every
    // result cell goes back to the grid background. This removes the marks from any earlier check.
    for (int n = 1; n <= 90; ++n)
        pannello_->colora(n, giocati_[static_cast<std::size_t>(n)] ? Giocato : coloreBottone(),
                          palette().color(QPalette::ButtonText));
    griglia_->setUpdatesEnabled(false);
    for (int r = 0; r < griglia_->rowCount(); ++r)
        for (int c = 1; c <= 10; ++c)
            if (QTableWidgetItem *i = griglia_->item(r, c))
                i->setBackground(SfondoGriglia);
    griglia_->setUpdatesEnabled(true);

    // The record at position storico is read from the archive and decoded. Its five numbers for
    // wheel ruota_ are taken from positions 1..5.
    const QByteArray bytes = fileDi<RecordEstrazione>(cartella_.percorso(CartellaProgramma::Archivio)).leggi(storico);
    const RecordEstrazione e = RecordEstrazione::leggi(bytes.constData());
    std::array<int, 5> estratti{};
    for (int p = 1; p <= 5; ++p)
        estratti[static_cast<std::size_t>(p - 1)] = e.numero(ruota_, p);
    int usciti = 0;
    // Numbers outside 1..90 are skipped. Drawn numbers get red text, and each drawn number that
    // was also played adds 1 through the bool. For example, with 5, 17, 33, 60, 88 drawn and 17
    // and 60 played, the count is 2.
    for (int d : estratti)
        if (d >= 1 && d <= 90) {
            pannello_->colora(d, giocati_[static_cast<std::size_t>(d)] ? Giocato : coloreBottone(), colori::Rosso);
            usciti += giocati_[static_cast<std::size_t>(d)];
        }
    label5_[0]->setText(QString::number(usciti));
    std::array<int, 6> conteggi{};
    // Without a loaded development, every win counter shows 0.
    if (sviluppo_) {
        const Controllo c = controllaSviluppo(*sviluppo_, estratti);
        conteggi = c.conteggi;
        griglia_->setUpdatesEnabled(false);
        // Entry r of celleColpite maps to grid row r and entry j maps to column j+1. The loop
        // stops at the grid's row count.
        for (std::size_t r = 0; r < c.celleColpite.size() && static_cast<int>(r) < griglia_->rowCount(); ++r)
            for (std::size_t j = 0; j < c.celleColpite[r].size(); ++j)
                if (c.celleColpite[r][j])
                    if (QTableWidgetItem *i = griglia_->item(static_cast<int>(r), static_cast<int>(j) + 1))
                        i->setBackground(colori::VerdeAcceso);
        griglia_->setUpdatesEnabled(true);
    }
    for (int k = 1; k <= 5; ++k)
        label8_[static_cast<std::size_t>(k)]->setText(QString::number(conteggi[static_cast<std::size_t>(k)]));
}

void Form24::eliminaSviluppo()
{
    const QListWidgetItem *it = file1_->currentItem();
    if (!it)
        return;
    const QString percorso = QDir(cartella_.percorso(CartellaProgramma::Stampe)).filePath(it->text());
    Form04 box(this);
    box.impostaRighe(
        {QStringLiteral("Si desidera eliminare il sistema:"), QString(), QDir::toNativeSeparators(percorso) + QLatin1Char('?')});
    box.impostaPulsanti({QStringLiteral("SI"), QStringLiteral("NO")});
    box.mostra();
    // The file is removed only when premuto(1) returns 0. Any other result leaves the file in
    // place.
    if (box.premuto(1) != 0)
        return;
    // A failed removal shows a message. The list is reloaded in both cases, while a development
    // already loaded stays on screen.
    if (!QFile::remove(percorso))
        avviso(this, QStringLiteral("Impossibile eliminare il file:"), QDir::toNativeSeparators(percorso));
    caricaFile();
}

} // namespace karvel
