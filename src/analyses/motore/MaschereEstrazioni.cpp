/*
 * Builds, from the loaded draw archive, three lookup tables. For every draw and wheel it keeps the
 * mask of numbers out and the mask of numbers out exactly once. For every wheel and number it
 * keeps the list of draws where that number was out once. ArchivioChiamati keeps the tables
 * alongside the archive they were built from.
 */
#include "MaschereEstrazioni.h"

namespace karvel::chiamati
{

MaschereEstrazioni::MaschereEstrazioni(const Estrazioni &archivio)
    : conteggio_(static_cast<int>(archivio.size())), presenti_(archivio.size() * NumeroRuote),
      unici_(archivio.size() * NumeroRuote), sortite_(NumeroRuote * 91)
{
    // Storico runs from 1, so draw s is archive record s-1.
    for (int s = 1; s <= conteggio_; ++s) {
        const RecordEstrazione &r = archivio[static_cast<std::size_t>(s - 1)];
        for (int w = 1; w <= NumeroRuote; ++w) {
            Maschera tutti, doppi;
            for (int p = 1; p <= NumeriPerRuota; ++p) {
                const int n = r.numero(w, p);
                // Values outside 1..90 never enter any mask.
                if (n < 1 || n > 90)
                    continue;
                if (tutti.contiene(n))
                    doppi.aggiungi(n);
                tutti.aggiungi(n);
            }
            // A number met twice is in both masks, so clearing the doubles leaves the numbers out
            // once. For example, 5 at two positions lands in tutti and doppi but not in una.
            Maschera una{tutti.basso & ~doppi.basso, tutti.alto & ~doppi.alto};
            presenti_[indice(s, w)] = tutti;
            unici_[indice(s, w)] = una;
            // The outer loop goes up in s, so each list ends up in ascending storico order. Slot n
            // of each block of 91 is the number n, and slot 0 stays empty.
            una.perOgni([&](int n) { sortite_[static_cast<std::size_t>((w - 1) * 91 + n)].push_back(s); });
        }
    }
}

std::shared_ptr<const ArchivioChiamati> ArchivioChiamati::carica(const CartellaProgramma &cartella)
{
    return da(caricaArchivio(cartella));
}

std::shared_ptr<const ArchivioChiamati> ArchivioChiamati::da(Estrazioni estrazioni)
{
    auto a = std::make_shared<ArchivioChiamati>();
    // The masks are built before the archive is moved into the struct; swapping these two lines
    // would build them from a moved-from vector.
    a->maschere = MaschereEstrazioni(estrazioni);
    a->estrazioni = std::move(estrazioni);
    return a;
}

int MaschereEstrazioni::primaEstrazione(int w)
{
    return w == RuotaNazionale ? BaseNazionale + 1 : 1;
}

} // namespace karvel::chiamati
