/*
 * Modal dialog that adds one new draw to the archive. `costruisci` lays out three columns: the
 * last archived draw and the date, the grid of number boxes, and the paste box with the site
 * links. `Form_Load` reads the last draw and locks the grid. `Command1_Click` accepts the date and
 * opens the grid to Tab. Focus events routed through `eventFilter` colour and check each box.
 * `Command3_Click` archives only while a date is accepted, the grid has passed its checks and
 * nothing has been archived yet. A pasted draw goes from the clipboard to a file
 * (`RichTextBox1_Click`), then from that file to the grid (`Command7_Click`).
 */
#include "Form01.h"
#include "widgets/Controlli.h"

#include "widgets/Indirizzi.h"

#include "Collegamenti.h"
#include "core/FileRecord.h"
#include "core/Impostazioni.h"
#include "core/RigheEstrazione.h"
#include "shell/motore/ArchiviazioneEstrazione.h"
#include "shell/motore/ComandoFtp.h"
#include "shell/motore/DatazioneAutomatica.h"
#include "shell/motore/IncollaEstrazione.h"
#include "widgets/Convenzioni.h"
#include "widgets/EtichettaCliccabile.h"
#include "widgets/Form04.h"
#include "widgets/Immagini.h"
#include "widgets/RegistroFinestre.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace karvel
{

namespace
{

// The box colours are the only record of a box's state that the user sees: grey until it is
// reached, yellow while it has the focus, blue once accepted, red when refused.
const QColor kGrigio = colori::GrigioMedio; // an empty box not yet reached
const QColor kBlu = colori::Blu;            // a filled box
const QColor kGiallo = colori::Giallo;      // the box with the focus
const QColor kRosso = colori::Rosso;        // a refused box
const QColor kBianco = colori::Bianco;
const QColor kNero = colori::Nero;
const QColor kSfondo = colori::GrigioChiaro; // window background

// Record fields are fixed-size byte runs that may be padded with NULs, so the text ends at the
// first NUL; for example "ABC" followed by seven NULs gives "ABC". A field with no NUL is read
// whole, as Latin-1.
QString testoRecord(const QByteArray &b)
{
    QByteArray t = b;
    const qsizetype zero = t.indexOf('\0');
    if (zero >= 0)
        t.truncate(zero);
    return QString::fromLatin1(t);
}

// A value of the last archived draw: a sunken white panel.
QLabel *valore(QWidget *parent)
{
    // Used for the four value cells of the last-draw frame (indices 1, 3, 5 and 8 of `label3_`);
    // the caption cells come from `etichettaTesto` instead.
    auto *l = new QLabel(parent);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, kBianco);
    p.setColor(QPalette::WindowText, QColor(0, 0, 128));
    l->setPalette(p);
    l->setFont(fontFisso(10, true));
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumHeight(22);
    return l;
}

// A calendar with a badge: "12" for the year calendar, a ball for the draw calendar.
QIcon iconaCalendario(bool annuale)
{
    // The year calendar keeps the plain 32-pixel picture. The draw calendar gets a 16-pixel ball
    // painted at (16,16), which fills the lower-right quarter.
    QPixmap px = icona(Icona::Calendario, 32);
    if (annuale)
        return QIcon(px);
    QPainter p(&px);
    p.drawPixmap(16, 16, pallina(QString(), QColor(200, 40, 40), 16));
    return QIcon(px);
}

} // namespace

// `costruisci` must run before `Form_Load`, which writes into the widgets it creates.
// `aggiornaCaption_` is called only after a successful archiving, so that the main window's
// caption follows the archive.
Form01::Form01(const CartellaProgramma &cartella, std::function<void()> aggiornaCaption, QWidget *parent)
    : QDialog(parent), cartella_(cartella), aggiornaCaption_(std::move(aggiornaCaption))
{
    setWindowTitle(QStringLiteral("Inserimento nuove estrazioni in archivio."));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    costruisci();
    Form_Load();
}

// No bounds check: `i` must be 0 or 1 here, as in `Image3`; `Label10` takes 0 or 1 as well.
QLabel *Form01::Label5(int i) const
{
    return label5_[static_cast<std::size_t>(i)];
}
QLabel *Form01::Label10(int i) const
{
    return label10_[static_cast<std::size_t>(i)];
}
QLabel *Form01::Image3(int i) const
{
    return image3_[static_cast<std::size_t>(i)];
}

