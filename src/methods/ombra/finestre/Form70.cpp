/*
 * The OMBRA method window. It adds parameter controls to FinestraMetodo: the two wheels to play,
 * the monthly draw to start from, the minimum success percentage, an administrator-only draw count
 * and test switches. It also adds a result view, a test view and a lists panel on the right.
 * preparaRicerca copies the parameters into a job that runs eseguiRicercaOmbra and fills a shared
 * Corsa. mostraRisultato then moves a completed result into risultato_ and fills the lists, labels
 * and grids. The list selection handlers redraw the detail and verification grids from risultato_.
 */
#include "Form70.h"

#include "GrigliaColpi.h"
#include "core/FileSicuro.h"
#include "core/FileTesto.h"
#include "core/ValoreNumerico.h"
#include "methods/common/motore/ReportMetodo.h"
#include "methods/common/motore/RigaCaso.h"
#include "methods/common/motore/Trasformazioni.h"
#include "methods/ombra/motore/ReportOmbra.h"
#include "methods/ombra/motore/RicercaOmbra.h"
#include "widgets/Colori.h"
#include "widgets/Controlli.h"
#include "widgets/Convenzioni.h"
#include "widgets/CorniceFinestra.h"
#include "widgets/Form04.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace karvel
{

namespace
{

// The base configuration of the OMBRA method, with the engine switched on and its own captions for
// the month and colpi controls.
ConfigurazioneFinestraMetodo configurazioneOmbra()
{
    ConfigurazioneFinestraMetodo c = configurazioneBase(Metodo::Ombra);
    c.ricostruisciIndice = false; // rebuilt at every search, up to the draw count
    c.motore = true;
    c.titoloMesi = QStringLiteral("Numero mesi da considerare:");
    c.titoloColpi = QStringLiteral("Numero colpi:");
    c.testoColpi = QStringLiteral("Quanti colpi da considerare:");
    // Side by side, so that the parameters stand whole on a 1366x768 screen.
    c.colpiAccantoAiMesi = true;
    return c;
}

// A bold red value label, used for the read-outs of the detail and verification panels.
QLabel *valoreRosso(QWidget *parent, const QString &testo)
{
    auto *l = new QLabel(testo, parent);
    l->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0); font-weight: bold;"));
    return l;
}

// The trace file, written as its lines come (Windows-1252, CR LF). The file is
// created at the first line, or empty when the search ends without any.
class ScritturaTraccia
{
public:
    explicit ScritturaTraccia(const QString &percorso) : percorso_(percorso) {}
    // Each line is converted by rigaWindows and ended with CR LF. The buffer is written out once
    // it passes 1 MiB (1 << 20 bytes), so a long trace does not stay whole in memory.
    void riga(const QString &testo)
    {
        buffer_ += rigaWindows(testo);
        buffer_ += "\r\n";
        if (buffer_.size() > (1 << 20))
            svuota();
    }
    // Writes what is left and returns false if the open or any write failed.
    bool chiudi()
    {
        svuota();
        file_.close();
        return !errore_;
    }

private:
    // The file is opened only at the first flush, with Truncate, so closing after no lines still
    // leaves an empty file. Once errore_ is set, later buffers are dropped unwritten.
    void svuota()
    {
        if (!aperto_) {
            aperto_ = true;
            errore_ = !apriSenzaLink(file_, percorso_, QIODevice::WriteOnly | QIODevice::Truncate);
        }
        // A short write counts as a failure, just like a failed open.
        if (!errore_ && file_.write(buffer_) != buffer_.size())
            errore_ = true;
        buffer_.clear();
    }
    QString percorso_;
    QFile file_;
    QByteArray buffer_;
    bool aperto_ = false;
    bool errore_ = false;
};

} // namespace

// What one search leaves for the window, written by the work's thread.
struct Form70::Corsa {
    RisultatoOmbra risultato;
    // Both flags start true, so a search that skips the index rebuild or the trace reports no
    // failure for it.
    bool indiceScritto = true;
    bool tracciaScritta = true;
};

