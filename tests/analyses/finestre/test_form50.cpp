// The called-numbers window driven as a user drives it, on small archives
// and on the real one.

#include "analyses/finestre/Form50.h"
#include "analyses/motore/ArchivioProva.h"
#include "analyses/motore/RecordChiamati.h"
#include "core/ArchivioTesto.h"
#include "support/Schermata.h"
#include "support/SupportoFinestre.h"
#include "widgets/Controlli.h"
#include "widgets/PannelloAvanzamento.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace karvel;
using namespace karvel::test;

namespace
{

const QString FileLavoro = QStringLiteral("Karvel50.Tmp");

void aspettaFine(Form50 &f)
{
    ASSERT_TRUE(QTest::qWaitFor([&f] { return !f.inCorso(); }, 60000));
}

void analizza(Form50 &f)
{
    QTest::mouseClick(f.Command13(), Qt::LeftButton);
    aspettaFine(f);
}

void scegli(QListWidget *l, int riga)
{
    l->setCurrentRow(riga);
    emit l->itemClicked(l->item(riga));
}

// Chooses the period by storico: years first, then the draw lines.
void periodo(Form50 &f, int anno0, int riga0, int anno1, int riga1)
{
    scriviELascia(f.Combo2(0), QString::number(anno0));
    scriviELascia(f.Combo2(1), QString::number(anno1));
    f.Combo3(0)->setCurrentIndex(riga0);
    f.Combo3(1)->setCurrentIndex(riga1);
    f.CalcolaNrEstrazioni();
}

class Form50Prova : public ::testing::Test
{
protected:
    void SetUp() override { preparaCartella(t, archivioProva(120, numeriBari())); }
    CartellaTemporanea t;
};

TEST_F(Form50Prova, CaricamentoConIlRecord50AZero)
{
    Form50 f(t.cartella());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Numeri chiamati."));
    EXPECT_EQ(f.Label2(15)->text(), QStringLiteral(" 6"));
    EXPECT_EQ(f.Combo2(0)->currentText(), QStringLiteral(" 1940"));
    EXPECT_EQ(f.Combo2(1)->currentText(), QStringLiteral(" 1941"));
    EXPECT_EQ(f.Combo2(0)->itemText(0), QStringLiteral(" 1941"));
    // 1940 starts at draw 53 (52 Saturdays in 1939 from 07/01), 1941 ends at 120.
    EXPECT_EQ(f.Combo3(0)->currentText(), QStringLiteral("001 06/01/1940   53"));
    EXPECT_EQ(f.Combo3(1)->currentText().right(5), QStringLiteral("  120"));
    EXPECT_EQ(f.Label2(3)->text(), QStringLiteral("68"));
    EXPECT_EQ(f.Combo1(0)->currentText(), QStringLiteral("  1"));
    EXPECT_EQ(f.Combo1(1)->currentText(), QStringLiteral(" 90"));
    EXPECT_EQ(f.Combo4()->currentText(), QStringLiteral("  50%"));
    EXPECT_EQ(f.Combo4()->itemText(100), QStringLiteral(" 100%"));
    EXPECT_TRUE(f.Option1(1)->isChecked());
    EXPECT_TRUE(f.Option2(2)->isChecked());
    EXPECT_TRUE(f.Option3(0)->isChecked());
    EXPECT_TRUE(f.Option4(1)->isChecked());
    EXPECT_EQ(f.Label9(15)->text(), QStringLiteral("50%"));
    // Mode 0: its controls enabled, those of the other modes not.
    EXPECT_TRUE(f.Combo3(0)->isEnabled());
    EXPECT_FALSE(f.Command5(0)->isEnabled());
    EXPECT_FALSE(f.Command1(0)->isEnabled());
}

// A label shows its access key underlined only when it has a control to go
// to; without one the "&" is shown as typed ("Freq&uenza").
TEST_F(Form50Prova, EtichetteConTastoDiAccessoHannoIlControllo)
{
    Form50 f(t.cartella());
    int conTasto = 0;
    for (QLabel *l : f.findChildren<QLabel *>()) {
        QString testo = l->text();
        testo.remove(QStringLiteral("&&"));
        if (!testo.contains(QLatin1Char('&')))
            continue;
        ++conTasto;
        EXPECT_NE(l->buddy(), nullptr) << l->objectName().toStdString() << " " << l->text().toStdString();
    }
    EXPECT_GE(conTasto, 4); // "&Anno iniziale:", "Freq&uenza del capogioco:", the result headings
}

TEST_F(Form50Prova, RecordCinquantaDaLeDefinizioni)
{
    scriviRecordOpzioni(t, 50, {1939, 12, 3, 75, 0, 0, 0, 0});
    Form50 f(t.cartella());
    EXPECT_EQ(f.Label2(15)->text(), QStringLiteral(" 12"));
    EXPECT_EQ(f.Combo2(0)->currentText(), QStringLiteral(" 1939"));
    EXPECT_EQ(f.Label9(15)->text(), QStringLiteral("75%"));
}

TEST_F(Form50Prova, AnniCapigiocoESogliaCorrettiAllUscita)
{
    Form50 f(t.cartella());
    f.show();
    scriviELascia(f.Combo2(0), QStringLiteral("1930"));
    EXPECT_EQ(f.Combo2(0)->currentText(), QStringLiteral(" 1939"));
    EXPECT_EQ(f.Combo3(0)->currentText(), QStringLiteral("001 07/01/1939    1"));
    scriviELascia(f.Combo2(1), QStringLiteral("2050"));
    EXPECT_EQ(f.Combo2(1)->currentText(), QStringLiteral(" 1941"));
    EXPECT_EQ(f.Label2(3)->text(), QStringLiteral("120"));

    // Out of range: "  1" or " 90"; then the combo left gets its value back
    // with the sign blank, while the other keeps its text.
    scriviELascia(f.Combo1(0), QStringLiteral("0"));
    EXPECT_EQ(f.Combo1(0)->currentText(), QStringLiteral(" 1"));
    scriviELascia(f.Combo1(1), QStringLiteral("95"));
    EXPECT_EQ(f.Combo1(1)->currentText(), QStringLiteral(" 90"));
    scriviELascia(f.Combo1(0), QStringLiteral("7"));
    EXPECT_EQ(f.Combo1(0)->currentText(), QStringLiteral(" 7"));
    f.Combo1(1)->setEditText(QStringLiteral("120"));
    scriviELascia(f.Combo1(0), QStringLiteral("8"));
    EXPECT_EQ(f.Combo1(0)->currentText(), QStringLiteral(" 8"));
    EXPECT_EQ(f.Combo1(1)->currentText(), QStringLiteral(" 90"));

    const std::pair<const char *, const char *> soglie[] = {
        {"150", "  50%"}, {"33.5", "  34%"}, {"34.5", "  34%"}, {"7", "   7%"}};
    for (const auto &[scritto, atteso] : soglie) {
        scriviELascia(f.Combo4(), QString::fromLatin1(scritto));
        EXPECT_EQ(f.Combo4()->currentText(), QString::fromLatin1(atteso)) << scritto;
    }
    // The threshold takes effect only through A&PPLICA.
    EXPECT_EQ(f.SogliaEsito(), 50);
}

TEST_F(Form50Prova, PulsantiDeiValoriEModi)
{
    Form50 f(t.cartella());
    // N: 1..52 round.
    f.Label2(15)->setText(QStringLiteral(" 52"));
    QTest::mouseClick(f.Command6(1), Qt::LeftButton);
    EXPECT_EQ(f.Label2(15)->text(), QStringLiteral(" 1"));
    QTest::mouseClick(f.Command6(0), Qt::LeftButton);
    EXPECT_EQ(f.Label2(15)->text(), QStringLiteral(" 52"));

    // Q: 0 after 1 going down and after 99 going up.
    clicca(f.Option5(2));
    EXPECT_EQ(f.ModoPeriodo(), 2);
    EXPECT_FALSE(f.Combo3(0)->isEnabled());
    EXPECT_TRUE(f.Command1(0)->isEnabled());
    QTest::mouseClick(f.Command1(0), Qt::LeftButton);
    EXPECT_EQ(f.Label2(5)->text(), QStringLiteral(" 0"));
    f.Label2(5)->setText(QStringLiteral(" 99"));
    QTest::mouseClick(f.Command1(1), Qt::LeftButton);
    EXPECT_EQ(f.Label2(5)->text(), QStringLiteral(" 0"));

    // Mode 1: the count stays within 1 .. draws - 1, and its start draw follows.
    clicca(f.Option5(1));
    EXPECT_FALSE(f.Combo2(0)->isEnabled());
    EXPECT_FALSE(f.Combo3(1)->isEnabled());
    EXPECT_EQ(f.Label2(11)->text(), QStringLiteral("119")); // 156 does not fit 120 draws
    EXPECT_EQ(f.Label2(9)->text(), QStringLiteral(" 1"));
    QTest::mouseClick(f.Command5(1), Qt::LeftButton);
    EXPECT_EQ(f.Label2(11)->text(), QStringLiteral("119"));
    f.Label2(11)->setText(QStringLiteral("1"));
    QTest::mouseClick(f.Command5(0), Qt::LeftButton);
    EXPECT_EQ(f.Label2(11)->text(), QStringLiteral("1"));
    EXPECT_EQ(f.Label2(9)->text(), QStringLiteral(" 119"));
    EXPECT_EQ(f.Label2(8)->text(), QStringLiteral("12/04/1941"));
    // The caption label of a disabled mode takes no click.
    QTest::mouseClick(f.Label2(0), Qt::LeftButton);
    EXPECT_EQ(f.ModoPeriodo(), 1);
}

TEST_F(Form50Prova, AnalisiEsitoEDettaglio)
{
    UtenteFinto utente;
    Form50 f(t.cartella());
    periodo(f, 1939, 0, 1941, 8); // 1941 descending: row 8 is draw 112
    ASSERT_EQ(f.Combo3(1)->currentText().right(5), QStringLiteral("  112"));
    scriviELascia(f.Combo1(0), QStringLiteral("7"));
    scriviELascia(f.Combo1(1), QStringLiteral("7"));
    analizza(f);
    EXPECT_TRUE(utente.viste.empty());
    EXPECT_EQ(testiLista(f.List1()), QStringList{QStringLiteral("  7 BA       3   2    1")});
    EXPECT_EQ(QFile(t.percorso(FileLavoro)).size(), 378);
    EXPECT_FALSE(f.Picture2()->isVisible());

    scegli(f.List1(), 0);
    // 44, 50..53, 60..63 are in 2 of 3 windows (66%); the rest in 1 (33%).
    QStringList attese;
    for (int n : {44, 50, 51, 52, 53, 60, 61, 62, 63})
        attese << QString::number(n).rightJustified(5) + QStringLiteral("      2/03      66%");
    attese << QStringLiteral("*Fine analisi.*");
    EXPECT_EQ(testiLista(f.List2()), attese);

    scegli(f.List2(), 0);
    EXPECT_EQ(f.Label16()->text(), QStringLiteral("44"));
    QTableWidget *g = f.MSFlexGrid1();
    ASSERT_EQ(g->rowCount(), 4); // three sortite and the empty row
    EXPECT_EQ(g->item(0, 2)->text(), QStringLiteral("  110"));
    EXPECT_EQ(g->item(0, 4)->text(), QStringLiteral("   ??"));
    EXPECT_EQ(g->item(0, 5)->text(), QStringLiteral("Aperta"));
    EXPECT_EQ(g->item(0, 5)->background().color(), QColor(0, 0, 128));
    EXPECT_EQ(g->item(1, 4)->text(), QStringLiteral("    1"));
    EXPECT_EQ(g->item(1, 5)->background().color(), QColor(0, 128, 0));
    EXPECT_EQ(g->item(3, 0)->background().color(), QColor(64, 64, 64));
    EXPECT_EQ(testiLista(f.List3()), QStringList{QStringLiteral("*Fine analisi*")});

    // Esclusi now: the grid follows without a new run, one row per counted sortita.
    clicca(f.Option4(0));
    scegli(f.List2(), 1); // 50
    ASSERT_EQ(g->rowCount(), 3);
    EXPECT_EQ(g->item(0, 2)->text(), QStringLiteral("  110"));
    EXPECT_EQ(g->item(1, 2)->text(), QStringLiteral("  100"));
    EXPECT_EQ(g->item(1, 4)->text(), QStringLiteral("    4"));

    // A threshold of 0 lists all 90 after A&PPLICA, which also runs again (Esclusi: frequency 2).
    scriviELascia(f.Combo4(), QStringLiteral("0"));
    QTest::mouseClick(f.Command17(), Qt::LeftButton);
    aspettaFine(f);
    EXPECT_EQ(testiLista(f.List1()), QStringList{QStringLiteral("  7 BA       2   2    1")});
    scegli(f.List1(), 0);
    EXPECT_EQ(f.List2()->count(), 91);
    // The end line and a click without a selection empty what depends on them.
    scegli(f.List2(), 90);
    EXPECT_EQ(f.List3()->count(), 0);
    EXPECT_EQ(f.MSFlexGrid1()->rowCount(), 1);

    // FINE removes the work file.
    QTest::mouseClick(f.Command14(), Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(t.percorso(FileLavoro)));
}

TEST_F(Form50Prova, IntervalloInvertitoEPrimaCoppiaSenzaSortita)
{
    UtenteFinto utente;
    Form50 f(t.cartella());
    periodo(f, 1939, 0, 1941, 8);
    f.Combo1(0)->setEditText(QStringLiteral("  7"));
    f.Combo1(1)->setEditText(QStringLiteral("  7"));
    analizza(f);
    ASSERT_EQ(f.List1()->count(), 1);
    // A first capogioco above the last: one notice, and the run ends before
    // the last results and their work file are touched.
    f.Combo1(0)->setEditText(QStringLiteral(" 30"));
    f.Combo1(1)->setEditText(QStringLiteral(" 20"));
    analizza(f);
    ASSERT_EQ(utente.viste.size(), 1u);
    EXPECT_EQ(utente.viste[0].righe.value(0), QStringLiteral("Il primo numero capogioco supera l'ultimo."));
    EXPECT_EQ(testiLista(f.List1()), QStringList{QStringLiteral("  7 BA       3   2    1")});
    EXPECT_EQ(QFile(t.percorso(FileLavoro)).size(), 378);

    f.Combo1(0)->setEditText(QStringLiteral("  3"));
    f.Combo1(1)->setEditText(QStringLiteral("  9"));
    analizza(f);
    ASSERT_EQ(utente.viste.size(), 2u);
    EXPECT_EQ(utente.viste[1].righe,
              (QStringList{QStringLiteral("Non è stato ricavato nessun dato."),
                           QStringLiteral("Si consiglia di variare l'intervallo del periodo di analisi."), QString()}));
    EXPECT_EQ(f.List1()->count(), 0);
}

TEST_F(Form50Prova, ScritturaDelFileDiLavoroFallitaUnSoloAvviso)
{
    // A folder in place of the work file: it can be neither removed nor replaced.
    ASSERT_TRUE(QDir(t.cartella().radice()).mkpath(FileLavoro + QStringLiteral("/dentro")));
    UtenteFinto utente;
    Form50 f(t.cartella());
    clicca(f.Option1(12));
    analizza(f);
    // A write error, said as such: no word of permissions or of Windows, no instructions to run as administrator.
    ASSERT_EQ(utente.viste.size(), 1u);
    EXPECT_EQ(utente.viste[0].pulsanti, (QStringList{QStringLiteral("CONTINUA")}));
    EXPECT_EQ(utente.viste[0].righe, (QStringList{QStringLiteral("Il file di lavoro Karvel50.Tmp non è stato scritto."),
                                                  QStringLiteral("Errore di scrittura sul disco."),
                                                  QStringLiteral("I risultati del calcolo non possono essere mostrati.")}));
    EXPECT_EQ(f.List1()->count(), 0);
    EXPECT_FALSE(f.inCorso());
}

TEST(Form50Tutte, TutteSenzaRiordinoENotiziaDelRiordino)
{
    CartellaTemporanea t;
    preparaCartella(t, archivioSintetico(400));
    UtenteFinto utente;
    Form50 f(t.cartella());
    scriviELascia(f.Combo2(0), QStringLiteral("1939"));
    clicca(f.Option1(12));
    // While the run is under way (its end is handled by the event loop): progress
    // shown, the commands and the close refused, no second run.
    f.show();
    f.Command13()->click();
    EXPECT_TRUE(f.inCorso());
    EXPECT_FALSE(f.Picture2()->isHidden());
    EXPECT_EQ(f.ProgressBar1()->maximum(), 990);
    EXPECT_FALSE(f.Command13()->isEnabled());
    EXPECT_FALSE(f.Command14()->isEnabled());
    EXPECT_FALSE(f.close());
    QTest::keyClick(&f, Qt::Key_Escape); // Esc is refused too
    EXPECT_TRUE(f.isVisible());
    f.CalcolaChiamati();
    aspettaFine(f);
    // The sort at load ("Ritardo") is refused for TUTTE; the lines stay in capogioco order.
    ASSERT_EQ(utente.viste.size(), 1u);
    EXPECT_EQ(utente.viste[0].righe.value(0), QStringLiteral("L'ordinamento dei numeri si può effettuare solo sui"));
    ASSERT_EQ(f.List1()->count(), 990);
    EXPECT_EQ(f.ProgressBar1()->maximum(), 990);
    EXPECT_FALSE(f.Picture2()->isVisible());
    EXPECT_EQ(QFile(t.percorso(FileLavoro)).size(), 374220);
    EXPECT_EQ(f.List1()->item(0)->text().mid(4, 2), QStringLiteral("BA"));
    EXPECT_EQ(f.List1()->item(10)->text().mid(4, 2), QStringLiteral("RN"));

    // A click on a FIRENZE line makes the next run analyse FIRENZE alone.
    scegli(f.List1(), 2);
    EXPECT_EQ(f.RuotaAnalisi(), 3);
    EXPECT_TRUE(f.Option1(12)->isChecked());
    clicca(f.Option2(0));
    clicca(f.Option3(0));
    analizza(f);
    EXPECT_EQ(f.List1()->count(), 90);
    EXPECT_EQ(utente.viste.size(), 1u); // Ordinale Crescente: no notice
}

TEST_F(Form50Prova, RiordinoPerRitardoDecrescente)
{
    UtenteFinto utente;
    Form50 f(t.cartella());
    periodo(f, 1939, 0, 1941, 8);
    scriviELascia(f.Combo1(0), QStringLiteral("7"));
    scriviELascia(f.Combo1(1), QStringLiteral("9"));
    clicca(f.Option3(1));
    analizza(f);
    ASSERT_TRUE(utente.viste.empty());
    // 8 and 9 never out: delay 112; 7 last out in 110.
    EXPECT_EQ(testiLista(f.List1()),
              (QStringList{QStringLiteral("  8 BA       0 112    2"), QStringLiteral("  9 BA       0 112    3"),
                           QStringLiteral("  7 BA       3   2    1")}));
}

TEST_F(Form50Prova, PannelloDelleEstrazioniIntere)
{
    UtenteFinto utente;
    scriviRecordOpzioni(t, 50, {0, 0, 2, 0, 0, 0, 0, 0});
    Form50 f(t.cartella());
    f.show();
    periodo(f, 1939, 0, 1941, 8);
    clicca(f.Option1(12));
    QTest::mouseClick(f.Command15(), Qt::LeftButton);
    ASSERT_EQ(utente.viste.size(), 1u);
    EXPECT_EQ(utente.viste[0].righe.value(1), QStringLiteral("analisi diversa da TUTTE LE RUOTE."));
    EXPECT_TRUE(f.Frame1()->isVisible());

    clicca(f.Option1(1));
    QTest::mouseClick(f.Command15(), Qt::LeftButton);
    EXPECT_FALSE(f.Frame1()->isVisible());
    EXPECT_TRUE(f.Frame5()->isVisible());
    EXPECT_EQ(f.Label9(3)->text(), QStringLiteral("BARI"));
    EXPECT_EQ(f.Label9(18)->text(), QStringLiteral("  112"));
    EXPECT_EQ(f.Label9(9)->text(), QStringLiteral("Si"));
    // Two rows ticked by record 50: draws 112 and 111.
    EXPECT_TRUE(f.Check2(1)->isChecked());
    EXPECT_TRUE(f.Check2(2)->isChecked());
    EXPECT_FALSE(f.Check2(3)->isChecked());
    EXPECT_EQ(f.Label12(1)->text(), QStringLiteral(" 45"));
    EXPECT_EQ(coloreTesto(f.Label12(11)), QColor(128, 128, 128));
    // Draw 110 ticked too: capigioco 45..49, 7, 70..73.
    f.Check2(3)->setChecked(true);
    EXPECT_EQ(coloreTesto(f.Label12(11)), QColor(Qt::black));
    QTest::mouseClick(f.Command19(), Qt::LeftButton);
    ASSERT_GE(f.List5()->count(), 2);
    // 45..49 are positive for the four capigioco 70..73; 44, 50..53, 60..63 for 7 alone.
    EXPECT_TRUE(f.List5()->item(0)->text().startsWith(QStringLiteral("   45     4/10    Si")));
    EXPECT_TRUE(f.List5()->item(5)->text().startsWith(QStringLiteral("   44     1/10    No")));
    EXPECT_EQ(f.List5()->item(f.List5()->count() - 1)->text(), QStringLiteral("********* Fine Analisi *********"));

    // Percent spinner wraps.
    f.Label9(15)->setText(QStringLiteral("1%"));
    QTest::mouseClick(f.Command9(0), Qt::LeftButton);
    EXPECT_EQ(f.Label9(15)->text(), QStringLiteral("100%"));
    QTest::mouseClick(f.Command9(1), Qt::LeftButton);
    EXPECT_EQ(f.Label9(15)->text(), QStringLiteral("1%"));

    // No tick: the notice.
    for (int i = 1; i <= 12; ++i)
        f.Check2(i)->setChecked(false);
    QTest::mouseClick(f.Command19(), Qt::LeftButton);
    EXPECT_EQ(utente.viste.back().righe.value(1), QStringLiteral("Si consiglia di variare i parametri dell'analisi."));
    EXPECT_EQ(f.List5()->count(), 0);

    // ANNULLA, then the panel again: same ticks, empty list.
    f.Check2(4)->setChecked(true);
    QTest::mouseClick(f.Command20(), Qt::LeftButton);
    EXPECT_TRUE(f.Frame1()->isVisible());
    QTest::mouseClick(f.Command15(), Qt::LeftButton);
    EXPECT_TRUE(f.Check2(4)->isChecked());
    EXPECT_EQ(f.List5()->count(), 0);
}

TEST(Form50Corto, PannelloConMenoDiDodiciEstrazioni)
{
    CartellaTemporanea t;
    preparaCartella(t, archivioProva(5, {{RuotaBari, {{5, {1, 2, 3, 4, 5}}, {3, {6, 7, 8, 9, 10}}}}}));
    scriviRecordOpzioni(t, 50, {0, 0, 12, 0, 0, 0, 0, 0});
    UtenteFinto utente;
    Form50 f(t.cartella());
    f.show();
    QTest::mouseClick(f.Command15(), Qt::LeftButton);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_TRUE(f.Check2(i)->isEnabled()) << i;
        EXPECT_TRUE(f.Check2(i)->isChecked()) << i;
    }
    for (int i = 6; i <= 12; ++i) {
        EXPECT_FALSE(f.Check2(i)->isEnabled()) << i;
        EXPECT_FALSE(f.Check2(i)->isChecked()) << i;
        EXPECT_TRUE(f.Label11(i)->text().isEmpty()) << i;
    }
    QTest::mouseClick(f.Command19(), Qt::LeftButton); // no read before draw 1, whatever the result
    // Mode 1 on five draws: at most four back.
    QTest::mouseClick(f.Command20(), Qt::LeftButton);
    clicca(f.Option5(1));
    EXPECT_EQ(f.Label2(11)->text(), QStringLiteral("4"));
    EXPECT_EQ(f.Label2(9)->text(), QStringLiteral(" 1"));
}

