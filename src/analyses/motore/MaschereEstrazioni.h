#pragma once
// The archive in memory as the called-numbers analyses read it: for every
// draw and wheel the set of numbers out (any position) and the set of numbers
// out exactly once, and for every wheel and number the draws in which the
// number is out exactly once. Built once from the loaded archive; every
// computation then works on bit masks instead of reading records.

#include "core/Archivio.h"
#include "core/CartellaProgramma.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace karvel::chiamati
{

// A set of the numbers 0..127 (only 1..90 are ever set).
struct Maschera {
    uint64_t basso = 0; // numbers 0..63
    uint64_t alto = 0;  // numbers 64..127

    bool contiene(int n) const { return n < 64 ? (basso >> n) & 1u : (alto >> (n - 64)) & 1u; }
    void aggiungi(int n)
    {
        if (n < 64)
            basso |= uint64_t{1} << n;
        else
            alto |= uint64_t{1} << (n - 64);
    }
    Maschera &operator|=(const Maschera &m)
    {
        basso |= m.basso;
        alto |= m.alto;
        return *this;
    }
    bool vuota() const { return basso == 0 && alto == 0; }
    // Calls f(n) for every number of the set, in ascending order.
    template <typename F> void perOgni(F f) const
    {
        for (uint64_t b = basso; b; b &= b - 1)
            f(__builtin_ctzll(b));
        for (uint64_t b = alto; b; b &= b - 1)
            f(64 + __builtin_ctzll(b));
    }
};

class MaschereEstrazioni
{
public:
    MaschereEstrazioni() = default;
    explicit MaschereEstrazioni(const Estrazioni &archivio);

    int conteggio() const { return conteggio_; }
    // Storico s (1..conteggio()), wheel w (1..11).
    const Maschera &presenti(int s, int w) const { return presenti_[indice(s, w)]; }
    const Maschera &unici(int s, int w) const { return unici_[indice(s, w)]; }
    // Draws (ascending storico) in which n is out exactly once on w.
    const std::vector<int> &sortite(int w, int n) const { return sortite_[static_cast<std::size_t>((w - 1) * 91 + n)]; }

    // The first draw that can hold numbers of wheel w: 1, or the first NAZIONALE draw.
    static int primaEstrazione(int w);

private:
    static std::size_t indice(int s, int w) { return static_cast<std::size_t>((s - 1) * NumeroRuote + (w - 1)); }
    int conteggio_ = 0;
    std::vector<Maschera> presenti_;
    std::vector<Maschera> unici_;
    std::vector<std::vector<int>> sortite_;
};

// The draw archive loaded whole, with its masks.
struct ArchivioChiamati {
    Estrazioni estrazioni;
    MaschereEstrazioni maschere;

    static std::shared_ptr<const ArchivioChiamati> carica(const CartellaProgramma &cartella);
    static std::shared_ptr<const ArchivioChiamati> da(Estrazioni estrazioni);
};

} // namespace karvel::chiamati
