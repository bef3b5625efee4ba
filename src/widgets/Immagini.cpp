/*
 * Draws every picture the program uses with QPainter at run time: numbered balls, eight desktop
 * backgrounds, toolbar icons, status lamps, a tick, an archive picture, a prize picture, a link
 * banner, four installation pictures and the program icon. Each public function rejects empty
 * sizes, makes a canvas with tela and sets the render hints with prepara. It then hands the
 * painter to helpers in the anonymous namespace. Those helpers measure everything as fractions of
 * one length (l or u), so each picture keeps its proportions at any size. disegnaPallina is shared
 * by backgrounds, icons, logo and banner, and the program icon keeps one pixmap per size for the
 * whole run.
 */
#include "Immagini.h"
#include "Controlli.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <array>
#include <cmath>
#include <map>
#include <vector>

namespace karvel
{

namespace
{

// A copy of the shared text family, used as the default family by carattere.
const QString Sans = FamigliaTesto;

// A small fixed-sequence generator, so that scattered motifs land in the same
// place at every drawing.
class Sequenza
{
public:
    // The same seed always gives the same sequence, which is what makes each background come out
    // identical at every drawing.
    explicit Sequenza(quint32 seme) : stato_(seme) {}
    double prossimo()
    {
        // A linear congruential step; the multiplication and addition wrap modulo 2^32 because
        // quint32 is unsigned.
        stato_ = stato_ * 1664525u + 1013904223u;
        // The top 24 bits divided by 2^24 give a value in [0, 1): the shifted state is at most
        // 2^24-1, so the result never reaches 1.
        return static_cast<double>(stato_ >> 8) / static_cast<double>(1u << 24);
    }
    // Maps [0, 1) onto the integers da..a inclusive. For da=1, a=90 the width is 90 and the
    // product stays below 90, so the cast gives 0..89 and the sum gives 1..90; the modulo guards
    // against the product reaching the width.
    int intero(int da, int a) { return da + static_cast<int>(prossimo() * (a - da + 1)) % (a - da + 1); }

private:
    quint32 stato_;
};

// The default fill is transparent so the picture's own shapes carry all the colour; the
// instruction pictures pass white instead.
QPixmap tela(const QSize &d, const QColor &fondo = Qt::transparent)
{
    QPixmap p(d);
    p.fill(fondo);
    return p;
}

// Every public drawing function calls this before painting; without it, curves and scaled text
// come out jagged.
void prepara(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

QFont carattere(qreal pixel, bool grassetto = true, const QString &famiglia = Sans)
{
    QFont f(famiglia);
    // The pixel size is rounded and never below 1, so even a tiny picture gets a valid font.
    f.setPixelSize(qMax(1, qRound(pixel)));
    f.setBold(grassetto);
    return f;
}

// A ball: shaded sphere, white centre with the text, a soft highlight.
// With `tracciato` the text is drawn as an outline scaled from one font size:
// many balls of different sizes then share one font instead of setting up
// one each (for the backgrounds; small balls keep the hinted text).
void disegnaPallina(QPainter &p, QPointF c, qreal r, const QColor &colore, const QString &testo, qreal opacita = 1.0,
                    bool tracciato = false)
{
    p.save();
    p.setOpacity(opacita);
    p.setPen(Qt::NoPen);
    // The light comes from up and left: the gradient centre is shifted from the ball centre by
    // 0.35 and 0.4 of the radius, and its radius of 1.45·r reaches past the far edge.
    QRadialGradient sfera(c - QPointF(r * 0.35, r * 0.4), r * 1.45);
    sfera.setColorAt(0.0, colore.lighter(165));
    sfera.setColorAt(0.45, colore);
    sfera.setColorAt(1.0, colore.darker(190));
    p.setBrush(sfera);
    p.drawEllipse(c, r, r);
    if (!testo.isEmpty()) {
        // The white disc has 58% of the ball radius. The text size is a share of it chosen by
        // length: one character gets 1.15·rc, two get 0.95·rc, and three or more get 0.7·rc.
        const qreal rc = r * 0.58;
        QRadialGradient centro(c - QPointF(rc * 0.3, rc * 0.3), rc * 1.4);
        centro.setColorAt(0, Qt::white);
        centro.setColorAt(1, QColor(222, 222, 222));
        p.setBrush(centro);
        p.drawEllipse(c, rc, rc);
        const QColor inchiostro(30, 30, 40);
        const qreal dimensione = testo.size() <= 1 ? rc * 1.15 : testo.size() == 2 ? rc * 0.95 : rc * 0.7;
        if (tracciato) {
            constexpr qreal Riferimento = 64;
            QFont f = carattere(Riferimento);
            // Scaled afterwards: hinting at the reference size would only cost time.
            f.setHintingPreference(QFont::PreferNoHinting);
            const QFontMetricsF m(f);
            QPainterPath contorno;
            // Centred as drawText centres it: on the advance and on ascent plus descent.
            contorno.addText(-m.horizontalAdvance(testo) / 2, (m.ascent() - m.descent()) / 2, f, testo);
            // The outline was built at 64 pixels, so it is scaled by the rounded target size over
            // 64; a target of 16 pixels gives a scale of 0.25.
            const qreal scala = qMax(1, qRound(dimensione)) / Riferimento;
            p.save();
            // The path is centred on the origin, so translating to the ball centre first makes the
            // scaling happen about that centre.
            p.translate(c);
            p.scale(scala, scala);
            p.setBrush(inchiostro);
            p.drawPath(contorno);
            p.restore();
        } else {
            p.setPen(inchiostro);
            p.setFont(carattere(dimensione));
            p.drawText(QRectF(c.x() - rc, c.y() - rc, 2 * rc, 2 * rc), Qt::AlignCenter, testo);
            // The pen is cleared again so the highlight drawn next has no outline.
            p.setPen(Qt::NoPen);
        }
    }
    // The highlight is drawn last, over the text, as a spot fading to fully transparent at its
    // edge.
    QRadialGradient luce(c - QPointF(r * 0.42, r * 0.48), r * 0.42);
    luce.setColorAt(0, QColor(255, 255, 255, 170));
    luce.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(luce);
    p.drawEllipse(c - QPointF(r * 0.42, r * 0.48), r * 0.42, r * 0.42);
    p.restore();
}

// A rounded frame with a soft shadow, the base of the instruction pictures.
void finestrella(QPainter &p, const QRectF &r, const QColor &fondo, qreal raggio = 6)
{
    p.save();
    p.setPen(Qt::NoPen);
    // Four shadow layers, each shifted further down and right and grown by half a pixel per step;
    // their low alpha adds up to a soft edge under the frame.
    for (int k = 4; k >= 1; --k) {
        p.setBrush(QColor(0, 0, 0, 14));
        p.drawRoundedRect(r.translated(k * 0.8, k * 1.1).adjusted(-k * 0.5, -k * 0.5, k * 0.5, k * 0.5), raggio, raggio);
    }
    p.setBrush(fondo);
    p.setPen(QPen(QColor(160, 160, 160), 1));
    p.drawRoundedRect(r, raggio, raggio);
    p.restore();
}

// The red outline that marks what the user must click.
void evidenzia(QPainter &p, const QRectF &r)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    // The pen width is 9% of the rectangle's height but never below 2, and the corner radius is
    // 30% of the height.
    p.setPen(QPen(QColor(220, 30, 30), qMax(2.0, r.height() * 0.09)));
    p.drawRoundedRect(r, r.height() * 0.3, r.height() * 0.3);
    p.restore();
}

// A mouse pointer with its tip at punta and h pixels tall; every vertex is a fixed fraction of h
// below and right of the tip.
void freccia(QPainter &p, QPointF punta, qreal h)
{
    QPainterPath a;
    a.moveTo(punta);
    a.lineTo(punta + QPointF(0, h));
    a.lineTo(punta + QPointF(h * 0.27, h * 0.75));
    a.lineTo(punta + QPointF(h * 0.45, h * 1.08));
    a.lineTo(punta + QPointF(h * 0.58, h * 1.02));
    a.lineTo(punta + QPointF(h * 0.41, h * 0.7));
    a.lineTo(punta + QPointF(h * 0.72, h * 0.7));
    a.closeSubpath();
    p.save();
    p.setBrush(Qt::white);
    p.setPen(QPen(Qt::black, qMax(1.0, h * 0.05)));
    p.drawPath(a);
    p.restore();
}

// Six ball colours; the night background picks among them with Sequenza::intero(0, 5), the icons
// and menu picture use fixed indices.
const std::array<QColor, 6> ColoriPalline = {QColor(200, 40, 40),  QColor(30, 110, 200), QColor(40, 150, 70),
                                             QColor(230, 160, 20), QColor(130, 60, 170), QColor(0, 150, 160)};

// ---- backgrounds -----------------------------------------------------------

void sfondoNotte(QPainter &p, const QRectF &r)
{
    // Drawn with Sequenza seeded 7, so every repaint of this background places the balls in the
    // same spots.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(11, 29, 58));
    g.setColorAt(1, QColor(31, 78, 137));
    p.fillRect(r, g);
    Sequenza s(7);
    // About one ball per 26000 square pixels, kept between 12 and 90; a 1920×1080 picture has
    // 2073600 square pixels and gets 79 balls.
    const int n = qBound(12, static_cast<int>(r.width() * r.height() / 26000), 90);
    const qreal base = std::min(r.width(), r.height());
    for (int k = 0; k < n; ++k) {
        // The order of the prossimo calls fixes each ball's position, size, colour, number and
        // opacity; changing that order changes the whole picture.
        const QPointF c(r.left() + s.prossimo() * r.width(), r.top() + s.prossimo() * r.height());
        const qreal raggio = base * (0.02 + 0.05 * s.prossimo());
        // tracciato is true here, so the many ball sizes share one outline font size instead of a
        // font each.
        disegnaPallina(p, c, raggio, ColoriPalline[static_cast<std::size_t>(s.intero(0, 5))], QString::number(s.intero(1, 90)),
                       0.16 + 0.2 * s.prossimo(), true);
    }
}

void sfondoTavoloVerde(QPainter &p, const QRectF &r)
{
    // The gradient radius is half the diagonal, so the dark colour is reached exactly at the
    // corners.
    QRadialGradient g(r.center(), std::hypot(r.width(), r.height()) / 2);
    g.setColorAt(0, QColor(52, 128, 78));
    g.setColorAt(1, QColor(16, 58, 34));
    p.fillRect(r, g);
    // Line spacing is a fourteenth of the shorter side, never below 24 pixels.
    const qreal passo = std::max(24.0, std::min(r.width(), r.height()) / 14);
    p.setPen(QPen(QColor(255, 255, 255, 22), 1));
    // Each line rises or falls by one height over one height across. x therefore starts one height
    // left of the edge and runs one height past the right, so the diagonals also cover the
    // corners.
    for (qreal x = -r.height(); x < r.width() + r.height(); x += passo) {
        p.drawLine(QPointF(r.left() + x, r.top()), QPointF(r.left() + x + r.height(), r.bottom()));
        p.drawLine(QPointF(r.left() + x, r.bottom()), QPointF(r.left() + x + r.height(), r.top()));
    }
    // A golden ring of ninety dots around the centre.
    const qreal raggio = std::min(r.width(), r.height()) * 0.36;
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 90; ++k) {
        const qreal a = 2 * M_PI * k / 90;
        // Every tenth dot (k = 0, 10, …, 80) is larger and twice as opaque, giving nine markers
        // around the ring.
        p.setBrush(QColor(230, 200, 110, k % 10 == 0 ? 90 : 45));
        p.drawEllipse(r.center() + QPointF(std::cos(a), std::sin(a)) * raggio, k % 10 == 0 ? 4.0 : 2.2, k % 10 == 0 ? 4.0 : 2.2);
    }
}

void sfondoSabbia(QPainter &p, const QRectF &r)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(247, 239, 220));
    g.setColorAt(1, QColor(226, 206, 168));
    p.fillRect(r, g);
    // The rings are centred on the bottom-right corner. They continue while k·passo is below width
    // plus height, which is longer than the diagonal, so they reach the top-left corner.
    const QPointF centro = r.bottomRight();
    const qreal passo = std::max(18.0, std::min(r.width(), r.height()) / 18);
    p.setBrush(Qt::NoBrush);
    for (int k = 1; k * passo < r.width() + r.height(); ++k) {
        p.setPen(QPen(QColor(150, 110, 60, k % 3 == 0 ? 45 : 22), k % 3 == 0 ? 2 : 1));
        p.drawEllipse(centro, k * passo, k * passo);
    }
    const qreal base = std::min(r.width(), r.height());
    disegnaPallina(p, r.topLeft() + QPointF(base * 0.16, base * 0.2), base * 0.07, QColor(200, 95, 50), QStringLiteral("7"), 0.5);
    disegnaPallina(p, r.topLeft() + QPointF(base * 0.3, base * 0.12), base * 0.045, QColor(200, 150, 60), QStringLiteral("48"),
                   0.45);
}

