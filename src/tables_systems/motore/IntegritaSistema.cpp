#include "IntegritaSistema.h"

#include "core/Dominio.h"

#include <algorithm>

namespace karvel
{

long long numeroCombinazioni(int n, int k)
{
    if (k < 0 || n < k)
        return 0;
    long long c = 1;
    for (int i = 1; i <= k; ++i)
        c = c * (n - k + i) / i;
    return c;
}

namespace
{

// Lexicographic rank (from 0) of an ascending combination of k out of 1..n:
// before position i come the combinations whose i-th member is smaller with
// the same prefix. prima[i][x] = sum of C(n - y, k - 1 - i) for y < x.
class Rango
{
public:
    Rango(int n, int k) : k_(k), prima_(static_cast<std::size_t>(k))
    {
        for (int i = 0; i < k; ++i) {
            auto &p = prima_[static_cast<std::size_t>(i)];
            p.assign(static_cast<std::size_t>(n) + 2, 0);
            for (int x = 1; x <= n + 1; ++x)
                p[static_cast<std::size_t>(x)] =
                    p[static_cast<std::size_t>(x - 1)] + (x - 1 >= 1 ? numeroCombinazioni(n - (x - 1), k - 1 - i) : 0);
        }
    }
    long long operator()(const int *c) const
    {
        long long r = 0;
        int precedente = 0;
        for (int i = 0; i < k_; ++i) {
            const auto &p = prima_[static_cast<std::size_t>(i)];
            r += p[static_cast<std::size_t>(c[i])] - p[static_cast<std::size_t>(precedente + 1)];
            precedente = c[i];
        }
        return r;
    }

private:
    int k_;
    std::vector<std::vector<long long>> prima_;
};

// The next ascending choice of k values below `m` (idx[j] at most m - k + j),
// the values before `da` kept; false after the last.
bool avanza(int *idx, int da, int k, int m)
{
    int j = k - 1;
    while (j >= da && idx[j] == m - k + j)
        --j;
    if (j < da)
        return false;
    ++idx[j];
    for (int i = j + 1; i < k; ++i)
        idx[i] = idx[i - 1] + 1;
    return true;
}

} // namespace

EsitoIntegrita verificaIntegrita(int n, int k, const std::vector<std::vector<int>> &sequenze)
{
    EsitoIntegrita e;
    e.k = k;
    if (k < 2 || k > 4 || n > NumeroMassimo)
        return e;
    const long long c = numeroCombinazioni(n, k);
    if (c == 0)
        return e;
    // Every combination in lexicographic order, none held yet.
    e.righe.resize(static_cast<std::size_t>(c));
    int comb[4] = {1, 2, 3, 4};
    for (long long r = 0; r < c; ++r) {
        RigaIntegrita &riga = e.righe[static_cast<std::size_t>(r)];
        riga.ordinale = static_cast<int>(r + 1);
        for (int i = 0; i < k; ++i)
            riga.pos[static_cast<std::size_t>(i)] = static_cast<uint8_t>(comb[i]);
        if (!avanza(comb, 0, k, n + 1))
            break;
    }
    // The positions of each sequence, ascending, once each.
    std::vector<std::vector<int>> insiemi;
    insiemi.reserve(sequenze.size());
    for (const std::vector<int> &s : sequenze) {
        std::vector<int> membri;
        for (int p : s)
            if (p >= 1 && p <= n)
                membri.push_back(p);
        std::sort(membri.begin(), membri.end());
        membri.erase(std::unique(membri.begin(), membri.end()), membri.end());
        if (static_cast<int>(membri.size()) >= k)
            insiemi.push_back(std::move(membri));
    }
    // Each sequence adds one to every combination of its own positions, found
    // by its rank. The combinations with one first position lie together in
    // the list: counted first position by first position, the counts written
    // stay in the processor's cache.
    std::vector<std::vector<std::pair<int, int>>> perPrimo(static_cast<std::size_t>(n) + 1); // (set, index of the first)
    for (std::size_t s = 0; s < insiemi.size(); ++s) {
        const int m = static_cast<int>(insiemi[s].size());
        for (int i = 0; i <= m - k; ++i)
            perPrimo[static_cast<std::size_t>(insiemi[s][static_cast<std::size_t>(i)])].push_back({static_cast<int>(s), i});
    }
    const Rango rango(n, k);
    for (const auto &primi : perPrimo)
        for (const auto &[s, primo] : primi) {
            const std::vector<int> &membri = insiemi[static_cast<std::size_t>(s)];
            const int m = static_cast<int>(membri.size());
            int idx[4];
            for (int j = 0; j < k; ++j)
                idx[j] = primo + j;
            for (;;) {
                for (int i = 0; i < k; ++i)
                    comb[i] = membri[static_cast<std::size_t>(idx[i])];
                ++e.righe[static_cast<std::size_t>(rango(comb))].frequenza;
                if (!avanza(idx, 1, k, m))
                    break;
            }
        }
    e.integro = std::none_of(e.righe.begin(), e.righe.end(), [](const RigaIntegrita &r) { return r.frequenza == 0; });
    return e;
}

void ordinaIntegrita(EsitoIntegrita &esito, ChiaveIntegrita chiave, bool discendente)
{
    std::vector<RigaIntegrita> &righe = esito.righe;
    if (righe.empty())
        return;
    std::vector<RigaIntegrita> ordinate(righe.size());
    if (chiave == ChiaveIntegrita::Ordinale) {
        // The ordinals are 1..C, each once: every row has its place.
        const std::size_t ultimo = righe.size() - 1;
        for (const RigaIntegrita &r : righe) {
            const auto posto = static_cast<std::size_t>(r.ordinale - 1);
            ordinate[discendente ? ultimo - posto : posto] = r;
        }
    } else {
        // By counting: the rows of each frequency keep their order.
        const int massima = std::max_element(righe.begin(), righe.end(), [](const RigaIntegrita &a, const RigaIntegrita &b) {
                                return a.frequenza < b.frequenza;
                            })->frequenza;
        std::vector<std::size_t> inizio(static_cast<std::size_t>(massima) + 2, 0);
        auto gradino = [&](int f) { return static_cast<std::size_t>(discendente ? massima - f : f); };
        for (const RigaIntegrita &r : righe)
            ++inizio[gradino(r.frequenza) + 1];
        for (std::size_t g = 1; g < inizio.size(); ++g)
            inizio[g] += inizio[g - 1];
        for (const RigaIntegrita &r : righe)
            ordinate[inizio[gradino(r.frequenza)]++] = r;
    }
    righe.swap(ordinate);
}

namespace
{

// Writes v right-aligned in `larghezza` characters at p (wider when it needs more); returns the end.
char *campo(char *p, long long v, int larghezza)
{
    char cifre[24];
    int n = 0;
    do {
        cifre[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v > 0);
    for (int i = n; i < larghezza; ++i)
        *p++ = ' ';
    while (n > 0)
        *p++ = cifre[--n];
    return p;
}

} // namespace

QString rigaIntegrita(int k, const RigaIntegrita &r)
{
    static const char *const nomi[5] = {"", "", " Ambo:", " Terno:", " Quaderna:"};
    char buffer[96];
    char *p = campo(buffer, r.ordinale, 5);
    for (const char *n = nomi[k]; *n; ++n)
        *p++ = *n;
    for (int i = 0; i < k; ++i)
        p = campo(p, r.pos[static_cast<std::size_t>(i)], 3);
    static const char uguale[] = " Frequenza = ";
    for (const char *n = uguale; *n; ++n)
        *p++ = *n;
    // A missing ambo has one blank more before its 0.
    p = campo(p, r.frequenza, r.frequenza == 0 && k == 2 ? 4 : 3);
    return QString::fromLatin1(buffer, p - buffer);
}

} // namespace karvel
