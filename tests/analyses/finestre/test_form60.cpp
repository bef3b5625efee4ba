// The spy-number windows driven as a user drives them: the search window
// (its boxes, spinners, refusals and the work files it leaves) and the
// results window (order, threshold, the test panel and its grid).

#include "analyses/finestre/Form60.h"
#include "analyses/finestre/Form61.h"
#include "analyses/motore/ArchivioProva.h"
#include "core/Impostazioni.h"
#include "support/DiscoPieno.h"
#include "support/Schermata.h"
#include "support/SupportoFinestre.h"
#include "widgets/Controlli.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace karvel;
using namespace karvel::spia;
using namespace karvel::test;

namespace
{

void lascia(QWidget *w)
{
    QFocusEvent uscita(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &uscita);
}

class Form60Prova : public ::testing::Test
{
protected:
    void SetUp() override { preparaCartella(t, archivioProva(60, numeriSpia())); }

    // The period 1..60 (all 1939 and the first eight draws of 1940).
    static void tuttoIlPeriodo(Form60 &f)
    {
        scriviELascia(f.Combo2(0), QStringLiteral("1939"));
        f.Combo3(0)->setCurrentIndex(0);
        f.ContaEstrazioni();
    }
    void ricerca(Form60 &f)
    {
        QTest::mouseClick(f.Command8(), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&f] { return !f.inCorso(); }, 60000));
    }
    CartellaTemporanea t;
};

TEST_F(Form60Prova, ApreConIValoriDelDisegno)
{
    Form60 f(t.cartella());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Ricerca ed analisi dei numeri spia."));
    EXPECT_EQ(f.Text1()->text(), QStringLiteral("1"));
    EXPECT_EQ(f.Text2()->text(), QStringLiteral("8"));
    EXPECT_EQ(f.Label2(11)->text(), QStringLiteral("1"));
    EXPECT_TRUE(f.Option1(1)->isChecked());
    EXPECT_FALSE(f.Option1(0)->isEnabled());
    EXPECT_TRUE(f.Option2(0)->isChecked());
    EXPECT_TRUE(f.Option3(1)->isChecked());
    EXPECT_FALSE(f.Frame1(3)->isEnabled());
    EXPECT_FALSE(f.Command5(1)->isEnabled());
    // The period from the first draw of year Y - 1 to the last draw.
    EXPECT_EQ(f.Combo2(0)->currentText(), QStringLiteral(" 1939"));
    EXPECT_EQ(f.Combo2(1)->currentText(), QStringLiteral(" 1940"));
    EXPECT_EQ(f.Combo3(0)->currentText(), QStringLiteral("001 07/01/1939    1"));
    EXPECT_EQ(f.Combo3(1)->currentText(), QStringLiteral("008 24/02/1940   60"));
    EXPECT_EQ(f.Label2(5)->text(), QStringLiteral("60"));
    EXPECT_TRUE(f.Frame3(1)->isHidden());
    clicca(f.Option2(1));
    EXPECT_TRUE(f.Frame1(3)->isEnabled());
    EXPECT_TRUE(f.Command5(0)->isEnabled());
    clicca(f.Option2(0));
    EXPECT_FALSE(f.Label2(11)->isEnabled());
    schermata(f, QStringLiteral("Form60"));
}

TEST_F(Form60Prova, PulsantiGirevoliECaselle)
{
    Form60 f(t.cartella());
    clicca(f.Option2(1));
    struct Caso {
        QPushButton *pulsante;
        std::function<void(const QString &)> imposta;
        std::function<QString()> leggi;
        QString da, atteso;
    };
    auto testo1 = [&f](const QString &v) { f.Text1()->setText(v); };
    auto testo2 = [&f](const QString &v) { f.Text2()->setText(v); };
    auto obiettivo = [&f](const QString &v) { f.Label2(11)->setText(v); };
    auto leggi1 = [&f] { return f.Text1()->text(); };
    auto leggi2 = [&f] { return f.Text2()->text(); };
    auto leggiObiettivo = [&f] { return f.Label2(11)->text(); };
    const Caso casi[] = {
        {f.Command6(0), testo1, leggi1, "1", " 90"},           {f.Command6(1), testo1, leggi1, "90", " 1"},
        {f.Command6(1), testo1, leggi1, "   7", " 8"},         {f.Command7(1), testo2, leggi2, "18", " 1"},
        {f.Command7(0), testo2, leggi2, "1", " 18"},           {f.Command5(0), obiettivo, leggiObiettivo, "1", " 0"},
        {f.Command5(0), obiettivo, leggiObiettivo, "0", " 0"}, {f.Command5(1), obiettivo, leggiObiettivo, "99", " 0"},
        {f.Command5(1), obiettivo, leggiObiettivo, "4", " 5"},
    };
    for (const Caso &c : casi) {
        c.imposta(c.da);
        QTest::mouseClick(c.pulsante, Qt::LeftButton);
        EXPECT_EQ(c.leggi(), c.atteso) << c.pulsante->objectName().toStdString() << " da " << c.da.toStdString();
    }

    // Typing 95 empties the box; letters do not go in.
    f.Text1()->clear();
    QTest::keyClicks(f.Text1(), QStringLiteral("95"));
    EXPECT_EQ(f.Text1()->text(), QString());
    QTest::keyClicks(f.Text1(), QStringLiteral("a7"));
    EXPECT_EQ(f.Text1()->text(), QStringLiteral("7"));
    lascia(f.Text1());
    EXPECT_EQ(f.Text1()->text(), QStringLiteral("   7"));
    EXPECT_FALSE(f.Text1()->font().bold());
    // Left empty: grey and bold.
    f.Text1()->clear();
    lascia(f.Text1());
    EXPECT_EQ(sfondo(f.Text1()), QColor(128, 128, 128));
    EXPECT_TRUE(f.Text1()->font().bold());
    f.Text2()->clear();
    QTest::keyClicks(f.Text2(), QStringLiteral("19"));
    EXPECT_EQ(f.Text2()->text(), QString());
    QTest::keyClicks(f.Text2(), QStringLiteral("5"));
    lascia(f.Text2());
    EXPECT_EQ(f.Text2()->text(), QStringLiteral("5"));
}

