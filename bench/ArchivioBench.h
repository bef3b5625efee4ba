#pragma once
// The real archive for the benchmarks: data/Archivio.Txt read once, as the
// program reads it (empty when the file is missing).

#include "core/ArchivioTesto.h"

#include <QFile>

namespace karvel::bench
{

inline const Estrazioni &archivioReale()
{
    static const Estrazioni a = [] {
        QFile f(QStringLiteral(KARVEL_SOURCE_DIR "/data/Archivio.Txt"));
        if (!f.open(QIODevice::ReadOnly))
            return Estrazioni{};
        return leggiArchivioTesto(f.readAll()).archivio;
    }();
    return a;
}

} // namespace karvel::bench
