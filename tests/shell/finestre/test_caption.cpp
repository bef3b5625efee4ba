/*
 * Tests the caption of Form00. With draws archived, the caption comes from the last draw; with an
 * empty index, the window keeps its fixed caption.
 */
#include "core/ArchivioTesto.h"
#include "maintenance/motore/RicostruzioneArchivi.h"
#include "shell/finestre/Form00.h"
#include "shell/motore/CaptionPrincipale.h"
#include "support/Fixture.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace karvel;
using karvel::test::archivioDi;
using karvel::test::CartellaTemporanea;

TEST(Form00, CaptionDallUltimaEstrazione)
{
    CartellaTemporanea t;
    t.preparaStatistiche();
    std::vector<test::Estrazione> estrazioni;
    // Seven draws make 03/02/1940 storico 7 and the fifth draw of 1940. In the caption the annual
    // number is padded to two places: "n°  5".
    for (const char *data : {"07/01/1939", "30/12/1939", "06/01/1940", "13/01/1940", "20/01/1940", "27/01/1940", "03/02/1940"})
        estrazioni.push_back({QString::fromLatin1(data), {{1, {1, 2, 3, 4, 5}}}});
    const Estrazioni a = archivioDi(estrazioni);
    t.scrivi(CartellaProgramma::ArchivioTesto, scriviArchivioTesto(a, rigaVersione()));
    ASSERT_TRUE(ricostruisciArchivi(t.cartella()).ok());

    Form00 finestra(t.cartella());
    // The version, the archive line and the working folder are joined by 15 blanks each, with the
    // folder path in native separators.
    const QString atteso = rigaVersione() + QString(15, ' ') +
                           "Archivi aggiornati alla estrazione storica n° 7 (annua n°  5 del 03/02/1940)" + QString(15, ' ') +
                           "Cartella di lavoro: " + QDir::toNativeSeparators(t.cartella().radice());
    EXPECT_EQ(finestra.windowTitle(), atteso);
}

TEST(Form00, IndiceVuotoLasciaLaCaptionPrecedente)
{
    CartellaTemporanea t;
    // An empty folder gives no caption value, so the window keeps its default title.
    EXPECT_FALSE(captionPrincipale(t.cartella()).has_value());
    Form00 finestra(t.cartella());
    EXPECT_EQ(finestra.windowTitle(), "Karvel Versione 1.00");
}
