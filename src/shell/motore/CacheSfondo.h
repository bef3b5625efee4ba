#pragma once
// The main window's background as last drawn, kept in the user's cache folder
// (never in the program folder) so that the next start need not draw it
// again. The file holds a signature, the key of the picture (which one, its
// size, the program that drew it), a checksum of the pixels and the pixels.
// It is read only when it is a regular file of exactly the expected size
// whose key and checksum match: a special file (a FIFO) is refused without
// waiting on it, a damaged one is drawn afresh.

#include <QByteArray>
#include <QString>
#include <optional>

namespace karvel
{

// The file in the cache folder of the user; empty when there is none.
QString percorsoCacheSfondo();

// The pixels (`bytePixel` of them) kept for `chiave`, when the file holds them whole.
std::optional<QByteArray> leggiCacheSfondo(const QString &percorso, const QByteArray &chiave, qint64 bytePixel);
// Replaces the file at once (written beside, then renamed); false on failure.
bool scriviCacheSfondo(const QString &percorso, const QByteArray &chiave, const QByteArray &pixel);

} // namespace karvel
