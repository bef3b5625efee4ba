/*
 * Runs the complete rebuild of the archives from Archivio.Txt and shows its progress. The
 * constructor lays out the notice, the date of the text archive's last draw, seven step labels
 * with ticks and two bars; if the file is missing, the rebuild button is hidden.
 * eseguiRicostruzione calls ricostruisciArchivi synchronously, with callbacks that feed avanza.
 * Updates are queued in inAttesa_ and applied by applicaAvanzamento at most every 50 ms, while
 * painting is otherwise off. inCorso_ blocks FINE, Escape, closing and re-entry during a run, and
 * mostraEsito reports the outcome.
 */
#include "Form91.h"
#include "Form90.h"
#include "widgets/Controlli.h"

#include "core/ArchivioTesto.h"
#include "widgets/Form04.h"
#include "widgets/Immagini.h"
#include "widgets/Modale.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

namespace karvel
{

namespace
{

// Side in pixels of the tick pixmap and of the label that holds it.
constexpr int LatoSpunta = 20;
// The window yields to the interface every so many group records and pairs.
constexpr int OgniGruppi = 7;
constexpr int OgniAmbi = 90;
// The bars and ticks are drawn at most this often (about 20 times a second).
constexpr int MillisecondiTraDisegni = 50;

// A sunken styled panel, used for both Frame1 and Frame2.
QFrame *riquadro(QWidget *parent)
{
    auto *f = new QFrame(parent);
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

// Hidden ticks and bars keep their space, so showing them during a run does not shift the grid.
void trattieniSpazio(QWidget *w)
{
    QSizePolicy sp = w->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    w->setSizePolicy(sp);
}

} // namespace

// aggiornaCaption_ may be empty; it is called only after a successful rebuild.
Form91::Form91(const CartellaProgramma &cartella, std::function<void()> aggiornaCaption, QWidget *parent)
    : QDialog(parent), cartella_(cartella), aggiornaCaption_(std::move(aggiornaCaption))
{
    setWindowTitle(QStringLiteral("Ricostruzione completa base dati archivi"));
    setWindowIcon(iconaProgramma());
    const QFont arial(FamigliaTesto, 10);
    QFont arialGrassetto = arial;
    arialGrassetto.setBold(true);
    setFont(arial);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 12);
    layout->setSpacing(10);

    text1_ = new QTextEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setReadOnly(true);
    text1_->setFont(arialGrassetto);
    text1_->setPlainText(QStringLiteral(
        "ATTENZIONE!!\n"
        "La procedura ricostruisce TUTTI gli archivi necessari per il corretto utilizzo del programma.\n"
        "Ogni file di archivio sarà cancellato e riscritto partendo dal file ARCHIVIO.TXT scaricabile dal sito web di "
        "Karvel .\n"
        "Il tempo di elaborazione, variabile a seconda della potenza di calcolo del pc, potrebbe durare diversi minuti "
        "durante i quali è consigliato non eseguire altre operazioni."));
    text1_->setFocusPolicy(Qt::NoFocus);
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text1_->setStyleSheet(QStringLiteral("QTextEdit { background: rgb(255, 255, 238); }"));
    layout->addWidget(text1_);

