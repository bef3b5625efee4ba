// The outcome list and the detail of a called number, and the called numbers
// of whole draws, on archives whose figures are counted by hand.

#include "ArchivioProva.h"
#include "analyses/motore/EsitoChiamati.h"
#include "analyses/motore/SelezioneEstrazioni.h"

#include <gtest/gtest.h>

using namespace karvel;
using namespace karvel::chiamati;
using namespace karvel::test;

namespace
{

// Date and number in year of weekly draw s, counted from the calendar.
QString dataDi(int s)
{
    return QDate(1939, 1, 7).addDays(7 * (s - 1)).toString(QStringLiteral("dd/MM/yyyy"));
}
int numeroAnnoDi(int s)
{
    const int anno = QDate(1939, 1, 7).addDays(7 * (s - 1)).year();
    int n = 0;
    for (int k = 1; k <= s; ++k)
        n += QDate(1939, 1, 7).addDays(7 * (k - 1)).year() == anno;
    return n;
}

RecordChiamati recordCon(int frequenza, std::map<int, int> conteggi)
{
    // Ranked as the run ranks: count descending, then number.
    std::vector<std::pair<int, int>> v;
    for (int n = 1; n <= 90; ++n)
        v.push_back({-conteggi[n], n});
    std::sort(v.begin(), v.end());
    RecordChiamati r;
    r.frequenza = static_cast<int16_t>(frequenza);
    for (std::size_t i = 1; i <= 90; ++i) {
        r.numero[i] = static_cast<int16_t>(v[i - 1].second);
        r.conteggio[i] = static_cast<int16_t>(-v[i - 1].first);
    }
    return r;
}

TEST(EsitoChiamati, SogliaSullaPercentualeTroncata)
{
    const RecordChiamati r = recordCon(8, {{10, 4}, {11, 3}});
    EXPECT_EQ(righeEsito(r, 50), (QStringList{QStringLiteral("   10      4/08      50%"), FineEsito}));
    const QStringList zero = righeEsito(r, 0);
    ASSERT_EQ(zero.size(), 91);
    EXPECT_EQ(zero[1], QStringLiteral("   11      3/08      37%")); // 37.5 truncated
    EXPECT_EQ(zero[2], QStringLiteral("    1      0/08       0%"));
    // Two of three windows is 66%, not 67%; frequencies of three digits lengthen the line.
    EXPECT_EQ(righeEsito(recordCon(3, {{5, 2}}), 60).value(0), QStringLiteral("    5      2/03      66%"));
    EXPECT_EQ(righeEsito(recordCon(103, {{5, 103}}), 100).value(0), QStringLiteral("    5    103/103     100%"));
    // A frequency of 0 never divides.
    EXPECT_EQ(righeEsito(recordCon(0, {}), 0).value(0), QStringLiteral("    1      0/00       0%"));
    EXPECT_EQ(righeEsito(recordCon(0, {}), 1), QStringList{FineEsito});
}

class DettaglioChiamato : public ::testing::Test
{
protected:
    Estrazioni archivio = archivioProva(120, numeriBari());
    MaschereEstrazioni m{archivio};