// The parameters are built before the results, and CaricaCombo3 runs last because it needs combo3_
// and the month combo. text1_ starts with the archive size, and it and its row are shown only to
// the administrator.
Form70::Form70(const CartellaProgramma &cartella, QWidget *parent)
    : FinestraMetodo(cartella, configurazioneOmbra(), parent), opzioni_(OpzioniOmbra::leggi(cartella))
{
    costruisciParametri();
    costruisciRisultati();
    CaricaCombo3();

    text1_->setText(QString::number(archivio()->size()));
    text1_->setVisible(amministratore());
    text1_->parentWidget()->setVisible(amministratore());
    for (QWidget *w : {static_cast<QWidget *>(check2_), static_cast<QWidget *>(check3_), static_cast<QWidget *>(frame7_)})
        w->setVisible(opzioni_.controlliTest);
    // Command6(0) shows and hides the lists panel.
    QObject::disconnect(Command6(0), static_cast<const char *>(nullptr), Frame1Shadow(), static_cast<const char *>(nullptr));
    Command6(0)->setText(QStringLiteral("Liste"));
    Command6(0)->setVisible(opzioni_.controlliTest);
    connect(Command6(0), &QPushButton::clicked, this, [this] { frame11_->setVisible(frame11_->isHidden()); });
    // Taller where the screen has the room: the play list then shows its ten lines.
    dimensionaFinestra(this, QSize(1260, 760));
}

void Form70::costruisciParametri()
{
    QVBoxLayout *area = areaParametri();
    QWidget *genitore = comboMesi()->parentWidget();

    auto *ruote = new QGroupBox(QStringLiteral("&Ruote su cui effettuare le giocate:"), genitore);
    auto *gr = new QGridLayout(ruote);
    gr->setVerticalSpacing(1); // as close as the draws of the month below
    gr->addWidget(new QLabel(QStringLiteral("Selezionare DUE ruote su cui effettuare le previsioni delle giocate"), ruote), 0, 0,
                  1, 4);
    // check1_ is indexed from 1 and placed four per row: w = 5 goes to row 2, column 0.
    for (int w = 1; w <= NumeroRuote; ++w) {
        check1_[static_cast<std::size_t>(w)] = new QCheckBox(NomiRuote(w, FormaNomiRuote::Dieci).trimmed(), ruote);
        gr->addWidget(check1_[static_cast<std::size_t>(w)], 1 + (w - 1) / 4, (w - 1) % 4);
    }
    area->addWidget(ruote);

    auto *scelta = new QGroupBox(QStringLiteral("&Selezionare l'estrazione da analizzare:"), genitore);
    auto *gs = new QGridLayout(scelta);
    gs->setVerticalSpacing(1);
    gs->addWidget(new QLabel(QStringLiteral("Selezionare l'estrazione mensile da cui iniziare ad effettuare la ricerca"), scelta),
                  0, 0, 1, 3);
    auto *gruppo = new QButtonGroup(this);
    // option1_ is indexed by k from 1, six per column: k = 7 goes to row 1, column 1. Only a click
    // stores k in estrazioneScelta_.
    for (int k = 1; k <= EstrazioneUltima; ++k) {
        auto *o = new QRadioButton(captionEstrazioneScelta(k), scelta);
        option1_[static_cast<std::size_t>(k)] = o;
        gruppo->addButton(o, k);
        gs->addWidget(o, 1 + (k - 1) % 6, (k - 1) / 6);
        connect(o, &QRadioButton::clicked, this, [this, k] { estrazioneScelta_ = k; });
    }
    option1_[1]->setChecked(true);
    area->addWidget(scelta);

    auto *esito = new QGroupBox(QStringLiteral("Percentuale di esito positivo:"), genitore);
    auto *ge = new QHBoxLayout(esito);
    const QMargins margini = ge->contentsMargins();
    ge->setContentsMargins(margini.left(), 4, margini.right(), 4); // one line: no room above and below it
    ge->addWidget(new QLabel(QStringLiteral("Percentuale minima di esito positivo:"), esito));
    combo3_ = new QComboBox(esito);
    combo3_->setObjectName(QStringLiteral("Combo3"));
    // The combo is editable without inserting, so a typed percentage is read as text by
    // SogliaOmbra::leggi and the list keeps only the computed choices.
    combo3_->setEditable(true);
    combo3_->setInsertPolicy(QComboBox::NoInsert);
    combo3_->setFont(listaGioco()->font());
    EvidenziaFocus(combo3_);
    ge->addWidget(combo3_);
    ge->addStretch(1);
    area->addWidget(esito);

    // The draw count, administrator only: on the line of the archive caption
    // it goes with, so that the parameters stand whole on a 1366x768 screen.
    auto *riga = new QWidget(this);
    auto *gt = new QHBoxLayout(riga);
    gt->setContentsMargins(0, 0, 0, 0);
    gt->addWidget(new QLabel(QStringLiteral("Estrazioni in archivio:"), riga));
    text1_ = new QLineEdit(riga);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setMaximumWidth(80);
    // Accepts only digits, since the count is read with valoreNumerico when the search starts.
    FiltroSoloCifre(text1_);
    EvidenziaFocus(text1_);
    gt->addWidget(text1_);
    rigaArchivio()->addWidget(riga);
    rigaArchivio()->addStretch(1);

    // The test switches.
    auto *test = new QHBoxLayout;
    check2_ = new QCheckBox(QStringLiteral("Abilita file di log"), genitore);
    check3_ = new QCheckBox(QStringLiteral("Mostra dettagli"), genitore);
    frame7_ = new QGroupBox(QStringLiteral("Visualizza test"), genitore);
    auto *g7 = new QHBoxLayout(frame7_);
    // option2_ is indexed by the answer: 1 is "Si" (test view), 0 is "No" (result view).
    option2_[1] = new QRadioButton(QStringLiteral("Si"), frame7_);
    option2_[0] = new QRadioButton(QStringLiteral("No"), frame7_);
    option2_[0]->setChecked(true);
    g7->addWidget(option2_[1]);
    g7->addWidget(option2_[0]);
    test->addWidget(check2_);
    test->addWidget(check3_);
    test->addWidget(frame7_);
    test->addStretch(1);
    area->addLayout(test);

    // The threshold choices depend on the month count, so they are reloaded when its text changes
    // and, through the event filter, when its editor loses focus.
    connect(comboMesi(), &QComboBox::currentTextChanged, this, [this] { CaricaCombo3(); });
    comboMesi()->lineEdit()->installEventFilter(this);
    connect(check2_, &QCheckBox::toggled, this, [this](bool spuntata) { fileLog_ = spuntata ? 1 : 0; });
    // Only a check copies List4, List5 and List6 into the panel and shows their counts; an uncheck
    // leaves the copies as they are.
    connect(check3_, &QCheckBox::toggled, this, [this](bool spuntata) {
        if (!spuntata)
            return;
        riempiLista(list10_, List4());
        riempiLista(list11_, List5());
        riempiLista(list12_, List6());
        conteggiCopie_[0]->setText(QString::number(list10_->count()));
        conteggiCopie_[1]->setText(QString::number(list11_->count()));
        conteggiCopie_[2]->setText(QString::number(list12_->count()));
    });
    connect(option2_[1], &QRadioButton::clicked, this, [this] { mostraVistaTest(true); });
    connect(option2_[0], &QRadioButton::clicked, this, [this] { mostraVistaTest(false); });
}

