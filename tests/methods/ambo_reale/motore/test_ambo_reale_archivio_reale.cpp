// An AMBO REALE run of 24 months and 18 colpi (addends 45 and 51) on the real
// archive, for both windows and both case selections, against a count made
// here from the text lines of the archive with none of the program's code:
// every case in date order, the first case of each spy number, and the
// analysed cases in play, negative and positive.

#include "methods/ambo_reale/motore/AmboReale.h"

#include "core/ArchivioTesto.h"
#include "support/Fixture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace karvel
{
namespace
{

// One spy case: the draw d, the two wheels r1 < r2 holding the spy number at positions p1 and p2,
// and the number itself.
struct Caso {
    int d, r1, r2, p1, p2, spia;
    QString chiave; // yyyymmdd
};

// The expected figures of one run. classi holds the storico numbers of the analysed cases in play,
// negative and positive at indices 0, 1 and 2, which is the order of the lists the test compares
// them with.
struct Conto {
    QStringList casi;  // every case by date, "storico r1 r2 p1 p2"
    QStringList primi; // the first of each spy number, by spy number
    int analizzati = 0;
    std::array<std::vector<int>, 3> classi;
};

// Counts the cases by brute force: in every draw of the last 24 months, every pair of wheels
// 1..ultimaRuota and every pair of distinct positions holding the same spy number. Each analysed
// case is then filed by whether one of its two ambate comes out on either case wheel in the 18
// draws after it.
Conto contaDalTesto(const std::vector<test::EstrazioneTesto> &e, int ultimaRuota, int selezione)
{
    const int N = static_cast<int>(e.size());
    const int M = 24, C = 18;
    const auto mese = [&](int s) { return e[static_cast<std::size_t>(s - 1)].data.mid(3, 2); };
    // A storico opens a month when its month field (characters 3-4 of dd/mm/yyyy) differs from the
    // draw before. The 24th start from the end is the first draw of the period, so the archive
    // needs at least 24 months.
    std::vector<int> inizi;
    for (int s = 1; s <= N; ++s)
        if (s == 1 || mese(s) != mese(s - 1))
            inizi.push_back(s);
    const int primo = inizi[inizi.size() - M];
    const auto numero = [&](int s, int w, int p) { return e[static_cast<std::size_t>(s - 1)].numero(w, p); };

    std::vector<Caso> tutti, primi;
    // With spy numbers outermost, primi is in spy order. Each of its entries is the earliest draw,
    // then the lowest wheels, holding that number twice.
    for (int spia = 1; spia <= 90; ++spia) {
        bool trovato = false;
        for (int d = primo; d <= N; ++d)
            for (int r1 = 1; r1 <= ultimaRuota; ++r1)
                for (int r2 = r1 + 1; r2 <= ultimaRuota; ++r2)
                    for (int p1 = 1; p1 <= 5; ++p1)
                        for (int p2 = 1; p2 <= 5; ++p2)
                            if (p1 != p2 && numero(d, r1, p1) == spia && numero(d, r2, p2) == spia) {
                                const QString &t = e[static_cast<std::size_t>(d - 1)].data;
                                // Reordering the date as yyyymmdd lets a plain string comparison
                                // sort by date.
                                const Caso c{d, r1, r2, p1, p2, spia, t.mid(6, 4) + t.mid(3, 2) + t.mid(0, 2)};
                                tutti.push_back(c);
                                if (!trovato)
                                    primi.push_back(c);
                                trovato = true;
                            }
    }
    // By date; the cases of one date in the order found.
    std::stable_sort(tutti.begin(), tutti.end(), [](const Caso &a, const Caso &b) { return a.chiave < b.chiave; });
    // Selection 1 analyses only the first case of each spy number; selection 0 analyses every
    // case.
    const std::vector<Caso> &analizzati = selezione == 1 ? primi : tutti;
    const auto testo = [](const Caso &c) {
        return QStringLiteral("%1 %2 %3 %4 %5").arg(c.d).arg(c.r1).arg(c.r2).arg(c.p1).arg(c.p2);
    };
    Conto conto;
    for (const Caso &c : tutti)
        conto.casi << testo(c);
    for (const Caso &c : primi)
        conto.primi << testo(c);
    conto.analizzati = static_cast<int>(analizzati.size());
    // Walks the analysed cases from the last back to the first, so each class lists its storico
    // numbers in reverse order.
    for (int i = static_cast<int>(analizzati.size()) - 1; i >= 0; --i) {
        const Caso &c = analizzati[static_cast<std::size_t>(i)];
        // The ambate are the spy squared, brought into 1..90 by taking off 90 while above it, plus
        // 45 and plus 51, each brought back under 91. For spy 7: 49, then 94 - 90 = 4 and 100 - 90
        // = 10.
        int base = c.spia * c.spia;
        while (base > 90)
            base -= 90;
        const int a1 = base + 45 > 90 ? base + 45 - 90 : base + 45;
        const int a2 = base + 51 > 90 ? base + 51 - 90 : base + 51;
        bool uscita = false;
        // The window stops at the last draw N, so a case near the end of the archive sees fewer
        // than 18 draws.
        for (int j = c.d + 1; j <= std::min(c.d + C, N); ++j)
            for (int p = 1; p <= 5; ++p)
                for (int w : {c.r1, c.r2})
                    uscita = uscita || numero(j, w, p) == a1 || numero(j, w, p) == a2;
        // An ambata out makes the case positive (2). Otherwise a case with fewer than 18 draws
        // after it (d > N - 18) is still in play (0), and any other is negative (1).
        conto.classi[static_cast<std::size_t>(uscita ? 2 : c.d > N - C ? 0 : 1)].push_back(c.d);
    }
    return conto;
}

TEST(AmboRealeArchivioReale, CasiEClassiComeIlConteggio)
{
    const std::vector<test::EstrazioneTesto> testo = test::estrazioniDaTesto(test::archivioReale());
    ASSERT_GT(testo.size(), 7000u);
    const LetturaArchivioTesto lettura = leggiArchivioTesto(test::archivioReale());
    ASSERT_TRUE(lettura.ok());
    const IndiceMesi indice = costruisciIndiceMesi(lettura.archivio);
    // Reads the 1-based inclusive columns da..fino of a list line as an integer. Case lines carry
    // the storico in 1-5, the wheels in 18-20 and 21-23, and the positions in 28-30 and 36-38.
    const auto campo = [](const QString &riga, int da, int fino) { return riga.mid(da - 1, fino - da + 1).trimmed().toInt(); };

    for (Metodo metodo : {Metodo::AmboReale, Metodo::AmboRealeDiametraleGemella})
        for (int selezione : {0, 1}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(metodo) << " selezione " << selezione);
            const VarianteAmboReale &v = varianteAmboReale(metodo);
            // ultimaRuotaCaso bounds the wheels the count searches for each window.
            const Conto atteso = contaDalTesto(testo, v.ultimaRuotaCaso, selezione);
            ParametriCorsa p;
            p.mesi = 24;
            p.colpi = 18;
            const RisultatoCorsa r = eseguiCorsa(AmboReale(v, 45, 51, selezione), p, lettura.archivio, indice);
            // Turns the program's case lines into the same "storico r1 r2 p1 p2" text the count
            // builds, so the lists compare line for line.
            const auto casi = [&](const QStringList &righe) {
                QStringList l;
                for (const QString &c : righe)
                    l << QStringLiteral("%1 %2 %3 %4 %5")
                             .arg(campo(c, 1, 5))
                             .arg(campo(c, 18, 20))
                             .arg(campo(c, 21, 23))
                             .arg(campo(c, 28, 30))
                             .arg(campo(c, 36, 38));
                return l;
            };
            EXPECT_EQ(casi(r.casi), atteso.casi);
            EXPECT_EQ(casi(r.casiPerSpia), atteso.primi);
            EXPECT_EQ(r.statistiche.numeroCasi, atteso.analizzati);
            const std::array<const QStringList *, 3> liste = {&r.casiInGioco, &r.casiNegativi, &r.casiPositivi};
            for (int classe = 0; classe < 3; ++classe) {
                std::vector<int> storici;
                for (const QString &c : *liste[static_cast<std::size_t>(classe)])
                    storici.push_back(campo(c, 1, 5));
                EXPECT_EQ(storici, atteso.classi[static_cast<std::size_t>(classe)]) << "classe " << classe;
                if (selezione == 0) { // the first case of each spy number is seldom still in play
                    EXPECT_FALSE(storici.empty()) << "classe " << classe;
                }
            }
        }
}

} // namespace
} // namespace karvel
