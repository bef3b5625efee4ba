// The classic tables: the lists of each table, the statistics of a group for
// a play kind on every wheel, a damaged group file, and the cadence 1 on the
// real archive against a count made from its text lines.

#include "tables_systems/DatiTabelle.h"
#include "tables_systems/motore/TabelleClassiche.h"

#include <gtest/gtest.h>

using namespace karvel;
using namespace karvel::test;

namespace
{

QString linea(const QString &testo, int record)
{
    return testo + QString(20 - QString::number(record).size(), QLatin1Char(' ')) + QString::number(record);
}

} // namespace

// Each table lists its groups in order, each line naming its record.
TEST(TabelleClassiche, ListeDelleTabelle)
{
    const std::vector<RecordGruppo> gruppi = recordGruppiClassici();
    const struct {
        int codice;
        const char *intestazione;
        int primo, ultimo;
        const char *testoPrimo, *testoUltimo;
    } casi[] = {
        {1, "Cadenze:", 1, 10, "Cadenza  0", "Cadenza  9"},
        {2, "Decine:", 11, 19, "Decina 01", "Decina 80"},
        {4, "Figure:", 20, 28, "Figura 1", "Figura 9"},
        {5, "Numeri gemelli:", 29, 29, "Gemelli", "Gemelli"},
        {6, "Radicali:", 30, 37, "Radicale 1", "Radicale 8"},
        {8, "Terzine simmetriche:", 71, 100, "Terzina 1", "Terzina 30"},
        {9, "Cinquine pentagonali:", 53, 70, "Cinquina 1", "Cinquina 18"},
        {10, "Sestine esagonali:", 38, 52, "Sestina 1", "Sestina 15"},
        {11, "Ambi complementari:", 101, 144, "Ambo <01 89>", "Ambo <44 46>"},
        {12, "Ambi diametrali:", 145, 189, "Ambo <01 46>", "Ambo <45 90>"},
        {13, "Ambi gemelli:", 190, 217, "Ambo <11 22>", "Ambo <77 88>"},
        {14, "Ambi simmetrici:", 218, 262, "Ambo <01 90>", "Ambo <45 46>"},
        {15, "Ambi vertibili:", 263, 290, nullptr, nullptr},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.codice);
        EXPECT_TRUE(codiceTabellaValido(c.codice));
        EXPECT_EQ(intestazioneTabella(c.codice), QString::fromLatin1(c.intestazione));
        const QStringList righe = CaricaListaTabelle(c.codice, gruppi);
        ASSERT_EQ(righe.size(), c.ultimo - c.primo + 1);
        for (int k = 0; k < righe.size(); ++k)
            EXPECT_EQ(recordDaRigaTabella(righe[k]), c.primo + k);
        if (c.testoPrimo) {
            EXPECT_EQ(righe.front(), linea(QString::fromLatin1(c.testoPrimo), c.primo));
            EXPECT_EQ(righe.back(), linea(QString::fromLatin1(c.testoUltimo), c.ultimo));
        }
    }
    EXPECT_EQ(CaricaListaTabelle(2, gruppi)[1], linea(QStringLiteral("Decina 10"), 12));
    for (int codice : {0, 3, 7, 16, -1, 40}) {
        EXPECT_FALSE(codiceTabellaValido(codice));
        EXPECT_TRUE(intestazioneTabella(codice).isEmpty());
        EXPECT_TRUE(CaricaListaTabelle(codice, gruppi).isEmpty());
    }
}

// The list of tables to switch to and the code of each line.
TEST(TabelleClassiche, TabelleSelezionabili)
{
    EXPECT_EQ(vociTabelleSelezionabili(), (QStringList{"Ambi complementari", "Ambi diametrali", "Ambi gemelli", "Ambi simmetrici",
                                                       "Ambi vertibili", "Cadenze", "Decine", "Figure", "Gemelli", "Radicali",
                                                       "Cinquine pentagonali", "Sestine esagonali", "Terzine simmetriche"}));
    const int codici[13] = {11, 12, 13, 14, 15, 1, 2, 4, 5, 6, 9, 10, 8};
    for (int r = 0; r < 13; ++r)
        EXPECT_EQ(codiceVoceTabella(r), codici[r]);
    EXPECT_EQ(codiceVoceTabella(-1), -1);
    EXPECT_EQ(codiceVoceTabella(13), -1);
}

