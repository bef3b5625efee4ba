#pragma once
// The real archive (data/Archivio.Txt) in memory, read once for a benchmark program.

#include "core/ArchivioTesto.h"

#include <QFile>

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

} // namespace karvel::bench
