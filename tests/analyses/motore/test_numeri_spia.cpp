// The spy-number search on small archives whose counts are made by hand, its
// work files and settings record, and on the real archive against a count
// made straight from the text lines.

#include "ArchivioProva.h"
#include "analyses/motore/NumeriSpia.h"
#include "core/Impostazioni.h"
#include "support/ArchivioRealeTesto.h"
#include "support/DiscoPieno.h"
#include "support/Interruzione.h"

#include <QDir>
#include <gtest/gtest.h>
#include <set>

using namespace karvel;
using namespace karvel::spia;
using namespace karvel::test;

namespace
{

ParametriSpia parametri(int c, int iniziale, int finale, int d = 8, bool inclusi = true)
{
    ParametriSpia p;
    p.capogioco = c;
    p.ruota = RuotaBari;
    p.indietro = d;
    p.iniziale = iniziale;
    p.finale = finale;
    p.inclusi = inclusi;
    return p;
}

// The numbers with a frequency above 0.
std::map<int, int> frequenze(const RisultatoSpia &r)
{
    std::map<int, int> m;
    for (int n = 1; n <= 90; ++n)
        if (r.frequenza[static_cast<std::size_t>(n)] > 0)
            m[n] = r.frequenza[static_cast<std::size_t>(n)];
    return m;
}

std::vector<int> storici(const RisultatoSpia &r)
{
    std::vector<int> s;
    for (const SortitaCapogioco &x : r.sortite)
        s.push_back(x.storico);
    return s;
}

struct Prova {
    Estrazioni archivio;
    chiamati::MaschereEstrazioni maschere;
    explicit Prova(Estrazioni a) : archivio(std::move(a)), maschere(archivio) {}
    RisultatoSpia cerca(const ParametriSpia &p) const { return cercaSpia(maschere, archivio, p); }
};

TEST(NumeriSpia, LoSguardoIndietroSiFermaAllaPrimaEstrazione)
{
    // The sortita at storico 4 with d = 8 sees draws 3, 2 and 1; 12 is in two
    // of them and counts once; the draw after the sortita counts for nothing.
    const Prova prova(archivioProva(20, numeriSpia()));
    const RisultatoSpia r = prova.cerca(parametri(7, 1, 20));
    EXPECT_EQ(storici(r), std::vector<int>{4});
    std::map<int, int> attese;
    for (int n : {11, 12, 13, 14, 15, 21, 23, 24, 25, 31, 32, 33, 34, 35})
        attese[n] = 1;
    EXPECT_EQ(frequenze(r), attese);
    EXPECT_EQ(r.esaminate, 20);
}

TEST(NumeriSpia, LoSguardoIndietroEsceDalPeriodo)
{
    // The period starts two draws before the sortita at 30: its look-back 29..22
    // reaches six draws before the period, and all of them count.
    const Prova prova(archivioProva(32, numeriSpia()));
    const RisultatoSpia r = prova.cerca(parametri(7, 28, 32));
    EXPECT_EQ(storici(r), std::vector<int>{30});
    std::map<int, int> attese;
    for (int n : {60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73})
        attese[n] = 1;
    EXPECT_EQ(frequenze(r), attese);
    EXPECT_EQ(r.esaminate, 5);
}

TEST(NumeriSpia, CapigiocoRipetutiInclusiOEsclusi)
{
    const Prova prova(archivioProva(40, numeriSpia()));
    // Inclusi: 34 and 30 both count, and 7 (in 34's look-back) counts once.
    const RisultatoSpia in = prova.cerca(parametri(7, 10, 40, 8, true));
    EXPECT_EQ(storici(in), (std::vector<int>{34, 30}));
    EXPECT_EQ(in.frequenza[7], 1);
    EXPECT_EQ(in.frequenza[84], 1); // draw 33, in 34's look-back
    EXPECT_EQ(in.frequenza[65], 2); // draws 26 and 29: in both look-backs, once in each
    // Esclusi: 34 is passed over (7 came out in 30), 30 counts: its look-back is free of 7.
    const RisultatoSpia ex = prova.cerca(parametri(7, 10, 40, 8, false));
    EXPECT_EQ(storici(ex), std::vector<int>{30});
    EXPECT_EQ(ex.frequenza[7], 0);
    EXPECT_EQ(ex.frequenza[84], 0);
    EXPECT_EQ(ex.frequenza[65], 1);
}

TEST(NumeriSpia, FrequenzaObiettivo)
{
    const Prova prova(archivioProva(60, numeriSpia()));
    struct Caso {
        int obiettivo;
        bool inclusi;
        int finale;
        std::vector<int> sortite;
        int esaminate;
    };
    const Caso casi[] = {
        // Ends right after the third counted sortita, counting back from the final draw.
        {3, true, 60, {50, 34, 30}, 31},
        // Skipped sortite do not count toward the target: 34 is passed over.
        {3, false, 60, {50, 30, 4}, 57},
        // Fewer counted sortite than the target: the whole period.
        {9, true, 60, {50, 34, 30, 4}, 60},
        // Target 0: the scan ends after the final draw when it is not a sortita...
        {0, true, 60, {}, 1},
        // ... and when it is one, k never is 0 again: the whole period.
        {0, true, 50, {50, 34, 30, 4}, 50},
    };
    for (const Caso &c : casi) {
        ParametriSpia p = parametri(7, 1, c.finale, 8, c.inclusi);
        p.fermaAObiettivo = true;
        p.frequenzaObiettivo = c.obiettivo;
        const RisultatoSpia r = prova.cerca(p);
        EXPECT_EQ(storici(r), c.sortite) << "obiettivo " << c.obiettivo << " inclusi " << c.inclusi;
        EXPECT_EQ(r.esaminate, c.esaminate) << "obiettivo " << c.obiettivo;
    }
    // "Periodo storico": the target is not used.
    ParametriSpia p = parametri(7, 1, 60);
    p.frequenzaObiettivo = 1;
    EXPECT_EQ(prova.cerca(p).sortite.size(), 4u);
}

TEST(NumeriSpia, RuotaNazionalePrimaDelSuoInizio)
{
    // A sortita at 3899 looks back to 3891: the draws up to 3896 hold zeros
    // and add nothing; 3897 and 3898 count.
    const Prova prova(archivioProva(
        3905, {{RuotaNazionale, {{3897, {1, 2, 3, 4, 5}}, {3898, {1, 6, 7, 8, 9}}, {3899, {40, 41, 42, 43, 44}}}}}));
    ParametriSpia p = parametri(40, 3800, 3905);
    p.ruota = RuotaNazionale;
    const RisultatoSpia r = prova.cerca(p);
    EXPECT_EQ(storici(r), std::vector<int>{3899});
    std::map<int, int> attese;
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9})
        attese[n] = 1;
    EXPECT_EQ(frequenze(r), attese);
}