// Creates every widget once. `Form_Load` then sets their contents and state, and can be run again
// without rebuilding.
void Form01::costruisci()
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kSfondo);
    setPalette(pal);
    setFont(fontTesto(9));

    auto *principale = new QHBoxLayout(this);
    principale->setContentsMargins(10, 10, 10, 10);
    principale->setSpacing(10);

    // Left column: last draw, date, archiving, shortcuts.
    auto *sinistra = new QVBoxLayout;
    sinistra->setSpacing(8);
    principale->addLayout(sinistra);

    auto *frame1 = new QGroupBox(QStringLiteral("Dati relativi all'ultima estrazione inserita:"), this);
    auto *g1 = new QGridLayout(frame1);
    g1->setHorizontalSpacing(6);
    g1->setVerticalSpacing(3);
    // A null entry makes a value cell instead of a caption. The grid puts each caption above its
    // value: Annuo (6) over 1, Mensile (7) over 8, Data (2) over 3, Storico (4) over 5.
    const char *titoli[9] = {"Numero estrazione:", nullptr, "Data:", nullptr, "Storico:", nullptr, "Annuo:", "Mensile:", nullptr};
    for (std::size_t i = 0; i < 9; ++i)
        label3_[i] = titoli[i] ? etichettaTesto(QString::fromUtf8(titoli[i]), frame1) : valore(frame1);
    label3_[0]->setAlignment(Qt::AlignCenter);
    for (int i : {2, 4, 6, 7})
        label3_[static_cast<std::size_t>(i)]->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    g1->addWidget(label3_[0], 0, 0, 1, 2);
    g1->addWidget(label3_[6], 1, 0);
    g1->addWidget(label3_[7], 1, 1);
    g1->addWidget(label3_[2], 1, 2);
    g1->addWidget(label3_[4], 1, 3);
    g1->addWidget(label3_[1], 2, 0);
    g1->addWidget(label3_[8], 2, 1);
    g1->addWidget(label3_[3], 2, 2);
    g1->addWidget(label3_[5], 2, 3);
    label3_[3]->setMinimumWidth(104);
    command9_ = pulsanteFigura(QIcon(icona(Icona::Consultazione, 28)), QSize(28, 28),
                               QStringLiteral("Visualizza l'ultima estrazione archiviata"), frame1);
    command9_->setFixedSize(40, 40);
    // The view button spans the three rows of the frame in column 4.
    g1->addWidget(command9_, 0, 4, 3, 1, Qt::AlignCenter);
    sinistra->addWidget(frame1);

    auto *frame21 = new QGroupBox(QStringLiteral("Data nuova estrazione:"), this);
    auto *g2 = new QGridLayout(frame21);
    g2->setVerticalSpacing(3);
    // The '&' gives each caption an Alt mnemonic; `setBuddy` below sends that shortcut to the box
    // under the caption.
    const char *nomiData[3] = {"&Giorno", "&Mese", "Ann&o"};
    for (std::size_t i = 0; i < 3; ++i) {
        auto *box = new QLineEdit(frame21);
        box->setObjectName(QStringLiteral("Text2_%1").arg(i));
        box->setFont(fontFisso(12, true));
        box->setAlignment(Qt::AlignCenter);
        // The third box is the year and is wider, to hold four digits against two.
        box->setFixedWidth(i == 2 ? 70 : 46);
        FiltroSoloCifre(box);
        box->installEventFilter(this);
        text2_[i] = box;
        auto *l = etichettaTesto(QString::fromLatin1(nomiData[i]), frame21);
        l->setBuddy(box);
        g2->addWidget(l, 0, static_cast<int>(i), Qt::AlignHCenter);
        g2->addWidget(box, 1, static_cast<int>(i), Qt::AlignHCenter);
        const int indice = static_cast<int>(i);
        // Every edit is passed through `testoCasellaData` with the box index. When the result
        // differs, the text is replaced, which fires this handler again; the loop stops as soon as
        // the returned text equals its input.
        connect(box, &QLineEdit::textChanged, this, [this, indice, box](const QString &t) {
            const QString ammesso = testoCasellaData(indice, t);
            if (ammesso != t)
                box->setText(ammesso);
        });
    }
    command1_ = new QPushButton(QStringLiteral("&CONTINUA"), frame21);
    command2_ = new QPushButton(QStringLiteral("&FINE"), frame21);
    for (QPushButton *b : {command1_, command2_})
        b->setMinimumSize(96, 28);
    // CONTINUA is the default button, so Enter in a date box runs `Command1_Click`. Every other
    // button has `autoDefault` turned off further down, so none of them takes Enter away from it.
    command1_->setDefault(true);
    g2->addWidget(command1_, 0, 3, 1, 1);
    g2->addWidget(command2_, 1, 3, 1, 1);
    auto *datazione = new QHBoxLayout;
    datazione->setSpacing(6);
    for (std::size_t i = 0; i < 2; ++i) {
        // Both labels open the auto-dating options. `Form_Load` turns the second one into ON
        // (green) or OFF (red), depending on whether a date was proposed.
        label5_[i] = new EtichettaCliccabile(i == 0 ? QStringLiteral("Datazione automatica:") : QStringLiteral("ON"), frame21,
                                             Fondo::Pieno);
        label5_[i]->setCursor(Qt::PointingHandCursor);
        label5_[i]->setToolTip(QStringLiteral("Opzioni della datazione automatica"));
        label5_[i]->setAutoFillBackground(false);
        connect(label5_[i], &EtichettaCliccabile::clicked, this, &Form01::Label5_Click);
        datazione->addWidget(label5_[i]);
    }
    label5_[1]->setFont(fontTesto(9, true));
    datazione->addStretch();
    g2->addLayout(datazione, 2, 0, 1, 4);
    sinistra->addWidget(frame21);

    auto *frame22 = new QGroupBox(QStringLiteral("Archiviazione:"), this);
    auto *g3 = new QHBoxLayout(frame22);
    command3_ = new QPushButton(QStringLiteral("&ARCHIVIA"), frame22);
    command3_->setMinimumSize(120, 34);
    command3_->setFont(fontTesto(10, true));
    g3->addWidget(command3_);
    g3->addStretch();
    auto *nuovo = new QVBoxLayout;
    nuovo->setSpacing(0);
    for (std::size_t i = 0; i < 2; ++i) {
        label10_[i] =
            new EtichettaCliccabile(i == 0 ? QStringLiteral("NUOVO") : QStringLiteral("INSERIMENTO"), frame22, Fondo::Pieno);
        label10_[i]->setFont(fontTesto(9, true));
        label10_[i]->colora(QColor(), QColor(0, 0, 192));
        label10_[i]->setAutoFillBackground(false);
        label10_[i]->setAlignment(Qt::AlignCenter);
        label10_[i]->setCursor(Qt::PointingHandCursor);
        label10_[i]->setToolTip(QStringLiteral("Ricomincia con l'inserimento di una nuova estrazione"));
        connect(label10_[i], &EtichettaCliccabile::clicked, this, &Form01::Label10_Click);
        nuovo->addWidget(label10_[i]);
    }
    g3->addLayout(nuovo);
    sinistra->addWidget(frame22);

    auto *frameShortCut = new QGroupBox(this);
    auto *g4 = new QHBoxLayout(frameShortCut);
    const char *suggerimenti[2] = {"Calendario annuale", "Calendario delle estrazioni"};
    for (std::size_t i = 0; i < 2; ++i) {
        command5_[i] =
            pulsanteFigura(iconaCalendario(i == 0), QSize(32, 32), QString::fromLatin1(suggerimenti[i]), frameShortCut);
        command5_[i]->setFixedSize(44, 44);
        g4->addWidget(command5_[i]);
    }
    g4->addStretch();
    command4_ = new QPushButton(QStringLiteral("FTP"), frameShortCut);
    command4_->setFixedSize(60, 44);
    // Hidden until `Form_Load` finds an FTP command; the click handler also checks the optional
    // before running it.
    command4_->setVisible(false);
    g4->addWidget(command4_);
    sinistra->addWidget(frameShortCut);
    sinistra->addStretch();

    // Middle: the grid of 55 numbers, the cursor position and the ready notice.
    auto *centro = new QVBoxLayout;
    centro->setSpacing(6);
    principale->addLayout(centro);
    auto *picture1 = new QFrame(this);
    picture1->setFrameShape(QFrame::Panel);
    picture1->setFrameShadow(QFrame::Sunken);
    picture1->setAutoFillBackground(true);
    QPalette pg = picture1->palette();
    pg.setColor(QPalette::Window, QColor(192, 192, 192));
    picture1->setPalette(pg);
    auto *griglia = new QGridLayout(picture1);
    griglia->setHorizontalSpacing(6);
    griglia->setVerticalSpacing(4);
    griglia->setContentsMargins(8, 6, 8, 8);
    auto *label12 = etichettaTesto(QStringLiteral("RUOTA:"), picture1, true);
    griglia->addWidget(label12, 0, 0);
    for (int p = 1; p <= NumeriPerRuota; ++p) {
        auto *l = etichettaTesto(QStringLiteral("%1° estratto").arg(p), picture1, true);
        l->setAlignment(Qt::AlignCenter);
        griglia->addWidget(l, 0, p);
    }
    // Tab order: day, month, year, CONTINUA, FINE, then every grid box row by row, then ARCHIVIA
    // and TRASFERISCI. `precedente` carries the chain through the grid loop.
    QWidget *precedente = command2_;
    setTabOrder(text2_[0], text2_[1]);
    setTabOrder(text2_[1], text2_[2]);
    setTabOrder(text2_[2], command1_);
    setTabOrder(command1_, command2_);
    for (int w = 1; w <= NumeroRuote; ++w) {
        auto *nome = etichettaTesto(QLatin1Char(' ') + nomeRuota(w), picture1, true);
        nome->setFont(fontTesto(10, true));
        nome->setMinimumWidth(100);
        griglia->addWidget(nome, w, 0);
        for (int p = 1; p <= NumeriPerRuota; ++p) {
            // Boxes are numbered wheel by wheel, five to a wheel: wheel 3, position 2 gives k =
            // 5·2 + 2 = 12, stored at `text1_[11]`.
            const int k = 5 * (w - 1) + p;
            auto *box = new QLineEdit(picture1);
            box->setObjectName(QStringLiteral("Text1_%1").arg(k));
            box->setFont(fontFisso(13));
            box->setFixedSize(62, 28);
            box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            FiltroSoloCifre(box);
            box->installEventFilter(this);
            text1_[static_cast<std::size_t>(k - 1)] = box;
            griglia->addWidget(box, w, p, Qt::AlignCenter);
            // Every change of a number box, typed or set in code, goes through `casellaCambiata`.
            connect(box, &QLineEdit::textChanged, this, [this, k] { casellaCambiata(k); });
            setTabOrder(precedente, box);
            precedente = box;
        }
    }
    centro->addWidget(picture1);

    auto *posizione = new QHBoxLayout;
    posizione->addStretch();
    posizione->addWidget(etichettaTesto(QStringLiteral("Posizione cursore:"), this));
    label8_ = etichettaTesto(QStringLiteral("0"), this, true);
    label8_->setMinimumWidth(24);
    posizione->addWidget(label8_);
    centro->addLayout(posizione);

    // The "draw entered" notice is shown only while `grigliaPronta_` holds;
    // `controllaGrigliaCompleta` and `Command7_Click` keep it in step.
    frame3_ = new QGroupBox(this);
    auto *g5 = new QVBoxLayout(frame3_);
    auto *label4 = new QLabel(QStringLiteral(" Estrazione inserita.  Accertarsi di aver correttamente digitato i numeri prima di "
                                             "confermarne l'archiviazione. In caso di errori è comunque possibile effettuare la "
                                             "correzione."),
                              frame3_);
    label4->setWordWrap(true);
    label4->setFont(fontTesto(9, true));
    QPalette p4 = label4->palette();
    p4.setColor(QPalette::WindowText, QColor(192, 0, 0));
    label4->setPalette(p4);
    g5->addWidget(label4);
    centro->addWidget(frame3_);
    centro->addStretch();

    // Right column: the paste road and the result sites.
    auto *destra = new QVBoxLayout;
    destra->setSpacing(8);
    principale->addLayout(destra);
    auto *frame4 = new QGroupBox(QStringLiteral("Inserimento \"copia e incolla\":"), this);
    frame4->setFixedWidth(290);
    auto *g6 = new QVBoxLayout(frame4);
    auto *label7 =
        etichettaTesto(QStringLiteral("Selezionare l'estrazione dal sito facendo attenzione a non tralasciare lettere e/o "
                                      "numeri quindi effettuare il \"copia e incolla\" nella casella sottostante:"),
                       frame4);
    label7->setWordWrap(true);
    g6->addWidget(label7);
    // Read-only: text reaches this box only through `RichTextBox1_Click` from the clipboard. The
    // filter goes on the viewport for mouse clicks and on the editor itself for the Paste key.
    richTextBox1_ = new QPlainTextEdit(frame4);
    richTextBox1_->setReadOnly(true);
    richTextBox1_->setFont(fontFisso(9));
    richTextBox1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    richTextBox1_->setPlaceholderText(QStringLiteral("Cliccare qui per incollare l'estrazione copiata."));
    richTextBox1_->setMinimumHeight(230);
    richTextBox1_->viewport()->installEventFilter(this);
    richTextBox1_->installEventFilter(this);
    g6->addWidget(richTextBox1_);
    command7_ = new QPushButton(QStringLiteral("&TRASFERISCI ESTRAZIONE SULLA GRIGLIA"), frame4);
    command7_->setMinimumHeight(30);
    g6->addWidget(command7_);
    destra->addWidget(frame4);

    auto *label11 =
        etichettaTesto(QStringLiteral("Cliccare su un logo per collegarsi al sito e consultare le estrazioni:"), this);
    label11->setWordWrap(true);
    label11->setFixedWidth(290);
    destra->addWidget(label11);
    const char *banner[2] = {"Estrazioni del Lotto", "Lotto - sito ufficiale"};
    for (std::size_t i = 0; i < 2; ++i) {
        image3_[i] = new EtichettaCliccabile(QString(), this, Fondo::Pieno);
        image3_[i]->setPixmap(bannerCollegamento(QString::fromLatin1(banner[i]), QSize(280, 44)));
        image3_[i]->setAccessibleName(QString::fromLatin1(banner[i]));
        image3_[i]->setCursor(Qt::PointingHandCursor);
        image3_[i]->setAutoFillBackground(false);
        destra->addWidget(image3_[i]);
        const int indice = static_cast<int>(i);
        // An `apriCollegamento` handler, when one is set, takes the address; otherwise
        // `ExecuteLink` opens it.
        connect(image3_[i], &EtichettaCliccabile::clicked, this, [this, indice] {
            const QString indirizzo = indice == 0 ? indirizzi::IndirizzoArchivioEstrazioni : indirizzi::IndirizzoEstrazioni;
            if (apriCollegamento)
                apriCollegamento(indirizzo);
            else
                ExecuteLink(indirizzo, this, false);
        });
    }
    destra->addStretch();

    setTabOrder(precedente, command3_);
    setTabOrder(command3_, command7_);
    // With `autoDefault` off, Enter is left to CONTINUA. `ClickFocus` below keeps these buttons
    // out of the Tab chain, so Tab runs from the last grid box to ARCHIVIA and TRASFERISCI only
    // because of the explicit order above.
    for (QPushButton *b : {command2_, command3_, command4_, command5_[0], command5_[1], command7_, command9_})
        b->setAutoDefault(false);
    for (QPushButton *b : {command3_, command4_, command5_[0], command5_[1], command7_, command9_})
        b->setFocusPolicy(Qt::ClickFocus);

    connect(command1_, &QPushButton::clicked, this, &Form01::Command1_Click);
    connect(command2_, &QPushButton::clicked, this, &Form01::Command2_Click);
    connect(command3_, &QPushButton::clicked, this, &Form01::Command3_Click);
    connect(command7_, &QPushButton::clicked, this, &Form01::Command7_Click);
    connect(command9_, &QPushButton::clicked, this, &Form01::Command9_Click);
    connect(command4_, &QPushButton::clicked, this, [this] {
        if (comandoFtp_)
            avviaRigaComando(*comandoFtp_);
    });
    connect(command5_[0], &QPushButton::clicked, this, [this] { registroFinestre().apri(Finestra::Form16, this, cartella_); });
    connect(command5_[1], &QPushButton::clicked, this, [this] { registroFinestre().apri(Finestra::Form03, this, cartella_); });
}

