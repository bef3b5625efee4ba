/*
 * Three-page statistics dialog for the period that Form80 stored, read at construction through
 * leggiParametriAnalisi and correggi. Page 0 shows the 90 numbers of one wheel in a 10-column grid
 * that can be sorted and selected into the appunti record. Page 1 shows each wheel's top ten rows,
 * nine wheels at a time. Page 2 summarises one number over every wheel and lists its draws. celle_
 * holds both grids, slots 1–90 for page 0 and 91–180 for page 1. Page 2 writes file 82, which done
 * deletes, and hands its number to Form84, Form88 or Form89 by writing a parameter record before
 * opening them.
 */
#include "Form82.h"

#include "core/Appunti.h"
#include "core/Archivio.h"
#include "core/PeriodoArchivio.h"
#include "core/RigheEstrazione.h"
#include "statistics/motore/TestoNumeri.h"
#include "widgets/Controlli.h"
#include "widgets/Convenzioni.h"
#include "widgets/Form04.h"
#include "widgets/Immagini.h"
#include "widgets/PulsantiAppunti.h"
#include "widgets/RegistroFinestre.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace karvel
{

namespace
{

// The 9-character wheel name of the header and of the rows of page 1.
QString nomeRuota9(int ruota)
{
    // leftJustified only pads: a name longer than 9 characters stays whole, because truncation is
    // off by default.
    return ruota >= 1 && ruota <= 12 ? nomeRuotaOTutte(ruota).leftJustified(9, QLatin1Char(' ')) : QString();
}

QPushButton *pulsanteImmagine(const QPixmap &immagine, const QString &suggerimento, QWidget *parent)
{
    QPushButton *b = pulsanteFigura(QIcon(immagine), immagine.size(), suggerimento, parent);
    // The button is 12 pixels wider and 10 taller than its image, leaving room for the frame.
    b->setFixedSize(immagine.width() + 12, immagine.height() + 10);
    return b;
}

// A yellow cell with a red cross: clears the numbers marked in the table.
QPixmap immagineCancellaSelezione(int lato)
{
    QPixmap p(lato, lato);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // The cell is inset 12% on every side. For lato 26 it starts at 3.12 and is 19.76 wide.
    const QRectF cella(lato * 0.12, lato * 0.12, lato * 0.76, lato * 0.76);
    g.setPen(QPen(QColor(90, 90, 90), 1.2));
    g.setBrush(colori::Giallo);
    g.drawRoundedRect(cella, 3, 3);
    g.setPen(QPen(QColor(200, 0, 0), lato * 0.11, Qt::SolidLine, Qt::RoundCap));
    // The cross stops 30% in from each edge. For lato 26, m is 7.8, so one stroke runs from (7.8,
    // 7.8) to (18.2, 18.2).
    const qreal m = lato * 0.3;
    g.drawLine(QPointF(m, m), QPointF(lato - m, lato - m));
    g.drawLine(QPointF(lato - m, m), QPointF(m, lato - m));
    return p;
}

} // namespace

Form82::Form82(const CartellaProgramma &cartella, QWidget *parent) : QDialog(parent), cartella_(cartella)
{
    setWindowTitle(QStringLiteral("Frequenze & Ritardi: analisi parametrica delle frequenze e dei ritardi di sortita"));
    setWindowIcon(iconaProgramma());
    setFont(fontTesto(9));

    const int estrazioni = contaEstrazioni(cartella_);
    // The record Form80 wrote is checked with correggi against the defaults for the current draw
    // count before it fixes the period for every page.
    parametri_ = correggi(leggiParametriAnalisi(cartella_), parametriPredefiniti(estrazioni), {estrazioni, RuotaTutte});
    ruotaAnalisi_ = parametri_.ruota;
    // This runs before any widget exists, and PulisciMatrice1 guards both selezionati_ and celle_
    // against null for that reason.
    PulisciMatrice1();

    auto *principale = new QVBoxLayout(this);
    principale->setSpacing(6);
    principale->addWidget(costruisciIntestazione());

    auto *rigaSchede = new QHBoxLayout;
    rigaSchede->setSpacing(4);
    const QString titoli[3] = {QStringLiteral("FREQUENZE E RITARDI"), QStringLiteral("TOP 10 FREQUENTI E RITARDATARI"),
                               QStringLiteral("ANALISI DI UN NUMERO")};
    for (int k = 0; k < 3; ++k) {
        auto *fondo = new QFrame(this);
        fondo->setFrameShape(QFrame::Panel);
        fondo->setFrameShadow(QFrame::Raised);
        auto *hf = new QHBoxLayout(fondo);
        hf->setContentsMargins(14, 4, 14, 4);
        auto *scheda = new EtichettaCliccabile(titoli[k], fondo);
        scheda->setFont(fontTesto(10, true));
        scheda->setAlignment(Qt::AlignCenter);
        hf->addWidget(scheda);
        fondiSchede_[idx(k)] = fondo;
        schede_[idx(k)] = scheda;
        rigaSchede->addWidget(fondo);
        // The tabs are clickable labels over raised frames. mostraPagina switches the page and
        // recolours all three tabs.
        connect(scheda, &EtichettaCliccabile::clicked, this, [this, k] { mostraPagina(k); });
    }
    rigaSchede->addStretch();
    rigaSchede->addWidget(costruisciBarra());
    principale->addLayout(rigaSchede);

    pagine_ = new QStackedWidget(this);
    pagine_->addWidget(costruisciPagina0());
    pagine_->addWidget(costruisciPagina1());
    pagine_->addWidget(costruisciPagina2());
    principale->addWidget(pagine_, 1);

    caricaIntestazione();
    // Every dialog opens on page 0.
    mostraPagina(0);

    // cliccaCellaTop starts the timer. On each timeout fineLampeggio puts the clicked page 1 cell
    // back to the button colour, so a click shows cyan for about half a second.
    timer_ = new QTimer(this);
    timer_->setInterval(500);
    connect(timer_, &QTimer::timeout, this, &Form82::fineLampeggio);
}

// Returns nullptr for an index costruisciIntestazione never filed.
QLabel *Form82::Label1(int i) const
{
    const auto it = intestazione_.find(i);
    return it == intestazione_.end() ? nullptr : it->second;
}

int Form82::pagina() const
{
    return pagine_->currentIndex();
}

QWidget *Form82::costruisciIntestazione()
{
    auto *frame = riquadroStatistiche(QStringLiteral("Parametri"), this);
    auto *v = new QVBoxLayout(frame);
    v->setContentsMargins(8, 4, 8, 6);
    v->setSpacing(4);
    QHBoxLayout *riga = nullptr;
    // Both lambdas add to whatever riga points to when called, so riga has to be set to the new
    // row before each row's calls.
    auto caption = [&](int i, const QString &t) {
        auto *l = etichettaTesto(t, frame);
        intestazione_[i] = l;
        riga->addWidget(l);
    };
    auto valore = [&](int i, int larghezza) {
        auto *l = etichettaValore(frame, larghezza);
        intestazione_[i] = l;
        riga->addWidget(l);
    };
    // The indexes follow the numbering RiquadroParametri uses, and caricaIntestazione writes to
    // the same ones.
    riga = new QHBoxLayout;
    caption(0, QStringLiteral("Ruota analizzata:"));
    valore(1, 100);
    riga->addSpacing(18);
    caption(2, QStringLiteral("Dal"));
    valore(5, 36);
    valore(6, 92);
    valore(15, 52);
    riga->addSpacing(10);
    caption(3, QStringLiteral("al"));
    valore(7, 36);
    valore(8, 92);
    valore(16, 52);
    riga->addStretch();
    v->addLayout(riga);

    riga = new QHBoxLayout;
    caption(4, QStringLiteral("Mese analizzato:"));
    valore(9, 110);
    riga->addSpacing(18);
    caption(13, QStringLiteral("Considerare la RUOTA NAZIONALE:"));
    valore(11, 30);
    riga->addSpacing(18);
    caption(17, QStringLiteral("Estrazioni analizzate:"));
    valore(18, 52);
    riga->addSpacing(18);
    caption(19, QStringLiteral("Estrazioni in archivio:"));
    valore(20, 52);
    riga->addStretch();
    v->addLayout(riga);
    return frame;
}

QWidget *Form82::costruisciBarra()
{
    auto *barra = new QWidget(this);
    auto *h = new QHBoxLayout(barra);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(4);
    const Icona icone[3] = {Icona::Combinazioni, Icona::Consultazione, Icona::Sistemi};
    const QString suggerimenti[3] = {QStringLiteral("Analisi combinazioni"), QStringLiteral("Consultazione estrazioni"),
                                     QStringLiteral("Sistemi")};
    // Each shortcut button is enabled only when the registry offers its window, and a click opens
    // that window as a shortcut with this folder.
    const Finestra finestre[3] = {Finestra::Form55, Finestra::Form02, Finestra::Form20};
    for (int i = 0; i < 3; ++i) {
        auto *b = pulsanteImmagine(icona(icone[i], 26), suggerimenti[i], barra);
        b->setEnabled(registroFinestre().disponibile(finestre[i]));
        scorciatoie_[idx(i)] = b;
        h->addWidget(b);
        const Finestra f = finestre[i];
        connect(b, &QPushButton::clicked, this, [this, f] { registroFinestre().apriScorciatoia(f, this, cartella_); });
    }
    h->addSpacing(16);

    auto *note = riquadroStatistiche(QString(), barra);
    auto *hn = new QHBoxLayout(note);
    hn->setContentsMargins(6, 2, 6, 2);
    appunti_[0] =
        pulsanteImmagine(icona(Icona::Appunti, 22), QStringLiteral("Memorizza negli appunti i numeri selezionati"), note);
    appunti_[1] = pulsanteImmagine(icona(Icona::CancellaAppunti, 22), QStringLiteral("Cancella gli appunti"), note);
    connect(appunti_[0], &QPushButton::clicked, this, &Form82::mostraAppunti);
    connect(appunti_[1], &QPushButton::clicked, this, &Form82::cancellaAppunti);
    hn->addWidget(appunti_[0]);
    hn->addWidget(appunti_[1]);
    hn->addWidget(etichettaTesto(QStringLiteral("Selezionati:"), note, true));
    // Shows contaSelezione_. It is reset together with selezione_ in every place that clears the
    // selection.
    selezionati_ = new QLabel(QStringLiteral("0"), note);
    selezionati_->setFont(fontFisso(10, true));
    selezionati_->setAlignment(Qt::AlignCenter);
    selezionati_->setMinimumWidth(34);
    selezionati_->setFrameShape(QFrame::StyledPanel);
    impostaSfondo(selezionati_, colori::Giallo);
    hn->addWidget(selezionati_);
    h->addWidget(note);
    return barra;
}

QWidget *Form82::costruisciPagina0()
{
    auto *pagina = new QWidget(this);
    auto *h = new QHBoxLayout(pagina);
    h->setContentsMargins(0, 0, 0, 0);

    auto *colonnaRuote = new QVBoxLayout;
    colonnaRuote->setSpacing(3);
    colonnaRuote->addWidget(etichettaTesto(QStringLiteral("RUOTE:"), pagina, true));
    for (int w = 1; w <= 12; ++w) {
        auto *b = pulsanteStatistiche(nomeRuotaOTutte(w), pagina, 100);
        b->setMinimumHeight(26);
        b->setObjectName(QStringLiteral("Command2_%1").arg(w));
        pulsantiRuota_[idx(w)] = b;
        colonnaRuote->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, w] { cambiaRuota(w); });
    }
    colonnaRuote->addStretch();
    h->addLayout(colonnaRuote);

    auto *griglia = new QGridLayout;
    griglia->setSpacing(3);
    // Slot i sits at row (i - 1) / 10, column (i - 1) % 10, so slot 37 is row 3, column 6. A slot
    // is a position: after sorting, the number shown there is tabella_.riga(i).numero.
    for (int i = 1; i <= 90; ++i) {
        auto *c = new CellaNumero(pagina);
        c->setMinimumSize(64, 44);
        celle_[idx(i)] = c;
        griglia->addWidget(c, (i - 1) / 10, (i - 1) % 10);
        // The click passes the slot, and selezionaCella reads the number from the cell's caption.
        connect(c->numero(), &EtichettaCliccabile::clicked, this, [this, i] { selezionaCella(i); });
    }
    h->addLayout(griglia, 1);

    auto *destra = new QVBoxLayout;
    frame7_ = riquadroStatistiche(QStringLiteral("Ordinamento:"), pagina);
    auto *vo = new QVBoxLayout(frame7_);
    const QString opzioni[4] = {QStringLiteral("&Ordinale"), QStringLiteral("&Frequenza"), QStringLiteral("&Ritardo"),
                                QStringLiteral("&Ritardo &storico")};
    const QColor coloriOpzioni[4] = {Qt::black, colori::Rosso, colori::Blu, colori::Verde};
    for (int k = 0; k < 4; ++k) {
        auto *o = new QRadioButton(opzioni[k], frame7_);
        o->setFont(fontTesto(9, true));
        impostaTesto(o, coloriOpzioni[k]);
        ordine0_[idx(k)] = o;
        vo->addWidget(o);
        // Option k sorts by key k. OrdinaTabella also checks option k, so the option and the order
        // agree even when sorting is started from code.
        connect(o, &QRadioButton::clicked, this, [this, k] { OrdinaTabella(k); });
    }
    ordine0_[0]->setChecked(true);
    // Sorting stays disabled until creaTabella has filled the table.
    frame7_->setEnabled(false);
    destra->addWidget(frame7_);
    comandi0_[0] = pulsanteStatistiche(QStringLiteral("&CREA TABELLA"), pagina, 130);
    comandi0_[1] = pulsanteStatistiche(QStringLiteral("&FINE"), pagina, 130);
    connect(comandi0_[0], &QPushButton::clicked, this, &Form82::creaTabella);
    connect(comandi0_[1], &QPushButton::clicked, this, &Form82::fine);
    destra->addWidget(comandi0_[0]);
    destra->addWidget(comandi0_[1]);
    auto *rigaIcone = new QHBoxLayout;
    cancellaSelezione_ = pulsanteImmagine(immagineCancellaSelezione(26), QStringLiteral("Cancella i numeri selezionati"), pagina);
    // Clears only the selection on screen. The stored appunti record is untouched, unlike with
    // cancellaAppunti.
    connect(cancellaSelezione_, &QPushButton::clicked, this, [this] {
        selezione_.fill(0);
        contaSelezione_ = 0;
        selezionati_->setText(QStringLiteral("0"));
        for (int i = 1; i <= 90; ++i)
            celle_[idx(i)]->impostaSfondoNumero(coloreBottone());
    });
    rigaIcone->addWidget(cancellaSelezione_);
    informazioni_ = new EtichettaCliccabile(QString(), pagina);
    informazioni_->setPixmap(icona(Icona::Informazioni, 30));
    informazioni_->setToolTip(QStringLiteral("Periodo analizzato più breve dell'archivio"));
    informazioni_->setVisible(false);
    // The notice is shown once per click and then hidden. Only the next creaTabella that finds a
    // partial period shows the icon again.
    connect(informazioni_, &EtichettaCliccabile::clicked, this, [this] {
        avviso(this, QStringLiteral("Il numero delle estrazioni analizzate è inferiore al numero delle"),
               QStringLiteral("estrazioni inserite in archivio."),
               QStringLiteral("I valori statistici saranno quindi calcolati sull'intervallo selezionato."));
        informazioni_->setVisible(false);
    });
    rigaIcone->addWidget(informazioni_);
    rigaIcone->addStretch();
    destra->addLayout(rigaIcone);
    destra->addStretch();
    h->addLayout(destra);
    return pagina;
}