TEST(Form50Vuoto, ArchivioVuotoRifiutatoConUnAvviso)
{
    CartellaTemporanea t;
    preparaCartella(t, {});
    UtenteFinto utente;
    Form50 f(t.cartella());
    analizza(f);
    ASSERT_EQ(utente.viste.size(), 1u);
    EXPECT_FALSE(utente.viste[0].righe.value(0).isEmpty());
    EXPECT_EQ(f.List1()->count(), 0);
}

TEST(Form50ArchivioReale, TutteSuTuttoLArchivio)
{
    CartellaTemporanea t;
    const LetturaArchivioTesto l = leggiArchivioTesto(archivioReale());
    ASSERT_TRUE(l.ok());
    preparaCartella(t, l.archivio);
    UtenteFinto utente;
    Form50 f(t.cartella());
    f.resize(f.sizeHint().expandedTo(QSize(1240, 860)));
    EXPECT_LE(f.sizeHint().width(), 1280);
    EXPECT_LE(f.sizeHint().height(), 1000);
    scriviELascia(f.Combo2(0), QStringLiteral("1939"));
    clicca(f.Option2(0));
    clicca(f.Option1(12));
    f.Label2(15)->setText(QStringLiteral(" 18"));
    analizza(f);
    EXPECT_TRUE(utente.viste.empty());
    ASSERT_EQ(f.List1()->count(), 990);
    EXPECT_EQ(f.EstrazioneFinale(), static_cast<int>(l.archivio.size()));
    scegli(f.List1(), 7 * 11 + 7); // capogioco 8 on ROMA
    ASSERT_GT(f.List2()->count(), 1);
    scegli(f.List2(), 0);
    EXPECT_GT(f.MSFlexGrid1()->rowCount(), 1);
    schermata(f, QStringLiteral("form50_tutte"));
    QTest::mouseClick(f.Command15(), Qt::LeftButton);
    // The last three draws on ROMA as capigioco (15 numbers), 68% over the
    // whole archive with 18 draws after each sortita: 48 numbers, counted
    // separately on the text lines of data/Archivio.Txt.
    for (int i = 1; i <= 3; ++i)
        f.Check2(i)->setChecked(true);
    f.Label9(15)->setText(QStringLiteral("68%"));
    QTest::mouseClick(f.Command19(), Qt::LeftButton);
    ASSERT_EQ(f.List5()->count(), 49);
    const QStringList attese{QStringLiteral("   79    13/15    No                        "),
                             QStringLiteral("   81    11/15    No                        "),
                             QStringLiteral("   73     8/15    No                        "),
                             QStringLiteral("   83     8/15    Si    133 20/08/2026     1")};
    for (int r = 0; r < attese.size(); ++r)
        EXPECT_EQ(f.List5()->item(r)->text(), attese[r]);
    EXPECT_EQ(f.List5()->item(47)->text(), QStringLiteral("   88     1/15    No                        "));
    schermata(f, QStringLiteral("form50_pannello"));
}

} // namespace

// The wheel and the options are stored when their button turns on, however
// it turns on: a click, a key, or an accessibility toggle (which sends no
// click).
TEST_F(Form50Prova, SceltaDellaRuotaSenzaClic)
{
    Form50 f(t.cartella());
    f.Option1(5)->toggle();
    EXPECT_TRUE(f.Option1(5)->isChecked());
    EXPECT_EQ(f.RuotaAnalisi(), 5);
    f.Option1(12)->setChecked(true);
    EXPECT_EQ(f.RuotaAnalisi(), 12);
}