void Form70::costruisciRisultati()
{
    // The parameters and the play list stay on the left; the views go on the right.
    QVBoxLayout *destra = colonnaDestra();
    const QFont fisso = listaGioco()->font();
    // Every list and header uses the play list's font, so their fixed columns line up with each
    // other.
    auto nuovaLista = [&fisso](QWidget *parent) {
        auto *l = new QListWidget(parent);
        l->setFont(fisso);
        l->setUniformItemSizes(true);
        return l;
    };
    auto intestazione = [&fisso](const QString &testo, QWidget *parent) {
        auto *l = new QLabel(testo, parent);
        l->setFont(fisso);
        return l;
    };

    // Result view.
    frame6_ = new QWidget(this);
    frame6_->setObjectName(QStringLiteral("Frame6"));
    auto *v6 = new QVBoxLayout(frame6_);
    v6->setContentsMargins(0, 0, 0, 0);
    label4_ = new QLabel(frame6_);
    label4_->setWordWrap(true);
    label4_->setMinimumHeight(40);
    impostaSfondo(label4_, QColor(128, 255, 128));
    label2_ = new QLabel(frame6_);
    label2_->setStyleSheet(QStringLiteral("font-weight: bold;"));
    label23_ = new QLabel(
        QStringLiteral("Selezionare le due ruote e l'estrazione da analizzare (prima, seconda, terza,... ultima). "), frame6_);
    label23_->setWordWrap(true);
    v6->addWidget(label4_);
    v6->addWidget(label2_);
    v6->addWidget(label23_);
    auto *frame8 = new QGroupBox(QStringLiteral("Verifica casistiche precedenti:"), frame6_);
    auto *g8 = new QGridLayout(frame8);
    g8->addWidget(intestazione(QStringLiteral("Caso  Nr  Data estr."), frame8), 0, 0);
    list8_ = nuovaLista(frame8);
    list8_->setObjectName(QStringLiteral("List8"));
    impostaSfondo(list8_, QColor(255, 255, 192));
    list8_->setMinimumWidth(QFontMetrics(fisso).horizontalAdvance(QString(24, QLatin1Char('0'))));
    g8->addWidget(list8_, 1, 0, 2, 1);
    auto *estratti = new QHBoxLayout;
    // Each caption goes with a label22_ index: 1 and 2 are the pair's numbers, 0 the storico and 3
    // the date. CaricaFrames9 reads 0, 1 and 2 back.
    const std::pair<const char *, int> verificati[] = {{"Estratto:", 1}, {"Estratto:", 2}, {"Estrazione:", 0}, {"del:", 3}};
    for (const auto &[caption, indice] : verificati) {
        estratti->addWidget(new QLabel(QString::fromLatin1(caption), frame8));
        label22_[static_cast<std::size_t>(indice)] =
            valoreRosso(frame8, indice == 3 ? QStringLiteral("00/00/0000") : QStringLiteral("0"));
        estratti->addWidget(label22_[static_cast<std::size_t>(indice)]);
    }
    estratti->addStretch(1);
    g8->addLayout(estratti, 0, 1, 1, 2);
    // The verification grids are built with the second argument false, the detail grids in the
    // test view with true.
    for (int i = 0; i < 2; ++i) {
        frame9_[static_cast<std::size_t>(i)] = new GrigliaColpi(fisso, false, frame8);
        g8->addWidget(frame9_[static_cast<std::size_t>(i)], 1, 1 + i);
    }
    g8->setRowStretch(2, 1);
    v6->addWidget(frame8, 1);
    destra->addWidget(frame6_, 1);

    // Test view.
    frame5_ = new QWidget(this);
    frame5_->setObjectName(QStringLiteral("Frame5"));
    auto *h5 = new QHBoxLayout(frame5_);
    h5->setContentsMargins(0, 0, 0, 0);
    auto *sinistra5 = new QVBoxLayout;
    sinistra5->addWidget(intestazione(QStringLiteral("Ruota     Pos Incr  Esito   %"), frame5_));
    list3_ = nuovaLista(frame5_);
    list3_->setObjectName(QStringLiteral("List3"));
    list3_->setMinimumWidth(QFontMetrics(fisso).horizontalAdvance(QString(30, QLatin1Char('0'))));
    sinistra5->addWidget(list3_, 2);
    label5_ = new QLabel(QStringLiteral("Casi possibili:"), frame5_);
    sinistra5->addWidget(label5_);
    sinistra5->addWidget(new QLabel(QStringLiteral("Mesi analizzati:"), frame5_));
    sinistra5->addWidget(intestazione(QStringLiteral("Caso  Nr  Data estr."), frame5_));
    list1_ = nuovaLista(frame5_);
    list1_->setObjectName(QStringLiteral("List1"));
    sinistra5->addWidget(list1_, 1);
    h5->addLayout(sinistra5);
    auto *frame1 = new QGroupBox(frame5_);
    auto *g1 = new QGridLayout(frame1);
    // label7_ collects the detail read-outs: 0 storico, 1 wheel, 2 position, 3 increment, 4 date,
    // 5 number and 6 the partner value placed without a caption.
    auto etichettaValore = [&](int riga, int colonna, const QString &testo, int indice) {
        g1->addWidget(new QLabel(testo, frame1), riga, colonna);
        label7_[static_cast<std::size_t>(indice)] = valoreRosso(frame1, QStringLiteral("-"));
        g1->addWidget(label7_[static_cast<std::size_t>(indice)], riga, colonna + 1);
    };
    etichettaValore(0, 0, QStringLiteral("Ruota:"), 1);
    etichettaValore(0, 2, QStringLiteral("Posizione:"), 2);
    etichettaValore(0, 4, QStringLiteral("Incremento:"), 3);
    etichettaValore(1, 0, QStringLiteral("Numeri in gioco:"), 5);
    label7_[6] = valoreRosso(frame1, QStringLiteral("0"));
    g1->addWidget(label7_[6], 1, 2);
    etichettaValore(2, 0, QStringLiteral("Estrazione:"), 0);
    etichettaValore(2, 2, QStringLiteral("del:"), 4);
    label16_ = valoreRosso(frame1, QStringLiteral("0"));
    g1->addWidget(label16_, 3, 0);
    g1->addWidget(new QLabel(QStringLiteral("estratti."), frame1), 3, 1);
    auto *cinque = new QHBoxLayout;
    // label11_ is indexed 1 to 5, one per extracted position; CaricaFrames3 highlights the rule's
    // position in yellow.
    for (int p = 1; p <= 5; ++p) {
        auto *l = new QLabel(QStringLiteral("0"), frame1);
        l->setFont(fisso);
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Panel);
        l->setMinimumWidth(QFontMetrics(fisso).horizontalAdvance(QStringLiteral("9000")));
        impostaSfondo(l, colori::Bianco);
        label11_[static_cast<std::size_t>(p)] = l;
        cinque->addWidget(l);
    }
    cinque->addStretch(1);
    g1->addLayout(cinque, 3, 2, 1, 4);
    auto *griglie = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        frame3_[static_cast<std::size_t>(i)] = new GrigliaColpi(fisso, true, frame1);
        griglie->addWidget(frame3_[static_cast<std::size_t>(i)]);
    }
    g1->addLayout(griglie, 4, 0, 1, 6);
    g1->setRowStretch(5, 1);
    h5->addWidget(frame1, 1);
    frame5_->hide();
    destra->addWidget(frame5_, 1);

    // Lists panel.
    frame11_ = new QGroupBox(this);
    frame11_->setObjectName(QStringLiteral("Frame11"));
    auto *g11 = new QGridLayout(frame11_);
    // The list is taken by reference to a pointer, so the new widget is stored straight into the
    // member passed.
    auto colonna = [&](int c, const QString &titolo, QListWidget *&lista) {
        g11->addWidget(new QLabel(titolo, frame11_), 0, c);
        lista = nuovaLista(frame11_);
        g11->addWidget(lista, 1, c);
    };
    colonna(0, QStringLiteral("List9"), list9_);
    colonna(1, QStringLiteral("List2"), list2_);
    colonna(2, QStringLiteral("Contenuto di LIST4:"), list10_);
    colonna(3, QStringLiteral("Contenuto di LIST5:"), list11_);
    colonna(4, QStringLiteral("Contenuto di LIST6:"), list12_);
    list9_->setMinimumWidth(QFontMetrics(fisso).horizontalAdvance(QString(30, QLatin1Char('0'))));
    list2_->setMinimumWidth(QFontMetrics(fisso).horizontalAdvance(QString(18, QLatin1Char('0'))));
    for (int i = 0; i < 3; ++i) {
        conteggiCopie_[static_cast<std::size_t>(i)] = new QLabel(QStringLiteral("-"), frame11_);
        g11->addWidget(conteggiCopie_[static_cast<std::size_t>(i)], 2, 2 + i);
    }
    frame11_->setMaximumHeight(260);
    frame11_->hide();
    destra->addWidget(frame11_);

    // Selecting a rule loads its header, then redraws the detail on the current case; rows past
    // the result's rules are ignored.
    connect(list3_, &QListWidget::currentRowChanged, this, [this](int riga) {
        if (riga < 0)
            return;
        if (riga >= static_cast<int>(risultato_.regole.size()))
            return;
        regola_ = risultato_.regole[static_cast<std::size_t>(riga)].regola;
        CaricaDatiTestata();
        CaricaFrames3();
    });
    // Selecting a case keeps the current rule and redraws only the detail grids.
    connect(list1_, &QListWidget::currentRowChanged, this, [this](int riga) {
        if (riga < 0)
            return;
        if (riga >= static_cast<int>(risultato_.elencoCasi.size()))
            return;
        casoCorrente_ = risultato_.elencoCasi[static_cast<std::size_t>(riga)];
        CaricaFrames3();
    });
    // The play line holds the pair's numbers at columns 9 and 16, three wide. When both read 0,
    // the labels show dashes and no verification runs. Otherwise their text goes into the labels
    // that CaricaFrames9 reads back.
    connect(listaGioco(), &ListaRighe::rigaCorrenteCambiata, this, [this](int riga) {
        if (riga < 0)
            return;
        const QString t = listaGioco()->testo(riga);
        if (valoreCampo(t, 9, 3) == 0 && valoreCampo(t, 16, 3) == 0) {
            label22_[1]->setText(QStringLiteral("-"));
            label22_[2]->setText(QStringLiteral("-"));
            return;
        }
        label22_[1]->setText(testoCampo(t, 9, 3));
        label22_[2]->setText(testoCampo(t, 16, 3));
        CaricaFrames9();
    });
    // Selecting a recent case sets the storico and date labels, then reverifies the pair shown
    // against that case.
    connect(list8_, &QListWidget::currentRowChanged, this, [this](int riga) {
        if (riga < 0 || riga >= static_cast<int>(risultato_.elencoCasiRecenti.size()))
            return;
        mostraCasoVerifica(risultato_.elencoCasiRecenti[static_cast<std::size_t>(riga)]);
        CaricaFrames9();
    });
}

