// The statistics engines on the real archive, checked against counts made by
// the test straight from the lines of data/Archivio.Txt.
#include "statistics/motore/RitardiNumero.h"
#include "statistics/motore/StatistichePeriodo.h"
#include "statistics/motore/StatistichePosizione.h"
#include "statistics/motore/TabelloneAnalitico.h"
#include "support/ArchivioRealeTesto.h"

#include <gtest/gtest.h>

using namespace karvel;
using namespace karvel::test;

namespace
{

// Each text draw is held as 55 slots, five per wheel, so wheel w position p is slot 5 * (w - 1) +
// p - 1. The engine's archive sits beside it. Both are built once per suite.
class StatisticheArchivioReale : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        testo_ = new std::vector<std::array<int, 55>>(numeriDaArchivioTesto(archivioReale()));
        archivio_ = new Estrazioni(archivioRealeLetto());
    }
    static void TearDownTestSuite()
    {
        delete testo_;
        delete archivio_;
    }
    static int n() { return static_cast<int>(archivio_->size()); }

    static std::vector<std::array<int, 55>> *testo_;
    static Estrazioni *archivio_;
};
std::vector<std::array<int, 55>> *StatisticheArchivioReale::testo_ = nullptr;
Estrazioni *StatisticheArchivioReale::archivio_ = nullptr;

// These are the default analysis parameters over n draws, narrowed to one wheel and number.
// NAZIONALE is included unless the caller passes 0.
ParametriAnalisi tuttoLArchivio(int ruota, int numero, int n, int nazionale = 1)
{
    ParametriAnalisi p = parametriPredefiniti(n);
    p.ruota = ruota;
    p.numero = numero;
    p.nazionale = nazionale;
    return p;
}

} // namespace

TEST_F(StatisticheArchivioReale, RitardoStoricoDelPeriodoEDeiRitardi)
{
    ASSERT_EQ(static_cast<int>(testo_->size()), n());
    ASSERT_EQ(n(), 7370);
    struct Caso {
        int ruota, numero;
    };
    for (const Caso c : {Caso{1, 7}, Caso{6, 90}, Caso{8, 33}, Caso{10, 1}, Caso{11, 45}, Caso{11, 8}, Caso{RuotaTutte, 13}}) {
        SCOPED_TRACE(testing::Message() << "ruota " << c.ruota << " numero " << c.numero);
        std::vector<int> slot;
        // All wheels means slots 0 to 49, which is wheels 1 to 10 without NAZIONALE.
        if (c.ruota == RuotaTutte)
            for (int k = 0; k < 50; ++k)
                slot.push_back(k);
        else
            slot = slotRuota(c.ruota);
        const FigureContate atteso = contaDalTesto(*testo_, slot, c.numero, c.ruota == 11 ? BaseNazionale : 0);
        // Each sampled case must have at least one hit, so that the historic delay is compared on
        // real data.
        ASSERT_GT(atteso.frequenza, 0);

        const StatisticaNumero p =
            CalcolaStatistichePeriodo(*archivio_, tuttoLArchivio(c.ruota, c.numero, n())).delNumero(c.numero);
        EXPECT_EQ(p.frequenza, atteso.frequenza);
        EXPECT_EQ(p.ritardo, atteso.ritardo);
        // Period statistics use the longest run without the number. The position tests below use
        // the whole interval instead.
        EXPECT_EQ(p.ritardoStorico, atteso.storicoAssenze);

        const RisultatoRitardi r = CalcolaRitardi(*archivio_, tuttoLArchivio(c.ruota, c.numero, n()));
        EXPECT_EQ(r.frequenza, atteso.frequenza);
        EXPECT_EQ(r.ritardoAttuale, atteso.ritardo);
        ASSERT_FALSE(r.esatti.empty());
        // The last entry of esatti must be the longest delay, equal to the period's historic
        // delay.
        EXPECT_EQ(r.esatti.back().first, atteso.storicoAssenze);
        // Every hit falls in exactly one delay class, so the class counts must add up to the
        // frequency.
        int somma = 0;
        for (int i = 1; i <= NumeroClassiRitardo; ++i)
            somma += r.conteggioClasse(i);
        EXPECT_EQ(somma, atteso.frequenza);
    }
}

TEST_F(StatisticheArchivioReale, RitardoStoricoPerPosizione)
{
    // The matrix of positions over the whole archive is computed once and read for every case.
    const MatricePosizioni m = CalcolaMatricePosizioni(*archivio_, 1, n());
    struct Caso {
        int ruota, posizione, numero;
    };
    for (const Caso c : {Caso{1, 1, 7}, Caso{3, 5, 90}, Caso{9, 2, 48}, Caso{11, 3, 8}}) {
        SCOPED_TRACE(testing::Message() << "ruota " << c.ruota << " posizione " << c.posizione << " numero " << c.numero);
        const FigureContate atteso =
            contaDalTesto(*testo_, {5 * (c.ruota - 1) + c.posizione - 1}, c.numero, c.ruota == 11 ? BaseNazionale : 0);
        const StatisticaNumero q = tabellaPosizione(m, c.posizione, c.ruota).delNumero(c.numero);
        EXPECT_EQ(q.frequenza, atteso.frequenza);
        EXPECT_EQ(q.ritardo, atteso.ritardo);
        EXPECT_EQ(q.ritardoStorico, atteso.storicoIntervallo);

        const StatistichePosizioniNumero uno =
            CalcolaPosizioniNumero(*archivio_, parametriNumeroPosizione(c.ruota, 1, n(), c.numero));
        EXPECT_EQ(uno.posizione(c.posizione).ritardoStorico, atteso.storicoIntervallo);
        // The per-number window must list two rows more than the hits at that position.
        EXPECT_EQ(uno.posizione(c.posizione).righe.size(), atteso.frequenza + 2);
    }
}

TEST_F(StatisticheArchivioReale, TabelloneDallUltimaEstrazione)
{
    for (const bool inclusa : {false, true}) {
        const Tabellone t = CostruisciTabellone(*archivio_, {n(), inclusa});
        // 990 is 11 wheels × 90 numbers and 900 is 10 × 90, so each number of each counted wheel
        // is placed once.
        EXPECT_EQ(t.piazzati, inclusa ? 990 : 900);
        // Every number of every counted wheel stands once, in the row of its current delay.
        for (int w = 1; w <= (inclusa ? 11 : 10); ++w) {
            const std::vector<int> slot = slotRuota(w);
            std::array<int, 91> visto{};
            for (const RigaTabellone &r : t.righe) {
                // A cell holds up to five numbers in three-character fields. Blank fields convert
                // to 0 and are skipped.
                const QString c = QString::fromLatin1(r.celle[static_cast<std::size_t>(w - 1)]);
                for (int i = 0; i < 5; ++i) {
                    const int x = c.mid(3 * i, 3).trimmed().toInt();
                    if (x == 0)
                        continue;
                    ++visto[static_cast<std::size_t>(x)];
                    // The row's distance must equal the current delay counted from the text for
                    // that number on that wheel.
                    EXPECT_EQ(r.distanza, contaDalTesto(*testo_, slot, x).ritardo) << "ruota " << w << " numero " << x;
                }
            }
            for (int x = 1; x <= 90; ++x)
                EXPECT_EQ(visto[static_cast<std::size_t>(x)], 1) << "ruota " << w << " numero " << x;
        }
    }
}
