// The default OMBRA search on the real archive against a count made here from
// the lines of data/Archivio.Txt: months, cases, every rule's wins, the
// lowered threshold, the candidate pairs and their scores, by plain loops.

#include "FixtureOmbra.h"
#include "core/ArchivioTesto.h"
#include "methods/ArchiviMetodi.h"
#include "methods/ombra/motore/RicercaOmbra.h"

#include <QList>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <map>

namespace karvel
{
namespace
{

// Element k is the draw of storico k + 1: its month and its 55 numbers, read from the text lines.
std::vector<test::RigaTesto> righeArchivio()
{
    return test::righeDalTesto(test::archivioReale());
}

int partnerDi(int n)
{
    const int a = n / 10, b = n % 10;
    if (n < 10)
        return n * 10;
    if (b == 0)
        return a;
    if (b == 9)
        return a * 10 + a;
    if (a == b)
        return a * 10 + 9;
    return b * 10 + a;
}

TEST(OmbraArchivioReale, CinqueCoppieDellaRicercaPredefinita)
{
    const std::vector<test::RigaTesto> righe = righeArchivio();
    const int totale = static_cast<int>(righe.size());
    ASSERT_GT(totale, 7000);
    // First draw of every month (a month is a run of draws with one month number).
    std::vector<int> primaDelMese;
    for (int s = 1; s <= totale; ++s)
        if (s == 1 || righe[static_cast<std::size_t>(s - 1)].mese != righe[static_cast<std::size_t>(s - 2)].mese)
            primaDelMese.push_back(s);
    // The last 60 months give the cases; the newest (the current month's first draw) never wins.
    const std::vector<int> casi(primaDelMese.end() - 60, primaDelMese.end());
    const std::array<int, 2> ruote{1, 2}; // BARI, CAGLIARI
    const int colpi = 9;
    auto uscito = [&](int caso, int numero) {
        for (int d = caso + 1; d <= std::min(caso + colpi, totale); ++d)
            for (int w : ruote)
                for (int p = 0; p < 5; ++p)
                    if (righe[static_cast<std::size_t>(d - 1)].numeri[static_cast<std::size_t>(5 * (w - 1) + p)] == numero)
                        return true;
        return false;
    };
    auto ombra = [&](int caso, int w, int p, int i) {
        int n = righe[static_cast<std::size_t>(caso - 1)].numeri[static_cast<std::size_t>(5 * (w - 1) + p - 1)] + i;
        return n > 90 ? n - 90 : n;
    };
    auto vince = [&](int caso, int n) { return uscito(caso, n) || uscito(caso, partnerDi(n)); };

    struct Regola {
        int w, p, i, vinti;
    };
    std::vector<Regola> regole;
    for (int w = 1; w <= 11; ++w)
        for (int p = 1; p <= 5; ++p)
            for (int i = 1; i <= 90; ++i) {
                int vinti = 0;
                for (std::size_t c = 0; c + 1 < casi.size(); ++c)
                    vinti += vince(casi[c], ombra(casi[c], w, p, i)) ? 1 : 0;
                regole.push_back({w, p, i, vinti});
            }
    auto sopra = [&](int soglia) {
        return std::count_if(regole.begin(), regole.end(), [&](const Regola &r) { return r.vinti >= soglia; });
    };
    int soglia = 59;
    if (sopra(soglia) < 5)
        while (sopra(soglia) < 6)
            --soglia;

    // Candidate pairs in rule order, scored over the 59 cases before the newest.
    struct Coppia {
        int a, b, punti;
    };
    std::vector<Coppia> coppie;
    for (const Regola &r : regole) {
        if (r.vinti < soglia)
            continue;
        const int n = ombra(casi.back(), r.w, r.p, r.i);
        int punti = 0;
        for (std::size_t c = 0; c + 1 < casi.size(); ++c)
            punti += (uscito(casi[c], n) || uscito(casi[c], partnerDi(n))) ? 1 : 0;
        coppie.push_back({std::min(n, partnerDi(n)), std::max(n, partnerDi(n)), punti});
    }
    std::stable_sort(coppie.begin(), coppie.end(), [](const Coppia &x, const Coppia &y) { return x.punti > y.punti; });
    QStringList attese;
    for (const Coppia &c : coppie) {
        const QString riga = QStringLiteral("%1  - %2%3 volte su 59").arg(c.a, 3).arg(c.b, 3).arg(c.punti, 3);
        if (!std::any_of(attese.begin(), attese.end(), [&](const QString &x) { return x.left(3) == riga.left(3); }))
            attese << riga;
    }
    ASSERT_GE(attese.size(), 5);

    const Estrazioni archivio = leggiArchivioTesto(test::archivioReale()).archivio;
    ASSERT_EQ(static_cast<int>(archivio.size()), totale);
    std::vector<std::pair<int, int>> avanzamento;
    AvanzamentoFunzioni passi([&](int v, int m) { avanzamento.emplace_back(v, m); });
    const RisultatoOmbra r = eseguiRicercaOmbra(archivio, test::parametriProva(archivio, 60, QStringLiteral("  9")), passi);
    ASSERT_EQ(r.esito, StatoRicercaOmbra::Completata);
    EXPECT_EQ(r.casi.size(), 60);
    EXPECT_EQ(r.soglia.left(3).trimmed().toInt(), soglia);
    EXPECT_EQ(r.righeRisultato.size(), sopra(soglia));
    EXPECT_EQ(r.coppie.mid(0, 5), attese.mid(0, 5));
    EXPECT_EQ(r.coppie, attese);
    EXPECT_EQ(avanzamento.back(), std::make_pair(61, 61));
    for (int w = 0; w < 5; ++w)
        EXPECT_EQ(r.giocata[2 * w], QStringLiteral("Ambate: ") + attese[w].left(11));
}

// "Ultima" takes the last draw of each of the M months before the current
// one: on the real archive every case is followed by a draw of another month,
// and the newest case is the last draw before the current month began.
TEST(OmbraArchivioReale, UltimaEstrazioneDelMese)
{
    const std::vector<test::RigaTesto> righe = righeArchivio();
    const Estrazioni archivio = leggiArchivioTesto(test::archivioReale()).archivio;
    ParametriOmbra p = test::parametriProva(archivio, 96, QStringLiteral("  9"), EstrazioneUltima);
    const RisultatoOmbra r = eseguiRicercaOmbra(archivio, p);
    ASSERT_EQ(r.esito, StatoRicercaOmbra::Completata);
    ASSERT_EQ(r.casi.size(), 96);
    int precedente = 0;
    for (const QString &caso : r.casi) {
        const int s = caso.mid(4, 5).trimmed().toInt();
        ASSERT_GT(s, precedente);
        ASSERT_LT(s, static_cast<int>(righe.size()));
        EXPECT_NE(righe[static_cast<std::size_t>(s - 1)].mese, righe[static_cast<std::size_t>(s)].mese) << caso.toStdString();
        precedente = s;
    }
    int inizioMese = static_cast<int>(righe.size());
    while (righe[static_cast<std::size_t>(inizioMese - 2)].mese == righe.back().mese)
        --inizioMese;
    EXPECT_EQ(precedente, inizioMese - 1);
    EXPECT_GE(r.coppie.size(), 5);

    // No month of the last eight years holds a 17th draw: no case at all.
    p.estrazioneScelta = 17;
    EXPECT_EQ(eseguiRicercaOmbra(archivio, p).esito, StatoRicercaOmbra::Interrotta);
}

} // namespace
} // namespace karvel