// The four figures of every wheel row: the delay from the last hit (NAZIONALE
// stored less 3896), the difference from the two; texts with the sign position.
TEST(TabelleClassiche, FigureDiUnGruppo)
{
    RecordGruppo g;
    g.quantita = 2;
    g.valore(RuotaBari, 2, RecordGruppo::Frequenza) = 7;
    g.valore(RuotaBari, 2, RecordGruppo::UltimaUscita) = 3990;
    g.valore(RuotaBari, 2, RecordGruppo::RitardoMassimo) = 40;
    g.valore(RuotaNazionale, 2, RecordGruppo::Frequenza) = 1;
    g.valore(RuotaNazionale, 2, RecordGruppo::UltimaUscita) = 100; // storico 3996
    g.valore(RuotaNazionale, 2, RecordGruppo::RitardoMassimo) = 3;
    g.valore(0, 2, RecordGruppo::UltimaUscita) = 4000; // the last draw
    const auto righe = VisTabella(g, 2, 4000);
    EXPECT_EQ(righe[RuotaBari].testi(), (std::array<QString, 4>{" 7", " 10", " 40", "-30"}));
    EXPECT_EQ(righe[RuotaNazionale].testi(), (std::array<QString, 4>{" 1", " 4", " 3", "1"}));
    EXPECT_EQ(righe[0].testi(), (std::array<QString, 4>{" 0", " 0", " 0", "0"}));
    // Never won: the whole archive, NAZIONALE from its first draw.
    EXPECT_EQ(righe[2].testi(), (std::array<QString, 4>{" 0", " 4000", " 0", "4000"}));
    const auto cinquina = VisTabella(g, 5, 4000);
    EXPECT_EQ(cinquina[RuotaNazionale].testi(), (std::array<QString, 4>{" 0", " 104", " 0", "104"}));

    EXPECT_EQ(sorteMassimaGruppo(g), 2);
    g.quantita = 9;
    EXPECT_EQ(sorteMassimaGruppo(g), 5);
    g.quantita = -3;
    EXPECT_EQ(sorteMassimaGruppo(g), 0);

    EXPECT_EQ(nomeRigaTabella(0), QStringLiteral("TUTTE LE RUOTE"));
    EXPECT_EQ(nomeRigaTabella(11), QStringLiteral("NAZIONALE"));
}

// A group file that is not a whole number of records gives no group; a short
// one gives what it holds and its lines only; both with a notice.
TEST(TabelleClassiche, FileGruppiDanneggiato)
{
    const QByteArray sano = codificaTutti(recordGruppiClassici());
    const struct {
        const char *nome;
        QByteArray bytes;
        std::size_t gruppi;
        bool avviso;
    } casi[] = {
        {"sano", sano, 290, false},
        {"vuoto", QByteArray(), 0, true},
        {"un byte in più", sano + 'x', 0, true},
        {"mezzo record in meno", sano.left(sano.size() - RecordGruppo::Lunghezza / 2), 0, true},
        {"un record in meno", sano.left(sano.size() - RecordGruppo::Lunghezza), 289, true},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        const DatiGruppi d = decodificaDatiGruppi(c.bytes);
        EXPECT_EQ(d.gruppi.size(), c.gruppi);
        EXPECT_EQ(d.avviso.isEmpty(), !c.avviso);
        if (c.avviso) {
            EXPECT_TRUE(d.avviso.value(0).contains(QStringLiteral("Karvel05.Dat")));
        }
    }
    const DatiGruppi corto = decodificaDatiGruppi(sano.left(289 * RecordGruppo::Lunghezza));
    EXPECT_EQ(CaricaListaTabelle(15, corto.gruppi).size(), 27);
    EXPECT_EQ(CaricaListaTabelle(1, corto.gruppi).size(), 10);
    EXPECT_TRUE(CaricaListaTabelle(1, {}).isEmpty());

    CartellaTemporanea t;
    EXPECT_TRUE(caricaDatiGruppi(t.cartella()).gruppi.empty());
    EXPECT_FALSE(caricaDatiGruppi(t.cartella()).avviso.isEmpty());
}

// The caption of the analysed period, from the last archived draw.
TEST(TabelleClassiche, PeriodoAnalizzato)
{
    CartellaTemporanea t;
    EXPECT_EQ(leggiUltimaEstrazione(t.cartella()).storico, 0);
    preparaCartellaTabelle(t, treEstrazioniBari());
    const UltimaEstrazione u = leggiUltimaEstrazione(t.cartella());
    EXPECT_EQ(u.storico, 3);
    EXPECT_EQ(u.data, QStringLiteral("21/01/1939"));
    EXPECT_EQ(captionPeriodoAnalisi(u),
              QStringLiteral("Analisi dalla estrazione n° 1 del 07/01/1939 alla estrazione n°  3 del 21/01/1939"));
}

