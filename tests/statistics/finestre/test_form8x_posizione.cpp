// Statistics by extraction position (Form87) and the position statistics of one number (Form88).

#include "core/RigheEstrazione.h"
#include "statistics/CartellaArchivioReale.h"
#include "statistics/finestre/ComuniStatistiche.h"
#include "statistics/finestre/Form87.h"
#include "statistics/finestre/Form88.h"
#include "widgets/RegistroFinestre.h"

#include "support/Schermata.h"
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace karvel;
using namespace karvel::test;

namespace
{

// Reads the number a grid cell shows from its Label13 text, so the test can recount that number
// itself.
int numeroCella(const Form87 &f, int i)
{
    return valoreNumerico(f.Picture5(i)->Label13()->text());
}

// Label2 holds the frequency, Label3 the delay and Label4 the storico interval; `dove` tags any
// failure with the wheel being checked.
void attendiFigure(const CellaPosizione *c, const FigureContate &a, const char *dove)
{
    EXPECT_EQ(c->Label2()->text(), QString::number(a.frequenza)) << dove;
    EXPECT_EQ(c->Label3()->text(), QString::number(a.ritardo)) << dove;
    EXPECT_EQ(c->Label4()->text(), QString::number(a.storicoIntervallo)) << dove;
}

class PosizioneReale : public CartellaArchivioReale
{
protected:
    // Each wheel takes five consecutive columns of the archive text, so wheel 1 position 1 is
    // column 0 and wheel 11 position 3 is 5*10+2 = 52. Only NAZIONALE passes BaseNazionale as its
    // counting base; every other wheel passes 0.
    FigureContate conta(int ruota, int posizione, int numero) const
    {
        return contaDalTesto(testo, {5 * (ruota - 1) + posizione - 1}, numero, ruota == RuotaNazionale ? BaseNazionale : 0);
    }
};

// BARI draws 1..5 in draw 1 and 6..10 in every other draw; the other wheels nothing.
Estrazioni archivioPiccolo(int quante)
{
    return archivioSettimanale(quante, [](int s) {
        std::array<int, 55> v{};
        // At position p, number p appears once (draw 1) and p+5 in every later draw, which gives
        // hand-checkable figures.
        for (int p = 0; p < 5; ++p)
            v[static_cast<std::size_t>(p)] = s == 1 ? p + 1 : p + 6;
        return v;
    });
}

} // namespace

