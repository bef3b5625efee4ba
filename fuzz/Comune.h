#pragma once
// What every fuzz target shares: a check that stops the run with a message
// (libFuzzer keeps the input that caused it), and a scratch program folder.

#include "core/CartellaProgramma.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#define VERIFICA(condizione)                                                                                                     \
    do {                                                                                                                         \
        if (!(condizione)) {                                                                                                     \
            std::fprintf(stderr, "%s:%d: non vale: %s\n", __FILE__, __LINE__, #condizione);                                      \
            std::abort();                                                                                                        \
        }                                                                                                                        \
    } while (0)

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

inline void scrivi(const CartellaProgramma &c, const QString &nome, const QByteArray &contenuto)
{
    QFile f(c.percorso(nome));
    VERIFICA(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    VERIFICA(f.write(contenuto) == contenuto.size());
}

inline QByteArray leggi(const CartellaProgramma &c, const QString &nome)
{
    QFile f(c.percorso(nome));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace karvel::fuzz
