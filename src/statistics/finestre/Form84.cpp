/*
 * Shows, for one number over the period set in settings record 84, every delay between consecutive
 * appearances, both by exact value and grouped into delay classes, together with the number's
 * frequency and current delay. The constructor builds the widgets, loads the archive and the
 * parameters, and then runs CalcolaRitardi once, so the window opens already filled. The CALCOLA
 * button reruns the same computation on the archive and parameters kept from loading.
 * CalcolaRitardi is the only method that writes to the labels and the table, and it reads
 * everything from the RisultatoRitardi it stores in risultato_.
 */
#include "Form84.h"

#include "ComuniStatistiche.h"
#include "core/PeriodoArchivio.h"
#include "statistics/motore/TestoNumeri.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace karvel
{

Form84::Form84(const CartellaProgramma &cartella, QWidget *parent) : QDialog(parent), cartella_(cartella)
{
    auto *layout = preparaFinestra(this, QStringLiteral("Frequenze & Ritardi: dati statistici sul periodo analizzato"));
    frame1_ = new RiquadroParametri(this);
    layout->addWidget(frame1_);

    // Index 36 of label6_ holds the title, kept apart from the class captions, which use
    // 1..NumeroClassiRitardo; index 0 is never filled.
    label6_[36] = new QLabel(this);
    label6_[36]->setObjectName(QStringLiteral("Label6_36"));
    label6_[36]->setFont(fontTesto(12, true));
    impostaTesto(label6_[36], QColor(0, 0, 128));
    layout->addWidget(label6_[36]);

    auto *centro = new QHBoxLayout;
    centro->setSpacing(10);

    // Frame4: the 35 classes in two columns.
    auto *frame4 = new QGroupBox(QStringLiteral("Ritardi per classe"), this);
    frame4->setFont(fontTesto(9, true));
    auto *g = new QGridLayout(frame4);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(1);
    // Row 0 gets the two headings for each half; grid column 2 holds no widget and is only the
    // spacer between the halves, widened to 18 pixels below.
    for (int colonna = 0; colonna < 2; ++colonna) {
        auto *classe = new QLabel(QStringLiteral("Classe di ritardo:"), frame4);
        auto *frequenza = new QLabel(QStringLiteral("Frequenza:"), frame4);
        for (QLabel *l : {classe, frequenza})
            l->setFont(fontTesto(9, true));
        g->addWidget(classe, 0, 3 * colonna);
        g->addWidget(frequenza, 0, 3 * colonna + 1);
    }
    g->setColumnMinimumWidth(2, 18);
    // Classes 1..18 fill rows 1..18 of the left pair of columns, and the rest start again from row
    // 1 on the right, so class 19 sits beside class 1 and class 20 beside class 2.
    for (int i = 1; i <= NumeroClassiRitardo; ++i) {
        const int colonna = i <= 18 ? 0 : 1;
        const int riga = i <= 18 ? i : i - 18;
        auto *caption = new QLabel(captionClasseRitardo(i), frame4);
        caption->setObjectName(QStringLiteral("Label6_%1").arg(i));
        auto *conto = new QLabel(QStringLiteral("0"), frame4);
        conto->setObjectName(QStringLiteral("Label7_%1").arg(i));
        conto->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (QLabel *l : {caption, conto}) {
            l->setFont(fontFisso(9));
            l->setContentsMargins(4, 0, 4, 0);
        }
        label6_[static_cast<std::size_t>(i)] = caption;
        label7_[static_cast<std::size_t>(i)] = conto;
        g->addWidget(caption, riga, 3 * colonna);
        g->addWidget(conto, riga, 3 * colonna + 1);
    }
    // Stretching the row after the last class keeps the class rows packed at the top when the box
    // is taller than its content.
    g->setRowStretch(19, 1);
    centro->addWidget(frame4, 3);

    // Frame3: the exact delays, then frequency and current delay.
    auto *frame3 = new QGroupBox(QStringLiteral("Ritardi esatti"), this);
    frame3->setFont(fontTesto(9, true));
    auto *v = new QVBoxLayout(frame3);
    esatti_ = new QTableWidget(0, 2, frame3);
    esatti_->setObjectName(QStringLiteral("Frame3"));
    esatti_->setHorizontalHeaderLabels({QStringLiteral("Ritardo:"), QStringLiteral("Frequenza:")});
    esatti_->verticalHeader()->hide();
    esatti_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    esatti_->setSelectionMode(QAbstractItemView::NoSelection);
    esatti_->setFont(fontFisso(9));
    esatti_->horizontalHeader()->setFont(fontTesto(9, true));
    esatti_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    esatti_->verticalHeader()->setDefaultSectionSize(18);
    v->addWidget(esatti_, 1);
    auto *figure = new QGridLayout;
    const char *testi[2] = {"Frequenza del numero:", "Ritardo attuale:"};
    // label2_ alternates caption and value: even indices hold the captions and odd ones the
    // values, so index 1 is the frequency and index 3 the current delay, matching the object names
    // Label2_1 and Label2_3.
    for (int k = 0; k < 2; ++k) {
        auto *t = new QLabel(QString::fromLatin1(testi[k]), frame3);
        t->setFont(fontTesto(9));
        auto *valore = new QLabel(QStringLiteral("0"), frame3);
        valore->setObjectName(QStringLiteral("Label2_%1").arg(2 * k + 1));
        valore->setFont(fontTesto(10, true));
        impostaTesto(valore, k == 0 ? ColoreFrequenza : ColoreRitardo);
        label2_[static_cast<std::size_t>(2 * k)] = t;
        label2_[static_cast<std::size_t>(2 * k + 1)] = valore;
        figure->addWidget(t, k, 0);
        figure->addWidget(valore, k, 1);
    }
    figure->setColumnStretch(2, 1);
    v->addLayout(figure);
    centro->addWidget(frame3, 2);
    layout->addLayout(centro, 1);

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    command2_ = new QPushButton(QStringLiteral("CALCOLA"), this);
    command3_ = new QPushButton(QStringLiteral("FINE"), this);
    for (QPushButton *b : {command2_, command3_}) {
        b->setFont(fontTesto(9, true));
        b->setMinimumSize(130, 32);
        b->setAutoDefault(false);
        pulsanti->addWidget(b);
    }
    layout->addLayout(pulsanti);
    connect(command2_, &QPushButton::clicked, this, [this] { CalcolaRitardi(); });
    connect(command3_, &QPushButton::clicked, this, &QDialog::accept);

    // Loading: the parameters of settings record 84, corrected when out of range.
    archivio_ = caricaArchivio(cartella_);
    const IndiciArchivio indici = caricaIndiciArchivio(cartella_);
    // parametriRitardi also receives the number of draws loaded, so that values of record 84 lying
    // outside the archive can be corrected against it.
    parametri_ =
        parametriRitardi(leggiParametriAnalisi(cartella_, ParametriAnalisi::RecordRitardi), static_cast<int>(archivio_.size()));
    frame1_->mostra(parametri_, indici);
    CalcolaRitardi();
    dimensionaFinestra(this, QSize(900, 700));
}

QLabel *Form84::Label1(int i) const
{
    return frame1_->Label1(i);
}

void Form84::CalcolaRitardi()
{
    // The namespace qualifier selects the free computing function instead of this member of the
    // same name, which would call itself.
    risultato_ = karvel::CalcolaRitardi(archivio_, parametri_);
    // When nothing was computed, the screen keeps whatever it showed before; on the first run that
    // means the table with no rows and the counts at their initial 0.
    if (!risultato_.calcolato)
        return;
    label6_[36]->setText(QStringLiteral("Analisi dei ritardi del numero:") + str(parametri_.numero));
    // The row count follows the number of distinct exact delays, so rows left from an earlier run
    // beyond the new count are dropped, and the others get new items.
    esatti_->setRowCount(static_cast<int>(risultato_.esatti.size()));
    for (int j = 0; j < static_cast<int>(risultato_.esatti.size()); ++j) {
        const auto &[valore, volte] = risultato_.esatti[static_cast<std::size_t>(j)];
        for (int c = 0; c < 2; ++c) {
            auto *item = new QTableWidgetItem(str(c == 0 ? valore : volte));
            item->setTextAlignment(Qt::AlignCenter);
            item->setForeground(c == 0 ? QColor(Qt::black) : ColoreFrequenza);
            esatti_->setItem(j, c, item);
        }
    }
    // Only the class holding the current delay gets the yellow background; autofill is switched
    // off on every other label, so a highlight left from an earlier run disappears.
    const int attuale = risultato_.classeAttuale();
    for (int i = 1; i <= NumeroClassiRitardo; ++i) {
        label7_[static_cast<std::size_t>(i)]->setText(str(risultato_.conteggioClasse(i)));
        for (QLabel *l : {label6_[static_cast<std::size_t>(i)], label7_[static_cast<std::size_t>(i)]}) {
            QPalette p = l->palette();
            p.setColor(QPalette::Window, i == attuale ? Giallo : SfondoFinestra);
            l->setPalette(p);
            l->setAutoFillBackground(i == attuale);
        }
    }
    label2_[1]->setText(str(risultato_.frequenza));
    label2_[3]->setText(QString::number(risultato_.ritardoAttuale));
}

} // namespace karvel