TEST(NumeriSpia, ParametriRifiutati)
{
    struct Caso {
        int capogioco, indietro;
        QStringList avviso;
    };
    const Caso casi[] = {
        {0, 8, avvisoCapogioco()}, // an empty box: would match the zero NAZIONALE numbers
        {91, 8, avvisoCapogioco()},
        {-3, 8, avvisoCapogioco()},
        {7, 0, avvisoIndietro()},
        {7, 19, avvisoIndietro()},
        {1, 1, {}},
        {90, 18, {}},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(controllaParametri(parametri(c.capogioco, 1, 20, c.indietro), 20), c.avviso)
            << c.capogioco << " " << c.indietro;
    ParametriSpia p = parametri(7, 1, 21);
    EXPECT_FALSE(controllaParametri(p, 20).isEmpty()); // beyond the archive
    p = parametri(7, 1, 20);
    p.frequenzaObiettivo = 100;
    EXPECT_FALSE(controllaParametri(p, 20).isEmpty());
    p.frequenzaObiettivo = 0;
    p.ruota = 12;
    EXPECT_FALSE(controllaParametri(p, 20).isEmpty());
}

TEST(NumeriSpia, FileDiLavoroERecord60)
{
    const Prova prova(archivioProva(40, numeriSpia()));
    const RisultatoSpia r = prova.cerca(parametri(7, 1, 40));
    // Newest first; draw 4 is the fourth draw of 1939, 28/01/1939; 65 is in the look-backs of 34 and 30.
    EXPECT_EQ(r.fileSortite(), QByteArray("034 26/08/1939   34"
                                          "030 29/07/1939   30"
                                          "004 28/01/1939    4"));
    const QList<QByteArray> righe = r.fileFrequenze().split('\n');
    ASSERT_EQ(righe.size(), 91); // 90 lines and the empty rest after the last CR LF
    EXPECT_EQ(righe[6], QByteArray("7,1,0\r"));
    // The marker tells the look-back of the oldest counted sortita (draw 4: draws 1..3).
    EXPECT_EQ(righe[11], QByteArray("12,1,1\r"));
    EXPECT_EQ(righe[64], QByteArray("65,2,0\r"));
    EXPECT_EQ(righe[89], QByteArray("90,0,0\r")); // drawn with 7 in 34, in no look-back
    EXPECT_EQ(righe[90], QByteArray());

    ParametriSpia p = parametri(7, 12, 3456, 18, false);
    p.ruota = RuotaNazionale;
    p.frequenzaObiettivo = 42;
    const RecordOpzioni rec = p.record();
    EXPECT_EQ(rec.i, (std::array<int16_t, 8>{7, 11, 18, 12, 3456, 0, 42, 0}));
    const ParametriSpia letti = ParametriSpia::daRecord(rec);
    EXPECT_EQ(letti.record(), rec);
    EXPECT_EQ(SortitaCapogioco::leggi("005 29/07/1939   30").storico, 30);
    EXPECT_EQ(campoStorico(12345), QStringLiteral("12345"));
}

// The two work files and record 60 are one set. Before, they were written in
// three steps: a full disk at record 60 left the new work files with the old
// record, and a crash after the first file left a new Karvel60.Tmp beside
// the old Karvel61.Tmp, which the results window then read as one search.
TEST(NumeriSpia, IRisultatiSonoScrittiInsieme)
{
    const Prova prova(archivioProva(40, numeriSpia()));
    const ParametriSpia p1 = parametri(7, 1, 40), p2 = parametri(7, 1, 20, 3);
    const RisultatoSpia prima = prova.cerca(p1), dopo = prova.cerca(p2);
    ASSERT_NE(prima.fileSortite(), dopo.fileSortite());
    ASSERT_NE(prima.fileFrequenze(), dopo.fileFrequenze());
    using Stato = std::array<QByteArray, 3>;
    auto stato = [](const CartellaTemporanea &t) {
        return Stato{t.leggi(spia::FileSortite), t.leggi(FileFrequenze),
                     codifica(Impostazioni(t.cartella()).leggi(RecordParametriSpia))};
    };
    const Stato vecchio = {prima.fileSortite(), prima.fileFrequenze(), codifica(p1.record())};
    const Stato nuovo = {dopo.fileSortite(), dopo.fileFrequenze(), codifica(p2.record())};
    auto prepara = [&](const CartellaTemporanea &t) {
        t.scrivi(CartellaProgramma::Opzioni, QByteArray(16 * 100, '\1'));
        ASSERT_TRUE(scriviRisultatiSpia(t.cartella(), prima, p1).scritto);
        ASSERT_EQ(stato(t), vecchio);
    };
    {
        CartellaTemporanea t;
        prepara(t);
        ASSERT_TRUE(scriviRisultatiSpia(t.cartella(), dopo, p2).scritto);
        EXPECT_EQ(stato(t), nuovo);
        // The other settings records keep their bytes.
        EXPECT_EQ(t.leggi(CartellaProgramma::Opzioni).left(16 * 59), QByteArray(16 * 59, '\1'));
        EXPECT_EQ(t.leggi(CartellaProgramma::Opzioni).size(), 16 * 100);
        EXPECT_TRUE(residui(t.cartella().radice()).isEmpty());
    }

    // A disk that fills at the settings file (the work files fit), and a
    // folder where the new Karvel61.Tmp would go: the old set, and a notice
    // that says so.
    {
        CartellaTemporanea t;
        prepara(t);
        EsitoScritturaSpia esito;
        {
            const DiscoPieno pieno(1000);
            esito = scriviRisultatiSpia(t.cartella(), dopo, p2);
        }
        EXPECT_FALSE(esito.scritto);
        EXPECT_EQ(stato(t), vecchio);
        EXPECT_EQ(avvisoScrittura(esito),
                  (QStringList{"Impossibile scrivere i file della ricerca nella cartella del programma.",
                               "Spazio su disco esaurito.", "I risultati della ricerca precedente restano invariati."}));
        ASSERT_TRUE(QDir(t.cartella().radice()).mkdir(FileFrequenze + ".nuovo"));
        EXPECT_FALSE(scriviRisultatiSpia(t.cartella(), dopo, p2).scritto);
        EXPECT_EQ(stato(t), vecchio);
    }

    // Stopped after the journal or after any of the six renames: the next
    // start finds the new set whole.
    for (int k = 0; k <= 6; ++k) {
        CartellaTemporanea t;
        prepara(t);
        ASSERT_EQ(eseguiInterrotto(k, [&] { return scriviRisultatiSpia(t.cartella(), dopo, p2).scritto; }), FineFiglio::Fermato)
            << k;
        ASSERT_TRUE(ScritturaAtomica::completaInterrotta(t.cartella().radice())) << k;
        EXPECT_EQ(stato(t), nuovo) << k;
        EXPECT_TRUE(residui(t.cartella().radice()).isEmpty()) << k;
    }
}

TEST(NumeriSpia, LetturaDeiRisultati)
{
    CartellaTemporanea t;
    const Prova prova(archivioProva(40, numeriSpia()));
    const ParametriSpia p = parametri(7, 1, 40);
    const RisultatoSpia r = prova.cerca(p);
    auto prepara = [&] {
        t.scrivi(CartellaProgramma::Opzioni, QByteArray(16 * 100, '\0'));
        ASSERT_TRUE(scriviRisultatiSpia(t.cartella(), r, p).scritto);
    };
    prepara();
    DatiSpia dati;
    QStringList avviso;
    ASSERT_TRUE(leggiDatiSpia(t.cartella(), 40, &dati, &avviso));
    EXPECT_TRUE(avviso.isEmpty());
    EXPECT_EQ(dati.sortite, r.sortite);
    EXPECT_EQ(dati.frequenza, r.frequenza);
    EXPECT_EQ(dati.parametri.record(), p.record());

    // An empty Karvel60.Tmp (no sortita) is a result.
    t.scrivi(spia::FileSortite, QByteArray());
    ASSERT_TRUE(leggiDatiSpia(t.cartella(), 40, &dati, &avviso));
    EXPECT_TRUE(dati.sortite.empty());

    const std::vector<std::function<void()>> danni = {
        [&] { QFile::remove(t.percorso(FileFrequenze)); },
        [&] { QFile::remove(t.percorso(spia::FileSortite)); },
        [&] { t.scrivi(FileFrequenze, r.fileFrequenze().left(r.fileFrequenze().lastIndexOf("90,"))); },
        [&] { t.scrivi(FileFrequenze, QByteArray(r.fileFrequenze()).replace("7,1,0", "7,x,0")); },
        [&] { t.scrivi(FileFrequenze, QByteArray(r.fileFrequenze()).replace("7,1,0", "8,1,0")); },
        [&] { t.scrivi(spia::FileSortite, "034 26/08/1939   41"); },
        [&] { Impostazioni(t.cartella()).scrivi(RecordParametriSpia, parametri(0, 1, 40).record()); },
        [&] { Impostazioni(t.cartella()).scrivi(RecordParametriSpia, parametri(7, 1, 41).record()); },
        [&] { Impostazioni(t.cartella()).scrivi(RecordParametriSpia, parametri(7, 30, 20).record()); },
    };
    for (std::size_t i = 0; i < danni.size(); ++i) {
        prepara();
        danni[i]();
        EXPECT_FALSE(leggiDatiSpia(t.cartella(), 40, &dati, &avviso)) << "danno " << i;
        EXPECT_EQ(avviso, avvisoFileDanneggiati()) << "danno " << i;
    }
}

// The search on the real archive against a count made from the text lines:
// every capogioco sortita on the wheel and the numbers of the d draws before it.
TEST(NumeriSpia, ArchivioRealeConfrontatoColTesto)
{
    const std::vector<std::array<int, 55>> testo = numeriDaArchivioTesto(archivioReale());
    const Prova prova(archivioRealeLetto());
    const int n = static_cast<int>(testo.size());
    ASSERT_EQ(static_cast<int>(prova.archivio.size()), n);
    struct Caso {
        int capogioco, ruota, indietro, iniziale;
        bool inclusi;
    };
    const Caso casi[] = {
        {90, RuotaBari, 8, 1, true}, {90, RuotaBari, 8, 1, false}, {17, 7, 18, 5000, true}, {45, RuotaNazionale, 3, 1, false}};
    for (const Caso &c : casi) {
        auto esce = [&](int s, int numero) {
            for (int p = 0; p < 5; ++p)
                if (testo[static_cast<std::size_t>(s - 1)][static_cast<std::size_t>(5 * (c.ruota - 1) + p)] == numero)
                    return true;
            return false;
        };
        std::vector<int> sortite;
        std::array<int, 91> attese{};
        for (int s = n; s >= c.iniziale; --s) {
            if (!esce(s, c.capogioco))
                continue;
            std::set<int> visti;
            for (int x = s - 1; x >= 1 && x >= s - c.indietro; --x)
                for (int p = 0; p < 5; ++p)
                    visti.insert(testo[static_cast<std::size_t>(x - 1)][static_cast<std::size_t>(5 * (c.ruota - 1) + p)]);
            if (!c.inclusi && visti.count(c.capogioco))
                continue;
            sortite.push_back(s);
            for (int v : visti)
                if (v >= 1 && v <= 90)
                    ++attese[static_cast<std::size_t>(v)];
        }
        ParametriSpia p = parametri(c.capogioco, c.iniziale, n, c.indietro, c.inclusi);
        p.ruota = c.ruota;
        const RisultatoSpia r = prova.cerca(p);
        EXPECT_GT(sortite.size(), 20u);
        EXPECT_EQ(storici(r), sortite) << c.capogioco << " su " << c.ruota;
        EXPECT_EQ(r.frequenza, attese) << c.capogioco << " su " << c.ruota;
    }
}

} // namespace
