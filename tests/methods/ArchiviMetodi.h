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

// The storico of the first draw of the last `mesi` calendar months of the
// text's draws (element k is storico k + 1), counted from the dates alone.
inline int inizioUltimiMesi(const std::vector<EstrazioneTesto> &testo, int mesi)
{
    const auto mese = [&testo](int storico) { return testo[static_cast<std::size_t>(storico - 1)].data.mid(3, 2); };
    const int n = static_cast<int>(testo.size());
    int prima = n;
    int contati = 1;
    for (int s = n; s >= 2; --s) {
        if (mese(s - 1) != mese(s) && ++contati > mesi)
            break;
        prima = s - 1;
    }
    return prima;
}

// The figure of a number 1..90 (its digit sum down to one digit); 0 for 0.
inline int figuraNumero(int x)
{
    return x == 0 ? 0 : (x - 1) % 9 + 1;
}

// The reversed-digit partner of a number 1..90, as the methods define it:
// d -> d0, aa -> a9, a9 -> aa, ab -> ba.
inline int vertibileNumero(int x)
{
    if (x < 10)
        return x * 10;
    const int d = x / 10, u = x % 10;
    if (d == u)
        return d * 10 + 9;
    if (u == 9)
        return d * 11;
    return u * 10 + d;
}

// Whether n1 or n2 is drawn on wheel a or b in the `colpi` draws after storico s.
inline bool ambataUscita(const std::vector<EstrazioneTesto> &testo, int s, int colpi, int a, int b, int n1, int n2)
{
    const int n = static_cast<int>(testo.size());
    for (int c = 1; c <= colpi && s + c <= n; ++c)
        for (const int w : {a, b})
            for (int q = 1; q <= 5; ++q) {
                const int v = testo[static_cast<std::size_t>(s + c - 1)].numero(w, q);
                if (v == n1 || v == n2)
                    return true;
            }
    return false;
}

} // namespace karvel::test