void sfondoTabellone(QPainter &p, const QRectF &r)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(60, 70, 84));
    g.setColorAt(1, QColor(88, 98, 112));
    p.fillRect(r, g);
    // The ninety numbers in ten columns and nine rows, faint.
    const qreal w = r.width() / 10, h = r.height() / 9;
    p.setFont(carattere(std::min(w, h) * 0.38));
    for (int n = 1; n <= 90; ++n) {
        const int col = (n - 1) % 10, riga = (n - 1) / 10;
        const QRectF cella(r.left() + col * w, r.top() + riga * h, w, h);
        p.setPen(QPen(QColor(255, 255, 255, 22), 1));
        // Cells alternate between two faint fills in a checkerboard, chosen by the parity of
        // column plus row.
        p.setBrush(QColor(255, 255, 255, (col + riga) % 2 ? 8 : 14));
        p.drawRoundedRect(cella.adjusted(4, 4, -4, -4), 8, 8);
        p.setPen(QColor(255, 255, 255, 40));
        p.drawText(cella, Qt::AlignCenter, QString::number(n));
    }
}

void sfondoBordeaux(QPainter &p, const QRectF &r)
{
    QRadialGradient g(r.center() - QPointF(r.width() * 0.2, r.height() * 0.2), std::hypot(r.width(), r.height()) * 0.7);
    g.setColorAt(0, QColor(146, 34, 62));
    g.setColorAt(1, QColor(70, 12, 30));
    p.fillRect(r, g);
    const qreal lato = std::max(16.0, std::min(r.width(), r.height()) / 16);
    // Hexagon centres lie √3·lato apart across and 1.5·lato down, with odd rows shifted by half a
    // step. With vertices starting at 30 degrees this tiles pointy-topped hexagons, and the 0.92
    // factor leaves a gap between them.
    const qreal dx = lato * std::sqrt(3.0), dy = lato * 1.5;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 210, 220, 26), 1.2));
    int riga = 0;
    // Rows start one side above the top and end one below the bottom, and columns likewise extend
    // by one step, so partial hexagons at the edges are drawn too.
    for (qreal y = r.top() - lato; y < r.bottom() + lato; y += dy, ++riga) {
        for (qreal x = r.left() - dx + (riga % 2) * dx / 2; x < r.right() + dx; x += dx) {
            QPolygonF esagono;
            for (int k = 0; k < 6; ++k) {
                const qreal a = M_PI / 3 * k + M_PI / 6;
                esagono << QPointF(x + lato * 0.92 * std::cos(a), y + lato * 0.92 * std::sin(a));
            }
            p.drawPolygon(esagono);
        }
    }
}

void sfondoCielo(QPainter &p, const QRectF &r)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(222, 240, 254));
    g.setColorAt(1, QColor(130, 186, 236));
    p.fillRect(r, g);
    // Seed 31 fixes the bubbles the way seed 7 fixes the night balls.
    Sequenza s(31);
    const qreal base = std::min(r.width(), r.height());
    p.setPen(Qt::NoPen);
    // One bubble per 30000 square pixels, kept between 10 and 60.
    const int n = qBound(10, static_cast<int>(r.width() * r.height() / 30000), 60);
    for (int k = 0; k < n; ++k) {
        const QPointF c(r.left() + s.prossimo() * r.width(), r.top() + s.prossimo() * r.height());
        const qreal raggio = base * (0.03 + 0.1 * s.prossimo());
        QRadialGradient bolla(c, raggio);
        bolla.setColorAt(0, QColor(255, 255, 255, 70));
        bolla.setColorAt(0.8, QColor(255, 255, 255, 40));
        bolla.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(bolla);
        p.drawEllipse(c, raggio, raggio);
    }
}

void sfondoTramonto(QPainter &p, const QRectF &r)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(255, 170, 100));
    g.setColorAt(0.55, QColor(176, 78, 132));
    g.setColorAt(1, QColor(56, 40, 104));
    p.fillRect(r, g);
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 9; ++k) {
        QPainterPath onda;
        // The nine waves start at 45% of the height and step down by 6.5% each. Each later wave
        // has a slightly larger amplitude, a phase shifted by 0.6 radians and a stroke 4 alpha
        // steps stronger.
        const qreal y0 = r.top() + r.height() * (0.45 + 0.065 * k);
        const qreal ampiezza = r.height() * (0.025 + 0.004 * k);
        onda.moveTo(r.left(), y0);
        // The wave is sampled every 6 pixels, and one and a half periods span the full width.
        for (qreal x = 0; x <= r.width(); x += 6)
            onda.lineTo(r.left() + x, y0 + ampiezza * std::sin(x / r.width() * 2 * M_PI * 1.5 + k * 0.6));
        p.setPen(QPen(QColor(255, 255, 255, 30 + 4 * k), 1.5));
        p.drawPath(onda);
    }
    const qreal base = std::min(r.width(), r.height());
    // The sun is a glow at 78% across and 28% down, with a radius of 16% of the shorter side,
    // fading to transparent.
    QRadialGradient sole(QPointF(r.left() + r.width() * 0.78, r.top() + r.height() * 0.28), base * 0.16);
    sole.setColorAt(0, QColor(255, 236, 180, 190));
    sole.setColorAt(1, QColor(255, 236, 180, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sole);
    p.drawEllipse(QPointF(r.left() + r.width() * 0.78, r.top() + r.height() * 0.28), base * 0.16, base * 0.16);
}

