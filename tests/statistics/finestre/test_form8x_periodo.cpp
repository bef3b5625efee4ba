// The statistics of the analysed period (Form83) and the delays of one number (Form84).

#include "core/Appunti.h"
#include "core/RigheEstrazione.h"
#include "statistics/CartellaArchivioReale.h"
#include "statistics/finestre/ComuniStatistiche.h"
#include "statistics/finestre/Form83.h"
#include "statistics/finestre/Form84.h"
#include "statistics/motore/TestoNumeri.h"
#include "widgets/PulsantiAppunti.h"

#include "support/Schermata.h"
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace karvel;
using namespace karvel::test;

namespace
{

using PeriodoReale = CartellaArchivioReale;

} // namespace

TEST_F(PeriodoReale, LaTabellaMostraLeFigureContateDalTesto)
{
    // The option record is wheel, first draw, last draw, month (13 for every month), two zeros,
    // the number and a flag; n is the fixture's archive length, so the period covers the whole
    // archive.
    scriviRecordOpzioni(t, 80, {1, 1, static_cast<int16_t>(n), 13, 0, 0, 0, 1}); // BARI, the whole archive
    UtenteFinto utente;
    Form83 f(t.cartella());
    f.show();
    EXPECT_EQ(f.Frame1()->Label1(1)->text(), QStringLiteral("BARI"));
    EXPECT_EQ(f.Frame1()->Label1(18)->text(), QString::number(n));
    // The table button stays disabled until Command1 has run the calculation.
    EXPECT_FALSE(f.Command6()->isEnabled());
    clicca(f.Command1());
    ASSERT_TRUE(f.Command6()->isEnabled());

    // Sized 91 so that a number indexes its own slot; slot 0 stays empty.
    std::array<FigureContate, 91> attese{};
    long decina = 0;
    // The expected figures are recounted from the raw archive text for wheel 1 alone,
    // independently of the window's engine.
    for (int x = 1; x <= 90; ++x)
        attese[static_cast<std::size_t>(x)] = contaDalTesto(testo, slotRuota(1), x);
    // The first decade label is checked against the summed frequencies of numbers 1 to 10.
    for (int x = 1; x <= 10; ++x)
        decina += attese[static_cast<std::size_t>(x)].frequenza;
    EXPECT_EQ(f.labelDecina(0)->text(), str(static_cast<int>(decina)));

    // Command3(1) picks the first decade, and Command6 names the chosen table.
    clicca(f.Command3(1));
    EXPECT_EQ(f.Command6()->text(), QStringLiteral("Decina 01 - 10"));
    schermata(f, QStringLiteral("Form83_analisi"));
    // Command6 swaps the analysis page (Frame3) for the table page (Frame4).
    clicca(f.Command6());
    EXPECT_TRUE(f.Frame4()->isVisible());
    EXPECT_FALSE(f.Frame3()->isVisible());
    EXPECT_EQ(f.Label6()->text(), QStringLiteral("Analisi: Decina 01 - 10"));
    schermata(f, QStringLiteral("Form83_tabella"));
    for (int i = 1; i <= 10; ++i) {
        const FigureContate &a = attese[static_cast<std::size_t>(i)];
        EXPECT_EQ(f.Command7(i)->text(), QString::number(i));
        EXPECT_EQ(f.Label4(i)->text(), QString::number(a.frequenza)) << i;
        EXPECT_EQ(f.Label5(i)->text(), QString::number(a.ritardo)) << i;
        EXPECT_EQ(f.Label9(i)->text(), QString::number(a.storicoAssenze)) << i;
    }
    // A decade fills only ten buttons; from the eleventh onwards they stay blank.
    EXPECT_TRUE(f.Command7(11)->text().isEmpty());

    // By historic delay: the first button holds the decade's longest.
    clicca(f.Option2(3));
    // Only the top value is checked, because the sort order among numbers with equal historic
    // delays is left open here.
    int massimo = 0;
    for (int x = 1; x <= 10; ++x)
        massimo = std::max(massimo, attese[static_cast<std::size_t>(x)].storicoAssenze);
    EXPECT_EQ(f.Label9(1)->text(), QString::number(massimo));

    // A number chosen, then its delays: record 84 carries the period and the number.
    const int scelto = valoreNumerico(f.Command7(2)->text());
    clicca(f.Command7(2));
    EXPECT_TRUE(f.selezionato(scelto));
    EXPECT_EQ(sfondo(f.Command7(2)), colori::Giallo);
    EXPECT_EQ(f.Command9()->text(), QString::number(scelto));
    QString frequenzaVista, ritardoVisto, titolo;
    // The fake user intercepts the modal Form84 and reads its labels while it is still open;
    // returning 0 closes it.
    utente.altre = [&](QDialog &d) {
        auto &r = dynamic_cast<Form84 &>(d);
        frequenzaVista = r.Label2(1)->text();
        ritardoVisto = r.Label2(3)->text();
        titolo = r.Label6(36)->text();
        schermata(r, QStringLiteral("Form84"));
        return 0;
    };
    clicca(f.Command9());
    EXPECT_EQ(utente.classi(), QStringList{QStringLiteral("karvel::Form84")});
    // Record 84 repeats record 80's period and flags, with the chosen number in the seventh slot.
    EXPECT_EQ(recordOpzioni(t, 84).i,
              (std::array<int16_t, 8>{1, 1, static_cast<int16_t>(n), 13, 0, 0, static_cast<int16_t>(scelto), 1}));
    EXPECT_EQ(frequenzaVista, str(attese[static_cast<std::size_t>(scelto)].frequenza));
    EXPECT_EQ(ritardoVisto, QString::number(attese[static_cast<std::size_t>(scelto)].ritardo));
    EXPECT_EQ(titolo, QStringLiteral("Analisi dei ritardi del numero:") + str(scelto));

    // Back: the analysis page, the buttons emptied, the choice kept.
    clicca(f.Command8());
    EXPECT_TRUE(f.Frame3()->isVisible());
    EXPECT_TRUE(f.Command7(1)->text().isEmpty());
    EXPECT_TRUE(f.selezionato(scelto));
}

