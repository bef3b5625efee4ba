/*
 * Builds and drives a month calendar dialog: a header with previous and next buttons around the
 * month title, a grid of six week rows by seven day columns with a week-number column, and a line
 * with today's date. The constructor lays out every widget once and shows the current month.
 * mostraMese stores the year and month, and Calendario redraws every cell from them. Calendario
 * resets and hides all cells, shows only those calcolaMese fills, and marks the days
 * giorniEstrazione reports as draw days. A click on a marked cell stores that draw's storico in
 * the settings and opens the single-draw window through the window registry.
 */
#include "Form03.h"
#include "widgets/Controlli.h"

#include "core/Dominio.h"
#include "core/Impostazioni.h"
#include "core/ValoreNumerico.h"
#include "widgets/EtichettaCliccabile.h"
#include "widgets/Form04.h"
#include "widgets/RegistroFinestre.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace karvel
{

namespace
{
// Background every day cell is reset to at each redraw.
const QColor SfondoGiorno(255, 224, 192);
const QColor Blu = colori::Blu;
} // namespace

Form03::Form03(const CartellaProgramma &cartella, QWidget *parent) : QDialog(parent), cartella_(cartella)
{
    setWindowTitle(QString());
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(pal);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 10);
    layout->setSpacing(8);

    auto *barra = new QLabel(this);
    barra->setObjectName(QStringLiteral("Label1_0"));
    barra->setFixedHeight(8);
    barra->setAutoFillBackground(true);
    QPalette pb = barra->palette();
    pb.setColor(QPalette::Window, QColor(0, 0, 128));
    barra->setPalette(pb);
    label1_[0] = barra;
    layout->addWidget(barra);

    auto *testa = new QHBoxLayout;
    testa->setContentsMargins(12, 0, 12, 0);
    const QFont grassetto(FamigliaTesto, 10, QFont::Bold);
    for (int i = 0; i < 2; ++i) {
        auto *b = new QPushButton(i == 0 ? QStringLiteral("<") : QStringLiteral(">"), this);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        b->setFont(grassetto);
        b->setFixedSize(40, 30);
        b->setAutoDefault(false);
        comando_[static_cast<std::size_t>(i)] = b;
    }
    label1_[1] = new QLabel(this);
    label1_[1]->setObjectName(QStringLiteral("Label1_1"));
    label1_[1]->setAlignment(Qt::AlignCenter);
    label1_[1]->setFont(QFont(FamigliaTesto, 14, QFont::Bold));
    label1_[1]->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
    testa->addWidget(comando_[0]);
    testa->addWidget(label1_[1], 1);
    testa->addWidget(comando_[1]);
    layout->addLayout(testa);
    // The buttons work on copies of anno_ and mese_, so the stored month changes only through
    // mostraMese, which also redraws.
    connect(comando_[0], &QPushButton::clicked, this, [this] {
        int a = anno_, m = mese_;
        mesePrecedente(a, m);
        mostraMese(a, m);
    });
    connect(comando_[1], &QPushButton::clicked, this, [this] {
        int a = anno_, m = mese_;
        meseSuccessivo(a, m);
        mostraMese(a, m);
    });

    auto *griglia = new QGridLayout;
    griglia->setContentsMargins(12, 0, 12, 0);
    griglia->setSpacing(3);
    auto *sett = new QLabel(QStringLiteral("Sett."), this);
    sett->setObjectName(QStringLiteral("Label3_0"));
    sett->setFont(QFont(FamigliaTesto, 9, QFont::Bold));
    sett->setAlignment(Qt::AlignCenter);
    sett->setStyleSheet(QStringLiteral("color: rgb(128, 128, 128);"));
    griglia->addWidget(sett, 0, 0);
    static const char *giorni[7] = {"Lun.", "Mar.", "Mer.", "Gio.", "Ven.", "Sab.", "Dom."};
    for (int c = 1; c <= 7; ++c) {
        auto *h = new QLabel(QString::fromLatin1(giorni[c - 1]), this);
        h->setFont(grassetto);
        h->setAlignment(Qt::AlignCenter);
        if (c == 7)
            h->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
        griglia->addWidget(h, 0, c);
    }
    const QFont cifre(FamigliaTesto, 11, QFont::Bold);
    for (int r = 1; r <= 6; ++r) {
        auto *w = new QLabel(this);
        w->setObjectName(QStringLiteral("Label3_%1").arg(r));
        w->setFont(QFont(FamigliaTesto, 9));
        w->setAlignment(Qt::AlignCenter);
        w->setStyleSheet(QStringLiteral("color: rgb(128, 128, 128);"));
        w->setFixedWidth(40);
        settimana_[static_cast<std::size_t>(r - 1)] = w;
        griglia->addWidget(w, r, 0);
        for (int c = 1; c <= 7; ++c) {
            // Cells are numbered row by row from 1: row 2, column 3 gives 7·1+3 = 10, the index
            // Label4 and cliccaCella use.
            const int i = 7 * (r - 1) + c;
            auto *cella = new EtichettaCliccabile(QString(), this, Fondo::Pieno);
            cella->setObjectName(QStringLiteral("Label4_%1").arg(i));
            cella->setFont(cifre);
            cella->setAlignment(Qt::AlignCenter);
            cella->setFrameStyle(QFrame::Box | QFrame::Plain);
            cella->setFixedSize(46, 34);
            cella_[static_cast<std::size_t>(i - 1)] = cella;
            // Hidden cells keep their place in the grid.
            QSizePolicy sp = cella->sizePolicy();
            sp.setRetainSizeWhenHidden(true);
            cella->setSizePolicy(sp);
            griglia->addWidget(cella, r, c);
            connect(cella, &EtichettaCliccabile::clicked, this, [this, i] { cliccaCella(i); });
        }
        // Week labels also keep their place when hidden, so the week column does not collapse in a
        // month with a row that has no week number.
        QSizePolicy sp = w->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        w->setSizePolicy(sp);
    }
    layout->addLayout(griglia);

    label1_[2] = new QLabel(this);
    label1_[2]->setObjectName(QStringLiteral("Label1_2"));
    label1_[2]->setAlignment(Qt::AlignCenter);
    label1_[2]->setFont(QFont(FamigliaTesto, 9, QFont::Normal, true));
    layout->addWidget(label1_[2]);

    // The calendar opens on the current month.
    const QDate oggi = QDate::currentDate();
    mostraMese(oggi.year(), oggi.month());
}

