#pragma once
// The real archive (data/Archivio.Txt) in memory, read once for a benchmark program.

#include "core/ArchivioTesto.h"
#include "core/CartellaProgramma.h"

#include <QFile>
#include <QTemporaryDir>

namespace karvel::bench
{

inline const Estrazioni &archivioReale()
{
    static const Estrazioni archivio = [] {
        QFile f(QStringLiteral(KARVEL_SOURCE_DIR "/data/Archivio.Txt"));
        if (!f.open(QIODevice::ReadOnly))
            return Estrazioni{};
        return leggiArchivioTesto(f.readAll()).archivio;
    }();
    return archivio;
}

// A program folder holding the real archive file (Karvel02.Dat) alone.
inline const CartellaProgramma &cartellaArchivioReale()
{
    static QTemporaryDir dir;
    static const CartellaProgramma cartella = [] {
        CartellaProgramma c(dir.path());
        QFile f(c.percorso(CartellaProgramma::Archivio));
        if (f.open(QIODevice::WriteOnly))
            f.write(codificaTutti(archivioReale()));
        return c;
    }();
    return cartella;
}

} // namespace karvel::bench
