/*
 * Builds the two-tab options window, loads both settings records into its controls at
 * construction, and writes a record back only when the apply button of its tab is pressed. The
 * dating tab couples its manual/automatic radio pair to the weekday frame, which is visible only
 * in automatic mode; the checks tab holds the two input checks. Both apply slots build a plain
 * value from the controls, turn it into a record with recordDatazione or recordControlli, and hand
 * the write result to scrittura, which warns when the write failed. Both FINE buttons only accept
 * the dialog.
 */
#include "Form15.h"
#include "widgets/Controlli.h"

#include "core/Impostazioni.h"
#include "shell/motore/OpzioniDatazione.h"
#include "widgets/Form04.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace karvel
{

namespace
{

// Window background colour, applied through the palette together with autoFillBackground so the
// dialog area itself is painted in it.
const QColor GrigioFinestra = colori::GrigioChiaro;

// Read-only help box used on both tabs; with no focus policy, Tab and the space bar never land in
// it and stay on the checkboxes and buttons. The pale yellow base sets it apart from the grey
// window, and the fixed minimum height keeps a few lines visible.
QPlainTextEdit *testoAiuto(const QString &testo, QWidget *parent)
{
    auto *t = new QPlainTextEdit(testo, parent);
    t->setReadOnly(true);
    t->setFocusPolicy(Qt::NoFocus);
    t->setFont(QFont(FamigliaTesto, 9));
    t->setMinimumHeight(92);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette p = t->palette();
    p.setColor(QPalette::Base, QColor(255, 255, 225));
    t->setPalette(p);
    return t;
}

// Every command button of the window is made here, so APPLICA and FINE on both tabs come out of
// pulsanteComando with the same 110 and 30 arguments.
QPushButton *pulsante(const QString &caption, QWidget *parent)
{
    return pulsanteComando(caption, parent, 110, 30);
}

} // namespace

Form15::Form15(const CartellaProgramma &cartella, QWidget *parent) : QDialog(parent), cartella_(cartella)
{
    setWindowTitle(QStringLiteral("Opzioni."));
    setModal(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, GrigioFinestra);
    setPalette(pal);
    setFont(QFont(FamigliaTesto, 9));
    // Group titles and the weekday heading use this bold copy of the window font.
    QFont grassetto = font();
    grassetto.setBold(true);

    schede_ = new QTabWidget(this);
    schede_->setObjectName(QStringLiteral("SSTab1"));

    // Tab "Datazione automatica".
    auto *pagina1 = new QWidget;
    auto *v1 = new QVBoxLayout(pagina1);
    v1->setContentsMargins(14, 14, 14, 12);
    v1->setSpacing(10);

    auto *frame3 = new QGroupBox(QStringLiteral("Datazione delle estrazioni:"), pagina1);
    frame3->setObjectName(QStringLiteral("Frame3"));
    frame3->setFont(grassetto);
    auto *h3 = new QHBoxLayout(frame3);
    h3->setContentsMargins(14, 8, 14, 8);
    // Both radio buttons have frame3 as parent, so Qt's auto-exclusivity keeps at most one
    // checked; index 0 is manual and 1 automatic, the order Option1 uses.
    const char *captionOpzioni[2] = {"Datazione manuale", "Datazione automatica"};
    for (std::size_t i = 0; i < 2; ++i) {
        opzione_[i] = new QRadioButton(QString::fromLatin1(captionOpzioni[i]), frame3);
        opzione_[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        // Children inherit the bold font of their group box unless given the plain window font
        // again, as here and for the two checkboxes below.
        opzione_[i]->setFont(font());
        h3->addWidget(opzione_[i]);
    }
    h3->addStretch();
    v1->addWidget(frame3);

    frameGiorni_ = new QGroupBox(pagina1);
    frameGiorni_->setObjectName(QStringLiteral("Frame1"));
    auto *g1 = new QGridLayout(frameGiorni_);
    g1->setContentsMargins(14, 10, 14, 10);
    g1->setHorizontalSpacing(10);
    auto *titoloGiorni = new QLabel(QStringLiteral("Giorni della settimana:"), frameGiorni_);
    titoloGiorni->setObjectName(QStringLiteral("Label1_1"));
    titoloGiorni->setFont(grassetto);
    g1->addWidget(titoloGiorni, 0, 0, 1, 7);
    // Element 0 is an empty placeholder so that day number d indexes its name directly, as it
    // indexes giorno_; day d goes to grid column d - 1, and the heading spans all seven columns of
    // row 0.
    const char *nomiGiorni[8] = {"", "Domenica", "Lunedi", "Martedi", "Mercoledi", "Giovedi", "Venerdi", "Sabato"};
    for (int d = PrimoGiornoSettimana; d <= UltimoGiornoSettimana; ++d) {
        auto *nome = new QLabel(QString::fromLatin1(nomiGiorni[d]), frameGiorni_);
        // Label1_1 is the heading, so day names are numbered d + 1: day 1 becomes Label1_2 while
        // its checkbox is Check1_1.
        nome->setObjectName(QStringLiteral("Label1_%1").arg(d + 1));
        nome->setAlignment(Qt::AlignCenter);
        auto *casella = new QCheckBox(frameGiorni_);
        casella->setObjectName(QStringLiteral("Check1_%1").arg(d));
        // The checkboxes have no caption, so the accessible name and the buddy link tie each one
        // to its day name.
        casella->setAccessibleName(nome->text());
        nome->setBuddy(casella);
        giorno_[static_cast<std::size_t>(d)] = casella;
        g1->addWidget(nome, 1, d - 1, Qt::AlignHCenter);
        g1->addWidget(casella, 2, d - 1, Qt::AlignHCenter);
    }
    // The frame keeps its place while hidden, so the page does not jump.
    QSizePolicy sp = frameGiorni_->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    frameGiorni_->setSizePolicy(sp);
    v1->addWidget(frameGiorni_);

    aiuto_[0] = testoAiuto(
        QStringLiteral("Selezionare, cliccando con il mouse o utilizzando la barra spaziatrice, il giorno o i giorni della "
                       "settimana in cui vengono effettuate le estrazioni; in questo modo la data delle estrazioni verrà "
                       "messa in automatico, quindi non serve digitarla.\n"
                       "Qualora l'estrazione avvenga in un giorno diverso da quello prestabilito è comunque possibile "
                       "intervenire manualmente digitando quella corretta."),
        pagina1);
    aiuto_[0]->setObjectName(QStringLiteral("Text1_0"));
    // Stretch factor 1 gives the help box any extra height of the page, leaving frames and buttons
    // at their natural size.
    v1->addWidget(aiuto_[0], 1);

    auto *b1 = new QHBoxLayout;
    b1->addStretch();
    applicaDatazione_ = pulsante(QStringLiteral("&APPLICA"), pagina1);
    applicaDatazione_->setObjectName(QStringLiteral("Command1"));
    fine_[0] = pulsante(QStringLiteral("&FINE"), pagina1);
    fine_[0]->setObjectName(QStringLiteral("Command2_0"));
    b1->addWidget(applicaDatazione_);
    b1->addWidget(fine_[0]);
    v1->addLayout(b1);
    schede_->addTab(pagina1, QStringLiteral("Datazione automatica"));

    // Tab "Controllo estrazioni".
    auto *pagina2 = new QWidget;
    auto *v2 = new QVBoxLayout(pagina2);
    v2->setContentsMargins(14, 14, 14, 12);
    v2->setSpacing(10);
    auto *frame4 = new QGroupBox(QStringLiteral("Controllo validità estrazione:"), pagina2);
    frame4->setObjectName(QStringLiteral("Frame4"));
    frame4->setFont(grassetto);
    auto *v4 = new QVBoxLayout(frame4);
    v4->setContentsMargins(14, 8, 14, 8);
    controlloDoppi_ = new QCheckBox(QStringLiteral("Controllo numeri doppi nella stessa ruota"), frame4);
    controlloDoppi_->setObjectName(QStringLiteral("Check3"));
    controlloDoppi_->setFont(font());
    controlloZeri_ = new QCheckBox(QStringLiteral("Controllo numeri uguali a zero"), frame4);
    controlloZeri_->setObjectName(QStringLiteral("Check4"));
    controlloZeri_->setFont(font());
    v4->addWidget(controlloDoppi_);
    v4->addWidget(controlloZeri_);
    v2->addWidget(frame4);
    aiuto_[1] = testoAiuto(
        QStringLiteral("Nel caso di inserimento manuale delle estrazioni, il programma controlla che il testo inserito "
                       "contenga solo numeri diversi da zero e non doppi all'interno della stessa ruota di estrazione.\n"
                       "E' comunque possibile disabilitare questi controlli deselezionandoli."),
        pagina2);
    aiuto_[1]->setObjectName(QStringLiteral("Text1_1"));
    v2->addWidget(aiuto_[1], 1);
    auto *b2 = new QHBoxLayout;
    b2->addStretch();
    applicaControlli_ = pulsante(QStringLiteral("APPLICA"), pagina2);
    applicaControlli_->setObjectName(QStringLiteral("Command4"));
    fine_[1] = pulsante(QStringLiteral("&FINE"), pagina2);
    fine_[1]->setObjectName(QStringLiteral("Command2_1"));
    b2->addWidget(applicaControlli_);
    b2->addWidget(fine_[1]);
    v2->addLayout(b2);
    schede_->addTab(pagina2, QStringLiteral("Controllo estrazioni"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(schede_);

    // The weekday frame follows the automatic button: checking it emits toggled(true) and shows
    // the frame, checking manual unchecks it and hides the frame.
    connect(opzione_[1], &QRadioButton::toggled, frameGiorni_, &QWidget::setVisible);
    connect(applicaDatazione_, &QPushButton::clicked, this, &Form15::applicaDatazione);
    connect(applicaControlli_, &QPushButton::clicked, this, &Form15::applicaControlli);
    for (QPushButton *b : fine_)
        connect(b, &QPushButton::clicked, this, &QDialog::accept);

    // Called after the connections, so setting the radio buttons while loading already moves the
    // frame.
    caricaImpostazioni();
    schede_->setCurrentIndex(0);
    resize(620, 370);
}

void Form15::caricaImpostazioni()
{
    const Impostazioni impostazioni(cartella_);
    // The day checkboxes are filled even in manual mode, so stored days reappear when the user
    // switches to automatic.
    const SceltaDatazione datazione = datazioneDaRecord(impostazioni.leggi(Impostazioni::DatazioneAutomatica));
    for (int d = PrimoGiornoSettimana; d <= UltimoGiornoSettimana; ++d)
        Check1(d)->setChecked(datazione.giorno(d));
    Option1(datazione.automatica ? 1 : 0)->setChecked(true);
    // Set explicitly because the connection alone may not fire: when manual gets checked, the
    // automatic button can stay unchecked throughout, no toggled signal reaches the frame, and it
    // would keep its initial visible state.
    frameGiorni_->setVisible(datazione.automatica);

    const SceltaControlli controlli = controlliDaRecord(impostazioni.leggi(Impostazioni::ControlliInserimento));
    controlloDoppi_->setChecked(controlli.numeriDoppi);
    controlloZeri_->setChecked(controlli.numeriZero);
}

void Form15::applicaDatazione()
{
    SceltaDatazione scelta;
    // Counts as automatic whenever manual is not checked; the days are stored whatever the mode,
    // so a later switch to automatic finds them.
    scelta.automatica = !Option1(0)->isChecked();
    for (int d = PrimoGiornoSettimana; d <= UltimoGiornoSettimana; ++d)
        scelta.giorni[static_cast<std::size_t>(d)] = Check1(d)->isChecked();
    // A fresh Impostazioni on the program folder performs the write; its result goes to scrittura
    // so a failure is reported at once.
    scrittura(Impostazioni(cartella_).scrivi(Impostazioni::DatazioneAutomatica, recordDatazione(scelta)));
}

void Form15::applicaControlli()
{
    // Brace order follows SceltaControlli: numeri doppi first, then numeri zero, the two fields
    // caricaImpostazioni reads back into the same checkboxes.
    const SceltaControlli controlli{controlloDoppi_->isChecked(), controlloZeri_->isChecked()};
    scrittura(Impostazioni(cartella_).scrivi(Impostazioni::ControlliInserimento, recordControlli(controlli)));
}

// An EsitoScrittura testing false means the write failed; the warning names the options file by
// its native path and adds the cause text from testoCausa. A successful write shows nothing.
void Form15::scrittura(const EsitoScrittura &esito)
{
    // A choice that could not be stored must not look applied.
    if (!esito)
        avviso(this, QStringLiteral("Impossibile salvare le opzioni nel file:"),
               QDir::toNativeSeparators(cartella_.percorso(CartellaProgramma::Opzioni)), testoCausa(esito));
}

} // namespace karvel