// Maps 6, 10 and 11 to the three copy-count labels of the lists panel; any other index gives
// nullptr, so callers must check for it.
QLabel *Form70::Label1(int i) const
{
    switch (i) {
    case 6:
        return conteggiCopie_[0];
    case 10:
        return conteggiCopie_[1];
    case 11:
        return conteggiCopie_[2];
    default:
        return nullptr;
    }
}

// Reloads the threshold choices for the current month count and replaces any typed text with the
// default threshold.
void Form70::CaricaCombo3()
{
    const int mesi = valoreNumerico(comboMesi()->currentText());
    combo3_->clear();
    combo3_->addItems(vociSoglia(mesi));
    combo3_->setEditText(sogliaPredefinita(mesi));
}

// After reloading on focus out, the event still goes to the base filter, so its own handling is
// kept.
bool Form70::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto == comboMesi()->lineEdit() && evento->type() == QEvent::FocusOut)
        CaricaCombo3();
    return FinestraMetodo::eventFilter(oggetto, evento);
}

void Form70::mostraVistaTest(bool test)
{
    // The view that leaves goes first: for a moment both in the column would
    // need their two heights, and the window would grow to them and stay so.
    QWidget *esce = test ? frame6_ : frame5_;
    QWidget *entra = test ? frame5_ : frame6_;
    esce->hide();
    entra->show();
}

