// The DETERMINATA DIABOLICA run at its defaults (60 months, 25 colpi) on the
// real archive, against a count made here from the text lines of the archive
// with none of the program's code: the cases in play, the closed cases and
// the number of cases.

#include "core/ArchivioTesto.h"
#include "methods/ArchiviMetodi.h"
#include "methods/determinata_diabolica/motore/OmbraDD.h"
#include "support/Fixture.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace karvel;

namespace
{

QString destra(int x, int w)
{
    return QStringLiteral("%1").arg(x, w);
}

} // namespace

TEST(OmbraDDArchivioReale, CasiInGiocoEChiusiComeIlConteggio)
{
    const std::vector<test::RigaTesto> righe = test::righeDalTesto(test::archivioReale());
    const int N = static_cast<int>(righe.size());
    ASSERT_GT(N, 7000);
    const int M = 60, C = 25;

    // The first draw of each run of draws sharing a month number; the period
    // starts at the first draw of the 60th run from the end.
    std::vector<int> inizi;
    for (int s = 1; s <= N; ++s)
        if (s == 1 || righe[static_cast<std::size_t>(s - 1)].mese != righe[static_cast<std::size_t>(s - 2)].mese)
            inizi.push_back(s);
    const int primo = inizi[inizi.size() - M];

    const auto numero = [&](int s, int w, int p) { return righe[static_cast<std::size_t>(s - 1)].numero(w, p); };
    const auto radice = [](int n) { return 1 + (n - 1) % 9; };
    QStringList inGioco;
    int casi = 0, positivi = 0, negativi = 0;
    for (int d = primo; d <= N; ++d)
        for (int w = 1; w <= 11; ++w)
            for (int p = 1; p <= 4; ++p)
                for (int q = p + 1; q <= 5; ++q) {
                    const int f = numero(d, w, p), g = numero(d, w, q);
                    if (f + g != 91)
                        continue;
                    ++casi;
                    int a = 10 * radice(f) + radice(g);
                    if (a > 90)
                        a -= 90;
                    // The pairs of the figures summing to 10: 19-11, 28-82, 37-73, 46-64, 55-59, 1-10.
                    const int b = a == 1 ? 10 : a == 19 ? 11 : a == 55 ? 59 : (a % 10) * 10 + a / 10;
                    const int a1 = std::min(a, b), a2 = std::max(a, b);
                    bool uscita = false;
                    for (int j = d + 1; j <= std::min(d + C, N) && !uscita; ++j)
                        for (int s = 1; s <= 5; ++s)
                            uscita = uscita || numero(j, w, s) == a1 || numero(j, w, s) == a2;
                    if (uscita)
                        ++positivi;
                    else if (d > N - C)
                        inGioco << destra(d, 4) + destra(w, 4) + destra(a1, 3) + QStringLiteral(" -") + destra(a2, 3) +
                                       destra(p, 3) + QStringLiteral(" e") + destra(q, 3);
                    else
                        ++negativi;
                }
    ASSERT_FALSE(inGioco.isEmpty());

    const LetturaArchivioTesto lettura = leggiArchivioTesto(test::archivioReale());
    ASSERT_TRUE(lettura.ok());
    const IndiceMesi indice = costruisciIndiceMesi(lettura.archivio);
    ParametriCorsa parametri;
    parametri.mesi = M;
    parametri.colpi = C;
    const OmbraDeterminataDiabolica metodo;
    ASSERT_FALSE(controllaCorsa(parametri, lettura.archivio, indice, metodo.formato().mesiMinimi).has_value());
    const RisultatoCorsa r = eseguiCorsa(metodo, parametri, lettura.archivio, indice);

    EXPECT_EQ(r.casiInGioco, inGioco);
    EXPECT_EQ(r.casi.size(), casi);
    EXPECT_EQ(r.casiPositivi.size(), positivi);
    EXPECT_EQ(r.casiNegativi.size(), negativi);
    EXPECT_TRUE(r.generale.contains(QStringLiteral("Previsioni in corso         : ") + QString::number(inGioco.size())));
    EXPECT_TRUE(r.generale.contains(QStringLiteral("Casi con ambata non sortita : ") + QString::number(negativi) +
                                    QStringLiteral(" su ") + QString::number(positivi + negativi)));
    // Every in-play case has its block in the play list.
    EXPECT_EQ(r.gioco.filter(QRegularExpression(QStringLiteral("^Previsione n°"))).size(), inGioco.size());
}
