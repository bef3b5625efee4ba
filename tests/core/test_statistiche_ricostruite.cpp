#include "core/ArchivioTesto.h"
#include "core/GruppiClassici.h"
#include "core/Statistiche.h"
#include "core/StatisticheRicostruite.h"
#include "support/Fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace karvel;
using karvel::test::archivioReale;
using karvel::test::archivioSintetico;

namespace
{

// The draw-by-draw update from cleared counters, as the archiving and the updates run it.
StatisticheRicostruite passoPasso(const QByteArray &bytesGruppi, const Estrazioni &archivio)
{
    const int n = static_cast<int>(archivio.size());
    std::vector<RecordGruppo> gruppi = decodificaTutti<RecordGruppo>(bytesGruppi);
    azzeraGruppi(gruppi);
    aggiornaGruppi(gruppi, archivio, 1, n);
    std::vector<RecordAmbo> ambi = ambiAzzerati();
    aggiornaAmbi(ambi, archivio, 1, n);
    QByteArray g = codificaTutti(gruppi);
    return {g + bytesGruppi.mid(g.size()), codificaTutti(ambi)};
}

// The shipped groups, then groups that reach every kind and edge of the bit
// counting: twenty numbers (five out on a wheel), one number, no number, and
// a trailing partial record that must stay as it was.
QByteArray gruppiDiProva()
{
    std::vector<RecordGruppo> gruppi = recordGruppiClassici();
    for (const std::vector<int> &numeri :
         {std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, std::vector<int>{90},
          std::vector<int>{}}) {
        RecordGruppo g;
        g.testo = testoGruppo(numeri);
        g.quantita = static_cast<int16_t>(numeri.size());
        gruppi.push_back(g);
    }
    return codificaTutti(gruppi) + QByteArray("coda");
}

void confronta(const Estrazioni &archivio, const char *caso)
{
    const QByteArray gruppi = gruppiDiProva();
    const StatisticheRicostruite attese = passoPasso(gruppi, archivio);
    const StatisticheRicostruite r = ricostruisciStatistiche(gruppi, archivio);
    EXPECT_EQ(r.gruppi, attese.gruppi) << caso;
    EXPECT_EQ(r.ambi, attese.ambi) << caso;
    EXPECT_EQ(gruppiRicostruiti(gruppi, archivio), attese.gruppi) << caso;
    EXPECT_EQ(ambiRicostruiti(archivio), attese.ambi) << caso;
}

} // namespace

// The computation from zero gives every byte the draw-by-draw update gives,
// on the real archive (groups of every size, NAZIONALE from its base).
TEST(StatisticheRicostruite, ArchivioRealeComeAggiornarePassoPasso)
{
    const LetturaArchivioTesto lettura = leggiArchivioTesto(archivioReale());
    ASSERT_TRUE(lettura.ok()) << lettura.errore.toStdString();
    ASSERT_EQ(lettura.archivio.size(), 7370u);
    confronta(lettura.archivio, "real archive");
}

// Archives off the rule of the text archive, where a number twice on a wheel
// counts twice and stray values are skipped: still the same bytes.
TEST(StatisticheRicostruite, ArchiviFuoriRegolaComeAggiornarePassoPasso)
{
    struct Caso {
        const char *nome;
        int storico, ruota, posizione, numero;
    };
    const Caso casi[] = {
        {"number twice on BARI", 6, 1, 2, -1},
        {"number twice on NAZIONALE", BaseNazionale + 8, 11, 3, -1},
        {"one zero among four numbers", 10, 4, 5, 0},
        {"a leading zero", 12, 5, 1, 0},
        {"a number above 90", 20, 2, 1, 95},
        {"a negative number", 21, 3, 4, -7},
        {"stray NAZIONALE before the base", 9, 11, 1, 44},
        {"a wheel of zeros", 30, 7, -1, 0},
        {"the last draw of a 64-draw word", 64, 1, 1, 1},
    };
    for (const Caso &c : casi) {
        Estrazioni a = archivioSintetico(BaseNazionale + 70);
        RecordEstrazione &e = a[static_cast<std::size_t>(c.storico - 1)];
        if (c.posizione < 0) {
            for (int p = 1; p <= 5; ++p)
                e.setNumero(c.ruota, p, 0);
        } else {
            e.setNumero(c.ruota, c.posizione, c.numero == -1 ? e.numero(c.ruota, 1) : c.numero);
        }
        confronta(a, c.nome);
    }
    // Lengths around the 64-draw words, and no draw at all.
    for (int n : {0, 1, 63, 64, 65, 128, 129})
        confronta(archivioSintetico(n), "short archive");
}