QWidget *Form82::costruisciPagina1()
{
    auto *pagina = new QWidget(this);
    auto *h = new QHBoxLayout(pagina);
    h->setContentsMargins(0, 0, 0, 0);

    auto *frame2 = riquadroStatistiche(QString(), pagina);
    auto *g = new QGridLayout(frame2);
    g->setSpacing(3);
    for (int i = 1; i <= 9; ++i) {
        auto *nome = new QLabel(nomeRuota9(i), frame2);
        nome->setFont(fontFisso(10, true));
        nome->setMinimumWidth(90);
        nomiRighe_[idx(i)] = nome;
        g->addWidget(nome, i - 1, 0);
        for (int j = 1; j <= 10; ++j) {
            // Page 1 cells take slots 91..180: row i, column j is 90 + 10(i - 1) + j, so row 3,
            // column 4 is slot 114.
            const int cella = 90 + 10 * (i - 1) + j;
            auto *c = new CellaNumero(frame2);
            c->setMinimumSize(60, 40);
            celle_[idx(cella)] = c;
            g->addWidget(c, i - 1, j);
            connect(c->numero(), &EtichettaCliccabile::clicked, this, [this, cella] { cliccaCellaTop(cella); });
        }
    }
    h->addWidget(frame2, 1);

    auto *destra = new QVBoxLayout;
    frame8_ = riquadroStatistiche(QStringLiteral("Ordinamento:"), pagina);
    auto *vo = new QVBoxLayout(frame8_);
    const QString opzioni[4] = {QString(), QStringLiteral("&Frequenza"), QStringLiteral("&Ritardo"),
                                QStringLiteral("Ritardo storico")};
    const QColor coloriOpzioni[4] = {Qt::black, colori::Rosso, colori::Blu, colori::Verde};
    // Keys start at 1: slot 0 of ordine1_ stays empty because page 1 offers no ordinal order.
    for (int k = 1; k <= 3; ++k) {
        auto *o = new QRadioButton(opzioni[k], frame8_);
        o->setFont(fontTesto(9, true));
        impostaTesto(o, coloriOpzioni[k]);
        ordine1_[idx(k)] = o;
        vo->addWidget(o);
        connect(o, &QRadioButton::clicked, this, [this, k] { OrdinaMatrice(k); });
    }
    ordine1_[1]->setChecked(true);
    frame8_->setEnabled(false);
    destra->addWidget(frame8_);
    auto *rigaFrecce = new QHBoxLayout;
    rigaFrecce->addWidget(etichettaTesto(QStringLiteral("Ruote:"), pagina, true));
    for (int i = 0; i < 2; ++i) {
        auto *f = new FrecciaOrdine(i == 0, pagina);
        f->setToolTip(i == 0 ? QStringLiteral("Da BARI a TORINO") : QStringLiteral("Da GENOVA a TUTTE"));
        f->setEnabled(false);
        frecce1_[idx(i)] = f;
        rigaFrecce->addWidget(f);
        // Arrow 0 shows wheels 1..9 and arrow 1 wheels 4..12. A click counts only once creaMatrice
        // has enabled the arrows.
        connect(f, &FrecciaOrdine::clicked, this, [this, i] {
            if (frecce1_[idx(i)]->isEnabled())
                mostraRuoteDa(i == 0 ? 1 : 4);
        });
    }
    rigaFrecce->addStretch();
    destra->addLayout(rigaFrecce);
    crea1_ = pulsanteStatistiche(QStringLiteral("&CREA TABELLA"), pagina, 130);
    fine1_ = pulsanteStatistiche(QStringLiteral("&FINE"), pagina, 130);
    connect(crea1_, &QPushButton::clicked, this, &Form82::creaMatrice);
    connect(fine1_, &QPushButton::clicked, this, &Form82::fine);
    destra->addWidget(crea1_);
    destra->addWidget(fine1_);
    destra->addStretch();
    h->addLayout(destra);
    return pagina;
}

