#pragma once
// Program folders for the table tests: a small archive with its draw index
// and the pair and group statistics the archive's writers would keep, and the
// real archive with the same files.

#include "core/Archivio.h"
#include "core/ArchivioTesto.h"
#include "core/GruppiClassici.h"
#include "core/Statistiche.h"
#include "support/Fixture.h"

#include <QDate>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace karvel::test
{

// `n` weekly draws from 07/01/1939; `numeri(s)` gives the wheels drawn at storico s (others zero).
inline Estrazioni archivioTabelle(int n, const std::function<std::map<int, std::vector<int>>(int)> &numeri)
{
    std::vector<Estrazione> e;
    e.reserve(static_cast<std::size_t>(n));
    for (int s = 1; s <= n; ++s)
        e.push_back({QDate(1939, 1, 7).addDays(7 * (s - 1)).toString(QStringLiteral("dd/MM/yyyy")), numeri(s)});
    return archivioDi(e);
}

// The archive, its draw index, the settings file (100 records of zeros) and both statistics files.
inline void preparaCartellaTabelle(const CartellaTemporanea &t, const Estrazioni &a)
{
    t.scrivi(CartellaProgramma::Archivio, codificaTutti(a));
    t.scrivi(CartellaProgramma::IndiceEstrazioni, codificaTutti(costruisciIndiceEstrazioni(a)));
    t.scrivi(CartellaProgramma::Opzioni, QByteArray(16 * 100, '\0'));
    std::vector<RecordAmbo> ambi = ambiAzzerati();
    aggiornaAmbi(ambi, a, 1, static_cast<int>(a.size()));
    t.scrivi(CartellaProgramma::StatisticheAmbi, codificaTutti(ambi));
    std::vector<RecordGruppo> gruppi = recordGruppiClassici();
    aggiornaGruppi(gruppi, a, 1, static_cast<int>(a.size()));
    t.scrivi(CartellaProgramma::StatisticheGruppi, codificaTutti(gruppi));
}

// Three draws on BARI only: 1 2 3 4 5, then 7 8 9 10 11, then 7 20 30 40 50.
inline Estrazioni treEstrazioniBari()
{
    return archivioTabelle(3, [](int s) -> std::map<int, std::vector<int>> {
        if (s == 1)
            return {{1, {1, 2, 3, 4, 5}}};
        if (s == 2)
            return {{1, {7, 8, 9, 10, 11}}};
        return {{1, {7, 20, 30, 40, 50}}};
    });
}

// The real archive as the program reads it, once per test binary.
inline const Estrazioni &archivioRealeTabelle()
{
    static const Estrazioni a = [] {
        const LetturaArchivioTesto l = leggiArchivioTesto(archivioReale());
        return l.archivio;
    }();
    return a;
}

// The draws read straight from the text lines of data/Archivio.Txt.
inline std::vector<EstrazioneTesto> estrazioniDalTesto()
{
    return estrazioniDaTesto(archivioReale());
}

} // namespace karvel::test
