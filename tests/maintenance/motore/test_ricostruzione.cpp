#include "core/ArchivioTesto.h"
#include "core/GruppiClassici.h"
#include "core/Statistiche.h"
#include "maintenance/motore/RicostruzioneArchivi.h"
#include "support/Fixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace karvel;
using karvel::test::archivioDi;
using karvel::test::archivioReale;
using karvel::test::archivioSintetico;
using karvel::test::CartellaTemporanea;
using karvel::test::contenuti;
using karvel::test::FileDati;
using karvel::test::testoDi;

namespace
{

// A folder rebuilt from the text archive of `a`.
void ricostruita(const CartellaTemporanea &t, const Estrazioni &a)
{
    t.preparaStatistiche();
    t.scrivi(CartellaProgramma::ArchivioTesto, testoDi(a));
    ASSERT_TRUE(ricostruisciArchivi(t.cartella()).ok());
}
} // namespace

// A text archive that holds no draw, or that cannot be read, never replaces
// the archive: before, each of these emptied all six files and said the
// rebuild had worked.
TEST(Ricostruzione, ArchivioTestoSenzaEstrazioniOIlleggibileRifiutato)
{
    const Estrazioni a = archivioSintetico(30);
    const QByteArray conPiede = testoDi({}); // headings and footers only
    const struct {
        const char *nome;
        QByteArray testo; // null: a folder named Archivio.Txt
        EsitoRicostruzione::Codice codice;
    } casi[] = {
        {"vuoto", QByteArray(""), EsitoRicostruzione::ArchivioTestoVuoto},
        {"solo intestazioni e piede", conPiede, EsitoRicostruzione::ArchivioTestoVuoto},
        {"pagina HTML",
         QByteArray("<html>\r\n<head><title>404 Not Found</title></head>\r\n<body>Not Found</body>\r\n</html>\r\n"),
         EsitoRicostruzione::ArchivioTestoVuoto},
        {"byte a caso",
         [] {
             static const char bytes[] = "\x01\xff\xfe garbage \x7f\r\n\r\nzz\x80\x81\n";
             return QByteArray(bytes, sizeof bytes - 1);
         }(),
         EsitoRicostruzione::ArchivioTestoVuoto},
        {"cartella", QByteArray(), EsitoRicostruzione::ArchivioTestoIlleggibile},
    };
    for (const auto &c : casi) {
        CartellaTemporanea t;
        ricostruita(t, a);
        const auto prima = contenuti(t);
        QFile::remove(t.percorso(CartellaProgramma::ArchivioTesto));
        if (c.testo.isNull())
            ASSERT_TRUE(QDir(t.cartella().radice()).mkdir(CartellaProgramma::ArchivioTesto));
        else
            t.scrivi(CartellaProgramma::ArchivioTesto, c.testo);
        const EsitoRicostruzione e = ricostruisciArchivi(t.cartella());
        EXPECT_EQ(e.codice, c.codice) << c.nome;
        EXPECT_FALSE(e.dettaglio.isEmpty()) << c.nome;
        EXPECT_EQ(contenuti(t), prima) << c.nome;
    }
}

// A text archive cut at a line boundary: asked first, naming both counts;
// "no" (or nobody to ask) keeps every file.
TEST(Ricostruzione, MenoEstrazioniDellArchivioChiedePrima)
{
    const Estrazioni a = archivioSintetico(40);
    CartellaTemporanea t;
    ricostruita(t, a);
    const auto prima = contenuti(t);
    t.scrivi(CartellaProgramma::ArchivioTesto, testoDi(Estrazioni(a.begin(), a.begin() + 25)));

    EXPECT_EQ(ricostruisciArchivi(t.cartella()).codice, EsitoRicostruzione::Annullata);
    EXPECT_EQ(contenuti(t), prima);

    std::vector<std::pair<int, int>> domande;
    ParametriRicostruzione p;
    p.confermaMenoEstrazioni = [&](int testo, int archivio) {
        domande.emplace_back(testo, archivio);
        return false;
    };
    EXPECT_EQ(ricostruisciArchivi(t.cartella(), p).codice, EsitoRicostruzione::Annullata);
    EXPECT_EQ(domande, (std::vector<std::pair<int, int>>{{25, 40}}));
    EXPECT_EQ(contenuti(t), prima);

    p.confermaMenoEstrazioni = [](int, int) { return true; };
    const EsitoRicostruzione e = ricostruisciArchivi(t.cartella(), p);
    ASSERT_TRUE(e.ok());
    EXPECT_EQ(e.estrazioni, 25);
    EXPECT_EQ(t.leggi(CartellaProgramma::Archivio).size(), 25 * RecordEstrazione::Lunghezza);

    // The same count or more is not asked.
    domande.clear();
    p.confermaMenoEstrazioni = [&](int testo, int archivio) {
        domande.emplace_back(testo, archivio);
        return false;
    };
    t.scrivi(CartellaProgramma::ArchivioTesto, testoDi(a));
    EXPECT_TRUE(ricostruisciArchivi(t.cartella(), p).ok());
    EXPECT_TRUE(domande.empty());
}

