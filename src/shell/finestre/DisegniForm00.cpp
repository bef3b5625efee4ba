/*
 * Supplies the main window's button icons, method balls and link banners. Icons and balls come
 * from the program's resources only when the device pixel ratio is 1; otherwise they are drawn at
 * device size. Banners use a saved picture whenever one exists. Saved pictures use a raw format:
 * an 8-byte header with little-endian width and height, then premultiplied ARGB rows.
 * codificaDisegno writes this format and immagineDisegno reads it in place. disegniForm00 lists
 * each picture under the name the run-time lookups build, so the two sets of names must agree.
 */
#include "DisegniForm00.h"

#include <QGuiApplication>
#include <QResource>
#include <QtEndian>
#include <QtMath>
#include <array>

namespace karvel
{

namespace
{

// Initials and colour of the ball on each method button.
const std::array<const char *, NumeroMetodi> SigleMetodi = {"O",  "F",  "OC", "DD", "OS", "OT", "ST",
                                                            "AR", "SD", "AD", "TR", "VN", "V"};
// Parallel to SigleMetodi: entry k colours the ball that carries SigleMetodi[k].
const std::array<QColor, NumeroMetodi> ColoriMetodi = {
    QColor(45, 45, 70),    QColor(110, 110, 135), QColor(40, 120, 180), QColor(170, 30, 30), QColor(205, 120, 20),
    QColor(150, 110, 30),  QColor(60, 70, 95),    QColor(30, 130, 80),  QColor(95, 60, 145), QColor(20, 110, 110),
    QColor(120, 120, 120), QColor(180, 80, 150),  QColor(35, 145, 200)};

const std::array<QString, 2> TestiCollegamenti = {QStringLiteral("Estrazioni del Lotto"), QStringLiteral("Il gioco del Lotto")};
const QSize DimensioneCollegamenti(210, 46);

// The loops cast every integer from 0 up to Informazioni to Icona, so the enum's values must be
// contiguous from 0.
constexpr int NumeroIcone = static_cast<int>(Icona::Informazioni) + 1;

QString nomeIcona(Icona quale, int lato)
{
    // For example, icon 3 at 26 pixels is looked up as icona-3-26.
    return QStringLiteral("icona-%1-%2").arg(static_cast<int>(quale)).arg(lato);
}
QString nomePallina(int k, int lato)
{
    return QStringLiteral("metodo-%1-%2").arg(k).arg(lato);
}
QString nomeBanner(int i)
{
    return QStringLiteral("collegamento-%1").arg(i);
}

// A saved picture: its width and height (32-bit, little-endian), then its
// rows of premultiplied ARGB pixels, stored uncompressed so that loading it
// is a copy, not a decoding.
constexpr int Testata = 8;

QPixmap salvata(const QString &nome)
{
    const QResource r(QStringLiteral(":/disegni/%1").arg(nome));
    // A compressed resource is refused because immagineDisegno reads the bytes in place, and
    // data() would then hold compressed bytes.
    if (!r.isValid() || r.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return QPixmap::fromImage(immagineDisegno(r.data(), r.size()));
}

// The saved picture when the screen has one device pixel per pixel; else
// drawn at the device size, `disegna` taking the side in device pixels.
QIcon pronta(const QString &nome, int lato, const std::function<QPixmap(int)> &disegna)
{
    // Without an application object, as in a build tool, the ratio is taken as 1.
    const qreal rapporto = qApp ? qApp->devicePixelRatio() : 1.0;
    // A null result (missing, compressed or malformed) also falls through to drawing.
    QPixmap px = rapporto == 1.0 ? salvata(nome) : QPixmap();
    if (px.isNull()) {
        // At a ratio of 1.5 and a 26-pixel side, the picture is drawn 39 device pixels wide. It is
        // then tagged with 1.5, so it still shows as 26 logical pixels.
        px = disegna(qCeil(lato * rapporto));
        px.setDevicePixelRatio(rapporto);
    }
    return QIcon(px);
}

} // namespace

QIcon iconaForm00(Icona quale, int lato)
{
    return pronta(nomeIcona(quale, lato), lato, [quale](int l) { return icona(quale, l); });
}

QIcon pallinaMetodo(int k, int lato)
{
    // k must lie in 0..NumeroMetodi-1, since it indexes both arrays directly.
    const auto i = static_cast<std::size_t>(k);
    return pronta(nomePallina(k, lato), lato,
                  [i](int l) { return pallina(QString::fromLatin1(SigleMetodi[i]), ColoriMetodi[i], l); });
}

QPixmap bannerForm00(int i)
{
    QPixmap px = salvata(nomeBanner(i));
    // Banners ignore the device pixel ratio: a saved one is used whenever present, and i must be 0
    // or 1.
    return px.isNull() ? bannerCollegamento(TestiCollegamenti[static_cast<std::size_t>(i)], DimensioneCollegamenti) : px;
}

QImage immagineDisegno(const uchar *dati, qint64 dimensione)
{
    if (dimensione < Testata)
        return {};
    const int larghezza = static_cast<int>(qFromLittleEndian<qint32>(dati));
    const int altezza = static_cast<int>(qFromLittleEndian<qint32>(dati + 4));
    // The size must match exactly. For example, a 2×3 picture needs 8 + 4·2·3 = 32 bytes, and any
    // byte more or less gives a null image.
    if (larghezza <= 0 || altezza <= 0 || dimensione != Testata + qint64{4} * larghezza * altezza)
        return {};
    // The image wraps dati without copying, so it is only valid while that buffer lives. Rows are
    // 4·width bytes with no padding.
    return QImage(dati + Testata, larghezza, altezza, 4 * larghezza, QImage::Format_ARGB32_Premultiplied);
}

QByteArray codificaDisegno(const QPixmap &disegno)
{
    // Converted first so that every pixel is 4 bytes in the layout immagineDisegno expects.
    const QImage im = disegno.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray out(Testata, '\0');
    qToLittleEndian<qint32>(im.width(), out.data());
    qToLittleEndian<qint32>(im.height(), out.data() + 4);
    // Rows are appended back to back, so the total is 8 + 4·width·height, the size immagineDisegno
    // checks.
    for (int y = 0; y < im.height(); ++y)
        out.append(reinterpret_cast<const char *>(im.constScanLine(y)), 4 * im.width());
    return out;
}

std::vector<DisegnoForm00> disegniForm00()
{
    std::vector<DisegnoForm00> out;
    // Icons are saved at both sides, balls only at the toolbar side, and banners once.
    // pallinaMetodo at any other side finds no resource and draws.
    for (int lato : {LatoIconeGrandi, LatoIconeBarra})
        for (int q = 0; q < NumeroIcone; ++q)
            out.push_back({nomeIcona(static_cast<Icona>(q), lato), [q, lato] { return icona(static_cast<Icona>(q), lato); }});
    for (int k = 0; k < NumeroMetodi; ++k) {
        const auto i = static_cast<std::size_t>(k);
        out.push_back({nomePallina(k, LatoIconeBarra),
                       [i] { return pallina(QString::fromLatin1(SigleMetodi[i]), ColoriMetodi[i], LatoIconeBarra); }});
    }
    for (int i = 0; i < 2; ++i)
        out.push_back({nomeBanner(i), [i] {
                           return bannerCollegamento(TestiCollegamenti[static_cast<std::size_t>(i)], DimensioneCollegamenti);
                       }});
    return out;
}

} // namespace karvel
