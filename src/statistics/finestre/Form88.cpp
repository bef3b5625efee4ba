/*
 * Builds a dialog that shows one number on one wheel split by the five extraction positions, using
 * the analysis parameters stored in the position settings record. The constructor lays out five
 * position panels and a command panel in a three-column grid. It then loads the whole archive once
 * and fills every panel through CalcolaRF. The panel widgets sit in six-slot arrays indexed by
 * position 1 to 5, which CalcolaRF, righe and inverti share. After construction the order buttons
 * only rewrite the lists already shown; nothing is computed again.
 */
#include "Form88.h"

#include "ComuniStatistiche.h"
#include "core/Archivio.h"
#include "statistics/motore/TestoNumeri.h"
#include "widgets/Immagini.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/RegistroFinestre.h"

namespace karvel
{

Form88::Form88(const CartellaProgramma &cartella, QWidget *parent) : QDialog(parent), cartella_(cartella)
{
    auto *layout = preparaFinestra(this, QStringLiteral("Statistiche di posizione singolo estratto"));
    label8_ = new QLabel(this);
    label8_->setObjectName(QStringLiteral("Label8"));
    label8_->setFont(fontTesto(12, true));
    impostaTesto(label8_, QColor(0, 0, 128));
    layout->addWidget(label8_);

    auto *griglia = new QGridLayout;
    griglia->setSpacing(10);
    // Positions run 1..5 so they index the six-slot arrays directly; slot 0 is never filled and
    // must not be read.
    for (int p = 1; p <= 5; ++p) {
        const auto k = static_cast<std::size_t>(p);
        auto *frame = new QGroupBox(this);
        auto *v = new QVBoxLayout(frame);
        v->setContentsMargins(8, 6, 8, 8);
        v->setSpacing(4);
        auto *testa = new QHBoxLayout;
        label1_[k] = new QLabel(nomePosizione(p) + QLatin1Char(':'), frame);
        label1_[k]->setFont(fontTesto(11, true));
        testa->addWidget(label1_[k]);
        testa->addStretch();
        command6_[k] = new QPushButton(QStringLiteral("▲▼"), frame);
        command6_[k]->setObjectName(QStringLiteral("Command6_%1").arg(p));
        command6_[k]->setFont(fontFisso(10, true));
        command6_[k]->setFixedSize(44, 24);
        command6_[k]->setAutoDefault(false);
        command6_[k]->setToolTip(QStringLiteral("Inverti l'ordine delle uscite"));
        connect(command6_[k], &QPushButton::clicked, this, [this, p] { inverti(p); });
        testa->addWidget(command6_[k]);
        v->addLayout(testa);

        list1_[k] = new QListWidget(frame);
        list1_[k]->setObjectName(QStringLiteral("List1_%1").arg(p));
        list1_[k]->setFont(fontFisso(9));
        // The list is at least as wide as a line of LunghezzaRigaPosizioni zeros in the same fixed
        // font, plus 30 pixels of slack.
        list1_[k]->setMinimumWidth(
            QFontMetrics(fontFisso(9)).horizontalAdvance(QString(LunghezzaRigaPosizioni, QLatin1Char('0'))) + 30);
        list1_[k]->setMinimumHeight(190);
        v->addWidget(list1_[k], 1);

        auto *figure = new QHBoxLayout;
        const char *testi[3] = {"Frequenza:", "Ritardo:", "Rit. storico:"};
        const QColor colori[3] = {ColoreFrequenza, ColoreRitardo, ColoreStorico};
        // The three value labels go, in this order, into label5_ (frequency), label6_ (delay) and
        // label7_ (historic delay), which CalcolaRF later writes through the same index k.
        std::array<QLabel *, 6> *valori[3] = {&label5_, &label6_, &label7_};
        for (int f = 0; f < 3; ++f) {
            auto *t = new QLabel(QString::fromLatin1(testi[f]), frame);
            t->setFont(fontTesto(9));
            auto *x = new QLabel(QStringLiteral("0"), frame);
            x->setFont(fontTesto(10, true));
            impostaTesto(x, colori[f]);
            (*valori[f])[k] = x;
            figure->addWidget(t);
            figure->addWidget(x);
            figure->addSpacing(6);
        }
        figure->addStretch();
        v->addLayout(figure);
        // Three panels per row: p = 1..3 fill row 0, and p = 4 and 5 take row 1, columns 0 and 1,
        // which leaves row 1, column 2 for the command panel.
        griglia->addWidget(frame, (p - 1) / 3, (p - 1) % 3);
    }

    // The last place of the grid: shortcuts and FINE.
    auto *comandi = new QWidget(this);
    auto *vc = new QVBoxLayout(comandi);
    vc->addStretch();
    auto *scorciatoie = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        auto *b = new QPushButton(comandi);
        b->setObjectName(QStringLiteral("CmdShortCut_%1").arg(i));
        b->setFixedSize(52, 52);
        b->setIconSize(QSize(40, 40));
        b->setAutoDefault(false);
        cmdShortCut_[static_cast<std::size_t>(i)] = b;
        scorciatoie->addWidget(b);
    }
    // Only the second shortcut is used; the first one is built for its slot in the row but kept
    // hidden.
    cmdShortCut_[0]->hide();
    cmdShortCut_[1]->setIcon(QIcon(icona(Icona::Calendario, 40)));
    cmdShortCut_[1]->setToolTip(QStringLiteral("Calendario delle estrazioni"));
    cmdShortCut_[1]->setAccessibleName(cmdShortCut_[1]->toolTip());
    // The calendar shortcut shows only when the window registry reports Form03 as available.
    cmdShortCut_[1]->setVisible(registroFinestre().disponibile(Finestra::Form03));
    connect(cmdShortCut_[1], &QPushButton::clicked, this, [this] { registroFinestre().apri(Finestra::Form03, this, cartella_); });
    scorciatoie->addStretch();
    command1_ = new QPushButton(QStringLiteral("FINE"), comandi);
    command1_->setFont(fontTesto(9, true));
    command1_->setMinimumSize(130, 40);
    command1_->setAutoDefault(false);
    scorciatoie->addWidget(command1_);
    vc->addLayout(scorciatoie);
    connect(command1_, &QPushButton::clicked, this, &QDialog::accept);
    griglia->addWidget(comandi, 1, 2);
    layout->addLayout(griglia, 1);