    std::vector<RigaDettaglio> dettaglio(int chiamato, bool inclusi, int finale = 112)
    {
        ParametriDettaglio p;
        p.capogioco = 7;
        p.chiamato = chiamato;
        p.ruota = RuotaBari;
        p.iniziale = 1;
        p.finale = finale;
        p.dopoSortita = 6;
        p.ripetutiInclusi = inclusi;
        return dettaglioChiamato(m, archivio, p);
    }
    static QString cella1(int s)
    {
        return QString::number(numeroAnnoDi(s)).rightJustified(6, QLatin1Char(' ')) + QLatin1Char(' ') + dataDi(s);
    }
};

TEST_F(DettaglioChiamato, RigheDallUltimaSortitaConEsitoEColore)
{
    // Esclusi: the sortite 100 and 110, as many rows as the frequency.
    std::vector<RigaDettaglio> r = dettaglio(44, false);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].celle, (std::array<QString, 6>{QStringLiteral("    2"), cella1(110), QStringLiteral("  110"),
                                                  QStringLiteral("     No"), QStringLiteral("   ??"), QStringLiteral("Aperta")}));
    EXPECT_EQ(r[0].esito, RigaDettaglio::Esito::Aperta);
    EXPECT_EQ(r[1].celle, (std::array<QString, 6>{QStringLiteral("    1"), cella1(100), QStringLiteral("  100"),
                                                  QStringLiteral("     Si"), QStringLiteral("    3"), QStringLiteral("Chiusa")}));
    EXPECT_EQ(r[1].esito, RigaDettaglio::Esito::Sortito);

    // 45: out in 112, two draws after 110; missing from the whole window of 100.
    r = dettaglio(45, false);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].celle[4], QStringLiteral("    2"));
    EXPECT_EQ(r[0].esito, RigaDettaglio::Esito::Sortito);
    EXPECT_EQ(r[1].celle[3], QStringLiteral("     No"));
    EXPECT_EQ(r[1].celle[4], QStringLiteral("   >6"));
    EXPECT_EQ(r[1].celle[5], QStringLiteral("Chiusa"));
    EXPECT_EQ(r[1].esito, RigaDettaglio::Esito::Chiusa);

    // Inclusi: 103 is a sortita too, and 44 follows it at once.
    r = dettaglio(44, true);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[1].celle[2], QStringLiteral("  103"));
    EXPECT_EQ(r[1].celle[4], QStringLiteral("    1"));
    EXPECT_EQ(r[0].celle[0], QStringLiteral("    3"));
}

TEST_F(DettaglioChiamato, NienteFuoriDallArchivio)
{
    ParametriDettaglio p;
    p.capogioco = 7;
    p.chiamato = 44;
    p.iniziale = 0; // a mode-2 start never searched
    p.finale = 112;
    EXPECT_TRUE(dettaglioChiamato(m, archivio, p).empty());
    p.iniziale = 1;
    p.ruota = RuotaTutte;
    EXPECT_TRUE(dettaglioChiamato(m, archivio, p).empty());
    p.ruota = RuotaBari;
    p.finale = 500; // beyond the archive: stops at its last draw
    EXPECT_EQ(dettaglioChiamato(m, archivio, p).size(), 3u);
}

TEST(PercentualeArrotondata, MetaAlPariPiuVicino)
{
    const int casi[][3] = {{1, 8, 12}, {3, 8, 38}, {5, 8, 62}, {7, 8, 88},  {1, 3, 33},
                           {2, 3, 67}, {1, 2, 50}, {0, 5, 0},  {5, 5, 100}, {1, 0, 0}};
    for (const auto &c : casi)
        EXPECT_EQ(percentualeArrotondata(c[0], c[1]), c[2]) << c[0] << "/" << c[1];
}

class SelezioneEstrazioni : public ::testing::Test
{
protected:
    Estrazioni archivio = archivioProva(120, numeriBari());
    MaschereEstrazioni m{archivio};

    ParametriSelezione parametri(std::initializer_list<int> righe)
    {
        ParametriSelezione p;
        p.ruota = RuotaBari;
        p.iniziale = 1;
        p.finale = 112;
        p.dopoSortita = 6;
        p.ripetutiInclusi = true;
        p.soglia = 50;
        for (int i : righe)
            p.spuntate[static_cast<std::size_t>(i - 1)] = true;
        return p;
    }
    static QString si(int n, int e, int s, int ritardo)
    {
        return QString::number(n).rightJustified(5) + QString::number(e).rightJustified(6) + QStringLiteral("/14    Si    ") +
               QString::number(numeroAnnoDi(s)).rightJustified(3) + QLatin1Char(' ') + dataDi(s) + QLatin1Char(' ') +
               QString::number(ritardo).rightJustified(5);
    }
    static QString no(int n, int e)
    {
        return (QString::number(n).rightJustified(5) + QString::number(e).rightJustified(6) + QStringLiteral("/14    No "))
            .leftJustified(44);
    }
};

