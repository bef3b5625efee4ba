/*
 * Shows archived draws one at a time and, in correction mode, lets the user rewrite one and
 * archive the change. The left side stacks two selection frames. In the first, list1_ lists the
 * years, then the draws of the loaded year; in the second, combo1_ picks a draw by storico number.
 * Either road ends in Visualizza, which fills the data labels and the grid from a record read from
 * the archive file and keeps it in record_. In correction mode, iniziaModifica opens the cells to
 * typing and takes riferimento_ as the comparison base, lasciaCella enables archiving when a left
 * cell differs from it, and archiviaModifica hands the grid to archiviaCorrezione. colore_ holds
 * each cell's colour, so clicks can toggle highlights and celle can report them to the notes
 * buttons.
 */
#include "Form02.h"
#include "widgets/Controlli.h"

#include "core/FileRecord.h"
#include "core/RigheEstrazione.h"
#include "widgets/Convenzioni.h"
#include "widgets/EtichettaCliccabile.h"
#include "widgets/Form04.h"
#include "widgets/Modale.h"
#include "widgets/RegistroFinestre.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace karvel
{

namespace
{

// The cell colours are named once so that coloraCella can map each ColoreCella value to its
// background colour.
const QColor BluCella = colori::Blu;
const QColor GialloCella = colori::Giallo;
const QColor RossoCella = colori::Rosso;
const QColor GrigioChiaroQ = colori::GrigioChiaro;

// The correction icon: a pencil over a sheet.
QIcon iconaCorrezione()
{
    // Painted on a transparent 32×32 pixmap: first the sheet with its ruled lines, then the pencil
    // in a rotated frame.
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(90, 90, 90), 1.2));
    g.setBrush(Qt::white);
    g.drawRect(QRectF(4.5, 3.5, 18, 25));
    g.setPen(QPen(QColor(120, 150, 200), 1.2));
    // Four ruled lines, at y 9, 13, 17 and 21; the next step, 25, is past 23. The half-pixel
    // offsets put each line in the middle of a pixel row.
    for (int y = 9; y <= 23; y += 4)
        g.drawLine(QPointF(7.5, y + 0.5), QPointF(19.5, y + 0.5));
    // After the translate and the 45-degree rotation, coordinates run along the pencil: the body
    // spans -13 to 7, the tip triangle 7 to 13, and the red band -15 to -12.
    g.translate(21, 18);
    g.rotate(45);
    g.setPen(QPen(QColor(60, 40, 0), 1));
    g.setBrush(QColor(245, 190, 40));
    g.drawRect(QRectF(-3, -13, 6, 20));
    g.setBrush(QColor(250, 220, 180));
    QPainterPath punta;
    punta.moveTo(-3, 7);
    punta.lineTo(3, 7);
    punta.lineTo(0, 13);
    punta.closeSubpath();
    g.drawPath(punta);
    g.setBrush(QColor(220, 80, 80));
    g.drawRect(QRectF(-3, -15, 6, 3));
    // The painter is ended before the pixmap is turned into an icon, so the pixmap is no longer
    // being painted on when it is used.
    g.end();
    return QIcon(p);
}