TEST_F(Form60Prova, CaselleVuoteEPeriodoRovescioRifiutati)
{
    Form60 f(t.cartella());
    tuttoIlPeriodo(f);
    struct Caso {
        QString capogioco, indietro;
        QStringList avviso;
    };
    // An empty capogioco would match the zero NAZIONALE numbers: refused, as an empty look-back.
    for (const Caso &c :
         {Caso{QString(), QStringLiteral("8"), avvisoCapogioco()}, Caso{QStringLiteral("7"), QString(), avvisoIndietro()}}) {
        UtenteFinto u;
        f.Text1()->setText(c.capogioco);
        f.Text2()->setText(c.indietro);
        QTest::mouseClick(f.Command8(), Qt::LeftButton);
        EXPECT_FALSE(f.inCorso());
        EXPECT_EQ(u.avviso(), c.avviso);
        EXPECT_EQ(u.classi(), QStringList{"karvel::Form04"});
    }
    EXPECT_FALSE(QFile::exists(t.percorso(FileSortite)));
    EXPECT_FALSE(QFile::exists(t.percorso(FileFrequenze)));

    // A final draw not after the initial one: nothing at all.
    UtenteFinto u;
    f.Text1()->setText(QStringLiteral("7"));
    f.Text2()->setText(QStringLiteral("8"));
    f.Combo3(0)->setCurrentIndex(f.Combo3(0)->count() - 1);
    scriviELascia(f.Combo2(1), QStringLiteral("1939"));
    f.Combo3(1)->setCurrentIndex(f.Combo3(1)->count() - 1);
    f.ContaEstrazioni();
    EXPECT_EQ(f.Label2(5)->text(), QStringLiteral("-50"));
    QTest::mouseClick(f.Command8(), Qt::LeftButton);
    EXPECT_FALSE(f.inCorso());
    EXPECT_TRUE(u.viste.empty());
    EXPECT_FALSE(QFile::exists(t.percorso(FileSortite)));
}