TEST_F(PeriodoReale, NazionalePrimaDellaRuotaMostraZeri)
{
    // Wheel 11 is NAZIONALE, and the last draw 3000 lies beyond the archive; every count is
    // expected to be zero because no draw in the period holds a NAZIONALE number.
    scriviRecordOpzioni(t, 80, {11, 1, 3000, 13, 0, 0, 0, 0});
    Form83 f(t.cartella());
    f.show();
    clicca(f.Command1());
    EXPECT_EQ(f.labelPari()->text(), QStringLiteral(" 0"));
    clicca(f.Command3(1));
    clicca(f.Command6());
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(f.Label4(i)->text(), QStringLiteral("0"));
        EXPECT_EQ(f.Label5(i)->text(), QStringLiteral("0"));
        EXPECT_EQ(f.Label9(i)->text(), QStringLiteral("0"));
    }
}

TEST_F(PeriodoReale, ParametriFuoriIntervalloPrendonoIPredefiniti)
{
    // Every field is out of range (wheel 99, first -5, last 32000, month 77, flag 5), and each one
    // falls back to a default: all wheels, draws 1 to n, every month, NAZIONALE included.
    scriviRecordOpzioni(t, 80, {99, -5, 32000, 77, 0, 0, 0, 5});
    Form83 f(t.cartella());
    f.show();
    EXPECT_EQ(f.Frame1()->Label1(1)->text(), QStringLiteral("TUTTE LE RUOTE"));
    EXPECT_EQ(f.Frame1()->Label1(15)->text(), QStringLiteral(" 1"));
    EXPECT_EQ(f.Frame1()->Label1(16)->text(), str(n));
    EXPECT_EQ(f.Frame1()->Label1(9)->text(), QStringLiteral("TUTTI I MESI"));
    EXPECT_EQ(f.Frame1()->Label1(11)->text(), QStringLiteral("Si"));
    clicca(f.Command1());
    // All wheels with NAZIONALE: every number of the archive.
    long attesi = 0;
    // With every wheel counted, even plus odd must equal the count of nonzero entries across all
    // draw rows.
    for (const auto &e : testo)
        attesi += std::count_if(e.begin(), e.end(), [](int x) { return x != 0; });
    EXPECT_EQ(valoreNumerico(f.labelPari()->text()) + valoreNumerico(f.labelDispari()->text()), attesi);
}