QWidget *Form82::costruisciPagina2()
{
    auto *pagina = new QWidget(this);
    auto *v = new QVBoxLayout(pagina);
    v->setContentsMargins(0, 0, 0, 0);

    auto *rigaNumero = new QHBoxLayout;
    rigaNumero->addWidget(etichettaTesto(QStringLiteral("Analisi del numero:"), pagina, true));
    numeroBox_ = new QComboBox(pagina);
    numeroBox_->setEditable(true);
    numeroBox_->setInsertPolicy(QComboBox::NoInsert);
    numeroBox_->setFont(fontFisso(11));
    numeroBox_->setMinimumWidth(80);
    numeroBox_->setMaxVisibleItems(15);
    // Items are the numbers 1..90. The edit text starts at "0", so numeroDellaCasella returns 0
    // until a valid number is entered or picked.
    for (int n = 1; n <= 90; ++n)
        numeroBox_->addItem(str(n));
    numeroBox_->setEditText(QStringLiteral("0"));
    impostaSfondo(numeroBox_, colori::Giallo);
    impostaTesto(numeroBox_, colori::Rosso);
    FiltroSoloCifre(numeroBox_->lineEdit());
    // Focus changes on the box go through eventFilter, which highlights on entry and validates on
    // exit.
    numeroBox_->installEventFilter(this);
    rigaNumero->addWidget(numeroBox_);
    rigaNumero->addSpacing(20);
    comandi2_[0] = pulsanteStatistiche(QStringLiteral("&CREA TABELLA"), pagina, 130);
    comandi2_[1] = pulsanteStatistiche(QStringLiteral("&FINE"), pagina, 100);
    connect(comandi2_[0], &QPushButton::clicked, this, &Form82::creaRiepilogo);
    connect(comandi2_[1], &QPushButton::clicked, this, &Form82::fine);
    rigaNumero->addWidget(comandi2_[0]);
    rigaNumero->addWidget(comandi2_[1]);
    rigaNumero->addStretch();
    v->addLayout(rigaNumero);

    auto *frame4 = riquadroStatistiche(QString(), pagina);
    auto *g4 = new QGridLayout(frame4);
    g4->setHorizontalSpacing(3);
    g4->setVerticalSpacing(3);
    g4->addWidget(etichettaTesto(QStringLiteral("Ruote:"), frame4, true), 0, 0);
    g4->addWidget(etichettaTesto(QStringLiteral("Frequenza:"), frame4, true), 1, 0);
    g4->addWidget(etichettaTesto(QStringLiteral("Ritardo:"), frame4, true), 2, 0);
    g4->addWidget(etichettaTesto(QStringLiteral("Rit. Storico:"), frame4, true), 3, 0);
    auto cellaValore = [frame4](const QColor &fondo, const QColor &carattere) {
        auto *l = new QLabel(QStringLiteral("0"), frame4);
        l->setFont(fontFisso(9, true));
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(62);
        impostaSfondo(l, fondo);
        impostaTesto(l, carattere);
        return l;
    };
    // Column w holds wheel w on every row, and its ► button lists that wheel's draws.
    for (int w = 1; w <= 12; ++w) {
        auto *nome = new QLabel(QLatin1Char(' ') + nomeRuotaOTutte(w), frame4);
        nome->setFont(fontTesto(8, true));
        nome->setAlignment(Qt::AlignCenter);
        g4->addWidget(nome, 0, w);
        riepilogoFrequenza_[idx(w)] = cellaValore(colori::RossoChiaro, colori::Rosso);
        riepilogoRitardo_[idx(w)] = cellaValore(colori::BluChiaro, colori::Blu);
        riepilogoStorico_[idx(w)] = cellaValore(colori::VerdeChiaro, colori::Verde);
        g4->addWidget(riepilogoFrequenza_[idx(w)], 1, w);
        g4->addWidget(riepilogoRitardo_[idx(w)], 2, w);
        g4->addWidget(riepilogoStorico_[idx(w)], 3, w);
        auto *b = new QPushButton(QStringLiteral("►"), frame4);
        b->setFont(fontFisso(11, true));
        b->setAutoDefault(false);
        b->setMinimumHeight(24);
        b->setToolTip(QStringLiteral("Elenca le uscite sulla ruota"));
        impostaSfondo(b, colori::Grigio);
        pulsantiLista_[idx(w)] = b;
        g4->addWidget(b, 4, w);
        connect(b, &QPushButton::clicked, this, [this, w] { scegliRuotaLista(w); });
    }
    v->addWidget(frame4);

    auto *frame5 = riquadroStatistiche(QString(), pagina);
    auto *g5 = new QGridLayout(frame5);
    g5->setHorizontalSpacing(3);
    g5->setVerticalSpacing(3);
    g5->addWidget(etichettaTesto(QStringLiteral(" Mese:"), frame5, true), 0, 0);
    g5->addWidget(etichettaTesto(QStringLiteral("Frequenza:"), frame5, true), 1, 0);
    for (int m = 1; m <= 12; ++m) {
        auto *nome = new QLabel(QLatin1Char(' ') + nomeMese(m), frame5);
        nome->setFont(fontTesto(8, true));
        nome->setAlignment(Qt::AlignCenter);
        g5->addWidget(nome, 0, m);
        auto *l = new QLabel(QStringLiteral("0"), frame5);
        l->setFont(fontFisso(9, true));
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(62);
        perMese_[idx(m)] = l;
        g5->addWidget(l, 1, m);
    }
    v->addWidget(frame5);

    auto *basso = new QHBoxLayout;
    auto *colonnaLista = new QVBoxLayout;
    lista_ = new QListWidget(pagina);
    lista_->setFont(fontFisso(10));
    lista_->setMinimumSize(340, 260);
    colonnaLista->addWidget(lista_, 1);
    auto *rigaConta = new QHBoxLayout;
    contaLista_ = new QLabel(QStringLiteral(" 0"), pagina);
    contaLista_->setFont(fontFisso(9, true));
    contaLista_->setMinimumWidth(50);
    contaLista_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rigaConta->addWidget(contaLista_);
    rigaConta->addWidget(etichettaTesto(QStringLiteral("elementi in lista."), pagina));
    rigaConta->addStretch();
    colonnaLista->addLayout(rigaConta);
    basso->addLayout(colonnaLista);

    auto *colonnaComandi = new QVBoxLayout;
    auto *frame6 = riquadroStatistiche(QStringLiteral("Mostra estrazioni:"), pagina);
    auto *v6 = new QVBoxLayout(frame6);
    modoLista_[0] = new QRadioButton(QStringLiteral("Tutte"), frame6);
    modoLista_[1] = new QRadioButton(QStringLiteral("Solo del mese selezionato"), frame6);
    // Both list modes stay disabled until caricaIntestazione finds a real month (not 13).
    for (int k = 0; k < 2; ++k) {
        modoLista_[idx(k)]->setFont(fontTesto(9));
        modoLista_[idx(k)]->setEnabled(false);
        v6->addWidget(modoLista_[idx(k)]);
        connect(modoLista_[idx(k)], &QRadioButton::clicked, this, [this, k] { impostaModoLista(k); });
    }
    modoLista_[0]->setChecked(true);
    colonnaComandi->addWidget(frame6);
    auto *rigaFrecce = new QHBoxLayout;
    rigaFrecce->addWidget(etichettaTesto(QStringLiteral("Ordine:"), pagina, true));
    for (int k = 0; k < 2; ++k) {
        auto *f = new FrecciaOrdine(k == 0, pagina);
        frecce2_[idx(k)] = f;
        rigaFrecce->addWidget(f);
        // Arrow 0 asks for ascending order and arrow 1 for descending.
        connect(f, &FrecciaOrdine::clicked, this, [this, k] { impostaOrdineLista(k == 1); });
    }
    rigaFrecce->addStretch();
    colonnaComandi->addLayout(rigaFrecce);
    colonnaComandi->addSpacing(12);
    ritardi_ = pulsanteStatistiche(QStringLiteral("&ANALISI DEI RITARDI"), pagina, 230);
    posizione_ = pulsanteStatistiche(QStringLiteral("RIT E FREQ DI POSIZIONE"), pagina, 230);
    sincroni_ = pulsanteStatistiche(QStringLiteral("NUMERI SINCRONI"), pagina, 230);
    // Each button is enabled only when the registry offers the window it opens.
    ritardi_->setEnabled(registroFinestre().disponibile(Finestra::Form84));
    posizione_->setEnabled(registroFinestre().disponibile(Finestra::Form88));
    connect(ritardi_, &QPushButton::clicked, this, &Form82::analisiRitardi);
    connect(posizione_, &QPushButton::clicked, this, &Form82::statistichePosizione);
    connect(sincroni_, &QPushButton::clicked, this, &Form82::numeriSincroni);
    colonnaComandi->addWidget(ritardi_);
    colonnaComandi->addWidget(posizione_);
    colonnaComandi->addWidget(sincroni_);
    colonnaComandi->addStretch();
    basso->addLayout(colonnaComandi);
    basso->addStretch();
    v->addLayout(basso, 1);
    return pagina;
}

