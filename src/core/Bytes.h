#pragma once
// Little-endian field access on record buffers. Records have no padding;
// every codec reads and writes its fields through these at fixed offsets.

#include <QByteArray>
#include <algorithm>
#include <cstdint>
#include <cstring>

namespace karvel::bytes
{

inline int16_t leggiI16(const char *p)
{
    const auto *u = reinterpret_cast<const unsigned char *>(p);
    return static_cast<int16_t>(static_cast<uint16_t>(u[0] | (u[1] << 8)));
}

inline int32_t leggiI32(const char *p)
{
    const auto *u = reinterpret_cast<const unsigned char *>(p);
    return static_cast<int32_t>(static_cast<uint32_t>(u[0]) | (static_cast<uint32_t>(u[1]) << 8) |
                                (static_cast<uint32_t>(u[2]) << 16) | (static_cast<uint32_t>(u[3]) << 24));
}

inline void scriviI16(char *p, int v)
{
    const auto u = static_cast<uint16_t>(static_cast<int16_t>(v));
    p[0] = static_cast<char>(u & 0xff);
    p[1] = static_cast<char>(u >> 8);
}

inline void scriviI32(char *p, int32_t v)
{
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<char>((u >> (8 * i)) & 0xff);
}

// A fixed-width single-byte text: the bytes as stored (zero bytes included).
inline QByteArray leggiTesto(const char *p, int larghezza)
{
    return QByteArray(p, larghezza);
}

// Writes `testo` left-aligned and filled with blanks to `larghezza` bytes.
inline void scriviTesto(char *p, int larghezza, const QByteArray &testo)
{
    const int n = static_cast<int>(std::min<qsizetype>(testo.size(), larghezza));
    std::memcpy(p, testo.constData(), static_cast<std::size_t>(n));
    std::memset(p + n, ' ', static_cast<std::size_t>(larghezza - n));
}

} // namespace karvel::bytes
