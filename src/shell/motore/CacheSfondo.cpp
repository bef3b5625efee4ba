#include "CacheSfondo.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace karvel
{

namespace
{

const QByteArray kFirma = QByteArrayLiteral("KRVSFND2");
constexpr qsizetype kSomma = 32; // SHA-256

QByteArray somma(const QByteArray &chiave, const QByteArray &pixel)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(chiave);
    h.addData(pixel);
    return h.result();
}

} // namespace

QString percorsoCacheSfondo()
{
    const QString cartella = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return cartella.isEmpty() ? QString() : QDir(cartella).filePath(QStringLiteral("KarvelSfondo.Cache"));
}

std::optional<QByteArray> leggiCacheSfondo(const QString &percorso, const QByteArray &chiave, qint64 bytePixel)
{
    if (percorso.isEmpty() || bytePixel <= 0)
        return std::nullopt;
    const qint64 attesa = kFirma.size() + chiave.size() + kSomma + bytePixel;
    // Non-blocking: opening a FIFO must not wait for a writer that never comes.
    const int fd = ::open(QFile::encodeName(percorso).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return std::nullopt;
    struct stat info {
    };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size != attesa) {
        ::close(fd);
        return std::nullopt;
    }
    QByteArray tutto(static_cast<qsizetype>(attesa), Qt::Uninitialized);
    qint64 letti = 0;
    while (letti < attesa) {
        const ssize_t r = ::read(fd, tutto.data() + letti, static_cast<size_t>(attesa - letti));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            break;
        letti += r;
    }
    ::close(fd);
    if (letti != attesa || !tutto.startsWith(kFirma) || tutto.mid(kFirma.size(), chiave.size()) != chiave)
        return std::nullopt;
    const QByteArray sommaLetta = tutto.mid(kFirma.size() + chiave.size(), kSomma);
    QByteArray pixel = tutto.mid(kFirma.size() + chiave.size() + kSomma);
    if (somma(chiave, pixel) != sommaLetta)
        return std::nullopt;
    return pixel;
}

bool scriviCacheSfondo(const QString &percorso, const QByteArray &chiave, const QByteArray &pixel)
{
    if (percorso.isEmpty() || !QDir().mkpath(QFileInfo(percorso).absolutePath()))
        return false;
    QSaveFile f(percorso);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QByteArray testa = kFirma + chiave + somma(chiave, pixel);
    if (f.write(testa) != testa.size() || f.write(pixel) != pixel.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

} // namespace karvel
