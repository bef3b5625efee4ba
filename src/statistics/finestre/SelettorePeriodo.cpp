/*
 * Provides a period picker with the same controls for the start and the end of a period: a year
 * box, optional minus and plus buttons, and a list or drop-down of that year's draws. A summary
 * panel shows the chosen draws, their count and the last draw in the archive. The year panel and
 * the summary panel are built without a parent so that a host window can place them, while the two
 * list columns sit in the widget itself. Most actions reload the archive index from the program
 * folder, refill one end's list and write the chosen draw into the summary labels, whose storico
 * texts then define the period. Changes to the period end in NumeroEstrazioni, which emits
 * periodoCambiato, and each list refill emits listaRicaricata.
 */
#include "SelettorePeriodo.h"

#include "core/RigheEstrazione.h"
#include "statistics/motore/TestoNumeri.h"
#include "widgets/Controlli.h"
#include "widgets/Convenzioni.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace karvel
{

namespace
{

// Builds a bold fixed-width value label; the widths passed by callers keep values in one column
// aligned.
QLabel *valore(QWidget *parent, int larghezza)
{
    auto *l = new QLabel(parent);
    l->setFont(fontFisso(9, true));
    l->setMinimumWidth(larghezza);
    return l;
}

// Year text with a leading space, e.g. 1990 gives " 1990"; the year boxes and labels use this form
// throughout.
QString testoAnno(int anno)
{
    return QLatin1Char(' ') + QString::number(anno);
}

} // namespace

SelettorePeriodo::SelettorePeriodo(const CartellaProgramma &cartella, const OpzioniSelettore &opzioni, QWidget *parent)
    : QWidget(parent), cartella_(cartella), opzioni_(opzioni)
{
    // Both lists descending at start; without arrows the initial list is always ascending.
    discendente_ = {opzioni_.frecce, true};
    // The builders run before CaricaDefault, which writes into the widgets they create;
    // discendente_ must already be set because CaricaList1 reads it.
    costruisciAnni();
    costruisciListe();
    costruisciRiepilogo();
    for (int k = 0; k < 2; ++k) {
        // Arrow 0 is lit for ascending order and arrow 1 for descending order, matching
        // discendente_.
        frecce_[idx(k)][0]->impostaAttiva(!discendente_[idx(k)]);
        frecce_[idx(k)][1]->impostaAttiva(discendente_[idx(k)]);
    }
    CaricaDefault();
}

// QPointer becomes null if a panel was already destroyed, so a panel deleted elsewhere is not
// deleted twice, and a panel that has a parent is left to that parent.
SelettorePeriodo::~SelettorePeriodo()
{
    // Panels the window never placed are still ours.
    for (QPointer<QWidget> p : {anni_, riepilogo_})
        if (p && !p->parent())
            delete p.data();
}

void SelettorePeriodo::costruisciAnni()
{
    // Created without a parent: the owning window takes it into its layout, or else the destructor
    // deletes it.
    anni_ = new QWidget;
    auto *g = new QGridLayout(anni_);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(6);
    const QString captions[2] = {QStringLiteral("Anno iniziale:"), QStringLiteral("Anno finale:")};
    for (int k = 0; k < 2; ++k) {
        g->addWidget(etichettaTesto(captions[k], anni_), k, 0);
        auto *c = new QComboBox(anni_);
        c->setObjectName(QStringLiteral("Combo1_%1").arg(k));
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setFont(fontFisso(10, true));
        c->setMaxVisibleItems(15);
        c->setMinimumWidth(90);
        impostaTesto(c, colori::Rosso);
        // Yellow while the box has the focus, the button face after.
        EvidenziaFocus(c, colori::Giallo, coloreBottone());
        // A focus-out of the box is caught by eventFilter, which commits the typed year through
        // annoLasciato.
        c->installEventFilter(this);
        anno_[idx(k)] = c;
        g->addWidget(c, k, 1);
        for (int i = 0; i < 2; ++i) {
            auto *b = new QPushButton(i == 0 ? QStringLiteral("-") : QStringLiteral("+"), anni_);
            b->setObjectName(QStringLiteral("Command%1_%2").arg(k + 1).arg(i));
            b->setFixedSize(26, 24);
            b->setAutoDefault(false);
            b->setFont(fontTesto(10, true));
            b->setVisible(opzioni_.pulsantiAnno);
            pulsanti_[idx(k)][idx(i)] = b;
            g->addWidget(b, k, 2 + i);
            // i is the direction (0 for "-", 1 for "+") and k is the end, passed as
            // AggiornaTabella(indice, estremo).
            connect(b, &QPushButton::clicked, this, [this, i, k] { AggiornaTabella(i, k); });
        }
    }
    g->setColumnStretch(4, 1);
}

void SelettorePeriodo::costruisciListe()
{
    // Only the two list columns go into this widget's own layout.
    auto *riga = new QHBoxLayout(this);
    riga->setContentsMargins(0, 0, 0, 0);
    riga->setSpacing(10);
    for (int k = 0; k < 2; ++k) {
        auto *colonna = new QVBoxLayout;
        colonna->setSpacing(2);
        auto *testa = new QHBoxLayout;
        testa->addWidget(etichettaTesto(QStringLiteral("Anno:"), this));
        auto *l = new QLabel(this);
        l->setFont(fontTesto(10, true));
        impostaTesto(l, colori::Rosso);
        l->setMinimumWidth(44);
        etichettaAnno_[idx(k)] = l;
        testa->addWidget(l);
        testa->addStretch();
        for (int i = 0; i < 2; ++i) {
            auto *f = new FrecciaOrdine(i == 0, this);
            // The arrows show only when arrows are enabled and list mode is used; in drop-down
            // mode they exist but stay hidden.
            f->setVisible(opzioni_.frecce && opzioni_.elenco == OpzioniSelettore::Elenco::Liste);
            frecce_[idx(k)][idx(i)] = f;
            testa->addWidget(f);
            // Arrow 1 selects descending order and arrow 0 ascending order.
            connect(f, &FrecciaOrdine::clicked, this, [this, k, i] { impostaOrdine(k, i == 1); });
        }
        colonna->addLayout(testa);
        if (opzioni_.elenco == OpzioniSelettore::Elenco::Liste) {
            auto *intestazione = new QLabel(QStringLiteral("Nro   del    Storica"), this);
            intestazione->setFont(fontFisso(9, true));
            intestazione->setContentsMargins(4, 0, 0, 0); // over the list's frame
            colonna->addWidget(intestazione);
            auto *lista = new QListWidget(this);
            lista->setObjectName(QStringLiteral("List1_%1").arg(k));
            lista->setFont(fontFisso(9));
            lista->setMinimumWidth(205);
            lista->setMinimumHeight(150);
            lista_[idx(k)] = lista;
            colonna->addWidget(lista, 1);
            // Both a click and an activation (keyboard or double click) pick the row, so the
            // summary follows either way.
            connect(lista, &QListWidget::itemClicked, this, [this, k](QListWidgetItem *item) {
                scegliRiga(k, item->text());
                NumeroEstrazioni();
            });
            connect(lista, &QListWidget::itemActivated, this, [this, k](QListWidgetItem *item) {
                scegliRiga(k, item->text());
                NumeroEstrazioni();
            });
        } else {
            auto *intestazione = new QLabel(QStringLiteral("N° e data est. Stor."), this);
            intestazione->setFont(fontFisso(9, true));
            colonna->addWidget(intestazione);
            auto *tendina = new QComboBox(this);
            tendina->setObjectName(QStringLiteral("Combo2_%1").arg(k));
            tendina->setFont(fontFisso(9));
            tendina->setMaxVisibleItems(20);
            tendina_[idx(k)] = tendina;
            colonna->addWidget(tendina);
            colonna->addStretch();
            // activated fires only on a user choice, so the index that CaricaList1 sets from code
            // does not change the chosen draw.
            connect(tendina, &QComboBox::activated, this, [this, k](int) {
                scegliRiga(k, tendina_[idx(k)]->currentText());
                NumeroEstrazioni();
            });
        }
        riga->addLayout(colonna);
    }
}

void SelettorePeriodo::costruisciRiepilogo()
{
    // Also built without a parent; see the destructor.
    riepilogo_ = new QWidget;
    righeRiepilogo_ = new QVBoxLayout(riepilogo_);
    righeRiepilogo_->setContentsMargins(0, 0, 0, 0);
    righeRiepilogo_->setSpacing(3);

    auto *titolo = etichettaTesto(QStringLiteral("Intervallo selezionato:"), riepilogo_);
    titolo->setFont(fontTesto(9, true));
    righeRiepilogo_->addWidget(titolo);

    auto *griglia = new QGridLayout;
    griglia->setHorizontalSpacing(8);
    griglia->setVerticalSpacing(2);
    // The heading "N°           Data       N°St.", one word over each column.
    const QString titoli[3] = {QStringLiteral("N°"), QStringLiteral("Data"), QStringLiteral("N°St.")};
    for (int c = 0; c < 3; ++c) {
        auto *t = new QLabel(titoli[c], riepilogo_);
        t->setFont(fontFisso(9));
        // The storico heading is right-aligned to sit over the right-aligned storico values.
        griglia->addWidget(t, 0, 1 + c, c == 2 ? Qt::AlignRight : Qt::AlignLeft);
    }
    const QString captions[2] = {QStringLiteral("Estrazione iniziale:"), QStringLiteral("Estrazione finale:")};
    for (int k = 0; k < 2; ++k) {
        griglia->addWidget(etichettaTesto(captions[k], riepilogo_), k + 1, 0);
        numeroScelto_[idx(k)] = valore(riepilogo_, 32);
        dataScelta_[idx(k)] = valore(riepilogo_, 90);
        storicoScelto_[idx(k)] = valore(riepilogo_, 48);
        storicoScelto_[idx(k)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        griglia->addWidget(numeroScelto_[idx(k)], k + 1, 1);
        griglia->addWidget(dataScelta_[idx(k)], k + 1, 2);
        griglia->addWidget(storicoScelto_[idx(k)], k + 1, 3);
    }
    griglia->setColumnStretch(4, 1);
    righeRiepilogo_->addLayout(griglia);

    auto *rigaConteggio = new QHBoxLayout;
    rigaConteggio->addWidget(etichettaTesto(QStringLiteral("Numero estrazioni analizzate:"), riepilogo_));
    conteggio_ = valore(riepilogo_, 60);
    conteggio_->setObjectName(QStringLiteral("Label1_14"));
    conteggio_->setAutoFillBackground(true);
    rigaConteggio->addWidget(conteggio_);
    rigaConteggio->addStretch();
    righeRiepilogo_->addLayout(rigaConteggio);
    // The index of the count row is kept so that aggiungiRigaRiepilogo can insert rows above it.
    rigaConteggio_ = righeRiepilogo_->count() - 1;

    auto *rigaArchivi = new QHBoxLayout;
    rigaArchivi->addWidget(etichettaTesto(QStringLiteral("Archivi aggiornati al:"), riepilogo_));
    // These are the same widths as the number, date and storico of the chosen draws, so the
    // last-draw row lines up under them.
    const int larghezze[3] = {32, 90, 48};
    for (std::size_t i = 0; i < 3; ++i) {
        aggiornato_[i] = valore(riepilogo_, larghezze[i]);
        rigaArchivi->addWidget(aggiornato_[i]);
    }
    rigaArchivi->addStretch();
    righeRiepilogo_->addLayout(rigaArchivi);
}

void SelettorePeriodo::aggiungiRigaRiepilogo(const QString &caption, QWidget *valoreRiga)
{
    auto *riga = new QHBoxLayout;
    riga->addWidget(etichettaTesto(caption, riepilogo_));
    riga->addWidget(valoreRiga);
    riga->addStretch();
    // Each new row goes just above the count row, and the stored index moves down one, e.g. with
    // the count at 2 the new row takes 2 and the count becomes 3, so later rows keep their
    // insertion order.
    righeRiepilogo_->insertLayout(rigaConteggio_, riga);
    ++rigaConteggio_;
}

void SelettorePeriodo::riempiCaselleAnni()
{
    for (QComboBox *c : anno_)
        c->clear();
    // The start box ascends from AnnoIniziale and the end box descends from the last year, so the
    // first entry is the earliest year in one box and the latest in the other. With no year from
    // AnnoIniziale onward, both boxes stay empty.
    for (int a = AnnoIniziale; a <= ultimoAnno_; ++a)
        anno_[0]->addItem(testoAnno(a));
    for (int a = ultimoAnno_; a >= AnnoIniziale; --a)
        anno_[1]->addItem(testoAnno(a));
}

void SelettorePeriodo::CaricaDefault()
{
    indici_ = caricaIndiciArchivio(cartella_);
    ultimoAnno_ = indici_.ultimoAnno();
    riempiCaselleAnni();
    // With no years in the archive, each end is cleared: its summary labels are blanked and its
    // list is loaded for year 0.
    if (indici_.anni.empty()) {
        for (int k = 0; k < 2; ++k) {
            anno_[idx(k)]->setEditText(QString());
            etichettaAnno_[idx(k)]->clear();
            annoFine_[idx(k)] = 0;
            scegliEstrazione(k, nullptr);
            CaricaList1(k);
        }
        for (QLabel *l : aggiornato_)
            l->clear();
        NumeroEstrazioni();
        return;
    }
    const RecordAnno &primo = indici_.anni.front();
    const RecordAnno &ultimo = indici_.anni.back();
    // The boxes show the first and last archive years with the same leading space that testoAnno
    // uses.
    anno_[0]->setEditText(QLatin1Char(' ') + QString::fromLatin1(primo.anno));
    anno_[1]->setEditText(QLatin1Char(' ') + QString::fromLatin1(ultimo.anno));

    // The default period runs from the first draw of the first year to the last draw of the last
    // year.
    scegliEstrazione(0, indici_.estrazione(primo.primo));
    const RecordIndiceEstrazione *finale = indici_.estrazione(ultimo.ultimo);
    scegliEstrazione(1, finale);
    // The number in the year is padded to three digits, e.g. 7 gives "007".
    aggiornato_[0]->setText(finale ? QStringLiteral("%1").arg(static_cast<int>(finale->numeroAnno), 3, 10, QLatin1Char('0'))
                                   : QString());
    aggiornato_[1]->setText(finale ? QString::fromLatin1(finale->data) : QString());
    aggiornato_[2]->setText(finale ? str(finale->storico) : QString());
    NumeroEstrazioni();

    for (int k = 0; k < 2; ++k) {
        etichettaAnno_[idx(k)]->setText(anno_[idx(k)]->currentText());
        // annoFine_ holds the year whose draws each list shows; it is parsed back from the box
        // text set above.
        annoFine_[idx(k)] = valoreNumerico(anno_[idx(k)]->currentText());
        CaricaList1(k);
    }
}

void SelettorePeriodo::CaricaList1(int k)
{
    // Without arrows the order is fixed: the start list ascends and the end list descends.
    const bool giu = opzioni_.frecce ? discendente_[idx(k)] : k == 1;
    const std::vector<QString> righe = righeAnno(indici_, annoFine_[idx(k)], giu, opzioni_.separatore);
    if (opzioni_.elenco == OpzioniSelettore::Elenco::Liste) {
        QListWidget *l = lista_[idx(k)];
        l->clear();
        for (const QString &r : righe)
            l->addItem(r);
    } else {
        QComboBox *c = tendina_[idx(k)];
        c->clear();
        for (const QString &r : righe)
            c->addItem(r);
        // The drop-down starts at its first row, or at no row when the year has no draws.
        c->setCurrentIndex(righe.empty() ? -1 : 0);
    }
    emit listaRicaricata(k);
}

void SelettorePeriodo::NumeroEstrazioni()
{
    const int n = conteggio();
    conteggio_->setText(str(n));
    // A negative count, from an end before the start, turns the label red; e.g. a start of 500 and
    // an end of 480 give -19.
    impostaSfondo(conteggio_, n < 0 ? colori::Rosso : coloreBottone());
    emit periodoCambiato();
}

void SelettorePeriodo::mostraAnno(int k, int anno)
{
    anno_[idx(k)]->setEditText(testoAnno(anno));
    etichettaAnno_[idx(k)]->setText(testoAnno(anno));
    annoFine_[idx(k)] = anno;
    CaricaList1(k);
    const RecordAnno *a = indici_.anno(anno);
    // A known year selects its first draw for the start or its last draw for the end; an unknown
    // year clears that end.
    scegliEstrazione(k, a ? indici_.estrazione(k == 0 ? a->primo : a->ultimo) : nullptr);
    NumeroEstrazioni();
}

void SelettorePeriodo::AggiornaTabella(int indice, int estremo)
{
    if (estremo < 0 || estremo > 1)
        return;
    // The index is reloaded each time so that the latest archive state is used; with no year from
    // AnnoIniziale onward, the buttons do nothing.
    indici_ = caricaIndiciArchivio(cartella_);
    ultimoAnno_ = indici_.ultimoAnno();
    if (ultimoAnno_ < AnnoIniziale)
        return;
    // The typed year is stepped by -1 for "-" and +1 for "+", with the last archive year passed as
    // the upper limit.
    const int anno = annoAccanto(valoreNumerico(anno_[idx(estremo)]->currentText()), indice == 0 ? -1 : +1, ultimoAnno_);
    mostraAnno(estremo, anno);
}

void SelettorePeriodo::annoLasciato(int k)
{
    indici_ = caricaIndiciArchivio(cartella_);
    ultimoAnno_ = indici_.ultimoAnno();
    if (ultimoAnno_ < AnnoIniziale)
        return;
    // Both boxes are checked, not only the one left: a year outside AnnoIniziale..ultimoAnno_ is
    // reset to AnnoIniziale for the start and to the last year for the end.
    for (int e = 0; e < 2; ++e) {
        const int v = valoreNumerico(anno_[idx(e)]->currentText());
        if (v < AnnoIniziale || v > ultimoAnno_)
            anno_[idx(e)]->setEditText(testoAnno(e == 0 ? AnnoIniziale : ultimoAnno_));
    }
    mostraAnno(k, valoreNumerico(anno_[idx(k)]->currentText()));
}

// Changing the order only reloads that list; the chosen draw and the count stay as they were, so
// periodoCambiato is not emitted.
void SelettorePeriodo::impostaOrdine(int k, bool giu)
{
    discendente_[idx(k)] = giu;
    frecce_[idx(k)][0]->impostaAttiva(!giu);
    frecce_[idx(k)][1]->impostaAttiva(giu);
    indici_ = caricaIndiciArchivio(cartella_);
    CaricaList1(k);
}

// f and l are storico numbers; a number missing from the index leaves that end as it was.
void SelettorePeriodo::mostraPeriodo(int f, int l)
{
    indici_ = caricaIndiciArchivio(cartella_);
    ultimoAnno_ = indici_.ultimoAnno();
    const int storici[2] = {f, l};
    for (int k = 0; k < 2; ++k) {
        const RecordIndiceEstrazione *e = indici_.estrazione(storici[k]);
        if (!e)
            continue;
        // The year is taken from the last four characters of the draw's date text.
        const QString anno = QString::fromLatin1(e->data).right(4);
        anno_[idx(k)]->setEditText(QLatin1Char(' ') + anno);
        annoFine_[idx(k)] = valoreNumerico(anno);
        scegliEstrazione(k, e);
        CaricaList1(k);
        if (opzioni_.elenco == OpzioniSelettore::Elenco::Tendine) {
            const QString riga = RigaPeriodo(*e, opzioni_.separatore);
            // The drop-down moves to the row built for this draw; if findText finds no match, the
            // index becomes -1 and nothing is selected.
            tendina_[idx(k)]->setCurrentIndex(tendina_[idx(k)]->findText(riga));
        }
    }
    for (int k = 0; k < 2; ++k)
        etichettaAnno_[idx(k)]->setText(anno_[idx(k)]->currentText());
    NumeroEstrazioni();
}

void SelettorePeriodo::scegliEstrazione(int k, const RecordIndiceEstrazione *e)
{
    // A null record clears the three labels of that end.
    numeroScelto_[idx(k)]->setText(e ? QStringLiteral("%1").arg(static_cast<int>(e->numeroAnno), 3, 10, QLatin1Char('0'))
                                     : QString());
    dataScelta_[idx(k)]->setText(e ? QString::fromLatin1(e->data) : QString());
    storicoScelto_[idx(k)]->setText(e ? str(e->storico) : QString());
}

void SelettorePeriodo::scegliRiga(int k, const QString &riga)
{
    // An empty row leaves the choice as it was.
    if (riga.isEmpty())
        return;
    const VocePeriodo v = leggiRigaPeriodo(riga);
    numeroScelto_[idx(k)]->setText(v.numero);
    dataScelta_[idx(k)]->setText(v.data);
    storicoScelto_[idx(k)]->setText(v.storico);
}

// The period is read back from the summary labels, so whatever was last written there defines it.
int SelettorePeriodo::storicoIniziale() const
{
    return valoreNumerico(storicoScelto_[0]->text());
}
int SelettorePeriodo::storicoFinale() const
{
    return valoreNumerico(storicoScelto_[1]->text());
}
int SelettorePeriodo::conteggio() const
{
    // An end without a draw (an empty archive) leaves no period at all.
    if (storicoIniziale() < 1 || storicoFinale() < 1)
        return 0;
    // The count is inclusive: storico 100 to 250 gives 151.
    return storicoFinale() - storicoIniziale() + 1;
}

bool SelettorePeriodo::eventFilter(QObject *o, QEvent *e)
{
    // Popup focus changes are ignored, so opening a box's drop-down does not commit a half-typed
    // year; any other focus loss of a year box commits that box.
    if (e->type() == QEvent::FocusOut && static_cast<QFocusEvent *>(e)->reason() != Qt::PopupFocusReason) {
        for (int k = 0; k < 2; ++k)
            if (o == anno_[idx(k)])
                annoLasciato(k);
    }
    return QWidget::eventFilter(o, e);
}

} // namespace karvel
