#pragma once
// Archives for the method tests. Small ones: draws two days apart from
// 02/01/2021 with every wheel empty but those a test fills. The real one, read
// straight from the text lines of data/Archivio.Txt by the test itself (the
// month of each draw and its 55 numbers), so that the figures the methods show
// can be checked against a count made without any of the program's code.

#include "support/ArchivioRealeTesto.h"
#include "support/Fixture.h"

#include <QDate>
#include <map>
#include <vector>

namespace karvel::test
{

// The date of draw `storico` of archivioOgniDueGiorni.
inline QString dataOgniDueGiorni(int storico)
{
    return QDate(2021, 1, 2).addDays(2 * (storico - 1)).toString(QStringLiteral("dd/MM/yyyy"));
}

// `n` draws; `ruote` gives the wheels of chosen draws (storico -> wheel -> numbers).
inline Estrazioni archivioOgniDueGiorni(int n, const std::map<int, std::map<int, std::vector<int>>> &ruote)
{
    std::vector<Estrazione> e;
    for (int s = 1; s <= n; ++s) {
        Estrazione x;
        x.data = dataOgniDueGiorni(s);
        if (auto it = ruote.find(s); it != ruote.end())
            x.ruote = it->second;
        e.push_back(x);
    }
    return archivioDi(e);
}

struct RigaTesto {
    int mese = 0;
    std::array<int, 55> numeri{};
    int numero(int ruota, int posizione) const { return numeri[static_cast<std::size_t>(5 * (ruota - 1) + posizione - 1)]; }
};

// Element k is the draw of storico k + 1.
inline std::vector<RigaTesto> righeDalTesto(const QByteArray &testo)
{
    std::vector<RigaTesto> out;
    for (const std::array<int, 55> &numeri : numeriDaArchivioTesto(testo))
        out.push_back({0, numeri});
    // The month of each draw line (dd/mm/yyyy at its start), in the same order.
    std::size_t k = 0;
    for (const QByteArray &riga : testo.split('\n'))
        if (k < out.size() && riga.size() > 10 && riga[2] == '/' && riga[5] == '/' && riga.contains('|'))
            out[k++].mese = riga.mid(3, 2).toInt();
    return out;
}

} // namespace karvel::test