void Form82::caricaIntestazione()
{
    const IndiciArchivio indici = caricaIndiciArchivio(cartella_);
    // archiviate_ is kept for creaTabella, which compares it with the table to decide whether the
    // period is partial.
    archiviate_ = indici.ultimoStorico();
    Label1(20)->setText(QString::number(archiviate_));
    const int storici[2] = {parametri_.primo, parametri_.ultimo};
    const int etichette[2][3] = {{5, 6, 15}, {7, 8, 16}};
    for (int k = 0; k < 2; ++k) {
        const RecordIndiceEstrazione *e = indici.estrazione(storici[k]);
        Label1(etichette[k][0])->setText(e ? QString::number(e->numeroAnno) : QString());
        Label1(etichette[k][1])->setText(e ? QString::fromLatin1(e->data) : QString());
        Label1(etichette[k][2])->setText(str(storici[k]));
    }
    // Both ends of the period are counted: primo 1 and ultimo 50 give 50.
    Label1(18)->setText(QString::number(parametri_.ultimo - parametri_.primo + 1));
    Label1(9)->setText(nomeMese(parametri_.mese));
    impostaTesto(Label1(9), parametri_.mese == 13 ? QColor(Qt::black) : colori::Rosso);
    // A month listing only means something when a real month was analysed, so month 13 leaves both
    // modes disabled.
    for (QRadioButton *o : modoLista_)
        o->setEnabled(parametri_.mese != 13);
    Label1(11)->setText(parametri_.nazionale == 1 ? QStringLiteral("No") : QStringLiteral("Si"));
    Label1(1)->setText(nomeRuota9(ruotaAnalisi_));
    // scegliRuotaLista reads the list order from which arrow is active, so this sets the starting
    // order.
    frecce2_[0]->impostaAttiva(true);
    frecce2_[1]->impostaAttiva(false);
}