// Resets the window for a fresh draw: at construction and again from `Label10_Click`. It reads the
// index and archive from disk each time, so a draw archived in between becomes the "last" one.
void Form01::Form_Load()
{
    // 1. The last archived draw.
    const FileRecord indice = fileDi<RecordIndiceEstrazione>(cartella_.percorso(CartellaProgramma::IndiceEstrazioni));
    // The record at position `conteggio()` is taken as the last. With an empty index a default
    // record is used, and the year number, historical number and month ordinal are left blank.
    numeroEstrazioni_ = indice.conteggio();
    ultimoIndice_ = numeroEstrazioni_ > 0 ? RecordIndiceEstrazione::leggi(indice.leggi(numeroEstrazioni_).constData())
                                          : RecordIndiceEstrazione{};
    ultima_ = RecordEstrazione::leggi(
        fileDi<RecordEstrazione>(cartella_.percorso(CartellaProgramma::Archivio)).leggi(ultimoIndice_.storico).constData());
    const bool esiste = numeroEstrazioni_ > 0;
    Label3(1)->setText(esiste ? QString::number(ultimoIndice_.numeroAnno) : QString());
    Label3(3)->setText(testoRecord(ultima_.data));
    Label3(5)->setText(esiste ? QString::number(ultima_.storico) : QString());
    Label3(8)->setText(esiste ? QString::number(ultima_.ordinaleMese) : QString());

    // 2. The grid cannot be reached until a date is accepted.
    for (int k = 1; k <= NumeriPerEstrazione; ++k) {
        QLineEdit *box = Text1(k);
        box->setFocusPolicy(Qt::NoFocus);
        box->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        box->setText(QString());
        coloraCasella(k, kGrigio, kBianco, false);
    }

    // 3. The FTP client.
    comandoFtp_ = comandoFtpDaFile(cartella_);
    command4_->setVisible(comandoFtp_.has_value());

    // 4. The checks of the numbers and the dating.
    const Impostazioni impostazioni(cartella_);
    const RecordOpzioni controlli = impostazioni.leggi(Impostazioni::ControlliInserimento);
    // The insertion-checks record holds the duplicate check in slot 0 and the zero check in slot
    // 1; any nonzero value turns a check on.
    controlloDoppi_ = controlli.i[0] != 0;
    controlloZeri_ = controlli.i[1] != 0;
    const QDate ultimaData = QDate::fromString(testoRecord(ultimoIndice_.data), QStringLiteral("dd/MM/yyyy"));
    // The proposal is built from the last archived date and the auto-dating settings. With none,
    // the date boxes start empty and the label reads OFF. The proposal is also kept as text so
    // that `Command1_Click` can compare it with what is typed.
    const auto proposta = datazioneAutomatica(ultimaData, impostazioni.leggi(Impostazioni::DatazioneAutomatica));
    dataNuovaEstrazione_ = proposta.value_or(QDate());
    dataProposta_ = proposta ? DataDigitata{proposta->toString(QStringLiteral("dd")), proposta->toString(QStringLiteral("MM")),
                                            proposta->toString(QStringLiteral("yyyy"))}
                             : DataDigitata{};
    label5_[1]->setText(proposta ? QStringLiteral("ON") : QStringLiteral("OFF"));
    label5_[1]->colora(QColor(), proposta ? QColor(0, 128, 0) : QColor(192, 0, 0));
    const QColor facciaPulsante = palette().color(QPalette::Button);
    // The date boxes are opened again, because an accepted date froze them. They go back to
    // button-face background with red text until the next acceptance.
    for (std::size_t i = 0; i < 3; ++i) {
        QLineEdit *box = text2_[i];
        box->setFocusPolicy(Qt::StrongFocus);
        box->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        QPalette p = box->palette();
        p.setColor(QPalette::Base, facciaPulsante);
        p.setColor(QPalette::Text, kRosso);
        box->setPalette(p);
    }
    Text2(0)->setText(dataProposta_.giorno);
    Text2(1)->setText(dataProposta_.mese);
    Text2(2)->setText(dataProposta_.anno);

    // 5. Nothing typed yet.
    casellaAttiva_ = 0;
    inserimentoInCorso_ = false;
    nuovoAnno_ = false;
    annoSuccessivo_.clear();
    avvisoDato_ = false;
    dataAccettata_ = false;
    grigliaPronta_ = false;
    archiviata_ = false;
    command1_->setEnabled(true);
    command3_->setEnabled(false);
    frame3_->setVisible(false);
    richTextBox1_->clear();
    label8_->setText(QStringLiteral("0"));
    Text2(0)->setFocus();
}