// The picture of the modification frame: a warning sign.
QPixmap figuraAttenzione()
{
    // A yellow triangle with its apex at the top centre, and an exclamation mark made of a rounded
    // bar and a dot below it.
    QPixmap p(36, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QPainterPath triangolo;
    triangolo.moveTo(18, 2);
    triangolo.lineTo(34, 30);
    triangolo.lineTo(2, 30);
    triangolo.closeSubpath();
    g.setPen(QPen(QColor(160, 0, 0), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.setBrush(QColor(255, 220, 0));
    g.drawPath(triangolo);
    g.setPen(Qt::NoPen);
    g.setBrush(Qt::black);
    g.drawRoundedRect(QRectF(16.3, 10, 3.4, 12), 1.5, 1.5);
    g.drawEllipse(QPointF(18, 25.5), 1.9, 1.9);
    g.end();
    return p;
}

// Bold 9-point command button, 30 pixels high, built by pulsanteComando; the object name lets the
// control be found by name.
QPushButton *pulsante(const QString &testo, QWidget *parent, const QString &nome)
{
    const QFont font(FamigliaTesto, 9, QFont::Bold);
    QPushButton *b = pulsanteComando(testo, parent, 0, 30, &font);
    b->setObjectName(nome);
    return b;
}

// Sunken white panel with navy bold text, of the given width and 24 pixels high.
// setAutoFillBackground is needed because a QLabel does not paint its palette's Window colour
// otherwise.
QLabel *valoreDato(QWidget *parent, const QString &nome, int larghezza)
{
    auto *l = new QLabel(parent);
    l->setObjectName(nome);
    l->setFont(QFont(FamigliaTesto, 10, QFont::Bold));
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setAutoFillBackground(true);
    l->setAlignment(Qt::AlignCenter);
    l->setFixedSize(larghezza, 24);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, QColor(0, 0, 128));
    l->setPalette(p);
    return l;
}

} // namespace

// Any modo other than Correzione gives the consultation window.
Form02::Form02(const CartellaProgramma &cartella, int modo, QWidget *parent) : QDialog(parent), cartella_(cartella)
{
    correzione_ = modo == Correzione;
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, GrigioChiaroQ);
    setPalette(pal);
    const QFont normale(FamigliaTesto, 9);
    const QFont grassetto(FamigliaTesto, 9, QFont::Bold);

    auto *principale = new QHBoxLayout(this);
    principale->setContentsMargins(10, 10, 10, 10);
    principale->setSpacing(10);

    // Left: the two selection frames in the same place.
    auto *sinistra = new QVBoxLayout;
    // pila_ is kept so that cambiaModalita can switch between the year frame and the storico
    // frame.
    auto *pila = new QStackedLayout;
    pila_ = pila;

    // Frame2(0): selection by year.
    frame2_[0] = new QGroupBox(QStringLiteral("Selezione:"), this);
    frame2_[0]->setFont(grassetto);
    auto *f0 = new QVBoxLayout(frame2_[0]);
    f0->setSpacing(6);
    auto *titoli = new QHBoxLayout;
    label2_[0] = new QLabel(frame2_[0]);
    label2_[0]->setObjectName(QStringLiteral("Label2_0"));
    label2_[0]->setFont(QFont(FamigliaTesto, 10, QFont::Bold));
    label2_[0]->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
    titoli->addWidget(label2_[0], 1);
    // Index 0 of the two arrows orders the draws from the most recent, index 1 from the oldest.
    // cambiaOrdine(i) moves the green text to the chosen arrow and rebuilds the list; the window
    // starts with arrow 0 green.
    const char *frecce[2] = {"▼", "▲"};
    const char *suggerimenti[2] = {"Dalla più recente", "Dalla più vecchia"};
    for (int i = 0; i < 2; ++i) {
        auto *a = new EtichettaCliccabile(QString::fromUtf8(frecce[i]), frame2_[0], Fondo::Pieno);
        a->setObjectName(QStringLiteral("Label7_%1").arg(i));
        a->setFont(QFont(FamigliaFissa, 12, QFont::Bold));
        a->setAlignment(Qt::AlignCenter);
        a->setFixedSize(26, 24);
        a->setFrameStyle(QFrame::Panel | QFrame::Raised);
        a->setCursor(Qt::PointingHandCursor);
        a->setToolTip(QString::fromUtf8(suggerimenti[i]));
        a->colora(QColor(128, 128, 128), i == 0 ? VerdeChiaro : Qt::black);
        label7_[static_cast<std::size_t>(i)] = a;
        titoli->addWidget(a);
        connect(a, &EtichettaCliccabile::clicked, this, [this, i] { cambiaOrdine(i); });
    }
    f0->addLayout(titoli);
    label2_[1] = new QLabel(frame2_[0]);
    label2_[1]->setObjectName(QStringLiteral("Label2_1"));
    label2_[1]->setFont(QFont(FamigliaFissa, 10, QFont::Bold));
    f0->addWidget(label2_[1]);
    list1_ = new QListWidget(frame2_[0]);
    list1_->setObjectName(QStringLiteral("List1"));
    list1_->setFont(QFont(FamigliaFissa, 10, QFont::Bold));
    list1_->setUniformItemSizes(true);
    {
        QPalette pl = list1_->palette();
        pl.setColor(QPalette::Base, QColor(128, 128, 128));
        pl.setColor(QPalette::Text, Qt::white);
        list1_->setPalette(pl);
    }
    list1_->setMinimumSize(250, 300);
    f0->addWidget(list1_, 1);
    // A row change shows a draw only once draws are listed, because selezionaEstrazione returns
    // while years are shown. A double click on a year row loads that year. On a draw row it does
    // nothing, since listaEstrazioni_ is already set.
    connect(list1_, &QListWidget::currentRowChanged, this, [this](int riga) { selezionaEstrazione(riga); });
    connect(list1_, &QListWidget::itemDoubleClicked, this, [this] { caricaEstrazioniAnno(); });

    // comando_ is indexed by command number, so comando_[n] is Commandn. The loop then fixes the
    // vertical order 1, 2, 4, 7, 8, 3. Commands 7 and 8 stay hidden until a draw is selected in
    // correction mode.
    comando_[1] = pulsante(QStringLiteral("&CARICA LISTA ESTRAZIONI"), frame2_[0], QStringLiteral("Command1"));
    comando_[2] = pulsante(QStringLiteral("LISTA A&NNATE ESTRAZIONI"), frame2_[0], QStringLiteral("Command2"));
    comando_[4] = pulsante(QStringLiteral("ESPORTA SU FILE"), frame2_[0], QStringLiteral("Command4"));
    comando_[7] = pulsante(QStringLiteral("&MODIFICA ESTRAZIONE"), frame2_[0], QStringLiteral("Command7"));
    comando_[8] = pulsante(QStringLiteral("A&RCHIVIA MODIFICA"), frame2_[0], QStringLiteral("Command8"));
    comando_[3] = pulsante(QStringLiteral("&FINE"), frame2_[0], QStringLiteral("Command3"));
    comando_[1]->setDefault(true);
    for (int n : {1, 2, 4, 7, 8, 3})
        f0->addWidget(comando_[static_cast<std::size_t>(n)]);
    comando_[7]->hide();
    comando_[8]->hide();
    connect(comando_[1], &QPushButton::clicked, this, [this] { caricaEstrazioniAnno(); });
    connect(comando_[2], &QPushButton::clicked, this, [this] { tornaAgliAnni(); });
    connect(comando_[3], &QPushButton::clicked, this, &QDialog::accept);
    // The export opens Form17 through the window registry, with the same program folder.
    connect(comando_[4], &QPushButton::clicked, this, [this] { registroFinestre().apri(Finestra::Form17, this, cartella_); });
    connect(comando_[7], &QPushButton::clicked, this, [this] { iniziaModifica(); });
    connect(comando_[8], &QPushButton::clicked, this, [this] { archiviaModifica(); });
    pila->addWidget(frame2_[0]);

    // Frame2(1): selection by storico.
    frame2_[1] = new QGroupBox(QStringLiteral("Selezione:"), this);
    frame2_[1]->setFont(grassetto);
    auto *f1 = new QVBoxLayout(frame2_[1]);
    f1->setSpacing(8);
    auto *suggerimento =
        new QLabel(QStringLiteral("Selezione della estrazione da consultare tramite il numero storico."), frame2_[1]);
    suggerimento->setObjectName(QStringLiteral("Label4_0"));
    suggerimento->setWordWrap(true);
    suggerimento->setFont(QFont(FamigliaTesto, 9, QFont::Normal, true));
    f1->addWidget(suggerimento);
    auto *label50 = new QLabel(QStringLiteral("&Numero estrazione:"), frame2_[1]);
    label50->setFont(grassetto);
    f1->addWidget(label50);
    combo1_ = new QComboBox(frame2_[1]);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->setEditable(true);
    combo1_->setInsertPolicy(QComboBox::NoInsert);
    combo1_->setFont(QFont(FamigliaFissa, 10, QFont::Bold));
    combo1_->setMaxVisibleItems(20);
    elencoLungo(combo1_, 22); // "N° 7370 del 10/12/2026", every draw of the archive
    label50->setBuddy(combo1_);
    f1->addWidget(combo1_);
    auto *frame3 = new QGroupBox(QStringLiteral("Lettura dell'archivio"), frame2_[1]);
    frame3->setFont(grassetto);
    auto *f3 = new QVBoxLayout(frame3);
    option2_[0] = new QRadioButton(QStringLiteral("&Parti dalla prima estrazione"), frame3);
    option2_[1] = new QRadioButton(QStringLiteral("Parti dalla &ultima estrazione"), frame3);
    for (int i = 0; i < 2; ++i) {
        option2_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("Option2_%1").arg(i + 1));
        option2_[static_cast<std::size_t>(i)]->setFont(normale);
        f3->addWidget(option2_[static_cast<std::size_t>(i)]);
        // Switching between first and last rebuilds the combo. righeCombo is told whether reading
        // starts from the first draw.
        connect(option2_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this] { CaricaCombo1(); });
    }
    option2_[0]->setChecked(true);
    f1->addWidget(frame3);
    f1->addStretch();
    comando_[5] = pulsante(QStringLiteral("&CARICA ESTRAZIONE"), frame2_[1], QStringLiteral("Command5"));
    comando_[6] = pulsante(QStringLiteral("&FINE"), frame2_[1], QStringLiteral("Command6"));
    f1->addWidget(comando_[5]);
    f1->addWidget(comando_[6]);
    connect(comando_[5], &QPushButton::clicked, this, [this] { caricaDaCombo(); });
    connect(comando_[6], &QPushButton::clicked, this, &QDialog::accept);
    pila->addWidget(frame2_[1]);
    sinistra->addLayout(pila, 1);
    principale->addLayout(sinistra);

    // Right: the draw's data, the grid, the mode and the notes.
    auto *destra = new QVBoxLayout;
    destra->setSpacing(8);
    auto *frame1 = new QGroupBox(QStringLiteral("Dati relativi estrazione:"), this);
    frame1->setFont(grassetto);
    auto *d1 = new QHBoxLayout(frame1);
    d1->setSpacing(6);
    auto didascalia = [&](const QString &t) {
        auto *l = new QLabel(t, frame1);
        l->setFont(normale);
        return l;
    };
    // valore_ index to Label3 number: 0→1 yearly number, 1→3 date, 2→5 storico, 3→8 monthly
    // number. Label3 translates between the two.
    valore_[2] = valoreDato(frame1, QStringLiteral("Label3_5"), 60);
    valore_[0] = valoreDato(frame1, QStringLiteral("Label3_1"), 44);
    valore_[3] = valoreDato(frame1, QStringLiteral("Label3_8"), 36);
    valore_[1] = valoreDato(frame1, QStringLiteral("Label3_3"), 96);
    d1->addWidget(didascalia(QStringLiteral("Storico:")));
    d1->addWidget(valore_[2]);
    d1->addSpacing(10);
    d1->addWidget(didascalia(QStringLiteral("Numero estrazione:  Annuo:")));
    d1->addWidget(valore_[0]);
    d1->addWidget(didascalia(QStringLiteral("Mensile:")));
    d1->addWidget(valore_[3]);
    d1->addSpacing(10);
    d1->addWidget(didascalia(QStringLiteral("Data:")));
    d1->addWidget(valore_[1]);
    d1->addStretch();
    destra->addWidget(frame1);

    auto *griglia = new QGridLayout;
    griglia->setHorizontalSpacing(4);
    griglia->setVerticalSpacing(3);
    auto *titolo0 = new QLabel(QStringLiteral("RUOTA:"), this);
    titolo0->setFont(grassetto);
    griglia->addWidget(titolo0, 0, 0);
    for (int p = 1; p <= 5; ++p) {
        auto *t = new QLabel(QStringLiteral("%1° estratto").arg(p), this);
        t->setObjectName(QStringLiteral("Titolo1_%1").arg(p));
        t->setFont(grassetto);
        t->setAlignment(Qt::AlignCenter);
        griglia->addWidget(t, 0, p);
    }
    const QFont cifre(FamigliaTesto, 12, QFont::Bold);
    // Row w is a wheel and column p an extraction position. The cell number is i = 5·(w−1)+p, so
    // wheel 2, position 3 gives cell 8, stored in cella_[7].
    for (int w = 1; w <= NumeroRuote; ++w) {
        auto *nome = new QLabel(QStringLiteral(" ") + nomeRuota(w), this);
        nome->setObjectName(QStringLiteral("Label9_%1").arg(w));
        nome->setFont(grassetto);
        nome->setMinimumWidth(96);
        griglia->addWidget(nome, w, 0);
        for (int p = 1; p <= 5; ++p) {
            const int i = 5 * (w - 1) + p;
            auto *c = new QLineEdit(this);
            c->setObjectName(QStringLiteral("Text1_%1").arg(i));
            c->setAlignment(Qt::AlignCenter);
            c->setFont(cifre);
            c->setFixedSize(78, 28);
            // Each cell takes at most 5 characters, only digits pass the filter, and a value typed
            // above 90 empties the cell; typing "91", for example, leaves it blank. textEdited
            // fires only on user edits, so setText from Visualizza is not checked here.
            c->setMaxLength(5);
            c->setFocusPolicy(Qt::ClickFocus); // out of the tab order until a correction starts
            FiltroSoloCifre(c);
            // Clicks and focus changes of every cell are routed to eventFilter, which finds the
            // cell's number.
            c->installEventFilter(this);
            cella_[static_cast<std::size_t>(i - 1)] = c;
            coloraCella(i, Blu);
            griglia->addWidget(c, w, p);
            connect(c, &QLineEdit::textEdited, this, [c](const QString &t) {
                if (valoreCifre(t) > 90)
                    c->clear();
            });
        }
    }
    destra->addLayout(griglia);

    auto *fondo = new QHBoxLayout;
    fondo->setSpacing(8);
    frame2_[3] = new QGroupBox(QStringLiteral("Modalità di selezione delle estrazioni:"), this);
    frame2_[3]->setFont(grassetto);
    auto *f23 = new QVBoxLayout(frame2_[3]);
    option1_[0] = new QRadioButton(QStringLiteral("Anno di &estrazione"), frame2_[3]);
    option1_[1] = new QRadioButton(QStringLiteral("Numero &storico"), frame2_[3]);
    for (int i = 0; i < 2; ++i) {
        option1_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i + 1));
        option1_[static_cast<std::size_t>(i)]->setFont(normale);
        f23->addWidget(option1_[static_cast<std::size_t>(i)]);
        // cambiaModalita receives 1 for selection by year and 2 for selection by storico.
        connect(option1_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { cambiaModalita(i + 1); });
    }
    option1_[0]->setChecked(true);
    fondo->addWidget(frame2_[3]);

    appunti_ = new PulsantiAppunti(cartella_, this);
    appunti_->setObjectName(QStringLiteral("FrameAppuntii"));
    appunti_->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    fondo->addWidget(appunti_, 0, Qt::AlignVCenter);

    // The per-wheel notes buttons: built, but not part of the window's design.
    nFrameAppunti_ = new QFrame(this);
    nFrameAppunti_->setObjectName(QStringLiteral("NFrameAppunti"));
    auto *nf = new QHBoxLayout(nFrameAppunti_);
    for (int i = 0; i < 2; ++i) {
        auto *b = pulsante(i == 0 ? QStringLiteral("Appunti per ruota") : QStringLiteral("Cancella appunti per ruota"),
                           nFrameAppunti_, QStringLiteral("NCmdAppunti_%1").arg(i));
        nCmdAppunti_[static_cast<std::size_t>(i)] = b;
        nf->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] {
            // The cells' snapshot is passed only when a draw is shown; otherwise the notes handler
            // gets nullptr.
            const CelleEstrazione c = celle();
            NCmdAppunti_Click(this, cartella_, i, mostrata_ ? &c : nullptr);
        });
    }
    nFrameAppunti_->hide();
    fondo->addWidget(nFrameAppunti_);

    // The modification frame stays hidden until lasciaCella sees a changed cell or
    // archiviaModifica reports a successful write.
    frame2_[2] = new QGroupBox(QStringLiteral("Modifica estrazione:"), this);
    frame2_[2]->setFont(grassetto);
    auto *f22 = new QHBoxLayout(frame2_[2]);
    auto *figura = new QLabel(frame2_[2]);
    figura->setPixmap(figuraAttenzione());
    f22->addWidget(figura);
    label6_ = new QLabel(frame2_[2]);
    label6_->setObjectName(QStringLiteral("Label6"));
    label6_->setWordWrap(true);
    label6_->setFont(QFont(FamigliaTesto, 9, QFont::Bold));
    label6_->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    f22->addWidget(label6_, 1);
    frame2_[2]->hide();
    fondo->addWidget(frame2_[2], 1);
    fondo->addStretch();
    destra->addLayout(fondo);
    destra->addStretch();
    principale->addLayout(destra, 1);

    // Load.
    if (correzione_) {
        setWindowTitle(QStringLiteral("Correzione estrazioni inserite in archivio."));
        setWindowIcon(iconaCorrezione());
        appunti_->hide();
        nFrameAppunti_->hide();
        frame2_[3]->hide();
    } else {
        setWindowTitle(QStringLiteral("Consultazione estrazioni inserite in archivio."));
    }
    // The record count is read once here. It bounds the storico accepted by mostraRichiesta and
    // caricaDaCombo.
    numeroEstrazioni_ = fileDi<RecordEstrazione>(cartella_.percorso(CartellaProgramma::Archivio)).conteggio();
    anni_ = intervalloAnni(cartella_);
    CaricaAnni();
    list1_->setFocus();
}

