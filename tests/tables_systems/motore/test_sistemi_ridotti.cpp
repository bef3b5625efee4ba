// The shipped reduced systems: laid out as the program folder gets them, then
// read back from the bytes of the files with none of the program's readers,
// and every guarantee checked by counting the groups of each system directly.

#include "support/Fixture.h"
#include "tables_systems/motore/IntegritaSistema.h"
#include "tables_systems/motore/Sistemi.h"
#include "tables_systems/motore/SistemiRidotti.h"

#include <QFile>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <tuple>

using namespace karvel;
using namespace karvel::test;

namespace
{

int i16(const QByteArray &b, int k)
{
    return static_cast<int16_t>(static_cast<uint8_t>(b[k]) | (static_cast<uint8_t>(b[k + 1]) << 8));
}

QByteArray datiSpediti()
{
    QFile f(QStringLiteral(KARVEL_SOURCE_DIR "/data/SistemiRidotti.Txt"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(SistemiRidotti, OgniGaranziaSpeditaRegge)
{
    const auto sistemi = leggiSistemiRidotti(datiSpediti());
    ASSERT_TRUE(sistemi);
    ASSERT_FALSE(sistemi->empty());
    CartellaTemporanea t;
    ASSERT_TRUE(scriviSistemiRidotti(t.cartella(), *sistemi, false));

    const QByteArray indice = t.leggi(QStringLiteral("Karvel08.Dat"));
    ASSERT_EQ(indice.size(), 46 * static_cast<qsizetype>(sistemi->size()));
    QSet<QByteArray> titoli;
    std::set<std::tuple<int, int, int>> tipi;
    for (int id = 1; id <= static_cast<int>(sistemi->size()); ++id) {
        const QByteArray r = indice.mid(46 * (id - 1), 46);
        ASSERT_EQ(i16(r, 0), id);
        const QByteArray titolo = r.mid(2, 30);
        EXPECT_FALSE(titoli.contains(titolo.trimmed())) << titolo.constData();
        titoli.insert(titolo.trimmed());
        const int tipo = i16(r, 34);
        const int garanzia = r.mid(36, 4).trimmed().toInt();
        const int n = i16(r, 40);
        const int s = i16(r, 42);
        EXPECT_EQ(r.mid(36, 4), QByteArray(" ") + QByteArray::number(garanzia) + "  ");
        EXPECT_EQ(
            titolo,
            QStringLiteral(" %1 Numeri in %2 %3").arg(n).arg(s).arg(nomeTipoCombinazione(tipo)).toLatin1().leftJustified(30));
        EXPECT_EQ(i16(r, 44), 0);
        tipi.insert({n, tipo, garanzia});

        // The sequences: s records of `tipo` positions in 1..n, two digits each, blanks after.
        const QByteArray sis = t.leggi(QStringLiteral("Karvel%1.Sis").arg(id));
        ASSERT_EQ(sis.size(), 22 * s) << id;
        std::vector<uint32_t> maschere;
        std::vector<std::vector<int>> sequenze;
        for (int q = 0; q < s; ++q) {
            const QByteArray rec = sis.mid(22 * q, 22);
            EXPECT_EQ(i16(rec, 0), q + 1);
            uint32_t m = 0;
            std::vector<int> seq;
            for (int c = 0; c < tipo; ++c) {
                const int p = rec.mid(2 + 2 * c, 2).toInt();
                ASSERT_TRUE(p >= 1 && p <= n) << id;
                ASSERT_FALSE(m & (1u << p)) << id;
                m |= 1u << p;
                seq.push_back(p);
            }
            EXPECT_EQ(rec.mid(2 + 2 * tipo), QByteArray(20 - 2 * tipo, ' '));
            maschere.push_back(m);
            sequenze.push_back(seq);
        }
        // Every group of `garanzia` positions inside some sequence.
        ASSERT_TRUE(garanzia == 2 || garanzia == 3);
        int scoperti = 0;
        for (int a = 1; a <= n; ++a)
            for (int b = a + 1; b <= n; ++b) {
                if (garanzia == 2) {
                    const uint32_t g = (1u << a) | (1u << b);
                    scoperti += std::none_of(maschere.begin(), maschere.end(), [&](uint32_t m) { return (m & g) == g; });
                    continue;
                }
                for (int c = b + 1; c <= n; ++c) {
                    const uint32_t g = (1u << a) | (1u << b) | (1u << c);
                    scoperti += std::none_of(maschere.begin(), maschere.end(), [&](uint32_t m) { return (m & g) == g; });
                }
            }
        EXPECT_EQ(scoperti, 0) << titolo.constData();
        // And the program's own integrity test agrees.
        EXPECT_TRUE(verificaIntegrita(n, garanzia, sequenze).integro) << titolo.constData();
        // The notes name the guarantee.
        EXPECT_TRUE(t.leggi(QStringLiteral("Karvel%1.Txt").arg(id)).contains(garanzia == 2 ? "garanzia ambo" : "garanzia terno"));
    }
    // Ambo in terzine, quartine and cinquine and terno in quartine and cinquine, for 6 to 20 numbers.
    for (int n = 6; n <= 20; ++n)
        for (auto [tipo, garanzia] : {std::pair{3, 2}, {4, 2}, {5, 2}, {4, 3}, {5, 3}})
            EXPECT_TRUE(tipi.count({n, tipo, garanzia})) << n << " " << tipo << " " << garanzia;
}

TEST(SistemiRidotti, TestoMalformatoRifiutato)
{
    const char *casi[] = {
        "sistema 6 3 2 2\n01 02 03\nfine\n", // fewer sequences than announced
        "sistema 6 3 2 1\n01 02 07\nfine\n", // a position past N
        "sistema 6 3 2 1\n01 02\nfine\n",    // a short sequence
        "sistema 6 3 2 1\n01 02 03\n",       // no end
        "sistemi 6 3 2 1\n01 02 03\nfine\n", // not a header
        "sistema 6 3 2 1\n01 02 xx\nfine\n", // not a number
    };
    for (const char *c : casi)
        EXPECT_FALSE(leggiSistemiRidotti(c)) << c;
    const auto uno = leggiSistemiRidotti("# commento\nsistema 4 3 2 3\n01 02 03\n01 02 04\n03 04 01\nfine\n");
    ASSERT_TRUE(uno);
    ASSERT_EQ(uno->size(), 1u);
    EXPECT_EQ((*uno)[0].sequenze[2], (std::vector<int>{3, 4, 1}));
}
