#include "core/ScritturaAtomica.h"
#include "support/Fixture.h"
#include "support/Interruzione.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace karvel;
using karvel::test::CartellaTemporanea;

TEST(ScritturaAtomica, TuttiIFileInsieme)
{
    CartellaTemporanea t;
    t.scrivi("a.dat", "vecchio a");
    ScritturaAtomica s;
    s.prepara(t.percorso("a.dat"), "nuovo a");
    s.prepara(t.percorso("b.dat"), "nuovo b");
    ASSERT_TRUE(s.esegui());
    EXPECT_EQ(t.leggi("a.dat"), "nuovo a");
    EXPECT_EQ(t.leggi("b.dat"), "nuovo b");
    EXPECT_EQ(QDir(t.cartella().radice()).entryList(QDir::Files).size(), 2);
}

TEST(ScritturaAtomica, UnGuastoInQualunquePassoLasciaTuttoComEra)
{
    // Two existing files and one new: 3 writes, then 2 + 2 + 1 renames.
    for (int guasto = 0; guasto < 8; ++guasto) {
        CartellaTemporanea t;
        t.scrivi("a.dat", "vecchio a");
        t.scrivi("b.dat", "vecchio b");
        ScritturaAtomica s;
        s.prepara(t.percorso("a.dat"), "nuovo a");
        s.prepara(t.percorso("b.dat"), "nuovo b");
        s.prepara(t.percorso("c.dat"), "nuovo c");
        s.simulaGuasto(guasto);
        QString fallito;
        ASSERT_FALSE(s.esegui(&fallito)) << "step " << guasto;
        EXPECT_FALSE(fallito.isEmpty());
        EXPECT_EQ(t.leggi("a.dat"), "vecchio a") << "step " << guasto;
        EXPECT_EQ(t.leggi("b.dat"), "vecchio b") << "step " << guasto;
        EXPECT_FALSE(QFile::exists(t.percorso("c.dat"))) << "step " << guasto;
        EXPECT_EQ(QDir(t.cartella().radice()).entryList(QDir::Files), (QStringList{"a.dat", "b.dat"})) << "step " << guasto;
    }
}

// Stopped after each rename of a change of two existing files and one new:
// the next start finds all three new. Stopped before the journal (a crash
// while the new contents were being written): all old, leftovers ignored.
TEST(ScritturaAtomica, InterrottaAllAvvioTuttoNuovo)
{
    auto prepara = [](const CartellaTemporanea &t) {
        t.scrivi("a.dat", "vecchio a");
        t.scrivi("b.dat", "vecchio b");
    };
    auto scrivi = [](const CartellaTemporanea &t) {
        ScritturaAtomica s;
        s.prepara(t.percorso("a.dat"), "nuovo a");
        s.prepara(t.percorso("b.dat"), "nuovo b");
        s.prepara(t.percorso("c.dat"), "nuovo c");
        return s.esegui();
    };
    for (int k = 0; k <= 5; ++k) {
        CartellaTemporanea t;
        prepara(t);
        ASSERT_EQ(test::eseguiInterrotto(k, [&] { return scrivi(t); }), test::FineFiglio::Fermato) << k;
        EXPECT_TRUE(ScritturaAtomica::giornalePresente(t.cartella().radice())) << k;
        ASSERT_TRUE(ScritturaAtomica::completaInterrotta(t.cartella().radice())) << k;
        EXPECT_EQ(t.leggi("a.dat"), "nuovo a") << k;
        EXPECT_EQ(t.leggi("b.dat"), "nuovo b") << k;
        EXPECT_EQ(t.leggi("c.dat"), "nuovo c") << k;
        EXPECT_EQ(QDir(t.cartella().radice()).entryList(QDir::Files), (QStringList{"a.dat", "b.dat", "c.dat"})) << k;
    }

    // New contents written beside, no journal yet: nothing was decided.
    CartellaTemporanea t;
    prepara(t);
    t.scrivi("a.dat.nuovo", "nuovo a");
    EXPECT_TRUE(ScritturaAtomica::completaInterrotta(t.cartella().radice()));
    EXPECT_EQ(t.leggi("a.dat"), "vecchio a");
    EXPECT_EQ(t.leggi("b.dat"), "vecchio b");
}

// A journal that says the change was being undone (a rename failed and the
// process died while putting the old files back) is rolled back: all old.
TEST(ScritturaAtomica, GiornaleDiRitornoRipristinaIVecchi)
{
    CartellaTemporanea t;
    t.scrivi("a.dat", "nuovo a"); // already swapped
    t.scrivi("a.dat.vecchio", "vecchio a");
    t.scrivi("b.dat.vecchio", "vecchio b"); // moved aside, the new one not yet in
    t.scrivi("b.dat.nuovo", "nuovo b");
    t.scrivi("c.dat", "nuovo c"); // a file that did not exist before
    t.scrivi(ScritturaAtomica::NomeGiornale, "KARVEL SCRITTURA 1\nINDIETRO\n1 a.dat\n1 b.dat\n0 c.dat\nFINE\n");
    ASSERT_TRUE(ScritturaAtomica::completaInterrotta(t.cartella().radice()));
    EXPECT_EQ(QDir(t.cartella().radice()).entryList(QDir::Files), (QStringList{"a.dat", "b.dat"}));
    EXPECT_EQ(t.leggi("a.dat"), "vecchio a");
    EXPECT_EQ(t.leggi("b.dat"), "vecchio b");

    // A journal cut short (no end line) was never acted on: it is dropped, nothing moved.
    CartellaTemporanea u;
    u.scrivi("a.dat", "vecchio a");
    u.scrivi("a.dat.nuovo", "nuovo a");
    u.scrivi(ScritturaAtomica::NomeGiornale, "KARVEL SCRITTURA 1\nAVANTI\n1 a.d");
    ASSERT_TRUE(ScritturaAtomica::completaInterrotta(u.cartella().radice()));
    EXPECT_EQ(u.leggi("a.dat"), "vecchio a");
    EXPECT_FALSE(ScritturaAtomica::giornalePresente(u.cartella().radice()));
}
