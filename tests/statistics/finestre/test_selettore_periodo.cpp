/*
 * Checks SelettorePeriodo, the widget that picks a period by an initial and a final end, each with
 * a year box, a list of that year's draws and up/down order arrows. The fixture builds a 300-draw
 * weekly archive and its year index, and the tests compare the widget's chosen storici, labels and
 * count against that index. Year stepping, typed years, arrow order, row choice, a stored period,
 * the drop-down variant and an empty archive are each covered.
 */
#include "core/RigheEstrazione.h"
#include "statistics/finestre/SelettorePeriodo.h"
#include "statistics/motore/TestoNumeri.h"
#include "support/SupportoFinestre.h"
#include "widgets/Controlli.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace karvel;
using namespace karvel::test;

namespace
{

// 300 weekly draws: 1939 to 1944 (storico 1 .. 300).
class Selettore : public ::testing::Test
{
protected:
    // All 55 numbers are zero; only the weekly dates matter. anni holds one RecordAnno per year
    // starting from 1939, which is why anno(a) indexes a-1939.
    void SetUp() override
    {
        archivio = archivioSettimanale(300, [](int) { return std::array<int, 55>{}; });
        preparaCartella(t, archivio);
        anni = costruisciIndiceAnni(archivio);
    }
    const RecordAnno &anno(int a) const { return anni[static_cast<std::size_t>(a - 1939)]; }
    // Returns a combo box's item texts in order, so the tests can compare whole year lists.
    static QStringList voci(const QComboBox *c)
    {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }
    CartellaTemporanea t;
    Estrazioni archivio;
    std::vector<RecordAnno> anni;
};

TEST_F(Selettore, PeriodoPredefinitoTuttoLArchivio)
{
    SelettorePeriodo s(t.cartella());
    EXPECT_EQ(s.ultimoAnno(), 1944);
    EXPECT_EQ(s.Combo1(0)->currentText(), " 1939");
    EXPECT_EQ(s.Combo1(1)->currentText(), " 1944");
    EXPECT_EQ(s.Label3(1)->text(), " 1944");
    EXPECT_EQ(s.storicoIniziale(), 1);
    EXPECT_EQ(s.storicoFinale(), 300);
    // Label8, Label9 and Label10 of end 0 show the draw's count in its year, its date and its
    // storico.
    EXPECT_EQ(s.Label8(0)->text(), "001");
    EXPECT_EQ(s.Label9(0)->text(), "07/01/1939");
    EXPECT_EQ(s.Label10(0)->text(), " 1");
    EXPECT_EQ(s.LabelConteggio()->text(), " 300");
    EXPECT_EQ(s.LabelAggiornato(2)->text(), " 300");
    EXPECT_EQ(s.LabelAggiornato(1)->text(), QString::fromLatin1(archivio.back().data));
    // Both lists newest first, down arrows green.
    EXPECT_TRUE(s.Label5(1)->attiva());
    EXPECT_TRUE(s.Label7(1)->attiva());
    EXPECT_FALSE(s.Label5(0)->attiva());
    // The initial list shows 1939 newest first, so item 0 is the year's last draw as RigaPeriodo
    // formats it, 24 characters wide.
    ASSERT_EQ(s.List1(0)->count(), anno(1939).ultimo);
    EXPECT_EQ(s.List1(0)->item(0)->text(),
              RigaPeriodo(costruisciIndiceEstrazioni(archivio)[static_cast<std::size_t>(anno(1939).ultimo - 1)]));
    EXPECT_EQ(s.List1(0)->item(0)->text().size(), 24);

    // Every year once in each box, ascending and descending, also after a second default.
    s.CaricaDefault();
    EXPECT_EQ(voci(s.Combo1(0)), (QStringList{" 1939", " 1940", " 1941", " 1942", " 1943", " 1944"}));
    EXPECT_EQ(voci(s.Combo1(1)), (QStringList{" 1944", " 1943", " 1942", " 1941", " 1940", " 1939"}));
}

TEST_F(Selettore, PulsantiAnnoGiranoEScelgonoPrimaOUltima)
{
    SelettorePeriodo s(t.cartella());
    // Command1 steps the initial year and Command2 the final year; index 0 goes down and index 1
    // up, and both wrap at the archive's ends.
    QTest::mouseClick(s.Command1(0), Qt::LeftButton); // "-" from 1939
    EXPECT_EQ(s.Combo1(0)->currentText(), " 1944");
    EXPECT_EQ(s.Label3(0)->text(), " 1944");
    EXPECT_EQ(s.storicoIniziale(), anno(1944).primo); // the first draw of the year, whatever the order
    QTest::mouseClick(s.Command2(1), Qt::LeftButton); // "+" from 1944
    EXPECT_EQ(s.Combo1(1)->currentText(), " 1939");
    EXPECT_EQ(s.storicoFinale(), anno(1939).ultimo);
    // Initial after final: a negative count on red.
    EXPECT_LT(s.conteggio(), 0);
    // The count is final minus initial plus 1, here anno(1939).ultimo - anno(1944).primo + 1,
    // which is below zero.
    EXPECT_EQ(s.LabelConteggio()->text(), str(anno(1939).ultimo - anno(1944).primo + 1));
    EXPECT_EQ(sfondo(s.LabelConteggio()), colori::Rosso);
    QTest::mouseClick(s.Command1(1), Qt::LeftButton); // "+" from 1944 on the initial end: 1939
    EXPECT_EQ(s.Combo1(0)->currentText(), " 1939");
    // The initial end is back at storico 1, so the count equals the last storico of 1939.
    EXPECT_EQ(s.conteggio(), anno(1939).ultimo);
    EXPECT_NE(sfondo(s.LabelConteggio()), colori::Rosso);
}

TEST_F(Selettore, AnnoScrittoFuoriLimiteECorretto)
{
    SelettorePeriodo s(t.cartella());
    s.show();
    scriviELascia(s.Combo1(0), QStringLiteral("1850"));
    EXPECT_EQ(s.Combo1(0)->currentText(), " 1939");
    scriviELascia(s.Combo1(1), QStringLiteral("3000"));
    EXPECT_EQ(s.Combo1(1)->currentText(), " 1944");

    // A year in range: its draws listed, the final draw the year's last; the initial draw stays.
    const int iniziale = s.storicoIniziale();
    scriviELascia(s.Combo1(1), QStringLiteral("1941"));
    EXPECT_EQ(s.Combo1(1)->currentText(), " 1941");
    EXPECT_EQ(s.Label3(1)->text(), " 1941");
    EXPECT_EQ(s.List1(1)->count(), anno(1941).ultimo - anno(1941).primo + 1);
    // The final list is newest first, so its first line is the year's last draw.
    EXPECT_EQ(storicoDaRigaLista(s.List1(1)->item(0)->text()), anno(1941).ultimo);
    EXPECT_EQ(s.storicoFinale(), anno(1941).ultimo);
    EXPECT_EQ(s.storicoIniziale(), iniziale);
}

TEST_F(Selettore, FrecceERigheScelte)
{
    SelettorePeriodo s(t.cartella());
    // Up arrow of the initial list: oldest first; the chosen draw does not change.
    QTest::mouseClick(s.Label5(0), Qt::LeftButton);
    EXPECT_TRUE(s.Label5(0)->attiva());
    EXPECT_FALSE(s.Label5(1)->attiva());
    EXPECT_EQ(s.List1(0)->item(0)->text().left(3), "001");
    EXPECT_EQ(s.storicoIniziale(), 1);
    // Stepping the year keeps the order and chooses the year's first draw.
    QTest::mouseClick(s.Command1(1), Qt::LeftButton);
    EXPECT_EQ(s.List1(0)->item(0)->text().left(3), "001");
    EXPECT_EQ(s.storicoIniziale(), anno(1940).primo);
    // The arrow that is already green refills the list unchanged.
    const QString prima = s.List1(0)->item(5)->text();
    QTest::mouseClick(s.Label5(0), Qt::LeftButton);
    EXPECT_EQ(s.List1(0)->item(5)->text(), prima);

    // Choosing a line: its three fields, the count recomputed; the same draw twice counts 1.
    QListWidgetItem *riga = s.List1(1)->item(3);
    s.List1(1)->scrollToItem(riga);
    // The item is scrolled into view and clicked at its centre inside the viewport, as a user
    // would select it.
    QTest::mouseClick(s.List1(1)->viewport(), Qt::LeftButton, {}, s.List1(1)->visualItemRect(riga).center());
    // The line's last five characters are the storico, its first three the count in the year, and
    // characters 4..13 the date.
    EXPECT_EQ(s.Label10(1)->text(), riga->text().right(5));
    EXPECT_EQ(s.Label8(1)->text(), riga->text().left(3));
    EXPECT_EQ(s.Label9(1)->text(), riga->text().mid(4, 10));
    // A period of one draw, 120..120, counts 1 and not 0.
    s.mostraPeriodo(120, 120);
    EXPECT_EQ(s.LabelConteggio()->text(), " 1");
    EXPECT_EQ(s.conteggio(), 1);
}

TEST_F(Selettore, PeriodoMemorizzatoMostratoEsattamente)
{
    SelettorePeriodo s(t.cartella());
    // Both ends take the storicos exactly. Each year field takes the last four characters of
    // archive[storico-1]'s date, and the count is 200-70+1 = 131.
    s.mostraPeriodo(70, 200);
    EXPECT_EQ(s.storicoIniziale(), 70);
    EXPECT_EQ(s.storicoFinale(), 200);
    EXPECT_EQ(s.Combo1(0)->currentText(), QLatin1Char(' ') + QString::fromLatin1(archivio[69].data).right(4));
    EXPECT_EQ(s.Label3(1)->text(), QLatin1Char(' ') + QString::fromLatin1(archivio[199].data).right(4));
    EXPECT_EQ(s.conteggio(), 131);
}

TEST_F(Selettore, VarianteATendine)
{
    // The drop-down variant has no List1 and uses Combo2 boxes instead; the year step buttons are
    // hidden.
    SelettorePeriodo s(t.cartella(), OpzioniSelettore::tendine());
    EXPECT_EQ(s.List1(0), nullptr);
    ASSERT_NE(s.Combo2(0), nullptr);
    EXPECT_TRUE(s.Command1(0)->isHidden());
    // Initial end ascending, final end descending, each showing its first line.
    EXPECT_EQ(s.Combo2(0)->currentText(), "001 07/01/1939    1");
    EXPECT_EQ(storicoDaRigaLista(s.Combo2(1)->currentText()), 300);
    EXPECT_EQ(s.Combo2(1)->currentText().size(), 19);
    // setCurrentIndex alone does not emit activated, so the test emits it as a user choice would.
    // Index 4 in ascending order is storico 5, which gives a count of 300-5+1 = 296.
    s.Combo2(0)->setCurrentIndex(4);
    emit s.Combo2(0)->activated(4);
    EXPECT_EQ(s.storicoIniziale(), 5);
    EXPECT_EQ(s.conteggio(), 296);
    // mostraPeriodo also moves both drop-downs to the given storicos.
    s.mostraPeriodo(70, 200);
    EXPECT_EQ(storicoDaRigaLista(s.Combo2(0)->currentText()), 70);
    EXPECT_EQ(storicoDaRigaLista(s.Combo2(1)->currentText()), 200);
}

TEST(SelettoreVuoto, ArchivioVuotoNessunPeriodo)
{
    // No archive is prepared: count 0 and no years, and the clicks and annoLasciato(1) leave the
    // list empty.
    CartellaTemporanea t;
    SelettorePeriodo s(t.cartella());
    EXPECT_EQ(s.conteggio(), 0);
    EXPECT_EQ(s.Combo1(0)->count(), 0);
    QTest::mouseClick(s.Command1(0), Qt::LeftButton);
    s.annoLasciato(1);
    EXPECT_EQ(s.List1(0)->count(), 0);
}

} // namespace