TEST_F(SelezioneEstrazioni, CapigiocoDalleEstrazioniSpuntate)
{
    // Rows 1, 3 and 10: draws 112, 110 and 103; capigioco 45..49, 7, 70..73, 44, 30..32 (K = 14).
    // Positive (>= 50%): for 7: 44, 50..53, 60..63 (2 of 3); for 44: 7, 44, 60..63, 70..73 (2 of 3);
    // for 30..32: 44, 50..53, 60..63 (1 of 1); for 70..73: 45..49 (1 of 1); 45..49 have an empty window.
    const QStringList righe = selezionaChiamati(m, archivio, parametri({1, 3, 10}));
    QStringList attese;
    attese << si(44, 5, 103, 9);
    for (int n : {60, 61, 62, 63})
        attese << no(n, 5);
    for (int n : {45, 46, 47, 48, 49})
        attese << si(n, 4, 112, 0);
    for (int n : {50, 51, 52, 53})
        attese << no(n, 4);
    attese << si(7, 1, 110, 2); // out in 103 and 110: one capogioco, the later draw
    for (int n : {70, 71, 72, 73})
        attese << si(n, 1, 110, 2);
    attese << FineSelezione;
    EXPECT_EQ(righe, attese);
    for (const QString &r : righe.mid(0, righe.size() - 1))
        EXPECT_EQ(r.size(), 44) << r.toStdString();
}

TEST_F(SelezioneEstrazioni, NessunaSpuntaOSogliaIrraggiungibileNonDannoNulla)
{
    EXPECT_TRUE(selezionaChiamati(m, archivio, parametri({})).isEmpty());
    // Row 1 alone: 45..49 out in the final draw, their windows are empty.
    EXPECT_TRUE(selezionaChiamati(m, archivio, parametri({1})).isEmpty());
    // An initial draw after the final one: each capogioco looked for in that draw alone.
    ParametriSelezione p = parametri({3, 10});
    p.iniziale = 113;
    EXPECT_TRUE(selezionaChiamati(m, archivio, p).isEmpty());
    // At 100% a number must come out in every window of the capogioco.
    p = parametri({3});
    p.soglia = 100;
    const QStringList cento = selezionaChiamati(m, archivio, p);
    ASSERT_FALSE(cento.isEmpty());
    EXPECT_TRUE(cento[0].startsWith(QStringLiteral("   45     4/ 5")));
}

TEST(RighePannello, DalleUltimeEstrazioniMaiPrimaDellaPrima)
{
    const Estrazioni a = archivioProva(5, {{RuotaBari, {{5, {1, 22, 3, 4, 90}}}}});
    const auto righe = righePannello(a, RuotaBari, 5);
    EXPECT_EQ(righe[0].storico, 5);
    EXPECT_EQ(righe[0].estrazione, QStringLiteral("   5 ") + dataDi(5));
    EXPECT_EQ(righe[0].numeri, (std::array<QString, 5>{QStringLiteral(" 1"), QStringLiteral(" 22"), QStringLiteral(" 3"),
                                                       QStringLiteral(" 4"), QStringLiteral(" 90")}));
    EXPECT_EQ(righe[4].storico, 1);
    for (std::size_t i = 5; i < 12; ++i) {
        EXPECT_EQ(righe[i].storico, 0);
        EXPECT_TRUE(righe[i].estrazione.isEmpty());
    }
    // Ticks on rows without a draw take nothing.
    const MaschereEstrazioni m(a);
    ParametriSelezione p;
    p.ruota = RuotaBari;
    p.iniziale = 1;
    p.finale = 5;
    p.spuntate.fill(true);
    EXPECT_TRUE(selezionaChiamati(m, a, p).isEmpty());
}

} // namespace