TEST_F(PosizioneReale, GrigliaERuotaSuTuttoLArchivio)
{
    UtenteFinto utente;
    Form87 f(t.cartella());
    f.show();
    // The year boxes show the first and last archive years with a leading space, and the final
    // draw list starts on storico n.
    EXPECT_EQ(f.Combo1(0)->currentText(), QStringLiteral(" 1939"));
    EXPECT_EQ(f.Combo1(1)->currentText(), QStringLiteral(" 2026"));
    EXPECT_EQ(f.Combo2(0)->currentText(), QStringLiteral("001 07/01/1939    1"));
    EXPECT_EQ(storicoDaRigaPosizione(f.Combo2(1)->currentText()), n);
    EXPECT_FALSE(f.Option3(1)->isEnabled());
    f.cliccaRuotaGriglia(3); // before a table: nothing
    // The wheel click before a build leaves the single-wheel frame hidden.
    EXPECT_FALSE(f.Frame4()->isVisible());

    clicca(f.Command1());
    ASSERT_TRUE(f.costruita());
    EXPECT_TRUE(f.Option3(2)->isEnabled());
    // Position 1 is selected by default, so its header Label5(1) is yellow.
    EXPECT_EQ(sfondo(f.Label5(1)), colori::Giallo);
    // BARI, position 1, by frequency: the first cell holds the most frequent number.
    int massima = 0;
    for (int x = 1; x <= 90; ++x)
        massima = std::max(massima, conta(1, 1, x).frequenza);
    EXPECT_EQ(valoreNumerico(f.Picture5(1)->Label2()->text()), massima);
    // Cells 1..5 belong to BARI; each is checked against a direct count of the number it shows.
    for (int i = 1; i <= 5; ++i)
        attendiFigure(f.Picture5(i), conta(1, 1, numeroCella(f, i)), "BARI");

    // Position 3: the NAZIONALE cells are 51..55, counted from storico 3897.
    QTest::mouseClick(f.Label5(3), Qt::LeftButton);
    // Clicking a position header selects it and moves the yellow highlight off the old header.
    EXPECT_EQ(f.posizione(), 3);
    EXPECT_EQ(sfondo(f.Label5(3)), colori::Giallo);
    EXPECT_EQ(sfondo(f.Label5(1)), colori::Grigio);
    // NAZIONALE is the 11th wheel, so its five cells are 51..55.
    for (int i = 51; i <= 55; ++i)
        attendiFigure(f.Picture5(i), conta(11, 3, numeroCella(f, i)), "NAZIONALE");
    clicca(f.Option3(3));
    // Option3(3) sets the sort key to PerRitardoStorico.
    EXPECT_EQ(f.chiave(), PerRitardoStorico);
    schermata(f, QStringLiteral("Form87_griglia"));

    // A second "CREA TABELLA" without reloading a draw list does nothing.
    f.Combo2(0)->setCurrentIndex(10);
    clicca(f.Command1());
    // primo is still 1, so the changed initial draw was not used and no table was rebuilt.
    EXPECT_EQ(f.primo(), 1);

    // A double click on a NAZIONALE number: record 88 and the window of that number.
    const int numero = numeroCella(f, 53);
    QString titolo;
    std::array<QString, 6> frequenze, storici;
    utente.altre = [&](QDialog &d) {
        auto &g = dynamic_cast<Form88 &>(d);
        titolo = g.Label8()->text();
        // Index 0 of both arrays is unused, so the positions 1..5 index them directly.
        for (int p = 1; p <= 5; ++p) {
            frequenze[static_cast<std::size_t>(p)] = g.Label5(p)->text();
            storici[static_cast<std::size_t>(p)] = g.Label7(p)->text();
        }
        schermata(g, QStringLiteral("Form88"));
        return 0;
    };
    QTest::mouseDClick(f.Picture5(53)->Label13(), Qt::LeftButton);
    ASSERT_EQ(utente.classi(), QStringList{QStringLiteral("karvel::Form88")});
    // Record 88 holds the wheel (11), the first storico (1), the last storico (n) and, at index 6,
    // the chosen number; every other slot is 0.
    EXPECT_EQ(recordOpzioni(t, 88).i,
              (std::array<int16_t, 8>{11, 1, static_cast<int16_t>(n), 0, 0, 0, static_cast<int16_t>(numero), 0}));
    EXPECT_EQ(titolo, QStringLiteral("Statistica del numero: %1 sulla ruota di RUOTA NAZIONALE dal 07/01/1939 al %2")
                          .arg(numero)
                          .arg(archivio.back().dataTesto()));
    for (int p = 1; p <= 5; ++p) {
        // Form88 shows each position's frequency in Label5 and its storico interval in Label7,
        // matched here against direct counts.
        EXPECT_EQ(frequenze[static_cast<std::size_t>(p)], QString::number(conta(11, p, numero).frequenza)) << p;
        EXPECT_EQ(storici[static_cast<std::size_t>(p)], QString::number(conta(11, p, numero).storicoIntervallo)) << p;
    }

    // One wheel: NAPOLI under the current key, then in number order 1..90.
    QTest::mouseClick(f.Label10(6), Qt::LeftButton);
    // Clicking Label10(6) switches to the single-wheel view: Frame4 shows and Frame2 hides.
    // NAPOLI's button turns yellow, and the grid's sort key carries over as Option2(3).
    EXPECT_TRUE(f.Frame4()->isVisible());
    EXPECT_FALSE(f.Frame2()->isVisible());
    EXPECT_EQ(sfondo(f.Command3(6)), colori::Giallo);
    EXPECT_TRUE(f.Option2(3)->isChecked());
    clicca(f.Option2(0));
    // Option2(0) sorts by number, so cells 56..145 hold 1..90 in order and cell 56+44 holds 45.
    for (int k = 0; k < 90; ++k)
        ASSERT_EQ(numeroCella(f, 56 + k), k + 1);
    attendiFigure(f.Picture5(56 + 44), conta(6, 3, 45), "NAPOLI 45");
    schermata(f, QStringLiteral("Form87_ruota"));
    // Command3(11) changes the wheel inside the view; the position stays 3.
    clicca(f.Command3(11));
    attendiFigure(f.Picture5(56 + 89), conta(11, 3, 90), "NAZIONALE 90");
    clicca(f.Command8());
    EXPECT_TRUE(f.Frame2()->isVisible());
    // Command8 returns to the grid, and vista goes back to 0.
    EXPECT_EQ(f.vista(), 0);
}

