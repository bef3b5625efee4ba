/*
 * Builds a dialog that shows frequency, delay and historic delay for the 90 numbers in the
 * synchronous-number table of a lead number on one wheel, over a stored period. The constructor
 * reads the analysis settings and corrects them against defaults and archive limits. It then fills
 * the read-only parameter labels and computes once. CalcolaSincroni loads the archive and fills
 * tabella_, OrdinaMatrice sorts that table by the chosen key, and CaricaTabella copies it into 90
 * cells, so the three run in that order. The number box updates capogioco_ only when it loses
 * focus or when CALCOLA is pressed.
 */
#include "Form89.h"

#include "core/Archivio.h"
#include "core/PeriodoArchivio.h"
#include "core/RigheEstrazione.h"
#include "statistics/motore/TestoNumeri.h"
#include "widgets/Controlli.h"
#include "widgets/Immagini.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace karvel
{

Form89::Form89(const CartellaProgramma &cartella, QWidget *parent) : QDialog(parent), cartella_(cartella)
{
    setWindowTitle(QStringLiteral("Frequenze & Ritardi: dati statistici sul periodo analizzato"));
    setWindowIcon(iconaProgramma());
    setFont(fontTesto(9));

    const int estrazioni = contaEstrazioni(cartella_);
    ParametriAnalisi predefiniti = parametriPredefiniti(estrazioni);
    // Bari is the default wheel used when the stored wheel is replaced.
    predefiniti.ruota = RuotaBari;
    // The stored values are checked against the limits given here, the draw count and
    // RuotaNazionale; values outside them fall back to predefiniti.
    parametri_ =
        correggi(leggiParametriAnalisi(cartella_, ParametriAnalisi::RecordSincroni), predefiniti, {estrazioni, RuotaNazionale});
    // The lead number starts as the stored number; from here on capogioco_, not parametri_.numero,
    // feeds every computation.
    capogioco_ = parametri_.numero;

    auto *principale = new QVBoxLayout(this);

    // Parameters.
    auto *frame = new QGroupBox(QStringLiteral("Parametri"), this);
    frame->setFont(fontTesto(9, true));
    auto *g = new QGridLayout(frame);
    g->setHorizontalSpacing(6);
    g->addWidget(etichettaTesto(QStringLiteral("Trova sincroni del numero:"), frame, true), 0, 0);
    numeroBox_ = new QComboBox(frame);
    numeroBox_->setEditable(true);
    numeroBox_->setInsertPolicy(QComboBox::NoInsert);
    numeroBox_->setFont(fontFisso(11, true));
    numeroBox_->setMaxVisibleItems(15);
    numeroBox_->setMinimumWidth(80);
    for (int n = 1; n <= 90; ++n)
        numeroBox_->addItem(str(n));
    // The filter lets a focus-out of the box commit the typed number (see eventFilter).
    numeroBox_->installEventFilter(this);
    g->addWidget(numeroBox_, 0, 1);
    g->addWidget(etichettaTesto(QStringLiteral("Ruota analizzata:"), frame), 1, 0);
    ruotaLabel_ = etichettaValore(frame, 130);
    g->addWidget(ruotaLabel_, 1, 1, 1, 3);
    const QString estremi[2] = {QStringLiteral("Dal"), QStringLiteral("al")};
    for (int k = 0; k < 2; ++k) {
        g->addWidget(etichettaTesto(estremi[k], frame), 2 + k, 0, Qt::AlignRight);
        const int larghezze[3] = {36, 92, 52};
        for (int i = 0; i < 3; ++i) {
            periodo_[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)] = etichettaValore(frame, larghezze[i]);
            g->addWidget(periodo_[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)], 2 + k, 1 + i);
        }
    }
    g->addWidget(etichettaTesto(QStringLiteral("Mese analizzato:"), frame), 0, 5);
    meseLabel_ = etichettaValore(frame, 110);
    g->addWidget(meseLabel_, 0, 6);
    g->addWidget(etichettaTesto(QStringLiteral("Considerare la RUOTA NAZIONALE:"), frame), 1, 5);
    nazionaleLabel_ = etichettaValore(frame, 30);
    g->addWidget(nazionaleLabel_, 1, 6, Qt::AlignLeft);
    g->addWidget(etichettaTesto(QStringLiteral("Estrazioni analizzate:"), frame), 2, 5);
    analizzateLabel_ = etichettaValore(frame, 52);
    g->addWidget(analizzateLabel_, 2, 6, Qt::AlignLeft);
    g->addWidget(etichettaTesto(QStringLiteral("Estrazioni in archivio:"), frame), 3, 5);
    archivioLabel_ = etichettaValore(frame, 52);
    g->addWidget(archivioLabel_, 3, 6, Qt::AlignLeft);
    g->setColumnMinimumWidth(4, 30);
    g->setColumnStretch(7, 1);

    auto *frame7 = new QGroupBox(QStringLiteral("Ordinamento:"), this);
    frame7->setFont(fontTesto(9, true));
    auto *vo = new QVBoxLayout(frame7);
    const QString opzioni[4] = {QStringLiteral("&Ordinale"), QStringLiteral("&Frequenza"), QStringLiteral("&Ritardo"),
                                QStringLiteral("&Ritardo &storico")};
    const QColor coloriOpzioni[4] = {Qt::black, colori::Rosso, colori::Blu, colori::VerdeSincroni};
    for (int k = 0; k < 4; ++k) {
        auto *o = new QRadioButton(opzioni[k], frame7);
        o->setFont(fontTesto(9, true));
        impostaTesto(o, coloriOpzioni[k]);
        ordine_[static_cast<std::size_t>(k)] = o;
        vo->addWidget(o);
        // Radio button k sorts by key k, so the button order must match the four keys that
        // OrdinaMatrice accepts, 0 to 3.
        connect(o, &QRadioButton::clicked, this, [this, k] { OrdinaMatrice(k); });
    }
    auto *alto = new QHBoxLayout;
    alto->addWidget(frame, 1);
    alto->addWidget(frame7);
    principale->addLayout(alto);

    titolo_ = new QLabel(this);
    titolo_->setFont(fontTesto(11, true));
    titolo_->setAlignment(Qt::AlignCenter);
    impostaTesto(titolo_, colori::BluScuro);
    principale->addWidget(titolo_);

    auto *griglia = new QGridLayout;
    griglia->setSpacing(3);
    // Ten cells per row: number j goes to row (j - 1) / 10 and column (j - 1) % 10, e.g. j = 23
    // goes to row 2, column 2; celle_[0] stays null.
    for (int j = 1; j <= 90; ++j) {
        auto *c = new CellaNumero(this, colori::VerdeSincroni);
        c->setMinimumSize(64, 44);
        celle_[static_cast<std::size_t>(j)] = c;
        griglia->addWidget(c, (j - 1) / 10, (j - 1) % 10);
    }
    principale->addLayout(griglia, 1);

    auto *comandi = new QHBoxLayout;
    comandi->addStretch();
    calcola_ = new QPushButton(QStringLiteral("CALCOLA"), this);
    fine_ = new QPushButton(QStringLiteral("FINE"), this);
    for (QPushButton *b : {calcola_, fine_}) {
        b->setFont(fontTesto(9, true));
        b->setAutoDefault(false);
        b->setMinimumSize(120, 30);
        comandi->addWidget(b);
    }
    principale->addLayout(comandi);
    // The typed number is read first, so a value still being edited counts even if the box never
    // lost focus.
    connect(calcola_, &QPushButton::clicked, this, [this] {
        numeroLasciato();
        CalcolaSincroni();
    });
    connect(fine_, &QPushButton::clicked, this, &QDialog::accept);

    // Load.
    ruotaLabel_->setText(nomeRuotaAnalizzata());
    const IndiciArchivio indici = caricaIndiciArchivio(cartella_);
    archivioLabel_->setText(QString::number(indici.ultimoStorico()));
    const int storici[2] = {parametri_.primo, parametri_.ultimo};
    for (int k = 0; k < 2; ++k) {
        const RecordIndiceEstrazione *e = indici.estrazione(storici[k]);
        // A storico with no index record leaves its number and date blank, while the storico
        // itself is still shown.
        periodo_[static_cast<std::size_t>(k)][0]->setText(e ? QString::number(e->numeroAnno) : QString());
        periodo_[static_cast<std::size_t>(k)][1]->setText(e ? QString::fromLatin1(e->data) : QString());
        periodo_[static_cast<std::size_t>(k)][2]->setText(str(storici[k]));
    }
    // The count is inclusive: primo 100 and ultimo 250 give 151.
    analizzateLabel_->setText(QString::number(parametri_.ultimo - parametri_.primo + 1));
    meseLabel_->setText(nomeMese(parametri_.mese));
    impostaTesto(meseLabel_, parametri_.mese == 13 ? QColor(Qt::black) : colori::Rosso);
    // A value of 1 shows "No"; any other value shows "Si".
    nazionaleLabel_->setText(parametri_.nazionale == 1 ? QStringLiteral("No") : QStringLiteral("Si"));
    // A lead number below 1 leaves the box empty rather than showing it.
    numeroBox_->setEditText(capogioco_ >= 1 ? str(capogioco_) : QString());
    CalcolaSincroni();
}

