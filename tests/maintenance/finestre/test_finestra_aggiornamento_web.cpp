// The road from the web: the start-up downloads the maker's copy from a
// local HTTP server and keeps it, the update window consumes it.

#include "maintenance/SupportoAggiornamento.h"
#include "maintenance/finestre/Form93.h"
#include "shell/ServerHttpProva.h"
#include "shell/finestre/Form00.h"
#include "widgets/Form04.h"
#include "widgets/Modale.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace karvel;
using namespace karvel::test;

TEST(FinestraForm93, CopiaScaricataAllAvvioEPoiAggiornamento)
{
    CartellaTemporanea completo;
    ricostruisci(completo, estrazioniReali());
    CartellaTemporanea t;
    ricostruisci(t, primi(estrazioniReali(), 7300));
    // 1600 zero bytes of options mark the folder as installed.
    t.scrivi(CartellaProgramma::Opzioni, QByteArray(1600, '\0')); // installed

    ServerHttpProva server;
    // The server offers the complete archive, and KarvelServer.Txt points the start-up at it.
    server.offri(QStringLiteral("/downloads/Karvel02.Dat"), completo.leggi(CartellaProgramma::Archivio));
    t.scrivi(QStringLiteral("KarvelServer.Txt"), server.indirizzo().toLatin1() + "\r\n");

    std::vector<QStringList> avvisi;
    InterceptoreTemporaneo interceptore([&](QDialog &d) {
        if (auto *box = qobject_cast<Form04 *>(&d)) {
            avvisi.push_back(box->righe());
            box->premi(0);
        }
        return 0;
    });

    Form00 principale(t.cartella());
    // Shorter timeouts keep a stalled download from holding the test long.
    principale.parametriScaricamento().inattivitaMs = 2000;
    principale.parametriScaricamento().totaleMs = 10000;
    ASSERT_TRUE(principale.caricamento());
    ASSERT_TRUE(principale.InLinea());
    // The start-up keeps the download byte for byte as CopiaArchivio.
    ASSERT_EQ(t.leggi(CartellaProgramma::CopiaArchivio), completo.leggi(CartellaProgramma::Archivio));

    // The caption callback refreshes the main window, whose title must then name draw 7370.
    Form93 f(
        t.cartella(), [&] { principale.AggiornaCaptionForm00(); }, &principale);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QTest::mouseClick(f.Command1(), Qt::LeftButton);
    ASSERT_EQ(avvisi.size(), 1u);
    EXPECT_EQ(avvisi[0], (QStringList{QString(), "Aggiornamento eseguito correttamente!", QString()}));
    for (const QString &nome : FileDati)
        EXPECT_EQ(t.leggi(nome), completo.leggi(nome)) << nome.toStdString();
    EXPECT_FALSE(t.cartella().esiste(CartellaProgramma::CopiaArchivio));
    EXPECT_TRUE(principale.windowTitle().contains(QStringLiteral("n° 7370 "))) << principale.windowTitle().toStdString();
}