// Tracks focus on the number boxes and date boxes, and turns a click or the Paste key in the paste
// box into `RichTextBox1_Click`. Only the Paste keystroke is consumed; every other event goes on
// to the base filter.
bool Form01::eventFilter(QObject *oggetto, QEvent *evento)
{
    const auto tipo = evento->type();
    if (tipo == QEvent::FocusIn || tipo == QEvent::FocusOut) {
        // The focus that leaves with the window's activation (a notice box
        // over it) and comes back with it is no leaving and no entering.
        const auto motivo = static_cast<QFocusEvent *>(evento)->reason();
        // Focus lost or regained because the window itself was deactivated (a notice over it) or a
        // popup opened.
        const bool attivazione = motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason;
        for (int k = 1; k <= NumeriPerEstrazione; ++k)
            if (oggetto == Text1(k)) {
                // `casellaAttiva_` stops a box that gets the focus back after a notice from being
                // entered twice. It also makes a FocusOut count only for the box currently active,
                // and never for a mere deactivation.
                if (tipo == QEvent::FocusIn && casellaAttiva_ != k) {
                    casellaAttiva_ = k;
                    casellaEntrata(k);
                } else if (tipo == QEvent::FocusOut && !attivazione && casellaAttiva_ == k) {
                    casellaAttiva_ = 0;
                    casellaLasciata(k);
                }
                // A grid box matched, so the date boxes need not be tried.
                return QDialog::eventFilter(oggetto, evento);
            }
        for (QLineEdit *box : text2_)
            if (oggetto == box && (tipo == QEvent::FocusIn || !attivazione)) {
                QPalette p = box->palette();
                if (tipo == QEvent::FocusIn) {
                    p.setColor(QPalette::Base, kGiallo);
                    // The select-all is posted to the event loop so that it runs after the box's
                    // own focus handling. The `hasFocus` test skips it if the focus has already
                    // moved on.
                    QTimer::singleShot(0, box, [box] {
                        if (box->hasFocus())
                            box->selectAll();
                    });
                } else {
                    // Once the date is accepted a date box stays yellow on leaving; before that it
                    // goes back to button face.
                    p.setColor(QPalette::Base, dataAccettata_ ? kGiallo : palette().color(QPalette::Button));
                }
                box->setPalette(p);
            }
    } else if (oggetto == richTextBox1_->viewport() && tipo == QEvent::MouseButtonRelease) {
        if (static_cast<QMouseEvent *>(evento)->button() == Qt::LeftButton)
            RichTextBox1_Click();
    } else if (oggetto == richTextBox1_ && tipo == QEvent::KeyPress) {
        // Swallowing the shortcut keeps the read-only editor from handling it; the text goes
        // through `RichTextBox1_Click` instead.
        if (static_cast<QKeyEvent *>(evento)->matches(QKeySequence::Paste)) {
            RichTextBox1_Click();
            return true;
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

// Bold is used only for the box with the focus; `casellaEntrata` is the only caller that passes
// true.
void Form01::coloraCasella(int k, const QColor &sfondo, const QColor &testo, bool grassetto)
{
    QLineEdit *box = Text1(k);
    QPalette p = box->palette();
    p.setColor(QPalette::Base, sfondo);
    p.setColor(QPalette::Text, testo);
    box->setPalette(p);
    QFont f = box->font();
    f.setBold(grassetto);
    box->setFont(f);
}

// A non-empty text whose value `valoreCasellaAmmesso` refuses, given the zero check, is erased.
// Erasing fires `textChanged` again with an empty text, which is left alone and ends the loop.
void Form01::casellaCambiata(int k)
{
    QLineEdit *box = Text1(k);
    if (!valoreCasellaAmmesso(valoreNumerico(box->text()), controlloZeri_) && !box->text().isEmpty())
        box->setText(QString());
}

void Form01::casellaEntrata(int k)
{
    coloraCasella(k, kGiallo, kNero, true);
    QLineEdit *box = Text1(k);
    QTimer::singleShot(0, box, [box] {
        if (box->hasFocus())
            box->selectAll();
    });
    label8_->setText(QString::number(k));
}

// When `valoreNumerico` reads 0 and the zero check is on, the box turns red and is emptied, and
// nothing else changes. Without the check, the box gets "0" and is accepted like any other. Only
// leaving the last box runs the whole-grid check; `Command3_Click` and `Command7_Click` run it
// too.
void Form01::casellaLasciata(int k)
{
    QLineEdit *box = Text1(k);
    if (valoreNumerico(box->text()) == 0) {
        if (controlloZeri_) {
            coloraCasella(k, kRosso, kNero, false);
            box->setText(QString());
            return;
        }
        box->setText(QStringLiteral("0"));
    }
    coloraCasella(k, kBlu, kBianco, false);
    box->setText(testoCasellaAllineato(box->text()));
    inserimentoInCorso_ = true;
    if (k == NumeriPerEstrazione)
        controllaGrigliaCompleta();
}

// Box k goes to index k - 1, so the result runs from box 1 at index 0 to the last box.
GrigliaNumeri Form01::valoriGriglia() const
{
    GrigliaNumeri g{};
    for (int k = 1; k <= NumeriPerEstrazione; ++k)
        g[static_cast<std::size_t>(k - 1)] = valoreNumerico(Text1(k)->text());
    return g;
}

// Duplicates reported by `controllaGriglia` are painted red, but boxes painted red earlier are not
// repainted here. The result sets `grigliaPronta_`, the ready notice and ARCHIVIA together.
bool Form01::controllaGrigliaCompleta()
{
    const EsitoControlliGriglia esito = controllaGriglia(valoriGriglia(), controlloDoppi_, controlloZeri_);
    for (int k : esito.doppi)
        coloraCasella(k, kRosso, kBianco, false);
    grigliaPronta_ = esito.ok();
    frame3_->setVisible(grigliaPronta_);
    aggiornaArchivia();
    return grigliaPronta_;
}

void Form01::aggiornaArchivia()
{
    // ARCHIVIA needs all three conditions: a date accepted by `Command1_Click`, a grid passed by
    // `controllaGrigliaCompleta`, and no archiving done since the last `Form_Load`.
    command3_->setEnabled(dataAccettata_ && grigliaPronta_ && !archiviata_);
}

void Form01::svuotaAppunti()
{
    if (QClipboard *appunti = QGuiApplication::clipboard())
        appunti->clear();
}

// After acceptance the button is disabled, but Enter can still reach this handler, hence the early
// return. The last date is read from the index at click time rather than taken from the copy made
// by `Form_Load`.
void Form01::Command1_Click()
{
    if (dataAccettata_)
        return;
    // The last archived draw, read again.
    const FileRecord indice = fileDi<RecordIndiceEstrazione>(cartella_.percorso(CartellaProgramma::IndiceEstrazioni));
    const int n = indice.conteggio();
    const RecordIndiceEstrazione ultimo =
        n > 0 ? RecordIndiceEstrazione::leggi(indice.leggi(n).constData()) : RecordIndiceEstrazione{};
    ParametriControlloData parametri;
    parametri.digitata = {Text2(0)->text(), Text2(1)->text(), Text2(2)->text()};
    parametri.proposta = dataProposta_;
    parametri.ultimaData = QDate::fromString(testoRecord(ultimo.data), QStringLiteral("dd/MM/yyyy"));
    parametri.avvisoDato = avvisoDato_;
    const EsitoControlloData esito = controllaData(parametri);

    // `avvisoDato_` goes back into the next call through `parametri.avvisoDato`, so
    // `controllaData` knows whether its notice was already given.
    annoSuccessivo_ = esito.annoSuccessivo;
    avvisoDato_ = esito.avvisoDato;
    if (esito.data.isValid())
        dataNuovaEstrazione_ = esito.data;
    // The boxes are rewritten from `esito.caselle` whether the date is accepted or not.
    Text2(0)->setText(esito.caselle.giorno);
    Text2(1)->setText(esito.caselle.mese);
    Text2(2)->setText(esito.caselle.anno);
    if (!esito.righe.isEmpty()) {
        Form04 box(this);
        if (!esito.caption.isEmpty())
            box.setWindowTitle(esito.caption);
        box.impostaRighe(esito.righe);
        box.mostra();
    }
    // On refusal the focus goes to the year box when the check points at the year, and to the day
    // box otherwise.
    if (!esito.accettata()) {
        (esito.focus == EsitoControlloData::Anno ? Text2(2) : Text2(0))->setFocus();
        return;
    }

    // The date is accepted: the grid is reached with Tab, the date is frozen.
    nuovoAnno_ = esito.nuovoAnno;
    dataAccettata_ = true;
    for (QLineEdit *box : text1_)
        box->setFocusPolicy(Qt::TabFocus);
    command1_->setEnabled(false);
    Text1(1)->setFocus();
    for (QLineEdit *box : text2_) {
        box->deselect();
        box->setFocusPolicy(Qt::NoFocus);
        box->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        QPalette p = box->palette();
        p.setColor(QPalette::Base, kGiallo);
        box->setPalette(p);
    }
    aggiornaArchivia();
}

void Form01::Command2_Click()
{
    // Once a number has been entered or pasted, leaving needs confirmation; an answer of 1 keeps
    // the window open.
    if (inserimentoInCorso_) {
        if (domanda(this, {QString(), QStringLiteral("Si desidera annullare l'inserimento della estrazione?"), QString()},
                    {QStringLiteral("SI"), QStringLiteral("NO")}) == 1)
            return;
    }
    done(QDialog::Rejected);
}

// Esc and the title-bar close button go through the same question as FINE.
void Form01::reject()
{
    Command2_Click();
}

// Whether or not the button is enabled, the grid is checked again before writing. The date is
// stored as dd/MM/yyyy with the numbers in box order. `messaggioArchiviazione` supplies up to
// three lines when archiving fails. After success `archiviata_` keeps ARCHIVIA disabled until
// NUOVO INSERIMENTO runs `Form_Load`.
void Form01::Command3_Click()
{
    if (!command3_->isEnabled())
        return;
    if (!controllaGrigliaCompleta()) {
        avviso(this, QStringLiteral("Archiviazione non eseguita."), QStringLiteral("Controllare i numeri evidenziati in rosso."));
        return;
    }
    ParametriArchiviazione parametri;
    parametri.data = dataNuovaEstrazione_.toString(QStringLiteral("dd/MM/yyyy"));
    const GrigliaNumeri valori = valoriGriglia();
    std::copy(valori.begin(), valori.end(), parametri.numeri.begin());
    const EsitoArchiviazione esito = archiviaEstrazione(cartella_, parametri);
    if (!esito.ok()) {
        const QStringList righe = messaggioArchiviazione(esito);
        avviso(this, righe.value(0), righe.value(1), righe.value(2));
        return;
    }
    archiviata_ = true;
    nuovoAnno_ = false;
    aggiornaArchivia();
    if (aggiornaCaption_)
        aggiornaCaption_();
    repaint();
    inserimentoInCorso_ = false;
    svuotaAppunti();
    richTextBox1_->clear();
}

// A blank clipboard gets a notice that tells an image apart from nothing at all. Otherwise the
// text is shown and written to the paste file through `scriviEstrazioneIncollata`; the grid is not
// touched until TRASFERISCI reads that file.
void Form01::RichTextBox1_Click()
{
    const QClipboard *appunti = QGuiApplication::clipboard();
    const QMimeData *dati = appunti ? appunti->mimeData() : nullptr;
    const QString testo = dati && dati->hasText() ? dati->text() : QString();
    if (testo.trimmed().isEmpty()) {
        if (dati && dati->hasImage())
            avviso(this, QStringLiteral("Gli appunti contengono un'immagine, non il testo di un'estrazione."),
                   QStringLiteral("Selezionare l'estrazione dal sito e copiarla come testo."));
        else
            avviso(this, QStringLiteral("Gli appunti sono vuoti: non c'è alcun testo da incollare."),
                   QStringLiteral("Selezionare l'estrazione dal sito e copiarla prima di incollarla."));
        return;
    }
    richTextBox1_->setPlainText(testo);
    if (const EsitoScrittura scritto = scriviEstrazioneIncollata(cartella_, testo); !scritto)
        avviso(this, QStringLiteral("Impossibile scrivere il file ") + FileEstrazioneIncollata + QStringLiteral("."),
               testoCausa(scritto));
}

// Each parsed number is written into its box, so the change rule of `casellaCambiata` runs. A box
// it empties is marked red and counted as refused; the others turn blue with aligned text.
void Form01::Command7_Click()
{
    const std::optional<QStringList> righe = leggiFileEstrazioneIncollata(cartella_);
    if (!righe) {
        avviso(this, QStringLiteral("Nessuna estrazione da trasferire sulla griglia."),
               QStringLiteral("Copiare l'estrazione dal sito, poi cliccare nella casella sottostante per incollarla."));
        return;
    }
    const EsitoIncolla esito = leggiEstrazioneIncollata(*righe);
    std::vector<int> rifiutati;
    for (const NumeroIncollato &n : esito.numeri) {
        QLineEdit *box = Text1(n.casella);
        box->setText(n.testo); // the Change rule runs
        if (box->text().isEmpty()) {
            coloraCasella(n.casella, kRosso, kBianco, false);
            rifiutati.push_back(n.casella);
        } else {
            coloraCasella(n.casella, kBlu, kBianco, false);
            box->setText(testoCasellaAllineato(box->text()));
        }
    }
    // A parse that stopped early gets its own notice, and the paste box is cleared so that stale
    // text is not taken for the current draw.
    if (esito.arresto != EsitoIncolla::Nessuno) {
        const QStringList r = esito.avviso();
        avviso(this, r.value(0), r.value(1), r.value(2));
        richTextBox1_->clear();
    }

    // The grid counts as not ready until it is checked. That check runs only when the paste found
    // every number and none was refused; an incomplete paste without a stop reason reports how
    // many numbers were found.
    grigliaPronta_ = false;
    if (esito.completa() && !rifiutati.empty()) {
        avviso(this, QStringLiteral("Operazione di copia-incolla da verificare."),
               QStringLiteral("Le caselle in rosso hanno ricevuto numeri non validi e sono rimaste vuote."),
               QStringLiteral("Correggerle o ripetere l'operazione!"));
    } else if (esito.completa()) {
        if (!controllaGrigliaCompleta())
            avviso(this, QStringLiteral("Operazione di copia-incolla da verificare."),
                   QStringLiteral("Controllare i numeri evidenziati in rosso."));
    } else if (esito.arresto == EsitoIncolla::Nessuno) {
        avviso(this, QStringLiteral("Operazione di copia-incolla incompleta."),
               QStringLiteral("Sono stati trovati %1 numeri sui 55 dell'estrazione.").arg(esito.contatore),
               QStringLiteral("Ripetere l'operazione!"));
    }
    frame3_->setVisible(grigliaPronta_);
    aggiornaArchivia();
    // The paste file is deleted once it has been used, so a second TRASFERISCI reports that there
    // is nothing to transfer.
    inserimentoInCorso_ = true;
    eliminaEstrazioneIncollata(cartella_);

    // The comparison is against the last draw read by `Form_Load`; with an empty archive it is
    // skipped.
    if (numeroEstrazioni_ > 0 && estrazioneGiaPresente(valoriGriglia(), ultima_)) {
        avviso(this, QString(), QStringLiteral("Estrazione già presente in archivio....."),
               QStringLiteral("Verificare il corretto inserimento dei dati!!"));
        svuotaAppunti();
        richTextBox1_->clear();
    }
}

// The historical number shown in the last-draw frame is stored as the draw to display. The view
// window opens only when `impostazioniScritte` confirms the write.
void Form01::Command9_Click()
{
    RecordOpzioni record;
    record.i[0] = static_cast<int16_t>(valoreNumerico(Label3(5)->text()));
    if (!impostazioniScritte(this, Impostazioni(cartella_).scrivi(Impostazioni::EstrazioneDaVisualizzare, record)))
        return;
    registroFinestre().apri(Finestra::Form05, this, cartella_);
}

// Starts a new insertion: the paste file and the clipboard are emptied, then `Form_Load` rereads
// the last draw and resets every flag and box.
void Form01::Label10_Click()
{
    eliminaEstrazioneIncollata(cartella_);
    svuotaAppunti();
    Form_Load();
}

// Opens the auto-dating options over this window. The ON/OFF label and the proposed date are
// worked out in `Form_Load`.
void Form01::Label5_Click()
{
    registroFinestre().apri(Finestra::Form15, this, cartella_);
}

} // namespace karvel