void sfondoSchedina(QPainter &p, const QRectF &r)
{
    p.fillRect(r, QColor(251, 247, 238));
    const qreal lato = std::max(22.0, std::min(r.width(), r.height()) / 13);
    p.setFont(carattere(lato * 0.34, false));
    // Seed 90 decides which boxes get crossed, about 3.5% of them.
    Sequenza s(90);
    // Whole boxes only, the grid centred in the picture.
    const qreal passo = lato * 1.25;
    // Only whole boxes that fit are counted, with at least one column and one row even when the
    // picture is smaller than a box.
    const int colonne = std::max(1, static_cast<int>((r.width() - lato * 0.25) / passo));
    const int righe = std::max(1, static_cast<int>((r.height() - lato * 0.05) / passo));
    // The grid width is colonne·passo less the trailing gap of 0.25·lato, and the height is
    // righe·passo less the 0.45·lato gap under a box 0.8·lato tall. x0 and y0 split the leftover
    // space evenly on both sides.
    const qreal x0 = r.left() + (r.width() - (colonne * passo - lato * 0.25)) / 2;
    const qreal y0 = r.top() + (r.height() - (righe * passo - lato * 0.45)) / 2;
    int n = 0;
    for (int riga = 0; riga < righe; ++riga) {
        for (int colonna = 0; colonna < colonne; ++colonna) {
            const qreal x = x0 + colonna * passo, y = y0 + riga * passo;
            // n runs 1..90 and wraps, so the 91st box shows 1 again.
            n = n % 90 + 1;
            const QRectF casella(x, y, lato, lato * 0.8);
            p.setPen(QPen(QColor(228, 120, 140, 70), 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(casella);
            p.setPen(QColor(220, 100, 125, 90));
            p.drawText(casella, Qt::AlignCenter, QString::number(n));
            if (s.prossimo() < 0.035) {
                p.setPen(QPen(QColor(40, 60, 150, 110), 2));
                p.drawLine(casella.topLeft() + QPointF(3, 3), casella.bottomRight() - QPointF(3, 3));
                p.drawLine(casella.topRight() + QPointF(-3, 3), casella.bottomLeft() + QPointF(3, -3));
            }
        }
    }
}

// ---- icons -----------------------------------------------------------------

const QColor Inchiostro(45, 62, 92);
const QColor Azzurro(52, 120, 200);

QPen tratto(qreal l, const QColor &c = Inchiostro)
{
    // The pen width is 7% of the given length, at least 1 pixel, with round caps and joins.
    return QPen(c, qMax(1.0, l * 0.07), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void foglio(QPainter &p, qreal l, const QRectF &r)
{
    QPainterPath f;
    // The folded corner is 30% of the sheet's width; the two extra lines draw the crease of the
    // fold.
    const qreal piega = r.width() * 0.3;
    f.moveTo(r.topLeft());
    f.lineTo(r.right() - piega, r.top());
    f.lineTo(r.right(), r.top() + piega);
    f.lineTo(r.bottomRight());
    f.lineTo(r.bottomLeft());
    f.closeSubpath();
    p.setPen(tratto(l));
    p.setBrush(Qt::white);
    p.drawPath(f);
    p.drawLine(QPointF(r.right() - piega, r.top()), QPointF(r.right() - piega, r.top() + piega));
    p.drawLine(QPointF(r.right() - piega, r.top() + piega), QPointF(r.right(), r.top() + piega));
}

void righeTesto(QPainter &p, qreal l, const QRectF &r, int quante)
{
    p.setPen(QPen(QColor(150, 160, 180), qMax(1.0, l * 0.045), Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < quante; ++k) {
        // Lines are placed at the centres of quante equal bands; odd lines stop a quarter of the
        // width short, so the block looks like text.
        const qreal y = r.top() + r.height() * (k + 0.5) / quante;
        p.drawLine(QPointF(r.left(), y), QPointF(r.right() - (k % 2) * r.width() * 0.25, y));
    }
}

void frecciaGiu(QPainter &p, qreal l, QPointF basso, qreal h, const QColor &c)
{
    // The arrow's point is at basso, with a shaft h long and two barbs of 0.4·h at 45 degrees.
    p.setPen(QPen(c, l * 0.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(basso - QPointF(0, h), basso);
    p.drawLine(basso, basso + QPointF(-h * 0.4, -h * 0.4));
    p.drawLine(basso, basso + QPointF(h * 0.4, -h * 0.4));
}

void croceRossa(QPainter &p, qreal l, QPointF c, qreal r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 40, 40));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(Qt::white, l * 0.07, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-r * 0.45, -r * 0.45), c + QPointF(r * 0.45, r * 0.45));
    p.drawLine(c + QPointF(r * 0.45, -r * 0.45), c + QPointF(-r * 0.45, r * 0.45));
}

// All coordinates are fractions of l, the side of the square icon, so every icon fills l×l at any
// size.
void disegnaIcona(QPainter &p, Icona quale, qreal l)
{
    switch (quale) {
    case Icona::Inserimento: {
        foglio(p, l, QRectF(l * 0.16, l * 0.08, l * 0.56, l * 0.76));
        righeTesto(p, l, QRectF(l * 0.25, l * 0.34, l * 0.36, l * 0.4), 4);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 150, 70));
        p.drawEllipse(QPointF(l * 0.72, l * 0.74), l * 0.2, l * 0.2);
        p.setPen(QPen(Qt::white, l * 0.08, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(l * 0.72, l * 0.64), QPointF(l * 0.72, l * 0.84));
        p.drawLine(QPointF(l * 0.62, l * 0.74), QPointF(l * 0.82, l * 0.74));
        break;
    }
    case Icona::Consultazione: {
        foglio(p, l, QRectF(l * 0.1, l * 0.06, l * 0.56, l * 0.74));
        righeTesto(p, l, QRectF(l * 0.18, l * 0.3, l * 0.36, l * 0.4), 4);
        p.setPen(QPen(Inchiostro, l * 0.11, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(l * 0.7, l * 0.7), QPointF(l * 0.9, l * 0.9));
        p.setPen(QPen(Inchiostro, l * 0.07));
        p.setBrush(QColor(200, 225, 250, 210));
        p.drawEllipse(QPointF(l * 0.58, l * 0.58), l * 0.19, l * 0.19);
        break;
    }
    case Icona::Modifica: {
        foglio(p, l, QRectF(l * 0.1, l * 0.08, l * 0.56, l * 0.78));
        righeTesto(p, l, QRectF(l * 0.18, l * 0.32, l * 0.36, l * 0.44), 4);
        p.save();
        p.translate(l * 0.62, l * 0.62);
        // The pencil is drawn upright about the origin, then turned 45 degrees around the point
        // (0.62·l, 0.62·l) by the translate before it.
        p.rotate(45);
        const qreal w = l * 0.14, h = l * 0.62;
        // tratto on 0.8·l gives the pencil a thinner outline than the sheet.
        p.setPen(tratto(l * 0.8));
        p.setBrush(QColor(240, 190, 40));
        p.drawRect(QRectF(-w / 2, -h / 2, w, h * 0.78));
        p.setBrush(QColor(240, 140, 150));
        p.drawRect(QRectF(-w / 2, -h / 2 - h * 0.12, w, h * 0.12));
        QPolygonF punta{QPointF(-w / 2, h * 0.28), QPointF(w / 2, h * 0.28), QPointF(0, h / 2)};
        p.setBrush(QColor(245, 220, 180));
        p.drawPolygon(punta);
        p.restore();
        break;
    }
    case Icona::Combinazioni: {
        const QPointF a(l * 0.3, l * 0.32), b(l * 0.72, l * 0.36), c(l * 0.48, l * 0.74);
        p.setPen(QPen(QColor(120, 130, 150), l * 0.05));
        p.drawLine(a, b);
        p.drawLine(b, c);
        p.drawLine(c, a);
        disegnaPallina(p, a, l * 0.2, ColoriPalline[0], QStringLiteral("1"));
        disegnaPallina(p, b, l * 0.2, ColoriPalline[1], QStringLiteral("2"));
        disegnaPallina(p, c, l * 0.2, ColoriPalline[2], QStringLiteral("3"));
        break;
    }
    case Icona::FrequenzeRitardi: {
        p.setPen(tratto(l));
        p.drawLine(QPointF(l * 0.1, l * 0.1), QPointF(l * 0.1, l * 0.9));
        p.drawLine(QPointF(l * 0.1, l * 0.9), QPointF(l * 0.92, l * 0.9));
        const std::array<qreal, 4> h = {0.35, 0.6, 0.45, 0.72};
        const std::array<QColor, 4> c = {QColor(200, 40, 40), QColor(30, 90, 200), QColor(40, 150, 70), QColor(200, 40, 40)};
        for (std::size_t k = 0; k < 4; ++k) {
            p.setPen(Qt::NoPen);
            p.setBrush(c[k]);
            p.drawRect(QRectF(l * (0.18 + 0.18 * static_cast<qreal>(k)), l * (0.86 - h[k]), l * 0.13, l * h[k]));
        }
        break;
    }
    case Icona::NumeroDeterminato: {
        const QPointF c(l * 0.5, l * 0.5);
        p.setPen(Qt::NoPen);
        const std::array<QColor, 4> anelli = {QColor(200, 40, 40), Qt::white, QColor(200, 40, 40), Qt::white};
        for (std::size_t k = 0; k < 4; ++k) {
            p.setBrush(anelli[k]);
            const qreal r = l * (0.44 - 0.1 * static_cast<qreal>(k));
            p.drawEllipse(c, r, r);
        }
        p.setBrush(QColor(200, 40, 40));
        p.drawEllipse(c, l * 0.05, l * 0.05);
        p.setPen(QPen(Inchiostro, l * 0.06, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c, QPointF(l * 0.9, l * 0.1));
        p.drawLine(QPointF(l * 0.9, l * 0.1), QPointF(l * 0.9, l * 0.24));
        p.drawLine(QPointF(l * 0.9, l * 0.1), QPointF(l * 0.76, l * 0.1));
        break;
    }
    case Icona::NumeriChiamati: {
        const QPointF a(l * 0.3, l * 0.5);
        p.setPen(QPen(QColor(120, 130, 150), l * 0.05, Qt::DashLine));
        p.drawLine(a, QPointF(l * 0.78, l * 0.22));
        p.drawLine(a, QPointF(l * 0.78, l * 0.78));
        disegnaPallina(p, a, l * 0.25, ColoriPalline[0], QStringLiteral("9"));
        disegnaPallina(p, QPointF(l * 0.78, l * 0.22), l * 0.17, ColoriPalline[1], {});
        disegnaPallina(p, QPointF(l * 0.78, l * 0.78), l * 0.17, ColoriPalline[2], {});
        break;
    }
    case Icona::NumeriSpia: {
        QPainterPath occhio;
        occhio.moveTo(l * 0.06, l * 0.5);
        occhio.quadTo(l * 0.5, l * 0.05, l * 0.94, l * 0.5);
        occhio.quadTo(l * 0.5, l * 0.95, l * 0.06, l * 0.5);
        p.setPen(tratto(l));
        p.setBrush(Qt::white);
        p.drawPath(occhio);
        QRadialGradient iride(QPointF(l * 0.46, l * 0.46), l * 0.22);
        iride.setColorAt(0, QColor(90, 170, 230));
        iride.setColorAt(1, QColor(20, 80, 150));
        p.setPen(Qt::NoPen);
        p.setBrush(iride);
        p.drawEllipse(QPointF(l * 0.5, l * 0.5), l * 0.19, l * 0.19);
        p.setBrush(QColor(15, 20, 30));
        p.drawEllipse(QPointF(l * 0.5, l * 0.5), l * 0.08, l * 0.08);
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawEllipse(QPointF(l * 0.45, l * 0.45), l * 0.03, l * 0.03);
        break;
    }
    case Icona::TabelleClassiche: {
        const QRectF t(l * 0.1, l * 0.14, l * 0.8, l * 0.72);
        p.setPen(tratto(l));
        p.setBrush(Qt::white);
        p.drawRoundedRect(t, l * 0.05, l * 0.05);
        p.setPen(Qt::NoPen);
        p.setBrush(Azzurro);
        p.drawRect(QRectF(t.left() + 1, t.top() + 1, t.width() - 2, t.height() * 0.22));
        p.setPen(QPen(QColor(150, 160, 180), qMax(1.0, l * 0.03)));
        for (int k = 1; k < 3; ++k)
            p.drawLine(QPointF(t.left() + t.width() * k / 3, t.top() + t.height() * 0.22),
                       QPointF(t.left() + t.width() * k / 3, t.bottom()));
        for (int k = 1; k < 4; ++k)
            p.drawLine(QPointF(t.left(), t.top() + t.height() * (0.22 + 0.195 * k)),
                       QPointF(t.right(), t.top() + t.height() * (0.22 + 0.195 * k)));
        break;
    }
    case Icona::TabelleAmbi: {
        p.setPen(QPen(QColor(120, 130, 150), l * 0.08));
        p.drawLine(QPointF(l * 0.32, l * 0.5), QPointF(l * 0.68, l * 0.5));
        disegnaPallina(p, QPointF(l * 0.28, l * 0.5), l * 0.24, ColoriPalline[3], QStringLiteral("12"));
        disegnaPallina(p, QPointF(l * 0.72, l * 0.5), l * 0.24, ColoriPalline[4], QStringLiteral("45"));
        break;
    }
    case Icona::Tabellone: {
        const qreal c = l * 0.8 / 5;
        for (int r = 0; r < 5; ++r) {
            for (int k = 0; k < 5; ++k) {
                const bool segnata = (r * 5 + k) % 7 == 3;
                p.setPen(QPen(QColor(120, 130, 150), qMax(1.0, l * 0.025)));
                p.setBrush(segnata ? QColor(240, 190, 40) : QColor(235, 240, 248));
                p.drawRect(QRectF(l * 0.1 + k * c, l * 0.1 + r * c, c, c));
            }
        }
        break;
    }
    case Icona::Sistemi: {
        const QRectF t(l * 0.14, l * 0.08, l * 0.72, l * 0.84);
        p.setPen(QPen(QColor(210, 100, 120), l * 0.05));
        p.setBrush(QColor(255, 244, 246));
        p.drawRoundedRect(t, l * 0.05, l * 0.05);
        const qreal c = t.width() / 4;
        for (int r = 0; r < 4; ++r) {
            for (int k = 0; k < 3; ++k) {
                const QRectF casella(t.left() + c * (k + 0.6), t.top() + t.height() * (0.12 + 0.21 * r), c * 0.7, c * 0.7);
                p.setPen(QPen(QColor(210, 100, 120), qMax(1.0, l * 0.025)));
                p.setBrush(Qt::white);
                p.drawRect(casella);
                if ((r + k) % 2 == 0) {
                    p.setPen(QPen(QColor(30, 60, 160), l * 0.05, Qt::SolidLine, Qt::RoundCap));
                    p.drawLine(casella.topLeft() + QPointF(1, 1), casella.bottomRight() - QPointF(1, 1));
                    p.drawLine(casella.topRight() + QPointF(-1, 1), casella.bottomLeft() + QPointF(1, -1));
                }
            }
        }
        break;
    }
    case Icona::Cicli: {
        const QPointF c(l * 0.5, l * 0.5);
        const qreal r = l * 0.32;
        p.setBrush(Qt::NoBrush);
        for (int k = 0; k < 2; ++k) {
            const QColor col = k == 0 ? QColor(40, 150, 70) : Azzurro;
            p.setPen(QPen(col, l * 0.1, Qt::SolidLine, Qt::FlatCap));
            const int inizio = k == 0 ? 20 : 200;
            // drawArc takes angles in sixteenths of a degree, counter-clockwise from three
            // o'clock; each arc spans 140 degrees and the two start 180 degrees apart.
            p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), inizio * 16, 140 * 16);
            const qreal a = qDegreesToRadians(static_cast<qreal>(inizio + 140));
            // Sine is subtracted because y grows downward on screen while arc angles run
            // counter-clockwise.
            const QPointF fine(c.x() + r * std::cos(a), c.y() - r * std::sin(a));
            // tangente is the direction of travel at the arc's end, so the head points onward;
            // normale sets the half-width of its base.
            const QPointF tangente(-std::sin(a), -std::cos(a));
            const QPointF normale(std::cos(a), -std::sin(a));
            QPolygonF punta{fine + tangente * l * 0.16, fine + normale * l * 0.13, fine - normale * l * 0.13};
            p.setPen(Qt::NoPen);
            p.setBrush(col);
            p.drawPolygon(punta);
        }
        break;
    }
    case Icona::Opzioni: {
        const QPointF c(l * 0.5, l * 0.5);
        QPainterPath ruota;
        const int denti = 8;
        // Sixteen segments alternate between the outer radius 0.44·l for teeth and the inner
        // 0.34·l for gaps. Trimming 0.06 radians from each end of a segment gives the teeth their
        // sloping sides.
        for (int k = 0; k < denti * 2; ++k) {
            const qreal a0 = 2 * M_PI * k / (denti * 2);
            const qreal a1 = 2 * M_PI * (k + 1) / (denti * 2);
            const qreal r = (k % 2 == 0) ? l * 0.44 : l * 0.34;
            const QPointF p0 = c + QPointF(std::cos(a0 + 0.06), std::sin(a0 + 0.06)) * r;
            const QPointF p1 = c + QPointF(std::cos(a1 - 0.06), std::sin(a1 - 0.06)) * r;
            if (k == 0)
                ruota.moveTo(p0);
            else
                ruota.lineTo(p0);
            ruota.lineTo(p1);
        }
        ruota.closeSubpath();
        ruota.addEllipse(c, l * 0.13, l * 0.13);
        // With odd-even filling the centre circle added to the same path becomes a hole.
        ruota.setFillRule(Qt::OddEvenFill);
        QLinearGradient g(0, 0, l, l);
        g.setColorAt(0, QColor(160, 170, 185));
        g.setColorAt(1, QColor(80, 92, 110));
        p.setPen(QPen(QColor(55, 62, 75), qMax(1.0, l * 0.03)));
        p.setBrush(g);
        p.drawPath(ruota);
        break;
    }
    case Icona::AggiornamentoFile: {
        foglio(p, l, QRectF(l * 0.18, l * 0.06, l * 0.6, l * 0.82));
        righeTesto(p, l, QRectF(l * 0.27, l * 0.3, l * 0.3, l * 0.2), 2);
        frecciaGiu(p, l, QPointF(l * 0.48, l * 0.8), l * 0.3, QColor(40, 150, 70));
        break;
    }
    case Icona::AggiornamentoInternet: {
        const QPointF c(l * 0.46, l * 0.46);
        const qreal r = l * 0.38;
        QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.4);
        g.setColorAt(0, QColor(140, 200, 250));
        g.setColorAt(1, QColor(30, 100, 180));
        p.setPen(QPen(QColor(25, 70, 130), qMax(1.0, l * 0.03)));
        p.setBrush(g);
        p.drawEllipse(c, r, r);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 255, 255, 160), qMax(1.0, l * 0.025)));
        p.drawEllipse(c, r * 0.45, r);
        p.drawLine(c - QPointF(0, r), c + QPointF(0, r));
        p.drawLine(c - QPointF(r, 0), c + QPointF(r, 0));
        p.drawLine(c + QPointF(-r * 0.87, -r * 0.5), c + QPointF(r * 0.87, -r * 0.5));
        p.drawLine(c + QPointF(-r * 0.87, r * 0.5), c + QPointF(r * 0.87, r * 0.5));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 150, 70));
        p.drawEllipse(QPointF(l * 0.74, l * 0.74), l * 0.22, l * 0.22);
        frecciaGiu(p, l * 0.7, QPointF(l * 0.74, l * 0.86), l * 0.2, Qt::white);
        break;
    }
    case Icona::AggiornamentoManuale: {
        const QRectF t(l * 0.06, l * 0.26, l * 0.88, l * 0.5);
        p.setPen(tratto(l));
        p.setBrush(QColor(235, 238, 244));
        p.drawRoundedRect(t, l * 0.06, l * 0.06);
        const qreal c = t.width() / 7;
        p.setPen(QPen(QColor(120, 130, 150), qMax(1.0, l * 0.02)));
        p.setBrush(Qt::white);
        for (int r = 0; r < 2; ++r)
            for (int k = 0; k < 6; ++k)
                p.drawRoundedRect(QRectF(t.left() + c * (0.4 + k + 0.05 * r), t.top() + t.height() * (0.12 + 0.3 * r), c * 0.8,
                                         t.height() * 0.22),
                                  1.5, 1.5);
        p.drawRoundedRect(QRectF(t.left() + c * 1.4, t.top() + t.height() * 0.72, c * 4.2, t.height() * 0.18), 1.5, 1.5);
        break;
    }
    case Icona::Fine: {
        const QPointF c(l * 0.5, l * 0.52);
        QRadialGradient g(c - QPointF(l * 0.1, l * 0.1), l * 0.55);
        g.setColorAt(0, QColor(240, 90, 80));
        g.setColorAt(1, QColor(170, 25, 25));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, l * 0.42, l * 0.42);
        p.setPen(QPen(Qt::white, l * 0.09, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // A 290-degree arc starting at 125 degrees ends at 55 degrees, leaving a gap centred at
        // the top where the vertical line goes.
        p.drawArc(QRectF(c.x() - l * 0.22, c.y() - l * 0.22, l * 0.44, l * 0.44), 125 * 16, 290 * 16);
        p.drawLine(c - QPointF(0, l * 0.28), c - QPointF(0, l * 0.04));
        break;
    }
    case Icona::Calendario: {
        const QRectF t(l * 0.1, l * 0.14, l * 0.8, l * 0.76);
        p.setPen(tratto(l));
        p.setBrush(Qt::white);
        p.drawRoundedRect(t, l * 0.06, l * 0.06);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 40, 40));
        p.drawRect(QRectF(t.left() + 1, t.top() + 1, t.width() - 2, t.height() * 0.24));
        p.setBrush(QColor(150, 160, 180));
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 4; ++k)
                p.drawRect(QRectF(t.left() + t.width() * (0.1 + 0.21 * k), t.top() + t.height() * (0.36 + 0.2 * r),
                                  t.width() * 0.13, t.height() * 0.12));
        p.setPen(tratto(l));
        p.drawLine(QPointF(l * 0.3, l * 0.08), QPointF(l * 0.3, l * 0.22));
        p.drawLine(QPointF(l * 0.7, l * 0.08), QPointF(l * 0.7, l * 0.22));
        break;
    }
    // Both cases share the notepad; only CancellaAppunti adds the red cross.
    case Icona::Appunti:
    case Icona::CancellaAppunti: {
        const QRectF t(l * 0.16, l * 0.12, l * 0.62, l * 0.8);
        p.setPen(tratto(l));
        p.setBrush(QColor(255, 246, 170));
        p.drawRect(t);
        p.setPen(QPen(QColor(200, 60, 60), qMax(1.0, l * 0.025)));
        p.drawLine(QPointF(t.left() + t.width() * 0.18, t.top()), QPointF(t.left() + t.width() * 0.18, t.bottom()));
        righeTesto(p, l, QRectF(t.left() + t.width() * 0.28, t.top() + t.height() * 0.18, t.width() * 0.6, t.height() * 0.64), 5);
        p.setPen(tratto(l));
        for (int k = 0; k < 3; ++k)
            p.drawEllipse(QPointF(t.left() + t.width() * (0.3 + 0.2 * k), t.top()), l * 0.035, l * 0.05);
        if (quale == Icona::CancellaAppunti)
            croceRossa(p, l, QPointF(l * 0.74, l * 0.74), l * 0.2);
        break;
    }
    case Icona::Metodo: {
        disegnaPallina(p, QPointF(l * 0.5, l * 0.6), l * 0.34, ColoriPalline[4], {});
        QPolygonF stella;
        const QPointF c(l * 0.5, l * 0.56);
        // Ten points starting at the top (−π/2) alternate between radius 0.22·l and 0.09·l, making
        // a five-pointed star.
        for (int k = 0; k < 10; ++k) {
            const qreal a = -M_PI / 2 + M_PI * k / 5;
            const qreal r = k % 2 == 0 ? l * 0.22 : l * 0.09;
            stella << c + QPointF(std::cos(a), std::sin(a)) * r;
        }
        p.setPen(QPen(QColor(150, 100, 0), qMax(1.0, l * 0.02)));
        p.setBrush(QColor(255, 210, 60));
        p.drawPolygon(stella);
        break;
    }
    case Icona::Informazioni: {
        const QPointF c(l * 0.5, l * 0.5);
        QRadialGradient g(c - QPointF(l * 0.1, l * 0.1), l * 0.55);
        g.setColorAt(0, QColor(90, 160, 230));
        g.setColorAt(1, QColor(25, 80, 160));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, l * 0.42, l * 0.42);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(l * 0.5, l * 0.28), l * 0.06, l * 0.06);
        p.drawRoundedRect(QRectF(l * 0.44, l * 0.4, l * 0.12, l * 0.36), l * 0.03, l * 0.03);
        break;
    }
    }
}

