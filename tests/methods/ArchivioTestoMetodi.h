#pragma once
// The real archive for the method tests, read straight from the text lines of
// data/Archivio.Txt by the test itself: the month of each draw and its 55
// numbers, so that the figures the methods show can be checked against a
// count made without any of the program's code.

#include <QByteArray>
#include <QList>
#include <array>
#include <cctype>
#include <vector>

namespace karvel::test
{

struct RigaTesto {
    int mese = 0;
    std::array<int, 55> numeri{};
    int numero(int ruota, int posizione) const { return numeri[static_cast<std::size_t>(5 * (ruota - 1) + posizione - 1)]; }
};

// Element k is the draw of storico k + 1.
inline std::vector<RigaTesto> righeDalTesto(const QByteArray &testo)
{
    std::vector<RigaTesto> out;
    for (QByteArray riga : testo.split('\n')) {
        riga = riga.trimmed();
        if (riga.size() < 10 || riga[2] != '/' || riga[5] != '/' || !std::isdigit(static_cast<unsigned char>(riga[0])))
            continue;
        const QList<QByteArray> campi = riga.split('|');
        if (campi.size() < 12)
            continue;
        RigaTesto r;
        r.mese = riga.mid(3, 2).toInt();
        for (int w = 1; w <= 11; ++w) {
            const QList<QByteArray> n = campi[w].simplified().split(' ');
            for (int p = 0; p < 5 && p < n.size(); ++p)
                r.numeri[static_cast<std::size_t>(5 * (w - 1) + p)] = n[p].toInt();
        }
        out.push_back(r);
    }
    return out;
}

} // namespace karvel::test