// Only the numbers 1, 3, 5 and 8 map to a label. Any other index gives nullptr, so callers must
// use just these four.
QLabel *Form02::Label3(int i) const
{
    switch (i) {
    case 1:
        return valore_[0];
    case 3:
        return valore_[1];
    case 5:
        return valore_[2];
    case 8:
        return valore_[3];
    default:
        return nullptr;
    }
}

// Shows draw storico and paints red each cell of wheel ruota whose number is in stringaNr. An
// out-of-range storico does nothing. A valid storico with a bad wheel shows the draw unmarked.
// Empty cells (0) are never marked. Example: wheel 2, position 3 holding 45 with 45 in the set
// turns cell 8 red.
void Form02::mostraRichiesta(int storico, int ruota, const QString &stringaNr)
{
    if (storico < 1 || storico > numeroEstrazioni_)
        return;
    Visualizza(leggiEstrazione(storico));
    if (ruota < 1 || ruota > NumeroRuote)
        return;
    const std::set<int> numeri = numeriDaStringa(stringaNr);
    for (int p = 1; p <= NumeriPerRuota; ++p) {
        const int v = record_.numero(ruota, p);
        if (v != 0 && numeri.count(v))
            coloraCella(5 * (ruota - 1) + p, Rosso);
    }
}

