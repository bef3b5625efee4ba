// Searches reduced wheeling systems: for N numbers, sequences of k numbers
// such that every group of t of the N numbers (t = 2 ambo, t = 3 terno) lies
// in at least one sequence, with as few sequences as the search can find.
// A greedy start, then a local search that, whenever it holds a complete
// cover, drops one sequence and repairs the cover by exchanging numbers of the
// sequences (moves chosen towards a group left uncovered, accepted with a
// falling temperature).
//
// Run by hand; its output is committed as data/SistemiRidotti.Txt:
//   karvel_coperture [seconds per system] > data/SistemiRidotti.Txt
//   karvel_coperture [seconds per system] [N k t ...] < data/SistemiRidotti.Txt > nuovo.Txt
// The second form improves a file: the systems named (every one when none is)
// are searched again, and each is replaced only when the search or the
// doubling below finds fewer sequences.
// For terno in quartine, a cover of N numbers also gives one of 2N numbers
// (the doubling of Steiner quadruple systems): every sequence of the N lifted
// to the two copies of its numbers in the eight ways with an even count of
// second copies, and the four copies of every pair; 8 S + N(N-1)/2 sequences.
// From the exact systems of 8 and 10 numbers it gives the exact ones of 16 and
// 20 (140 and 285 sequences, the least possible).
// The output holds, for each system, a line "sistema N k t S", S lines of k
// positions (two digits each, ascending), and "fine".

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <ctime>
#include <unistd.h>

namespace
{

struct Problema {
    int v, k, t;
};

using Blocco = std::vector<int>; // ascending, 0-based numbers

class Ricerca
{
public:
    Ricerca(Problema p, unsigned seme) : p_(p), rng_(seme)
    {
        // Index of every t-group by a mixed radix of its members.
        int n = 1;
        for (int i = 0; i < p_.t; ++i)
            n *= p_.v;
        indice_.assign(static_cast<std::size_t>(n), -1);
        std::vector<int> g(static_cast<std::size_t>(p_.t));
        elencaGruppi(0, 0, g);
    }

    // `partenza`: a cover to start from when it is smaller than the greedy one.
    std::vector<Blocco> cerca(double secondi, const std::vector<Blocco> &partenza = {})
    {
        std::vector<Blocco> migliore = avido();
        if (!partenza.empty() && partenza.size() < migliore.size())
            migliore = partenza;
        const auto fine = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(secondi));
        std::vector<Blocco> blocchi = migliore;
        while (std::chrono::steady_clock::now() < fine && blocchi.size() > 1) {
            // Drop the sequence whose removal uncovers fewest groups.
            conta(blocchi);
            std::size_t peggiore = 0;
            int minimo = 1 << 30;
            for (std::size_t b = 0; b < blocchi.size(); ++b) {
                int persi = 0;
                perGruppo(blocchi[b], [&](int g) { persi += copertura_[static_cast<std::size_t>(g)] == 1; });
                if (persi < minimo) {
                    minimo = persi;
                    peggiore = b;
                }
            }
            blocchi.erase(blocchi.begin() + static_cast<std::ptrdiff_t>(peggiore));
            if (!ripara(blocchi, fine))
                break;
            migliore = blocchi;
        }
        for (Blocco &b : migliore)
            std::sort(b.begin(), b.end());
        std::sort(migliore.begin(), migliore.end());
        return migliore;
    }

private:
    void elencaGruppi(int da, int livello, std::vector<int> &g)
    {
        if (livello == p_.t) {
            indice_[static_cast<std::size_t>(chiave(g.data()))] = static_cast<int>(gruppi_.size());
            gruppi_.push_back(g);
            return;
        }
        for (int x = da; x < p_.v; ++x) {
            g[static_cast<std::size_t>(livello)] = x;
            elencaGruppi(x + 1, livello + 1, g);
        }
    }

    int chiave(const int *g) const
    {
        int c = 0;
        for (int i = 0; i < p_.t; ++i)
            c = c * p_.v + g[i];
        return c;
    }

