/*
 * Drives the Form82 analysis window on a small synthetic archive and checks what each page shows
 * and writes. Record 80, written before the window is built, sets the wheel, period, month and
 * NAZIONALE flag. Page 0 builds a 90-cell table with sorting and selection. Page 1 ranks the top
 * numbers of every wheel. Page 2 analyses one number, lists its draws and fills the FileSortite
 * work file. Notes, confirmation questions and the hand-offs that write records 84, 88 and 89 are
 * checked through UtenteFinto, whose viste and risposte hold the dialogs shown and the answers
 * given.
 */
#include "core/Appunti.h"
#include "statistics/FinestreCollegate.h"
#include "statistics/finestre/Form82.h"
#include "statistics/finestre/Form84.h"
#include "statistics/finestre/Form88.h"
#include "statistics/motore/Archivi.h"
#include "support/SupportoFinestre.h"
#include "widgets/Controlli.h"
#include "widgets/RegistroFinestre.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace karvel;
using namespace karvel::test;

namespace
{

using Record = std::array<int16_t, 8>;

// 20 weekly draws from 07/01/1939 (storico 1..4 in January, 5 is 04/02).
class Finestra82 : public ::testing::Test
{
protected:
    // Each entry is {draw, wheel, numbers}. On BARI, 30 comes at draws 2 and 5, 31 at 2 and 9, and
    // 40 at 5. On NAPOLI, 30 comes at 5 and 15, and 31 at 15.
    void SetUp() override
    {
        preparaCartella(
            t, archivioCon(20, {{2, 1, {30, 31, 32, 33, 34}}, {5, 1, {30, 40}}, {5, 6, {30}}, {9, 1, {31}}, {15, 6, {30, 31}}}));
        // Wheel 1, draws 1..20, month 13 for all months, and 1 in slot 7, which the header shows
        // as No.
        apri({1, 1, 20, 13, 0, 0, 0, 1});
    }
    // The record is written first because the window reads it when built. Replacing f destroys the
    // previous window.
    void apri(const Record &r80)
    {
        scriviRecordOpzioni(t, 80, r80);
        f = std::make_unique<Form82>(t.cartella());
    }
    // Number, frequency, delay and storico texts of cell i, so a whole cell can be compared at
    // once.
    QStringList cella(int i) const
    {
        const CellaNumero *c = f->Cella(i);
        return {c->numero()->text(), c->frequenza()->text(), c->ritardo()->text(), c->storico()->text()};
    }
    // The cell that shows number n on page 0.
    int cellaDi(int n) const
    {
        for (int i = 1; i <= 90; ++i)
            if (f->Cella(i)->numero()->text() == QString::number(n))
                return i;
        return 0;
    }
    std::vector<QString> righeLista() const
    {
        std::vector<QString> out;
        for (int i = 0; i < f->List1()->count(); ++i)
            out.push_back(f->List1()->item(i)->text());
        return out;
    }
    // Declared first, so it empties the registry before f is built. It is destroyed last, so it
    // restores the registry after f is gone.
    SenzaFinestreCollegate collegate;
    CartellaTemporanea t;
    std::unique_ptr<Form82> f;
};

TEST_F(Finestra82, IntestazioneDaiParametri)
{
    EXPECT_EQ(f->windowTitle(), "Frequenze & Ritardi: analisi parametrica delle frequenze e dei ritardi di sortita");
    // Wheel names are padded to nine characters.
    EXPECT_EQ(f->Label1(1)->text(), "BARI     ");
    EXPECT_EQ(f->Label1(5)->text(), "1");
    EXPECT_EQ(f->Label1(6)->text(), "07/01/1939");
    // Label1(15) and Label1(16) show the first and last draw of the period; Label1(18) shows the
    // draws analysed.
    EXPECT_EQ(f->Label1(15)->text(), " 1");
    EXPECT_EQ(f->Label1(16)->text(), " 20");
    EXPECT_EQ(f->Label1(18)->text(), "20");
    EXPECT_EQ(f->Label1(20)->text(), "20");
    EXPECT_EQ(f->Label1(9)->text(), "TUTTI I MESI");
    // Slot 7 at 1 shows No; the reopened window with 0 there shows Si.
    EXPECT_EQ(f->Label1(11)->text(), "No");
    // The month-only option stays disabled while every month is analysed.
    EXPECT_FALSE(f->Option1(1)->isEnabled());
    EXPECT_EQ(f->pagina(), 0);
    EXPECT_FALSE(f->Frame7()->isEnabled());
    EXPECT_EQ(f->Cella(1)->numero()->text(), "");
    EXPECT_EQ(coloreTesto(f->Cella(1)->storico()), colori::Verde);
    EXPECT_EQ(f->Combo1()->currentText(), "0");
    // Shortcuts and hand-offs to windows not yet known stay disabled.
    EXPECT_FALSE(f->CmdShortCut(0)->isEnabled());
    EXPECT_FALSE(f->Command1()->isEnabled());
    EXPECT_TRUE(f->Command10()->isEnabled());

    // TUTTE over draws 3..18 in March: 16 draws analysed, the month in red and the month-only
    // option enabled.
    apri({12, 3, 18, 3, 0, 0, 0, 0});
    EXPECT_EQ(f->Label1(1)->text(), "TUTTE    ");
    EXPECT_EQ(f->Label1(9)->text(), "MARZO");
    EXPECT_EQ(coloreTesto(f->Label1(9)), colori::Rosso);
    EXPECT_EQ(f->Label1(11)->text(), "Si");
    EXPECT_EQ(f->Label1(18)->text(), "16");
    EXPECT_TRUE(f->Option1(1)->isEnabled());
}

TEST_F(Finestra82, TabellaOrdinamentiESelezione)
{
    // Before any table a click on a cell does nothing.
    QTest::mouseClick(f->Cella(5)->numero(), Qt::LeftButton);
    EXPECT_EQ(f->numeroSelezionati(), 0);

    // Command3(0) builds the table for BARI. Its wheel button turns yellow, the sort frame opens,
    // and the short-period notice stays hidden because the whole archive is analysed.
    QTest::mouseClick(f->Command3(0), Qt::LeftButton);
    EXPECT_EQ(sfondo(f->Command2(1)), colori::Giallo);
    EXPECT_TRUE(f->Frame7()->isEnabled());
    EXPECT_FALSE(f->Image2()->isVisibleTo(f.get()));
    // 30 on BARI comes at draws 2 and 5: frequency 2, delay 20 - 5 = 15, and storico 2, matching
    // draws 3 and 4 between the two.
    EXPECT_EQ(cella(30), (QStringList{"30", "2", "15", "2"}));
    // 31 comes at draws 2 and 9: delay 20 - 9 = 11, and storico 6, matching draws 3..8.
    EXPECT_EQ(cella(31), (QStringList{"31", "2", "11", "6"}));
    // 40 comes once, at draw 5: storico 4 matches draws 1..4 before it.
    EXPECT_EQ(cella(40), (QStringList{"40", "1", "15", "4"}));
    // A number never drawn shows the whole period, 20, as its delay and 0 as storico.
    EXPECT_EQ(cella(1), (QStringList{"1", "0", "20", "0"}));

    // By frequency, 30 and 31 (both 2) come before 32 (1).
    clicca(f->Option2(1));
    EXPECT_EQ(cella(1).front(), "30");
    EXPECT_EQ(cella(2).front(), "31");
    EXPECT_EQ(cella(3).front(), "32");
    // By delay after frequency: equal delays keep the frequency order.
    clicca(f->Option2(2));
    // By delay, never-drawn 1 (delay 20) comes first and 31 (delay 11) last. 32 (delay 18)
    // precedes 30, and 30 precedes 40 at equal delay 15 because of its higher frequency.
    EXPECT_EQ(cella(1).front(), "1");
    EXPECT_LT(cellaDi(30), cellaDi(40));
    EXPECT_LT(cellaDi(32), cellaDi(30));
    EXPECT_EQ(cella(90).front(), "31");
    clicca(f->Option2(0));
    // Option2(0) restores number order, so cell 90 shows 90.
    EXPECT_EQ(cella(90), (QStringList{"90", "0", "20", "0"}));

    // Selection: the number's label turns yellow and the count follows; page 2 takes the number.
    QTest::mouseClick(f->Cella(30)->numero(), Qt::LeftButton);
    QTest::mouseClick(f->Cella(7)->numero(), Qt::LeftButton);
    EXPECT_TRUE(f->selezionato(30));
    EXPECT_EQ(sfondo(f->Cella(30)->numero()), colori::Giallo);
    EXPECT_EQ(f->LabelSelezionati()->text(), " 2");
    // The page 2 box takes the last number clicked.
    EXPECT_EQ(f->Combo1()->currentText(), "7");
    // A sort moves the colour with the number.
    clicca(f->Option2(1));
    // After the frequency sort 30 sits in cell 1, and its yellow has moved with it.
    EXPECT_EQ(sfondo(f->Cella(1)->numero()), colori::Giallo);
    // Clicking a selected number deselects it.
    QTest::mouseClick(f->Cella(1)->numero(), Qt::LeftButton);
    EXPECT_FALSE(f->selezionato(30));
    EXPECT_EQ(f->LabelSelezionati()->text(), " 1");
    // Command9 clears the whole selection and its colours.
    QTest::mouseClick(f->Command9(), Qt::LeftButton);
    EXPECT_EQ(f->numeroSelezionati(), 0);
    EXPECT_NE(sfondo(f->Cella(cellaDi(7))->numero()), colori::Giallo);

    // A new table empties the selection and gives the same figures.
    QTest::mouseClick(f->Cella(3)->numero(), Qt::LeftButton);
    // Recomputing drops the selection made just before.
    QTest::mouseClick(f->Command3(0), Qt::LeftButton);
    EXPECT_EQ(f->numeroSelezionati(), 0);
    EXPECT_EQ(cella(30), (QStringList{"30", "2", "15", "2"}));
}

TEST_F(Finestra82, CambioDiRuotaChiedeConferma)
{
    UtenteFinto utente;
    QTest::mouseClick(f->Command3(0), Qt::LeftButton);
    QTest::mouseClick(f->Cella(30)->numero(), Qt::LeftButton);
    // risposte gives the index of the button to press; for the SI/NO question, 1 is NO.
    utente.risposte = {1};
    QTest::mouseClick(f->Command2(6), Qt::LeftButton);
    ASSERT_EQ(utente.viste.size(), 1u);
    EXPECT_EQ(utente.viste[0].righe, (QStringList{"Si desidera cambiare la ruota di gioco?",
                                                  "Se SI la tabella viene azzerata e deve essere ricalcolata.", ""}));
    EXPECT_EQ(utente.viste[0].pulsanti, (QStringList{"SI", "NO"}));
    // NO keeps wheel 1 and the table as they were.
    EXPECT_EQ(f->ruotaAnalisi(), 1);
    EXPECT_EQ(cella(30)[1], "2");

    // The same wheel asks nothing.
    QTest::mouseClick(f->Command2(1), Qt::LeftButton);
    // Wheel 1 is already current, so no question is added.
    EXPECT_EQ(utente.viste.size(), 1u);

    utente.risposte = {0};
    clicca(f->Option2(1));
    // SI after a frequency sort makes wheel 6 current. Sorting goes back to Option2(0), the table
    // is zeroed and the selection emptied.
    QTest::mouseClick(f->Command2(6), Qt::LeftButton);
    EXPECT_EQ(f->ruotaAnalisi(), 6);
    EXPECT_EQ(f->Label1(1)->text(), "NAPOLI   ");
    EXPECT_EQ(sfondo(f->Command2(6)), colori::Giallo);
    EXPECT_NE(sfondo(f->Command2(1)), colori::Giallo);
    EXPECT_TRUE(f->Option2(0)->isChecked());
    EXPECT_EQ(cella(30), (QStringList{"30", "0", "0", "0"}));
    EXPECT_EQ(f->numeroSelezionati(), 0);
    EXPECT_TRUE(f->Frame7()->isEnabled());

    QTest::mouseClick(f->Command3(0), Qt::LeftButton);
    // On NAPOLI, 30 comes at draws 5 and 15: delay 5, and storico 9, matching draws 6..14.
    EXPECT_EQ(cella(30), (QStringList{"30", "2", "5", "9"}));
    utente.risposte = {0};
    // With TUTTE, 30 counts at draw 2, twice at draw 5 and at draw 15, giving 4; its delay and
    // storico equal NAPOLI's.
    QTest::mouseClick(f->Command2(12), Qt::LeftButton);
    QTest::mouseClick(f->Command3(0), Qt::LeftButton);
    // TUTTE: two wheels of one draw count two.
    EXPECT_EQ(cella(30), (QStringList{"30", "4", "5", "9"}));
}

TEST_F(Finestra82, PeriodoPiuBreveEDNazionale)
{
    UtenteFinto utente;
    // Wheel 11, NAZIONALE, has no number in the fixture.
    apri({11, 1, 20, 13, 0, 0, 0, 1});
    QTest::mouseClick(f->Command3(0), Qt::LeftButton);
    // NAZIONALE before its first draw: no draw analysed, zeros rather than negative delays.
    EXPECT_EQ(cella(30), (QStringList{"30", "0", "0", "0"}));
    // The notice icon is shown here. Clicking it opens the explanation and hides the icon.
    ASSERT_TRUE(f->Image2()->isVisibleTo(f.get()));
    QTest::mouseClick(f->Image2(), Qt::LeftButton);
    ASSERT_EQ(utente.viste.size(), 1u);
    EXPECT_EQ(utente.viste[0].righe, (QStringList{"Il numero delle estrazioni analizzate è inferiore al numero delle",
                                                  "estrazioni inserite in archivio.",
                                                  "I valori statistici saranno quindi calcolati sull'intervallo selezionato."}));
    EXPECT_FALSE(f->Image2()->isVisibleTo(f.get()));

    // BARI over draws 3..20 leaves out draw 2, so 30 keeps only draw 5, with frequency 1. The icon
    // shows for the shorter period.
    apri({1, 3, 20, 13, 0, 0, 0, 1});
    QTest::mouseClick(f->Command3(0), Qt::LeftButton);
    EXPECT_TRUE(f->Image2()->isVisibleTo(f.get()));
    EXPECT_EQ(cella(30), (QStringList{"30", "1", "15", "2"}));
}

TEST_F(Finestra82, RecordDanneggiatoDiventaPredefinito)
{
    apri({99, 0, 900, 14, 0, 0, 0, 3});
    // Wheel 99, start 0, end 900, month 14 and slot 7 at 3 all fall back: TUTTE, draws 1..20, all
    // months, and 0 in slot 7.
    EXPECT_EQ(f->parametri(), (ParametriAnalisi{12, 1, 20, 13, 0, 0, 0, 0}));
    EXPECT_EQ(f->Label1(1)->text(), "TUTTE    ");
    EXPECT_EQ(f->Label1(16)->text(), " 20");
    QTest::mouseClick(f->Command3(0), Qt::LeftButton);
    // With TUTTE the table counts 30 four times.
    EXPECT_EQ(cella(30)[1], "4");
    // A start after the end gives the whole period, while the valid month stays.
    apri({3, 15, 5, 1, 0, 0, 0, 1});
    EXPECT_EQ(f->Label1(15)->text(), " 1");
    EXPECT_EQ(f->Label1(16)->text(), " 20");
    EXPECT_EQ(f->Label1(9)->text(), "GENNAIO");
}

TEST_F(Finestra82, AppuntiSovrascriviAggiungiAnnulla)
{
    UtenteFinto utente;
    QTest::mouseClick(f->Command3(0), Qt::LeftButton);
    QTest::mouseClick(f->Cella(30)->numero(), Qt::LeftButton);
    QTest::mouseClick(f->Cella(31)->numero(), Qt::LeftButton);

    // No notes yet: no question.
    QTest::mouseClick(f->CommandAppunti(0), Qt::LeftButton);
    // With empty notes Form95 opens at once, and the notes hold the selected 30 and 31.
    EXPECT_EQ(utente.classi(), QStringList{"karvel::Form95"});
    EXPECT_EQ(leggiAppunti(t.cartella()).numeri(), (std::vector<int>{30, 31}));

    struct Caso {
        int risposta;
        std::vector<int> attesi;
    };
    // The notes hold 5 before each click. Answers 0, 1 and 2 overwrite, add to 5, or cancel, and
    // Form95 opens after each of them.
    for (const Caso &c : {Caso{0, {30, 31}}, Caso{1, {5, 30, 31}}, Caso{2, {5}}}) {
        RecordAppunti r;
        r.nota(5, true);
        scriviAppunti(t.cartella(), r);
        utente.viste.clear();
        utente.risposte = {c.risposta};
        QTest::mouseClick(f->CommandAppunti(0), Qt::LeftButton);
        ASSERT_EQ(utente.viste.size(), 2u); // the question, then the notes window in every case
        EXPECT_EQ(utente.viste[1].classe, "karvel::Form95");
        EXPECT_EQ(utente.viste[0].righe, (QStringList{"", "Ci sono già dei numeri memorizzati negli appunti!", ""}));
        EXPECT_EQ(utente.viste[0].pulsanti, (QStringList{"SOVRASCRIVI", "AGGIUNGI", "ANNULLA"}));
        EXPECT_EQ(leggiAppunti(t.cartella()).numeri(), c.attesi) << c.risposta;
    }

    // Clearing: ANNULLA leaves everything; CANCELLA clears the notes and the selection.
    utente.viste.clear();
    // Answer 1 is ANNULLA on the clear question, so the notes and the selection stay.
    utente.risposte = {1};
    QTest::mouseClick(f->CommandAppunti(1), Qt::LeftButton);
    EXPECT_EQ(utente.viste[0].righe, (QStringList{"", "Cancellare tutti i numeri dagli appunti?", ""}));
    EXPECT_EQ(utente.viste[0].pulsanti, (QStringList{"CANCELLA", "ANNULLA"}));
    EXPECT_EQ(leggiAppunti(t.cartella()).numeri(), (std::vector<int>{5}));
    EXPECT_EQ(f->numeroSelezionati(), 2);
    // Answer 0 is CANCELLA: the notes are emptied and the selection and its yellow are removed.
    utente.risposte = {0};
    QTest::mouseClick(f->CommandAppunti(1), Qt::LeftButton);
    EXPECT_TRUE(leggiAppunti(t.cartella()).vuoto());
    EXPECT_EQ(f->numeroSelezionati(), 0);
    EXPECT_NE(sfondo(f->Cella(30)->numero()), colori::Giallo);
}

TEST_F(Finestra82, TopDiOgniRuota)
{
    // Page 1 before computing: its tab is dark blue, the ranking frame and the wheel switch are
    // disabled, and the cells from 91 are empty.
    f->mostraPagina(1);
    EXPECT_EQ(f->pagina(), 1);
    EXPECT_EQ(coloreTesto(f->Label17(1)), colori::BluScuro);
    EXPECT_FALSE(f->Frame8()->isEnabled());
    EXPECT_FALSE(f->Label16(0)->isEnabled());
    EXPECT_EQ(f->Label5(9)->text(), "TORINO   ");
    EXPECT_EQ(f->Cella(91)->numero()->text(), "");
    // A click before any computation passes the empty caption.
    QTest::mouseClick(f->Cella(91)->numero(), Qt::LeftButton);
    // Clicking an empty cell copies its empty text into the page 2 box.
    EXPECT_EQ(f->Combo1()->currentText(), "");

    // Command4 ranks with Option3(1) checked. Each wheel has a block of ten cells from 91, so
    // NAPOLI, wheel 6, starts at 90 + 50 + 1.
    QTest::mouseClick(f->Command4(), Qt::LeftButton);
    EXPECT_TRUE(f->Frame8()->isEnabled());
    EXPECT_TRUE(f->Option3(1)->isChecked());
    QStringList bari, napoli;
    for (int j = 1; j <= 6; ++j) {
        bari << f->Cella(90 + j)->numero()->text();
        napoli << f->Cella(90 + 50 + j)->numero()->text();
    }
    // BARI shows 30 and 31 with frequency 2, then the once-drawn 32, 33, 34 and 40.
    EXPECT_EQ(bari, (QStringList{"30", "31", "32", "33", "34", "40"}));
    // NAPOLI has only 30 twice and 31 once, so never-drawn numbers fill the rest in number order.
    EXPECT_EQ(napoli, (QStringList{"30", "31", "1", "2", "3", "4"}));
    EXPECT_EQ(f->Cella(91)->frequenza()->text(), "2");
    EXPECT_TRUE(f->Label16(1)->attiva());

    // Label16(1) switches to the second group of wheels, where TUTTE, in the ninth block, shows 30
    // with frequency 4.
    QTest::mouseClick(f->Label16(1), Qt::LeftButton);
    EXPECT_EQ(f->Label5(1)->text(), "GENOVA   ");
    EXPECT_EQ(f->Label5(9)->text(), "TUTTE    ");
    EXPECT_EQ(f->Cella(90 + 80 + 1)->numero()->text(), "30");
    EXPECT_EQ(f->Cella(90 + 80 + 1)->frequenza()->text(), "4");
    EXPECT_TRUE(f->Label16(0)->attiva());
    // A sort shows wheels 1..9 again; equal delays keep the frequency order.
    clicca(f->Option3(2));
    EXPECT_EQ(f->Label5(1)->text(), "BARI     ");
    EXPECT_TRUE(f->Label16(1)->attiva());
    EXPECT_FALSE(f->Label16(0)->attiva());
    EXPECT_EQ(f->Cella(91)->numero()->text(), "1");

    // A click passes the number to page 2 and flashes the cell.
    QTest::mouseClick(f->Cella(92)->numero(), Qt::LeftButton);
    // The clicked cell flashes cyan on a 500 ms timer; calling fineLampeggio directly ends the
    // flash without waiting.
    EXPECT_EQ(sfondo(f->Cella(92)->numero()), colori::Ciano);
    EXPECT_EQ(f->Combo1()->currentText(), f->Cella(92)->numero()->text());
    EXPECT_TRUE(f->Timer1()->isActive());
    EXPECT_EQ(f->Timer1()->interval(), 500);
    f->fineLampeggio();
    EXPECT_NE(sfondo(f->Cella(92)->numero()), colori::Ciano);
}

TEST_F(Finestra82, AnalisiDiUnNumeroEFile82)
{
    UtenteFinto utente;
    f->mostraPagina(2);
    // The box takes digits only and right-aligns a short number when left.
    scriviELascia(f->Combo1(), QStringLiteral("3x0"));
    // Non-digits are dropped and the number is right-aligned to four characters. 95 is above 90
    // and clears the box.
    EXPECT_EQ(f->Combo1()->currentText(), "  30");
    scriviELascia(f->Combo1(), QStringLiteral("95"));
    EXPECT_EQ(f->Combo1()->currentText(), "");
    // A wheel button before the summary does nothing.
    QTest::mouseClick(f->Command6(1), Qt::LeftButton);
    // No summary yet, so no wheel is chosen.
    EXPECT_EQ(f->ruotaScelta(), 0);

    scriviELascia(f->Combo1(), QStringLiteral("30"));
    // Command7(0) fills the summary for each wheel. Frequency, delay and storico are 2, 15 and 2
    // on BARI; frequency is 2 on NAPOLI, 4 on TUTTE and 0 on NAZIONALE.
    QTest::mouseClick(f->Command7(0), Qt::LeftButton);
    EXPECT_EQ(f->Label7(1)->text(), " 2");
    EXPECT_EQ(f->Label11(1)->text(), " 15");
    EXPECT_EQ(f->Label12(1)->text(), " 2");
    EXPECT_EQ(f->Label7(6)->text(), " 2");
    EXPECT_EQ(f->Label7(12)->text(), " 4");
    EXPECT_EQ(f->Label7(11)->text(), " 0");

    QTest::mouseClick(f->Command6(12), Qt::LeftButton);
    // The chosen wheel button turns bright green. FileSortite gets one 28-byte record per
    // occurrence, four for TUTTE.
    EXPECT_EQ(sfondo(f->Command6(12)), colori::VerdeAcceso);
    EXPECT_EQ(QFileInfo(t.percorso(FileSortite)).size(), 4 * 28);
    const std::vector<QString> righe = righeLista();
    // A heading, the four occurrences and a closing heading.
    ASSERT_EQ(righe.size(), 6u);
    EXPECT_EQ(righe.front(), "Freq.  Nr. Data estr. Rit. Storica");
    // The first row is occurrence 1 at draw 2, 14/01/1939, with delay 1 counted from draw 1 and
    // storico 2.
    EXPECT_EQ(righe[1], "    1    2 14/01/1939   1     2");
    // The third row is the second wheel at the same draw 5, so its delay shows -.
    EXPECT_EQ(righe[3], "    3    5 04/02/1939   - " + QStringLiteral("    5"));
    EXPECT_EQ(f->Label19()->text(), " 4");
    EXPECT_EQ(f->Label9(1)->text(), " 1");
    EXPECT_EQ(f->Label9(2)->text(), " 2");

    // Newest first, and back.
    QTest::mouseClick(f->Label15(1), Qt::LeftButton);
    // Newest first, the first row is now draw 15.
    EXPECT_EQ(righeLista()[1].right(5), "   15");
    EXPECT_TRUE(f->Label15(1)->attiva());
    QTest::mouseClick(f->Label15(0), Qt::LeftButton);
    EXPECT_EQ(righeLista()[1], righe[1]);

    // Another wheel: BARI. Its previous button goes back to grey.
    QTest::mouseClick(f->Command6(1), Qt::LeftButton);
    // Choosing BARI greys the TUTTE button. BARI has two occurrences, so two rows and 2 × 28
    // bytes.
    EXPECT_EQ(sfondo(f->Command6(12)), colori::Grigio);
    EXPECT_EQ(righeLista().size(), 4u);
    EXPECT_EQ(QFileInfo(t.percorso(FileSortite)).size(), 2 * 28);

    // A number never drawn there: the notice, and only the headings.
    utente.viste.clear();
    scriviELascia(f->Combo1(), QStringLiteral("50"));
    QTest::mouseClick(f->Command6(6), Qt::LeftButton);
    ASSERT_EQ(utente.viste.size(), 1u);
    // 50 never comes on NAPOLI: the notice, only the two headings, and an empty work file.
    EXPECT_EQ(utente.viste[0].righe, (QStringList{"Il numero non è mai stato estratto", "nel periodo considerato.", ""}));
    EXPECT_EQ(righeLista().size(), 2u);
    EXPECT_EQ(f->Label19()->text(), " 0");
    EXPECT_EQ(QFileInfo(t.percorso(FileSortite)).size(), 0);

    // "&FINE" deletes the work file.
    QTest::mouseClick(f->Command7(1), Qt::LeftButton);
    EXPECT_FALSE(QFileInfo::exists(t.percorso(FileSortite)));
}

TEST_F(Finestra82, ListaDelSoloMese)
{
    UtenteFinto utente;
    // BARI over draws 1..20 with January only; rows in January carry a *.
    apri({1, 1, 20, 1, 0, 0, 0, 1}); // January
    f->mostraPagina(2);
    scriviELascia(f->Combo1(), QStringLiteral("30"));
    QTest::mouseClick(f->Command7(0), Qt::LeftButton);
    QTest::mouseClick(f->Command6(1), Qt::LeftButton);
    EXPECT_EQ(righeLista()[1], "    1*   2 14/01/1939   1     2");
    clicca(f->Option1(1));
    // Option1(1) lists only the January rows, with the delay and storico columns aligned
    // differently.
    EXPECT_EQ(righeLista(), (std::vector<QString>{"Freq.  Nr. Data estr. Rit. Storica", "    1*   2 14/01/1939    1    2",
                                                  "Freq.  Nr. Data estr. Rit. Storica"}));
    // Only other months: the notice although the full list has lines.
    clicca(f->Option1(0));
    scriviELascia(f->Combo1(), QStringLiteral("40"));
    // 40 never comes on NAPOLI, which brings a notice first; on BARI its one row is 04/02, in
    // February.
    QTest::mouseClick(f->Command6(6), Qt::LeftButton); // 40 never on NAPOLI: notice
    QTest::mouseClick(f->Command6(1), Qt::LeftButton);
    EXPECT_EQ(righeLista().size(), 3u);
    utente.viste.clear();
    // With only a February row, the month-only view gives the notice and leaves just the headings.
    clicca(f->Option1(1));
    ASSERT_EQ(utente.viste.size(), 1u);
    EXPECT_EQ(utente.viste[0].righe[0], "Il numero non è mai stato estratto");
    EXPECT_EQ(righeLista().size(), 2u);
}

TEST_F(Finestra82, ConsegneAiNumeriSincroniRitardiEPosizione)
{
    UtenteFinto utente;
    // Record 80 as stored, with a month and I4/I5 that the copies keep.
    apri({12, 2, 19, 2, 4, 5, 0, 0});
    f->mostraPagina(2);
    scriviELascia(f->Combo1(), QStringLiteral("30"));
    // Command10 refuses TUTTE and leaves record 89 untouched.
    QTest::mouseClick(f->Command10(), Qt::LeftButton);
    ASSERT_EQ(utente.viste.size(), 1u);
    EXPECT_EQ(utente.viste[0].righe[1], "Questa statistica non è valida su TUTTE LE RUOTE.");
    EXPECT_EQ(recordOpzioni(t, 89).i, (Record{}));

    apri({5, 2, 19, 2, 4, 5, 0, 0});
    f->mostraPagina(2);
    scriviELascia(f->Combo1(), QStringLiteral("30"));
    utente.viste.clear();
    QTest::mouseClick(f->Command10(), Qt::LeftButton);
    EXPECT_EQ(utente.classi(), QStringList{"karvel::Form89"});
    // On wheel 5, record 89 copies record 80 with the number 30 in slot 6.
    EXPECT_EQ(recordOpzioni(t, 89).i, (Record{5, 2, 19, 2, 4, 5, 30, 0}));

    // Delays and positions once their windows are known.
    int ritardi = 0, posizioni = 0;
    // The registered openers only count calls. The window is rebuilt below so its buttons see
    // them.
    registroFinestre().registra(
        Finestra::Form84, [&](const ContestoApertura &) { ++ritardi; }, &Form84::staticMetaObject);
    registroFinestre().registra(
        Finestra::Form88, [&](const ContestoApertura &) { ++posizioni; }, &Form88::staticMetaObject);
    apri({5, 2, 19, 2, 4, 5, 0, 0});
    f->mostraPagina(2);
    ASSERT_TRUE(f->Command1()->isEnabled());
    ASSERT_TRUE(f->Command8()->isEnabled());
    // No number: nothing happens.
    QTest::mouseClick(f->Command1(), Qt::LeftButton);
    EXPECT_EQ(ritardi, 0);
    scriviELascia(f->Combo1(), QStringLiteral("31"));
    // No wheel chosen on the page: the analysis wheel.
    QTest::mouseClick(f->Command1(), Qt::LeftButton);
    EXPECT_EQ(ritardi, 1);
    // Record 84 is record 80 with the number 31 in slot 6.
    EXPECT_EQ(recordOpzioni(t, 84).i, (Record{5, 2, 19, 2, 4, 5, 31, 0}));
    // A wheel chosen on the page: that one; TUTTE is refused for the positions.
    QTest::mouseClick(f->Command7(0), Qt::LeftButton);
    QTest::mouseClick(f->Command6(12), Qt::LeftButton);
    QTest::mouseClick(f->Command1(), Qt::LeftButton);
    // The wheel chosen on page 2, TUTTE, replaces the analysis wheel in slot 0.
    EXPECT_EQ(recordOpzioni(t, 84).i, (Record{12, 2, 19, 2, 4, 5, 31, 0}));
    utente.viste.clear();
    QTest::mouseClick(f->Command8(), Qt::LeftButton);
    ASSERT_EQ(utente.viste.size(), 1u);
    EXPECT_EQ(utente.viste[0].righe[1], "Questa statistica non è valida su TUTTE LE RUOTE.");
    EXPECT_EQ(posizioni, 0);
    QTest::mouseClick(f->Command6(1), Qt::LeftButton);
    QTest::mouseClick(f->Command8(), Qt::LeftButton);
    EXPECT_EQ(posizioni, 1);
    // Positions on BARI write record 88 with wheel 1.
    EXPECT_EQ(recordOpzioni(t, 88).i, (Record{1, 2, 19, 2, 4, 5, 31, 0}));
}

TEST_F(Finestra82, SchedeEScorciatoie)
{
    UtenteFinto utente;
    for (int k : {2, 0, 1}) {
        QTest::mouseClick(f->Label17(k), Qt::LeftButton);
        // The active tab is dark blue and the others dark grey.
        EXPECT_EQ(f->pagina(), k);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(coloreTesto(f->Label17(i)), i == k ? colori::BluScuro : colori::GrigioScuro);
    }
    int consultazioni = 0;
    // Form02 is registered with Form82's meta-object, so once f is shown it counts as that window
    // already open.
    registroFinestre().registra(
        Finestra::Form02, [&](const ContestoApertura &) { ++consultazioni; }, &Form82::staticMetaObject);
    // Rebuilt after registering so that the shortcut is enabled.
    apri({1, 1, 20, 13, 0, 0, 0, 1});
    ASSERT_TRUE(f->CmdShortCut(1)->isEnabled());
    QTest::mouseClick(f->CmdShortCut(1), Qt::LeftButton);
    EXPECT_EQ(consultazioni, 1);
    // A window already open beneath is not shown again.
    f->show();
    // The second click only shows the running notice.
    QTest::mouseClick(f->CmdShortCut(1), Qt::LeftButton);
    EXPECT_EQ(consultazioni, 1);
    ASSERT_EQ(utente.viste.size(), 1u);
    EXPECT_EQ(utente.viste[0].righe, (QStringList{"", "Funzione già in esecuzione...", ""}));
}

} // namespace