// label4_ changes at once, but the lists keep the last completed search until this one completes.
// The parameters are copied into the job so that it reads no widget. corsa_ is replaced, so
// mostraRisultato only ever sees the latest search.
std::optional<LavoroMetodo> Form70::preparaRicerca()
{
    // The lists keep the last completed search until this one completes.
    label4_->setText(QStringLiteral("Ricerca in corso......"));
    ParametriOmbra p;
    p.estrazioneScelta = estrazioneScelta_;
    p.mesi = valoreNumerico(comboMesi()->currentText());
    p.testoColpi = comboColpi()->currentText();
    p.colpi = valoreNumerico(p.testoColpi);
    p.soglia = SogliaOmbra::leggi(combo3_->currentText(), p.mesi);
    for (int w = 1; w <= NumeroRuote; ++w)
        p.ruote[static_cast<std::size_t>(w)] = check1_[static_cast<std::size_t>(w)]->isChecked();
    p.estrazioni = valoreNumerico(text1_->text());
    p.unaRuotaAmmessa = opzioni_.ruotaSingola;
    const bool traccia = fileLog_ == 1;
    auto corsa = std::make_shared<Corsa>();
    corsa_ = corsa;
    std::shared_ptr<const Estrazioni> a = archivio();
    const CartellaProgramma c = cartella();
    return LavoroMetodo([a, c, p, traccia, corsa](Avanzamento &avanzamento) {
        // The month index is rebuilt over the first p.estrazioni draws only when that count is
        // between 1 and the archive size; otherwise indiceScritto stays true.
        if (p.estrazioni >= 1 && p.estrazioni <= static_cast<int>(a->size()))
            corsa->indiceScritto = RicostruisciIndiceMesi(c, Estrazioni(a->begin(), a->begin() + p.estrazioni)).has_value();
        ParametriOmbra q = p;
        std::optional<ScritturaTraccia> file;
        if (traccia) {
            file.emplace(c.percorso(FileTraccia));
            // The callback captures the optional by reference; it lives in this job body, which
            // outlasts the search that calls it.
            q.traccia = [&file](const QString &riga) { file->riga(riga); };
        }
        corsa->risultato = karvel::eseguiRicercaOmbra(*a, q, avanzamento);
        RisultatoRicerca e;
        e.completata = corsa->risultato.esito == StatoRicercaOmbra::Completata;
        if (e.completata)
            e.listaGioco = corsa->risultato.giocata;
        // The trace is closed, and its outcome recorded, only for a completed search.
        if (file && e.completata)
            corsa->tracciaScritta = file->chiudi();
        return e;
    });
}