void Form03::mostraMese(int anno, int mese)
{
    anno_ = anno;
    mese_ = mese;
    Calendario();
}

void Form03::Calendario()
{
    const QDate oggi = QDate::currentDate();
    Label1(2)->setText(QStringLiteral("Selezione data (oggi è il %1)").arg(oggi.toString(QStringLiteral("dd/MM/yyyy"))));
    // The same 42 cells serve every month, so each redraw first clears the text, colours, hand
    // cursor and tooltip left by the previous month before filling anything.
    for (int i = 1; i <= 42; ++i) {
        EtichettaCliccabile *c = Label4(i);
        c->clear();
        c->colora(SfondoGiorno, palette().color(QPalette::ButtonText));
        c->setCursor(Qt::ArrowCursor);
        c->setToolTip(QString());
        c->hide();
    }
    for (int r = 1; r <= 6; ++r) {
        Label3(r)->clear();
        Label3(r)->hide();
    }
    Label1(1)->setText(QStringLiteral("%1 %2").arg(nomeMese(mese_)).arg(anno_));

    // For each cell calcolaMese gives the day number, or 0 for a cell outside the month; a
    // negative cellaOggi is treated as no today cell; a week number of 0 leaves that row's label
    // hidden.
    const MeseCalendario m = calcolaMese(anno_, mese_, oggi);
    for (int i = 1; i <= 42; ++i) {
        const int d = m.giorno[static_cast<std::size_t>(i - 1)];
        if (d == 0)
            continue;
        Label4(i)->setText(QString::number(d));
        Label4(i)->show();
    }
    // cellaOggi counts from 0 while Label4 counts from 1, hence the +1.
    if (m.cellaOggi >= 0)
        Label4(m.cellaOggi + 1)->colora(Giallo);
    for (int r = 1; r <= 6; ++r) {
        const int w = m.settimana[static_cast<std::size_t>(r - 1)];
        if (w == 0)
            continue;
        Label3(r)->setText(QString::number(w));
        Label3(r)->show();
    }

    // giorni_ is indexed by day of month (1..31, entry 0 unused); a non-zero entry is the storico
    // of that day's draw, which storicoDelGiorno also reads.
    giorni_ = giorniEstrazione(cartella_, anno_, mese_);
    for (int i = 1; i <= 42; ++i) {
        const int d = m.giorno[static_cast<std::size_t>(i - 1)];
        // Draw days are coloured after today, so a today that is also a draw day passes through
        // both colourings and also gets the hand cursor and the tooltip with the draw's storico.
        if (d != 0 && giorni_[static_cast<std::size_t>(d)] != 0) {
            Label4(i)->colora(QColor(), Blu);
            Label4(i)->setCursor(Qt::PointingHandCursor);
            Label4(i)->setToolTip(QStringLiteral("Estrazione N° %1").arg(giorni_[static_cast<std::size_t>(d)]));
        }
    }
}

void Form03::cliccaCella(int i)
{
    // The day comes back from the cell's text; a day with no draw, or a value outside 1..31, gives
    // storico 0 and the click does nothing.
    const int d = valoreNumerico(Label4(i)->text());
    const int storico = storicoDelGiorno(d);
    if (storico == 0)
        return;
    // The storico is written to the settings before the window opens, because the single-draw
    // window reads it from there when it is built; if the write is reported as failed, nothing
    // opens.
    RecordOpzioni r;
    r.i[0] = static_cast<int16_t>(storico);
    if (!impostazioniScritte(this, Impostazioni(cartella_).scrivi(Impostazioni::EstrazioneDaVisualizzare, r)))
        return;
    registroFinestre().apri(Finestra::Form05, this, cartella_);
}

} // namespace karvel
