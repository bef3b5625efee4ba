#include "core/Archivio.h"
#include "maintenance/motore/AggiornamentoArchivio.h"
#include "maintenance/motore/CartellaPronta.h"
#include "support/Fixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace karvel;
using karvel::test::archivioSintetico;
using karvel::test::testoDi;

namespace
{

struct Build {
    QTemporaryDir dir;
    QString testo = dir.filePath("Archivio spedito.Txt");
    CartellaProgramma cartella{dir.filePath("bin")};
    QString impronta = dir.filePath("program_folder.impronta");

    void spedisci(const Estrazioni &a) const
    {
        QFile f(testo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testoDi(a));
    }
    EsitoCartellaPronta relink() const { return preparaCartellaPronta(testo, cartella, impronta); }
};

} // namespace

// Every relink lays out the build's program folder again. Before, it put the
// shipped archive back over the user's: every draw archived since was gone
// without a word. Now a folder whose data changed since the last layout is
// left to the user, and one that did not change still gets a new shipped archive.
TEST(CartellaPronta, UnRelinkDopoUnArchiviazioneTieneLEstrazione)
{
    Build b;
    const Estrazioni tutte = archivioSintetico(41);
    b.spedisci(Estrazioni(tutte.begin(), tutte.begin() + 30));
    ASSERT_EQ(b.relink(), EsitoCartellaPronta::Preparata);
    ASSERT_EQ(caricaArchivio(b.cartella).size(), 30u);

    // Nothing changed by the user: a new shipped archive is laid out.
    b.spedisci(Estrazioni(tutte.begin(), tutte.begin() + 40));
    ASSERT_EQ(b.relink(), EsitoCartellaPronta::Preparata);
    ASSERT_EQ(caricaArchivio(b.cartella).size(), 40u);

    // The user archives draw 41; the next relink keeps it.
    ASSERT_TRUE(accodaEstrazioni(b.cartella, {tutte.back()}).ok());
    EXPECT_EQ(b.relink(), EsitoCartellaPronta::LasciataAllUtente);
    const Estrazioni dopo = caricaArchivio(b.cartella);
    ASSERT_EQ(dopo.size(), 41u);
    EXPECT_EQ(dopo.back(), tutte.back());

    // A folder with data but no fingerprint (laid out before, or by hand) is the user's too.
    QFile::remove(b.impronta);
    EXPECT_EQ(b.relink(), EsitoCartellaPronta::LasciataAllUtente);
    EXPECT_EQ(caricaArchivio(b.cartella).size(), 41u);
}