TEST(Form87, ElenchiDegliAnniEPeriodo)
{
    CartellaTemporanea t;
    preparaCartella(t, archivioPiccolo(70)); // 52 draws in 1939, 18 in 1940
    UtenteFinto utente;
    Form87 f(t.cartella());
    f.show();
    // Before any table a position shows zeros.
    QTest::mouseClick(f.Label5(2), Qt::LeftButton);
    // No table has been built yet, so every cell reads "0".
    EXPECT_EQ(f.Picture5(1)->Label13()->text(), QStringLiteral("0"));
    // A double click on a cell without a number does nothing.
    QTest::mouseDClick(f.Picture5(40)->Label13(), Qt::LeftButton);
    EXPECT_TRUE(utente.viste.empty());

    // A typed year outside the archive snaps to the nearest year: 1900 becomes 1939 and 3000
    // becomes 1940.
    scriviELascia(f.Combo1(0), QStringLiteral("1900"));
    EXPECT_EQ(f.Combo1(0)->currentText(), QStringLiteral(" 1939"));
    scriviELascia(f.Combo1(1), QStringLiteral("3000"));
    EXPECT_EQ(f.Combo1(1)->currentText(), QStringLiteral(" 1940"));
    // The line holds the draw's count within its year, its date and its storico: the 18th draw of
    // 1940 is storico 70.
    EXPECT_EQ(f.Combo2(1)->currentText(), QStringLiteral("018 04/05/1940   70"));
    scriviELascia(f.Combo1(1), QStringLiteral("1939"));
    EXPECT_EQ(f.Combo2(1)->currentText(), QStringLiteral("052 30/12/1939   52"));
    EXPECT_EQ(f.Combo2(1)->count(), 52);

    // Position 2 over 1..52: number 2 once (draw 1), number 7 in the other 51 draws.
    clicca(f.Command1());
    EXPECT_EQ(f.Picture5(1)->Label13()->text(), QStringLiteral("7"));
    EXPECT_EQ(f.Picture5(1)->Label2()->text(), QStringLiteral("51"));
    EXPECT_EQ(f.Picture5(2)->Label13()->text(), QStringLiteral("2"));
    EXPECT_EQ(f.Picture5(2)->Label3()->text(), QStringLiteral("51"));
    EXPECT_EQ(f.Picture5(2)->Label4()->text(), QStringLiteral("1"));

    // Reloading a list allows a new table; a period whose start follows its end reads nothing.
    scriviELascia(f.Combo1(0), QStringLiteral("1940"));
    // Retyping the initial year reloads its list and clears costruita, which allows a new build.
    EXPECT_FALSE(f.costruita());
    f.Combo2(1)->setCurrentIndex(0); // 30/12/1939
    clicca(f.Command1());
    // The initial end moves to 1940's first draw, 53, while the final end is 52, so the period is
    // empty and every cell counts zero.
    EXPECT_EQ(f.primo(), 53);
    EXPECT_EQ(f.ultimo(), 52);
    for (int i = 1; i <= 55; ++i) {
        EXPECT_EQ(f.Picture5(i)->Label2()->text(), QStringLiteral("0"));
        EXPECT_EQ(f.Picture5(i)->Label3()->text(), QStringLiteral("0"));
    }
}