    // Calls f on the index of every t-group inside the block.
    template <typename F> void perGruppo(const Blocco &b, F f) const
    {
        Blocco s = b;
        std::sort(s.begin(), s.end());
        const int k = static_cast<int>(s.size());
        int g[4];
        if (p_.t == 2) {
            for (int i = 0; i < k; ++i)
                for (int j = i + 1; j < k; ++j) {
                    g[0] = s[static_cast<std::size_t>(i)];
                    g[1] = s[static_cast<std::size_t>(j)];
                    f(indice_[static_cast<std::size_t>(chiave(g))]);
                }
        } else {
            for (int i = 0; i < k; ++i)
                for (int j = i + 1; j < k; ++j)
                    for (int l = j + 1; l < k; ++l) {
                        g[0] = s[static_cast<std::size_t>(i)];
                        g[1] = s[static_cast<std::size_t>(j)];
                        g[2] = s[static_cast<std::size_t>(l)];
                        f(indice_[static_cast<std::size_t>(chiave(g))]);
                    }
        }
    }

    void conta(const std::vector<Blocco> &blocchi)
    {
        copertura_.assign(gruppi_.size(), 0);
        for (const Blocco &b : blocchi)
            perGruppo(b, [&](int g) { ++copertura_[static_cast<std::size_t>(g)]; });
        liberi_.clear();
        posto_.assign(gruppi_.size(), -1);
        for (std::size_t g = 0; g < gruppi_.size(); ++g)
            if (copertura_[g] == 0)
                aggiungiLibero(static_cast<int>(g));
    }

    // The groups no sequence covers, kept as a list for random picks.
    void aggiungiLibero(int g)
    {
        posto_[static_cast<std::size_t>(g)] = static_cast<int>(liberi_.size());
        liberi_.push_back(g);
    }
    void togliLibero(int g)
    {
        const int p = posto_[static_cast<std::size_t>(g)];
        const int ultimo = liberi_.back();
        liberi_[static_cast<std::size_t>(p)] = ultimo;
        posto_[static_cast<std::size_t>(ultimo)] = p;
        liberi_.pop_back();
        posto_[static_cast<std::size_t>(g)] = -1;
    }

    int scoperti() const { return static_cast<int>(std::count(copertura_.begin(), copertura_.end(), 0)); }

    // Greedy: each new sequence grown number by number towards the most
    // uncovered groups, from a random uncovered group.
    std::vector<Blocco> avido()
    {
        std::vector<Blocco> blocchi;
        copertura_.assign(gruppi_.size(), 0);
        while (scoperti() > 0) {
            std::vector<int> liberi;
            for (std::size_t g = 0; g < gruppi_.size(); ++g)
                if (copertura_[g] == 0)
                    liberi.push_back(static_cast<int>(g));
            Blocco b = gruppi_[static_cast<std::size_t>(liberi[rng_() % liberi.size()])];
            while (static_cast<int>(b.size()) < p_.k) {
                int scelto = -1, guadagno = -1;
                for (int x = 0; x < p_.v; ++x) {
                    if (std::find(b.begin(), b.end(), x) != b.end())
                        continue;
                    Blocco c = b;
                    c.push_back(x);
                    int n = 0;
                    perGruppo(c, [&](int g) { n += copertura_[static_cast<std::size_t>(g)] == 0; });
                    n = n * 64 + static_cast<int>(rng_() % 64);
                    if (n > guadagno) {
                        guadagno = n;
                        scelto = x;
                    }
                }
                b.push_back(scelto);
            }
            perGruppo(b, [&](int g) { ++copertura_[static_cast<std::size_t>(g)]; });
            blocchi.push_back(b);
        }
        return blocchi;
    }