TEST_F(Form60Prova, RicercaScriveIFileEMostraIRisultati)
{
    Form60 f(t.cartella());
    tuttoIlPeriodo(f);
    f.Text1()->setText(QStringLiteral("7"));
    clicca(f.Option1(1));
    UtenteFinto u;
    QStringList etichette;
    u.altre = [&etichette](QDialog &d) {
        auto &r = dynamic_cast<Form61 &>(d);
        EXPECT_TRUE(r.valido());
        etichette = {r.Label2(0)->text(), r.Label2(1)->text(), r.Label2(2)->text(), r.Label2(8)->text(),
                     r.Label2(9)->text(), r.Label2(7)->text(), r.Label3(7)->text()};
        return 0;
    };
    ricerca(f);
    EXPECT_EQ(u.classi(), QStringList{"karvel::Form61"});
    EXPECT_EQ(etichette, (QStringList{" 7", "BARI", " 8", "1", "60", "SI", " 4"}));
    EXPECT_FALSE(f.Frame3(1)->isHidden());
    EXPECT_EQ(f.ProgressBar1()->value(), f.ProgressBar1()->maximum());
    EXPECT_EQ(f.ProgressBar1()->maximum(), 60);
    EXPECT_EQ(t.leggi(FileSortite), QByteArray("050 16/12/1939   50"
                                               "034 26/08/1939   34"
                                               "030 29/07/1939   30"
                                               "004 28/01/1939    4"));
    EXPECT_TRUE(t.leggi(FileFrequenze).startsWith("1,0,0\r\n2,0,0\r\n3,1,0\r\n"));
    EXPECT_EQ(recordOpzioni(t, RecordParametriSpia).i, (std::array<int16_t, 8>{7, 1, 8, 1, 60, 1, 1, 0}));

    // Target 3 with "Esclusi": 34 is passed over, the scan stops at the third counted sortita.
    clicca(f.Option2(1));
    f.Label2(11)->setText(QStringLiteral(" 3"));
    clicca(f.Option3(0));
    ricerca(f);
    EXPECT_EQ(t.leggi(FileSortite).size(), 3 * 19);
    EXPECT_EQ(t.leggi(FileSortite).right(19), QByteArray("004 28/01/1939    4"));
    EXPECT_EQ(recordOpzioni(t, RecordParametriSpia).i, (std::array<int16_t, 8>{7, 1, 8, 1, 60, 0, 3, 0}));

    // FINE deletes the work files.
    QTest::mouseClick(f.Command9(), Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(t.percorso(FileSortite)));
    EXPECT_FALSE(QFile::exists(t.percorso(FileFrequenze)));
}

// A disk that fills at record 60, once the two new work files would fit.
// Before, the work files were already replaced when the notice said that the
// previous results stayed as they were; now the three are one set and the
// notice tells the cause and what the folder holds.
TEST_F(Form60Prova, ScritturaFallitaLasciaIFileDiPrima)
{
    Form60 f(t.cartella());
    tuttoIlPeriodo(f);
    f.Text1()->setText(QStringLiteral("7"));
    {
        UtenteFinto u;
        ricerca(f);
    }
    auto stato = [this] {
        return QList<QByteArray>{t.leggi(FileSortite), t.leggi(FileFrequenze),
                                 codifica(Impostazioni(t.cartella()).leggi(RecordParametriSpia))};
    };
    const QList<QByteArray> prima = stato();
    ASSERT_FALSE(prima[0].isEmpty());
    ASSERT_GT(t.leggi(CartellaProgramma::Opzioni).size(), 1000);
    f.Text2()->setText(QStringLiteral("3"));
    UtenteFinto u;
    {
        const DiscoPieno pieno(1000);
        ricerca(f);
    }
    EXPECT_EQ(u.classi(), QStringList{"karvel::Form04"});
    EXPECT_EQ(u.avviso(), (QStringList{"Impossibile scrivere i file della ricerca nella cartella del programma.",
                                       "Spazio su disco esaurito.", "I risultati della ricerca precedente restano invariati."}));
    EXPECT_EQ(stato(), prima);
}

class Form61Prova : public Form60Prova
{
protected:
    // The work files and record 60 of a search of 7 on BARI over 1..60.
    void prepara(int capogioco = 7)
    {
        const Estrazioni a = archivioProva(60, numeriSpia());
        const chiamati::MaschereEstrazioni m(a);
        p.capogioco = capogioco;
        p.ruota = RuotaBari;
        p.indietro = 8;
        p.iniziale = 1;
        p.finale = 60;
        ASSERT_TRUE(scriviRisultatiSpia(t.cartella(), cercaSpia(m, a, p), p).scritto);
    }
    ParametriSpia p;
};

