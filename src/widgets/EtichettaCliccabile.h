#pragma once
// A label that answers a click and a double click, as the tiles, day cells,
// number cells, arrows and tabs of the windows do. A screen reader sees it as
// a button, named by its accessible name, its text or its tooltip, that it
// can press.

#include <QLabel>

namespace karvel
{

// Whether a label paints its own background from the start (tiles, day
// cells) or shows its parent's until it is coloured.
enum class Fondo { Trasparente, Pieno };

// Fills a label's background with `sfondo` and writes it in `testo` (an
// invalid colour keeps the current one); a transparent label given a
// background colour paints it from then on. Clickable or not.
void coloraEtichetta(QLabel *etichetta, const QColor &sfondo, const QColor &testo = QColor());

class EtichettaCliccabile : public QLabel
{
    Q_OBJECT
public:
    explicit EtichettaCliccabile(const QString &testo = {}, QWidget *parent = nullptr, Fondo fondo = Fondo::Trasparente);

    // coloraEtichetta on this label.
    void colora(const QColor &sfondo, const QColor &testo = QColor()) { coloraEtichetta(this, sfondo, testo); }
    QColor sfondo() const;
    QColor coloreTesto() const;

signals:
    // A left press and release on the label.
    void clicked();
    void doppioClic();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool premuto_ = false;
};

} // namespace karvel
