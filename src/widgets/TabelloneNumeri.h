#pragma once
// The board of the ninety numbers: nine rows of ten cells, 1..10 on the first
// row, each cell showing its number ("7"; a window may write it otherwise) and
// named by it for a screen reader. The windows that let the user pick numbers
// are built on TabelloneNumeri, whose cells are clickable labels; a window
// that only shows numbers on it (the played numbers of a check) on
// TabelloneLettura, the same cells as plain text with nothing to press.

#include "core/Dominio.h"

#include <QColor>
#include <QFrame>
#include <array>

class QLabel;

namespace karvel
{

class EtichettaCliccabile;

class TabelloneNumeri : public QFrame
{
    Q_OBJECT
public:
    explicit TabelloneNumeri(QWidget *parent = nullptr);

    // The cell of number n (1..90).
    EtichettaCliccabile *cella(int n) const;
    // Marks or clears number n: marked cells take `coloreSegnato`.
    void segna(int n, bool segnato);
    bool segnato(int n) const;
    void pulisci();
    void impostaColori(const QColor &normale, const QColor &segnato);

signals:
    void numeroCliccato(int numero);

private:
    std::array<EtichettaCliccabile *, NumeroMassimo> celle_{};
    std::array<bool, NumeroMassimo> segnati_{};
    QColor normale_;
    QColor segnatoColore_;
};

class TabelloneLettura : public QFrame
{
    Q_OBJECT
public:
    explicit TabelloneLettura(QWidget *parent = nullptr);

    // The cell of number n (1..90).
    QLabel *cella(int n) const;
    // Fills the cell of number n with `sfondo` and writes it in `testo`; an
    // invalid colour keeps the current one.
    void colora(int n, const QColor &sfondo, const QColor &testo = QColor());

private:
    std::array<QLabel *, NumeroMassimo> celle_{};
};

} // namespace karvel