void Form82::mostraPagina(int k)
{
    // An index outside 0..2 is ignored.
    if (k < 0 || k > 2)
        return;
    pagine_->setCurrentIndex(k);
    for (int i = 0; i < 3; ++i) {
        impostaTesto(schede_[idx(i)], i == k ? colori::BluScuro : colori::GrigioScuro);
        impostaSfondo(fondiSchede_[idx(i)], i == k ? colori::RossoChiaro : colori::GrigioChiaro);
    }
}

// Page 0.

void Form82::PulisciMatrice1()
{
    // tabella_ is reset to the table of a freshly made counter, and the selection and every page 0
    // cell are cleared with it.
    ContatoreRF vuoto;
    tabella_ = vuoto.tabella(0);
    selezione_.fill(0);
    contaSelezione_ = 0;
    if (selezionati_)
        selezionati_->setText(QStringLiteral("0"));
    for (int i = 1; i <= 90; ++i)
        if (celle_[idx(i)])
            celle_[idx(i)]->impostaSfondoNumero(coloreBottone());
}

void Form82::creaTabella()
{
    PulisciMatrice1();
    // The analysed wheel's button stays yellow after each build. cambiaRuota moves the highlight.
    impostaSfondo(pulsantiRuota_[idx(ruotaAnalisi_)], colori::Giallo);
    const Estrazioni archivio = caricaArchivio(cartella_);
    tabella_ = CalcolaTabellaNumeri(archivio, parametri_, ruotaAnalisi_);
    // The notice icon appears only when the table covers fewer draws than the archive. It is never
    // hidden here, only by its own click.
    if (periodoParziale(tabella_, archiviate_))
        informazioni_->setVisible(true);
    frame7_->setEnabled(true);
    tabellaCreata_ = true;
    mostraTabella();
}

