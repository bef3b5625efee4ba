#pragma once
// The main window's background as last drawn, kept in the user's cache folder
// (never in the program folder) so that the next start need not draw it
// again. A file holds a signature, the key of the picture (which one, its
// size, the program that drew it and the Qt that painted it), a checksum of
// the pixels and the pixels. Each key has a file of its own, named by a hash
// of the key, so two builds or copies of the program never overwrite each
// other's; the folder keeps the few files used last. A file is read only when
// it is a regular file of exactly the expected size whose key and checksum
// match: a special file (a FIFO) is refused without waiting on it, a damaged
// one is drawn afresh. A file is never written through a link in its place.

#include <QByteArray>
#include <QString>
#include <optional>

namespace karvel
{

// How many pictures the cache folder keeps (the ones used last).
inline constexpr int CacheSfondoTenute = 4;

// The cache folder of the user ("~/.cache/Karvel"); empty when there is none.
QString cartellaCacheSfondo();
// The file of `chiave` in `cartella`: "KarvelSfondo-<16 hex digits>.Cache".
QString percorsoCacheSfondo(const QString &cartella, const QByteArray &chiave);

// The pixels (`bytePixel` of them) kept for `chiave`, when the file holds
// them whole. A file read counts as used (its time is brought up to now).
std::optional<QByteArray> leggiCacheSfondo(const QString &percorso, const QByteArray &chiave, qint64 bytePixel);
// Replaces the file at once (written beside, then renamed over the path: a
// link there is replaced, its target untouched), then removes the files of
// the folder beyond the `CacheSfondoTenute` used last. False on failure.
bool scriviCacheSfondo(const QString &percorso, const QByteArray &chiave, const QByteArray &pixel);

} // namespace karvel
