// The engine on the real archive against counts made here straight from the
// lines of data/Archivio.Txt: every appearance listed by its line number, and
// the figures taken from that list.

#include "core/ArchivioTesto.h"
#include "statistics/motore/AnalisiNumero.h"
#include "statistics/motore/FrequenzeRitardi.h"
#include "statistics/motore/NumeriSincroni.h"
#include "support/Fixture.h"

#include <QList>
#include <gtest/gtest.h>

using namespace karvel;

namespace
{

// One draw line as read from the text: its month and, for each wheel 1 to 11, up to five numbers.
// Slot 0 is never filled, and a position the line does not give stays 0.
struct RigaTesto {
    int mese = 0;
    std::array<std::array<int, 5>, 12> ruote{}; // element w, w = 1..11
};

// Draw lines: "dd/mm/yyyy stor anno|n n n n n|..." with eleven wheel blocks.
std::vector<RigaTesto> righeDelTesto()
{
    // The scan starts at the third line of the text. A line is taken as a draw only if it has at
    // least twelve '|' fields and slashes at offsets 2 and 5. Field 0 carries the date, and fields
    // 1 to 11 carry the wheels.
    std::vector<RigaTesto> out;
    const QList<QByteArray> righe = test::archivioReale().split('\n');
    for (int k = 2; k < righe.size(); ++k) {
        const QByteArray riga = righe[k].trimmed();
        const QList<QByteArray> campi = riga.split('|');
        if (campi.size() < 12 || riga.size() < 10 || riga[2] != '/' || riga[5] != '/')
            continue;
        RigaTesto r;
        // The month is the two characters after the first slash, so "07/01/1939" gives 1.
        r.mese = riga.mid(3, 2).toInt();
        for (int w = 1; w <= 11; ++w) {
            // simplified() collapses runs of spaces so that split(' ') yields the numbers. An
            // empty or non-numeric field converts to 0, which leaves the slot as 0.
            const QList<QByteArray> numeri = campi[w].simplified().split(' ');
            for (int p = 0; p < 5 && p < numeri.size(); ++p)
                r.ruote[static_cast<std::size_t>(w)][static_cast<std::size_t>(p)] = numeri[p].toInt();
        }
        out.push_back(r);
    }
    return out;
}

struct Conteggio {
    int frequenza = 0, ritardo = 0, storico = 0;
};

// From the list of the draws (counted from 1 at `da`) in which the number came out.
Conteggio daUscite(const std::vector<int> &uscite, int estrazioni)
{
    // The hit positions must be ascending and counted from 1. The historic delay is the longest
    // run of draws without the number before a hit. For example, {5, 9} over 12 draws gives runs 4
    // and 3, so storico is 4 and ritardo is 12 - 9 = 3. An empty list gives frequenza 0, storico 0
    // and a ritardo equal to the whole count. Two hits in one draw give -1, which never raises the
    // maximum.
    Conteggio c;
    c.frequenza = static_cast<int>(uscite.size());
    int precedente = 0;
    for (int u : uscite) {
        c.storico = std::max(c.storico, u - precedente - 1);
        precedente = u;
    }
    c.ritardo = estrazioni - precedente;
    return c;
}

// Month 13 means every month. A draw of another month is skipped for hits but still takes its
// place in the numbering and in the total. So, as in the engine, delays count every draw. A number
// found on several wheels of one draw is recorded once per wheel.
Conteggio contaNelTesto(const std::vector<RigaTesto> &righe, int numero, const std::vector<int> &ruote, int da, int mese)
{
    std::vector<int> uscite;
    for (int s = da; s <= static_cast<int>(righe.size()); ++s) {
        const RigaTesto &r = righe[static_cast<std::size_t>(s - 1)];
        if (mese != 13 && r.mese != mese)
            continue;
        for (int w : ruote)
            for (int x : r.ruote[static_cast<std::size_t>(w)])
                if (x == numero)
                    uscite.push_back(s - da + 1);
    }
    return daUscite(uscite, static_cast<int>(righe.size()) - da + 1);
}

class ArchivioReale : public ::testing::Test
{
protected:
    // The text lines and the engine's archive are built once for the whole suite and shared by
    // every test. Both must come from the same archive text so that draw s is the same in each.
    static void SetUpTestSuite()
    {
        righe_ = new std::vector<RigaTesto>(righeDelTesto());
        const LetturaArchivioTesto l = leggiArchivioTesto(test::archivioReale());
        ASSERT_TRUE(l.ok()) << l.errore.toStdString();
        archivio_ = new Estrazioni(l.archivio);
    }
    static void TearDownTestSuite()
    {
        delete righe_;
        delete archivio_;
    }
    static std::vector<RigaTesto> *righe_;
    static Estrazioni *archivio_;
};
std::vector<RigaTesto> *ArchivioReale::righe_ = nullptr;
Estrazioni *ArchivioReale::archivio_ = nullptr;

TEST_F(ArchivioReale, FigureDiAlcuniNumeriSuTuttoLArchivio)
{
    const std::vector<RigaTesto> &righe = *righe_;
    ASSERT_EQ(righe.size(), 7370u);
    // Both readings must hold the same draws, so line s - 1 of the text is draw s of the engine.
    ASSERT_EQ(archivio_->size(), righe.size());
    // NAZIONALE: nothing before 3897, numbers from there on.
    for (int s = 1; s <= BaseNazionale; ++s)
        ASSERT_EQ(righe[static_cast<std::size_t>(s - 1)].ruote[11], (std::array<int, 5>{})) << s;
    // Index BaseNazionale is draw BaseNazionale + 1, the first with NAZIONALE numbers.
    ASSERT_NE(righe[BaseNazionale].ruote[11][0], 0);

    const int ultimo = static_cast<int>(righe.size());
    // On the text side, wheel 12 (all wheels) is read as wheels 1 to 10, or as 1 to 11 when
    // NAZIONALE is counted.
    const std::vector<int> dieci = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const std::vector<int> undici = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    struct Verifica {
        int ruota;
        bool nazionale;
        int mese;
        std::vector<int> ruoteTesto;
        int da;
    };
    // Each case gives the engine wheel, whether NAZIONALE is counted, the month, the wheels read
    // from the text, and the first draw the text counts from. Wheel 11 is counted in the text from
    // its first real draw, while the engine is given primo = 1.
    const std::vector<Verifica> verifiche = {
        {1, false, 13, {1}, 1},    {8, false, 13, {8}, 1},    {11, false, 13, {11}, BaseNazionale + 1},
        {12, false, 13, dieci, 1}, {12, true, 13, undici, 1}, {5, false, 8, {5}, 1},
        {12, false, 3, dieci, 1},
    };
    for (const Verifica &v : verifiche) {
        ParametriRF p;
        p.ruota = v.ruota;
        p.primo = 1;
        p.ultimo = ultimo;
        p.mese = v.mese;
        p.nazionaleConsiderata = v.nazionale;
        const TabellaRF t = CalcolaRF(*archivio_, p);
        for (int n : {1, 17, 45, 77, 90}) {
            const Conteggio atteso = contaNelTesto(righe, n, v.ruoteTesto, v.da, v.mese);
            const StatisticaNumero &r = t.delNumero(n);
            EXPECT_EQ(r.frequenza, atteso.frequenza) << "ruota " << v.ruota << " mese " << v.mese << " numero " << n;
            EXPECT_EQ(r.ritardo, atteso.ritardo) << "ruota " << v.ruota << " mese " << v.mese << " numero " << n;
            if (v.ruota != 12) { // on several wheels a second hit of one draw is no gap
                EXPECT_EQ(r.ritardoStorico, atteso.storico) << "ruota " << v.ruota << " mese " << v.mese << " numero " << n;
            }
        }
        // The frequencies of one wheel add up to the numbers on it (some early draws miss a wheel).
        if (v.ruota <= 10 && v.mese == 13) {
            // This check runs only for one of wheels 1 to 10 with no month filter. The 90
            // frequencies must add up to the non-zero slots of that wheel in the text.
            int somma = 0, numeri = 0;
            for (int n = 1; n <= 90; ++n)
                somma += t.riga(n).frequenza;
            for (const RigaTesto &r : righe)
                for (int x : r.ruote[static_cast<std::size_t>(v.ruota)])
                    numeri += x != 0;
            EXPECT_EQ(somma, numeri);
        }
    }
}

TEST_F(ArchivioReale, SincroniEUsciteDiUnNumero)
{
    const std::vector<RigaTesto> &righe = *righe_;
    const int ultimo = static_cast<int>(righe.size());
    const int ruota = 6, capogioco = 23;
    // Independent: the draws where 23 came out on NAPOLI, and the numbers with it.
    std::vector<std::vector<int>> insieme(91);
    std::vector<int> uscite;
    for (int s = 1; s <= ultimo; ++s) {
        const auto &w = righe[static_cast<std::size_t>(s - 1)].ruote[ruota];
        if (std::find(w.begin(), w.end(), capogioco) == w.end())
            continue;
        uscite.push_back(s);
        for (int x : w)
            insieme[static_cast<std::size_t>(x)].push_back(s);
    }
    const TabellaRF t = CalcolaSincroni(*archivio_, {ruota, 1, ultimo, 13, capogioco});
    for (int n = 1; n <= 90; ++n) {
        // The synchronous figures are measured in draws of the whole archive, not only in draws
        // containing 23.
        const Conteggio atteso = daUscite(insieme[static_cast<std::size_t>(n)], ultimo);
        EXPECT_EQ(t.riga(n).frequenza, atteso.frequenza) << n;
        EXPECT_EQ(t.riga(n).ritardo, atteso.ritardo) << n;
        EXPECT_EQ(t.riga(n).ritardoStorico, atteso.storico) << n;
    }

    ParametriAnalisi periodo = parametriPredefiniti(ultimo);
    const Sortite sortite = CaricaFile82(*archivio_, periodo, ruota, capogioco);
    // CaricaFile82 must give one record per appearance of 23, in draw order, each with that draw's
    // index as storico.
    ASSERT_EQ(sortite.records.size(), uscite.size());
    for (std::size_t k = 0; k < uscite.size(); ++k)
        EXPECT_EQ(sortite.records[k].storico, uscite[k]);
}

} // namespace
