/*
 * Stores and reloads a background's pixel bytes in per-user cache files named after a hash of a
 * caller-supplied key. Each file holds a signature, the key, a SHA-256 over key and pixels, then
 * the pixels; reading accepts only a regular, non-linked file of the exact expected size whose
 * signature, key and checksum all match. Writing goes through `FileNuovo` and then prunes the
 * folder to the `CacheSfondoTenute` most recently used files, where a successful read refreshes a
 * file's modification time so it counts as recently used.
 */
#include "CacheSfondo.h"

#include "core/CartelleUtente.h"
#include "core/FileSicuro.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace karvel
{

namespace
{

const QByteArray kFirma = QByteArrayLiteral("KRVSFND3");
const QString kPrefisso = QStringLiteral("KarvelSfondo");
const QString kSuffisso = QStringLiteral(".Cache");
// Length in bytes of a SHA-256 digest.
constexpr qsizetype kSomma = 32; // SHA-256

// The key is hashed together with the pixels, so pixels stored under another key do not verify.
QByteArray somma(const QByteArray &chiave, const QByteArray &pixel)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(chiave);
    h.addData(pixel);
    return h.result();
}

// Keeps the `tenute` files of the cache used last (the one just written among
// them) and removes the others, the file of the earlier releases
// ("KarvelSfondo.Cache") included. Only entries named as the cache names its
// files are looked at; a link among them is removed as a link.
void pota(const QString &cartella, const QString &scritto, int tenute)
{
    std::vector<std::pair<qint64, QString>> voci;
    const QDir dir(cartella);
    for (const QString &nome :
         dir.entryList({kPrefisso + QLatin1Char('*') + kSuffisso}, QDir::Files | QDir::System | QDir::Hidden)) {
        const QString percorso = dir.filePath(nome);
        if (nome == kPrefisso + kSuffisso) { // the one file of the earlier releases
            ::unlink(QFile::encodeName(percorso).constData());
            continue;
        }
        struct stat info {
        };
        // `lstat` looks at the entry itself, so links are neither followed nor skipped;
        // directories matching the pattern are left alone.
        if (::lstat(QFile::encodeName(percorso).constData(), &info) != 0 || S_ISDIR(info.st_mode))
            continue;
        // The file just written gets the largest time, so it sorts first and is always kept; other
        // times are in nanoseconds.
        const qint64 tempo = percorso == scritto ? std::numeric_limits<qint64>::max()
                                                 : static_cast<qint64>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
        voci.emplace_back(tempo, percorso);
    }
    // Most recently used first.
    std::sort(voci.begin(), voci.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    // At least one file is kept even for `tenute` below 1; with `tenute` 3 and five entries, the
    // two oldest are removed.
    for (std::size_t k = static_cast<std::size_t>(std::max(tenute, 1)); k < voci.size(); ++k)
        ::unlink(QFile::encodeName(voci[k].second).constData());
}

} // namespace

QString cartellaCacheSfondo()
{
    return cartellaUtente(QStandardPaths::CacheLocation);
}

QString percorsoCacheSfondo(const QString &cartella, const QByteArray &chiave)
{
    // An empty folder yields an empty path, which both reading and writing refuse.
    if (cartella.isEmpty())
        return {};
    // The first 16 hex digits (64 bits) of the key's hash name the file, so each key maps to its
    // own file.
    const QByteArray impronta = QCryptographicHash::hash(chiave, QCryptographicHash::Sha256).toHex().left(16);
    return QDir(cartella).filePath(kPrefisso + QLatin1Char('-') + QString::fromLatin1(impronta) + kSuffisso);
}

std::optional<QByteArray> leggiCacheSfondo(const QString &percorso, const QByteArray &chiave, qint64 bytePixel)
{
    if (percorso.isEmpty() || bytePixel <= 0)
        return std::nullopt;
    // For example, a 20-byte key and 1000 pixel bytes expect 8 + 20 + 32 + 1000 = 1060 bytes.
    const qint64 attesa = kFirma.size() + chiave.size() + kSomma + bytePixel;
    // Non-blocking: opening a FIFO must not wait for a writer that never comes.
    const int fd = ::open(QFile::encodeName(percorso).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return std::nullopt;
    struct stat info {
    };
    // A size other than the expected one, such as a file written with different dimensions, is
    // rejected without reading.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size != attesa) {
        ::close(fd);
        return std::nullopt;
    }
    QByteArray tutto(static_cast<qsizetype>(attesa), Qt::Uninitialized);
    qint64 letti = 0;
    // Reads interrupted by a signal are retried; a zero read ends the loop short and the size
    // check below then rejects the file.
    while (letti < attesa) {
        const ssize_t r = ::read(fd, tutto.data() + letti, static_cast<size_t>(attesa - letti));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            break;
        letti += r;
    }
    // Refreshing the modification time marks the file as just used, so `pota` keeps it.
    if (letti == attesa)
        ::futimens(fd, nullptr); // used now: among the files kept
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
    const QString cartella = QFileInfo(percorso).absolutePath();
    if (percorso.isEmpty() || !QDir().mkpath(cartella))
        return false;
    FileNuovo f(percorso);
    // The header and the pixels are written in two calls, and the file replaces `percorso` only
    // when `conferma` succeeds.
    if (!f.apri() || !f.scrivi(kFirma + chiave + somma(chiave, pixel)) || !f.scrivi(pixel) || !f.conferma())
        return false;
    // Pruning happens only after a confirmed write, and the new file is passed so it is never
    // removed.
    pota(cartella, QFileInfo(percorso).absoluteFilePath(), CacheSfondoTenute);
    return true;
}

} // namespace karvel
