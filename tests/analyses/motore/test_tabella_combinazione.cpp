// The table of one combination: gaps, the NAZIONALE start, the current delay
// and the per-wheel figures worked out by hand on a few records; the table
// file's records; a damaged sortite file.

#include "analyses/motore/Combinazioni.h"
#include "analyses/motore/TabellaCombinazione.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace karvel;
using namespace karvel::combinazioni;

namespace
{

QByteArray sortita(int ruota, int storico, const char *tipo, const char *numeri, int ambetto = 0)
{
    RecordCombinazioneSortita r;
    r.ruota = static_cast<int16_t>(ruota);
    r.storico = static_cast<int16_t>(storico);
    r.numeroAnno = static_cast<int16_t>(storico % 100 + 1);
    r.data = QByteArrayLiteral("01/02/1990");
    r.tipo = QByteArray(tipo).leftJustified(8, ' ');
    r.numeri = QByteArray(numeri).leftJustified(15, ' ');
    r.ambetto = static_cast<int16_t>(ambetto);
    QByteArray b(43, '\0');
    r.scrivi(b.data());
    return b;
}

// BARI 3895 ambo, NAZIONALE 3898, BARI 3900 terno, a record of other
// numbers, then the ambetto run going back to 3895.
QByteArray fileProva()
{
    return sortita(1, 3895, "Ambo", " 05 12") + sortita(11, 3898, "Ambo", " 05 12") + sortita(1, 3900, "Terno", " 05 12 33") +
           sortita(1, 3901, "Ambo", " 07 09") + sortita(1, 3895, "Ambetto", " 05 12", 1);
}

ParametriTabella parametri(std::initializer_list<int> ruote, int ruotaAnalizzata = 1, int esclusa = 1)
{
    ParametriTabella p;
    p.combinazione = QStringLiteral(" 05 12         ");
    p.iniziale = 3890;
    p.ultimoStorico = 3910;
    for (int w : ruote)
        p.ruote[static_cast<std::size_t>(w - 1)] = true;
    p.ruotaAnalizzata = ruotaAnalizzata;
    p.nazionaleEsclusa = esclusa;
    return p;
}

// A device that hands out at most `pezzo` bytes a read, cutting records.
class LetturaAPezzi : public QBuffer
{
public:
    LetturaAPezzi(const QByteArray &b, qint64 pezzo) : dati_(b), pezzo_(pezzo)
    {
        setBuffer(&dati_);
        open(QIODevice::ReadOnly);
    }

protected:
    qint64 readData(char *dati, qint64 massimo) override { return QBuffer::readData(dati, std::min(massimo, pezzo_)); }

private:
    QByteArray dati_;
    qint64 pezzo_;
};

} // namespace

TEST(TabellaCombinazione, LetturaDelFileABlocchi)
{
    // 9,000 records, more than two blocks of the reader: the ambo 05 12 in
    // every seventh, another ambo in the others; a cut record at the end.
    QByteArray f;
    std::vector<int> attesi;
    for (int k = 0; k < 9000; ++k) {
        const int storico = 1 + k / 2;
        f += sortita(1 + k % 10, storico, "Ambo", k % 7 == 0 ? " 05 12" : " 05 33");
        if (k % 7 == 0)
            attesi.push_back(storico);
    }
    f += sortita(1, 4600, "Ambo", " 05 12").left(20);
    ParametriTabella p = parametri({1, 2, 12});
    p.iniziale = 1;
    p.ultimoStorico = 4600;
    for (qint64 pezzo : {qint64{100}, qint64{43 * 4096 + 1}, qint64{1} << 30}) {
        LetturaAPezzi d(f, pezzo);
        const TabellaCombinazione t = costruisciTabella(d, p);
        std::vector<int> storici;
        for (const RigaTabella &r : t.righe)
            storici.push_back(r.storico);
        EXPECT_EQ(storici, attesi) << pezzo;
        EXPECT_EQ(t.ritardoAttuale, 4600 - attesi.back()) << pezzo;
        ASSERT_TRUE(t.statistiche[11].has_value());
        EXPECT_EQ(t.statistiche[11]->frequenza, static_cast<int>(attesi.size())) << pezzo;
    }
}

