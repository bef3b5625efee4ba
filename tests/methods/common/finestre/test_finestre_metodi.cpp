// Every row of the method table has its window in the program's registry,
// under the identifier of its form number; a registry missing one names it.

#include "widgets/FinestreMetodi.h"
#include "widgets/RegistroFinestre.h"

#include <QDialog>
#include <gtest/gtest.h>

using namespace karvel;

TEST(FinestreMetodi, OgniMetodoHaLaSuaFinestra)
{
    EXPECT_TRUE(metodiSenzaFinestra(registroFinestre()).empty());
    EXPECT_EQ(finestraMetodo(Metodo::OmbraTemplare), Finestra::Form77);
    EXPECT_EQ(finestraMetodo(Metodo::AmboRealeDiametraleGemella), Finestra::Form71);
}

TEST(FinestreMetodi, UnaRigaSenzaFinestraVieneNominata)
{
    // A registry holding every method window but OMBRA CICLICA's.
    RegistroFinestre registro;
    for (const DescrizioneMetodo &d : tabellaMetodi())
        if (d.metodo != Metodo::OmbraCiclica)
            registro.registra(finestraMetodo(d.metodo), [](const ContestoApertura &) {});
    EXPECT_EQ(metodiSenzaFinestra(registro), std::vector<Metodo>{Metodo::OmbraCiclica});
    EXPECT_EQ(metodiSenzaFinestra(RegistroFinestre()).size(), tabellaMetodi().size());
}