// Pairs the cells' numbers with a flag per cell that is true when the cell is yellow, i.e.
// highlighted by a click.
CelleEstrazione Form02::celle() const
{
    CelleEstrazione c;
    c.numeri = valoriCelle();
    for (std::size_t k = 0; k < c.evidenziato.size(); ++k)
        c.evidenziato[k] = colore_[k] == Giallo;
    return c;
}

// Reads record storico from the archive file and decodes it. mostraRichiesta and caricaDaCombo
// first bound storico to 1..numeroEstrazioni_; the list road only rejects 0.
RecordEstrazione Form02::leggiEstrazione(int storico) const
{
    return RecordEstrazione::leggi(
        fileDi<RecordEstrazione>(cartella_.percorso(CartellaProgramma::Archivio)).leggi(storico).constData());
}

// Element k holds the value of cell k+1, read from its text; an empty cell reads as whatever
// valoreCifre gives for empty text.
std::array<int, NumeriPerEstrazione> Form02::valoriCelle() const
{
    std::array<int, NumeriPerEstrazione> v{};
    for (int i = 1; i <= NumeriPerEstrazione; ++i)
        v[static_cast<std::size_t>(i - 1)] = valoreCifre(Text1(i)->text());
    return v;
}

// Appends the year rows without clearing; tornaAgliAnni and cambiaOrdine clear list1_ before
// calling it.
void Form02::CaricaAnni()
{
    label2_[0]->setText(QStringLiteral("Anni di estrazioni"));
    label2_[1]->setText(QStringLiteral("Anno:"));
    label2_[1]->setAlignment(Qt::AlignCenter);
    list1_->addItems(righeAnni(anni_, ordine_));
}