// ---- installation instructions ------------------------------------------------

void desktopSfumato(QPainter &p, const QRectF &r)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(30, 90, 140));
    g.setColorAt(1, QColor(20, 50, 90));
    p.fillRect(r, g);
}

void voceMenu(QPainter &p, const QRectF &riga, const QString &testo, bool scelta, qreal pixel)
{
    if (scelta) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(204, 228, 247));
        p.drawRect(riga.adjusted(2, 0, -2, 0));
    }
    p.setPen(QColor(20, 20, 20));
    p.setFont(carattere(pixel, false));
    p.drawText(riga.adjusted(pixel * 2.2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, testo);
}

void istruzioneMenu(QPainter &p, const QRectF &r)
{
    desktopSfumato(p, r);
    // u is a tenth of the shorter side, and the whole layout of the picture is in multiples of u.
    const qreal u = std::min(r.width(), r.height()) / 10;
    // The program's icon on the desktop.
    disegnaPallina(p, QPointF(r.left() + u * 1.4, r.top() + u * 1.3), u * 0.75, ColoriPalline[0], QStringLiteral("K"));
    p.setPen(Qt::white);
    p.setFont(carattere(u * 0.42, false));
    p.drawText(QRectF(r.left(), r.top() + u * 2.15, u * 2.8, u * 0.6), Qt::AlignCenter, QStringLiteral("Karvel"));
    // Its menu.
    const QStringList voci = {
        QStringLiteral("Apri"),    QStringLiteral("Apri percorso file"), QString(), QStringLiteral("Crea collegamento"),
        QStringLiteral("Elimina"), QStringLiteral("Rinomina"),           QString(), QStringLiteral("Proprietà")};
    const qreal n = static_cast<qreal>(voci.size());
    // Row height is at most 1.05·u and shrinks so the eight rows fit in the height left below
    // 2.4·u.
    const qreal h = std::min(u * 1.05, (r.height() - u * 2.4) / n);
    const QRectF menu(r.left() + u * 2.2, r.top() + u * 1.2, std::min(r.width() - u * 2.6, u * 7.0), h * n + h * 0.4);
    finestrella(p, menu, QColor(249, 249, 249), 3);
    QRectF scelta;
    for (int k = 0; k < voci.size(); ++k) {
        const QRectF riga(menu.left(), menu.top() + h * 0.2 + h * k, menu.width(), h);
        // Empty entries are separators: a line across the row and no text.
        if (voci[k].isEmpty()) {
            p.setPen(QPen(QColor(210, 210, 210), 1));
            p.drawLine(QPointF(riga.left() + 6, riga.center().y()), QPointF(riga.right() - 6, riga.center().y()));
            continue;
        }
        // Only the last entry is highlighted, outlined in red and pointed at.
        const bool evidenziata = k == voci.size() - 1;
        voceMenu(p, riga, voci[k], evidenziata, h * 0.5);
        if (evidenziata)
            scelta = riga;
    }
    // scelta has been set by the loop, since the last entry is not empty.
    evidenzia(p, scelta.adjusted(2, 1, -2, -1));
    freccia(p, QPointF(scelta.left() + scelta.width() * 0.62, scelta.center().y()), h * 0.9);
}