    // Loading: settings record 88, then the one pass over the period.
    const Estrazioni archivio = caricaArchivio(cartella_);
    const int n = static_cast<int>(archivio.size());
    // The stored record is turned into position parameters checked against n, the number of draws
    // in the archive.
    parametri_ = parametriPosizioni(leggiParametriAnalisi(cartella_, ParametriAnalisi::RecordPosizione), n);
    // With the wheel or the number at zero, the heading stays empty.
    if (parametri_.ruota != 0 && parametri_.numero != 0) {
        // Maps a 1-based storico number to the date of that draw; outside 1..n it gives an empty
        // string, e.g. with n = 500, s = 0 or s = 501 yields "".
        auto dataDi = [&](int s) { return s >= 1 && s <= n ? archivio[static_cast<std::size_t>(s - 1)].dataTesto() : QString(); };
        label8_->setText(
            titoloPosizioniNumero(parametri_.numero, parametri_.ruota, dataDi(parametri_.primo), dataDi(parametri_.ultimo)));
    }
    CalcolaRF(archivio);
    dimensionaFinestra(this, QSize(1040, 700));
}

void Form88::CalcolaRF(const Estrazioni &archivio)
{
    const StatistichePosizioniNumero s = CalcolaPosizioniNumero(archivio, parametri_);
    // When the engine reports nothing computed, the lists stay empty and the figures keep the "0"
    // set at construction.
    if (!s.calcolato)
        return;
    for (int p = 1; p <= 5; ++p) {
        const auto k = static_cast<std::size_t>(p);
        const PosizioneNumero &pos = s.posizione(p);
        list1_[k]->clear();
        list1_[k]->addItems(pos.righe);
        label5_[k]->setText(QString::number(pos.frequenza));
        label6_[k]->setText(QString::number(pos.ritardo));
        label7_[k]->setText(QString::number(pos.ritardoStorico));
    }
}

// Reads the lines of position p back from the widget in the order shown; p is not range-checked
// here, so callers must pass 1..5.
QStringList Form88::righe(int p) const
{
    QStringList out;
    const QListWidget *l = list1_[static_cast<std::size_t>(p)];
    for (int i = 0; i < l->count(); ++i)
        out << l->item(i)->text();
    return out;
}

void Form88::inverti(int p)
{
    // The range check guards the array index, since neither righe nor list1_ checks p.
    if (p < 1 || p > 5)
        return;
    // The list is rebuilt from its own current text, so the result depends on the order displayed
    // now, not on the computed order.
    const QStringList invertite = invertiRighe(righe(p));
    QListWidget *l = list1_[static_cast<std::size_t>(p)];
    l->clear();
    l->addItems(invertite);
}

} // namespace karvel
