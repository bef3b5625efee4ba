#include "core/ArchivioTesto.h"
#include "core/GruppiClassici.h"
#include "core/Statistiche.h"
#include "maintenance/motore/RicostruzioneArchivi.h"
#include "support/Fixture.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace karvel;
using karvel::test::archivioReale;
using karvel::test::archivioSintetico;
using karvel::test::CartellaTemporanea;

namespace {
const QStringList kFileArchivio = {CartellaProgramma::Archivio,     CartellaProgramma::IndiceEstrazioni,
                                   CartellaProgramma::TabellaMesi,  CartellaProgramma::IndiceAnni,
                                   CartellaProgramma::StatisticheGruppi, CartellaProgramma::StatisticheAmbi};

std::map<QString, QByteArray> contenuti(const CartellaTemporanea &t)
{
    std::map<QString, QByteArray> m;
    for (const QString &f : kFileArchivio)
        m[f] = t.leggi(f);
    return m;
}

QByteArray testoDi(const Estrazioni &a) { return scriviArchivioTesto(a, rigaVersione()); }
}  // namespace

TEST(Ricostruzione, ArchivioTestoSenzaEstrazioni)
{
    CartellaTemporanea t;
    t.preparaStatistiche();
    t.scrivi(CartellaProgramma::ArchivioTesto, testoDi({}));
    std::vector<AvanzamentoRicostruzione> eventi;
    const EsitoRicostruzione e = ricostruisciArchivi(t.cartella(), {[&](const AvanzamentoRicostruzione &a) { eventi.push_back(a); }});
    ASSERT_TRUE(e.ok());
    EXPECT_EQ(e.estrazioni, 0);
    EXPECT_TRUE(t.leggi(CartellaProgramma::Archivio).isEmpty());
    EXPECT_TRUE(QFile::exists(t.percorso(CartellaProgramma::Archivio)));
    EXPECT_TRUE(t.leggi(CartellaProgramma::IndiceEstrazioni).isEmpty());
    EXPECT_EQ(t.leggi(CartellaProgramma::IndiceAnni), codifica(RecordAnno{"1939", 1, 0}));
    EXPECT_EQ(t.leggi(CartellaProgramma::TabellaMesi).size(), 48);
    EXPECT_EQ(t.leggi(CartellaProgramma::StatisticheGruppi), codificaTutti(recordGruppiClassici()));
    const auto ambi = decodificaTutti<RecordAmbo>(t.leggi(CartellaProgramma::StatisticheAmbi));
    ASSERT_EQ(ambi.size(), 4006u);
    EXPECT_EQ(ambi[0].chiave, "  1  2");
    EXPECT_EQ(ambi[4004].chiave, " 89 90");
    EXPECT_EQ(ambi[4005].chiave, " 0    ");

    // Steps in the window's order, bars by group record and by pair.
    std::vector<int> passi;
    int gruppi = 0, coppie = 0;
    for (const auto &a : eventi) {
        if (a.tipo == AvanzamentoRicostruzione::PassoEseguito)
            passi.push_back(a.valore);
        gruppi += a.tipo == AvanzamentoRicostruzione::BarraGruppi;
        coppie += a.tipo == AvanzamentoRicostruzione::BarraAmbi;
    }
    EXPECT_EQ(passi, (std::vector<int>{2, 1, 3, 4, 5, 6, 7}));
    EXPECT_EQ(gruppi, 290);
    EXPECT_EQ(coppie, 4005);
}

TEST(Ricostruzione, FileMancantiNonToccanoNulla)
{
    CartellaTemporanea t;
    EXPECT_EQ(ricostruisciArchivi(t.cartella()).codice, EsitoRicostruzione::MancaArchivioTesto);
    t.scrivi(CartellaProgramma::ArchivioTesto, testoDi(archivioSintetico(3)));
    EXPECT_EQ(ricostruisciArchivi(t.cartella()).codice, EsitoRicostruzione::MancaGruppi);
    t.scrivi(CartellaProgramma::StatisticheGruppi, codificaTutti(recordGruppiClassici()));
    EXPECT_EQ(ricostruisciArchivi(t.cartella()).codice, EsitoRicostruzione::MancaAmbi);
    EXPECT_FALSE(QFile::exists(t.percorso(CartellaProgramma::Archivio)));
}

TEST(Ricostruzione, UnaRigaErrataRifiutaTuttoESiDiceDove)
{
    CartellaTemporanea t;
    t.preparaStatistiche();
    t.scrivi(CartellaProgramma::ArchivioTesto, testoDi(archivioSintetico(20)));
    ASSERT_TRUE(ricostruisciArchivi(t.cartella()).ok());
    const auto prima = contenuti(t);

    QByteArray errato = testoDi(archivioSintetico(30));
    const int riga = 2 + 25;  // the 26th draw line, line 28 of the file
    const qsizetype inizio = static_cast<qsizetype>(riga) * 187;
    errato.replace(inizio + 20, 2, "95");
    t.scrivi(CartellaProgramma::ArchivioTesto, errato);
    const EsitoRicostruzione e = ricostruisciArchivi(t.cartella());
    EXPECT_EQ(e.codice, EsitoRicostruzione::ArchivioTestoErrato);
    EXPECT_TRUE(e.dettaglio.startsWith("Riga 28 di Archivio.Txt")) << e.dettaglio.toStdString();
    EXPECT_TRUE(e.dettaglio.contains("95")) << e.dettaglio.toStdString();
    EXPECT_EQ(contenuti(t), prima);
}

