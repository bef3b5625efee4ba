// The whole OMBRA CICLICA run on the real archive: it hands the OMBRA search
// the pair of wheels, the monthly draw, the months and 9 colpi, and replays
// every case the search lists. The valid cases, the ambate and the winning
// quartine are counted here from the text lines of the archive.

#include "core/ArchivioTesto.h"
#include "core/ValoreNumerico.h"
#include "methods/ArchiviMetodi.h"
#include "methods/ombra/motore/RicercaOmbra.h"
#include "methods/ombra_ciclica/motore/OmbraCiclica.h"
#include "support/Fixture.h"

#include <gtest/gtest.h>

using namespace karvel;

namespace
{

struct Conteggio {
    int valide = 0, nonValide = 0, ambate = 0, vinte = 0;
};

// The count of the statistics tab, from the text lines, for the cases and shadow pairs of a search.
Conteggio conta(const std::vector<test::RigaTesto> &righe, int a, int b, const QStringList &coppie, const QStringList &casi)
{
    const auto radice = [](int n) { return 1 + (n - 1) % 9; };
    // Digit reversal of t = xy with digits 1..9, or of a single digit.
    const auto rovescio = [](int t) {
        if (t < 10)
            return 10 * t;
        const int x = t / 10, y = t % 10;
        return x == y ? 10 * x + 9 : y == 9 ? 11 * x : 10 * y + x;
    };
    const auto numero = [&](int s, int w, int p) {
        return s >= 1 && s <= static_cast<int>(righe.size()) ? righe[static_cast<std::size_t>(s - 1)].numero(w, p) : 0;
    };
    Conteggio c;
    for (const QString &caso : casi) {
        const int s = caso.mid(4, 5).trimmed().toInt();
        int t = 10 * radice(numero(s, a, 4)) + radice(numero(s, b, 4));
        if (t > 90)
            t -= 90;
        const QString primo = QStringLiteral("%1").arg(t, 3);
        bool valida = true;
        for (const QString &coppia : coppie)
            valida = valida && !coppia.left(10).contains(primo);
        if (!valida) {
            ++c.nonValide;
            continue;
        }
        ++c.valide;
        const int v = rovescio(t);
        for (int w : {a, b})
            for (int j = s + 1; j <= s + 12; ++j)
                for (int p = 1; p <= 5; ++p)
                    c.ambate += numero(j, w, p) != 0 && (numero(j, w, p) == t || numero(j, w, p) == v);
        for (const QString &coppia : coppie) {
            const int q[4] = {coppia.left(3).trimmed().toInt(), coppia.mid(7, 3).trimmed().toInt(), t, v};
            for (int j = s + 1; j <= s + 12; ++j)
                for (int w : {a, b}) {
                    int h = 0;
                    for (int p = 1; p <= 5; ++p)
                        for (int x : q)
                            h += numero(j, w, p) != 0 && numero(j, w, p) == x;
                    c.vinte += h >= 2;
                }
        }
    }
    return c;
}

} // namespace

TEST(OmbraCiclicaArchivioReale, CasiDellaRicercaOmbraEConteggi)
{
    const LetturaArchivioTesto lettura = leggiArchivioTesto(test::archivioReale());
    ASSERT_TRUE(lettura.ok());
    const std::vector<test::RigaTesto> righe = test::righeDalTesto(test::archivioReale());
    ASSERT_EQ(righe.size(), lettura.archivio.size());
    const int N = static_cast<int>(lettura.archivio.size());

    struct Caso {
        int coppia, estrazione;
        const char *mesi;
    };
    for (const Caso &k : {Caso{1, 1, "60"}, Caso{3, 2, "  36"}, Caso{5, 18, "96"}}) {
        ParametriCiclica p;
        p.coppiaRuote = k.coppia;
        p.estrazioneScelta = k.estrazione;
        p.testoMesi = QLatin1String(k.mesi);
        p.mesi = valoreNumerico(p.testoMesi);
        int avanzamenti = 0, massimo = 0;
        AvanzamentoFunzioni passi([&](int, int m) {
            ++avanzamenti;
            massimo = m;
        });
        const RisultatoCiclica r = EseguiCiclica(p, lettura.archivio, passi);
        ASSERT_TRUE(r.completata) << k.coppia;
        const int mesi = QString::fromLatin1(k.mesi).trimmed().toInt();
        EXPECT_EQ(massimo, mesi + 1);
        EXPECT_GT(avanzamenti, 0);

        const RisultatoOmbra ombra =
            eseguiRicercaOmbra(lettura.archivio, parametriOmbra(mesi, k.estrazione, 2 * k.coppia - 1, 2 * k.coppia, 9, N));
        EXPECT_EQ(r.coppieOmbra, ombra.coppie.mid(0, 5));
        EXPECT_EQ(r.casiOmbra, ombra.casiRecenti);
        ASSERT_FALSE(r.casiOmbra.isEmpty());

        const Conteggio c = conta(righe, 2 * k.coppia - 1, 2 * k.coppia, r.coppieOmbra, r.casiOmbra);
        const QStringList &g = r.schede[2];
        EXPECT_EQ(g[0], QStringLiteral("Analisi del metodo OMBRA CICLICA nel corso degli ultimi ") + QLatin1String(k.mesi) +
                            QStringLiteral(" mesi:"));
        EXPECT_EQ(g[1], QStringLiteral("Casistiche valide    : ") + QString::number(c.valide));
        EXPECT_EQ(g[2], QStringLiteral("Casistiche non valide: ") + QString::number(c.nonValide));
        EXPECT_EQ(g[5], QStringLiteral("Ambate estratte: ") + QString::number(c.ambate));
        EXPECT_EQ(g[7], QStringLiteral("Casistiche con esito positivo: ") + QString::number(c.vinte));
    }
}

// Parameters the run cannot use: a notice (for the months the OMBRA search's), nothing replayed.
TEST(OmbraCiclicaArchivioReale, MesiNonValidi)
{
    const Estrazioni a = test::archivioSintetico(300);
    for (const char *mesi : {"0", "", "abc", "9999"}) {
        ParametriCiclica p;
        p.testoMesi = QLatin1String(mesi);
        p.mesi = valoreNumerico(p.testoMesi);
        const RisultatoCiclica r = EseguiCiclica(p, a);
        EXPECT_FALSE(r.completata) << mesi;
        EXPECT_FALSE(r.avviso.join(QString()).isEmpty()) << mesi;
        EXPECT_TRUE(r.giocate.isEmpty());
        EXPECT_TRUE(r.schede[2].isEmpty());
    }
    EXPECT_FALSE(EseguiCiclica({}, Estrazioni{}).completata);
    // A pair of wheels or a monthly draw out of range reads no wheel at all.
    for (const auto &[coppia, estrazione] : {std::pair{0, 1}, std::pair{6, 1}, std::pair{1, 0}, std::pair{1, 19}}) {
        ParametriCiclica p;
        p.coppiaRuote = coppia;
        p.estrazioneScelta = estrazione;
        const RisultatoCiclica r = EseguiCiclica(p, a);
        EXPECT_FALSE(r.completata) << coppia << " " << estrazione;
        EXPECT_EQ(r.avviso.size(), 3);
    }
}
