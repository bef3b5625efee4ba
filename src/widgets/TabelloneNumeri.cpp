/*
 * Builds two boards of the numbers 1..NumeroMassimo, ten cells a row, sharing the grid setup and
 * cell styling. TabelloneNumeri uses clickable cells that emit numeroCliccato and keeps a marked
 * flag per number, recolouring cells through segna. TabelloneLettura uses plain labels coloured
 * one by one. Both store each cell at slot n-1, and out-of-range numbers are ignored or return
 * nullptr.
 */
#include "TabelloneNumeri.h"

#include "Colori.h"
#include "Controlli.h"
#include "EtichettaCliccabile.h"

#include <QGridLayout>
#include <QLabel>

namespace karvel
{

namespace
{
constexpr int Colonne = 10;
std::size_t indice(int n)
{
    // Maps number n to array slot n-1; public callers check numeroValido before using it.
    return static_cast<std::size_t>(n - 1);
}

QGridLayout *grigliaTabellone(QFrame *tabellone)
{
    auto *griglia = new QGridLayout(tabellone);
    griglia->setContentsMargins(2, 2, 2, 2);
    griglia->setSpacing(2);
    return griglia;
}

// The look of the cell of number n on either board, and its place.
void preparaCella(QLabel *c, int n, QGridLayout *griglia)
{
    c->setObjectName(QStringLiteral("Numero%1").arg(n));
    // Reached by its number whatever the window writes in it.
    c->setAccessibleName(QString::number(n));
    c->setFont(fontFisso(10, true));
    c->setAlignment(Qt::AlignCenter);
    c->setFrameStyle(QFrame::Panel | QFrame::Raised);
    c->setFixedSize(28, 24);
    // Row and column come from n-1: for example, 23 goes to row 2, column 2.
    griglia->addWidget(c, (n - 1) / Colonne, (n - 1) % Colonne);
}

} // namespace

TabelloneNumeri::TabelloneNumeri(QWidget *parent) : QFrame(parent), normale_(colori::GrigioChiaro), segnatoColore_(colori::Giallo)
{
    QGridLayout *griglia = grigliaTabellone(this);
    for (int n = 1; n <= NumeroMassimo; ++n) {
        auto *c = new EtichettaCliccabile(QString::number(n), this);
        preparaCella(c, n, griglia);
        c->colora(normale_, colori::Nero);
        // n is captured by value, so each cell reports its own number.
        connect(c, &EtichettaCliccabile::clicked, this, [this, n] { emit numeroCliccato(n); });
        celle_[indice(n)] = c;
    }
}

EtichettaCliccabile *TabelloneNumeri::cella(int n) const
{
    return numeroValido(n) ? celle_[indice(n)] : nullptr;
}

void TabelloneNumeri::segna(int n, bool segnato)
{
    if (!numeroValido(n))
        return;
    segnati_[indice(n)] = segnato;
    celle_[indice(n)]->colora(segnato ? segnatoColore_ : normale_);
}

bool TabelloneNumeri::segnato(int n) const
{
    return numeroValido(n) && segnati_[indice(n)];
}

void TabelloneNumeri::pulisci()
{
    for (int n = 1; n <= NumeroMassimo; ++n)
        segna(n, false);
}

void TabelloneNumeri::impostaColori(const QColor &normale, const QColor &segnato)
{
    normale_ = normale;
    segnatoColore_ = segnato;
    // Reapplies the stored flags so every cell takes the new colours while keeping its mark.
    for (int n = 1; n <= NumeroMassimo; ++n)
        segna(n, segnati_[indice(n)]);
}

TabelloneLettura::TabelloneLettura(QWidget *parent) : QFrame(parent)
{
    QGridLayout *griglia = grigliaTabellone(this);
    for (int n = 1; n <= NumeroMassimo; ++n) {
        auto *c = new QLabel(QString::number(n), this);
        preparaCella(c, n, griglia);
        celle_[indice(n)] = c;
        // colora finds the cell through cella, so celle_ must be filled on the line before this
        // call.
        colora(n, colori::GrigioChiaro, colori::Nero);
    }
}

QLabel *TabelloneLettura::cella(int n) const
{
    return numeroValido(n) ? celle_[indice(n)] : nullptr;
}

void TabelloneLettura::colora(int n, const QColor &sfondo, const QColor &testo)
{
    if (QLabel *c = cella(n))
        coloraEtichetta(c, sfondo, testo);
}

} // namespace karvel