// Hides the modification message, then loads the draws of the current year row. It does nothing
// when draws are already listed, or when no year can be read from the row (anno 0).
void Form02::caricaEstrazioniAnno()
{
    label6_->clear();
    frame2_[2]->hide();
    if (listaEstrazioni_)
        return;
    const QListWidgetItem *voce = list1_->currentItem();
    const int anno = voce ? annoDaRiga(voce->text()) : 0;
    if (anno == 0)
        return;
    annoCaricato_ = anno;
    label2_[0]->setText(QStringLiteral("Estrazioni del %1").arg(anno));
    listaEstrazioni_ = true;
    CaricaList1();
}

// Signals are blocked so that the row changes from clearing and refilling do not reach
// selezionaEstrazione while the list is rebuilt.
void Form02::CaricaList1()
{
    label2_[1]->setText(intestazioneListaEstrazioni());
    label2_[1]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const QSignalBlocker blocco(list1_);
    list1_->clear();
    list1_->addItems(righeEstrazioniAnno(cartella_, annoCaricato_, ordine_));
}

// Shows the draw of the selected row. In correction, Command7 and Command8 appear, with Command8
// disabled until a cell differs. If a correction is already open, riferimento_ is re-taken from
// the new draw.
void Form02::selezionaEstrazione(int riga)
{
    if (!listaEstrazioni_ || riga < 0)
        return;
    const int storico = storicoDaRigaLista(list1_->item(riga)->text());
    if (storico == 0)
        return;
    Visualizza(leggiEstrazione(storico));
    if (correzione_) {
        comando_[7]->show();
        comando_[7]->setEnabled(true);
        comando_[8]->show();
        comando_[8]->setEnabled(false);
        // A correction under way compares the cells with the draw now shown.
        if (modifica_)
            riferimento_ = valoriCelle();
    }
}