// Cadence 1 (1, 11, .., 81) on the real archive, counted from the text lines:
// in each draw k of its numbers out on a wheel win C(k, t) of kind t; the
// ten wheels together add up their wins; the delay runs from the last draw
// with a win, the historic delay is the longest run of draws without one.
TEST(TabelleClassiche, ArchivioRealeCadenza1)
{
    const std::vector<EstrazioneTesto> testo = estrazioniDalTesto();
    const int n = static_cast<int>(testo.size());
    ASSERT_EQ(n, 7370);
    auto combinazioni = [](int k, int t) {
        int c = 1;
        for (int i = 0; i < t; ++i)
            c = c * (k - i) / (i + 1);
        return k < t ? 0 : c;
    };
    struct Conto {
        int frequenza = 0, ultima = 0, storico = 0;
    };
    // conti[w][t]: w 0 (the ten wheels) .. 11, t 1..5.
    std::array<std::array<Conto, 6>, 12> conti{};
    for (int s = 1; s <= n; ++s) {
        std::array<int, 6> vinciteTutte{};
        for (int w = 1; w <= 11; ++w) {
            if (w == 11 && s <= 3896)
                continue;
            int k = 0;
            for (int p = 1; p <= 5; ++p) {
                const int x = testo[static_cast<std::size_t>(s - 1)].numero(w, p);
                k += (x >= 1 && x <= 90 && x % 10 == 1) ? 1 : 0;
            }
            for (int t = 1; t <= 5; ++t) {
                const int v = combinazioni(k, t);
                if (w <= 10)
                    vinciteTutte[static_cast<std::size_t>(t)] += v;
                if (v == 0)
                    continue;
                Conto &c = conti[static_cast<std::size_t>(w)][static_cast<std::size_t>(t)];
                const int inizio = w == 11 ? 3896 : 0;
                c.frequenza += v;
                c.storico = std::max(c.storico, s - std::max(c.ultima, inizio) - 1);
                c.ultima = s;
            }
        }
        for (int t = 1; t <= 5; ++t)
            if (vinciteTutte[static_cast<std::size_t>(t)] > 0) {
                Conto &c = conti[0][static_cast<std::size_t>(t)];
                c.frequenza += vinciteTutte[static_cast<std::size_t>(t)];
                c.storico = std::max(c.storico, s - c.ultima - 1);
                c.ultima = s;
            }
    }

    CartellaTemporanea t;
    preparaCartellaTabelle(t, archivioRealeTabelle());
    const DatiGruppi d = caricaDatiGruppi(t.cartella());
    ASSERT_TRUE(d.avviso.isEmpty());
    const RecordGruppo &cadenza1 = d.gruppi[1];
    EXPECT_EQ(QString::fromLatin1(cadenza1.testo).trimmed(), QStringLiteral("01 11 21 31 41 51 61 71 81"));
    const int estrazioni = leggiUltimaEstrazione(t.cartella()).storico;
    ASSERT_EQ(estrazioni, n);
    for (int sorte = 1; sorte <= 5; ++sorte) {
        const auto righe = VisTabella(cadenza1, sorte, estrazioni);
        for (int w : {RuotaBari, 0, RuotaNazionale}) {
            SCOPED_TRACE(QStringLiteral("sorte %1 ruota %2").arg(sorte).arg(w).toStdString());
            const Conto &c = conti[static_cast<std::size_t>(w)][static_cast<std::size_t>(sorte)];
            const int ultima = c.ultima == 0 && w == 11 ? 3896 : c.ultima;
            const RigaRisultatoGruppo &r = righe[static_cast<std::size_t>(w)];
            EXPECT_EQ(r.frequenza, c.frequenza);
            EXPECT_EQ(r.ritardo, n - ultima);
            EXPECT_EQ(r.ritardoStorico, c.storico);
            EXPECT_EQ(r.differenza, n - ultima - c.storico);
        }
    }
    // On BARI the cadence came out often enough that every kind up to the terno was won.
    EXPECT_GT(conti[RuotaBari][3].frequenza, 0);
}