    // Frame2: the text archive at hand.
    QFrame *frame2 = riquadro(this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto *f2 = new QHBoxLayout(frame2);
    f2->setContentsMargins(10, 8, 10, 8);
    f2->setSpacing(14);
    auto *immagine = new QLabel(frame2);
    immagine->setPixmap(immagineArchivio(QSize(72, 60)));
    immagine->setFixedSize(72, 60);
    f2->addWidget(immagine);
    auto *testi = new QVBoxLayout;
    testi->setSpacing(2);
    for (std::size_t i = 0; i < 3; ++i) {
        label4_[i] = new QLabel(frame2);
        label4_[i]->setObjectName(QStringLiteral("Label4_%1").arg(i));
    }
    label4_[0]->setText(QStringLiteral("Il file ARCHIVIO.TXT presente nella"));
    label4_[1]->setText(QStringLiteral("cartella di lavoro è aggiornato al: "));
    label4_[2]->setFont(QFont(FamigliaTesto, 12, QFont::Bold));
    label4_[2]->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    label4_[2]->setMinimumWidth(110);
    testi->addStretch();
    testi->addWidget(label4_[0]);
    auto *rigaData = new QHBoxLayout;
    rigaData->addWidget(label4_[1]);
    rigaData->addWidget(label4_[2]);
    rigaData->addStretch();
    testi->addLayout(rigaData);
    testi->addStretch();
    f2->addLayout(testi, 1);
    layout->addWidget(frame2);

    // Frame1: the seven steps, their ticks and the two bars.
    QFrame *frame1 = riquadro(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto *f1 = new QGridLayout(frame1);
    f1->setContentsMargins(16, 10, 16, 10);
    f1->setHorizontalSpacing(12);
    f1->setVerticalSpacing(6);
    // One tick pixmap is made and shared by all seven labels.
    const QPixmap tick = spunta(LatoSpunta);
    for (int k = 1; k <= 7; ++k) {
        auto *passo = new QLabel(QStringLiteral("Step %1").arg(k), frame1);
        passo->setFont(arialGrassetto);
        passo->setObjectName(QStringLiteral("LabelStep_%1").arg(k));
        auto *s = new QLabel(frame1);
        s->setObjectName(QStringLiteral("Picture1_%1").arg(k));
        s->setPixmap(tick);
        s->setFixedSize(LatoSpunta, LatoSpunta);
        trattieniSpazio(s);
        s->hide();
        // Ticks are stored at index k (1..7), so Picture1(k) matches the label "Step k" and index
        // 0 is never set here.
        spunte_[static_cast<std::size_t>(k)] = s;
        f1->addWidget(passo, k - 1, 0);
        f1->addWidget(s, k - 1, 1);
        f1->setRowMinimumHeight(k - 1, 24);
    }
    auto barra = [frame1](const QString &nome) {
        auto *b = new QProgressBar(frame1);
        b->setObjectName(nome);
        b->setTextVisible(false);
        b->setFixedHeight(16);
        trattieniSpazio(b);
        b->hide();
        return b;
    };
    barraGruppi_ = barra(QStringLiteral("ProgressBar1"));
    barraAmbi_ = barra(QStringLiteral("ProgressBar2"));
    // Grid rows start at 0, so the groups bar sits beside "Step 5" (row 4) and the pairs bar
    // beside "Step 7" (row 6).
    f1->addWidget(barraGruppi_, 4, 2);
    f1->addWidget(barraAmbi_, 6, 2);
    f1->setColumnStretch(2, 1);
    f1->setColumnMinimumWidth(2, 320);
    layout->addWidget(frame1);

    // Outcome and buttons.
    auto *fondo = new QHBoxLayout;
    fondo->setSpacing(10);
    label3_ = new QLabel(this);
    label3_->setObjectName(QStringLiteral("Label3"));
    label3_->setFont(arialGrassetto);
    label3_->setStyleSheet(QStringLiteral("color: rgb(0, 128, 0);"));
    fondo->addWidget(label3_, 1);
    command1_ = new QPushButton(QStringLiteral("RICOSTRUZIONE ARCHIVI"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command2_ = new QPushButton(QStringLiteral("FINE"), this);
    command2_->setObjectName(QStringLiteral("Command2"));
    for (QPushButton *b : {command1_, command2_}) {
        b->setFont(arialGrassetto);
        b->setMinimumHeight(34);
        b->setAutoDefault(false);
    }
    command1_->setMinimumWidth(210);
    command2_->setMinimumWidth(110);
    fondo->addWidget(command1_);
    fondo->addWidget(command2_);
    layout->addLayout(fondo);

    connect(command1_, &QPushButton::clicked, this, &Form91::eseguiRicostruzione);
    // FINE closes the window only when no run is in progress.
    connect(command2_, &QPushButton::clicked, this, [this] {
        if (!inCorso_)
            accept();
    });

    // Load step: the date of the last draw of the text archive, or the notice
    // that the file is missing (and then no rebuild can be started).
    const QString testo = cartella_.percorso(CartellaProgramma::ArchivioTesto);
    // If the file exists but cannot be opened, the date stays empty and the button stays
    // available.
    if (QFileInfo(testo).isFile()) {
        QFile f(testo);
        if (f.open(QIODevice::ReadOnly))
            label4_[2]->setText(QString::fromLatin1(ultimaDataArchivioTesto(f.readAll())));
    } else {
        avvisoManca(QStringLiteral("ARCHIVIO.TXT"));
        command1_->hide();
    }
    // The notice is shown whole, without scrolling.
    const int larghezza = 680;
    // The 28 is the layout's left and right margins (14 + 14). Laying out the document at this
    // width gives the height the notice needs with no scroll bars.
    text1_->document()->setTextWidth(larghezza - 28 - 2 * text1_->frameWidth());
    text1_->setFixedHeight(static_cast<int>(text1_->document()->size().height()) + 2 * text1_->frameWidth() + 6);
    // Width is fixed first, so adjustSize and the size hint work out the height for that width;
    // the window then cannot be resized.
    setFixedWidth(larghezza);
    adjustSize();
    setFixedHeight(sizeHint().height());
}

void Form91::avvisoManca(const QString &file)
{
    // When called from the constructor the dialog is not shown yet, so the notice goes on the
    // parent window.
    avviso(isVisible() ? this : parentWidget(), QStringLiteral("Il file %1 non è presente").arg(file),
           QStringLiteral("nella cartella di lavoro."), QStringLiteral("Verificare e riprovare."));
}

// Hides all ticks and both bars, resets the bars and clears the outcome, so a failed run leaves no
// partial progress on screen.
void Form91::azzeraAvanzamento()
{
    for (int k = 1; k <= 7; ++k)
        Picture1(k)->hide();
    for (QProgressBar *b : {barraGruppi_, barraAmbi_}) {
        b->hide();
        b->reset();
    }
    label3_->clear();
}

void Form91::eseguiRicostruzione()
{
    // avanza calls processEvents, so events can arrive during a run; this guard stops a second run
    // from starting inside the first.
    if (inCorso_)
        return;
    inCorso_ = true;
    command1_->setEnabled(false);
    command2_->setEnabled(false);
    azzeraAvanzamento();
    // While the run lasts the window is drawn at most about 20 times a second
    // (nothing in between, however often it yields), and once at its end.
    setUpdatesEnabled(false);
    ultimoDisegno_.start();

    // The bar after step 4 counts the groups, the one after step 6 the pairs.
    int passoEseguito = 0;
    // passoEseguito is a local captured by reference, which is only valid because
    // ricostruisciArchivi returns before this method ends. Bar values go to the groups bar until
    // step 6 is reported, then to the pairs bar.
    AvanzamentoFunzioni avanzamento(
        [this, &passoEseguito](int valore, int massimo) {
            avanza({passoEseguito < 6 ? AvanzamentoRicostruzione::BarraGruppi : AvanzamentoRicostruzione::BarraAmbi, valore,
                    massimo});
        },
        [this, &passoEseguito](int passo) {
            passoEseguito = passo;
            avanza({AvanzamentoRicostruzione::PassoEseguito, passo, 0});
        });
    ParametriRicostruzione parametri;
    // Example: testo 100 and archivio 103 give the message that the last 3 draws will be lost.
    parametri.confermaMenoEstrazioni = [this](int testo, int archivio) {
        Form04 box(this);
        box.impostaRighe(
            {QStringLiteral("Il file ARCHIVIO.TXT contiene %1 estrazioni, l'archivio attuale %2.").arg(testo).arg(archivio),
             QStringLiteral("Con la ricostruzione le ultime %1 estrazioni andranno perse.").arg(archivio - testo),
             QStringLiteral("Continuare con la ricostruzione?")});
        // premuto returns the index in this list, so 1 means "SI".
        box.impostaPulsanti({QStringLiteral("NO"), QStringLiteral("SI")});
        box.mostra();
        // "NO" has the focus, and a box closed without a button keeps the archive.
        return box.premuto(0) == 1;
    };
    const EsitoRicostruzione esito = ricostruisciArchivi(cartella_, parametri, avanzamento);
    // Flushes whatever is still queued, so the final values show even if the last draw was under
    // 50 ms ago.
    applicaAvanzamento();
    setUpdatesEnabled(true);

    inCorso_ = false;
    command2_->setEnabled(true);
    // After a success the rebuild button stays disabled; after a failure it can be pressed again.
    command1_->setEnabled(!esito.ok());
    mostraEsito(esito);
}

void Form91::avanza(const AvanzamentoRicostruzione &a)
{
    // Kept until it is time to draw again (about 20 times a second); of a
    // bar's run of values only the last is kept.
    const bool barra = a.tipo != AvanzamentoRicostruzione::PassoEseguito;
    // Successive values for the same bar overwrite each other, but steps are always appended.
    // Example: groups 1..30 within 50 ms leave only 30, while a step reported in between keeps its
    // own entry and its tick.
    if (barra && !inAttesa_.empty() && inAttesa_.back().tipo == a.tipo)
        inAttesa_.back() = a;
    else
        inAttesa_.push_back(a);
    // Painting is turned on only for this repaint and then off again, so the events processed
    // below never paint the window.
    if (tempoDiDisegnare()) {
        applicaAvanzamento();
        setUpdatesEnabled(true);
        repaint();
        setUpdatesEnabled(false);
    }
    // Yields every 7th group or 90th pair (values 7, 14, …), which keeps the window responsive;
    // step events never yield.
    if (barra && a.valore % (a.tipo == AvanzamentoRicostruzione::BarraGruppi ? OgniGruppi : OgniAmbi) == 0)
        QCoreApplication::processEvents();
}

void Form91::applicaAvanzamento()
{
    for (const AvanzamentoRicostruzione &a : inAttesa_) {
        if (a.tipo == AvanzamentoRicostruzione::PassoEseguito) {
            // Step values outside 1..7 show no tick.
            if (a.valore >= 1 && a.valore <= 7)
                Picture1(a.valore)->show();
            // Every tick and both bars are shown when the run is done, also
            // when there was nothing to count.
            if (a.valore == 5 && barraGruppi_->isHidden())
                barraGruppi_->show();
            if (a.valore == 7 && barraAmbi_->isHidden()) {
                // If no pairs were counted, the bar is shown full at 0..1 rather than left hidden.
                barraAmbi_->setRange(0, 1);
                barraAmbi_->setValue(1);
                barraAmbi_->show();
            }
            continue;
        }
        QProgressBar *b = a.tipo == AvanzamentoRicostruzione::BarraGruppi ? barraGruppi_ : barraAmbi_;
        // The range is set again when the bar first appears or its maximum changes; the max turns
        // a maximum of 0 into the range 1..1.
        if (b->isHidden() || b->maximum() != a.massimo) {
            b->setRange(1, std::max(1, a.massimo));
            b->show();
        }
        b->setValue(a.valore);
    }
    inAttesa_.clear();
}

bool Form91::tempoDiDisegnare()
{
    // Returns true at most once every 50 ms and restarts the timer each time it does.
    if (ultimoDisegno_.isValid() && ultimoDisegno_.elapsed() < MillisecondiTraDisegni)
        return false;
    ultimoDisegno_.start();
    return true;
}

void Form91::mostraEsito(const EsitoRicostruzione &esito)
{
    // Every outcome except Eseguita clears the progress, so only a successful run leaves the ticks
    // and bars visible.
    switch (esito.codice) {
    case EsitoRicostruzione::Eseguita:
        label3_->setText(QStringLiteral("Ricostruzione eseguita correttamente."));
        // Paints the outcome text before the caption callback runs.
        repaint();
        if (aggiornaCaption_)
            aggiornaCaption_();
        return;
    case EsitoRicostruzione::MancaArchivioTesto:
        azzeraAvanzamento();
        avvisoManca(QStringLiteral("ARCHIVIO.TXT"));
        // As in the constructor when the file is missing: the date is cleared and the rebuild
        // button is hidden.
        label4_[2]->clear();
        command1_->hide();
        return;
    case EsitoRicostruzione::ArchivioTestoErrato:
        // The file was refused as a whole: nothing has been written.
        azzeraAvanzamento();
        avviso(this, QStringLiteral("Il file ARCHIVIO.TXT contiene un errore e non può essere utilizzato."), esito.dettaglio,
               QStringLiteral("Gli archivi non sono stati modificati. Correggere il file e riprovare."));
        return;
    case EsitoRicostruzione::ArchivioTestoIlleggibile:
    case EsitoRicostruzione::ArchivioTestoVuoto:
        azzeraAvanzamento();
        avviso(this, QStringLiteral("Il file ARCHIVIO.TXT non può essere utilizzato."), esito.dettaglio,
               QStringLiteral("Gli archivi non sono stati modificati."));
        return;
    case EsitoRicostruzione::Annullata:
        azzeraAvanzamento();
        avviso(this, QStringLiteral("Ricostruzione annullata."), QString(),
               QStringLiteral("Gli archivi non sono stati modificati."));
        return;
    case EsitoRicostruzione::ErroreScrittura: {
        // The files are replaced together: after a failure they are all as before.
        azzeraAvanzamento();
        avvisoErroreScrittura(this, esito.scrittura, QStringLiteral("Gli archivi non sono stati modificati."));
        return;
    }
    }
}

// Escape cannot close the window during a run.
void Form91::reject()
{
    if (!inCorso_)
        QDialog::reject();
}

// The window's close button is ignored during a run.
void Form91::closeEvent(QCloseEvent *event)
{
    if (inCorso_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

} // namespace karvel
