// The user's draws across a crash and a build: a draw archived in a program
// folder that the build laid out, the program killed right after the journal
// of the change was written, the build's layout run again (as every relink
// runs it), and the program started again.

#include "core/ControlloCoerenza.h"
#include "maintenance/motore/CartellaPronta.h"
#include "shell/ProgrammaProva.h"
#include "shell/motore/ArchiviazioneEstrazione.h"
#include "support/Interruzione.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace karvel;
using namespace karvel::test;

// Before, the layout found the data files as it had written them (the
// journal's new contents lay beside them) and laid the folder out again:
// the typed draw was lost. Now the journal leaves the folder to the user and
// the next start completes the draw.
TEST(CartellaDati, UnArchiviazioneInterrottaSopravviveAlRelinkEAlRiavvio)
{
    QTemporaryDir build;
    const QString testo = build.filePath("Archivio.Txt");
    const Estrazioni tutte = archivioSintetico(31);
    {
        QFile f(testo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testoDi(Estrazioni(tutte.begin(), tutte.end() - 1)));
    }
    const CartellaProgramma cartella(build.filePath("bin"));
    const QString impronta = build.filePath("program_folder.impronta");
    ASSERT_EQ(preparaCartellaPronta(testo, cartella, impronta), EsitoCartellaPronta::Preparata);
    {
        QFile opzioni(cartella.percorso(CartellaProgramma::Opzioni)); // installed
        ASSERT_TRUE(opzioni.open(QIODevice::WriteOnly));
        opzioni.write(QByteArray(1600, '\0'));
    }

    ParametriArchiviazione p;
    p.data = tutte.back().dataTesto();
    for (std::size_t k = 0; k < p.numeri.size(); ++k)
        p.numeri[k] = tutte.back().numeri[k];
    ASSERT_EQ(eseguiInterrotto(0, [&] { return archiviaEstrazione(cartella, p).ok(); }), FineFiglio::Fermato);

    EXPECT_EQ(preparaCartellaPronta(testo, cartella, impronta), EsitoCartellaPronta::LasciataAllUtente);

    Risponditore r;
    Form00 f(cartella);
    ASSERT_TRUE(f.caricamento());
    EXPECT_TRUE(r.visti().empty());
    const Estrazioni dopo = caricaArchivio(cartella);
    ASSERT_EQ(dopo.size(), tutte.size());
    EXPECT_EQ(dopo.back(), tutte.back());
    EXPECT_TRUE(controllaCoerenza(cartella).ok());
    EXPECT_TRUE(residui(cartella.radice()).isEmpty());
}