// A search that did not complete restores the caption of the last completed one and shows its
// warning, or a question when it has a button text; the lists stay untouched. A completed result
// is moved into risultato_ before anything reads it.
void Form70::mostraRisultato(const RisultatoRicerca &esito)
{
    const std::shared_ptr<Corsa> corsa = corsa_;
    if (!corsa)
        return;
    if (!corsa->indiceScritto)
        avviso(this, QString(), QStringLiteral("Impossibile aggiornare l'indice dei mesi ") + FileIndiceMesi + QLatin1Char('.'));
    if (corsa->risultato.esito != StatoRicercaOmbra::Completata) {
        const RisultatoOmbra &r = corsa->risultato;
        label4_->setText(risultato_.didascalia);
        if (r.pulsanteAvviso.isEmpty())
            avviso(this, r.avviso.value(0), r.avviso.value(1), r.avviso.value(2));
        else
            domanda(this, r.avviso, {r.pulsanteAvviso});
        return;
    }
    risultato_ = std::move(corsa->risultato);
    const RisultatoOmbra &r = risultato_;
    riempiLista(list1_, r.casi);
    riempiLista(list3_, r.righeRisultato);
    label5_->setText(r.casiPossibili);
    if (r.righeAbbassamento)
        label15_ = QString::number(*r.righeAbbassamento);
    riempiLista(list2_, r.punteggi);
    riempiLista(list9_, r.coppie);
    // The base fills the play list between the lists panel and the recent cases.
    FinestraMetodo::mostraRisultato(esito); // the play list
    riempiLista(list8_, r.casiRecenti);
    combo3_->setEditText(r.soglia);
    label4_->setText(r.didascalia);
    label2_->setText(r.rigaGioco);
    label23_->setText(r.istruzioni);

    // Only wheels that are set (non-zero) retitle their grids; the verification grids are retitled
    // only when there are frequency lines.
    for (int g = 0; g < 2; ++g) {
        const int ruota = r.contesto.ruoteGioco[static_cast<std::size_t>(g)];
        if (ruota == 0)
            continue;
        frame3_[static_cast<std::size_t>(g)]->setTitle(NomiRuote(ruota, FormaNomiRuote::Dieci));
        if (!r.righeFrequenze.isEmpty())
            frame9_[static_cast<std::size_t>(g)]->setTitle(NomiRuote(ruota, FormaNomiRuote::Dieci));
    }
    // The grids are reset to the search's colpi before the detail and verification below draw on
    // them.
    azzeraGriglie(r.contesto.colpi);

    // The detail shows the last row on the newest case, as the counting left it.
    for (int i = 0; i <= 4; ++i)
        label7_[static_cast<std::size_t>(i)]->setText(QStringLiteral("-"));
    label7_[5]->setText(QStringLiteral("0"));
    label7_[6]->setText(QStringLiteral("0"));
    for (int p = 1; p <= 5; ++p) {
        label11_[static_cast<std::size_t>(p)]->setText(QStringLiteral("0"));
        impostaSfondo(label11_[static_cast<std::size_t>(p)], colori::Bianco);
    }
    // Relies on a completed result listing at least one case.
    casoCorrente_ = r.elencoCasi.back();
    if (!r.regole.empty()) {
        regola_ = r.regole.back().regola;
        CaricaDatiTestata();
        CaricaFrames3();
    }
    // The verification shows the first pair against the newest case.
    if (!r.righeFrequenze.isEmpty()) {
        label25_ = QString::number(r.casiRecenti.size());
        // With frequency lines present, the first play and the first recent case are taken as
        // present too.
        const std::optional<CoppiaOmbra> &coppia = r.giocateOmbra.front().coppia;
        label22_[1]->setText(coppia ? campoNumero(coppia->minore, 3) : QString());
        label22_[2]->setText(coppia ? campoNumero(coppia->maggiore, 3) : QString());
        mostraCasoVerifica(r.elencoCasiRecenti.front());
        CaricaFrames9();
    }
    if (!corsa->tracciaScritta)
        avviso(this, QString(), QStringLiteral("Impossibile scrivere il file ") + FileTraccia + QLatin1Char('.'));
}

