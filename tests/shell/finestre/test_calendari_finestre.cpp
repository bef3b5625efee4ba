/*
 * Tests three windows over one small archive: Form05, which shows a single draw, Form03, a month
 * calendar, and Form16, a year calendar. Form05 picks its draw from i[0] of the
 * EstrazioneDaVisualizzare settings record and steps with Command1(0) and Command1(1). Form03
 * marks draw days in blue; clicking one writes that record and opens Form05 modally. Form16 lays
 * out the twelve months of a year.
 */
#include "core/Impostazioni.h"
#include "shell/ProgrammaProva.h"
#include "shell/finestre/Form03.h"
#include "shell/finestre/Form05.h"
#include "shell/finestre/Form16.h"
#include "support/UtenteFinto.h"
#include "widgets/EtichettaCliccabile.h"

#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace karvel;
using karvel::test::archivioDi;
using karvel::test::CartellaTemporanea;
using karvel::test::Risponditore;

namespace
{
using test::clic;

// Draws of January and February 1940 (two on the 9th), and one of 1939.
class CartellaCalendario
{
public:
    // In date order the storico numbers run 1 to 5: 28/12/1939, 02/01/1940, the two draws of
    // 09/01/1940 (3 and 4, the second with an empty wheel 11), and 03/02/1940. ricostruisciIndici
    // builds the indexes the windows read.
    CartellaCalendario()
    {
        t.scrivi(CartellaProgramma::Archivio, codificaTutti(archivioDi({
                                                  {"28/12/1939", {{1, {1, 2, 3, 4, 5}}}},
                                                  {"02/01/1940", {{1, {6, 7, 8, 9, 10}}}},
                                                  {"09/01/1940", {{1, {11, 12, 13, 14, 15}}}},
                                                  {"09/01/1940", {{1, {16, 17, 18, 19, 20}}, {11, {}}}},
                                                  {"03/02/1940", {{1, {21, 22, 23, 24, 25}}}},
                                              })));
        EXPECT_TRUE(ricostruisciIndici(t.cartella()));
    }
    void record5(int storico) const
    {
        RecordOpzioni r;
        r.i[0] = static_cast<int16_t>(storico);
        Impostazioni(t.cartella()).scrivi(Impostazioni::EstrazioneDaVisualizzare, r);
    }
    CartellaTemporanea t;
};

// For storico 5 the values read "4", "03/02/1940", "5", "1": the draw's rank within 1940, its date
// and its storico come first.
QStringList valori(const Form05 &f)
{
    return {f.Label1(0)->text(), f.Label1(1)->text(), f.Label1(2)->text(), f.Label1(3)->text()};
}
} // namespace

// Record value 0 opens the last draw, storico 5. Command1(1) does not go past 5, and Command1(0)
// steps back to 4.
TEST(Form05, Record5ZeroELUltimaEstrazione)
{
    CartellaCalendario c;
    c.record5(0);
    Form05 f(c.t.cartella());
    EXPECT_EQ(f.windowTitle(), "Visualizza estrazioni");
    EXPECT_EQ(valori(f), (QStringList{"4", "03/02/1940", "5", "1"}));
    EXPECT_EQ(f.Label6(1)->text(), "21");
    EXPECT_EQ(f.Label6(55)->text(), "0"); // before NAZIONALE
    clic(f.Command1(1));
    EXPECT_EQ(f.storicoMostrato(), 5);
    clic(f.Command1(0));
    EXPECT_EQ(valori(f), (QStringList{"3", "09/01/1940", "4", "3"}));
    EXPECT_EQ(f.Command1(0)->toolTip(), "Precedente");
    EXPECT_EQ(f.Command1(1)->toolTip(), "Successiva");
}

