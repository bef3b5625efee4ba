// The combinations window driven as a user drives it: the board, the notes,
// the wheels, the notices of bad input, a scan on a small archive with its
// results page, the table of one combination and the browsing window opened
// at one of its draws.

#include "analyses/finestre/Form55.h"
#include "analyses/motore/ArchivioProva.h"
#include "core/Appunti.h"
#include "support/Schermata.h"
#include "support/SupportoFinestre.h"
#include "widgets/Controlli.h"
#include "widgets/EtichettaCliccabile.h"
#include "widgets/PannelloAvanzamento.h"
#include "widgets/RegistroFinestre.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace karvel;
using namespace karvel::test;

namespace
{

QStringList testi(QListWidget *l)
{
    QStringList t;
    for (int i = 0; i < l->count(); ++i)
        t << l->item(i)->text();
    return t;
}

QStringList riga(QTableWidget *g, int r)
{
    QStringList t;
    for (int c = 0; c < g->columnCount(); ++c)
        t << (g->item(r, c) ? g->item(r, c)->text() : QString());
    return t;
}

void scegli(Form55 &f, std::initializer_list<int> numeri)
{
    for (int n : numeri)
        QTest::mouseClick(f.Label2(n), Qt::LeftButton);
}

void analizza(Form55 &f)
{
    QTest::mouseClick(f.Command5(1), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&f] { return !f.inCorso(); }, 60000));
}

// BARI: an ambo 5-12 in draw 2, a terno 5-12-33 in 3, a lone 5 with 13 in 4;
// ROMA: 5 with 13 in draw 4.
Estrazioni archivioCombinazioni()
{
    return archivioProva(120, {{RuotaBari, {{2, {12, 40, 5, 50, 60}}, {3, {33, 5, 12, 70, 80}}, {4, {13, 1, 2, 3, 5}}}},
                               {8, {{4, {5, 20, 13, 30, 44}}}}});
}

