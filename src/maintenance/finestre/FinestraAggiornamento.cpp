/*
 * Builds the update dialog: a heading with the last archived draw and the source's last draw, a
 * list of the draws appended, a panel showing one draw's wheels and data, a count of new draws and
 * two buttons. Whatever runs an update fills the heading through caricaTesti and passes its
 * EsitoAggiornamento to mostraEsito. mostraEsito either explains a refusal or lists the new draws
 * and refreshes the caption. Clicking or moving through the list reads the chosen draw back from
 * the archive file by its storico and fills the panel. While inCorso_ is set, the FINE button,
 * Escape and the close box all leave the dialog open.
 */
#include "FinestraAggiornamento.h"
#include "widgets/Controlli.h"

#include "core/FileRecord.h"
#include "widgets/Form04.h"
#include "widgets/Immagini.h"
#include "widgets/RegistroFinestre.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace karvel
{

namespace
{

QFont caratterePannello(int punti, bool grassetto)
{
    QFont f(FamigliaTesto, punti);
    f.setBold(grassetto);
    return f;
}

// A boxed value of the draw panel.
QLabel *casella(QWidget *parent, int larghezza)
{
    // Each box is a sunken white panel with bold centred text and a fixed height of 24 pixels.
    // Only the width varies: 32 for a wheel number, 100 for the date and 60 for the other values.
    auto *l = new QLabel(parent);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    // Without auto-fill, the label would not paint the palette's Window colour, and the white
    // background set below would not show.
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, Qt::white);
    l->setPalette(pal);
    l->setFont(caratterePannello(10, true));
    l->setFixedSize(larghezza, 24);
    return l;
}

QString primaMaiuscola(QString testo)
{
    // Only the first character is raised, so a reason can open a line of the message; an empty
    // text is returned unchanged.
    if (!testo.isEmpty())
        testo[0] = testo[0].toUpper();
    return testo;
}

} // namespace