void istruzioneProprieta(QPainter &p, const QRectF &r)
{
    p.fillRect(r, QColor(230, 234, 240));
    const qreal u = std::min(r.width(), r.height()) / 10;
    const QRectF f = r.adjusted(u * 0.4, u * 0.4, -u * 0.4, -u * 0.4);
    finestrella(p, f, QColor(240, 240, 240), 4);
    // Title bar.
    p.setPen(QColor(30, 30, 30));
    p.setFont(carattere(u * 0.5, false));
    p.drawText(QRectF(f.left() + u * 0.3, f.top(), f.width(), u * 0.8), Qt::AlignVCenter, QStringLiteral("Proprietà - Karvel"));
    // Tabs.
    const QStringList schede = {QStringLiteral("Generale"), QStringLiteral("Collegamento"), QStringLiteral("Compatibilità")};
    qreal x = f.left() + u * 0.3;
    const qreal ySchede = f.top() + u * 0.9;
    QRectF schedaScelta;
    p.setFont(carattere(u * 0.42, false));
    for (int k = 0; k < schede.size(); ++k) {
        // Each tab is its text width plus half a u wide, and x advances by that width, so the tabs
        // sit side by side.
        const qreal w = QFontMetricsF(p.font()).horizontalAdvance(schede[k]) + u * 0.5;
        const QRectF s(x, ySchede, w, u * 0.65);
        // The third tab is the one shown open and outlined.
        const bool scelta = k == 2;
        p.setPen(QPen(QColor(180, 180, 180), 1));
        p.setBrush(scelta ? Qt::white : QColor(232, 232, 232));
        p.drawRect(s);
        p.setPen(QColor(30, 30, 30));
        p.drawText(s, Qt::AlignCenter, schede[k]);
        if (scelta)
            schedaScelta = s;
        x += w;
    }
    const QRectF pagina(f.left() + u * 0.3, ySchede + u * 0.65, f.width() - u * 0.6, f.height() - u * 2.6);
    p.setPen(QPen(QColor(180, 180, 180), 1));
    p.setBrush(Qt::white);
    p.drawRect(pagina);
    // "Livello di privilegio" and its box.
    p.setPen(QColor(30, 30, 30));
    p.setFont(carattere(u * 0.42, false));
    const QRectF gruppo(pagina.left() + u * 0.3, pagina.top() + pagina.height() * 0.45, pagina.width() - u * 0.6, u * 1.5);
    p.drawText(QRectF(gruppo.left(), gruppo.top() - u * 0.55, gruppo.width(), u * 0.5), Qt::AlignVCenter,
               QStringLiteral("Livello di privilegio"));
    // Passing u·10, the shorter side, as the length makes the lines' pen 0.45·u wide, in scale
    // with the picture.
    righeTesto(p, u * 10, QRectF(pagina.left() + u * 0.3, pagina.top() + u * 0.4, pagina.width() * 0.7, pagina.height() * 0.25),
               3);
    const QRectF casella(gruppo.left() + u * 0.2, gruppo.top() + u * 0.35, u * 0.45, u * 0.45);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawRect(casella);
    p.setPen(QPen(QColor(30, 100, 200), u * 0.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF{casella.topLeft() + QPointF(u * 0.08, u * 0.24), casella.topLeft() + QPointF(u * 0.19, u * 0.36),
                             casella.topLeft() + QPointF(u * 0.38, u * 0.1)});
    p.setPen(QColor(30, 30, 30));
    p.setFont(carattere(u * 0.42, false));
    const QString testo = QStringLiteral("Esegui questo programma come amministratore");
    const qreal wTesto = QFontMetricsF(p.font()).horizontalAdvance(testo);
    // The text box is cut at the group's right edge when the text is wider.
    const QRectF rTesto(casella.right() + u * 0.2, casella.top() - u * 0.1, std::min(wTesto, gruppo.right() - casella.right()),
                        u * 0.65);
    p.drawText(rTesto, Qt::AlignVCenter, testo);
    evidenzia(p, QRectF(casella.left() - u * 0.15, casella.top() - u * 0.2, rTesto.right() - casella.left() + u * 0.3, u * 0.85));
    evidenzia(p, schedaScelta.adjusted(-1, -1, 1, 1));
    // Buttons.
    const QStringList pulsanti = {QStringLiteral("OK"), QStringLiteral("Annulla"), QStringLiteral("Applica")};
    const qreal wp = u * 2.1;
    for (int k = 0; k < 3; ++k) {
        // Button k is placed (3−k) widths plus gaps left of the frame's right edge, so OK is
        // leftmost and Applica rightmost.
        const QRectF b(f.right() - u * 0.3 - (3 - k) * (wp + u * 0.15), f.bottom() - u * 0.85, wp, u * 0.6);
        p.setPen(QPen(k == 0 ? QColor(30, 100, 200) : QColor(170, 170, 170), 1));
        p.setBrush(QColor(250, 250, 250));
        p.drawRect(b);
        p.setPen(QColor(30, 30, 30));
        p.drawText(b, Qt::AlignCenter, pulsanti[k]);
    }
}

// With dettagli false this draws the first screen, with the link outlined. With it true it draws
// the second screen, with the app and author lines and both buttons, outlining the run button.
void istruzioneProtezione(QPainter &p, const QRectF &r, bool dettagli)
{
    p.fillRect(r, QColor(0, 90, 158));
    const qreal u = std::min(r.width(), r.height()) / 10;
    p.setPen(Qt::white);
    p.setFont(carattere(u * 0.75, false));
    p.drawText(QRectF(r.left() + u * 0.6, r.top() + u * 0.5, r.width() - u, u * 1.2), Qt::AlignVCenter,
               QStringLiteral("Il PC è stato protetto"));
    p.setPen(QPen(QColor(255, 255, 255, 150), qMax(1.0, u * 0.12), Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 2; ++k)
        p.drawLine(QPointF(r.left() + u * 0.6, r.top() + u * (2.3 + 0.55 * k)),
                   QPointF(r.right() - u * (1.2 + 2.5 * k), r.top() + u * (2.3 + 0.55 * k)));
    p.setFont(carattere(u * 0.5, false));
    const qreal yTesto = r.top() + u * 3.6;
    if (!dettagli) {
        const QString link = QStringLiteral("Ulteriori informazioni");
        const QFontMetricsF fm(p.font());
        QFont sottolineato = p.font();
        sottolineato.setUnderline(true);
        p.setFont(sottolineato);
        // The link's width comes from the metrics of the font before underlining.
        const QRectF rl(r.left() + u * 0.6, yTesto, fm.horizontalAdvance(link), u * 0.6);
        p.setPen(Qt::white);
        p.drawText(rl, Qt::AlignVCenter, link);
        evidenzia(p, rl.adjusted(-u * 0.2, -u * 0.15, u * 0.2, u * 0.15));
        freccia(p, QPointF(rl.right() - u * 0.3, rl.bottom() - u * 0.1), u * 0.9);
    } else {
        p.setPen(Qt::white);
        // The value column starts after the width of the longer label plus 0.3·u, so both values
        // line up.
        const qreal colonna =
            r.left() + u * 0.6 + QFontMetricsF(p.font()).horizontalAdvance(QStringLiteral("Autore: ")) + u * 0.3;
        const std::array<std::pair<const char *, const char *>, 2> righe = {{{"App:", "Karvel.exe"}, {"Autore:", "sconosciuto"}}};
        for (std::size_t k = 0; k < righe.size(); ++k) {
            const qreal y = yTesto + u * 0.75 * static_cast<qreal>(k);
            p.drawText(QRectF(r.left() + u * 0.6, y, r.width(), u * 0.7), Qt::AlignVCenter, QString::fromUtf8(righe[k].first));
            p.drawText(QRectF(colonna, y, r.width(), u * 0.7), Qt::AlignVCenter, QString::fromUtf8(righe[k].second));
        }
    }
    // The buttons at the bottom right.
    p.setFont(carattere(u * 0.42, false));
    const qreal wp = u * 4.0, hp = u * 0.9;
    const QRectF non(r.right() - u * 0.5 - wp, r.bottom() - u * 2.0, wp, hp);
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(non);
    p.drawText(non, Qt::AlignCenter, QStringLiteral("Non eseguire"));
    if (dettagli) {
        // The second button goes left of the first, 0.3·u apart, at the same height.
        const QRectF esegui(non.left() - u * 0.3 - wp, non.top(), wp, hp);
        p.drawRect(esegui);
        p.drawText(esegui, Qt::AlignCenter, QStringLiteral("Esegui comunque"));
        evidenzia(p, esegui.adjusted(-u * 0.15, -u * 0.15, u * 0.15, u * 0.15));
        freccia(p, QPointF(esegui.right() - u * 0.4, esegui.bottom() - u * 0.1), u * 0.9);
    }
}

} // namespace

QPixmap pallina(const QString &testo, const QColor &colore, int diametro)
{
    // Zero or negative diameters give a null pixmap.
    if (diametro <= 0)
        return {};
    QPixmap px = tela(QSize(diametro, diametro));
    QPainter p(&px);
    prepara(p);
    const qreal r = diametro / 2.0;
    // The radius is half the diameter less half a pixel, so the antialiased edge stays inside the
    // pixmap.
    disegnaPallina(p, QPointF(r, r), r - 0.5, colore, testo);
    return px;
}

QPixmap logoKarvel(const QSize &d)
{
    if (d.isEmpty())
        return {};
    QPixmap px = tela(d);
    QPainter p(&px);
    prepara(p);
    // A logo at least 1.6 times as wide as it is tall puts the text beside the balls; otherwise
    // the text goes below them.
    const bool largo = d.width() >= 1.6 * d.height();
    // The three balls take a square: the height in a wide logo, the upper part otherwise.
    const qreal latoPalline = largo ? d.height() : std::min<qreal>(d.width(), d.height() * 0.62);
    const QRectF zona =
        largo ? QRectF(0, 0, latoPalline, latoPalline) : QRectF((d.width() - latoPalline) / 2, 0, latoPalline, latoPalline);
    const qreal r = latoPalline * 0.24;
    disegnaPallina(p, zona.topLeft() + QPointF(latoPalline * 0.3, latoPalline * 0.62), r, QColor(30, 110, 200),
                   QStringLiteral("9"));
    disegnaPallina(p, zona.topLeft() + QPointF(latoPalline * 0.7, latoPalline * 0.62), r, QColor(40, 150, 70),
                   QStringLiteral("0"));
    disegnaPallina(p, zona.topLeft() + QPointF(latoPalline * 0.5, latoPalline * 0.3), r * 1.05, QColor(200, 40, 40),
                   QStringLiteral("K"));
    const QRectF testo = largo ? QRectF(latoPalline * 1.05, 0, d.width() - latoPalline * 1.05, d.height())
                               : QRectF(0, latoPalline, d.width(), d.height() - latoPalline);
    // The font size is the smaller of 52% of the text area's height and its width over 3.6, so the
    // name fits both ways.
    qreal pixel = std::min(testo.height() * 0.52, testo.width() / 3.6);
    QFont nome = carattere(pixel);
    QFont sotto = carattere(pixel * 0.38, false);
    sotto.setLetterSpacing(QFont::PercentageSpacing, 130);
    const QFontMetricsF fn(nome), fs(sotto);
    // The name's ascent plus the subtitle's height is the block centred vertically in the text
    // area.
    const qreal altezza = fn.ascent() + fs.height();
    const qreal y0 = testo.top() + (testo.height() - altezza) / 2;
    const Qt::Alignment allinea = largo ? Qt::AlignLeft : Qt::AlignHCenter;
    // The gradient runs over the name's ascent only, from its top to the baseline.
    QLinearGradient g(0, y0, 0, y0 + fn.ascent());
    g.setColorAt(0, QColor(36, 62, 120));
    g.setColorAt(1, QColor(14, 30, 70));
    p.setFont(nome);
    p.setPen(QPen(QBrush(g), 1));
    p.drawText(QRectF(testo.left(), y0, testo.width(), fn.height()), allinea | Qt::AlignTop, QStringLiteral("Karvel"));
    p.setFont(sotto);
    p.setPen(QColor(200, 40, 40));
    // The subtitle sits just under the name, at its ascent plus a fifth of its descent; in the
    // wide logo it is nudged right by 6% of the size.
    p.drawText(
        QRectF(testo.left() + (largo ? pixel * 0.06 : 0), y0 + fn.ascent() + fn.descent() * 0.2, testo.width(), fs.height()),
        allinea | Qt::AlignTop, QStringLiteral("SOFTWARE"));
    return px;
}

namespace
{

// The program's icon: each size drawn the first time something asks for it,
// once per run, and shared by every window.
class IconaProgramma : public QIconEngine
{
public:
    void paint(QPainter *p, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Painting goes through pixmap, so it draws from the same cached sizes, scaled into rect.
        p->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        // The reported size is the cached side that pixmap would return, always square.
        const int l = lato(size);
        return {l, l};
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        // The map is allocated once on the heap and never deleted. The post routine only empties
        // it, so the pixmaps go while the application object still exists.
        static std::map<int, QPixmap> *fatte = [] {
            auto *m = new std::map<int, QPixmap>;
            // Freed before the application object goes, as pixmaps must be.
            qAddPostRoutine([] { fatte->clear(); });
            return m;
        }();
        const int l = lato(size);
        auto it = fatte->find(l);
        if (it == fatte->end())
            it = fatte->emplace(l, pallina(l >= 24 ? QStringLiteral("K") : QString(), QColor(200, 40, 40), l)).first;
        return it->second;
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> out;
        for (int l : Lati)
            out.append({l, l});
        return out;
    }
    // Clones share the same cache, since the map is static to pixmap.
    QIconEngine *clone() const override { return new IconaProgramma; }
    QString key() const override { return QStringLiteral("IconaProgramma"); }

private:
    // Enough for title bars and task bars; the larger sizes cost most to draw.
    static constexpr std::array<int, 5> Lati = {16, 24, 32, 48, 64};
    // The smallest drawn size that covers the request, else the largest.
    static int lato(const QSize &size)
    {
        // The smaller side decides: a 20×30 request gives 20 and picks 24; anything over 64 picks
        // 64.
        const int chiesto = std::min(size.width(), size.height());
        for (int l : Lati)
            if (l >= chiesto)
                return l;
        return Lati.back();
    }
};

} // namespace

QIcon iconaProgramma()
{
    // The QIcon takes ownership of the engine.
    return QIcon(new IconaProgramma);
}

QString nomeSfondo(int k)
{
    static const std::array<const char *, NumeroSfondi> nomi = {"Notte blu", "Tavolo verde", "Sabbia",   "Tabellone",
                                                                "Bordeaux",  "Cielo",        "Tramonto", "Schedina"};
    // Out-of-range indices give an empty string.
    if (k < 0 || k >= NumeroSfondi)
        return {};
    return QString::fromUtf8(nomi[static_cast<std::size_t>(k)]);
}

QPixmap sfondoDesktop(int k, const QSize &d)
{
    // Built from the QImage version, so both share the same checks and drawing.
    return QPixmap::fromImage(immagineSfondoDesktop(k, d));
}

namespace
{

// Background k drawn into `px` of size d.
void disegnaSfondo(QImage &px, int k, const QSize &d)
{
    // A new QImage's pixels are uninitialised, so it is cleared to black first.
    px.fill(Qt::black);
    QPainter p(&px);
    prepara(p);
    const QRectF r(QPointF(0, 0), QSizeF(d));
    switch (k) {
    case 0:
        sfondoNotte(p, r);
        break;
    case 1:
        sfondoTavoloVerde(p, r);
        break;
    case 2:
        sfondoSabbia(p, r);
        break;
    case 3:
        sfondoTabellone(p, r);
        break;
    case 4:
        sfondoBordeaux(p, r);
        break;
    case 5:
        sfondoCielo(p, r);
        break;
    case 6:
        sfondoTramonto(p, r);
        break;
    // Any other k draws the ticket background; immagineSfondoDesktop already limits k to
    // 0..NumeroSfondi−1.
    default:
        sfondoSchedina(p, r);
        break;
    }
}

} // namespace

QImage immagineSfondoDesktop(int k, const QSize &d)
{
    if (k < 0 || k >= NumeroSfondi || d.isEmpty())
        return {};
    // RGB32 has no alpha channel, so the backgrounds are always opaque.
    QImage px(d, QImage::Format_RGB32);
    disegnaSfondo(px, k, d);
    return px;
}

QPixmap lampada(Lampada colore, int diametro)
{
    if (diametro <= 0)
        return {};
    QPixmap px = tela(QSize(diametro, diametro));
    QPainter p(&px);
    prepara(p);
    QColor base;
    switch (colore) {
    case Lampada::Verde:
        base = QColor(30, 190, 60);
        break;
    case Lampada::Rossa:
        base = QColor(225, 35, 35);
        break;
    case Lampada::Grigia:
        base = QColor(150, 150, 150);
        break;
    }
    const qreal r = diametro / 2.0;
    const QPointF c(r, r);
    p.setPen(Qt::NoPen);
    // Three layers: a dark rim, a lit disc at 86% of the radius, and a highlight spot; the grey
    // lamp gets a weaker lighten and highlight so it looks off.
    p.setBrush(base.darker(220));
    p.drawEllipse(c, r - 0.5, r - 0.5);
    QRadialGradient g(c - QPointF(r * 0.25, r * 0.3), r * 1.1);
    g.setColorAt(0, colore == Lampada::Grigia ? base.lighter(130) : base.lighter(175));
    g.setColorAt(0.6, base);
    g.setColorAt(1, base.darker(160));
    p.setBrush(g);
    p.drawEllipse(c, r * 0.86, r * 0.86);
    QRadialGradient luce(c - QPointF(r * 0.3, r * 0.38), r * 0.4);
    luce.setColorAt(0, QColor(255, 255, 255, colore == Lampada::Grigia ? 110 : 200));
    luce.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(luce);
    p.drawEllipse(c - QPointF(r * 0.3, r * 0.38), r * 0.4, r * 0.3);
    return px;
}

QPixmap spunta(int lato)
{
    if (lato <= 0)
        return {};
    QPixmap px = tela(QSize(lato, lato));
    QPainter p(&px);
    prepara(p);
    const qreal l = lato;
    QPainterPath segno;
    segno.moveTo(l * 0.16, l * 0.54);
    segno.lineTo(l * 0.4, l * 0.78);
    segno.lineTo(l * 0.86, l * 0.22);
    p.setBrush(Qt::NoBrush);
    // The same path is stroked twice, wide and dark then narrower and bright, so the tick gets an
    // outline.
    p.setPen(QPen(QColor(20, 100, 40), l * 0.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(segno);
    p.setPen(QPen(QColor(50, 180, 70), l * 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(segno);
    return px;
}

QPixmap immagineArchivio(const QSize &d)
{
    if (d.isEmpty())
        return {};
    QPixmap px = tela(d);
    QPainter p(&px);
    prepara(p);
    // Everything is drawn in a centred square of side l, whatever the aspect of d.
    const qreal l = std::min(d.width(), d.height());
    const QPointF o((d.width() - l) / 2, (d.height() - l) / 2);
    const qreal w = l * 0.62, h = l * 0.2, e = l * 0.1;
    // The discs are drawn bottom up (k = 2 first), so each upper disc covers the top ellipse of
    // the one below it.
    for (int k = 2; k >= 0; --k) {
        const QRectF corpo(o.x() + l * 0.08, o.y() + l * 0.18 + k * h, w, h);
        QLinearGradient g(corpo.topLeft(), corpo.topRight());
        g.setColorAt(0, QColor(40, 90, 160));
        g.setColorAt(0.5, QColor(90, 150, 220));
        g.setColorAt(1, QColor(30, 70, 130));
        p.setPen(QPen(QColor(20, 45, 90), qMax(1.0, l * 0.012)));
        p.setBrush(g);
        QPainterPath cilindro;
        cilindro.moveTo(corpo.topLeft());
        cilindro.lineTo(corpo.bottomLeft());
        // The bottom edge is the front half of an ellipse e tall, swept from 180 to 360 degrees.
        cilindro.arcTo(QRectF(corpo.left(), corpo.bottom() - e / 2, w, e), 180, 180);
        cilindro.lineTo(corpo.topRight());
        cilindro.closeSubpath();
        p.drawPath(cilindro);
        p.setBrush(QColor(150, 195, 240));
        p.drawEllipse(QRectF(corpo.left(), corpo.top() - e / 2, w, e));
    }
    disegnaPallina(p, o + QPointF(l * 0.74, l * 0.72), l * 0.2, QColor(200, 40, 40), QStringLiteral("90"));
    return px;
}

QPixmap vinciteGruppo(const QSize &d)
{
    if (d.isEmpty())
        return {};
    QPixmap px = tela(d);
    QPainter p(&px);
    prepara(p);
    const qreal l = std::min(d.width(), d.height());
    // The same centred-square origin as the archive picture; the ticket's own turn is undone by
    // the restore below.
    p.translate((d.width() - l) / 2, (d.height() - l) / 2);
    // The ticket, slightly turned.
    p.save();
    p.translate(l * 0.45, l * 0.5);
    p.rotate(-8);
    const QRectF t(-l * 0.3, -l * 0.4, l * 0.6, l * 0.8);
    finestrella(p, t, QColor(255, 250, 246), l * 0.03);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 60, 80));
    p.drawRect(QRectF(t.left(), t.top(), t.width(), t.height() * 0.14));
    p.setPen(Qt::white);
    p.setFont(carattere(l * 0.07));
    p.drawText(QRectF(t.left(), t.top(), t.width(), t.height() * 0.14), Qt::AlignCenter, QStringLiteral("LOTTO"));
    const qreal cella = t.width() / 6;
    for (int r = 0; r < 5; ++r) {
        for (int k = 0; k < 5; ++k) {
            const QRectF casella(t.left() + cella * (0.5 + k), t.top() + t.height() * (0.2 + 0.14 * r), cella * 0.8, cella * 0.8);
            p.setPen(QPen(QColor(220, 120, 140), 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(casella);
            // Boxes whose index r·5+k leaves 1 modulo 6 are crossed: indices 1, 7, 13 and 19.
            if ((r * 5 + k) % 6 == 1) {
                p.setPen(QPen(QColor(30, 60, 160), l * 0.015, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(casella.topLeft() + QPointF(2, 2), casella.bottomRight() - QPointF(2, 2));
                p.drawLine(casella.topRight() + QPointF(-2, 2), casella.bottomLeft() + QPointF(2, -2));
            }
        }
    }
    p.restore();
    // The rosette.
    const QPointF c(l * 0.72, l * 0.7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 40));
    // Two ribbon tails hang from the rosette centre, mirrored left and right.
    p.drawPolygon(QPolygonF{c + QPointF(-l * 0.1, 0), c + QPointF(-l * 0.16, l * 0.28), c + QPointF(-l * 0.06, l * 0.22), c});
    p.drawPolygon(QPolygonF{c + QPointF(l * 0.1, 0), c + QPointF(l * 0.16, l * 0.28), c + QPointF(l * 0.06, l * 0.22), c});
    QPolygonF stella;
    for (int k = 0; k < 24; ++k) {
        const qreal a = M_PI * k / 12;
        // Twenty-four points alternating between 0.17·l and 0.145·l give a twelve-toothed rosette
        // edge.
        const qreal rr = k % 2 == 0 ? l * 0.17 : l * 0.145;
        stella << c + QPointF(std::cos(a), std::sin(a)) * rr;
    }
    QRadialGradient oro(c - QPointF(l * 0.05, l * 0.05), l * 0.2);
    oro.setColorAt(0, QColor(255, 236, 140));
    oro.setColorAt(1, QColor(215, 160, 20));
    p.setPen(QPen(QColor(160, 110, 0), qMax(1.0, l * 0.01)));
    p.setBrush(oro);
    p.drawPolygon(stella);
    p.setPen(QColor(120, 70, 0));
    p.setFont(carattere(l * 0.14));
    p.drawText(QRectF(c.x() - l * 0.14, c.y() - l * 0.14, l * 0.28, l * 0.28), Qt::AlignCenter, QStringLiteral("€"));
    return px;
}

QPixmap bannerCollegamento(const QString &testo, const QSize &d)
{
    if (d.isEmpty())
        return {};
    QPixmap px = tela(d);
    QPainter p(&px);
    prepara(p);
    const QRectF r = QRectF(QPointF(0, 0), QSizeF(d)).adjusted(1, 1, -1, -1);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(44, 92, 168));
    g.setColorAt(1, QColor(20, 50, 110));
    p.setPen(QPen(QColor(14, 34, 80), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, r.height() * 0.2, r.height() * 0.2);
    // The ball radius is 36% of the banner height, and the ball is centred half a height from the
    // left, so the text area starts one height in.
    const qreal dr = r.height() * 0.36;
    disegnaPallina(p, QPointF(r.left() + r.height() * 0.5, r.center().y()), dr, QColor(200, 40, 40), QStringLiteral("90"));
    const QRectF zonaTesto(r.left() + r.height(), r.top(), r.width() - r.height() * 1.15, r.height());
    QFont f = carattere(r.height() * 0.34);
    const qreal larghezza = QFontMetricsF(f).horizontalAdvance(testo);
    // Text too wide for its area is shrunk in proportion, never below 6 pixels. For example, size
    // 20 with a text 300 wide in an area 200 wide gives 13.
    if (larghezza > zonaTesto.width())
        f.setPixelSize(qMax(6, static_cast<int>(f.pixelSize() * zonaTesto.width() / larghezza)));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(zonaTesto, Qt::AlignCenter, testo);
    return px;
}

QPixmap istruzioneInstallazione(int k, const QSize &d)
{
    // Only four pictures exist, k from 0 to 3; 2 and 3 are the two screens of the same protection
    // dialog.
    if (k < 0 || k > 3 || d.isEmpty())
        return {};
    QPixmap px = tela(d, Qt::white);
    QPainter p(&px);
    prepara(p);
    const QRectF r(QPointF(0, 0), QSizeF(d));
    switch (k) {
    case 0:
        istruzioneMenu(p, r);
        break;
    case 1:
        istruzioneProprieta(p, r);
        break;
    case 2:
        istruzioneProtezione(p, r, false);
        break;
    default:
        istruzioneProtezione(p, r, true);
        break;
    }
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.setBrush(Qt::NoBrush);
    // The frame is inset by half a pixel so its 1-pixel line falls on whole pixels.
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    return px;
}

QPixmap icona(Icona quale, int lato)
{
    if (lato <= 0)
        return {};
    QPixmap px = tela(QSize(lato, lato));
    QPainter p(&px);
    prepara(p);
    // The side is passed as a real number, the l every icon's coordinates are fractions of.
    disegnaIcona(p, quale, lato);
    return px;
}

} // namespace karvel
