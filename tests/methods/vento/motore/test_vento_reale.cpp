// The VEnTO search at its defaults (60 months, 18 colpi) on the real archive,
// against a count made here from the text lines of the archive with none of
// the program's code: the cases, their classes, the ambata occurrences and
// the five numbers of every case.

#include "core/ArchivioTesto.h"
#include "methods/ArchiviMetodi.h"
#include "methods/vento/motore/CorsaVento.h"
#include "methods/vento/motore/Vento.h"
#include "support/Fixture.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace karvel;

TEST(VentoArchivioReale, CasiClassiEPrevisioniComeIlConteggio)
{
    const std::vector<test::EstrazioneTesto> righe = test::estrazioniDaTesto(test::archivioReale());
    const int N = static_cast<int>(righe.size());
    ASSERT_GT(N, 7000);
    const int M = 60, C = 18;
    const auto numero = [&](int s, int w, int p) { return righe[static_cast<std::size_t>(s - 1)].numero(w, p); };
    const auto mese = [&](int s) { return righe[static_cast<std::size_t>(s - 1)].data.mid(3, 2).toInt(); };

    // The first draw of each run of draws sharing a month number; the period
    // runs from the first draw of the 60th run from the end to the last draw.
    std::vector<int> inizi;
    for (int s = 1; s <= N; ++s)
        if (s == 1 || mese(s) != mese(s - 1))
            inizi.push_back(s);
    const int primo = inizi[inizi.size() - M];

    struct Atteso {
        int storico, a1, a2;
    };
    const auto rovescio = [](int d) {
        const int decine = d / 10, unita = d % 10;
        if (decine == 0)
            return d * 10;
        if (decine == unita)
            return decine * 10 + 9;
        return unita * 10 + decine;
    };
    std::vector<Atteso> casi;
    std::vector<int> classe[3];
    int sortite = 0;
    for (int d = primo; d <= N; ++d) {
        const int t = numero(d, 9, 4), v = numero(d, 10, 4);
        if (t <= v)
            continue;
        int x = 2 * (t - v);
        if (x > 90)
            x -= 90;
        const int y = rovescio(x);
        casi.push_back({d, std::min(x, y), std::max(x, y)});
        int uscite = 0;
        for (int j = d + 1; j <= std::min(d + C, N); ++j)
            for (int w = 9; w <= 10; ++w)
                for (int p = 1; p <= 5; ++p)
                    uscite += numero(j, w, p) == x || numero(j, w, p) == y;
        sortite += uscite;
        classe[uscite > 0 ? 2 : d > N - C ? 0 : 1].push_back(d);
    }
    ASSERT_GT(casi.size(), 300u);
    ASSERT_FALSE(classe[0].empty());

    const LetturaArchivioTesto lettura = leggiArchivioTesto(test::archivioReale());
    ASSERT_TRUE(lettura.ok());
    const IndiceMesi indice = costruisciIndiceMesi(lettura.archivio);
    const vento::ParametriVento parametri{M, C};
    ASSERT_EQ(vento::controllaParametriVento(parametri, lettura.archivio, indice).avvio, vento::AvvioVento::Esegui);
    const vento::RicercaVento r = vento::cercaVento(parametri, lettura.archivio, indice);

    EXPECT_EQ(r.periodo.primo, primo);
    EXPECT_EQ(r.periodo.ultimo, N);
    ASSERT_EQ(r.casi.size(), casi.size());
    for (int k = 0; k < 3; ++k) {
        std::vector<int> s;
        for (const vento::CasoVento &c : r.classi[static_cast<std::size_t>(k)])
            s.push_back(c.storico);
        EXPECT_EQ(s, classe[k]) << "classe " << k;
    }
    EXPECT_EQ(static_cast<int>(r.sortite.size()), sortite);

    // The five numbers of every case: the ambate, then the 3rd to 5th of the
    // numbers ranked by how often they came with an ambata on TORINO or
    // VENEZIA in the period (equal counts by ascending number).
    const vento::SincroniPeriodo sincroni(lettura.archivio, r.periodo);
    for (std::size_t k = 0; k < casi.size(); ++k) {
        const Atteso &c = casi[k];
        ASSERT_EQ(r.casi[k].storico, c.storico);
        std::array<int, 91> conta{};
        for (int w = 9; w <= 10; ++w)
            for (int d = primo; d <= N; ++d)
                for (int p = 1; p <= 5; ++p)
                    if (numero(d, w, p) == c.a1 || numero(d, w, p) == c.a2)
                        for (int q = 1; q <= 5; ++q)
                            ++conta[static_cast<std::size_t>(numero(d, w, q))];
        std::vector<std::pair<int, int>> classifica; // (-count, number)
        for (int n = 1; n <= 90; ++n)
            classifica.emplace_back(-conta[static_cast<std::size_t>(n)], n);
        std::sort(classifica.begin(), classifica.end());
        const std::array<int, 5> attesi = {c.a1, c.a2, classifica[2].second, classifica[3].second, classifica[4].second};
        ASSERT_EQ(vento::previsioneVento(r.casi[k], sincroni).numeri, attesi) << "caso " << c.storico;
    }

    // The same run on the shared method run: its lists and counts are the count's.
    const vento::MetodoVento metodo;
    ParametriCorsa pc;
    pc.mesi = M;
    pc.colpi = C;
    const RisultatoCorsa corsa = eseguiCorsa(metodo, pc, lettura.archivio, indice);
    ASSERT_TRUE(corsa.completata);
    ASSERT_EQ(corsa.casi.size(), static_cast<qsizetype>(casi.size()));
    EXPECT_EQ(corsa.ambateSortite.size(), sortite);
    const QStringList *elenchi[3] = {&corsa.casiInGioco, &corsa.casiNegativi, &corsa.casiPositivi};
    const QStringList *blocchi[3] = {&corsa.gioco, &corsa.bloccoNegativi, &corsa.bloccoPositivi};
    for (int k = 0; k < 3; ++k) {
        std::vector<int> s;
        for (const QString &riga : *elenchi[k])
            s.insert(s.begin(), riga.left(5).trimmed().toInt());
        EXPECT_EQ(s, classe[k]) << "classe " << k;
        EXPECT_EQ(blocchi[k]->filter(QStringLiteral("Previsione n°")).size(), static_cast<qsizetype>(classe[k].size()));
    }
    EXPECT_EQ(corsa.generale[3], QStringLiteral("Previsioni totali           : %1").arg(casi.size()));
    EXPECT_EQ(corsa.generale[4], QStringLiteral("Previsioni in corso         : %1").arg(classe[0].size()));
    EXPECT_EQ(
        corsa.generale[6],
        QStringLiteral("Casi con ambata non sortita : %1 su %2").arg(classe[1].size()).arg(classe[1].size() + classe[2].size()));
    // Every ambata line of the report is one occurrence of the count.
    qsizetype semplici = 0;
    for (const QStringList *b : blocchi)
        semplici += b->filter(QStringLiteral("Ambata semplice   :")).size();
    EXPECT_EQ(semplici, sortite);
}