FinestraAggiornamento::FinestraAggiornamento(const CartellaProgramma &cartella, std::function<void()> aggiornaCaption,
                                             QWidget *parent)
    : QDialog(parent), cartella_(cartella), aggiornaCaption_(std::move(aggiornaCaption))
{
    // CustomizeWindowHint keeps only the hints listed here: a title and a close button, with no
    // minimise or other frame buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto *principale = new QVBoxLayout(this);
    principale->setContentsMargins(14, 12, 14, 12);
    principale->setSpacing(10);

    // Heading: last archived draw, the source's last draw, the description; the picture beside.
    auto *testa = new QHBoxLayout;
    auto *testi = new QVBoxLayout;
    testi->setSpacing(4);
    auto *rigaArchivio = new QHBoxLayout;
    label1_[0] = new QLabel(QStringLiteral("L'archivio storico è aggiornato alla estrazione n° "), this);
    label1_[1] = new QLabel(this);
    label1_[1]->setFont(caratterePannello(10, true));
    label1_[1]->setStyleSheet(QStringLiteral("color: rgb(0, 0, 192);"));
    rigaArchivio->addWidget(label1_[0]);
    rigaArchivio->addWidget(label1_[1]);
    rigaArchivio->addStretch();
    testi->addLayout(rigaArchivio);
    auto *rigaSorgente = new QHBoxLayout;
    // label4_ serves two places. Indices 5 and 3 form the source line of the heading, while 0, 1,
    // 2 and 4 are the panel boxes that mostraEstrazione fills.
    label4_[5] = new QLabel(this);
    label4_[3] = new QLabel(this);
    label4_[3]->setFont(caratterePannello(10, true));
    label4_[3]->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    rigaSorgente->addWidget(label4_[5]);
    rigaSorgente->addWidget(label4_[3]);
    rigaSorgente->addStretch();
    testi->addLayout(rigaSorgente);
    testi->addSpacing(6);
    text1_ = new QLabel(this);
    text1_->setWordWrap(true);
    text1_->setFrameShape(QFrame::StyledPanel);
    text1_->setMargin(6);
    text1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    testi->addWidget(text1_);
    testa->addLayout(testi, 1);
    auto *frame2 = new QGroupBox(this);
    auto *frame2Layout = new QVBoxLayout(frame2);
    frame2Layout->setContentsMargins(6, 6, 6, 6);
    auto *image1 = new QLabel(frame2);
    image1->setPixmap(immagineArchivio(QSize(128, 96)));
    image1->setFixedSize(128, 96);
    frame2Layout->addWidget(image1);
    testa->addWidget(frame2, 0, Qt::AlignTop);
    principale->addLayout(testa);

    // The list of the draws appended and the draw panel.
    auto *centro = new QHBoxLayout;
    auto *colonnaLista = new QVBoxLayout;
    colonnaLista->setSpacing(2);
    QFont mono(FamigliaFissa, 10);
    mono.setBold(true);
    // The header and the list share one bold fixed-width font, so the columns of each line stay
    // under their titles.
    auto *intestazione = new QLabel(QStringLiteral(" Stor.  Nr Data"), this);
    intestazione->setFont(mono);
    list1_ = new QListWidget(this);
    list1_->setFont(mono);
    // The list is as wide as twenty zeros plus 40 pixels; with a '0' 8 pixels wide that is 200
    // pixels.
    list1_->setFixedWidth(QFontMetrics(mono).horizontalAdvance(QString(20, QLatin1Char('0'))) + 40);
    colonnaLista->addWidget(intestazione);
    colonnaLista->addWidget(list1_, 1);
    centro->addLayout(colonnaLista);
    // Both signals refill the panel. A click on the row that is already current emits no
    // currentRowChanged, so itemClicked covers that case, while keyboard moves come through
    // currentRowChanged.
    connect(list1_, &QListWidget::itemClicked, this, [this] { listaCliccata(); });
    connect(list1_, &QListWidget::currentRowChanged, this, [this] { listaCliccata(); });

    frame1_ = new QGroupBox(QStringLiteral("Estrazione"), this);
    auto *pannello = new QHBoxLayout(frame1_);
    pannello->setSpacing(18);
    auto *griglia = new QGridLayout;
    griglia->setHorizontalSpacing(4);
    griglia->setVerticalSpacing(3);
    for (int w = 1; w <= NumeroRuote; ++w) {
        auto *nome = new QLabel(nomeRuota(w), frame1_);
        nome->setFont(caratterePannello(9, true));
        nome->setMinimumWidth(90);
        label2_[static_cast<std::size_t>(w)] = nome;
        griglia->addWidget(nome, w - 1, 0);
        for (int p = 1; p <= NumeriPerRuota; ++p) {
            QLabel *n = casella(frame1_, 32);
            // label3_ is 1-based in the same order as a record's numbers: wheel 2, position 3 goes
            // to 5*1 + 3 = 8.
            label3_[static_cast<std::size_t>(5 * (w - 1) + p)] = n;
            griglia->addWidget(n, w - 1, p);
        }
    }
    pannello->addLayout(griglia);
    auto *dati = new QGridLayout;
    dati->setVerticalSpacing(8);
    // Index 3 is skipped because label4_[3] is the source date in the heading. The rows stay
    // consecutive from 0 to 3 while the indices are 0, 1, 2 and 4.
    const std::pair<int, const char *> campi[] = {{0, "Annuo:"}, {1, "Data:"}, {2, "Storica:"}, {4, "Mensile:"}};
    int riga = 0;
    for (const auto &[indice, etichetta] : campi) {
        dati->addWidget(new QLabel(QString::fromUtf8(etichetta), frame1_), riga, 0);
        QLabel *valore = casella(frame1_, indice == 1 ? 100 : 60);
        label4_[static_cast<std::size_t>(indice)] = valore;
        dati->addWidget(valore, riga, 1, Qt::AlignLeft);
        ++riga;
    }
    // The stretch below the last field keeps the four fields packed at the top of the panel.
    dati->setRowStretch(riga, 1);
    pannello->addLayout(dati);
    pannello->addStretch();
    centro->addWidget(frame1_, 1);
    principale->addLayout(centro, 1);

    // The count of the draws appended.
    auto *conteggio = new QHBoxLayout;
    label5_[1] = new QLabel(QStringLiteral("0"), this);
    label5_[1]->setFont(caratterePannello(11, true));
    label5_[1]->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    label5_[0] = new QLabel(QStringLiteral("nuove estrazioni inserite in archivio."), this);
    label5_[0]->setFont(caratterePannello(10, true));
    conteggio->addWidget(label5_[1]);
    conteggio->addWidget(label5_[0]);
    conteggio->addStretch();
    principale->addLayout(conteggio);

    // The web update's lamps sit at the left of the buttons.
    auto *pulsanti = new QHBoxLayout;
    zonaPassi_ = new QVBoxLayout;
    pulsanti->addLayout(zonaPassi_);
    pulsanti->addStretch();
    command1_ = new QPushButton(QStringLiteral("AGGIORNA ARCHIVI"), this);
    command2_ = new QPushButton(QStringLiteral("FINE"), this);
    for (QPushButton *b : {command1_, command2_}) {
        b->setMinimumSize(170, 34);
        b->setFont(caratterePannello(10, true));
        // With auto-default off, pressing Enter in the dialog does not trigger AGGIORNA ARCHIVI or
        // FINE.
        b->setAutoDefault(false);
        pulsanti->addWidget(b, 0, Qt::AlignBottom);
    }
    principale->addLayout(pulsanti);
    connect(command2_, &QPushButton::clicked, this, [this] {
        // FINE does nothing while an update is running.
        if (!inCorso_)
            accept();
    });
}