// Rows up to colpi are enabled and rows beyond are disabled. The detail grids start with grey
// cells, and the verification grids show colpo 0 on their disabled rows.
void Form70::azzeraGriglie(int colpi)
{
    for (GrigliaColpi *g : frame3_)
        for (int r = 1; r <= GrigliaColpi::Righe; ++r) {
            const bool attiva = r <= colpi;
            g->estrazione(r)->setText(QStringLiteral("0000          "));
            g->estrazione(r)->setEnabled(attiva);
            g->colpo(r)->setText(QString::number(r));
            g->colpo(r)->setEnabled(attiva);
            for (int p = 1; p <= 5; ++p) {
                QLabel *c = g->cella(r, p);
                c->setText(QStringLiteral("0"));
                GrigliaColpi::colora(c, colori::GrigioChiaro);
                c->setEnabled(attiva);
            }
        }
    for (GrigliaColpi *g : frame9_)
        for (int r = 1; r <= GrigliaColpi::Righe; ++r) {
            const bool attiva = r <= colpi;
            g->colpo(r)->setText(attiva ? QString::number(r) : QStringLiteral("0"));
            g->colpo(r)->setEnabled(attiva);
            g->estrazione(r)->setText(QStringLiteral("0"));
            g->estrazione(r)->setEnabled(attiva);
            for (int p = 1; p <= 5; ++p) {
                g->cella(r, p)->setText(QStringLiteral("0"));
                g->cella(r, p)->setEnabled(attiva);
            }
        }
}

void Form70::mostraCasoVerifica(const CasoOmbra &caso)
{
    label22_[0]->setText(campoNumero(caso.storico, 5));
    label22_[3]->setText(caso.data);
}

void Form70::CaricaDatiTestata()
{
    label7_[1]->setText(NomiRuote(regola_.ruota, FormaNomiRuote::Dieci));
    label7_[2]->setText(campoNumero(regola_.posizione, 3));
    label7_[3]->setText(QString::number(regola_.incremento));
}