    // Change in uncovered groups if number x of block b became y.
    int delta(const Blocco &b, int x, int y) const
    {
        Blocco senza;
        for (int z : b)
            if (z != x)
                senza.push_back(z);
        int d = 0;
        auto sottogruppi = [&](int nuovo, auto f) {
            int g[4];
            const int m = static_cast<int>(senza.size());
            if (p_.t == 2) {
                for (int i = 0; i < m; ++i) {
                    g[0] = std::min(nuovo, senza[static_cast<std::size_t>(i)]);
                    g[1] = std::max(nuovo, senza[static_cast<std::size_t>(i)]);
                    f(indice_[static_cast<std::size_t>(chiave(g))]);
                }
            } else {
                for (int i = 0; i < m; ++i)
                    for (int j = i + 1; j < m; ++j) {
                        int s[3] = {nuovo, senza[static_cast<std::size_t>(i)], senza[static_cast<std::size_t>(j)]};
                        std::sort(s, s + 3);
                        f(indice_[static_cast<std::size_t>(chiave(s))]);
                    }
            }
        };
        sottogruppi(x, [&](int g) { d += copertura_[static_cast<std::size_t>(g)] == 1; });
        sottogruppi(y, [&](int g) { d -= copertura_[static_cast<std::size_t>(g)] == 0; });
        return d;
    }

    void applica(Blocco &b, int x, int y)
    {
        perGruppo(b, [&](int g) {
            if (--copertura_[static_cast<std::size_t>(g)] == 0)
                aggiungiLibero(g);
        });
        *std::find(b.begin(), b.end(), x) = y;
        perGruppo(b, [&](int g) {
            if (copertura_[static_cast<std::size_t>(g)]++ == 0)
                togliLibero(g);
        });
    }

    // Local search until every group is covered, or time runs out.
    bool ripara(std::vector<Blocco> &blocchi, std::chrono::steady_clock::time_point fine)
    {
        conta(blocchi);
        int costo = scoperti();
        double temperatura = 1.0;
        long passi = 0;
        std::uniform_real_distribution<double> u(0.0, 1.0);
        while (costo > 0) {
            if ((++passi & 1023) == 0) {
                if (std::chrono::steady_clock::now() >= fine)
                    return false;
                temperatura = std::max(0.05, temperatura * 0.995);
                if ((passi & ((1 << 18) - 1)) == 0)
                    temperatura = 1.0; // a fresh start of the cooling
            }
            // A move towards an uncovered group: a block holding all but one
            // of its members takes the missing one in place of another number.
            std::size_t b;
            int x, y;
            if (u(rng_) < 0.7) {
                const int g = liberi_[rng_() % liberi_.size()];
                const Blocco &gr = gruppi_[static_cast<std::size_t>(g)];
                // A block holding all but one member of the group when there is one.
                b = rng_() % blocchi.size();
                for (int prova = 0; prova < 8; ++prova) {
                    const std::size_t c = rng_() % blocchi.size();
                    int comuni = 0;
                    for (int z : gr)
                        comuni += std::find(blocchi[c].begin(), blocchi[c].end(), z) != blocchi[c].end();
                    if (comuni == p_.t - 1) {
                        b = c;
                        break;
                    }
                }
                std::vector<int> mancanti, altri;
                for (int z : gr)
                    if (std::find(blocchi[b].begin(), blocchi[b].end(), z) == blocchi[b].end())
                        mancanti.push_back(z);
                for (int z : blocchi[b])
                    if (std::find(gr.begin(), gr.end(), z) == gr.end())
                        altri.push_back(z);
                if (mancanti.empty() || altri.empty())
                    continue;
                y = mancanti[rng_() % mancanti.size()];
                x = altri[rng_() % altri.size()];
            } else {
                b = rng_() % blocchi.size();
                x = blocchi[b][rng_() % blocchi[b].size()];
                do
                    y = static_cast<int>(rng_() % static_cast<unsigned>(p_.v));
                while (std::find(blocchi[b].begin(), blocchi[b].end(), y) != blocchi[b].end());
            }
            const int d = delta(blocchi[b], x, y);
            if (d <= 0 || u(rng_) < std::exp(-d / temperatura)) {
                applica(blocchi[b], x, y);
                costo += d;
            }
        }
        return true;
    }

    Problema p_;
    std::mt19937 rng_;
    std::vector<int> indice_;
    std::vector<Blocco> gruppi_;
    std::vector<int> copertura_;
    std::vector<int> liberi_;
    std::vector<int> posto_;
};

using Chiave = std::tuple<int, int, int>; // N, k, t