// Label6(5) is the fifth number of wheel 1 in draw 2, whose numbers are 6 to 10. Two steps back
// from 2 stop at storico 1.
TEST(Form05, StoricoRichiestoEPrimoLimite)
{
    CartellaCalendario c;
    c.record5(2);
    Form05 f(c.t.cartella());
    EXPECT_EQ(f.storicoMostrato(), 2);
    EXPECT_EQ(f.Label6(5)->text(), "10");
    clic(f.Command1(0));
    clic(f.Command1(0));
    EXPECT_EQ(f.storicoMostrato(), 1);
    EXPECT_EQ(f.Label1(1)->text(), "28/12/1939");

    // A storico beyond the archive shows the last draw rather than an empty record.
    c.record5(40);
    Form05 g(c.t.cartella());
    EXPECT_EQ(g.storicoMostrato(), 5);
}

// With no draws, the storico stays 0, the cells stay blank, and neither button moves it.
TEST(Form05, ArchivioVuoto)
{
    CartellaTemporanea t;
    Form05 f(t.cartella());
    EXPECT_EQ(f.storicoMostrato(), 0);
    EXPECT_EQ(f.Label6(1)->text(), "");
    clic(f.Command1(1));
    clic(f.Command1(0));
    EXPECT_EQ(f.storicoMostrato(), 0);
}

TEST(Form03, ApreSulMeseCorrenteConOggiInGiallo)
{
    CartellaCalendario c;
    Form03 f(c.t.cartella());
    const QDate oggi = QDate::currentDate();
    EXPECT_EQ(f.anno(), oggi.year());
    EXPECT_EQ(f.mese(), oggi.month());
    EXPECT_EQ(f.Label1(1)->text(), QStringLiteral("%1 %2").arg(nomeMese(oggi.month())).arg(oggi.year()));
    EXPECT_EQ(f.Label1(2)->text(), "Selezione data (oggi è il " + oggi.toString("dd/MM/yyyy") + ")");
    int gialle = 0;
    // The month grid has 42 day cells, six rows of seven, and exactly one of them is yellow.
    for (int i = 1; i <= 42; ++i) {
        if (f.Label4(i)->sfondo() == QColor(255, 255, 0)) {
            ++gialle;
            EXPECT_EQ(f.Label4(i)->text(), QString::number(oggi.day()));
        }
    }
    EXPECT_EQ(gialle, 1);
    // Another month has no yellow cell.
    clic(f.Command1(1));
    for (int i = 1; i <= 42; ++i)
        EXPECT_NE(f.Label4(i)->sfondo(), QColor(255, 255, 0));
}

TEST(Form03, MeseConGiorniDiEstrazioneESettimane)
{
    CartellaCalendario c;
    Form03 f(c.t.cartella());
    // Because the month starts on a Monday, cell k holds day k. Cells from 32 onward are hidden,
    // and so is the sixth week label.
    f.mostraMese(1940, 1); // 1 January 1940 was a Monday
    EXPECT_EQ(f.Label1(1)->text(), "GENNAIO 1940");
    EXPECT_EQ(f.Label4(1)->text(), "1");
    EXPECT_EQ(f.Label4(31)->text(), "31");
    EXPECT_TRUE(f.Label4(32)->isHidden());
    QStringList settimane;
    for (int r = 1; r <= 6; ++r)
        settimane << (f.Label3(r)->isHidden() ? QStringLiteral("-") : f.Label3(r)->text());
    EXPECT_EQ(settimane, (QStringList{"1", "2", "3", "4", "5", "-"}));
    // Draw days in blue, the 9th once (it opens the later draw).
    QStringList blu;
    for (int i = 1; i <= 42; ++i)
        if (f.Label4(i)->coloreTesto() == QColor(0, 0, 255))
            blu << f.Label4(i)->text();
    // Only the 2nd and the 9th are blue, since the other draws fall in other months.
    // storicoDelGiorno(9) gives 4, the later of that day's two draws.
    EXPECT_EQ(blu, (QStringList{"2", "9"}));
    EXPECT_EQ(f.storicoDelGiorno(9), 4);

    // A click on a draw day writes record 5 and shows that draw in the viewer.
    Risponditore r({}, [](QDialog &d) {
        auto &v = static_cast<Form05 &>(d);
        EXPECT_EQ(v.storicoMostrato(), 4);
        EXPECT_EQ(v.Label6(1)->text(), "16");
        return v.result();
    });
    clic(f.Label4(9));
    EXPECT_EQ(r.classi(), QStringList{"Form05"});
    // Only i[0] is written, with 4; the other fields are 0.
    EXPECT_EQ(Impostazioni(c.t.cartella()).leggi(Impostazioni::EstrazioneDaVisualizzare),
              (RecordOpzioni{{4, 0, 0, 0, 0, 0, 0, 0}}));
    // A day without a draw does nothing.
    clic(f.Label4(10));
    // The click on the 10th opened no second dialog.
    EXPECT_EQ(r.visti().size(), 1u);
}