// record_ keeps the shown draw. It is the record handed to archiviaCorrezione and the source of
// mostraRichiesta's marks. mostrata_ enables highlight clicks and the notes snapshot.
void Form02::Visualizza(const RecordEstrazione &r)
{
    record_ = r;
    Label3(1)->setText(QString::number(r.numeroAnno));
    Label3(3)->setText(r.dataTesto());
    Label3(5)->setText(QString::number(r.storico));
    Label3(8)->setText(QString::number(r.ordinaleMese));
    for (int i = 1; i <= NumeriPerEstrazione; ++i) {
        Text1(i)->setText(testoCella(r.numeri[static_cast<std::size_t>(i - 1)]));
        coloraCella(i, Blu); // highlights belong to the draw they were made on
    }
    mostrata_ = true;
}

// Empties the grid and the data labels. Clearing mostrata_ turns off highlight clicks and makes
// the notes buttons receive no cells.
void Form02::Pulisci()
{
    for (int i = 1; i <= NumeriPerEstrazione; ++i) {
        Text1(i)->clear();
        coloraCella(i, Blu);
    }
    for (QLabel *l : valore_)
        l->clear();
    mostrata_ = false;
}

// Returns from a year's draws to the years list, disabling Commands 7 and 8 and clearing the shown
// draw.
void Form02::tornaAgliAnni()
{
    label6_->clear();
    frame2_[2]->hide();
    list1_->clear();
    listaEstrazioni_ = false;
    comando_[7]->setEnabled(false);
    comando_[8]->setEnabled(false);
    Pulisci();
    CaricaAnni();
}

