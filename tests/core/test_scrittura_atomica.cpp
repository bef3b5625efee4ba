#include "core/ScritturaAtomica.h"
#include "support/Fixture.h"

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