TEST(Form83, SceltaDellaTabellaESequenzaPersonalizzata)
{
    CartellaTemporanea t;
    // Only the five slots of the first wheel are filled, each in 1..90; for example, draw 1 gives
    // 8, 21, 34, 47 and 60.
    preparaCartella(t, archivioSettimanale(30, [](int s) {
                        std::array<int, 55> v{};
                        for (int p = 0; p < 5; ++p)
                            v[static_cast<std::size_t>(p)] = (s * 7 + p * 13) % 90 + 1;
                        return v;
                    }));
    scriviRecordOpzioni(t, 80, {1, 1, 30, 13, 0, 0, 0, 1});
    UtenteFinto utente;
    Form83 f(t.cartella());
    f.show();
    // The label of Command6 follows the last Command3 pressed: 0 selects the custom range and 1
    // selects the first decade.
    EXPECT_EQ(f.Command6()->text(), QStringLiteral("Nessuna tabella selezionata"));
    clicca(f.Command3(0));
    EXPECT_EQ(f.Command6()->text(), QStringLiteral("Tabella personalizzata"));
    clicca(f.Command3(1));
    EXPECT_EQ(f.Command6()->text(), QStringLiteral("Decina 01 - 10"));
    clicca(f.Command3(0));

    // The boxes of the custom range: out-of-range values wrap on leaving, the buttons step round.
    scriviELascia(f.Combo1(0), QStringLiteral("95"));
    EXPECT_EQ(f.Combo1(0)->currentText(), QStringLiteral("  1"));
    scriviELascia(f.Combo1(1), QStringLiteral("0"));
    EXPECT_EQ(f.Combo1(1)->currentText(), QStringLiteral(" 90"));
    clicca(f.Command5(1));
    EXPECT_EQ(f.Combo1(1)->currentText(), QStringLiteral(" 1"));
    clicca(f.Command4(0));
    EXPECT_EQ(f.Combo1(0)->currentText(), QStringLiteral(" 90"));

    // From 90 to 1: nothing to show.
    clicca(f.Command1());
    clicca(f.Command6());
    for (int i = 1; i <= 90; ++i)
        EXPECT_TRUE(f.Command7(i)->text().isEmpty());
    // Clicking a blank button selects nothing, so Command9 keeps an empty label.
    clicca(f.Command7(1)); // an empty button does nothing
    EXPECT_TRUE(f.Command9()->text().isEmpty());

    // 17..19 on the way back.
    clicca(f.Command8());
    // The range 17..19 fills exactly three buttons, in ascending order.
    scriviELascia(f.Combo1(0), QStringLiteral("17"));
    scriviELascia(f.Combo1(1), QStringLiteral("19"));
    EXPECT_EQ(f.Combo1(0)->currentText(), QStringLiteral("17"));
    clicca(f.Command6());
    EXPECT_EQ(f.Command7(1)->text(), QStringLiteral("17"));
    EXPECT_EQ(f.Command7(3)->text(), QStringLiteral("19"));
    EXPECT_TRUE(f.Command7(4)->text().isEmpty());
    // Command9 opens no dialog while no number is chosen.
    clicca(f.Command9()); // no number chosen: nothing happens
    EXPECT_TRUE(utente.viste.empty());
}

TEST(Form83, NumeriNegliAppunti)
{
    CartellaTemporanea t;
    // All-zero draws are enough here, because only the selection matters.
    preparaCartella(t, archivioSettimanale(20, [](int) { return std::array<int, 55>{}; }));
    scriviRecordOpzioni(t, 80, {2, 1, 20, 13, 0, 0, 0, 1});
    UtenteFinto utente;
    Form83 f(t.cartella());
    f.show();
    clicca(f.Command1());
    clicca(f.Command3(1));
    clicca(f.Command6());
    clicca(f.Command7(3));
    clicca(f.Command7(7));
    // A second click on 7 deselects it, so the clipboard gets 3 and 9 only.
    clicca(f.Command7(7));
    clicca(f.Command7(9));
    // Saving writes the selected numbers to the clipboard file in the folder and shows a Form95.
    clicca(f.Appunti()->CommandAppunti(0));
    EXPECT_EQ(leggiAppunti(t.cartella()).numeri(), (std::vector<int>{3, 9}));
    EXPECT_EQ(utente.classi(), QStringList{QStringLiteral("karvel::Form95")});

    // Clearing: refused with the second button, done with "CANCELLA".
    utente.risposte = {1};
    clicca(f.Appunti()->CommandAppunti(1));
    EXPECT_EQ(leggiAppunti(t.cartella()).numeri(), (std::vector<int>{3, 9}));
    EXPECT_TRUE(f.selezionato(3));
    utente.risposte = {0};
    clicca(f.Appunti()->CommandAppunti(1));
    EXPECT_TRUE(leggiAppunti(t.cartella()).vuoto());
    EXPECT_FALSE(f.selezionato(3));
    EXPECT_EQ(sfondo(f.Command7(3)), colori::Grigio);
    EXPECT_EQ(utente.viste.back().righe,
              (QStringList{QString(), QStringLiteral("Cancellare tutti i numeri dagli appunti?"), QString()}));
}

