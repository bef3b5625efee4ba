#pragma once
// The numbers out on every wheel of a stretch of the archive, one bit per
// number, built once per run: the searches and the scans of the play windows
// test a number or a pair with a bit test instead of reading five slots.

#include "core/Archivio.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace karvel
{

// A set of Lotto numbers 1..90 (bit n for number n).
struct InsiemeNumeri {
    uint64_t basso = 0; // 0..63
    uint64_t alto = 0;  // 64..127

    static InsiemeNumeri di(std::initializer_list<int> numeri)
    {
        InsiemeNumeri s;
        for (int n : numeri)
            s.aggiungi(n);
        return s;
    }
    void aggiungi(int n)
    {
        if (n < 1 || n > 90)
            return;
        if (n < 64)
            basso |= uint64_t{1} << n;
        else
            alto |= uint64_t{1} << (n - 64);
    }
    bool contiene(int n) const
    {
        if (n < 1 || n > 90)
            return false;
        return n < 64 ? ((basso >> n) & 1u) != 0 : ((alto >> (n - 64)) & 1u) != 0;
    }
    bool contieneTutti(const InsiemeNumeri &s) const { return (basso & s.basso) == s.basso && (alto & s.alto) == s.alto; }
    bool incontra(const InsiemeNumeri &s) const { return (basso & s.basso) != 0 || (alto & s.alto) != 0; }
    int comuni(const InsiemeNumeri &s) const { return std::popcount(basso & s.basso) + std::popcount(alto & s.alto); }
};

// The sets of the draws from `primo` to the last of the archive, wheels 1..11.
// Numbers outside 1..90 (a NAZIONALE before its first draw) are left out.
class MaschereStealth
{
public:
    MaschereStealth() = default;
    MaschereStealth(const Estrazioni &archivio, int primo);

    int primo() const { return primo_; }
    int ultimo() const { return ultimo_; }
    // Storico s in primo()..ultimo(), wheel 1..11.
    const InsiemeNumeri &ruota(int storico, int ruota) const
    {
        return insiemi_[static_cast<std::size_t>((storico - primo_) * NumeroRuote + ruota - 1)];
    }
    // The wheels (bit w) on which n is out in draw s.
    unsigned ruoteCon(int storico, int numero) const;

private:
    int primo_ = 1;
    int ultimo_ = 0;
    std::vector<InsiemeNumeri> insiemi_;
};

} // namespace karvel