void Form82::mostraTabella()
{
    for (int i = 1; i <= 90; ++i) {
        const StatisticaNumero &r = tabella_.riga(i);
        // The selection is kept by number, not by slot, so after a sort the yellow highlight
        // follows each number to its new cell.
        celle_[idx(i)]->mostra(r.numero, r.frequenza, r.ritardo, r.ritardoStorico);
        coloraCellaSelezione(i);
    }
}

void Form82::coloraCellaSelezione(int i)
{
    const int n = tabella_.riga(i).numero;
    // The colour is decided by the number now in slot i. A slot with no valid number is never
    // yellow.
    celle_[idx(i)]->impostaSfondoNumero(n >= 1 && n <= 90 && selezione_[idx(n)] ? colori::Giallo : coloreBottone());
}

void Form82::OrdinaTabella(int chiave)
{
    // The qualified name calls the free sorting function, not this member of the same name.
    karvel::OrdinaTabella(tabella_, chiave);
    ordine0_[idx(chiave)]->setChecked(true);
    mostraTabella();
}

void Form82::cambiaRuota(int ruota)
{
    // Picking the wheel already analysed, or one outside 1..12, asks nothing.
    if (ruota < 1 || ruota > 12 || ruota == ruotaAnalisi_)
        return;
    const int risposta = domanda(this,
                                 {QStringLiteral("Si desidera cambiare la ruota di gioco?"),
                                  QStringLiteral("Se SI la tabella viene azzerata e deve essere ricalcolata."), QString()},
                                 {QStringLiteral("SI"), QStringLiteral("NO")});
    // Answer 0 is SI. Any other answer keeps the current wheel and table.
    if (risposta != 0)
        return;
    impostaSfondo(pulsantiRuota_[idx(ruotaAnalisi_)], coloreBottone());
    ruotaAnalisi_ = ruota;
    impostaSfondo(pulsantiRuota_[idx(ruota)], colori::Giallo);
    Label1(1)->setText(nomeRuota9(ruota));
    PulisciMatrice1();
    tabellaCreata_ = false;
    // The emptied table goes back to PerNumero order, which also checks that option.
    // tabellaCreata_ is false until the next creaTabella.
    OrdinaTabella(PerNumero);
}

void Form82::selezionaCella(int i)
{
    if (i < 1 || i > 90)
        return;
    // The number comes from the cell's caption, so clicks before a table exists, on an empty or
    // non-numeric caption, are ignored.
    const QString caption = celle_[idx(i)]->numero()->text();
    const int n = valoreNumerico(caption);
    if (n < 1 || n > 90)
        return;
    // Whether the cell is selected is read from its background: yellow means selected, and the
    // click flips it.
    if (sfondo(celle_[idx(i)]->numero()) == colori::Giallo) {
        celle_[idx(i)]->impostaSfondoNumero(coloreBottone());
        selezione_[idx(n)] = 0;
        --contaSelezione_;
    } else {
        celle_[idx(i)]->impostaSfondoNumero(colori::Giallo);
        selezione_[idx(n)] = 1;
        ++contaSelezione_;
    }
    selezionati_->setText(str(contaSelezione_));
    // The clicked number is also placed in the page 2 box, ready for its summary.
    numeroBox_->setEditText(caption);
}

void Form82::mostraAppunti()
{
    RecordAppunti appunti = leggiAppunti(cartella_);
    // With an empty record nothing is asked and the selection is added. Otherwise the answer is 0
    // to overwrite, 1 to add or 2 to cancel.
    int scelta = 1; // add
    if (!appunti.vuoto())
        scelta = domanda(this, {QString(), QStringLiteral("Ci sono già dei numeri memorizzati negli appunti!"), QString()},
                         {QStringLiteral("SOVRASCRIVI"), QStringLiteral("AGGIUNGI"), QStringLiteral("ANNULLA")});
    if (scelta == 0)
        appunti = RecordAppunti{};
    // On answer 2 nothing is added, but the record is still written back unchanged and shown.
    if (scelta == 0 || scelta == 1)
        for (int n = 1; n <= 90; ++n)
            if (selezione_[idx(n)])
                appunti.nota(n, true);
    if (const EsitoScrittura scritto = scriviAppunti(cartella_, appunti); !scritto) {
        avviso(this, QString(), QStringLiteral("Impossibile salvare gli appunti."), testoCausa(scritto));
        return;
    }
    karvel::mostraAppunti(this, cartella_);
}

void Form82::cancellaAppunti()
{
    const int risposta = domanda(this, {QString(), QStringLiteral("Cancellare tutti i numeri dagli appunti?"), QString()},
                                 {QStringLiteral("CANCELLA"), QStringLiteral("ANNULLA")});
    // Only answer 1, ANNULLA, stops. Any other answer clears both the screen selection and the
    // stored record.
    if (risposta == 1)
        return;
    selezione_.fill(0);
    contaSelezione_ = 0;
    selezionati_->setText(QStringLiteral("0"));
    for (int i = 1; i <= 90; ++i)
        celle_[idx(i)]->impostaSfondoNumero(coloreBottone());
    // The stored record is read and then every number 1..90 is unmarked, so anything else the
    // record holds is written back as it was.
    RecordAppunti appunti = leggiAppunti(cartella_);
    for (int n = 1; n <= 90; ++n)
        appunti.nota(n, false);
    if (const EsitoScrittura scritto = scriviAppunti(cartella_, appunti); !scritto)
        avviso(this, QString(), QStringLiteral("Impossibile salvare gli appunti."), testoCausa(scritto));
}