namespace
{

TEST_F(Finestra82, DallaTastiera)
{
    f->show();
    f->activateWindow();
    // The window must be active for key events sent to its handle.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    // Alt+C creates the table of the page shown (a mnemonic clicks once its
    // button has been drawn pressed); the buttons of hidden pages do not answer.
    QTest::keyClick(f->windowHandle(), Qt::Key_C, Qt::AltModifier);
    // Alt+C presses page 0's button only, so page 1's cells stay empty.
    EXPECT_TRUE(QTest::qWaitFor([&] { return cella(30) == QStringList{"30", "2", "15", "2"}; }));
    EXPECT_EQ(f->Cella(91)->numero()->text(), "");
    f->mostraPagina(2);
    f->Combo1()->setFocus();
    // The box is yellow while it has focus.
    EXPECT_EQ(sfondo(f->Combo1()), colori::Giallo);
    f->Combo1()->lineEdit()->selectAll();
    QTest::keyClicks(f->Combo1()->lineEdit(), QStringLiteral("7"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The typed 7 is right-aligned when Tab leaves the box, and the yellow goes.
    EXPECT_EQ(f->Combo1()->currentText(), "   7");
    EXPECT_NE(sfondo(f->Combo1()), colori::Giallo);
    QTest::keyClick(f->windowHandle(), Qt::Key_C, Qt::AltModifier);
    // Alt+C now presses page 2's summary button. 7 is never drawn, so TUTTE shows delay 20 and
    // frequency 0.
    EXPECT_TRUE(QTest::qWaitFor([&] { return f->Label11(12)->text() == " 20"; }));
    EXPECT_EQ(f->Label7(12)->text(), " 0");
    QTest::keyClick(f->windowHandle(), Qt::Key_F, Qt::AltModifier); // "&FINE" of page 2
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f->isVisible(); }));
    EXPECT_FALSE(f->isVisible());
}

} // namespace
