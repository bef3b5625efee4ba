// A first start on the real archive: the installation comes first, then the
// main window opens on the archive with its caption.

#include "core/GruppiClassici.h"
#include "maintenance/finestre/Form07.h"
#include "maintenance/motore/Installazione.h"
#include "maintenance/motore/RicostruzioneArchivi.h"
#include "shell/ProgrammaProva.h"

#include <QDir>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace karvel;
using namespace karvel::test;

// The folder holds the real archive, rebuilt, but no options file yet: the state in which this
// test expects the installation window to open.
TEST(Form00PrimoAvvio, InstallazioneEPoiArchivioReale)
{
    CartellaTemporanea t;
    t.scrivi(CartellaProgramma::ArchivioTesto, archivioReale());
    t.preparaStatistiche();
    ASSERT_TRUE(ricostruisciArchivi(t.cartella()).ok());
    ASSERT_FALSE(t.cartella().esiste(CartellaProgramma::Opzioni));

    // The reference cast throws std::bad_cast if any dialog other than Form07 opens, so a
    // different first window fails the test here; the returned result is whatever Command1(0) left
    // as the dialog's result.
    Risponditore r({}, [](QDialog &d) {
        auto &installazione = dynamic_cast<Form07 &>(d);
        installazione.Command1(0)->click(); // accept the conditions and install
        return installazione.result();
    });
    Form00 f(t.cartella());
    ASSERT_TRUE(f.caricamento());
    EXPECT_EQ(r.classi(), QStringList{"Form07"});

    // The expected caption is the version line, fifteen spaces, the caption of the last draw,
    // fifteen spaces and the working folder with the platform's separators.
    EXPECT_EQ(f.windowTitle(), rigaVersione() + QString(15, ' ') +
                                   "Archivi aggiornati alla estrazione storica n° 7370 (annua n°  134 del 21/08/2026)" +
                                   QString(15, ' ') + "Cartella di lavoro: " + QDir::toNativeSeparators(t.cartella().radice()));
    const QByteArray opzioni = t.leggi(CartellaProgramma::Opzioni);
    ASSERT_EQ(opzioni.size(), 1600);
    // The screen values are read back from what installation wrote, so the comparison with the
    // 2026 defaults does not depend on the display the test runs on.
    const RecordOpzioni schermo = Impostazioni(t.cartella()).leggi(Impostazioni::DatiSchermo);
    EXPECT_EQ(opzioni, codificaTutti(opzioniPredefinite(2026, {schermo.i[0], schermo.i[1]})));
    EXPECT_TRUE(QDir(t.percorso(CartellaProgramma::Stampe)).exists());
    EXPECT_TRUE(QDir(t.percorso(CartellaProgramma::Sistemi)).exists());
    EXPECT_EQ(f.testoPannello(1), "Connessione internet: OFF-LINE");
    EXPECT_EQ(f.sfondoCorrente(), 0);

    // The next start finds the program installed.
    Risponditore secondo;
    Form00 g(t.cartella());
    ASSERT_TRUE(g.caricamento());
    EXPECT_TRUE(secondo.visti().empty());
}