// The doubling of a terno cover in quartine of v numbers into one of 2v.
std::vector<Blocco> raddoppia(const std::vector<Blocco> &blocchi, int v)
{
    std::vector<Blocco> doppi;
    for (const Blocco &b : blocchi)
        for (int parita = 0; parita < 16; ++parita) {
            if (__builtin_popcount(static_cast<unsigned>(parita)) % 2 != 0)
                continue;
            Blocco d;
            for (std::size_t i = 0; i < b.size(); ++i)
                d.push_back(b[i] + ((parita >> i) & 1 ? v : 0));
            std::sort(d.begin(), d.end());
            doppi.push_back(d);
        }
    for (int x = 0; x < v; ++x)
        for (int y = x + 1; y < v; ++y)
            doppi.push_back({x, y, x + v, y + v});
    std::sort(doppi.begin(), doppi.end());
    return doppi;
}

// The systems of a file written by this program (0-based numbers).
std::map<Chiave, std::vector<Blocco>> leggi(std::istream &in)
{
    std::map<Chiave, std::vector<Blocco>> sistemi;
    std::string riga;
    std::vector<Blocco> *corrente = nullptr;
    while (std::getline(in, riga)) {
        std::istringstream r(riga);
        std::string parola;
        r >> parola;
        if (parola == "sistema") {
            int v = 0, k = 0, t = 0;
            r >> v >> k >> t;
            corrente = &sistemi[{v, k, t}];
        } else if (parola == "fine") {
            corrente = nullptr;
        } else if (corrente && !parola.empty() && parola[0] != '#') {
            Blocco b{std::atoi(parola.c_str()) - 1};
            int x = 0;
            while (r >> x)
                b.push_back(x - 1);
            corrente->push_back(b);
        }
    }
    return sistemi;
}

} // namespace

int main(int argc, char **argv)
{
    const double secondi = argc > 1 ? std::atof(argv[1]) : 5.0;
    std::vector<Chiave> scelti;
    for (int i = 2; i + 2 < argc; i += 3)
        scelti.emplace_back(std::atoi(argv[i]), std::atoi(argv[i + 1]), std::atoi(argv[i + 2]));
    const bool migliora = argc > 2 || !isatty(0);
    std::map<Chiave, std::vector<Blocco>> noti;
    if (migliora)
        noti = leggi(std::cin);
    const Problema tipi[] = {{0, 3, 2}, {0, 4, 2}, {0, 5, 2}, {0, 4, 3}, {0, 5, 3}};
    std::printf("# Reduced wheeling systems found by tools/karvel_coperture.cpp (the best of its runs).\n");
    std::printf("# sistema N k t S: N numbers, S sequences of k positions, every group of t covered.\n");
    for (const Problema &tipo : tipi) {
        for (int v = 6; v <= 20; ++v) {
            const Problema p{v, tipo.k, tipo.t};
            const Chiave chiave{v, p.k, p.t};
            std::vector<Blocco> blocchi = noti[chiave];
            const bool cercare = !migliora || (scelti.empty() ? true : std::count(scelti.begin(), scelti.end(), chiave) > 0);
            if (cercare) {
                if (p.k == 4 && p.t == 3 && v % 2 == 0 && noti.count({v / 2, 4, 3})) {
                    const std::vector<Blocco> doppi = raddoppia(noti[{v / 2, 4, 3}], v / 2);
                    if (blocchi.empty() || doppi.size() < blocchi.size())
                        blocchi = doppi;
                }
                Ricerca r(p, 20261215u + static_cast<unsigned>(v * 100 + p.k * 10 + p.t) +
                                 static_cast<unsigned>(std::time(nullptr)));
                const std::vector<Blocco> trovati = r.cerca(secondi, blocchi);
                if (blocchi.empty() || trovati.size() < blocchi.size())
                    blocchi = trovati;
                noti[chiave] = blocchi;
            }
            std::printf("sistema %d %d %d %zu\n", v, p.k, p.t, blocchi.size());
            for (const Blocco &b : blocchi) {
                for (std::size_t i = 0; i < b.size(); ++i)
                    std::printf("%s%02d", i ? " " : "", b[i] + 1);
                std::printf("\n");
            }
            std::printf("fine\n");
            std::fflush(stdout);
            std::fprintf(stderr, "%d numbers, %d per sequence, t=%d: %zu\n", v, p.k, p.t, blocchi.size());
        }
    }
    return 0;
}
