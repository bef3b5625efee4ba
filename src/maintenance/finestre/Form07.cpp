/*
 * Builds and runs the first-run installation dialog. The constructor lays out the widgets and then
 * runs the load step. That step shows the working folder and the text archive's last date, deletes
 * any leftover archive copy, downloads a fresh one through the given Scaricatore and reports what
 * arrived. Accepting warns about missing files, opens the update window the draw counts choose,
 * writes the default settings, creates the folders and moves the systems files before closing.
 * Refusing closes the dialog and calls termina_. The chiusa_ flag stops both buttons from acting
 * twice, and until it is set a close is ignored.
 */
#include "Form07.h"
#include "widgets/Controlli.h"

#include "core/Archivio.h"
#include "widgets/Form04.h"
#include "widgets/Immagini.h"
#include "widgets/RegistroFinestre.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <cstdlib>

namespace karvel
{

namespace
{

const QString kCondizioni = QStringLiteral(
    "CONDIZIONI D'USO\n"
    "\n"
    "Karvel mette a disposizione del giocatore strumenti puramente statistici, con i quali trarre spunti per le "
    "proprie giocate dagli archivi storici delle estrazioni del Lotto.\n"
    "\n"
    "Il programma non vuole essere un incentivo al gioco d'azzardo, né creare dipendenza: si declina ogni "
    "responsabilità per un simile utilizzo.\n"
    "\n"
    "Solo accettando queste condizioni il software verrà installato e potrà essere quindi utilizzato.\n"
    "\n"
    "Il manuale presente sul sito web di Karvel spiega l'uso di ogni strumento del programma.\n"
    "\n"
    "Se l'installazione viene eseguita con una connessione internet attiva, vengono scaricati gli aggiornamenti "
    "delle estrazioni. In mancanza di connessione, il file ARCHIVIO.TXT può essere prelevato con altri mezzi dal sito "
    "di Karvel e copiato nella cartella di lavoro del programma.\n"
    "\n"
    "Si consiglia di impostare l'esecuzione del programma con i privilegi di amministratore: in caso contrario "
    "alcune funzioni potrebbero non essere disponibili.");

const QString kNonPresente = QStringLiteral("Il file non è presente nella cartella di lavoro!");
const QString kDownloadFallito =
    QStringLiteral("Connessione non attiva o problemi di accesso al sito.... Impossibile scaricare aggiornamento.");
const QString kDownloadEseguito = QStringLiteral("Download aggiornamento eseguito.......");

const char *const kRossoScuro = "color: rgb(192, 0, 0);";

// Converts the primary screen's pixel size through dimensioniInTwips. With no primary screen it
// returns a default-constructed value, and scriviOpzioniPredefinite then receives that.
DimensioniSchermo schermoAttuale()
{
    const QScreen *schermo = QGuiApplication::primaryScreen();
    if (!schermo)
        return {};
    const QSize s = schermo->size();
    return dimensioniInTwips(s.width(), s.height());
}

} // namespace

// Delegates with an empty Scaricatore, so carica still deletes any old copy but downloads nothing
// before it reads the copy's state.
Form07::Form07(const CartellaProgramma &cartella, QWidget *parent) : Form07(cartella, Scaricatore{}, parent)
{
}

Form07::Form07(const CartellaProgramma &cartella, Scaricatore scarica, QWidget *parent)
    : QDialog(parent), cartella_(cartella), termina_([] { std::exit(0); })
{
    // The widgets must exist before carica, which writes into label4_ and label2_.
    costruisci();
    carica(scarica);
}

void Form07::costruisci()
{
    setWindowTitle(QStringLiteral("Installazione di Karvel"));
    setWindowIcon(iconaProgramma());
    // Left only through one of its buttons: accepting installs, refusing ends the program.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    const QFont arial(FamigliaTesto, 10);
    QFont grassetto = arial;
    grassetto.setBold(true);
    setFont(arial);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(10);

    auto *testata = new QHBoxLayout;
    auto *logo = new QLabel(this);
    logo->setPixmap(logoKarvel(QSize(150, 70)));
    logo->setFixedSize(150, 70);
    testata->addWidget(logo);
    label1_ = new QLabel(QStringLiteral("Installazione di Karvel - Disclaimer"), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setFont(QFont(FamigliaTesto, 16, QFont::Bold));
    label1_->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
    testata->addWidget(label1_, 1);
    layout->addLayout(testata);

    text1_ = new QPlainTextEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setReadOnly(true);
    text1_->setFont(QFont(FamigliaFissa, 10));
    text1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text1_->setPlainText(kCondizioni);
    text1_->setMinimumSize(820, 300);
    layout->addWidget(text1_, 1);

    auto *frame2 = new QFrame(this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    frame2->setFrameShape(QFrame::StyledPanel);
    frame2->setFrameShadow(QFrame::Sunken);
    auto *f2 = new QVBoxLayout(frame2);
    f2->setContentsMargins(12, 8, 12, 8);
    f2->setSpacing(3);
    // Four labels: 0 says what the folder holds, 1 shows the folder path, 2 the last draw date or
    // a notice, 3 the fixed lead-in phrase.
    for (std::size_t i = 0; i < 4; ++i) {
        label4_[i] = new QLabel(frame2);
        label4_[i]->setObjectName(QStringLiteral("Label4_%1").arg(i));
    }
    label4_[0]->setText(QStringLiteral("Il file ARCHIVIOSTORICO.TXT presente nella cartella di lavoro:"));
    label4_[1]->setStyleSheet(QLatin1String(kRossoScuro));
    label4_[1]->setFont(grassetto);
    label4_[1]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label4_[1]->setWordWrap(true);
    label4_[3]->setText(QStringLiteral("è aggiornato fino alla estrazione del:"));
    label4_[2]->setStyleSheet(QLatin1String(kRossoScuro));
    label4_[2]->setFont(grassetto);
    // Added in the order 0, 1, 3, 2 so the date in label 2 sits under its lead-in in label 3,
    // while each index keeps its role.
    for (std::size_t i : {0u, 1u, 3u, 2u})
        f2->addWidget(label4_[i]);
    layout->addWidget(frame2);

    label2_ = new QLabel(this);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setFont(grassetto);
    label2_->setWordWrap(true);
    layout->addWidget(label2_);

    auto *pulsanti = new QHBoxLayout;
    pulsanti->setSpacing(10);
    const char *const captions[2] = {"ACCETTO LE CONDIZIONI E INSTALLO IL PROGRAMMA",
                                     "NON ACCETTO LE CONDIZIONI. TERMINA INSTALLAZIONE"};
    for (std::size_t i = 0; i < 2; ++i) {
        auto *b = new QPushButton(QString::fromUtf8(captions[i]), this);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        b->setFont(grassetto);
        b->setMinimumHeight(40);
        // The width comes from the caption's own size hint plus 24, so the long captions are not
        // cut. With autoDefault off, a focused button does not become the default for Enter.
        b->setMinimumWidth(b->sizeHint().width() + 24);
        b->setAutoDefault(false);
        command1_[i] = b;
        pulsanti->addWidget(b, 1);
    }
    layout->addLayout(pulsanti);
    command2_ = new QPushButton(QStringLiteral("LEGGERE CON ATTENZIONE. IMPORTANTI COSE DA FARE DOPO L'INSTALLAZIONE"), this);
    command2_->setObjectName(QStringLiteral("Command2"));
    command2_->setFont(grassetto);
    command2_->setMinimumHeight(40);
    command2_->setAutoDefault(false);
    command2_->setStyleSheet(QStringLiteral("QPushButton { color: rgb(192, 0, 0); }"));
    layout->addWidget(command2_);

    connect(command1_[0], &QPushButton::clicked, this, &Form07::installa);
    connect(command1_[1], &QPushButton::clicked, this, &Form07::rifiuta);
    // Opens the instructions window through the registry, with this dialog as parent.
    connect(command2_, &QPushButton::clicked, this, [this] { registroFinestre().apri(Finestra::Form08, this, cartella_); });
}

void Form07::carica(const Scaricatore &scarica)
{
    // The folder path is set first, so it shows even when the step stops early below.
    label4_[1]->setText(QDir::toNativeSeparators(cartella_.radice()));

    const StatoArchivioTesto testo = statoArchivioTesto(cartella_);
    // Without the text archive the step ends here. No download is tried, and estrazioniTesto_ and
    // estrazioniCopia_ stay 0, which sceltaAggiornamento later receives.
    if (!testo.presente) {
        label4_[2]->setText(kNonPresente);
        return;
    }
    estrazioniTesto_ = testo.estrazioni;
    label4_[2]->setText(QString::fromLatin1(testo.ultimaData));

    // A copy left by an earlier run is never taken for a new one.
    const QString copia = cartella_.percorso(CartellaProgramma::CopiaArchivio);
    if (QFile::exists(copia))
        QFile::remove(copia);
    // The Scaricatore's bool result is not used. The state read from the file just after decides
    // what is shown.
    if (scarica)
        scarica(IndirizzoCopiaArchivio, cartella_.percorso(CartellaProgramma::CopiaArchivio));
    // Forces an immediate redraw so the texts set so far show before the rest of the step runs.
    repaint();

    const StatoCopiaArchivio stato = statoCopiaArchivio(cartella_);
    // With no copy, estrazioniCopia_ stays 0 and the frame keeps describing the text archive.
    if (!stato.presente) {
        label2_->setText(kDownloadFallito);
        return;
    }
    label2_->setText(kDownloadEseguito);
    // From here the frame describes the downloaded copy: label 0 changes its caption and label 2
    // its date.
    label4_[0]->setText(QStringLiteral("L'aggiornamento scaricato nella cartella:"));
    estrazioniCopia_ = stato.estrazioni;
    // A copy with zero draws still counts as present, but it shows a notice where the date would
    // go.
    label4_[2]->setText(stato.estrazioni > 0 ? QString::fromLatin1(stato.ultimaData)
                                             : QStringLiteral("Il file scaricato non contiene estrazioni."));
}

void Form07::installa()
{
    // Ignores clicks once the dialog has been closed by either button.
    if (chiusa_)
        return;
    // Each missing file gets its own notice, and the installation goes on after all of them.
    for (FileMancante f : fileMancanti(cartella_)) {
        switch (f) {
        case FileMancante::ArchivioTesto:
            avviso(this, QStringLiteral("Il file ARCHIVIO.TXT non è presente nella cartella di lavoro."),
                   QStringLiteral("Se disponibile una connessione interntet verranno cercati"),
                   QStringLiteral("ed installati gli aggiornamenti delle estrazioni."));
            break;
        case FileMancante::StatisticheAmbi:
            avviso(this, QStringLiteral("Il file Karvel07.Dat non è presente nella cartella di lavoro."),
                   QStringLiteral("Eseguire Ricostruzione base dati dal menù Manutenzione archivi."),
                   QStringLiteral("al termine dell'installazione."));
            break;
        case FileMancante::StatisticheGruppi:
            avviso(this, QStringLiteral("Il file Karvel05.Dat non è presente nella cartella di lavoro."),
                   QStringLiteral("Eseguire Ricostruzione base dati dal menù Manutenzione archivi."),
                   QStringLiteral("al termine dell'installazione."));
            break;
        }
    }

    const int locali = contaEstrazioni(cartella_);
    // sceltaAggiornamento picks from three counts: the copy's, the text archive's and the local
    // archive's. With Nessuno no update window opens.
    apriAggiornamento(sceltaAggiornamento(estrazioniCopia_, estrazioniTesto_, locali));

    // Record 50 takes its year from the archive as the update left it.
    if (const EsitoScrittura scritto = scriviOpzioniPredefinite(cartella_, schermoAttuale()); !scritto) {
        // A failed write is only reported. The folders and systems files are still handled and the
        // dialog still accepts.
        avviso(this, QStringLiteral("Impossibile scrivere il file Karvel00.Dat nella cartella di lavoro."), testoCausa(scritto),
               QStringLiteral("L'installazione non è stata completata: sarà riproposta al prossimo avvio."));
    }
    creaCartelle(cartella_);
    spostaSistemi(cartella_);
    // Set before accept(), so later clicks do nothing and closeEvent no longer ignores the close.
    chiusa_ = true;
    accept();
}

void Form07::apriAggiornamento(AggiornamentoInstallazione scelta)
{
    // The main window writes its caption after the installation, so the
    // update needs no caption callback here.
    switch (scelta) {
    // Each other case opens its update window through the registry with this dialog as parent. The
    // Form93 entry also connects that window's completion signal.
    case AggiornamentoInstallazione::Nessuno:
        return;
    case AggiornamentoInstallazione::DaCopia:
        registroFinestre().apri(Finestra::Form93, this, cartella_);
        return;
    case AggiornamentoInstallazione::DaArchivioTesto:
        registroFinestre().apri(Finestra::Form92, this, cartella_);
        return;
    }
}

void Form07::rifiuta()
{
    // done(QDialog::Rejected) goes straight to QDialog, so the empty reject() override does not
    // stop it. termina_ runs after the dialog is closed, and an empty termina_ leaves the program
    // running.
    if (chiusa_)
        return;
    chiusa_ = true;
    done(QDialog::Rejected);
    if (termina_)
        termina_();
}

// Empty, so nothing that calls reject() closes the dialog. Only installa or rifiuta end it.
void Form07::reject()
{
    // Esc does not leave the installation.
}

void Form07::closeEvent(QCloseEvent *event)
{
    // Until chiusa_ is set, a close from the title bar or the system is ignored.
    if (!chiusa_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

} // namespace karvel