TEST_F(Form61Prova, OrdineSogliaETest)
{
    prepara();
    Form61 f(t.cartella());
    ASSERT_TRUE(f.valido());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Ricerca ed analisi dei numeri spia."));
    // 65..73 came out before both 30 and 34; 43 numbers in all came out in a look-back.
    const QStringList lista = testiLista(f.List1());
    ASSERT_EQ(lista.size(), 91);
    EXPECT_EQ(lista.front(), QStringLiteral("    65     02"));
    EXPECT_EQ(lista.back(), FineElenco);
    EXPECT_EQ(f.Label3(5)->text(), QStringLiteral(" 90"));
    EXPECT_EQ(f.Label3(3)->text(), QStringLiteral(" 0"));
    // "-" at the lowest frequency stays there; "+" up to the highest and no further.
    QTest::mouseClick(f.Command1(0), Qt::LeftButton);
    EXPECT_EQ(f.Label3(3)->text(), QStringLiteral(" 0"));
    QTest::mouseClick(f.Command1(1), Qt::LeftButton);
    EXPECT_EQ(f.Label3(5)->text(), QStringLiteral(" 43"));
    QTest::mouseClick(f.Command1(1), Qt::LeftButton);
    QTest::mouseClick(f.Command1(1), Qt::LeftButton);
    EXPECT_EQ(f.Label3(3)->text(), QStringLiteral(" 2"));
    QStringList due;
    for (int n = 65; n <= 73; ++n) // draws 26 and 29 lie in the look-backs of both 30 and 34
        due << QStringLiteral("    %1     02").arg(n);
    due << FineElenco;
    EXPECT_EQ(testiLista(f.List1()), due);
    // A click on the closing line leaves the threshold label as it is.
    f.List1()->setCurrentRow(1);
    emit f.List1()->itemClicked(f.List1()->item(1));
    EXPECT_EQ(f.Label3(3)->text(), QStringLiteral(" 2"));
    // By number, the threshold kept.
    clicca(f.Option1(1));
    QTest::mouseClick(f.Command1(0), Qt::LeftButton);
    EXPECT_EQ(testiLista(f.List1()).mid(0, 3), (QStringList{"    03     01", "    04     01", "    05     01"}));

    QTest::mouseClick(f.Command2(), Qt::LeftButton);
    EXPECT_TRUE(f.pannelloTest());
    EXPECT_EQ(testiLista(f.List2()), testiLista(f.List1()));
    EXPECT_EQ(f.Label4(4)->text(), QStringLiteral(" 43"));
    const QStringList sortite = testiLista(f.List3());
    EXPECT_EQ(sortite,
              (QStringList{QStringLiteral("  ???   ??? ?\?/?\?/????     60"), QStringLiteral("    4   050 16/12/1939     50"),
                           QStringLiteral("    3   034 26/08/1939     34"), QStringLiteral("    2   030 29/07/1939     30"),
                           QStringLiteral("    1   004 28/01/1939      4")}));
    // The sortita at 34: the capogioco white on red in row 1, the spy 65 blue in its
    // look-back (draw 29, row 6), 7 red in draw 30 (row 5), row 10 beyond the look-back.
    f.List3()->setCurrentRow(2);
    EXPECT_EQ(f.Label5(1)->text(), QStringLiteral("034 26/08/1939"));
    EXPECT_EQ(f.Label6(1)->text(), QStringLiteral("7"));
    EXPECT_EQ(sfondo(f.Label6(1)), colori::Rosso);
    EXPECT_EQ(coloreTesto(f.Label6(1)), colori::Bianco);
    EXPECT_EQ(coloreTesto(f.Label6(2)), colori::RossoScuro);
    EXPECT_EQ(f.Label6(26)->text(), QStringLiteral("65"));
    EXPECT_EQ(sfondo(f.Label6(26)), colori::Blu);
    EXPECT_EQ(f.Label6(21)->text(), QStringLiteral("7"));
    EXPECT_EQ(coloreTesto(f.Label6(21)), colori::Rosso);
    EXPECT_EQ(sfondo(f.Label6(21)), colori::GrigioChiaro);
    EXPECT_EQ(coloreTesto(f.Label7(8)), colori::Blu);
    EXPECT_EQ(coloreTesto(f.Label7(9)), colori::GrigioChiaro);
    EXPECT_FALSE(f.Label6(46)->isEnabled());
    // The first line: "??" and the final draw of the period on row 2.
    f.List3()->setCurrentRow(0);
    EXPECT_EQ(f.Label5(1)->text(), QStringLiteral("???   ?\?/?\?/????"));
    EXPECT_EQ(f.Label6(3)->text(), QStringLiteral("??"));
    EXPECT_EQ(f.Label5(2)->text(), QStringLiteral("008 24/02/1940"));
    schermata(f, QStringLiteral("Form61_test"));
    // FINE goes back; the lists keep their contents.
    QTest::mouseClick(f.Command4(), Qt::LeftButton);
    EXPECT_FALSE(f.pannelloTest());
    EXPECT_EQ(f.List3()->count(), 5);
}

TEST_F(Form61Prova, SenzaSortiteEFileDanneggiati)
{
    // A capogioco that never came out: the window opens, TEST does nothing.
    prepara(77);
    {
        Form61 f(t.cartella());
        ASSERT_TRUE(f.valido());
        EXPECT_EQ(f.Label3(7)->text(), QStringLiteral(" 0"));
        QTest::mouseClick(f.Command2(), Qt::LeftButton);
        EXPECT_FALSE(f.pannelloTest());
        EXPECT_EQ(f.List2()->count(), 0);
    }
    t.scrivi(FileFrequenze, "1,0,0\r\n");
    Form61 f(t.cartella());
    EXPECT_FALSE(f.valido());
    EXPECT_EQ(f.avviso(), avvisoFileDanneggiati());
}

TEST_F(Form61Prova, Schermata)
{
    prepara();
    Form61 f(t.cartella());
    schermata(f, QStringLiteral("Form61"));
    EXPECT_LE(f.sizeHint().height(), 720);
}

} // namespace
