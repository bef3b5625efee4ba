// FANTASMA: the forecast of a month, the pair lists, the check of past months
// on a small archive written for it, and the totals of the real archive
// against a count made here from the text archive.

#include "methods/fantasma/motore/Fantasma.h"

#include "core/ArchivioTesto.h"
#include "methods/common/motore/IndiceMesi.h"
#include "support/Fixture.h"

#include <array>
#include <gtest/gtest.h>
#include <set>

namespace karvel
{
namespace
{

using test::archivioDi;
using test::Estrazione;

// Each case gives the first numbers of MILANO and NAPOLI and the three expected lines. The counted
// rule later in this file traces 35 and 47 as follows: the digit roots 8 and 2 give 82, whose
// inverse is 28. The bases 25 (35-10), 37 (47-10) and 8 (90-82) add their inverses 52, 73 and 80,
// sorted as 8 25 37 52 73 80.
TEST(PrevisioneFantasma, EsempiRigaPerRiga)
{
    const struct {
        int milano, napoli;
        QStringList righe;
    } casi[] = {
        {35,
         47,
         {"Ambate     : 82 - 28", "Abbinamenti:  8 - 25 - 37 - 52 - 73 - 80",
          "Lunghetta  : 82 - 28 -  8 - 25 - 37 - 52 - 73 - 80"}},
        {4,
         61,
         {"Ambate     : 47 - 74", "Abbinamenti: 15 - 34 - 43 - 48 - 51 - 84",
          "Lunghetta  : 47 - 74 - 15 - 34 - 43 - 48 - 51 - 84"}},
        {9,
         61,
         {"Ambate     :  7 - 70", "Abbinamenti: 15 - 38 - 51 - 83 - 88 - 89",
          "Lunghetta  :  7 - 70 - 15 - 38 - 51 - 83 - 88 - 89"}},
        {90, 17, {"Ambate     :  8 - 80", "Abbinamenti:  7 - 28 - 70 - 82", "Lunghetta  :  8 - 80 -  7 - 28 - 70 - 82"}},
        {10, 10, {"Ambate     : 11 - 19", "Abbinamenti:  9 - 77 - 79 - 90", "Lunghetta  : 11 - 19 -  9 - 77 - 79 - 90"}},
    };
    // The streamed pair names the failing case, since the loop runs every row.
    for (const auto &c : casi)
        EXPECT_EQ(RighePrevisione(previsioneFantasma(c.milano, c.napoli)), c.righe) << c.milano << " " << c.napoli;
    // 90 and 17 have roots 9 and 8, so the ambata 98 wraps to 8, with inverse 80. The bases are
    // 80, 7 and 82, plus the inverses 70 and 28. 80 drops out as equal to an ambata, leaving four
    // abbinamenti. In the same way, 10 and 10 give 11/19 with the duplicates 90, 90 and 79
    // collapsing into 9 77 79 90.
    EXPECT_EQ(previsioneFantasma(90, 17), (PrevisioneFantasma{8, 80, {7, 28, 70, 82}}));
}

// Runs every one of the 8100 pairs. Whatever the inputs, the ambate differ, there are one to six
// sorted abbinamenti in 1..90 that never repeat an ambata, and the lines keep fixed widths.
TEST(PrevisioneFantasma, OgniCoppiaDiPrimiEstratti)
{
    for (int mi = 1; mi <= 90; ++mi)
        for (int na = 1; na <= 90; ++na) {
            const PrevisioneFantasma p = previsioneFantasma(mi, na);
            ASSERT_GE(p.ambata1, 1);
            ASSERT_LE(p.ambata1, 89);
            ASSERT_NE(p.ambata1, p.ambata2);
            ASSERT_FALSE(p.abbinamenti.empty());
            ASSERT_LE(p.abbinamenti.size(), 6u);
            ASSERT_TRUE(std::is_sorted(p.abbinamenti.begin(), p.abbinamenti.end()));
            for (int x : p.abbinamenti) {
                ASSERT_GE(x, 1);
                ASSERT_LE(x, 90);
                ASSERT_NE(x, p.ambata1);
                ASSERT_NE(x, p.ambata2);
            }
            const QStringList r = RighePrevisione(p);
            ASSERT_FALSE(r[1].endsWith(QLatin1Char('-')));
            // "Lunghetta  : " plus the two ambate take 20 characters, and each abbinamento adds
            // exactly five, such as " -  8". Single digits are therefore padded to two.
            ASSERT_EQ(r[2].size(), 12 + 8 + 5 * static_cast<int>(p.abbinamenti.size()));
        }
}

// RigheCoppie lists first the ambi of the ambata with each abbinamento, marked 1. It then lists
// the ambetti, marked 0: each number of a pair joined with a neighbour, one above or below, of
// either number, leaving out the number's own neighbours.
TEST(RigheCoppie, AmbiPoiAmbettiSenzaVicini)
{
    // With 35 and 12, the neighbours are 34, 36, 11 and 13. 35 pairs only with 11 and 13, and 12
    // only with 34 and 36. Each pair is printed with the lower number first.
    EXPECT_EQ(RigheCoppie(35, {12}), QStringList({" 35 - 12 1", " 11 - 35 0", " 13 - 35 0", " 12 - 34 0", " 12 - 36 0"}));
    EXPECT_EQ(RigheCoppie(35, {37}), QStringList({" 35 - 37 1", " 35 - 38 0", " 34 - 37 0"}));
    // For 1, the lower neighbour 0 wraps to 90. The pair 1-90 counts as consecutive and is left
    // out, while 50-90 stays.
    EXPECT_EQ(RigheCoppie(1, {50}), QStringList({"  1 - 50 1", "  1 - 49 0", "  1 - 51 0", "  2 - 50 0", " 50 - 90 0"}));
    // 13-35 belongs to both abbinamenti, so it is listed twice.
    const QStringList due = RigheCoppie(35, {12, 14});
    // The ambi of all abbinamenti come before any ambetto.
    EXPECT_EQ(due.mid(0, 2), QStringList({" 35 - 12 1", " 35 - 14 1"}));
    EXPECT_EQ(due.count(" 13 - 35 0"), 2);
}

TEST(RigaMese, ColonneFisse)
{
    RecordEstrazione r;
    r.storico = 6221;
    r.data = "05/05/2020";
    const QString riga = RigaMese(7, r);
    // The month number is right-aligned in three characters, then comes a space. Month and year
    // are padded to 15 characters from column 4, and the draw number is right-aligned so that the
    // line ends at column 40. Only the month and year of the date are used.
    EXPECT_EQ(riga, QStringLiteral("  7 Maggio 2020") + QString(21, QLatin1Char(' ')) + QStringLiteral("6221"));
    EXPECT_EQ(riga.right(5), " 6221");
    EXPECT_EQ(riga.mid(4, 15), "Maggio 2020    ");
    r.data = "15/09/2020";
    EXPECT_EQ(RigaMese(60, r).mid(4, 15), "Settembre 2020 ");
    EXPECT_EQ(didascaliaMeseFantasma(r), "Sequenze valide per il mese di Settembre 2020:");
}

// January 2020: first draw MILANO 35, NAPOLI 47 (ambate 82 and 28); the second
// draw has the ambo 82-8 on MILANO and ROMA and the terno 28 25 37 on
// NAZIONALE; the third the ambetto 9-82 on MILANO. February 2020: only its first draw.
Estrazioni archivioVerifica()
{
    // Wheel 5 is MILANO, 6 NAPOLI, 8 ROMA and 11 NAZIONALE, as the expected lines below name them.
    // February opens with MILANO 4 and NAPOLI 61, which gives the forecast 47-74.
    return archivioDi({
        {"02/01/2020", {{5, {35, 40, 41, 42, 43}}, {6, {47, 60, 61, 62, 63}}}},
        {"04/01/2020",
         {{5, {82, 8, 40, 41, 42}}, {6, {43, 44, 45, 60, 61}}, {8, {8, 82, 60, 61, 62}}, {11, {28, 25, 37, 63, 64}}}},
        {"07/01/2020", {{5, {9, 82, 40, 41, 42}}, {6, {60, 61, 62, 63, 64}}}},
        {"01/02/2020", {{5, {4, 40, 41, 42, 43}}, {6, {61, 62, 63, 64, 65}}}},
    });
}

TEST(VerificaFantasma, MesiDiProva)
{
    const Estrazioni a = archivioVerifica();
    // The result holds the newest month's forecast, the months newest first, and three lists:
    // MILANO and NAPOLI, all wheels, and totals.
    const RisultatoFantasma r = eseguiFantasma(a, costruisciIndiceMesi(a));
    const QString trattini(62, QLatin1Char('-'));
    const QString esito = QStringLiteral("             >>>>>ESITO DELLE PREVISIONI:<<<<<");
    EXPECT_EQ(r.previsione[0], "Ambate     : 47 - 74");
    // Each month line ends with the number of the month's first draw: 4 for February, 1 for
    // January.
    EXPECT_EQ(r.mesi, QStringList({QStringLiteral("  1 Febbraio 2020") + QString(24, ' ') + "4",
                                   QStringLiteral("  2 Gennaio 2020") + QString(24, ' ') + "1"}));
    // The forecast of the last month in the list, January, is kept apart from the current one.
    EXPECT_EQ(r.previsioneUltimaVerifica[0], "Ambate     : 82 - 28");
    // February has no draw after its first, so every outcome is negative. In January the second
    // draw is colpo 1 and the third is colpo 2. The lunghetta is checked on MILANO, NAPOLI and
    // NAZIONALE, and the NAZIONALE terno comes from there.
    const QStringList mn = {
        trattini,
        "Previsione numero:  1 del mese di Febbraio 2020  ",
        "Ambate     : 47 - 74",
        "Abbinamenti: 15 - 34 - 43 - 48 - 51 - 84",
        "Lunghetta  : 47 - 74 - 15 - 34 - 43 - 48 - 51 - 84",
        esito,
        "Ambata: 47 non estratta.",
        "Ambata: 74 non estratta.",
        "Primo abbinamento  : 47 - 15 - 34 - 43 - 48 - 51 - 84",
        "Esito negativo",
        "Secondo abbinamento: 74 - 15 - 34 - 43 - 48 - 51 - 84",
        "Esito negativo",
        "Lunghetta  : 47 - 74 - 15 - 34 - 43 - 48 - 51 - 84",
        "Esito negativo",
        trattini,
        "Previsione numero:  2 del mese di Gennaio 2020   ",
        "Ambate     : 82 - 28",
        "Abbinamenti:  8 - 25 - 37 - 52 - 73 - 80",
        "Lunghetta  : 82 - 28 -  8 - 25 - 37 - 52 - 73 - 80",
        esito,
        "Ambata: 82 uscita su MILANO dopo 1 colpi.",
        "Ambata: 28 non estratta.",
        "Primo abbinamento  : 82 -  8 - 25 - 37 - 52 - 73 - 80",
        "Ambo   : 82 -  8 sortito su MILANO dopo 1 colpi.",
        "Ambetto:  9 - 82 sortito su MILANO dopo 2 colpi.",
        "Secondo abbinamento: 28 -  8 - 25 - 37 - 52 - 73 - 80",
        "Esito negativo",
        "Lunghetta  : 82 - 28 -  8 - 25 - 37 - 52 - 73 - 80",
        "Ambo    : 82 8 sortito su MILANO dopo 1 colpi.",
        "Terno   : 28 25 37 sortito su NAZIONALE dopo 1 colpi.",
    };
    EXPECT_EQ(r.schede[0], mn);
    // The all-wheels list has no ambata lines, no ambetti and no lunghetta, but it reports the
    // ambo 82-8 once for each wheel where it came out.
    const QStringList tutte = {
        trattini,
        "Previsione numero:  1 del mese di Febbraio 2020  ",
        "Ambate     : 47 - 74",
        "Abbinamenti: 15 - 34 - 43 - 48 - 51 - 84",
        esito,
        "Primo abbinamento  : 47 - 15 - 34 - 43 - 48 - 51 - 84",
        "Esito negativo",
        "Secondo abbinamento: 74 - 15 - 34 - 43 - 48 - 51 - 84",
        "Esito negativo",
        trattini,
        "Previsione numero:  2 del mese di Gennaio 2020   ",
        "Ambate     : 82 - 28",
        "Abbinamenti:  8 - 25 - 37 - 52 - 73 - 80",
        esito,
        "Primo abbinamento  : 82 -  8 - 25 - 37 - 52 - 73 - 80",
        "Ambo   : 82 -  8 sortito su MILANO dopo 1 colpi.",
        "Ambo   : 82 -  8 sortito su ROMA dopo 1 colpi.",
        "Secondo abbinamento: 28 -  8 - 25 - 37 - 52 - 73 - 80",
        "Esito negativo",
    };
    EXPECT_EQ(r.schede[1], tutte);
    // The totals follow from the January lines: one ambata, one ambo and one ambetto on MILANO,
    // two ambi across the wheels, and an ambo and a terno on the lunghetta.
    EXPECT_EQ(r.schede[2],
              QStringList({"Analisi del metodo FANTASMA nel corso degli ultimi 60 mesi:", "GIOCATE SU MILANO e NAPOLI",
                           "Ambate estratte                 : 1", "Ambi vincenti su abbinamenti    : 1",
                           "Ambetti vincenti su abbinamenti : 1", "GIOCATE SU TUTTE LE RUOTE:",
                           "Ambi vincenti su abbinamenti    : 2", "GIOCO LUNGHETTA SU RUOTA NAZIONALE",
                           "Ambi vincenti su lunghetta      : 1", "Terni vincenti su lunghetta     : 1",
                           "Quaderne vincenti su lunghetta  : 0", "Cinquine vincenti su lunghetta  : 0"}));
    // A second run on the same data gives the same lists: nothing carried over.
    const RisultatoFantasma r2 = eseguiFantasma(a, costruisciIndiceMesi(a));
    EXPECT_EQ(r2.schede, r.schede);
}

TEST(VerificaFantasma, ArchivioVuotoOUnaEstrazione)
{
    // An empty archive and an empty index give no forecast.
    EXPECT_TRUE(eseguiFantasma({}, {}).previsione.isEmpty());
    const Estrazioni una = archivioDi({{"07/01/1939", {{5, {35, 1, 2, 3, 4}}, {6, {47, 5, 6, 7, 8}}}}});
    // A single draw is still forecast and listed as a month, but no later draw exists to check, so
    // the totals stay zero.
    const RisultatoFantasma r = eseguiFantasma(una, costruisciIndiceMesi(una));
    EXPECT_EQ(r.previsione[0], "Ambate     : 82 - 28");
    EXPECT_EQ(r.mesi.size(), 1);
    EXPECT_EQ(r.totali, TotaliFantasma{});
    // An archive starting in March: the empty first month is listed by its first draw and checks nothing.
    const Estrazioni marzo = archivioDi({{"04/03/1939", {{5, {35, 1, 2, 3, 4}}, {6, {47, 5, 6, 7, 8}}}},
                                         {"11/03/1939", {{5, {82, 28, 2, 3, 4}}, {6, {47, 5, 6, 7, 8}}}}});
    const RisultatoFantasma m = eseguiFantasma(marzo, costruisciIndiceMesi(marzo));
    EXPECT_EQ(m.mesi.size(), 2);
    // The second March draw brings both 82 and 28 on MILANO, so both ambate count.
    EXPECT_EQ(m.totali.ambate, 2);
}

// ---- The real archive, counted from its text lines.

struct Estratto {
    // The first ten characters of the line, the date in dd/mm/yyyy form.
    QByteArray data;
    std::array<std::array<int, 5>, 12> ruote{}; // wheels 1..11
};

// Parses the text independently of leggiArchivioTesto. Only trimmed lines with '/' at positions 2
// and 5 are draws. Fields are split on '|', and field w holds the space-separated numbers of wheel
// w. Missing fields or numbers stay 0.
std::vector<Estratto> estrazioniDalTesto(const QByteArray &testo)
{
    std::vector<Estratto> out;
    for (QByteArray riga : testo.split('\n')) {
        riga = riga.trimmed();
        if (riga.size() < 10 || riga[2] != '/' || riga[5] != '/')
            continue;
        const QList<QByteArray> campi = riga.split('|');
        Estratto e;
        e.data = riga.left(10);
        for (int w = 1; w <= 11 && w < campi.size(); ++w) {
            const QList<QByteArray> n = campi[w].simplified().split(' ');
            for (int p = 0; p < 5 && p < n.size(); ++p)
                e.ruote[static_cast<std::size_t>(w)][static_cast<std::size_t>(p)] = n[p].toInt();
        }
        out.push_back(e);
    }
    return out;
}

int radice(int n)
{
    // Digit root: 35 gives 8, 47 gives 2, 90 gives 9.
    return 1 + (n - 1) % 9;
}
int inversa(int n)
{
    // Examples: 8 gives 80, 80 gives 8, 11 gives 19, 79 gives 77, 82 gives 28.
    if (n < 10)
        return 10 * n;
    const int a = n / 10, b = n % 10;
    if (b == 0)
        return a;
    if (a == b)
        return 10 * a + 9;
    if (b == 9)
        return 11 * a;
    return 10 * b + a;
}
int giro(int n)
{
    // Wraps one step past either end: 0 gives 90, 91 gives 1.
    return n < 1 ? n + 90 : (n > 90 ? n - 90 : n);
}
bool contiene(const std::array<int, 5> &r, int n)
{
    return std::find(r.begin(), r.end(), n) != r.end();
}

// Recounts the engine's totals over the last 60 months from the raw text with the helpers above,
// then compares them field by field and checks the current forecast.
TEST(VerificaFantasma, ArchivioRealeContatoAParte)
{
    const QByteArray testo = test::archivioReale();
    const std::vector<Estratto> e = estrazioniDalTesto(testo);
    // Months: runs of equal mm, as first and last index (0-based) into e.
    std::vector<std::pair<int, int>> mesi;
    // A month ends where the mm field changes from the previous draw.
    for (int i = 0; i < static_cast<int>(e.size()); ++i)
        if (i == 0 || e[static_cast<std::size_t>(i)].data.mid(3, 2) != e[static_cast<std::size_t>(i - 1)].data.mid(3, 2))
            mesi.push_back({i, i});
        else
            mesi.back().second = i;
    ASSERT_GE(mesi.size(), 60u);

    TotaliFantasma atteso;
    // Only the last 60 months are checked.
    for (std::size_t k = mesi.size() - 60; k < mesi.size(); ++k) {
        const auto [f, l] = mesi[k];
        const Estratto &primo = e[static_cast<std::size_t>(f)];
        const int mi = primo.ruote[5][0], na = primo.ruote[6][0];
        // Two roots of 9 give 99, which wraps to 9.
        int a1 = 10 * radice(mi) + radice(na);
        if (a1 > 90)
            a1 -= 90;
        const int a2 = inversa(a1);
        std::set<int> abb;
        // The three bases are MILANO-10 and NAPOLI-10 (adding 80 when that falls below 1) and 90
        // minus the first ambata. Each is taken with its inverse. The set removes duplicates and
        // the ambate, and keeps the numbers sorted.
        for (int n : {mi - 10 < 1 ? mi + 80 : mi - 10, na - 10 < 1 ? na + 80 : na - 10, 90 - a1})
            for (int m : {n, inversa(n)})
                if (m != a1 && m != a2)
                    abb.insert(m);
        std::set<int> lunghetta = abb;
        lunghetta.insert(a1);
        lunghetta.insert(a2);
        for (int a : {a1, a2}) {
            bool uscita = false;
            // The month's first draw made the forecast, so checking starts at the draw after it.
            // Each ambata counts once if it comes out on MILANO or NAPOLI in any later draw of the
            // month.
            for (int s = f + 1; s <= l && !uscita; ++s)
                uscita =
                    contiene(e[static_cast<std::size_t>(s)].ruote[5], a) || contiene(e[static_cast<std::size_t>(s)].ruote[6], a);
            atteso.ambate += uscita ? 1 : 0;
            for (int x : abb) {
                std::vector<std::pair<int, int>> ambetti;
                // Both numbers are erased from the neighbour set. Pairs differing by 1, or by 89
                // across 90 and 1, are consecutive and skipped, as in RigheCoppie.
                std::set<int> vicini = {giro(a - 1), giro(a + 1), giro(x - 1), giro(x + 1)};
                vicini.erase(a);
                vicini.erase(x);
                for (int t : {a, x})
                    for (int y : vicini)
                        if (std::abs(t - y) != 1 && std::abs(t - y) != 89)
                            ambetti.push_back({t, y});
                for (int s = f + 1; s <= l; ++s) {
                    const Estratto &d = e[static_cast<std::size_t>(s)];
                    // Wheels 1 to 10 count for all wheels, without NAZIONALE. Each draw and each
                    // wheel adds separately. MILANO and NAPOLI also feed their own ambi and the
                    // ambetti totals.
                    for (int w = 1; w <= 10; ++w) {
                        const bool mn = w == 5 || w == 6;
                        const auto &r = d.ruote[static_cast<std::size_t>(w)];
                        if (contiene(r, a) && contiene(r, x)) {
                            atteso.ambiTutte++;
                            atteso.ambiMilanoNapoli += mn ? 1 : 0;
                        }
                        if (mn)
                            for (auto [p, q] : ambetti)
                                atteso.ambettiMilanoNapoli += contiene(r, p) && contiene(r, q) ? 1 : 0;
                    }
                }
            }
        }
        for (int s = f + 1; s <= l; ++s)
            for (int w : {5, 6, 11}) {
                int m = 0;
                for (int n : e[static_cast<std::size_t>(s)].ruote[static_cast<std::size_t>(w)])
                    m += lunghetta.count(n) ? 1 : 0;
                // m numbers of the lunghetta on one wheel give index m-2: 2 for an ambo up to 5
                // for a cinquina. Each draw and wheel counts once, at its highest level.
                if (m >= 2)
                    atteso.lunghetta[static_cast<std::size_t>(m - 2)]++;
            }
    }

    const LetturaArchivioTesto letto = leggiArchivioTesto(testo);
    ASSERT_TRUE(letto.ok());
    const RisultatoFantasma r = eseguiFantasma(letto.archivio, costruisciIndiceMesi(letto.archivio));
    EXPECT_EQ(r.totali.ambate, atteso.ambate);
    EXPECT_EQ(r.totali.ambiMilanoNapoli, atteso.ambiMilanoNapoli);
    EXPECT_EQ(r.totali.ambettiMilanoNapoli, atteso.ambettiMilanoNapoli);
    EXPECT_EQ(r.totali.ambiTutte, atteso.ambiTutte);
    EXPECT_EQ(r.totali.lunghetta, atteso.lunghetta);
    // The third line of the totals list reports the ambate count.
    EXPECT_EQ(r.schede[2][2], QStringLiteral("Ambate estratte                 : %1").arg(atteso.ambate));
    EXPECT_EQ(r.mesi.size(), 60);
    EXPECT_GT(atteso.ambiTutte, 0);
    // The current month (August 2026) is forecast from its first draw.
    const auto [f, l] = mesi.back();
    const PrevisioneFantasma p =
        previsioneFantasma(e[static_cast<std::size_t>(f)].ruote[5][0], e[static_cast<std::size_t>(f)].ruote[6][0]);
    EXPECT_EQ(r.previsione, RighePrevisione(p));
    EXPECT_TRUE(r.mesi.front().startsWith(QStringLiteral("  1 Agosto 2026")));
}

} // namespace
} // namespace karvel