TEST(Ricostruzione, EsportareERicostruireDaGliStessiFile)
{
    CartellaTemporanea t;
    t.preparaStatistiche();
    const Estrazioni a = archivioSintetico(BaseNazionale + 30);
    t.scrivi(CartellaProgramma::ArchivioTesto, testoDi(a));
    ASSERT_TRUE(ricostruisciArchivi(t.cartella()).ok());
    const auto prima = contenuti(t);
    EXPECT_EQ(t.leggi(CartellaProgramma::Archivio), codificaTutti(a));

    // Export what the archive holds and rebuild from it.
    t.scrivi(CartellaProgramma::ArchivioTesto, testoDi(caricaArchivio(t.cartella())));
    ASSERT_TRUE(ricostruisciArchivi(t.cartella()).ok());
    EXPECT_EQ(contenuti(t), prima);
}

TEST(Ricostruzione, RicostruireNmenoKPoiAggiornareComeRicostruireTutto)
{
    const Estrazioni a = archivioSintetico(BaseNazionale + 25);
    const int n = static_cast<int>(a.size());
    const int k = 50;

    CartellaTemporanea tutto;
    tutto.preparaStatistiche();
    tutto.scrivi(CartellaProgramma::ArchivioTesto, testoDi(a));
    ASSERT_TRUE(ricostruisciArchivi(tutto.cartella()).ok());

    CartellaTemporanea passo;
    passo.preparaStatistiche();
    passo.scrivi(CartellaProgramma::ArchivioTesto, testoDi(Estrazioni(a.begin(), a.end() - k)));
    ASSERT_TRUE(ricostruisciArchivi(passo.cartella()).ok());
    for (int s = n - k + 1; s <= n; ++s) {
        // Append one draw the way the archiving does, then its statistics.
        passo.scrivi(CartellaProgramma::Archivio, codificaTutti(Estrazioni(a.begin(), a.begin() + s)));
        ASSERT_TRUE(ricostruisciIndici(passo.cartella()));
        ASSERT_TRUE(AggiornaTabelle(passo.cartella()));
    }
    for (const QString &f : kFileArchivio)
        EXPECT_EQ(passo.leggi(f), tutto.leggi(f)) << f.toStdString();
}

TEST(Ricostruzione, ArchivioReale)
{
    CartellaTemporanea t;
    t.preparaStatistiche();
    t.scrivi(CartellaProgramma::ArchivioTesto, archivioReale());
    const EsitoRicostruzione e = ricostruisciArchivi(t.cartella());
    ASSERT_TRUE(e.ok()) << e.dettaglio.toStdString();
    EXPECT_EQ(e.estrazioni, 7370);
    EXPECT_EQ(t.leggi(CartellaProgramma::Archivio).size(), 7370 * 128);
    EXPECT_EQ(t.leggi(CartellaProgramma::IndiceEstrazioni).size(), 7370 * 14);
    const auto anni = decodificaTutti<RecordAnno>(t.leggi(CartellaProgramma::IndiceAnni));
    ASSERT_EQ(anni.size(), 2026u - 1938u);
    EXPECT_EQ(anni.back(), (RecordAnno{"2026", 7237, 7370}));
    const auto ambi = decodificaTutti<RecordAmbo>(t.leggi(CartellaProgramma::StatisticheAmbi));
    EXPECT_EQ(ambi[4005].chiave, " 7370 ");

    // Each wheel's pair frequencies add up to ten pairs per drawn wheel.
    const Estrazioni a = caricaArchivio(t.cartella());
    for (int w = 1; w <= 11; ++w) {
        long attese = 0, contate = 0;
        for (const RecordEstrazione &r : a)
            attese += (r.numero(w, 1) != 0 && (w < 11 || r.storico > BaseNazionale)) ? 10 : 0;
        for (int k = 0; k < RecordAmbo::NumeroAmbi; ++k)
            contate += ambi[static_cast<std::size_t>(k)].ruote[static_cast<std::size_t>(w)].frequenza;
        EXPECT_EQ(contate, attese) << "wheel " << w;
    }
    // Cadenze partition the numbers: their ambata frequencies add up to five per drawn wheel.
    const auto gruppi = decodificaTutti<RecordGruppo>(t.leggi(CartellaProgramma::StatisticheGruppi));
    long ambate = 0, attese = 0;
    for (int r = 0; r < 10; ++r)
        ambate += gruppi[static_cast<std::size_t>(r)].valore(0, 1, RecordGruppo::Frequenza);
    for (const RecordEstrazione &r : a)
        for (int w = 1; w <= 10; ++w)
            attese += r.numero(w, 1) != 0 ? 5 : 0;
    EXPECT_EQ(ambate, attese);
}
