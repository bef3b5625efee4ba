/*
 * Builds one grid of sunken, centred labels in a grid layout: column 0 holds the colpo number,
 * column 1 the draw number and columns 2 to 6 the five numbers, for rows 1 to Righe. Row 0, when
 * asked for, holds only a draw cell. colora paints a cell by setting its palette Window colour.
 */
#include "GrigliaColpi.h"

#include <QGridLayout>
#include <QLabel>

namespace karvel
{

namespace
{

QLabel *nuovaCella(const QFont &font, QWidget *parent, int larghezza)
{
    auto *l = new QLabel(parent);
    l->setFont(font);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(larghezza);
    // Without auto-fill the Window colour that colora sets in the palette would not be painted
    // behind the text.
    l->setAutoFillBackground(true);
    return l;
}

} // namespace

GrigliaColpi::GrigliaColpi(const QFont &font, bool rigaCaso, QWidget *parent) : QGroupBox(parent)
{
    auto *g = new QGridLayout(this);
    g->setSpacing(1);
    g->setContentsMargins(4, 4, 4, 4);
    // Widths are measured in the grid's own font on "900" and "00000", so number cells fit three
    // digits and draw cells five.
    const int larghezzaCella = QFontMetrics(font).horizontalAdvance(QStringLiteral("900"));
    const int larghezzaEstrazione = QFontMetrics(font).horizontalAdvance(QStringLiteral("00000"));
    // Row 0 exists only when rigaCaso is true, and it gets just the draw cell in column 1:
    // colpo_[0] stays null and row 0 has no number cells.
    for (int r = rigaCaso ? 0 : 1; r <= Righe; ++r) {
        if (r > 0) {
            colpo_[static_cast<std::size_t>(r)] = nuovaCella(font, this, larghezzaCella);
            g->addWidget(colpo_[static_cast<std::size_t>(r)], r, 0);
        }
        estrazione_[static_cast<std::size_t>(r)] = nuovaCella(font, this, larghezzaEstrazione);
        g->addWidget(estrazione_[static_cast<std::size_t>(r)], r, 1);
        if (r == 0)
            continue;
        for (int p = 1; p <= 5; ++p) {
            QLabel *c = nuovaCella(font, this, larghezzaCella);
            // Index 5*(r-1)+p-1 is the layout cella() reads: row 1 positions 1..5 land at 0..4,
            // row 12 position 5 at 59.
            cella_[static_cast<std::size_t>(5 * (r - 1) + p - 1)] = c;
            g->addWidget(c, r, 1 + p);
        }
    }
}

void GrigliaColpi::colora(QLabel *cella, const QColor &colore)
{
    QPalette pal = cella->palette();
    pal.setColor(QPalette::Window, colore);
    cella->setPalette(pal);
}

} // namespace karvel