// Page 1.

void Form82::creaMatrice()
{
    const Estrazioni archivio = caricaArchivio(cartella_);
    // matrice_ holds one table per wheel: wheel w is matrice_[w - 1], and mostraRuoteDa uses that
    // offset.
    matrice_ = CalcolaMatriceRuote(archivio, parametri_);
    // chiave1_ and the checked option are reset to frequency, and the view restarts at wheel 1.
    chiave1_ = PerFrequenza;
    ordine1_[1]->setChecked(true);
    frame8_->setEnabled(true);
    for (FrecciaOrdine *f : frecce1_)
        f->setEnabled(true);
    mostraRuoteDa(1);
}

void Form82::OrdinaMatrice(int chiave)
{
    if (chiave < 1 || chiave > 3)
        return;
    chiave1_ = chiave;
    karvel::OrdinaMatrice(matrice_, chiave);
    ordine1_[idx(chiave)]->setChecked(true);
    mostraRuoteDa(1);
}

void Form82::mostraRuoteDa(int prima)
{
    // Any value other than 4 means 1. Nine rows then cover wheels 1..9 or 4..12.
    primaRuotaMostrata_ = prima == 4 ? 4 : 1;
    for (int i = 1; i <= 9; ++i) {
        // Row i shows wheel i + prima - 1: with prima 4, row 9 shows wheel 12.
        const int ruota = i + primaRuotaMostrata_ - 1;
        nomiRighe_[idx(i)]->setText(nomeRuota9(ruota));
        const TabellaRF &t = matrice_[idx(ruota - 1)];
        for (int j = 1; j <= 10; ++j) {
            const StatisticaNumero &r = t.riga(j);
            celle_[idx(90 + 10 * (i - 1) + j)]->mostra(r.numero, r.frequenza, r.ritardo, r.ritardoStorico);
        }
    }
    // The arrow that leads to the hidden wheels is the one marked active.
    frecce1_[0]->impostaAttiva(primaRuotaMostrata_ == 4);
    frecce1_[1]->impostaAttiva(primaRuotaMostrata_ == 1);
}

void Form82::cliccaCellaTop(int i)
{
    if (i < 91 || i > 180)
        return;
    // Every page 1 cell is reset first, so only the latest clicked cell turns cyan until the timer
    // restores it.
    cellaCliccata_ = i;
    for (int k = 91; k <= 180; ++k)
        celle_[idx(k)]->impostaSfondoNumero(coloreBottone());
    timer_->start();
    celle_[idx(i)]->impostaSfondoNumero(colori::Ciano);
    numeroBox_->setEditText(celle_[idx(i)]->numero()->text());
}

void Form82::fineLampeggio()
{
    // cellaCliccata_ outside 91..180 means no page 1 cell has been clicked, so nothing is
    // restored.
    if (cellaCliccata_ >= 91 && cellaCliccata_ <= 180)
        celle_[idx(cellaCliccata_)]->impostaSfondoNumero(coloreBottone());
}

// Page 2.

bool Form82::eventFilter(QObject *o, QEvent *e)
{
    // Entering the box highlights it yellow and bold. Leaving it validates the text, except when
    // focus only moves to the box's own dropdown list.
    if (o == numeroBox_) {
        if (e->type() == QEvent::FocusIn) {
            impostaSfondo(numeroBox_, colori::Giallo);
            QFont f = numeroBox_->font();
            f.setBold(true);
            numeroBox_->setFont(f);
        } else if (e->type() == QEvent::FocusOut && static_cast<QFocusEvent *>(e)->reason() != Qt::PopupFocusReason) {
            numeroLasciato();
        }
    }
    // The event is always passed on, so the box still handles its own focus changes.
    return QDialog::eventFilter(o, e);
}

void Form82::numeroLasciato()
{
    const QString t = numeroBox_->currentText();
    const int v = valoreNumerico(t);
    // Anything outside 1..90 clears the text, and the yellow bold look stays on.
    if (v < 1 || v > 90) {
        numeroBox_->setEditText(QString());
        return;
    }
    impostaSfondo(numeroBox_, coloreBottone());
    QFont f = numeroBox_->font();
    f.setBold(false);
    numeroBox_->setFont(f);
    // Short entries of one or two characters are rewritten by aDestra with width 4. valoreNumerico
    // still reads them later.
    if (t.size() <= 2)
        numeroBox_->setEditText(aDestra(t, 4));
}

int Form82::numeroDellaCasella() const
{
    const int n = valoreNumerico(numeroBox_->currentText());
    // Returns 0 for anything outside 1..90. Every page 2 action treats 0 as "no number" and does
    // nothing.
    return n >= 1 && n <= 90 ? n : 0;
}

void Form82::creaRiepilogo()
{
    // The list, the month counts and the chosen list wheel are cleared first, so a failed or empty
    // entry leaves no stale results from an earlier number.
    lista_->clear();
    for (int m = 1; m <= 12; ++m)
        perMese_[idx(m)]->setText(QStringLiteral("0"));
    if (ruotaScelta_ >= 1 && ruotaScelta_ <= 12)
        impostaSfondo(pulsantiLista_[idx(ruotaScelta_)], colori::Grigio);
    ruotaScelta_ = 0;
    const int n = numeroDellaCasella();
    if (n == 0)
        return;
    const Estrazioni archivio = caricaArchivio(cartella_);
    const RiepilogoNumero r = CalcolaRiepilogoNumero(archivio, parametri_, n);
    for (int w = 1; w <= 12; ++w) {
        // The summary is indexed from 0 by wheel - 1.
        const StatisticaNumero &s = r[idx(w - 1)];
        riepilogoFrequenza_[idx(w)]->setText(str(s.frequenza));
        riepilogoRitardo_[idx(w)]->setText(str(s.ritardo));
        riepilogoStorico_[idx(w)]->setText(str(s.ritardoStorico));
    }
    // Only after a summary do the ► buttons respond.
    calcolato_ = true;
}