// Rebuilds whichever list is showing, in the new order: the loaded year's draws, or the years.
void Form02::cambiaOrdine(int i)
{
    label7_[static_cast<std::size_t>(i)]->colora(QColor(), VerdeChiaro);
    label7_[static_cast<std::size_t>(1 - i)]->colora(QColor(), Qt::black);
    ordine_ = i;
    if (listaEstrazioni_) {
        CaricaList1();
    } else {
        list1_->clear();
        CaricaAnni();
    }
}

// Ignored in correction. The grid is cleared first so that no draw from the other road stays
// shown. Going back to years rechecks "first draw", so the next storico selection starts from the
// first. Going to storico rebuilds the combo before showing its frame.
void Form02::cambiaModalita(int i)
{
    if (correzione_)
        return;
    Pulisci();
    if (i == 1) {
        pila_->setCurrentWidget(frame2_[0]);
        option2_[0]->setChecked(true);
    } else {
        CaricaCombo1();
        pila_->setCurrentWidget(frame2_[1]);
    }
}

// Selects the first entry, or nothing (-1) when the list is empty.
void Form02::CaricaCombo1()
{
    combo1_->clear();
    combo1_->addItems(righeCombo(cartella_, option2_[0]->isChecked()));
    combo1_->setCurrentIndex(combo1_->count() > 0 ? 0 : -1);
}

// Shows the storico read from the combo's text. Any value outside 1..numeroEstrazioni_, including
// 0, gives the warning instead.
void Form02::caricaDaCombo()
{
    const int storico = storicoDaRigaCombo(combo1_->currentText());
    if (storico >= 1 && storico <= numeroEstrazioni_) {
        Visualizza(leggiEstrazione(storico));
        return;
    }
    avviso(this, QString(), QStringLiteral("Numero estrazione oltre il limite massimo/minimo."),
           QStringLiteral("Ripetere l'inserimento."));
}

// Opens the cells to typing and tab order and takes the shown numbers as the comparison base.
// Giving focus to cell 1 triggers eventFilter's FocusIn, which paints it red and selects its text.
void Form02::iniziaModifica()
{
    modifica_ = true;
    riferimento_ = valoriCelle();
    for (QLineEdit *c : cella_)
        c->setFocusPolicy(Qt::StrongFocus);
    Text1(1)->setFocus(Qt::TabFocusReason);
}