void FinestraAggiornamento::caricaTesti(const QString &etichettaSorgente, const QString &dataSorgente, const QString &descrizione)
{
    const FileRecord archivio = fileDi<RecordEstrazione>(cartella_.percorso(CartellaProgramma::Archivio));
    const int n = archivio.conteggio();
    // Records are numbered from 1, so record n is the last draw. An empty archive shows "--"
    // instead.
    Label1(1)->setText(n > 0 ? testoUltimaEstrazione(RecordEstrazione::leggi(archivio.leggi(n).constData()))
                             : QStringLiteral("--"));
    Label4(5)->setText(etichettaSorgente);
    Label4(3)->setText(dataSorgente);
    Text1()->setText(descrizione);
}

void FinestraAggiornamento::listaCliccata()
{
    const QListWidgetItem *voce = list1_->currentItem();
    if (!voce)
        return;
    // The storico is read back from the line's own text. A result of 0 or less leaves the panel as
    // it was.
    const int s = storicoDaRigaAggiornamento(voce->text());
    if (s > 0)
        mostraEstrazione(s);
}

void FinestraAggiornamento::mostraEstrazione(int storico)
{
    const FileRecord archivio = fileDi<RecordEstrazione>(cartella_.percorso(CartellaProgramma::Archivio));
    // This relies on the archive keeping draw k at record k, the rule that controllaArchivio
    // enforces on storico.
    const RecordEstrazione r = RecordEstrazione::leggi(archivio.leggi(storico).constData());
    for (int i = 1; i <= NumeriPerEstrazione; ++i)
        Label3(i)->setText(QString::number(r.numeri[static_cast<std::size_t>(i - 1)]));
    Label4(0)->setText(QString::number(r.numeroAnno));
    Label4(1)->setText(r.dataTesto());
    Label4(2)->setText(QString::number(r.storico));
    Label4(4)->setText(QString::number(r.ordinaleMese));
}

