// A STEALTH run at its defaults (60 months, 18
// colpi, addends 45 and 51) on the real archive, for both windows and a few
// spy numbers, against a count made here from the text lines of the archive
// with none of the program's code: the cases, their order, and the cases in
// play, negative and positive.

#include "methods/stealth/motore/OmbraStealth.h"

#include "core/ArchivioTesto.h"
#include "support/Fixture.h"

#include <gtest/gtest.h>

namespace karvel
{
namespace
{

struct Conto {
    QStringList casi; // "storico r1 r2 p1 p2"
    std::array<std::vector<int>, 3> classi;
    int uscite = 0;
    QString dataInizio;
};

// Counts every draw from the first one of the last 60 month runs to the end. It checks each wheel
// pair r1 < r2 up to ultimaRuota, and each position pair p1 ≠ p2, for the spy number on both
// wheels. Cases are therefore ordered by draw, then r1, r2, p1, p2. Draw numbers are 1-based
// throughout.
Conto contaDalTesto(const std::vector<test::EstrazioneTesto> &e, int spia, int ultimaRuota, bool dallUltimo)
{
    const int N = static_cast<int>(e.size());
    const int M = 60, C = 18;
    // Characters 4 and 5 of the date are the month field of a dd/mm/yyyy date, so "04/01/2021"
    // gives "01".
    const auto mese = [&](int s) { return e[static_cast<std::size_t>(s - 1)].data.mid(3, 2); };
    // The first draw of each run of draws sharing a month number.
    std::vector<int> inizi;
    for (int s = 1; s <= N; ++s)
        if (s == 1 || mese(s) != mese(s - 1))
            inizi.push_back(s);
    // Start of the 60th month run counted from the end; the archive must hold at least 60 runs.
    const int primo = inizi[inizi.size() - M];
    const auto numero = [&](int s, int w, int p) { return e[static_cast<std::size_t>(s - 1)].numero(w, p); };
    // Adds 45 to the spy and wraps into 1..90. For example, spy 61 gives 106, then 16; spy 45
    // gives 90 and stays 90.
    const int ambata = spia + 45 > 90 ? spia + 45 - 90 : spia + 45;

    Conto conto;
    conto.dataInizio = e[static_cast<std::size_t>(primo - 1)].data;
    struct Caso {
        int d, r1, r2;
    };
    std::vector<Caso> trovati;
    for (int d = primo; d <= N; ++d)
        for (int r1 = 1; r1 <= ultimaRuota; ++r1)
            for (int r2 = r1 + 1; r2 <= ultimaRuota; ++r2)
                for (int p1 = 1; p1 <= 5; ++p1)
                    for (int p2 = 1; p2 <= 5; ++p2)
                        if (p1 != p2 && numero(d, r1, p1) == spia && numero(d, r2, p2) == spia) {
                            // Only the draw and the two wheels are kept for classification; the
                            // full case line goes straight into casi in the order found.
                            trovati.push_back({d, r1, r2});
                            conto.casi << QStringLiteral("%1 %2 %3 %4 %5").arg(d).arg(r1).arg(r2).arg(p1).arg(p2);
                        }
    const int n = static_cast<int>(trovati.size());
    for (int k = 0; k < n; ++k) {
        // With dallUltimo the classes are filled from the last case found backwards, so each class
        // list runs newest first, while casi keeps the found order.
        const Caso &c = trovati[static_cast<std::size_t>(dallUltimo ? n - 1 - k : k)];
        int uscite = 0;
        // Looks at the 18 draws after the case, cut at the last draw. Every occurrence of the
        // ambata on either wheel, at any position, adds one.
        for (int j = c.d + 1; j <= std::min(c.d + C, N); ++j)
            for (int p = 1; p <= 5; ++p)
                uscite += (numero(j, c.r1, p) == ambata) + (numero(j, c.r2, p) == ambata);
        conto.uscite += uscite;
        // A case with a hit is 2 (positive). Without one it is 0 (in play) when fewer than 18
        // draws follow, otherwise 1 (negative). With N = 7000, a hitless case at draw 6990 is in
        // play, and one at 6982 is negative.
        const int classe = uscite > 0 ? 2 : c.d > N - C ? 0 : 1;
        conto.classi[static_cast<std::size_t>(classe)].push_back(c.d);
    }
    return conto;
}

TEST(StealthArchivioReale, CasiEClassiComeIlConteggio)
{
    const std::vector<test::EstrazioneTesto> testo = test::estrazioniDaTesto(test::archivioReale());
    ASSERT_GT(testo.size(), 7000u);
    const LetturaArchivioTesto lettura = leggiArchivioTesto(test::archivioReale());
    ASSERT_TRUE(lettura.ok());
    const IndiceMesi indice = costruisciIndiceMesi(lettura.archivio);

    for (Metodo metodo : {Metodo::OmbraStealth, Metodo::StealthDiametraleGemella}) {
        const VarianteStealth &v = varianteStealth(metodo);
        int nazionale = 0;
        std::array<int, 3> perClasse{};
        for (int spia : {7, 27, 45, 61, 90}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(metodo) << " spia " << spia);
            // The variant decides both the last wheel a case may use and the order of the class
            // lists.
            const Conto atteso = contaDalTesto(testo, spia, v.ultimaRuotaCaso, v.classiDallUltimo);
            ParametriStealth p;
            p.spia = spia;
            // The default parameters with only the spy set must pass the checks; their months and
            // colpi then drive the run.
            ASSERT_FALSE(controllaParametriStealth(p, indice));
            ParametriCorsa pc;
            pc.mesi = p.mesi;
            pc.colpi = p.colpi;
            const RisultatoCorsa r = eseguiCorsa(OmbraStealth(v, spia, 45, 51), pc, lettura.archivio, indice);

            // Fields of the case lines by column.
            const auto campo = [](const QString &riga, int da, int fino) {
                // Columns are 1-based and inclusive, so 1..5 is the first five characters.
                return riga.mid(da - 1, fino - da + 1).trimmed().toInt();
            };
            QStringList casi;
            for (const QString &c : r.casi) {
                const int storico = campo(c, 1, 5);
                const int r2 = campo(c, 21, 23);
                casi << QStringLiteral("%1 %2 %3 %4 %5")
                            .arg(storico)
                            .arg(campo(c, 18, 20))
                            .arg(r2)
                            .arg(campo(c, 28, 30))
                            .arg(campo(c, 36, 38));
                nazionale += r2 == 11;
                // Characters 7..16 of a case line hold the date of its draw.
                EXPECT_EQ(c.mid(6, 10), testo[static_cast<std::size_t>(storico - 1)].data);
            }
            EXPECT_EQ(casi, atteso.casi);
            // The list order matches the class indices of contaDalTesto: 0 in play, 1 negative, 2
            // positive.
            const std::array<const QStringList *, 3> liste = {&r.casiInGioco, &r.casiNegativi, &r.casiPositivi};
            for (int classe = 0; classe < 3; ++classe) {
                std::vector<int> storici;
                for (const QString &c : *liste[static_cast<std::size_t>(classe)])
                    storici.push_back(campo(c, 1, 5));
                EXPECT_EQ(storici, atteso.classi[static_cast<std::size_t>(classe)]) << "classe " << classe;
                perClasse[static_cast<std::size_t>(classe)] += static_cast<int>(storici.size());
            }
            EXPECT_EQ(static_cast<int>(r.ambateSortite.size()), atteso.uscite);
            // Each hit is listed once in ambateSortite and counted once, either as simple or as
            // determined.
            EXPECT_EQ(r.statistiche.ambateSemplici + r.statistiche.ambateDeterminate, atteso.uscite);
            EXPECT_EQ(r.dataInizio, atteso.dataInizio);
            EXPECT_EQ(r.dataFine, testo.back().data);
        }
        // The count is not empty: every class is met, and NAZIONALE only in Form76.
        for (int k : perClasse)
            EXPECT_GT(k, 0);
        EXPECT_EQ(nazionale > 0, metodo == Metodo::OmbraStealth);
    }
}

} // namespace
} // namespace karvel
