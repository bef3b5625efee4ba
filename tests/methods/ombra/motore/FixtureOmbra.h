#pragma once
// Small archives for the OMBRA tests: months of draws with chosen numbers.

#include "core/Archivio.h"
#include "core/ValoreNumerico.h"
#include "methods/ombra/motore/ParametriOmbra.h"
#include "support/Fixture.h"

#include <QDate>
#include <vector>

namespace karvel::test
{

// `mesi` months from January 2001. Every month holds a case draw on day 5
// (BARI 1 2 45 3 4, the other wheels empty) followed by a draw on day 20 with
// BARI `uscita`; the last month holds its case draw only.
inline Estrazioni mesiOmbra(int mesi, const std::vector<int> &uscita = {5, 0, 0, 0, 0})
{
    std::vector<Estrazione> e;
    for (int m = 0; m < mesi; ++m) {
        const QDate primo(2001 + m / 12, m % 12 + 1, 1);
        e.push_back({primo.addDays(4).toString(QStringLiteral("dd/MM/yyyy")), {{1, {1, 2, 45, 3, 4}}}});
        if (m + 1 < mesi)
            e.push_back({primo.addDays(19).toString(QStringLiteral("dd/MM/yyyy")), {{1, uscita}}});
    }
    return archivioDi(e);
}

// Months from January 2001 with the given number of draws each (days 3, 10, 17, ...), every wheel filled.
inline Estrazioni mesiDiLunghezza(const std::vector<int> &lunghezze)
{
    std::vector<Estrazione> e;
    int n = 0;
    for (std::size_t m = 0; m < lunghezze.size(); ++m)
        for (int d = 0; d < lunghezze[m]; ++d) {
            const QDate data(2001, static_cast<int>(m) + 1, 3 + 7 * d);
            Estrazione x{data.toString(QStringLiteral("dd/MM/yyyy")), {}};
            for (int w = 1; w <= 11; ++w) {
                std::vector<int> numeri;
                for (int p = 0; p < 5; ++p)
                    numeri.push_back((n * 7 + w * 11 + p * 17) % 90 + 1);
                x.ruote[w] = numeri;
            }
            e.push_back(x);
            ++n;
        }
    return archivioDi(e);
}

// The parameters of a search on BARI and CAGLIARI over the whole archive.
inline ParametriOmbra parametriProva(const Estrazioni &archivio, int mesi, const QString &colpi, int k = 1)
{
    ParametriOmbra p;
    p.estrazioneScelta = k;
    p.mesi = mesi;
    p.testoColpi = colpi;
    p.colpi = valoreNumerico(colpi);
    p.soglia = SogliaOmbra::leggi(sogliaPredefinita(mesi), mesi);
    p.ruote[1] = p.ruote[2] = true;
    p.estrazioni = static_cast<int>(archivio.size());
    return p;
}

} // namespace karvel::test