QString Form89::nomeRuotaAnalizzata() const
{
    // The national wheel gets a fixed caption; every other wheel takes its name from nomeRuota.
    return parametri_.ruota == RuotaNazionale ? QStringLiteral("RUOTA NAZIONALE") : nomeRuota(parametri_.ruota);
}

void Form89::numeroLasciato()
{
    capogioco_ = valoreNumerico(numeroBox_->currentText());
}

bool Form89::eventFilter(QObject *o, QEvent *e)
{
    // Opening the drop-down moves focus with PopupFocusReason, and that case is skipped so the box
    // is not read before a choice is made. The event is always passed on to the base filter.
    if (o == numeroBox_ && e->type() == QEvent::FocusOut && static_cast<QFocusEvent *>(e)->reason() != Qt::PopupFocusReason)
        numeroLasciato();
    return QDialog::eventFilter(o, e);
}

void Form89::CalcolaSincroni()
{
    titolo_->setText(QStringLiteral("Calcolo dei numeri sincroni del capogioco") + str(capogioco_) +
                     QStringLiteral(" sulla ruota di ") + nomeRuotaAnalizzata());
    const Estrazioni archivio = caricaArchivio(cartella_);
    // The karvel:: qualifier is needed because an unqualified name would find this member function
    // and call it recursively instead of the engine function.
    tabella_ =
        karvel::CalcolaSincroni(archivio, {parametri_.ruota, parametri_.primo, parametri_.ultimo, parametri_.mese, capogioco_});
    // Each new computation is shown sorted by frequency, whatever key was chosen before.
    OrdinaMatrice(PerFrequenza);
}

void Form89::OrdinaMatrice(int chiave)
{
    // Only keys 0..3 exist, one per radio button; any other value leaves the table and the
    // selection unchanged.
    if (chiave < 0 || chiave > 3)
        return;
    chiave_ = chiave;
    // Every key sorts downwards; the number order is shown backwards, so the
    // ties of a following sort come out from the higher number.
    OrdinaTabella(tabella_, chiave, OrdineNumeri::Decrescente);
    // Checking the button here keeps the radio group in step when the sort is started from code,
    // as it is at load.
    ordine_[static_cast<std::size_t>(chiave)]->setChecked(true);
    CaricaTabella();
}

void Form89::CaricaTabella()
{
    for (int j = 1; j <= 90; ++j) {
        // In number order, cell j shows row 91 - j, so cell 1 takes row 90 and cell 90 takes row
        // 1; every other key maps cell j to row j.
        const StatisticaNumero &r = tabella_.riga(chiave_ == PerNumero ? 91 - j : j);
        celle_[static_cast<std::size_t>(j)]->mostra(r.numero, r.frequenza, r.ritardo, r.ritardoStorico);
    }
}

} // namespace karvel
