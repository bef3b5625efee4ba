/*
 * Builds the dialog that rewrites the text archive from the loaded draw archive and lists the
 * written lines. esporta first checks the folder's coherence, then loads the draws and builds the
 * whole file content in memory. It passes that content to scriviFileTesto, then decodes the same
 * bytes for the list, shows a notice and hands the path to ApriInNotepad. avvisoErroreScrittura
 * turns a failed write into a warning box and is also used by the rebuild window.
 */
#include "Form90.h"
#include "widgets/Controlli.h"

#include "core/ArchivioTesto.h"
#include "core/ControlloCoerenza.h"
#include "maintenance/motore/EsportazioneAnno.h"
#include "widgets/ApriInNotepad.h"
#include "widgets/Form04.h"
#include "widgets/Modale.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStringDecoder>
#include <QVBoxLayout>

namespace karvel
{

void avvisoErroreScrittura(QWidget *parent, const EsitoScrittura &scrittura, const QString &esito)
{
    // The list is indexed at 1 and 2, so it must hold at least three lines; its first line is not
    // used in this box.
    const QStringList righe = righeErroreScrittura(QString(), scrittura, esito);
    // A permission failure with nothing in sospeso shows only the cause line; every other failure
    // adds the following line as well.
    const bool soloCausa = scrittura.causa() == CausaErrore::Permesso && !scrittura.inSospeso;
    const QString testo = soloCausa ? righe[1] : righe[1] + QLatin1Char('\n') + righe[2];
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Karvel"), testo, QMessageBox::Ok, parent);
    mostraModale(box);
}

Form90::Form90(const CartellaProgramma &cartella, QWidget *parent) : QDialog(parent), cartella_(cartella)
{
    setWindowTitle(QStringLiteral("Creazione archivio estrazioni in formato testo"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(8);

    QFont testo(FamigliaTesto, 10);
    text1_ = new QLabel(QStringLiteral("La procedura esporta il file archivio delle estrazioni  in un file di testo (con "
                                       "estensione .txt) leggibile da altri programmi."),
                        this);
    text1_->setFont(testo);
    text1_->setWordWrap(true);
    text1_->setFrameShape(QFrame::StyledPanel);
    text1_->setMargin(8);
    layout->addWidget(text1_);

    list1_ = new QListWidget(this);
    list1_->setFont(QFont(FamigliaFissa, 9));
    list1_->setUniformItemSizes(true);
    list1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(list1_, 1);

    label16_ = new QLabel(QStringLiteral("Esportazione archivio in corso......."), this);
    QFont grassetto = testo;
    grassetto.setBold(true);
    label16_->setFont(grassetto);
    label16_->setStyleSheet(QStringLiteral("color: rgb(0, 128, 0);"));
    // The hidden label keeps its space, so the list and bar do not move when it appears at the
    // start of an export.
    QSizePolicy sp = label16_->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    label16_->setSizePolicy(sp);
    label16_->hide();
    layout->addWidget(label16_);

    progressBar1_ = new QProgressBar(this);
    progressBar1_->setTextVisible(false);
    // A 0..1 range with value 0 shows an empty bar until the first export sets the real range.
    progressBar1_->setRange(0, 1);
    progressBar1_->setValue(0);
    layout->addWidget(progressBar1_);

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    command1_ = new QPushButton(QStringLiteral("ESPORTA ARCHIVIO"), this);
    command2_ = new QPushButton(QStringLiteral("FINE"), this);
    for (QPushButton *b : {command1_, command2_}) {
        b->setMinimumSize(170, 34);
        b->setFont(grassetto);
        b->setAutoDefault(false);
        pulsanti->addWidget(b);
    }
    layout->addLayout(pulsanti);
    connect(command1_, &QPushButton::clicked, this, [this] { esporta(); });
    connect(command2_, &QPushButton::clicked, this, &QDialog::accept);
    resize(860, 520);
}

void Form90::esporta()
{
    // The list is cleared before the coherence check, so a refused export leaves it empty rather
    // than showing an old run.
    list1_->clear();
    // Archivio.Txt is what the complete rebuild starts from: damaged files never overwrite it.
    if (const Coerenza coerenza = controllaCoerenza(cartella_); !coerenza.ok()) {
        const QStringList righe = righeIncoerenza(coerenza);
        avviso(this, righe[0], righe[1], QStringLiteral("Esportazione non eseguita: ARCHIVIO.TXT non è stato modificato."));
        return;
    }
    const Estrazioni archivio = caricaArchivio(cartella_);
    const int n = static_cast<int>(archivio.size());
    label16_->show();
    // The max keeps the range valid for an empty archive: n = 0 gives the range 1..1.
    progressBar1_->setRange(1, std::max(n, 1));
    progressBar1_->setValue(1);
    // The write below runs without going back to the event loop, so the label and bar are painted
    // now or not at all.
    repaint();

    const QString percorso = cartella_.percorso(CartellaProgramma::ArchivioTesto);
    const QByteArray contenuto = scriviArchivioTesto(archivio, rigaVersione());
    // On failure it returns before the list is filled, and the bar stays at its first value.
    if (const EsitoScrittura scritto = scriviFileTesto(percorso, contenuto); !scritto) {
        avvisoErroreScrittura(this, scritto, QStringLiteral("ARCHIVIO.TXT non è stato modificato."));
        return;
    }
    // The list shows the bytes just written, read as Windows-1252 and split on CRLF. Empty lines
    // are dropped, so there is one item per non-empty line.
    QStringDecoder cp1252("windows-1252");
    // Painting is off while the items are added, so the list is not redrawn once per line.
    list1_->setUpdatesEnabled(false);
    list1_->addItems(QString(cp1252.decode(contenuto)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts));
    list1_->setUpdatesEnabled(true);
    list1_->scrollToBottom();
    progressBar1_->setValue(std::max(n, 1));

    avviso(this, QString(), QStringLiteral("File correttamente esportato nella cartella:"), QDir::toNativeSeparators(percorso));
    ApriInNotepad(cartella_, percorso, this);
}

} // namespace karvel
