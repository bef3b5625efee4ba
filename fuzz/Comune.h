#pragma once
// What every fuzz target shares: a check that stops the run with a message
// (libFuzzer keeps the input that caused it), and a scratch program folder.

#include "core/CartellaProgramma.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sys/stat.h>

#define VERIFICA(condizione)                                                                                                     \
    do {                                                                                                                         \
        if (!(condizione)) {                                                                                                     \
            std::fprintf(stderr, "%s:%d: non vale: %s\n", __FILE__, __LINE__, #condizione);                                      \
            std::abort();                                                                                                        \
        }                                                                                                                        \
    } while (0)

// The sanitizer's settings for every target (ASAN_OPTIONS still overrides
// them): freed memory is held back 16 MB deep rather than 256. The method
// runs build thousands of small strings for each input; with the larger
// quarantine every input drew fresh pages that the kernel had to clear, which
// cost several times the input's own work. A use after free within the last
// 16 MB freed is still caught. (Each target is one source file, so this
// definition is made once in each.)
extern "C" const char *__asan_default_options()
{
    return "quarantine_size_mb=16";
}

namespace karvel::fuzz
{

inline QByteArray byteDi(const uint8_t *dati, size_t n)
{
    return QByteArray(reinterpret_cast<const char *>(dati), static_cast<qsizetype>(n));
}

// One folder for the whole run, emptied before each input.
inline const CartellaProgramma &cartellaVuota()
{
    static QTemporaryDir dir;
    static CartellaProgramma cartella(dir.path());
    QDir d(dir.path());
    for (const QString &nome : d.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot))
        d.remove(nome);
    return cartella;
}

// Files known to hold what was last checked in them, each with what
// identifies that writing of it: its inode, size and times. A write through
// `scrivi` forgets the file; any other write, rename or change gives it
// another identity, save an in-place write within the same tick of the
// file system's clock, which only `scrivi` makes here.
using Identita = std::array<qint64, 6>;
inline std::map<QString, Identita> &intatti()
{
    static std::map<QString, Identita> mappa;
    return mappa;
}

inline Identita identita(const QString &percorso)
{
    struct stat s {
    };
    if (::lstat(QFile::encodeName(percorso).constData(), &s) != 0)
        return {};
    return {static_cast<qint64>(s.st_ino),         static_cast<qint64>(s.st_size),
            static_cast<qint64>(s.st_mtim.tv_sec), static_cast<qint64>(s.st_mtim.tv_nsec),
            static_cast<qint64>(s.st_ctim.tv_sec), static_cast<qint64>(s.st_ctim.tv_nsec)};
}

// Whether the file is still the very one last checked with `segnaIntatto`.
inline bool intatto(const QString &percorso)
{
    const auto noto = intatti().find(percorso);
    return noto != intatti().end() && noto->second != Identita{} && noto->second == identita(percorso);
}

inline void segnaIntatto(const QString &percorso)
{
    intatti()[percorso] = identita(percorso);
}

inline void scrivi(const CartellaProgramma &c, const QString &nome, const QByteArray &contenuto)
{
    intatti().erase(c.percorso(nome));
    QFile f(c.percorso(nome));
    VERIFICA(f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered));
    VERIFICA(f.write(contenuto) == contenuto.size());
}

// Whether a file holds exactly `contenuto` (a missing file holds nothing).
// Read into one buffer kept for the run: the pair file alone is 400 KB, and a
// fresh array of that size for each input costs more than the input itself.
inline bool contiene(const CartellaProgramma &c, const QString &nome, const QByteArray &contenuto)
{
    static QByteArray buffer;
    QFile f(c.percorso(nome));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return contenuto.isEmpty();
    if (f.size() != contenuto.size())
        return false;
    if (buffer.size() < contenuto.size())
        buffer.resize(contenuto.size());
    return f.read(buffer.data(), contenuto.size()) == contenuto.size() &&
           std::memcmp(buffer.constData(), contenuto.constData(), static_cast<std::size_t>(contenuto.size())) == 0;
}

inline QByteArray leggi(const CartellaProgramma &c, const QString &nome)
{
    QFile f(c.percorso(nome));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace karvel::fuzz
