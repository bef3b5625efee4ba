#include "core/ArchivioTesto.h"
#include "core/Validazione.h"
#include "support/Fixture.h"

#include <gtest/gtest.h>

using namespace karvel;
using karvel::test::archivioReale;
using karvel::test::archivioSintetico;

// Every draw of the real archive passes every rule, from every road.
TEST(Validazione, ArchivioRealeSano)
{
    const LetturaArchivioTesto lettura = leggiArchivioTesto(archivioReale());
    ASSERT_TRUE(lettura.ok());
    ASSERT_EQ(lettura.archivio.size(), 7370u);
    for (Provenienza p : {Provenienza::ArchivioTesto, Provenienza::Aggiornamento, Provenienza::Archiviazione})
        EXPECT_TRUE(controllaArchivio(lettura.archivio, p).ok()) << controllaArchivio(lettura.archivio, p).errore.toStdString();
}

// A wheel not drawn after 3896 can stand in the historic text archive or be
// typed by hand, but never arrives by an update.
TEST(Validazione, RuotaVuotaDopoIl3896SoloDaUnAggiornamentoRifiutata)
{
    Estrazioni a = archivioSintetico(BaseNazionale + 3);
    for (int p = 1; p <= NumeriPerRuota; ++p)
        a[BaseNazionale + 1].setNumero(7, p, 0);
    EXPECT_TRUE(controllaArchivio(a, Provenienza::ArchivioTesto).ok());
    EXPECT_TRUE(controllaArchivio(a, Provenienza::Archiviazione).ok());
    const ControlloArchivio c = controllaArchivio(a, Provenienza::Aggiornamento);
    EXPECT_EQ(c.storico, BaseNazionale + 2);
    EXPECT_TRUE(c.errore.startsWith(QStringLiteral("Estrazione storica %1 (data \"").arg(BaseNazionale + 2)))
        << c.errore.toStdString();
    EXPECT_TRUE(c.motivo.contains("PALERMO non ha numeri")) << c.motivo.toStdString();
}

TEST(Validazione, DataEstrazione)
{
    EXPECT_EQ(dataEstrazione("29/02/2000"), QDate(2000, 2, 29));
    for (const char *t :
         {"29/02/1900", "31/04/2020", "00/01/2020", "1/01/2020 ", "01-01-2020", "", "01/01/20201", "\xff\xff/01/2020"})
        EXPECT_FALSE(dataEstrazione(t).isValid()) << t;
    EXPECT_EQ(testoMostrabile("a\xff\x01z"), "a??z");
}
