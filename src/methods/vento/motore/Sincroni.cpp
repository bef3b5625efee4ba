/*
 * Counts, once per period, how often every two numbers were drawn together on TORINO and on
 * VENEZIA, in two flat tables. For two ambate, tabella adds the two rows of each wheel for every
 * number 1..90. sincroni sorts that table with OrdinaVettore and takes its third, fourth and fifth
 * numbers.
 */
#include "Sincroni.h"

#include "Vento.h"

#include <algorithm>

namespace karvel::vento
{

namespace
{

constexpr int Lato = NumeroMassimo + 1;

std::size_t cella(int x, int y)
{
    // This is row x, column y of the 91 x 91 table: cella(2, 5) = 91 x 2 + 5 = 187. x and y must
    // be 0..90.
    return static_cast<std::size_t>(Lato * x + y);
}

} // namespace

void OrdinaVettore(TabellaSincroni &tabella)
{
    // The exchange passes swap two neighbours only when the lower one has the
    // greater sum: a stable sort on the sum, highest first.
    std::stable_sort(tabella.begin(), tabella.end(),
                     [](const RigaSincroni &a, const RigaSincroni &b) { return a.somma > b.somma; });
}

SincroniPeriodo::SincroniPeriodo(const Estrazioni &archivio, PeriodoStorico periodo)
    : torino_(static_cast<std::size_t>(Lato * Lato), 0), venezia_(static_cast<std::size_t>(Lato * Lato), 0)
{
    const int primo = std::max(1, periodo.primo);
    const int ultimo = std::min(static_cast<int>(archivio.size()), periodo.ultimo);
    for (int d = primo; d <= ultimo; ++d) {
        // Storico d counts from 1, while the archive index counts from 0.
        const RecordEstrazione &e = archivio[static_cast<std::size_t>(d - 1)];
        for (const int ruota : {RuotaTorino, RuotaVenezia}) {
            Coppie &coppie = ruota == RuotaTorino ? torino_ : venezia_;
            for (int p = 1; p <= NumeriPerRuota; ++p) {
                const int x = e.numero(ruota, p);
                if (!numeroValido(x))
                    continue;
                // q runs over every position, p included: a draw with 5 and 12 on TORINO adds one
                // to cells (5,5), (12,12), (5,12) and (12,5).
                for (int q = 1; q <= NumeriPerRuota; ++q) {
                    const int y = e.numero(ruota, q);
                    if (numeroValido(y))
                        ++coppie[cella(x, y)];
                }
            }
        }
    }
}

TabellaSincroni SincroniPeriodo::tabella(int a, int b) const
{
    TabellaSincroni t;
    const bool validi = numeroValido(a) && numeroValido(b);
    for (int n = 1; n <= NumeroMassimo; ++n) {
        RigaSincroni &r = t[static_cast<std::size_t>(n - 1)];
        r.numero = n;
        // When a or b is invalid, every count stays 0 and all sums tie. The stable sort then keeps
        // number order, so sincroni gives 3, 4 and 5.
        if (validi) {
            r.torino = torino_[cella(a, n)] + torino_[cella(b, n)];
            r.venezia = venezia_[cella(a, n)] + venezia_[cella(b, n)];
        }
        r.somma = r.torino + r.venezia;
    }
    return t;
}

std::array<int, 3> SincroniPeriodo::sincroni(int a, int b) const
{
    TabellaSincroni t = tabella(a, b);
    OrdinaVettore(t);
    return {t[2].numero, t[3].numero, t[4].numero};
}

} // namespace karvel::vento