// When dettaglioCaso returns nothing, the panel keeps what it showed. Cells are stored flat, five
// per draw: row r, position p is at 5 * (r - 1) + (p - 1), so r = 2, p = 3 is index 7. Highlight
// index c maps back to row c / 5 + 1 and position c % 5 + 1, over at most min(colpi, Righe) rows.
void Form70::CaricaFrames3()
{
    const std::optional<DettaglioCaso> d = dettaglioCaso(*archivio(), risultato_.contesto, regola_, casoCorrente_);
    if (!d)
        return;
    label7_[0]->setText(QString::number(d->storico));
    label7_[4]->setText(d->data);
    for (int p = 1; p <= 5; ++p) {
        QLabel *l = label11_[static_cast<std::size_t>(p)];
        l->setText(QString::number(d->numeri[static_cast<std::size_t>(p - 1)]));
        impostaSfondo(l, p == d->posizione ? colori::Giallo : colori::Bianco);
    }
    label7_[5]->setText(QLatin1Char(' ') + QString::number(d->numero));
    label7_[6]->setText(d->partner);
    for (int g = 0; g < 2; ++g) {
        GrigliaColpi *griglia = frame3_[static_cast<std::size_t>(g)];
        griglia->estrazione(0)->setText(QString::number(d->storico));
        for (std::size_t r = 1; r <= d->estrazioni.size(); ++r) {
            griglia->estrazione(static_cast<int>(r))->setText(QString::number(d->estrazioni[r - 1]));
            if (!d->grigliaUsata[static_cast<std::size_t>(g)])
                continue;
            for (int p = 1; p <= 5; ++p)
                griglia->cella(static_cast<int>(r), p)
                    ->setText(
                        QString::number(d->celle[static_cast<std::size_t>(g)][5 * (r - 1) + static_cast<std::size_t>(p - 1)]));
        }
        for (int c = 0; c < 5 * std::min(risultato_.contesto.colpi, GrigliaColpi::Righe); ++c)
            GrigliaColpi::colora(griglia->cella(c / 5 + 1, c % 5 + 1),
                                 d->evidenziate[static_cast<std::size_t>(g)][static_cast<std::size_t>(c)] ? colori::Giallo
                                                                                                          : colori::GrigioChiaro);
    }
    label16_->setText(QString::number(d->conteggio));
}

// When the check is not run, the grids keep what they showed. The numbers are filled for every
// checked draw. Highlights, yellow or the button colour, apply only to a used grid of a coloured
// check, indexed as in CaricaFrames3.
void Form70::CaricaFrames9()
{
    // The case and the pair as the labels read (a click on an outcome line may leave text there).
    const VerificaCoppia v = verificaCoppia(*archivio(), risultato_.contesto, valoreNumerico(label22_[0]->text()),
                                            valoreNumerico(label22_[1]->text()), valoreNumerico(label22_[2]->text()));
    if (!v.eseguita)
        return;
    const QColor faccia = palette().color(QPalette::Button);
    for (int g = 0; g < 2; ++g) {
        GrigliaColpi *griglia = frame9_[static_cast<std::size_t>(g)];
        for (std::size_t r = 1; r <= v.estrazioni.size(); ++r) {
            griglia->colpo(static_cast<int>(r))->setText(QString::number(r));
            griglia->estrazione(static_cast<int>(r))->setText(v.estrazioni[r - 1]);
            if (!v.grigliaUsata[static_cast<std::size_t>(g)])
                continue;
            for (int p = 1; p <= 5; ++p)
                griglia->cella(static_cast<int>(r), p)
                    ->setText(
                        QString::number(v.celle[static_cast<std::size_t>(g)][5 * (r - 1) + static_cast<std::size_t>(p - 1)]));
        }
        if (!v.colorata || !v.grigliaUsata[static_cast<std::size_t>(g)])
            continue;
        for (std::size_t c = 0; c < 5 * v.estrazioni.size(); ++c)
            GrigliaColpi::colora(griglia->cella(static_cast<int>(c / 5 + 1), static_cast<int>(c % 5 + 1)),
                                 v.evidenziate[static_cast<std::size_t>(g)][c] ? colori::Giallo : faccia);
    }
}

// The reminder is built from the last completed search's caption and ranking.
QStringList Form70::righePromemoria() const
{
    return PromemoriaGiocoOmbra(risultato_.didascalia, risultato_.classifica);
}

void Form70::scriviReportStatistica()
{
    // With no ranking there is nothing to report, and no file is written or opened.
    if (risultato_.classifica.empty())
        return;
    scriviEApri(fileStatistica(metodo()), righeReportOmbra(risultato_.didascalia, risultato_.classifica, risultato_.contesto.mesi,
                                                           codaStatistica(metodo())));
}

} // namespace karvel
