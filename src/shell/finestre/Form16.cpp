/*
 * Builds a year calendar of twelve month boxes, each a grid of 42 day labels in seven weekday
 * rows, plus today's date and a year stepper. Construction creates all 504 labels once; Calendario
 * only rewrites their texts from calendarioAnno. The "-" and "+" buttons go through cambiaAnno,
 * which bounds the year before calling Calendario, and the starting year comes from the archive's
 * year range.
 */
#include "Form16.h"
#include "widgets/Controlli.h"

#include "core/Dominio.h"
#include "shell/motore/Calendari.h"
#include "shell/motore/Consultazione.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace karvel
{

Form16::Form16(const CartellaProgramma &cartella, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Calendario"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(pal);

    const QFont titolo(FamigliaTesto, 9, QFont::Bold);
    const QFont testa(FamigliaTesto, 8, QFont::Bold);
    const QFont cifre(FamigliaTesto, 9);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(8);
    auto *mesi = new QGridLayout;
    mesi->setSpacing(8);
    // Row headings from Sunday to Saturday; row 0, Sunday, is red like the Sunday cells beside it.
    static const char *sigle[7] = {"Do", "Lu", "Ma", "Me", "Gi", "Ve", "Sa"};
    for (int m = 0; m < 12; ++m) {
        auto *frame = new QGroupBox(nomeMese(m + 1), this);
        frame->setObjectName(QStringLiteral("Frame1_%1").arg(m));
        frame->setFont(titolo);
        mese_[static_cast<std::size_t>(m)] = frame;
        auto *g = new QGridLayout(frame);
        g->setContentsMargins(6, 4, 6, 4);
        g->setHorizontalSpacing(2);
        g->setVerticalSpacing(0);
        for (int r = 0; r < 7; ++r) {
            auto *h = new QLabel(QString::fromLatin1(sigle[r]), frame);
            h->setFont(testa);
            h->setStyleSheet(r == 0 ? QStringLiteral("color: rgb(192, 0, 0);") : QStringLiteral("color: rgb(0, 0, 128);"));
            g->addWidget(h, r, 0);
        }
        // Cell c runs 1..42 and fills the grid column by column: row (c - 1) % 7 is the weekday
        // and column 1 + (c - 1) / 7 the week, column 0 holding the headings. For c = 9: row 1,
        // Monday, in column 2, the second week.
        for (int c = 1; c <= 42; ++c) {
            auto *l = new QLabel(frame);
            // Object names count across the year as 42m + c: the first cell of March (m = 2) is
            // Label2_85, stored at giorno_[84], which is what Label2(85) returns.
            l->setObjectName(QStringLiteral("Label2_%1").arg(42 * m + c));
            l->setFont(cifre);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            l->setFixedSize(22, 17);
            // Cells with (c - 1) % 7 == 0 lie in the Sunday row and are drawn red.
            if ((c - 1) % 7 == 0)
                l->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
            giorno_[static_cast<std::size_t>(42 * m + c - 1)] = l;
            g->addWidget(l, (c - 1) % 7, 1 + (c - 1) / 7);
        }
        // Months fill three rows of four: month m goes to row m / 4, column m % 4, so month 5
        // lands in row 1, column 1.
        mesi->addWidget(frame, m / 4, m % 4);
    }
    layout->addLayout(mesi);

    auto *fondo = new QHBoxLayout;
    fondo->setSpacing(10);
    auto *oggiBox = new QGroupBox(QStringLiteral("Oggi è:"), this);
    oggiBox->setFont(titolo);
    auto *ol = new QHBoxLayout(oggiBox);
    const QFont valore(FamigliaTesto, 11, QFont::Bold);
    for (int i = 0; i < 2; ++i) {
        oggi_[static_cast<std::size_t>(i)] = new QLabel(oggiBox);
        oggi_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("Label3_%1").arg(i));
        oggi_[static_cast<std::size_t>(i)]->setFont(valore);
        oggi_[static_cast<std::size_t>(i)]->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
        ol->addWidget(oggi_[static_cast<std::size_t>(i)]);
    }
    ol->addStretch();
    fondo->addWidget(oggiBox, 1);

    auto *annoBox = new QGroupBox(QStringLiteral("Anno:"), this);
    annoBox->setFont(titolo);
    auto *al = new QHBoxLayout(annoBox);
    auto *label40 = new QLabel(QStringLiteral("Anno selezionato:"), annoBox);
    label40->setFont(QFont(FamigliaTesto, 10));
    annoLabel_ = new QLabel(annoBox);
    annoLabel_->setObjectName(QStringLiteral("Label4_1"));
    annoLabel_->setFont(valore);
    annoLabel_->setMinimumWidth(52);
    annoLabel_->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
    al->addWidget(label40);
    al->addWidget(annoLabel_);
    for (int i = 0; i < 2; ++i) {
        auto *b = new QPushButton(i == 0 ? QStringLiteral("-") : QStringLiteral("+"), annoBox);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        b->setFont(QFont(FamigliaTesto, 11, QFont::Bold));
        b->setFixedSize(36, 30);
        // With autoDefault off, a focused stepper or FINE button does not become the dialog's
        // default button, so Enter does not step the year or close the window.
        b->setAutoDefault(false);
        comando_[static_cast<std::size_t>(i)] = b;
        al->addWidget(b);
        // Button 0 steps back one year and button 1 forward; i is captured by value, so each
        // lambda keeps its own direction.
        connect(b, &QPushButton::clicked, this, [this, i] { cambiaAnno(i == 0 ? -1 : 1); });
    }
    al->addSpacing(12);
    fine_ = new QPushButton(QStringLiteral("&FINE"), annoBox);
    fine_->setObjectName(QStringLiteral("Command3"));
    fine_->setMinimumSize(96, 30);
    fine_->setAutoDefault(false);
    connect(fine_, &QPushButton::clicked, this, &QDialog::accept);
    al->addWidget(fine_);
    fondo->addWidget(annoBox);
    layout->addLayout(fondo);

    // Load: today, then the year of the latest archived draw (this year when
    // the archive is empty).
    const QDate oggi = QDate::currentDate();
    // Label3(1) shows today as day/month/four-digit year, Label3(0) its weekday name.
    Label3(1)->setText(oggi.toString(QStringLiteral("dd/MM/yyyy")));
    Label3(0)->setText(nomeGiornoSettimana(giornoSettimanaDaDomenica(oggi)));
    const IntervalloAnni anni = intervalloAnni(cartella);
    // With a valid archive year range the latest archived year is shown, otherwise the current
    // year.
    Calendario(anni.valido() ? anni.ultimo : oggi.year());
}

// Only texts change here: the labels keep their places and colours from construction. anno_ is
// stored first because cambiaAnno steps from it.
void Form16::Calendario(int anno)
{
    anno_ = anno;
    annoLabel_->setText(QString::number(anno));
    const auto griglie = calendarioAnno(anno);
    for (int m = 0; m < 12; ++m)
        for (int c = 0; c < 42; ++c) {
            const int d = griglie[static_cast<std::size_t>(m)][static_cast<std::size_t>(c)];
            // A zero in the month grid leaves the cell blank; entry [m][c] lands in label 42m + c,
            // placed at row c % 7 and column 1 + c / 7.
            giorno_[static_cast<std::size_t>(42 * m + c)]->setText(d ? QString::number(d) : QString());
        }
}

void Form16::cambiaAnno(int delta)
{
    // A year at or below zero becomes 1583, so stepping back from year 1 shows 1583; a step past
    // AnnoMassimoCalendario is ignored and the shown year stays.
    int nuovo = anno_ + delta;
    if (nuovo <= 0)
        nuovo = 1583;
    if (nuovo > AnnoMassimoCalendario)
        return;
    Calendario(nuovo);
}

} // namespace karvel