// Passes the shown record and the grid's numbers to archiviaCorrezione. On success, record_ takes
// the written numbers so that it matches the archive, Command8 is disabled again, and the frame
// confirms the write.
void Form02::archiviaModifica()
{
    const std::array<int, NumeriPerEstrazione> numeri = valoriCelle();
    QString motivo;
    EsitoScrittura scrittura;
    const EsitoCorrezione esito = archiviaCorrezione(cartella_, record_, numeri, &motivo, &scrittura);
    if (esito == EsitoCorrezione::Archiviata) {
        for (std::size_t k = 0; k < numeri.size(); ++k)
            record_.numeri[k] = static_cast<int16_t>(numeri[k]);
        comando_[8]->setEnabled(false);
        frame2_[2]->show();
        label6_->setText(QStringLiteral("L'estrazione modificata è stata correttamente archiviata."));
        return;
    }
    // A write error shows its own three-line warning and returns. The other outcomes set motivo
    // and end in the single warning below.
    switch (esito) {
    case EsitoCorrezione::NonValida:
        motivo = QStringLiteral("L'estrazione non è valida: %1").arg(motivo);
        break;
    case EsitoCorrezione::NumeroNonValido:
        motivo = QStringLiteral("I numeri devono essere compresi tra 0 e 90.");
        break;
    case EsitoCorrezione::FuoriArchivio:
    case EsitoCorrezione::RecordCambiato:
        motivo = QStringLiteral("L'estrazione non corrisponde più a quella dell'archivio.");
        break;
    case EsitoCorrezione::Archiviata:
    case EsitoCorrezione::ErroreScrittura: {
        const QStringList righe = righeErroreScrittura(QStringLiteral("La modifica NON è stata archiviata."), scrittura,
                                                       QStringLiteral("Il file delle estrazioni non è stato modificato."));
        avviso(this, righe[0], righe[1], righe[2]);
        return;
    }
    }
    avviso(this, QStringLiteral("La modifica NON è stata archiviata."), motivo);
}

// colore_ records the colour for clicks and celle. Yellow cells get black text, blue and red cells
// white text. On blue and red the selection is white with text in the cell's colour.
void Form02::coloraCella(int i, ColoreCella c)
{
    colore_[static_cast<std::size_t>(i - 1)] = c;
    QLineEdit *e = Text1(i);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, c == Blu ? BluCella : c == Giallo ? GialloCella : RossoCella);
    p.setColor(QPalette::Text, c == Giallo ? Qt::black : Qt::white);
    p.setColor(QPalette::Highlight, c == Giallo ? QColor(0, 0, 128) : QColor(255, 255, 255));
    p.setColor(QPalette::HighlightedText, c == Giallo ? Qt::white : (c == Rosso ? RossoCella : BluCella));
    e->setPalette(p);
}

// In consultation with a draw shown, a click toggles the cell between blue and yellow.
void Form02::cliccaCella(int i)
{
    if (correzione_ || !mostrata_)
        return;
    coloraCella(i, coloreCella(i) == Blu ? Giallo : Blu);
}

// The cell goes back to blue and its text is rewritten by testoCellaDigitato. If its value now
// differs from riferimento_, archiving is enabled and the warning frame is shown.
void Form02::lasciaCella(int i)
{
    coloraCella(i, Blu);
    QLineEdit *c = Text1(i);
    c->setText(testoCellaDigitato(c->text()));
    if (valoreCifre(c->text()) != riferimento_[static_cast<std::size_t>(i - 1)]) {
        comando_[8]->setEnabled(true);
        frame2_[2]->show();
        label6_->setText(QStringLiteral("Attenzione! L'estrazione è stata modificata."));
    }
}

// Only the grid cells are handled; they are found by pointer and numbered from 1. Every event
// still goes on to the base filter, so the line edit also gets the press and the focus change.
bool Form02::eventFilter(QObject *oggetto, QEvent *evento)
{
    auto *e = qobject_cast<QLineEdit *>(oggetto);
    const auto it = e ? std::find(cella_.begin(), cella_.end(), e) : cella_.end();
    if (it == cella_.end())
        return QDialog::eventFilter(oggetto, evento);
    const int i = static_cast<int>(it - cella_.begin()) + 1;
    const bool inModifica = correzione_ && modifica_ && mostrata_;
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
        cliccaCella(i);
        break;
    case QEvent::FocusIn:
        if (inModifica) {
            coloraCella(i, Rosso);
            // Selecting is deferred until after the current event, so a click that gives focus
            // does not replace the selection with a cursor position.
            QTimer::singleShot(0, e, [e] { e->selectAll(); });
        }
        break;
    case QEvent::FocusOut:
        if (inModifica)
            lasciaCella(i);
        break;
    default:
        break;
    }
    return QDialog::eventFilter(oggetto, evento);
}

} // namespace karvel