// The rebuild makes every file it rebuilds, whether or not it is there: a
// folder that lost its statistics, or holds nothing but the text archive, is
// whole again afterwards, with the statistics the draw-by-draw update gives
// the same draws and the program's own groups. Before, a missing group or
// pair file stopped it ("Verificare e riprovare") although it rewrites both,
// and nothing else could make them again.
TEST(Ricostruzione, FaOgniFileAncheSeManca)
{
    CartellaTemporanea t;
    EXPECT_EQ(ricostruisciArchivi(t.cartella()).codice, EsitoRicostruzione::MancaArchivioTesto);

    const Estrazioni a = archivioSintetico(BaseNazionale + 12);
    CartellaTemporanea attesa;
    attesa.preparaArchivio(a);
    const struct {
        const char *nome;
        QStringList tolti;
    } casi[] = {
        {"senza gruppi", {CartellaProgramma::StatisticheGruppi}},
        {"senza ambi", {CartellaProgramma::StatisticheAmbi}},
        {"solo l'archivio di testo", FileDati},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        CartellaTemporanea u;
        u.preparaArchivio(a);
        u.scrivi(CartellaProgramma::ArchivioTesto, testoDi(a));
        for (const QString &nome : c.tolti)
            ASSERT_TRUE(QFile::remove(u.percorso(nome)));
        const EsitoRicostruzione e = ricostruisciArchivi(u.cartella());
        ASSERT_TRUE(e.ok()) << e.dettaglio.toStdString();
        EXPECT_EQ(e.estrazioni, static_cast<int>(a.size()));
        for (const QString &f : FileDati)
            EXPECT_EQ(u.leggi(f), attesa.leggi(f)) << f.toStdString();
    }
}

TEST(Ricostruzione, UnaRigaErrataRifiutaTuttoESiDiceDove)
{
    CartellaTemporanea t;
    t.preparaStatistiche();
    t.scrivi(CartellaProgramma::ArchivioTesto, testoDi(archivioSintetico(20)));
    ASSERT_TRUE(ricostruisciArchivi(t.cartella()).ok());
    const auto prima = contenuti(t);

    QByteArray errato = testoDi(archivioSintetico(30));
    const int riga = 2 + 25; // the 26th draw line, line 28 of the file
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
    for (const QString &f : FileDati)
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

// Text archives the other roads in refuse were rebuilt: a whole year missing
// (the year index then off by one from that year on), NAZIONALE numbers
// before 3897, a number in year of 0 or above 999, a first year other than
// 1939, a draw with no number at all. Each is refused now, naming the draw.
TEST(Ricostruzione, ArchivioTestoCheNessunaAltraViaAccetterebbeRifiutato)
{
    auto estrazioni = [](std::initializer_list<const char *> date) {
        std::vector<test::Estrazione> e;
        int seme = 0;
        for (const char *d : date) {
            test::Estrazione x;
            x.data = QString::fromLatin1(d);
            for (int w = 1; w <= 10; ++w)
                x.ruote[w] = {w + seme % 5, w + 10 + seme % 5, w + 20, w + 30, w + 40};
            ++seme;
            e.push_back(x);
        }
        return e;
    };
    const Estrazioni sano = archivioDi(estrazioni({"07/01/1939", "14/01/1939", "06/01/1940", "13/01/1940", "04/01/1941"}));
    auto con = [&](auto modifica) {
        Estrazioni a = sano;
        modifica(a);
        return a;
    };
    const struct {
        const char *nome;
        Estrazioni archivio;
        const char *motivo;
    } casi[] = {
        {"un anno mancante", archivioDi(estrazioni({"07/01/1939", "14/01/1939", "04/01/1941", "11/01/1941"})),
         "lascia l'anno 1940 senza estrazioni"},
        {"NAZIONALE prima del 3897", con([](Estrazioni &a) {
             a[2].setNumero(11, 1, 5), a[2].setNumero(11, 2, 6), a[2].setNumero(11, 3, 7), a[2].setNumero(11, 4, 8),
                 a[2].setNumero(11, 5, 9);
         }),
         "NAZIONALE non può avere numeri"},
        {"numero annuo 0", con([](Estrazioni &a) { a[1].numeroAnno = 0; }), "numero annuo 0"},
        {"numero annuo 1000", con([](Estrazioni &a) { a[1].numeroAnno = 1000; }), "numero annuo 1000"},
        {"numero annuo fuori sequenza", con([](Estrazioni &a) { a[3].numeroAnno = 3; }), "numero annuo 3 non segue"},
        {"primo anno non 1939", archivioDi(estrazioni({"05/01/1946", "12/01/1946"})), "deve essere del 1939"},
        {"estrazione tutta a zero", con([](Estrazioni &a) { a[4].numeri.fill(0); }), "non ha numeri su nessuna ruota"},
    };
    for (const auto &c : casi) {
        CartellaTemporanea t;
        ricostruita(t, sano);
        const auto prima = contenuti(t);
        t.scrivi(CartellaProgramma::ArchivioTesto, testoDi(c.archivio));
        const EsitoRicostruzione e = ricostruisciArchivi(t.cartella());
        EXPECT_EQ(e.codice, EsitoRicostruzione::ArchivioTestoErrato) << c.nome;
        EXPECT_TRUE(e.dettaglio.contains(QString::fromUtf8(c.motivo))) << c.nome << ": " << e.dettaglio.toStdString();
        EXPECT_EQ(contenuti(t), prima) << c.nome;
    }
}