void Form82::scegliRuotaLista(int ruota)
{
    // A click is ignored before the first summary, on the wheel already listed, or when the box
    // holds no valid number.
    if (!calcolato_ || ruota == ruotaScelta_ || numeroDellaCasella() == 0)
        return;
    impostaSfondo(pulsantiLista_[idx(ruota)], colori::VerdeAcceso);
    if (ruotaScelta_ >= 1 && ruotaScelta_ <= 12)
        impostaSfondo(pulsantiLista_[idx(ruotaScelta_)], colori::Grigio);
    ruotaScelta_ = ruota;
    // Order matters: file 82 is written and the month counts are filled, then the buffer reads the
    // file back (and may check those counts), and only then is the list sorted and shown.
    CaricaFile82();
    CaricaVettoreBufferList1();
    // The direction comes from the arrow state, so a new wheel keeps the order already shown.
    discendente_ = !frecce2_[0]->attiva();
    OrdinaList1();
}

void Form82::CaricaFile82()
{
    const Estrazioni archivio = caricaArchivio(cartella_);
    const Sortite s = karvel::CaricaFile82(archivio, parametri_, ruotaScelta_, numeroDellaCasella());
    // The draws of the number on the chosen wheel go to file 82, and CaricaVettoreBufferList1
    // reads them back from it.
    scriviFile82(cartella_, s.records);
    conteggiMese_ = s.perMese;
    for (int m = 1; m <= 12; ++m)
        perMese_[idx(m)]->setText(str(conteggiMese_[idx(m)]));
}

void Form82::CaricaVettoreBufferList1()
{
    const std::vector<RecordSortita> records = leggiFile82(cartella_);
    // Listing only the analysed month needs both mode 1 and a real month in the parameters.
    const bool soloMese = modo_ == 1 && parametri_.mese >= 1 && parametri_.mese <= 12;
    buffer_.clear();
    // In month mode the month's count label decides whether there is anything to list. Otherwise a
    // non-empty file does.
    if (soloMese ? valoreNumerico(perMese_[idx(parametri_.mese)]->text()) > 0 : !records.empty())
        buffer_ = karvel::CaricaVettoreBufferList1(records, soloMese, parametri_.mese, parametri_.primo, ruotaScelta_);
    if (buffer_.empty())
        avviso(this, QStringLiteral("Il numero non è mai stato estratto"), QStringLiteral("nel periodo considerato."), QString());
}

void Form82::OrdinaList1()
{
    const std::vector<QString> righe = karvel::OrdinaList1(buffer_, discendente_);
    lista_->clear();
    for (const QString &r : righe)
        lista_->addItem(r);
    frecce2_[0]->impostaAttiva(!discendente_);
    frecce2_[1]->impostaAttiva(discendente_);
    // The shown count is two less than the number of rows in the list.
    contaLista_->setText(str(lista_->count() - 2));
}

void Form82::impostaModoLista(int modo)
{
    modo_ = modo == 1 ? 1 : 0;
    modoLista_[idx(modo_)]->setChecked(true);
    CaricaVettoreBufferList1();
    OrdinaList1();
}

void Form82::impostaOrdineLista(bool discendente)
{
    discendente_ = discendente;
    OrdinaList1();
}

int Form82::ruotaPerNumero()
{
    // When no list wheel is chosen, the analysed wheel is adopted and kept as the list wheel.
    if (ruotaScelta_ == 0)
        ruotaScelta_ = ruotaAnalisi_;
    return ruotaScelta_;
}

bool Form82::consegna(int record, int ruota, int numero)
{
    const int estrazioni = contaEstrazioni(cartella_);
    // The stored record is reread here rather than reusing parametri_, and then corrected like the
    // one read at construction.
    const ParametriAnalisi base =
        correggi(leggiParametriAnalisi(cartella_), parametriPredefiniti(estrazioni), {estrazioni, RuotaTutte});
    // The record number picks which stored parameter record the target window reads.
    // copiaPerNumero puts the wheel and the number into it.
    const EsitoScrittura scritto = scriviParametriAnalisi(cartella_, copiaPerNumero(base, ruota, numero), record);
    if (!scritto)
        avviso(this, QString(), QStringLiteral("Impossibile salvare i parametri dell'analisi."), testoCausa(scritto));
    return scritto.ok();
}

void Form82::analisiRitardi()
{
    const int ruota = ruotaPerNumero();
    const int n = numeroDellaCasella();
    if (n == 0)
        return;
    if (consegna(ParametriAnalisi::RecordRitardi, ruota, n))
        registroFinestre().apri(Finestra::Form84, this, cartella_);
}

void Form82::statistichePosizione()
{
    const int ruota = ruotaPerNumero();
    // Position statistics refuse RuotaTutte, whether it came from the list wheel or from the
    // analysed wheel.
    if (ruota == RuotaTutte) {
        avviso(this, QString(), QStringLiteral("Questa statistica non è valida su TUTTE LE RUOTE."), QString());
        return;
    }
    const int n = numeroDellaCasella();
    if (n == 0)
        return;
    if (consegna(ParametriAnalisi::RecordPosizione, ruota, n))
        registroFinestre().apri(Finestra::Form88, this, cartella_);
}

void Form82::numeriSincroni()
{
    // The synchronous-numbers analysis uses the analysed wheel, not the wheel chosen for the list.
    if (ruotaAnalisi_ == RuotaTutte) {
        avviso(this, QString(), QStringLiteral("Questa statistica non è valida su TUTTE LE RUOTE."), QString());
        return;
    }
    const int n = numeroDellaCasella();
    if (n == 0)
        return;
    if (!consegna(ParametriAnalisi::RecordSincroni, ruotaAnalisi_, n))
        return;
    registroFinestre().apri(Finestra::Form89, this, cartella_);
}

void Form82::fine()
{
    // FINE closes with Accepted, and that goes through done like every other way of closing.
    done(QDialog::Accepted);
}

void Form82::done(int r)
{
    // Esc, the window close button and FINE all go through done, so file 82 is deleted on every
    // exit before the dialog closes.
    eliminaFile82(cartella_);
    QDialog::done(r);
}

} // namespace karvel
