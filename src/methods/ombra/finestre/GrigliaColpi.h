#pragma once
// One grid of the OMBRA window: the draws of a play window on one wheel, a
// row per colpo with the colpo number, the draw number and its five numbers.
// The detail grids also have a row 0 for the case draw.

#include <QGroupBox>
#include <array>

class QLabel;

namespace karvel
{

class GrigliaColpi : public QGroupBox
{
    Q_OBJECT
public:
    static constexpr int Righe = 12;

    GrigliaColpi(const QFont &font, bool rigaCaso, QWidget *parent = nullptr);

    // Row r = 1..12 (and 0 for the case draw when the grid has it).
    QLabel *estrazione(int r) const { return estrazione_[static_cast<std::size_t>(r)]; }
    QLabel *colpo(int r) const { return colpo_[static_cast<std::size_t>(r)]; }
    // Cell of row r = 1..12, position p = 1..5.
    QLabel *cella(int r, int p) const { return cella_[static_cast<std::size_t>(5 * (r - 1) + p - 1)]; }

    // The back colour of a cell (as last set).
    static void colora(QLabel *cella, const QColor &colore);

private:
    std::array<QLabel *, Righe + 1> estrazione_{};
    std::array<QLabel *, Righe + 1> colpo_{};
    std::array<QLabel *, 5 * Righe> cella_{};
};

} // namespace karvel