TEST(Form88, OrdineDelleListeERecordFuoriIntervallo)
{
    CartellaTemporanea t;
    preparaCartella(t, archivioPiccolo(20));
    // BARI, storici 1..20, number 8. Number 8 sits at position 3 in draws 2..20, so that position
    // has frequency 19 and delay 0. Position 1 never has it: frequency 0, delay 20.
    scriviRecordOpzioni(t, 88, {1, 1, 20, 0, 0, 0, 8, 0});
    {
        Form88 f(t.cartella());
        EXPECT_EQ(f.Label8()->text(),
                  QStringLiteral("Statistica del numero: 8 sulla ruota di BARI dal 07/01/1939 al 20/05/1939"));
        EXPECT_EQ(f.Label5(3)->text(), QStringLiteral("19"));
        EXPECT_EQ(f.Label6(3)->text(), QStringLiteral("0"));
        EXPECT_EQ(f.Label7(3)->text(), QStringLiteral("2"));
        EXPECT_EQ(f.Label5(1)->text(), QStringLiteral("0"));
        EXPECT_EQ(f.Label6(1)->text(), QStringLiteral("20"));
        const QStringList prima = f.righe(3);
        // The 19 appearances plus two extra lines; prima[1] is the first appearance, draw 2.
        ASSERT_EQ(prima.size(), 21);
        EXPECT_EQ(prima[1], QStringLiteral("   1   2 14/01/1939   2              2"));
        // Command6(3) reverses the list, so row 1 becomes the former last row; a second click
        // restores the order without changing the row count.
        clicca(f.Command6(3));
        EXPECT_EQ(f.righe(3)[1], prima[19]);
        clicca(f.Command6(3));
        EXPECT_EQ(f.righe(3)[1], prima[1]);
        EXPECT_EQ(f.righe(3).size(), 21);
        EXPECT_FALSE(f.CmdShortCut(0)->isVisible());
    }
    // Wheel 12, number 0, a number above 90: nothing computed, nothing shown, no crash.
    for (const std::array<int16_t, 8> &r :
         {std::array<int16_t, 8>{12, 1, 20, 0, 0, 0, 8, 0}, std::array<int16_t, 8>{1, 1, 20, 0, 0, 0, 0, 0},
          std::array<int16_t, 8>{1, -7, 9999, 0, 0, 0, 95, 0}}) {
        scriviRecordOpzioni(t, 88, r);
        Form88 f(t.cartella());
        EXPECT_TRUE(f.Label8()->text().isEmpty());
        EXPECT_EQ(f.List1(1)->count(), 0);
    }
    // A period out of the archive becomes the whole archive.
    scriviRecordOpzioni(t, 88, {1, -7, 9999, 0, 0, 0, 8, 0});
    Form88 f(t.cartella());
    EXPECT_EQ(f.Label5(3)->text(), QStringLiteral("19"));
}

TEST(Form88, IlCalendarioSoloQuandoIlProgrammaLoFornisce)
{
    CartellaTemporanea t;
    preparaCartella(t, archivioPiccolo(5));
    scriviRecordOpzioni(t, 88, {1, 1, 5, 0, 0, 0, 8, 0});
    // Registering Form03 with an empty opener hides the calendar button; a real callback shows it,
    // and a click calls the callback once.
    registroFinestre().registra(Finestra::Form03, {});
    {
        Form88 f(t.cartella());
        f.show();
        EXPECT_FALSE(f.CmdShortCut(1)->isVisible());
    }
    int aperture = 0;
    registroFinestre().registra(Finestra::Form03, [&](const ContestoApertura &) { ++aperture; });
    {
        Form88 f(t.cartella());
        f.show();
        ASSERT_TRUE(f.CmdShortCut(1)->isVisible());
        clicca(f.CmdShortCut(1));
    }
    // Restores the default window registry so later tests do not see the counter callback.
    registroFinestre().ripristinaPredefinite();
    EXPECT_EQ(aperture, 1);
}