// Each build of the counting gives the same bytes as the draw-by-draw
// update, on the real archive and on a short one (where the longest delays
// fall inside a 64-draw word). A level this processor lacks is skipped.
class LivelliStatistiche : public ::testing::TestWithParam<LivelloIstruzioni>
{
};

TEST_P(LivelliStatistiche, DaGliStessiByteDellAggiornamentoPassoPasso)
{
    const LivelloIstruzioni l = GetParam();
    if (l > livelloIstruzioniMacchina())
        GTEST_SKIP() << "this processor lacks level " << static_cast<int>(l);
    const LetturaArchivioTesto lettura = leggiArchivioTesto(archivioReale());
    ASSERT_TRUE(lettura.ok());
    const QByteArray gruppi = gruppiDiProva();
    for (const Estrazioni &archivio : {lettura.archivio, archivioSintetico(BaseNazionale + 40)}) {
        const StatisticheRicostruite attese = passoPasso(gruppi, archivio);
        EXPECT_EQ(gruppiRicostruiti(gruppi, archivio, l), attese.gruppi);
        EXPECT_EQ(ambiRicostruiti(archivio, l), attese.ambi);
    }
}

static std::string nomeLivello(const ::testing::TestParamInfo<LivelloIstruzioni> &i)
{
    static const char *const nomi[] = {"Base", "Popcnt", "Avx512"};
    return nomi[static_cast<int>(i.param)];
}

INSTANTIATE_TEST_SUITE_P(OgniLivello, LivelliStatistiche,
                         ::testing::Values(LivelloIstruzioni::Base, LivelloIstruzioni::Popcnt, LivelloIstruzioni::Avx512),
                         nomeLivello);

// The names KARVEL_ISTRUZIONI takes, and the level in use never above the machine's.
TEST(LivelloIstruzioni, NomiELivelloScelto)
{
    const struct {
        const char *nome;
        bool valido;
        LivelloIstruzioni livello;
    } casi[] = {
        {"base", true, LivelloIstruzioni::Base},  {"popcnt", true, LivelloIstruzioni::Popcnt},
        {"avx2", false, LivelloIstruzioni::Base}, {"avx512", true, LivelloIstruzioni::Avx512},
        {"AVX2", false, LivelloIstruzioni::Base}, {"", false, LivelloIstruzioni::Base},
        {"avx", false, LivelloIstruzioni::Base},  {nullptr, false, LivelloIstruzioni::Base},
    };
    for (const auto &c : casi) {
        LivelloIstruzioni l = LivelloIstruzioni::Base;
        EXPECT_EQ(livelloDaNome(c.nome, l), c.valido) << (c.nome ? c.nome : "null");
        EXPECT_EQ(l, c.livello) << (c.nome ? c.nome : "null");
    }
    EXPECT_LE(livelloIstruzioniScelto(), livelloIstruzioniMacchina());
    LivelloIstruzioni chiesto = livelloIstruzioniMacchina();
    if (const char *nome = std::getenv("KARVEL_ISTRUZIONI");
        livelloDaNome(nome, chiesto) && chiesto <= livelloIstruzioniMacchina()) {
        EXPECT_EQ(livelloIstruzioniScelto(), chiesto);
    }
}