TEST(TabellaCombinazione, IntervalliRitardoEStatistichePerRuota)
{
    const TabellaCombinazione t = costruisciTabella(fileProva(), parametri({1, 5, 11, 12}));
    // From S - 1 = 3889: 5 draws before 3895; the NAZIONALE record lifts the
    // previous draw to 3897, so 3898 is at gap 0; the ambetto run goes back: 0.
    std::vector<std::pair<int, int>> righe;
    for (const RigaTabella &r : t.righe)
        righe.emplace_back(r.storico, r.gap);
    EXPECT_EQ(righe, (std::vector<std::pair<int, int>>{{3895, 5}, {3898, 0}, {3900, 1}, {3895, 0}}));
    EXPECT_EQ(t.ritardoAttuale, 3910 - 3895);
    EXPECT_EQ(t.righe[2].tipo, QStringLiteral("Terno   "));

    auto figure = [&](int w) {
        const auto &s = t.statistiche[static_cast<std::size_t>(w - 1)];
        return s ? std::vector<int>{s->frequenza, s->ritardo, s->ritardoStorico, s->differenza()} : std::vector<int>{};
    };
    EXPECT_EQ(figure(1), (std::vector<int>{3, 15, 5, 10}));     // gaps 5, 4, and -6 ignored
    EXPECT_EQ(figure(11), (std::vector<int>{1, 12, 0, 12}));    // counted from 3897
    EXPECT_EQ(figure(5), (std::vector<int>{0, 3910, 0, 3910})); // never out
    EXPECT_EQ(figure(12), (std::vector<int>{4, 15, 5, 10}));    // every wheel, no NAZIONALE rule
    EXPECT_TRUE(figure(2).empty());

    // The all-wheels table without NAZIONALE leaves its row empty even when searched.
    const TabellaCombinazione senza = costruisciTabella(fileProva(), parametri({1, 11, 12}, 12, 1));
    EXPECT_FALSE(senza.statistiche[10].has_value());
    EXPECT_TRUE(senza.statistiche[0].has_value());
}

TEST(TabellaCombinazione, NazionaleDallaPrimaEstrazione)
{
    // A NAZIONALE sortita in 3897 has gap 0, and so has one in 3898 with none before.
    ParametriTabella p = parametri({11});
    p.iniziale = 1;
    for (int s : {3897, 3898}) {
        const TabellaCombinazione t = costruisciTabella(sortita(11, s, "Ambo", " 05 12"), p);
        ASSERT_EQ(t.righe.size(), 1u);
        EXPECT_EQ(t.righe[0].gap, 0) << s;
        EXPECT_EQ(t.statistiche[10]->ritardoStorico, 0) << s;
    }
}

TEST(TabellaCombinazione, CelleEFileDellaTabella)
{
    const ParametriTabella p = parametri({1});
    const TabellaCombinazione t = costruisciTabella(fileProva(), p);
    EXPECT_EQ(celleRiga(t.righe[0], p.combinazione),
              (QStringList{"1", "BARI           ", "  96 01/02/1990 3895", "Ambo    ", " 05 12         ", " 5"}));
    EXPECT_EQ(celleRitardo(15), (QStringList{"0", "", "", "", "Ritardo attuale:", " 15  "}));

    const QByteArray f = codificaTabella(t, p.combinazione);
    ASSERT_EQ(f.size(), 61 * (4 + 1));
    QByteArray primo;
    primo += '\x01';
    primo += '\0';
    primo += "BARI             96";
    primo += "01/02/1990 3895Ambo     05 12         ";
    primo += '\x05';
    primo += '\0';
    EXPECT_EQ(f.left(61), primo);
    const auto righe = leggiTabella(f + "xyz"); // a piece shorter than a record is left out
    ASSERT_EQ(righe.size(), 5u);
    EXPECT_EQ(celleFile(righe[0]), celleRiga(t.righe[0], p.combinazione));
    EXPECT_EQ(celleFile(righe[4]),
              (QStringList{"0", "               ", "                    ", "        ", "Ritardo attuale", " 15"}));
    EXPECT_EQ(ruotaDaNome(righe[0].ruota), 1);
    EXPECT_EQ(ruotaDaNome(QString::fromLatin1(righe[4].ruota)), 0);
    EXPECT_EQ(ruotaDaNome(nomeRuota15(11)), 11);
}

TEST(TabellaCombinazione, FileDelleSortiteDanneggiato)
{
    // A wheel outside 1..11 and a cut last record are no sortite; a record
    // whose numbers are not " dd" groups matches nothing.
    const QByteArray f = sortita(0, 3891, "Ambo", " 05 12") + sortita(99, 3892, "Ambo", " 05 12") +
                         sortita(1, 3893, "Ambo", "5 12") + sortita(2, 3894, "Ambo", " 05 12") +
                         sortita(3, 3895, "Ambo", " 05 12").left(30);
    const TabellaCombinazione t = costruisciTabella(f, parametri({1, 2, 3}));
    ASSERT_EQ(t.righe.size(), 1u);
    EXPECT_EQ(t.righe[0].ruota, 2);
    EXPECT_EQ(t.ritardoAttuale, 3910 - 3894);
    // The separator line of the list is no combination.
    ParametriTabella p = parametri({1});
    p.combinazione = QStringLiteral("----- AMBETTI: ------");
    EXPECT_TRUE(costruisciTabella(fileProva(), p).righe.empty());
    EXPECT_TRUE(costruisciTabella(QByteArray(), parametri({1})).righe.empty());
}