TEST(Form84, ClassiEValoriEsatti)
{
    // Number 7 on ROMA: out in draws 1, 5 and 150 of 160 (delays 0, 3, 144; current 10).
    CartellaTemporanea t;
    // Slot 35 is the first slot of the eighth wheel, (8-1)*5, which matches record wheel 8 shown
    // as ROMA.
    preparaCartella(t, archivioSettimanale(160, [](int s) {
                        std::array<int, 55> v{};
                        if (s == 1 || s == 5 || s == 150)
                            v[35] = 7;
                        return v;
                    }));
    scriviRecordOpzioni(t, 84, {8, 1, 160, 3, 0, 0, 7, 1});
    Form84 f(t.cartella());
    f.show();
    schermata(f, QStringLiteral("Form84_piccolo"));
    EXPECT_EQ(f.Label6(36)->text(), QStringLiteral("Analisi dei ritardi del numero: 7"));
    EXPECT_EQ(f.Label1(1)->text(), QStringLiteral("ROMA"));
    EXPECT_EQ(f.Label1(9)->text(), QStringLiteral("MARZO"));
    // Classes are five wide, as 6..10 is class 2: delays 0 and 3 fall in class 1, and 144 falls in
    // class 29 (141..145).
    EXPECT_EQ(f.Label7(1)->text(), QStringLiteral(" 2"));
    EXPECT_EQ(f.Label7(29)->text(), QStringLiteral(" 1"));
    EXPECT_EQ(f.Label7(2)->text(), QStringLiteral(" 0"));
    EXPECT_EQ(f.Label2(1)->text(), QStringLiteral(" 3"));
    EXPECT_EQ(f.Label2(3)->text(), QStringLiteral("10"));
    // One row for each distinct delay (0, 3 and 144), in ascending order, so row 2 holds 144 with
    // a count of 1.
    ASSERT_EQ(f.Frame3()->rowCount(), 3);
    EXPECT_EQ(f.Frame3()->item(2, 0)->text(), QStringLiteral(" 144"));
    EXPECT_EQ(f.Frame3()->item(2, 1)->text(), QStringLiteral(" 1"));
    // The class of the current delay (6..10) is highlighted, no other.
    for (int i = 1; i <= NumeroClassiRitardo; ++i) {
        const bool atteso = i == 2;
        EXPECT_EQ(f.Label6(i)->palette().color(QPalette::Window) == colori::Giallo, atteso) << i;
        EXPECT_EQ(f.Label7(i)->palette().color(QPalette::Window) == colori::Giallo, atteso) << i;
    }
    // Recomputing replaces the rows rather than appending to them.
    clicca(f.Command2()); // computes the same again
    EXPECT_EQ(f.Frame3()->rowCount(), 3);
}

TEST(Form84, SenzaRuotaNonCalcolaNulla)
{
    CartellaTemporanea t;
    preparaCartella(t, archivioSettimanale(10, [](int) { return std::array<int, 55>{}; }));
    // Three records fail in turn: wheel 0, number 0 and number 300. Each should leave the results
    // empty while the parameters are still displayed.
    for (const std::array<int16_t, 8> &r :
         {std::array<int16_t, 8>{0, 1, 10, 13, 0, 0, 7, 1}, std::array<int16_t, 8>{3, 1, 10, 13, 0, 0, 0, 1},
          std::array<int16_t, 8>{3, 1, 10, 13, 0, 0, 300, 1}}) {
        scriviRecordOpzioni(t, 84, r);
        Form84 f(t.cartella());
        EXPECT_TRUE(f.Label6(36)->text().isEmpty());
        EXPECT_EQ(f.Label7(1)->text(), QStringLiteral("0"));
        EXPECT_EQ(f.Frame3()->rowCount(), 0);
        EXPECT_FALSE(f.Label1(6)->text().isEmpty()); // the parameters are still shown
    }
}