// No draw falls in December 1938, so no cell is blue and no click opens a window; two steps
// forward then reach February 1939.
TEST(Form03, PrimaDel1939NessunGiornoDiEstrazione)
{
    CartellaCalendario c;
    Form03 f(c.t.cartella());
    f.mostraMese(1939, 1);
    clic(f.Command1(0));
    EXPECT_EQ(f.Label1(1)->text(), "DICEMBRE 1938");
    Risponditore r;
    for (int i = 1; i <= 42; ++i) {
        EXPECT_NE(f.Label4(i)->coloreTesto(), QColor(0, 0, 255));
        clic(f.Label4(i));
    }
    EXPECT_TRUE(r.visti().empty());
    clic(f.Command1(1));
    clic(f.Command1(1));
    EXPECT_EQ(f.Label1(1)->text(), "FEBBRAIO 1939");
}

// Form16 opens on 1940, the year of the last archived draw. The weekday name uses dayOfWeek() % 7
// + 1, so a Sunday (7) becomes 1 and a Monday (1) becomes 2.
TEST(Form16, ApreSullUltimoAnnoArchiviatoEScorreGliAnni)
{
    CartellaCalendario c;
    Form16 f(c.t.cartella());
    EXPECT_EQ(f.windowTitle(), "Calendario");
    EXPECT_EQ(f.anno(), 1940);
    EXPECT_EQ(f.Label4(1)->text(), "1940");
    const QDate oggi = QDate::currentDate();
    EXPECT_EQ(f.Label3(1)->text(), oggi.toString("dd/MM/yyyy"));
    EXPECT_EQ(f.Label3(0)->text(), nomeGiornoSettimana(oggi.dayOfWeek() % 7 + 1));
    EXPECT_EQ(f.Frame1(0)->title(), "GENNAIO");
    EXPECT_EQ(f.Frame1(11)->title(), "DICEMBRE");
    // 1 January 1940, a Monday: second row of the first column.
    EXPECT_EQ(f.Label2(1)->text(), "");
    EXPECT_EQ(f.Label2(2)->text(), "1");
    // February 1940 has 29 days.
    QStringList febbraio;
    // February's cells are 43 to 84.
    for (int k = 1; k <= 42; ++k)
        if (!f.Label2(42 + k)->text().isEmpty())
            febbraio << f.Label2(42 + k)->text();
    EXPECT_EQ(febbraio.size(), 29);

    clic(f.Command1(1));
    EXPECT_EQ(f.Label4(1)->text(), "1941");
    // The year is bounded by 1583 at the low end and AnnoMassimoCalendario at the high end, and
    // the buttons never step past either.
    f.Calendario(1);
    clic(f.Command1(0));
    EXPECT_EQ(f.anno(), 1583);
    EXPECT_EQ(f.Label4(1)->text(), "1583");
    f.Calendario(AnnoMassimoCalendario);
    clic(f.Command1(1));
    EXPECT_EQ(f.anno(), AnnoMassimoCalendario);
}