class Form55Prova : public ::testing::Test
{
protected:
    void SetUp() override { preparaCartella(t, archivioCombinazioni()); }
    void TearDown() override { registroFinestre().ripristinaPredefinite(); }
    QByteArray file(const QString &nome) const
    {
        QFile f(t.percorso(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    CartellaTemporanea t;
};

} // namespace

TEST_F(Form55Prova, CaricamentoETabellone)
{
    Form55 f(t.cartella());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Analisi combinazioni"));
    EXPECT_EQ(f.Label2(7)->text(), QStringLiteral(" 7"));
    // The whole archive as the period, both lists newest first.
    EXPECT_EQ((QStringList{f.Label1(8)->text(), f.Label1(15)->text(), f.Label1(19)->text()}),
              (QStringList{"001", "07/01/1939", " 1"}));
    EXPECT_EQ(f.Label1(20)->text(), QStringLiteral(" 120"));
    EXPECT_EQ(f.Label1(14)->text(), QStringLiteral(" 120"));
    EXPECT_EQ(f.List1(0)->item(0)->text(), QStringLiteral("052 30/12/1939    52"));
    EXPECT_TRUE(f.Check1(6)->isChecked());
    EXPECT_FALSE(f.Command4()->isEnabled());
    EXPECT_FALSE(f.Command7()->isEnabled());
    EXPECT_EQ(f.RuotaAnalizzata(), 12);
    EXPECT_EQ(f.NazionaleEsclusa(), 1);
    EXPECT_EQ(f.Combo1()->count(), 97);

    // Fifty numbers at most: the 51st click changes nothing; dropping one frees a place.
    for (int n = 1; n <= 51; ++n)
        f.clicNumero(n);
    EXPECT_EQ(f.TotaleScelti(), 50);
    EXPECT_FALSE(f.scelto(51));
    EXPECT_EQ(f.Label17(50)->text(), QStringLiteral("50"));
    EXPECT_EQ(f.Label8(0)->text(), QStringLiteral("50"));
    f.clicNumero(3);
    f.clicNumero(90);
    EXPECT_TRUE(f.scelto(90));
    EXPECT_EQ(f.Label17(2)->text(), QStringLiteral("2"));
    EXPECT_EQ(f.Label17(3)->text(), QStringLiteral("4"));
    EXPECT_EQ(f.Label17(50)->text(), QStringLiteral("90"));
    EXPECT_EQ(coloreTesto(f.Label2(90)), QColor(255, 0, 0));
    EXPECT_EQ(coloreTesto(f.Label2(3)), QColor(0, 0, 0));

    QTest::mouseClick(f.Command9(), Qt::LeftButton); // AZZERA TUTTO
    EXPECT_EQ(f.TotaleScelti(), 0);
    EXPECT_TRUE(f.Label17(1)->text().isEmpty());
    EXPECT_EQ(f.Label8(0)->text(), QStringLiteral("0"));
    EXPECT_EQ(coloreTesto(f.Label2(90)), QColor(0, 0, 0));
}

TEST_F(Form55Prova, IncollaDagliAppunti)
{
    // Sixty noted numbers: the fifty smallest are taken, and a chosen one counts once.
    RecordAppunti a;
    for (int n = 31; n <= 90; ++n)
        a.nota(n, true);
    QByteArray b(RecordAppunti::Lunghezza, '\0');
    a.scrivi(b.data());
    t.scrivi(FileAppunti, b);
    Form55 f(t.cartella());
    scegli(f, {35});
    f.incollaAppunti(0); // FINE: nothing pasted
    EXPECT_EQ(f.TotaleScelti(), 1);
    f.incollaAppunti(1); // INCOLLA
    EXPECT_EQ(f.TotaleScelti(), 50);
    EXPECT_TRUE(f.scelto(80));
    EXPECT_FALSE(f.scelto(81));
}

TEST_F(Form55Prova, RuoteDiRicerca)
{
    Form55 f(t.cartella());
    clicca(f.Check3(12));
    for (int w = 1; w <= 10; ++w)
        EXPECT_TRUE(f.Check3(w)->isChecked()) << w;
    EXPECT_FALSE(f.Check3(11)->isChecked());
    EXPECT_EQ(f.RuotaAnalizzata(), 12);
    clicca(f.Check3(12));
    EXPECT_FALSE(f.Check3(4)->isChecked());
    EXPECT_EQ(f.RuotaAnalizzata(), 10);
    clicca(f.Check3(11));
    EXPECT_EQ(f.NazionaleEsclusa(), 1);
    clicca(f.Check3(11));
    EXPECT_EQ(f.NazionaleEsclusa(), 0);
    EXPECT_TRUE(f.Option2(1)->isChecked()); // the option buttons keep their own choice
    clicca(f.Option2(0));
    EXPECT_EQ(f.NazionaleEsclusa(), 0);
}

TEST_F(Form55Prova, AvvisiDiInputErratoSenzaFileDiLavoro)
{
    UtenteFinto utente;
    t.scrivi(QStringLiteral("Karvel06.Txt"), QByteArray(100, 'x')); // left by an old run
    Form55 f(t.cartella());
    analizza(f);
    scegli(f, {5, 12, 33});
    f.Check1(6)->setChecked(false);
    f.Check1(4)->setChecked(true); // a quaderna out of three numbers
    analizza(f);
    EXPECT_FALSE(f.Check1(4)->isChecked());
    f.Check1(2)->setChecked(true);
    analizza(f); // no wheel
    clicca(f.Check3(1));
    // A final draw before the initial one.
    emit f.List1(1)->itemClicked(f.List1(1)->item(f.List1(1)->count() - 1)); // draw 105 of 1941
    emit f.List1(0)->itemClicked(f.List1(0)->item(0));                       // draw 52 of 1939
    f.Command1(1)->click();
    f.Command1(1)->click();                            // the initial year on to 1941: its first draw, 105
    emit f.List1(0)->itemClicked(f.List1(0)->item(0)); // 1941 newest first: draw 120
    EXPECT_EQ(f.Label1(14)->text(), QStringLiteral(" -14"));
    analizza(f);
    ASSERT_EQ(utente.viste.size(), 4u);
    EXPECT_EQ(utente.viste[0].righe, (QStringList{QString(), QStringLiteral("Non ci nono numeri da analizzare!"), QString()}));
    EXPECT_EQ(utente.viste[1].righe.value(1), QStringLiteral("Inserire almeno un tipo di analisi."));
    EXPECT_EQ(utente.viste[2].righe.value(1), QStringLiteral("Inserire almeno una ruota di gioco."));
    EXPECT_EQ(utente.viste[3].righe.value(1), QStringLiteral("La combinazione di numeri non è mai stata sortita."));
    EXPECT_FALSE(QFile::exists(t.percorso(QStringLiteral("Karvel06.Txt"))));
    EXPECT_EQ(file(QStringLiteral("Karvel06.Dat")), QByteArray());
    EXPECT_EQ(file(QStringLiteral("Karvel11.Dat")), QByteArray("\" 00 00 00 00 00\",0\r\n"));
    EXPECT_EQ(f.AnalisiEseguita(), 0);
    EXPECT_FALSE(f.Command4()->isEnabled());
}

TEST_F(Form55Prova, ScansioneRisultatiETabella)
{
    UtenteFinto utente;
    std::vector<std::tuple<int, int, QString>> richieste;
    registroFinestre().registra(Finestra::Form02, [&](const ContestoApertura &c) {
        richieste.emplace_back(c.estrazioneRichiesta, c.ruotaRichiesta, c.numeriRichiesti);
    });
    Form55 f(t.cartella());
    scegli(f, {5, 12, 33});
    clicca(f.Check1(0)); // AMBETTO
    clicca(f.Check3(1));
    clicca(f.Check3(8));
    schermata(f, QStringLiteral("form55_parametri"));
    analizza(f);
    EXPECT_TRUE(utente.viste.empty());
    EXPECT_EQ(f.StringaTipi(), QStringLiteral("12300"));
    EXPECT_TRUE(f.Check1(3)->isChecked());
    EXPECT_EQ(file(QStringLiteral("Karvel06.Dat")).size(), 43 * 6);
    EXPECT_TRUE(f.Command4()->isEnabled());
    EXPECT_TRUE(f.Command7()->isEnabled());

    QTest::mouseClick(f.Command4(), Qt::LeftButton);
    EXPECT_TRUE(f.Frame3(1)->isVisibleTo(&f));
    EXPECT_EQ(testi(f.List2()),
              (QStringList{" 05            ", " 05 12         ", " 05 12 33      ", "----- AMBETTI: ------", " 05 13         "}));
    EXPECT_EQ(f.Label12(1)->text(), QStringLiteral("4"));
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(f.Label8(i)->text(), QString::number(i == 4 || i == 5 ? 0 : 1)) << i;
    EXPECT_EQ(f.Label1(31)->text(), QStringLiteral(" 1"));
    EXPECT_EQ(f.Label10(3)->text(), QStringLiteral("33"));
    clicca(f.Option3(2)); // Solo ambi: never an ambetto
    EXPECT_EQ(testi(f.List2()), QStringList{" 05 12         "});
    clicca(f.Option3(0));
    EXPECT_EQ(testi(f.List2()), QStringList{" 05 13         "});
    clicca(f.Option3(6));

    // The table of 05: every record holding it, main pass first, then the ambetti.
    emit f.List2()->itemDoubleClicked(f.List2()->item(0));
    ASSERT_TRUE(QTest::qWaitFor([&f] { return !f.inCorso(); }, 10000));
    QTableWidget *g = f.MSFlexGrid1();
    ASSERT_EQ(g->rowCount(), 7);
    EXPECT_EQ(riga(g, 0), (QStringList{"1", "BARI           ", "   2 14/01/1939    2", "Ambo    ", " 05            ", " 1"}));
    QStringList gap;
    for (int r = 0; r < 6; ++r)
        gap << riga(g, r)[1].trimmed() + riga(g, r)[5];
    EXPECT_EQ(gap, (QStringList{"BARI 1", "BARI 0", "BARI 0", "ROMA 0", "BARI 0", "ROMA 0"}));
    EXPECT_EQ(riga(g, 6), (QStringList{"0", "", "", "", "Ritardo attuale:", " 116 "}));
    EXPECT_EQ(f.Label12(3)->text(), QStringLiteral("Ambata   05"));
    EXPECT_EQ(f.Label6(0)->text(), QStringLiteral(" 6"));
    EXPECT_EQ(file(QStringLiteral("Karvel06.Txt")).size(), 61 * 7);
    EXPECT_EQ(riga(f.MSFlexGrid2(), 0), (QStringList{"BARI           ", "4", "116", "1", "115"}));
    EXPECT_EQ(riga(f.MSFlexGrid2(), 7), (QStringList{"ROMA           ", "2", "116", "3", "113"}));
    EXPECT_EQ(riga(f.MSFlexGrid2(), 1), (QStringList{"CAGLIARI       ", "", "", "", ""}));
    EXPECT_TRUE(f.Image1()->isVisibleTo(&f));
    schermata(f, QStringLiteral("form55_risultati"));

    // Shown again from the file: newest first, then oldest first.
    f.Command6()->click();
    EXPECT_EQ(riga(g, 0), (QStringList{"0", "               ", "                    ", "        ", "Ritardo attuale", " 116"}));
    EXPECT_EQ(riga(g, 6)[0], QStringLiteral("1"));
    f.Command6()->click();
    EXPECT_EQ(riga(g, 0)[2], QStringLiteral("   2 14/01/1939    2"));

    // The draw cell opens the browsing window at that draw; other cells do nothing.
    f.apriEstrazione(3, 1);
    f.apriEstrazione(3, 2);
    f.apriEstrazione(6, 2); // the current-delay row: opened as usual
    ASSERT_EQ(richieste.size(), 2u);
    EXPECT_EQ(richieste[0], std::make_tuple(4, 8, QStringLiteral(" 05")));
    EXPECT_EQ(std::get<0>(richieste[1]), 0);
    EXPECT_EQ(f.Pubblica(), 0);
    EXPECT_EQ(f.RuotaDaVis(), 8);

    // The separator changes nothing but the help icon; TORNA INDIETRO drops the table file.
    emit f.List2()->itemDoubleClicked(f.List2()->item(3));
    EXPECT_FALSE(f.inCorso());
    QTest::mouseClick(f.Command3(), Qt::LeftButton);
    EXPECT_TRUE(f.Frame3(0)->isVisibleTo(&f));
    EXPECT_FALSE(QFile::exists(t.percorso(QStringLiteral("Karvel06.Txt"))));

    // NUOVA ANALISI resets the sequence and the files; FINE removes them.
    QTest::mouseClick(f.Command7(), Qt::LeftButton);
    EXPECT_EQ(f.TotaleScelti(), 0);
    EXPECT_FALSE(f.Command4()->isEnabled());
    EXPECT_FALSE(QFile::exists(t.percorso(QStringLiteral("Karvel06.Dat"))));
    EXPECT_EQ(file(QStringLiteral("Karvel11.Dat")), QByteArray("\" 00 00 00 00 00\",0\r\n"));
    QTest::mouseClick(f.Command5(2), Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(t.percorso(QStringLiteral("Karvel11.Dat"))));
}

TEST_F(Form55Prova, ReportDellaTabellaDalPulsanteNascosto)
{
    // Karvel06.Txt of two sortite and the current delay, as a build leaves it.
    auto record = [](int freq, const char *testo, int rit) {
        QByteArray r = QByteArray(testo).leftJustified(57, ' ');
        QByteArray b;
        b += static_cast<char>(freq);
        b += '\0';
        b += r;
        b += static_cast<char>(rit);
        b += '\0';
        return b;
    };
    QFile tabella(t.percorso(QStringLiteral("Karvel06.Txt")));
    ASSERT_TRUE(tabella.open(QIODevice::WriteOnly));
    tabella.write(record(1, "BARI              201/02/1939    2Ambo     05 12         ", 1) +
                  record(2, "NAZIONALE        4709/06/2005 3898Ambetto  05 12         ", 0) +
                  record(0, "                                          Ritardo attuale", 12));
    tabella.close();

    Form55 f(t.cartella());
    EXPECT_FALSE(f.Command10()->isVisibleTo(&f));
    f.Command10()->click();
    EXPECT_EQ(file(QStringLiteral("Report.Txt")),
              QByteArray("\"Freq.  RUOTA             NR DATA               GIOCATA      NR IN GIOCO       RIT.\"\r\n"
                         "\"1\tBARI           \t   2 01/02/1939    2\tAmbo    \t 05 12         \t 1\"\r\n"
                         "\"2\tNAZIONALE      \t  47 09/06/2005 3898\tAmbetto \t 05 12         \t 0\"\r\n"
                         "\"0\t               \t                    \t        \tRitardo attuale\t 12\"\r\n"));

    // Without a table the report holds its heading alone, and no table file appears.
    QFile::remove(t.percorso(QStringLiteral("Karvel06.Txt")));
    f.Command10()->click();
    EXPECT_EQ(file(QStringLiteral("Report.Txt")),
              QByteArray("\"Freq.  RUOTA             NR DATA               GIOCATA      NR IN GIOCO       RIT.\"\r\n"));
    EXPECT_FALSE(QFile::exists(t.percorso(QStringLiteral("Karvel06.Txt"))));
}

TEST_F(Form55Prova, IntervalloFisso)
{
    Form55 f(t.cartella());
    // The initial draw nine before the last, an interval of 96: ten draws.
    f.Command1(0)->click();                            // 1939 round to the latest year, 1941: its first draw is 105
    emit f.List1(0)->itemClicked(f.List1(0)->item(9)); // 1941 newest first: row 9 is draw 111
    f.Check2()->setChecked(true);
    f.Combo1()->setCurrentIndex(96);
    EXPECT_EQ(f.Label1(35)->text(), QStringLiteral("120"));
    EXPECT_EQ(f.Label1(14)->text(), QStringLiteral(" 10"));
    // A year change keeps the interval; a draw chosen in a list cancels it.
    f.Command2(1)->click();
    EXPECT_EQ(f.Label1(35)->text(), QStringLiteral("120"));
    emit f.List1(1)->itemClicked(f.List1(1)->item(0));
    EXPECT_FALSE(f.Check2()->isChecked());
    EXPECT_TRUE(f.Label1(35)->text().isEmpty());
    EXPECT_EQ(f.Combo1()->currentText(), QStringLiteral(" --"));
}

// The results page repeats the period as the parameters page showed it, the
// end of the fixed interval when that is on, and the chosen sequence.
TEST_F(Form55Prova, RisultatiRipetonoPeriodoESequenza)
{
    UtenteFinto utente;
    Form55 f(t.cartella());
    f.Check2()->setChecked(true);
    f.Combo1()->setCurrentIndex(96); // from draw 1: draws 1..96
    scegli(f, {12, 5});
    clicca(f.Check3(1));
    const QStringList parametri{f.Label1(8)->text(),  f.Label1(15)->text(), f.Label1(19)->text(), f.Label1(21)->text(),
                                f.Label1(32)->text(), f.Label1(35)->text(), f.Label1(14)->text()};
    EXPECT_EQ(parametri[2], QStringLiteral(" 1"));
    EXPECT_EQ(parametri[5], QStringLiteral("96"));
    EXPECT_EQ(parametri[6], QStringLiteral(" 96"));
    analizza(f);
    EXPECT_TRUE(utente.viste.empty());
    QTest::mouseClick(f.Command4(), Qt::LeftButton);
    ASSERT_TRUE(f.Frame3(1)->isVisibleTo(&f));
    EXPECT_EQ((QStringList{f.Label1(40)->text(), f.Label1(39)->text(), f.Label1(31)->text(), f.Label1(38)->text(),
                           f.Label1(37)->text(), f.Label1(30)->text(), f.Label1(28)->text()}),
              parametri);
    EXPECT_EQ((QStringList{f.Label10(1)->text(), f.Label10(2)->text(), f.Label10(3)->text()}), (QStringList{"5", "12", ""}));
}

// The captions' access keys: the "&" is not shown (a screen reader reads what
// the label shows) and the label names its control. Alt with the letter goes
// to that control; the design gives some letters to more than one control
// ("&Inclusa", "Anno &iniziale:"), and each press goes on to the next of them.
TEST_F(Form55Prova, TastiDiAccessoDelleDidascalie)
{
    UtenteFinto utente;
    Form55 f(t.cartella());
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    auto etichetta = [&f](const char *testo) -> QLabel * {
        for (QLabel *l : f.findChildren<QLabel *>())
            if (l->text() == QLatin1String(testo))
                return l;
        return nullptr;
    };
    auto raggiunto = [&f](Qt::Key tasto, const QWidget *controllo) {
        for (int volte = 0; volte < 8 && QApplication::focusWidget() != controllo; ++volte)
            QTest::keyClick(f.windowHandle(), tasto, Qt::AltModifier);
        return QApplication::focusWidget() == controllo;
    };
    const struct {
        const char *testo, *mostrato;
        QWidget *controllo;
    } casi[] = {
        {"&Inserire la sequenza di numeri da analizzare:", "Inserire la sequenza di numeri da analizzare:",
         f.Label2(1)->parentWidget()},
        {"Anno &iniziale:", "Anno iniziale:", f.List1(0)},
        {"Anno &finale:", "Anno finale:", f.List1(1)},
        {"&Combinazioni sortite:", "Combinazioni sortite:", f.List2()},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.testo);
        QLabel *l = etichetta(c.testo);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->buddy(), c.controllo);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(l)->text(QAccessible::Name), QLatin1String(c.mostrato));
    }
    EXPECT_TRUE(raggiunto(Qt::Key_F, f.List1(1)));
    EXPECT_TRUE(raggiunto(Qt::Key_I, f.List1(0)));
    // The list of combinations on the results page.
    scegli(f, {5, 12});
    clicca(f.Check3(1));
    analizza(f);
    QTest::mouseClick(f.Command4(), Qt::LeftButton);
    ASSERT_TRUE(f.Frame3(1)->isVisibleTo(&f));
    EXPECT_TRUE(raggiunto(Qt::Key_C, f.List2()));
}
