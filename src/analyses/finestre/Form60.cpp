/*
 * Builds the dialog that collects the settings of a spy-number search and starts it. Year combos
 * feed the draw combos through annoLasciato and CaricaCombo3. Every change of draw recounts the
 * period into label2_[5] through ContaEstrazioni. RICERCA reads the storico numbers from the last
 * five characters of the chosen draw lines, checks the parameters and hands the search to
 * esecuzione_ with copies of the folder and parameters. ricercaFinita writes the results with the
 * parameters kept in inEsecuzione_ and opens Form61. While a search runs, RICERCA, FINE and Esc
 * return at once, and a title-bar close goes first to esecuzione_.rifiutaChiusura.
 */
#include "Form60.h"

#include "ControlliAnalisi.h"
#include "core/RigheEstrazione.h"
#include "widgets/Controlli.h"
#include "widgets/Convenzioni.h"
#include "widgets/CorniceFinestra.h"
#include "widgets/Form04.h"
#include "widgets/RegistroFinestre.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace karvel
{

using namespace spia;
using namespace analisi;

namespace
{

// A spinner of the window: the value read from `testo`, stepped, brought back
// at both ends, and written in sign-blank form.
int passo(const QString &testo, int verso, int minimo, int massimo, int sottoMinimo, int sopraMassimo)
{
    // Traced for the frequency spinner, which passes (1, FrequenzaMassima, 0, 0): from "1" the "-"
    // gives 0, which is below 1, so the result is 0; from 0 the "-" gives -1 and again 0, while
    // "+" gives 1. The parameter spinners pass (1, m, m, 1), so leaving the range at either end
    // lands on the opposite end.
    int v = valoreNumerico(testo) + verso;
    if (v < minimo)
        v = sottoMinimo;
    else if (v > massimo)
        v = sopraMassimo;
    return v;
}

} // namespace

Form60::Form60(const CartellaProgramma &cartella, QWidget *parent) : QDialog(parent), cartella_(cartella)
{
    setObjectName(QStringLiteral("Form60"));
    auto *layout = preparaFinestra(this, QStringLiteral("Ricerca ed analisi dei numeri spia."));
    layout->addWidget(costruisciPeriodo());
    auto *riga = new QHBoxLayout;
    // costruisciTipo must run before frame1_[3] is added to this row, because that call is what
    // creates the frame; the two frames share the row with equal stretch.
    riga->addWidget(costruisciTipo(), 1);
    riga->addWidget(frame1_[3], 1);
    layout->addLayout(riga);
    layout->addWidget(costruisciRuote());
    layout->addWidget(costruisciParametri());
    layout->addStretch();

    // Progress reports are clamped into the range that ricerca sets, so a value outside it cannot
    // push the bar past either end; the second argument is ignored.
    connect(&esecuzione_, &EsecuzioneLunga::avanzamento, this, [this](int valore, int) {
        progressBar1_->setValue(std::clamp(valore, progressBar1_->minimum(), progressBar1_->maximum()));
    });

    // Opening: the years, the draws of year Y - 1 to the last one.
    indici_ = caricaIndiciArchivio(cartella_);
    // ultimoAnno_ is also the upper bound that annoLasciato enforces on both year boxes.
    ultimoAnno_ = indici_.ultimoAnno();
    // The start-year list runs upward and the end-year list downward, so the latest year is at the
    // top of the end-year list.
    for (int a = AnnoIniziale; a <= ultimoAnno_; ++a)
        combo2_[0]->addItem(conBlanco(a));
    for (int a = ultimoAnno_; a >= AnnoIniziale; --a)
        combo2_[1]->addItem(conBlanco(a));
    // The start year never goes below AnnoIniziale, even when the archive holds only its first
    // year.
    combo2_[0]->setEditText(conBlanco(std::max(AnnoIniziale, ultimoAnno_ - 1)));
    combo2_[1]->setEditText(conBlanco(ultimoAnno_));
    // Both draw lists are filled from the year texts just set, and each fill recounts, so the
    // count label is current when the window opens.
    CaricaCombo3(0);
    CaricaCombo3(1);
    adjustSize();
}

Form60::~Form60() = default;

QGroupBox *Form60::costruisciPeriodo()
{
    auto *f = riquadroStatistiche(QStringLiteral("Periodo da analizzare:"), this);
    f->setObjectName(QStringLiteral("Frame1_1"));
    frame1_[1] = f;
    auto *g = new QGridLayout(f);
    g->setVerticalSpacing(3);
    const char *anni[2] = {"&Anno iniziale:", "&Anno finale:"};
    const char *estrazioni[2] = {"da&lla estrazione:", "a&lla estrazione:"};
    // Each pass builds one side of the period, with i = 0 for the start and i = 1 for the end, in
    // its own block of three grid columns.
    for (int i = 0; i < 2; ++i) {
        auto *anno = new QComboBox(f);
        anno->setObjectName(QStringLiteral("Combo2_%1").arg(i));
        anno->setEditable(true);
        anno->setInsertPolicy(QComboBox::NoInsert);
        anno->setFont(fontFisso(10, true));
        anno->setFixedWidth(80);
        EvidenziaFocus(anno->lineEdit());
        // Leaving the combo or its edit line, or picking a year from the list, all go through
        // annoLasciato, which checks the year and refills that side's draw list.
        allaPerditaFocus(anno, [this, i] { annoLasciato(i); });
        allaPerditaFocus(anno->lineEdit(), [this, i] { annoLasciato(i); });
        connect(anno, &QComboBox::activated, this, [this, i] { annoLasciato(i); });
        combo2_[idx(i)] = anno;
        auto *estrazione = new QComboBox(f);
        estrazione->setObjectName(QStringLiteral("Combo3_%1").arg(i));
        estrazione->setFont(fontFisso(9));
        estrazione->setMaxVisibleItems(20);
        // Wide enough for 19 digits of the 9-point fixed font, plus a 36-pixel margin.
        estrazione->setFixedWidth(QFontMetrics(fontFisso(9)).horizontalAdvance(QString(19, QLatin1Char('0'))) + 36);
        // Any change of the chosen draw, whether picked from the list or left by focus, recounts
        // the period.
        allaPerditaFocus(estrazione, [this] { ContaEstrazioni(); });
        connect(estrazione, &QComboBox::activated, this, [this] { ContaEstrazioni(); });
        combo3_[idx(i)] = estrazione;

        auto *etichettaAnno = etichettaTesto(QString::fromUtf8(anni[i]), f);
        etichettaAnno->setBuddy(anno);
        auto *etichettaEstrazione = etichettaTesto(QString::fromUtf8(estrazioni[i]), f);
        etichettaEstrazione->setBuddy(estrazione);
        auto *intestazione = new QLabel(QStringLiteral("N° e data est. Stor."), f);
        // The two headers are named Label6_0 and Label6_4, not by i.
        intestazione->setObjectName(QStringLiteral("Label6_%1").arg(i == 0 ? 0 : 4));
        intestazione->setFont(fontFisso(9));
        // c = 0 puts the start side in columns 0 to 2, and c = 3 puts the end side in columns 3 to
        // 5.
        const int c = 3 * i;
        g->addWidget(intestazione, 0, c + 2);
        g->addWidget(etichettaAnno, 1, c);
        g->addWidget(anno, 1, c + 1);
        g->addWidget(etichettaEstrazione, 2, c, 1, 2);
        // The draw combo spans rows 1 and 2, beside both the year box and its own label.
        g->addWidget(estrazione, 1, c + 2, 2, 1);
    }
    auto *conteggio = new QHBoxLayout;
    conteggio->setSpacing(0);
    // The labels are built in the order 6, 5, 4, so the row reads "(", the count, " estrazioni)";
    // label2_[5] is the one ContaEstrazioni writes, in bold fixed font.
    for (int i : {6, 5, 4}) {
        auto *l = new QLabel(i == 6 ? QStringLiteral("(") : (i == 4 ? QStringLiteral(" estrazioni)") : QString()), f);
        l->setObjectName(QStringLiteral("Label2_%1").arg(i));
        l->setFont(i == 5 ? fontFisso(9, true) : fontTesto(9));
        label2_[idx(i)] = l;
        conteggio->addWidget(l);
    }
    conteggio->addStretch();
    // The count sits in row 3, under the end side's draw combo; stretching column 6 keeps the grid
    // packed to the left.
    g->addLayout(conteggio, 3, 5);
    g->setColumnStretch(6, 1);
    return f;
}

QGroupBox *Form60::costruisciTipo()
{
    auto *tipo = riquadroStatistiche(QStringLiteral("Tipo di ricerca:"), this);
    tipo->setObjectName(QStringLiteral("Frame1_0"));
    frame1_[0] = tipo;
    auto *v = new QVBoxLayout(tipo);
    // The button ids 0 and 1 are the same values the clicks pass to impostaTipo.
    auto *gruppo = new QButtonGroup(this);
    const char *captions[2] = {"P&eriodo storico", "Fr&equenza di sortita del capogioco"};
    for (int i = 0; i < 2; ++i) {
        auto *o = new QRadioButton(QString::fromLatin1(captions[i]), tipo);
        o->setObjectName(QStringLiteral("Option2_%1").arg(i));
        o->setFont(fontTesto(9, true));
        gruppo->addButton(o, i);
        option2_[idx(i)] = o;
        v->addWidget(o);
        connect(o, &QRadioButton::clicked, this, [this, i] { impostaTipo(i); });
    }
    option2_[0]->setChecked(true);

    auto *frequenza = riquadroStatistiche(QStringLiteral("Frequenza:"), this);
    frequenza->setObjectName(QStringLiteral("Frame1_3"));
    // frame1_[3] is created here but placed by the constructor, next to the search-type frame.
    frame1_[3] = frequenza;
    auto *h = new QHBoxLayout(frequenza);
    label2_[10] = etichettaTesto(QStringLiteral("Freq&uenza del capogioco:"), frequenza);
    label2_[10]->setObjectName(QStringLiteral("Label2_10"));
    label2_[11] = etichettaValore(frequenza, 40);
    label2_[11]->setObjectName(QStringLiteral("Label2_11"));
    label2_[11]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The target frequency starts at 1, inside the range that the spinner keeps.
    label2_[11]->setText(QStringLiteral("1"));
    h->addWidget(label2_[10]);
    h->addWidget(label2_[11]);
    for (int i = 0; i < 2; ++i) {
        command5_[idx(i)] =
            pulsantePiccolo(i == 0 ? QStringLiteral("-") : QStringLiteral("+"), frequenza, QStringLiteral("Command5_%1").arg(i));
        h->addWidget(command5_[idx(i)]);
        // "-" goes down to 0 and stays there; "+" goes from 99 round to 0.
        connect(command5_[idx(i)], &QPushButton::clicked, this, [this, i] {
            // ricerca reads this label as the target frequency, so a 0 reached with "-" is passed
            // on to controllaParametri.
            label2_[11]->setText(conBlanco(passo(label2_[11]->text(), i == 0 ? -1 : 1, 1, FrequenzaMassima, 0, 0)));
        });
    }
    // The label's accelerator moves focus to the "+" button, because the value itself is a label
    // and cannot take focus.
    label2_[10]->setBuddy(command5_[1]);
    h->addStretch();
    // This runs only after label2_[10], label2_[11] and both command5_ buttons exist, because
    // impostaTipo enables or disables each of them; the frequency controls therefore open
    // disabled.
    impostaTipo(0);
    return tipo;
}

QGroupBox *Form60::costruisciRuote()
{
    auto *f = riquadroStatistiche(QStringLiteral("Selezionare la ruota su cui effettuare l'analisi:"), this);
    f->setObjectName(QStringLiteral("Frame2_1"));
    auto *g = new QGridLayout(f);
    g->setVerticalSpacing(2);
    auto *gruppo = new QButtonGroup(this);
    const char *captions[12] = {"T&UTTE LE RUOTE", "&BARI",    "&CAGLIARI", "&FIRENZE", "&GENOVA",  "&MILANO",
                                "&NAPOLI",         "&PALERMO", "&ROMA",     "&TORINO",  "&VENEZIA", "RUOTA NA&ZIONALE"};
    for (int w = 0; w <= NumeroRuote; ++w) {
        auto *o = new QRadioButton(QString::fromLatin1(captions[w]), f);
        o->setObjectName(QStringLiteral("Option1_%1").arg(w));
        o->setFont(fontTesto(9, true));
        gruppo->addButton(o, w);
        option1_[idx(w)] = o;
        if (w == 0) {
            // The search always works on one wheel.
            o->setEnabled(false);
            g->addWidget(o, 2, 3, 1, 2);
        } else {
            // The wheels fill rows of five: w = 7 goes to row 1, column 1. The disabled all-wheels
            // button sits in row 2, columns 3 and 4.
            g->addWidget(o, (w - 1) / 5, (w - 1) % 5);
            // Only clicks update ruota_. setChecked does not emit clicked, so the default wheel
            // below relies on ruota_ starting at 1.
            connect(o, &QRadioButton::clicked, this, [this, w] { ruota_ = w; });
        }
    }
    option1_[1]->setChecked(true);
    return f;
}

QGroupBox *Form60::costruisciParametri()
{
    auto *f = riquadroStatistiche(QStringLiteral("Parametri dell'analisi:"), this);
    f->setObjectName(QStringLiteral("Frame1_2"));
    frame1_[2] = f;
    auto *g = new QGridLayout(f);
    g->setVerticalSpacing(4);
    // Each box accepts digits only, and the dialog filters its events so that eventFilter can
    // restyle it on focus in and out.
    auto casella = [this, f](const QString &nome, const QString &testo) {
        auto *t = new QLineEdit(testo, f);
        t->setObjectName(nome);
        t->setFont(fontFisso(10));
        t->setFixedWidth(56);
        t->setAlignment(Qt::AlignLeft);
        FiltroSoloCifre(t);
        t->installEventFilter(this);
        return t;
    };
    // The defaults are capogioco 1 and eight draws looked back.
    text1_ = casella(QStringLiteral("Text1"), QStringLiteral("1"));
    text2_ = casella(QStringLiteral("Text2"), QStringLiteral("8"));
    // Typing a value outside 1 to the maximum empties the box at once; an empty box is allowed, so
    // a value can be retyped.
    connect(text1_, &QLineEdit::textChanged, this, [this] { casellaCambiata(text1_, NumeroMassimo); });
    connect(text2_, &QLineEdit::textChanged, this, [this] { casellaCambiata(text2_, IndietroMassimo); });

    auto *label30 = etichettaTesto(QStringLiteral("Ricerca dei numeri spia del numero:"), f, true);
    label30->setObjectName(QStringLiteral("Label3_0"));
    label30->setBuddy(text1_);
    auto *label31 = etichettaTesto(
        QStringLiteral("N&umero estrazioni da analizzare precedenti la sortita del capogioco selezionato:"), f, true);
    label31->setObjectName(QStringLiteral("Label3_1"));
    label31->setWordWrap(true);
    label31->setBuddy(text2_);
    struct Spinner {
        std::array<QPushButton *, 2> *pulsanti;
        QLineEdit *casella;
        const char *nome;
        int massimo;
    };
    // Each row gives one box its button pair, the box itself, the name pattern of its buttons and
    // its top value.
    const Spinner spinner[2] = {{&command6_, text1_, "Command6_%1", NumeroMassimo},
                                {&command7_, text2_, "Command7_%1", IndietroMassimo}};
    for (int r = 0; r < 2; ++r) {
        const Spinner &s = spinner[r];
        g->addWidget(r == 0 ? label30 : label31, r, 0);
        g->addWidget(s.casella, r, 1);
        for (int i = 0; i < 2; ++i) {
            auto *b = pulsantePiccolo(i == 0 ? QStringLiteral("-") : QStringLiteral("+"), f, QString::fromLatin1(s.nome).arg(i));
            (*s.pulsanti)[idx(i)] = b;
            g->addWidget(b, r, 2 + i);
            // Both run round: below 1 to the top, above the top to 1.
            connect(b, &QPushButton::clicked, this,
                    [c = s.casella, m = s.massimo, i] { c->setText(conBlanco(passo(c->text(), i == 0 ? -1 : 1, 1, m, m, 1))); });
        }
    }
    g->setColumnStretch(0, 1);

    auto *sotto = new QHBoxLayout;
    auto *ripetuti = riquadroStatistiche(QStringLiteral("Capigioco ripetuti:"), f);
    ripetuti->setObjectName(QStringLiteral("Frame3_0"));
    frame3_[0] = ripetuti;
    auto *vr = new QVBoxLayout(ripetuti);
    auto *gruppo = new QButtonGroup(this);
    // The buttons are built in the order 1, 0, so "Inclusi" is on top; id 1 sets inclusi_ to true
    // and id 0 sets it to false.
    for (int i : {1, 0}) {
        auto *o = new QRadioButton(i == 1 ? QStringLiteral("Inclu&si dalla ricerca") : QStringLiteral("Esclu&si dalla ricerca"),
                                   ripetuti);
        o->setObjectName(QStringLiteral("Option3_%1").arg(i));
        o->setFont(fontTesto(9, true));
        gruppo->addButton(o, i);
        option3_[idx(i)] = o;
        vr->addWidget(o);
        connect(o, &QRadioButton::clicked, this, [this, i] { inclusi_ = i == 1; });
    }
    // setChecked does not emit clicked, so this only shows the default that inclusi_ already
    // holds.
    option3_[1]->setChecked(true);
    sotto->addWidget(ripetuti);

    auto *avanzamento = new QGroupBox(f);
    avanzamento->setObjectName(QStringLiteral("Frame3_1"));
    frame3_[1] = avanzamento;
    auto *va = new QVBoxLayout(avanzamento);
    progressBar1_ = new QProgressBar(avanzamento);
    progressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
    progressBar1_->setTextVisible(false);
    va->addWidget(progressBar1_);
    // The hidden progress frame keeps its space in the layout, so showing it in ricerca does not
    // shift the buttons.
    QSizePolicy sp = avanzamento->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    avanzamento->setSizePolicy(sp);
    avanzamento->hide();
    sotto->addWidget(avanzamento, 1);

    command8_ = pulsanteStatistiche(QStringLiteral("RIC&ERCA"), f, 110, 34);
    command8_->setObjectName(QStringLiteral("Command8"));
    command9_ = pulsanteStatistiche(QStringLiteral("FINE"), f, 110, 34);
    command9_->setObjectName(QStringLiteral("Command9"));
    connect(command8_, &QPushButton::clicked, this, &Form60::ricerca);
    // FINE is also what Esc reaches, through reject.
    connect(command9_, &QPushButton::clicked, this, &Form60::fine);
    auto *pulsanti = new QVBoxLayout;
    pulsanti->addWidget(command8_);
    pulsanti->addWidget(command9_);
    sotto->addLayout(pulsanti);
    g->addLayout(sotto, 2, 0, 1, 4);
    return f;
}

void Form60::CaricaCombo3(int i)
{
    QComboBox *c = combo3_[idx(i)];
    c->clear();
    QStringList righe;
    // The lines come from righeAnno for the year written in the same side's year box.
    for (const QString &r : righeAnno(indici_, valoreNumerico(combo2_[idx(i)]->currentText()), i == 1, 0))
        righe << r;
    c->addItems(righe);
    // When the year has no draws, the combo is left with no draw selected.
    c->setCurrentIndex(righe.isEmpty() ? -1 : 0);
    // Refilling one side changes its chosen draw, so the count is redone.
    ContaEstrazioni();
}

void Form60::ContaEstrazioni()
{
    // The last five characters of each draw line are read as its storico number. With 120 at the
    // start and 131 at the end, the count is 131 - 120 + 1 = 12. A period whose end is not after
    // its start gives 1 or less, and ricerca refuses it.
    const int n = valoreNumerico(combo3_[1]->currentText().right(5)) - valoreNumerico(combo3_[0]->currentText().right(5)) + 1;
    label2_[5]->setText(QString::number(n));
}

void Form60::annoLasciato(int i)
{
    // Both boxes are checked, not only the one that was left: an out-of-range start year becomes
    // AnnoIniziale and an out-of-range end year becomes ultimoAnno_.
    for (int k = 0; k < 2; ++k) {
        const int v = valoreNumerico(combo2_[idx(k)]->currentText());
        if (v < AnnoIniziale || v > ultimoAnno_)
            combo2_[idx(k)]->setEditText(conBlanco(k == 0 ? AnnoIniziale : ultimoAnno_));
    }
    // The left box's text is rewritten from its own number in conBlanco form before its draw list
    // is reloaded; only side i is reloaded.
    combo2_[idx(i)]->setEditText(conBlanco(valoreNumerico(combo2_[idx(i)]->currentText())));
    CaricaCombo3(i);
}

void Form60::casellaCambiata(QLineEdit *casella, int massimo)
{
    // Only non-empty text is judged, so clearing the box, which fires textChanged again, stops
    // here.
    const int v = valoreNumerico(casella->text());
    if (!casella->text().isEmpty() && (v < 1 || v > massimo))
        casella->clear();
}

void Form60::casellaLasciata(QLineEdit *casella, bool allinea)
{
    // A box with a non-zero value goes back to the button colour and normal weight; text1_ is also
    // padded to four characters, so "7" becomes "   7".
    QFont f = casella->font();
    if (valoreNumerico(casella->text()) != 0) {
        impostaSfondo(casella, coloreBottone());
        f.setBold(false);
        if (allinea && casella->text().size() < 4 && casella->text().size() > 0)
            casella->setText(casella->text().rightJustified(4, QLatin1Char(' ')));
    } else {
        // An empty box stays marked.
        impostaSfondo(casella, colori::GrigioMedio);
        f.setBold(true);
    }
    casella->setFont(f);
}

bool Form60::eventFilter(QObject *o, QEvent *e)
{
    auto *casella = qobject_cast<QLineEdit *>(o);
    if (casella && (casella == text1_ || casella == text2_)) {
        // Focus in turns the box yellow and bold; casellaLasciata undoes this on focus out.
        if (e->type() == QEvent::FocusIn) {
            impostaSfondo(casella, colori::Giallo);
            QFont f = casella->font();
            f.setBold(true);
            casella->setFont(f);
            // The zero-delay timer selects the text only after the current event has been handled,
            // so the focus change does not undo the selection.
            QTimer::singleShot(0, casella, [casella] { casella->selectAll(); });
        } else if (e->type() == QEvent::FocusOut) {
            // Only text1_ is right-aligned when it loses focus.
            casellaLasciata(casella, casella == text1_);
        }
    }
    // The event is always passed on, so the boxes still receive focus and key handling.
    return QDialog::eventFilter(o, e);
}

void Form60::impostaTipo(int tipo)
{
    // Only tipo 1, the capogioco-frequency search, enables the frequency frame, its labels and its
    // spinner buttons.
    const bool frequenza = tipo == 1;
    for (QWidget *w : std::initializer_list<QWidget *>{frame1_[3], label2_[10], label2_[11], command5_[0], command5_[1]})
        w->setEnabled(frequenza);
}

void Form60::ricerca()
{
    // A second click while a search is running is ignored.
    if (esecuzione_.inCorso())
        return;
    // The count label is brought up to date from the same draw lines whose storico numbers are
    // read next.
    ContaEstrazioni();
    ParametriSpia p;
    p.iniziale = valoreNumerico(combo3_[0]->currentText().right(5));
    p.finale = valoreNumerico(combo3_[1]->currentText().right(5));
    // A period whose final draw is not after its initial one: nothing to do.
    if (p.finale <= p.iniziale)
        return;
    // Empty boxes are read through valoreNumerico like any other text; controllaParametri below
    // judges every value against the archive's draw count.
    p.capogioco = valoreNumerico(text1_->text());
    p.indietro = valoreNumerico(text2_->text());
    p.ruota = ruota_;
    p.inclusi = inclusi_;
    p.frequenzaObiettivo = valoreNumerico(label2_[11]->text());
    // fermaAObiettivo follows the search type, so only the frequency search stops at the target.
    p.fermaAObiettivo = option2_[1]->isChecked();
    const QStringList rifiuto = controllaParametri(p, contaEstrazioni(cartella_));
    // Any message from the check is shown, and the search does not start.
    if (!rifiuto.isEmpty()) {
        avvisa(this, rifiuto);
        return;
    }
    frame3_[1]->show();
    // The bar has one step per draw of the period: from 100 to 149 the range is 1 to 50.
    progressBar1_->setRange(1, p.finale - p.iniziale + 1);
    progressBar1_->setValue(1);
    // Both buttons stay disabled until ricercaFinita runs; fine and closeEvent also check whether
    // a search is running.
    command8_->setEnabled(false);
    command9_->setEnabled(false);
    // The parameters are kept, so the results are written with this run's settings even if the
    // controls change in the meantime.
    inEsecuzione_ = p;
    // The worker receives its own copies of the folder and the parameters and captures nothing of
    // the dialog.
    const CartellaProgramma cartella = cartella_;
    esecuzione_.avvia<RisultatoSpia>(
        [cartella, p](Avanzamento &a) {
            // The archive is loaded inside the worker, so the interface thread does not wait for
            // it.
            const auto archivio = chiamati::ArchivioChiamati::carica(cartella);
            return cercaSpia(archivio->maschere, archivio->estrazioni, p, a);
        },
        [this](RisultatoSpia r) { ricercaFinita(r); });
}

void Form60::ricercaFinita(const RisultatoSpia &r)
{
    // The buttons are re-enabled and the bar is filled whatever the outcome.
    command8_->setEnabled(true);
    command9_->setEnabled(true);
    progressBar1_->setValue(progressBar1_->maximum());
    // The two work files and record 60 as one set: Form61 never reads a mix of two searches.
    if (const EsitoScritturaSpia scritto = scriviRisultatiSpia(cartella_, r, inEsecuzione_); !scritto.scritto) {
        // When the write fails, the warning is shown and the end signal is still emitted, but
        // Form61 is not opened.
        avvisa(this, avvisoScrittura(scritto));
        emit ricercaTerminata();
        return;
    }
    emit ricercaTerminata();
    // Form61 opens with this dialog as its parent, on the same program folder.
    registroFinestre().apri(Finestra::Form61, this, cartella_);
}

void Form60::fine()
{
    // FINE, and so Esc, does nothing while a search is running.
    if (esecuzione_.inCorso())
        return;
    // The work files are removed before the dialog is accepted.
    eliminaFileLavoro(cartella_);
    accept();
}

void Form60::closeEvent(QCloseEvent *event)
{
    // The title bar closes without FINE: the work files stay until the next search.
    if (esecuzione_.rifiutaChiusura(event))
        return;
    // When rifiutaChiusura does not hold the close, the dialog ends as Rejected and the event is
    // accepted.
    done(QDialog::Rejected);
    event->accept();
}

void Form60::reject()
{
    // Esc presses FINE.
    fine();
}

} // namespace karvel