// Returns true only for Eseguito. righeMancanzaInAlto decides whether a missing-file notice takes
// the first line of the message or the middle one.
bool FinestraAggiornamento::mostraEsito(const EsitoAggiornamento &esito, const QString &messaggioEseguito,
                                        bool righeMancanzaInAlto)
{
    auto mancante = [&](const QString &nome) {
        const QString riga = QStringLiteral("Il file %1 non è presente nella cartella di lavoro.").arg(nome);
        if (righeMancanzaInAlto)
            avviso(this, riga, QStringLiteral("Verificare e riprovare."), QString());
        else
            avviso(this, QString(), riga, QStringLiteral("Verificare e riprovare."));
    };
    switch (esito.codice) {
    case EsitoAggiornamento::MancaSorgente:
        // A missing download copy and a missing ARCHIVIO.TXT lead to different messages, chosen by
        // which folder entry dettaglio names.
        if (esito.dettaglio == CartellaProgramma::CopiaArchivio)
            avviso(this, QString(), QStringLiteral("Nessun file di aggiornamento disponibile."), QString());
        else
            mancante(QStringLiteral("ARCHIVIO.TXT"));
        return false;
    case EsitoAggiornamento::MancaGruppi:
    // For these two codes, dettaglio holds the name of the missing file.
    case EsitoAggiornamento::MancaAmbi:
        mancante(esito.dettaglio);
        return false;
    case EsitoAggiornamento::SorgenteErrata:
        // The first line states that nothing changed, the second names where the fault was found,
        // and the third gives the reason with its first letter raised.
        avviso(this, QStringLiteral("Aggiornamento annullato: l'archivio non è stato modificato."), esito.dove + QLatin1Char(':'),
               primaMaiuscola(esito.motivo));
        return false;
    case EsitoAggiornamento::ErroreScrittura: {
        const QStringList righe = righeErroreScrittura(
            QStringLiteral("Aggiornamento annullato: impossibile scrivere il file %1.").arg(esito.scrittura.nomeFile()),
            esito.scrittura, QStringLiteral("L'archivio non è stato modificato."));
        // Only the first three lines that righeErroreScrittura returns are shown.
        avviso(this, righe[0], righe[1], righe[2]);
        return false;
    }
    case EsitoAggiornamento::ArchivioIncoerente:
        // As at start-up, the complete rebuild is offered at once.
        if (domanda(this,
                    {QStringLiteral("Aggiornamento annullato: gli archivi sono danneggiati."), esito.dettaglio,
                     QStringLiteral("E' necessario eseguire la funzione <Ricostruzione base dati>.")},
                    {QStringLiteral("RICOSTRUZIONE"), QStringLiteral("ANNULLA")}) == 0)
            registroFinestre().apri(Finestra::Form91, this, cartella_);
        return false;
    case EsitoAggiornamento::GiaAggiornato:
        // The count is reset to 0 because this update added nothing.
        Label5(1)->setText(QStringLiteral("0"));
        avviso(this, QString(),
               QStringLiteral("Estrazioni già aggiornate con questo aggiornamento o più recenti rispetto allo stesso."),
               QString());
        return false;
    case EsitoAggiornamento::Eseguito:
        break;
    }
    for (const RecordEstrazione &r : esito.nuove)
        List1()->addItem(rigaListaAggiornamento(r));
    Label5(1)->setText(QString::number(esito.nuove.size()));
    // An empty callback is skipped, so the dialog also works without a caption to refresh.
    if (aggiornaCaption_)
        aggiornaCaption_();
    avviso(this, QString(), messaggioEseguito, QString());
    return true;
}

void FinestraAggiornamento::reject()
{
    // reject also handles Escape, so it must be blocked during an update just like FINE.
    if (!inCorso_)
        QDialog::reject();
}

void FinestraAggiornamento::closeEvent(QCloseEvent *event)
{
    // The title-bar close goes through closeEvent rather than reject, so it needs its own check on
    // inCorso_.
    if (inCorso_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

} // namespace karvel
