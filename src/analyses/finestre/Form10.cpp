/*
 * Builds the cycles window and runs its search. The constructor lays out the command bar and the
 * twelve lists, reads the screen-settings record into buffer_, and fills the final-draw box from
 * the draw index. ricerca checks the box and the quantity, then hands calcolaCicli to esecuzione_.
 * mostra fills the lists and keeps righe_ parallel to their lines, which rovescia and doppioClic
 * rely on. doppioClic writes the chosen cycle into the analysis parameters and opens Form82, while
 * zoom rescales fonts and size from a reference kept in twips.
 */
#include "Form10.h"

#include "ControlliAnalisi.h"

#include "core/Archivio.h"
#include "core/FileRecord.h"
#include "core/Impostazioni.h"
#include "core/RigheEstrazione.h"
#include "widgets/Controlli.h"
#include "widgets/Convenzioni.h"
#include "widgets/CorniceFinestra.h"
#include "widgets/EtichettaCliccabile.h"
#include "widgets/Form04.h"
#include "widgets/Immagini.h"
#include "widgets/RegistroFinestre.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace karvel
{

using namespace cicli;
using namespace analisi;

namespace
{

// Screen pixels times 15 give twips, the unit in which schermo_ and riferimento_ are kept.
constexpr int TwipPerPixel = 15;
constexpr int PassoZoom = 50; // twips
// Fonts stay readable however far the zoom goes.
constexpr double PuntiMinimi = 5.0;
constexpr double PuntiMassimi = 40.0;

// One title per list in list order, indexed by list number minus one: list 11 is NAZIONALE and
// list 12 takes all wheels together.
const char *const Titoli[NumeroListe] = {"BARI",    "CAGLIARI", "FIRENZE", "GENOVA",  "MILANO",          "NAPOLI",
                                         "PALERMO", "ROMA",     "TORINO",  "VENEZIA", "RUOTA NAZIONALE", "TUTTE LE RUOTE"};

int larghezzaLista(const QListWidget *l)
{
    // The width of twenty zeros in the list's current font plus a 28-pixel margin; zoom calls it
    // again after changing the font.
    return QFontMetrics(l->font()).horizontalAdvance(QString(20, QLatin1Char('0'))) + 28;
}

} // namespace

Form10::Form10(const CartellaProgramma &cartella, QWidget *parent) : QDialog(parent), cartella_(cartella)
{
    setObjectName(QStringLiteral("Form10"));
    auto *layout = preparaFinestra(this, QStringLiteral("Cicli di estrazioni."));
    layout->addWidget(costruisciComandi());
    layout->addWidget(costruisciListe(), 1);

    // Opening: record 100 gives the zoom reference (the screen at installation).
    buffer_ = Impostazioni(cartella_).leggi(Impostazioni::DatiSchermo);
    // screen() can be null before the window is placed, so the primary screen is tried next, and
    // 1280x1024 is used when neither is known.
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize pixel = s ? s->size() : QSize(1280, 1024);
    // For example, a 1920x1080 screen gives 28800x16200 twips.
    schermo_ = {pixel.width() * TwipPerPixel, pixel.height() * TwipPerPixel};
    for (int i = 0; i < 2; ++i) {
        // A reference of 0 or below (a settings file that never held the screen)
        // would scale by infinity: the screen stands in for it.
        const int letto = buffer_.i[idx(i)];
        riferimento_[idx(i)] = letto > 0 ? letto : schermo_[idx(i)];
    }
    // This runs after costruisciComandi, because it fills combo1_.
    CaricaCombo1();
    // With this window as context, the connection ends when the window is destroyed. The line
    // after it sets the initial state, since cambiato only reports later changes.
    connect(&registroFinestre(), &RegistroFinestre::cambiato, this,
            [this] { image1_->setEnabled(registroFinestre().disponibile(Finestra::Form80)); });
    image1_->setEnabled(registroFinestre().disponibile(Finestra::Form80));
    adjustSize();
}

Form10::~Form10() = default;

QWidget *Form10::costruisciComandi()
{
    auto *w = new QWidget(this);
    auto *h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    image1_ = new EtichettaCliccabile(QString(), w);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setPixmap(icona(Icona::FrequenzeRitardi, 36));
    image1_->setToolTip(QStringLiteral("Frequenze e ritardi"));
    connect(image1_, &EtichettaCliccabile::clicked, this, [this] { registroFinestre().apri(Finestra::Form80, this, cartella_); });
    h->addWidget(image1_);
    h->addSpacing(8);

    auto *finale = etichettaTesto(QStringLiteral("Estrazione finale:"), w, true);
    combo1_ = new QComboBox(w);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->setEditable(true);
    combo1_->setInsertPolicy(QComboBox::NoInsert);
    combo1_->setFont(fontFisso(9, true));
    combo1_->setMaxVisibleItems(20);
    // Room for 22 fixed-pitch characters, the length of a draw line, plus 40 pixels for the arrow.
    combo1_->setFixedWidth(QFontMetrics(combo1_->font()).horizontalAdvance(QString(22, QLatin1Char('0'))) + 40);
    elencoLungo(combo1_, 22);
    finale->setBuddy(combo1_);
    h->addWidget(finale);
    h->addWidget(combo1_);
    h->addSpacing(12);

    auto *quantita = etichettaTesto(QStringLiteral("&Quantità numeri per ciclo:"), w, true);
    label33_ = etichettaValore(w, 40);
    label33_->setObjectName(QStringLiteral("Label3_3"));
    label33_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The spinner writes values through conBlanco, for example " 89"; valoreNumerico reads this
    // text and that one alike.
    label33_->setText(QStringLiteral("90"));
    h->addWidget(quantita);
    h->addWidget(label33_);
    for (int i = 0; i < 2; ++i) {
        command7_[idx(i)] =
            pulsantePiccolo(i == 0 ? QStringLiteral("-") : QStringLiteral("+"), w, QStringLiteral("Command7_%1").arg(i));
        h->addWidget(command7_[idx(i)]);
        // q runs round: below 1 to 90, above 90 to 1.
        connect(command7_[idx(i)], &QPushButton::clicked, this, [this, i] {
            // Example: "-" at 1 gives 0, which becomes 90, and "+" at 90 gives 91, which becomes
            // 1.
            int q = valoreNumerico(label33_->text()) + (i == 0 ? -1 : 1);
            if (q < 1)
                q = NumeroMassimo;
            else if (q > NumeroMassimo)
                q = 1;
            label33_->setText(conBlanco(q));
        });
    }
    // The access key of "&Quantità" moves the focus to the "+" button.
    quantita->setBuddy(command7_[1]);
    h->addSpacing(12);

    command1_ = pulsanteStatistiche(QStringLiteral("&RICERCA"), w, 110, 30);
    command1_->setObjectName(QStringLiteral("Command1"));
    command2_ = pulsanteStatistiche(QStringLiteral("&FINE"), w, 110, 30);
    command2_->setObjectName(QStringLiteral("Command2"));
    connect(command1_, &QPushButton::clicked, this, &Form10::ricerca);
    connect(command2_, &QPushButton::clicked, this, &QDialog::accept);
    h->addWidget(command1_);
    h->addWidget(command2_);
    h->addSpacing(12);
    // The zoom: a small square makes the window larger, a large one smaller.
    const char *quadrati[2] = {"\u25AA", "\u25A1"};
    for (int i = 0; i < 2; ++i) {
        command4_[idx(i)] = pulsantePiccolo(QString::fromUtf8(quadrati[i]), w, QStringLiteral("Command4_%1").arg(i));
        h->addWidget(command4_[idx(i)]);
        connect(command4_[idx(i)], &QPushButton::clicked, this, [this, i] { zoom(i == 0 ? -1 : 1); });
    }
    h->addSpacing(12);
    label4_ = new QLabel(w);
    label4_->setObjectName(QStringLiteral("Label4"));
    label4_->setFont(fontFisso(9, true));
    label4_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // label4_ shows the text of the last double-clicked cycle line.
    label4_->setMinimumWidth(QFontMetrics(label4_->font()).horizontalAdvance(QString(21, QLatin1Char('0'))));
    h->addWidget(label4_);
    h->addStretch();
    return w;
}

QWidget *Form10::costruisciListe()
{
    auto *w = new QWidget(this);
    auto *g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(2);
    for (int k = 1; k <= NumeroListe; ++k) {
        // Lists 1 to 6 take grid rows 0 to 2 and lists 7 to 12 take rows 3 to 5, each as a title
        // row, a list row and a caption row. For example, k = 8 gives row 3 and column 1, with its
        // list in row 4.
        const int riga = k <= 6 ? 0 : 3;
        const int colonna = (k - 1) % 6;
        auto *titolo = etichettaTesto(QString::fromLatin1(Titoli[k - 1]), w, true);
        // Titles are named from 0, while List1, Label1 and Command3 are named from 1, matching the
        // accessors in the header.
        titolo->setObjectName(QStringLiteral("Label2_%1").arg(k - 1));
        titolo->setAlignment(Qt::AlignCenter);
        label2_[idx(k - 1)] = titolo;
        g->addWidget(titolo, riga, colonna);

        auto *l = new QListWidget(w);
        l->setObjectName(QStringLiteral("List1_%1").arg(k));
        l->setFont(fontFisso(9));
        l->setFixedWidth(larghezzaLista(l));
        l->setMinimumHeight(120);
        list1_[idx(k)] = l;
        g->addWidget(l, riga + 1, colonna);
        connect(l, &QListWidget::itemDoubleClicked, this, [this, k, l](QListWidgetItem *item) { doppioClic(k, l->row(item)); });

        auto *sotto = new QHBoxLayout;
        auto *caption = new QLabel(QStringLiteral("cicli."), w);
        caption->setObjectName(QStringLiteral("Label1_%1").arg(k));
        caption->setFont(fontTesto(9, true));
        label1_[idx(k)] = caption;
        auto *rovescio = pulsantePiccolo(QStringLiteral("▲▼"), w, QStringLiteral("Command3_%1").arg(k), 40);
        rovescio->setFont(fontFisso(8, true));
        rovescio->setToolTip(QStringLiteral("Inverti l'ordine della lista"));
        command3_[idx(k)] = rovescio;
        connect(rovescio, &QPushButton::clicked, this, [this, k] { rovescia(k); });
        sotto->addWidget(caption, 1);
        sotto->addWidget(rovescio);
        g->addLayout(sotto, riga + 2, colonna);
    }
    // Only the two list rows, 1 and 4, take extra height when the window grows.
    g->setRowStretch(1, 1);
    g->setRowStretch(4, 1);
    return w;
}

void Form10::CaricaCombo1()
{
    combo1_->clear();
    const std::vector<RecordIndiceEstrazione> indice =
        fileDi<RecordIndiceEstrazione>(cartella_.percorso(CartellaProgramma::IndiceEstrazioni))
            .leggiRecords<RecordIndiceEstrazione>();
    QStringList righe;
    righe.reserve(static_cast<qsizetype>(indice.size()));
    // Lines are built from the last record down, so item 0 is the latest draw and is the one
    // selected. An empty index leaves no selection.
    for (int r = static_cast<int>(indice.size()); r >= 1; --r)
        righe << rigaComboEstrazione(r, QString::fromLatin1(indice[idx(r - 1)].data));
    combo1_->addItems(righe);
    combo1_->setCurrentIndex(righe.isEmpty() ? -1 : 0);
}

void Form10::ricerca()
{
    if (esecuzione_.inCorso())
        return;
    const int q = valoreNumerico(label33_->text());
    for (int k = 1; k <= NumeroListe; ++k) {
        // The lists are cleared before the checks, so a refused input leaves them empty.
        list1_[idx(k)]->clear();
        righe_[idx(k)].clear();
        label1_[idx(k)]->setText(QStringLiteral("cicli."));
    }
    const int conteggio = contaEstrazioni(cartella_);
    const int finale = storicoDaRigaCombo(combo1_->currentText());
    if (!finaleValido(finale, conteggio) || q < 1 || q > NumeroMassimo) {
        const QStringList righe = avvisoFinale();
        avviso(this, righe.value(0), righe.value(1), righe.value(2));
        return;
    }
    // finale_ stays with the run, because doppioClic uses it as the end of an open cycle.
    finale_ = finale;
    command1_->setEnabled(false);
    command2_->setEnabled(false);
    // The work function gets its own copies of the folder, q and finale, so it reads nothing from
    // the window while it runs. The buttons stay disabled until mostra.
    const CartellaProgramma cartella = cartella_;
    esecuzione_.avvia<CicliListe>(
        [cartella, q, finale](Avanzamento &) { return calcolaCicli(caricaArchivio(cartella), q, finale); },
        [this](CicliListe liste) { mostra(liste); });
}

void Form10::mostra(const CicliListe &liste)
{
    command1_->setEnabled(true);
    command2_->setEnabled(true);
    for (int k = 1; k <= NumeroListe; ++k) {
        const CicliLista &cicli = liste[idx(k - 1)];
        QStringList testi;
        auto &righe = righe_[idx(k)];
        for (const Ciclo &c : cicli) {
            // Each list line pairs with the cycle at the same index in righe_.
            testi << rigaCiclo(k, c);
            righe.push_back(c);
        }
        // The two heading lines take empty entries in righe_ so that indices stay aligned, and the
        // caption count leaves them out. For example, 5 cycles give 7 lines and captionCicli(5).
        testi << IntestazioneCicli << IntestazioneCicli;
        righe.push_back(std::nullopt);
        righe.push_back(std::nullopt);
        list1_[idx(k)]->addItems(testi);
        label1_[idx(k)]->setText(captionCicli(static_cast<int>(testi.size()) - 2));
    }
    emit ricercaTerminata();
}

void Form10::rovescia(int k)
{
    QListWidget *l = list1_[idx(k)];
    if (l->count() == 0)
        return;
    QStringList testi;
    for (int i = l->count() - 1; i >= 0; --i)
        testi << l->item(i)->text();
    l->clear();
    l->addItems(testi);
    // righe_ is reversed together with the texts, so a row still maps to its cycle after the flip
    // and doppioClic reads the right one.
    std::reverse(righe_[idx(k)].begin(), righe_[idx(k)].end());
}

void Form10::doppioClic(int k, int riga)
{
    const auto &righe = righe_[idx(k)];
    // Heading lines, rows outside the list and cycles with a conteggio of 0 do nothing.
    if (riga < 0 || riga >= static_cast<int>(righe.size()) || !righe[idx(riga)] || righe[idx(riga)]->conteggio == 0)
        return;
    const Ciclo &c = *righe[idx(riga)];
    label4_->setText(list1_[idx(k)]->item(riga)->text());
    // The record starts as a copy of the settings read at opening, with its eight integers
    // replaced: the list number, the first draw, the last draw (finale_ when the cycle is still
    // open), then fixed values and buffer_.i[6].
    RecordOpzioni r = buffer_;
    r.i = {static_cast<int16_t>(k),
           static_cast<int16_t>(c.primo),
           static_cast<int16_t>(c.aperto() ? finale_ : c.ultimo),
           13,
           0,
           0,
           buffer_.i[6],
           1};
    // When writing fails, the notice gives the cause and Form82 is not opened.
    if (const EsitoScrittura scritto = Impostazioni(cartella_).scrivi(Impostazioni::ParametriAnalisi, r); !scritto) {
        avviso(this, QString(), QStringLiteral("Impossibile scrivere le impostazioni nella cartella del programma."),
               testoCausa(scritto));
        return;
    }
    registroFinestre().apri(Finestra::Form82, this, cartella_);
}

// verso is -1 for the small square and +1 for the large one. A larger reference lowers the ratio
// schermo/riferimento, so fonts shrink.
void Form10::zoom(int verso)
{
    // The reference stays above 0, so the ratios below stay finite and positive.
    for (int i = 0; i < 2; ++i)
        if (riferimento_[idx(i)] + verso * PassoZoom > 0)
            riferimento_[idx(i)] += verso * PassoZoom;
    // When the height reference equals the screen height, nothing is rescaled.
    if (schermo_[1] == riferimento_[1])
        return;
    const double fx = static_cast<double>(schermo_[0]) / riferimento_[0];
    const double fy = static_cast<double>(schermo_[1]) / riferimento_[1];
    // f is multiplied into each current font size, so clicks compound, and scala_ keeps their
    // product. Example: on 19200x15360 twips with an equal reference, "+" gives 19250x15410, so fx
    // is 0.9974, fy is 0.9968 and f is about 0.997.
    const double f = (fx + fy) / 2;
    scala_ *= f;
    for (QWidget *w : findChildren<QWidget *>()) {
        // Only fonts set explicitly are scaled; widgets that inherit their font follow their
        // parent's new one. The picture is left alone.
        if (w == image1_ || !w->testAttribute(Qt::WA_SetFont))
            continue;
        QFont font = w->font();
        // The clamp keeps every scaled font between 5 and 40 points, whatever the product of the
        // clicks.
        font.setPointSizeF(std::clamp(font.pointSizeF() * f, PuntiMinimi, PuntiMassimi));
        w->setFont(font);
    }
    for (int k = 1; k <= NumeroListe; ++k)
        list1_[idx(k)]->setFixedWidth(larghezzaLista(list1_[idx(k)]));
    const QScreen *s = screen();
    const QSize massimo = s ? s->availableSize() : QSize(4096, 4096);
    adjustSize();
    // After adjustSize, the size is scaled by the two ratios and capped by the screen's available
    // area, or by 4096 when there is no screen.
    resize(std::min(massimo.width(), static_cast<int>(width() * fx)),
           std::min(massimo.height(), static_cast<int>(height() * fy)));
}

void Form10::closeEvent(QCloseEvent *event)
{
    // While a search runs, the close is refused, because mostra still needs the window.
    if (!esecuzione_.rifiutaChiusura(event))
        QDialog::closeEvent(event);
}

void Form10::reject()
{
    // Esc is ignored while a search runs.
    if (!esecuzione_.inCorso())
        QDialog::reject();
}

} // namespace karvel
