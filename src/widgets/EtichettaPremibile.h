#pragma once
// A label that answers a click, as the tiles, day cells and arrows of the
// windows do.

#include <QLabel>

namespace karvel
{

class EtichettaPremibile : public QLabel
{
    Q_OBJECT
public:
    explicit EtichettaPremibile(const QString &testo = {}, QWidget *parent = nullptr);

    // Fills the label's background with `sfondo` and writes in `testo`
    // (an invalid colour keeps the current one).
    void colora(const QColor &sfondo, const QColor &testo = QColor());
    QColor sfondo() const;
    QColor coloreTesto() const;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool premuto_ = false;
};

} // namespace karvel
