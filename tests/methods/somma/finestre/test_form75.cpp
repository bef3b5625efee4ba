// The OMBRA SOMMA window driven as a user would: a default run on the real
// archive, the reminder and the statistics files it writes, the settings
// record read at each run, and the parameter dialog of the administrator.

#include "core/ArchivioTesto.h"
#include "core/Impostazioni.h"
#include "methods/ArchiviMetodi.h"
#include "methods/SupportoMetodi.h"
#include "methods/common/finestre/FormDialogoMetodi.h"
#include "methods/somma/finestre/Form75.h"
#include "support/Schermata.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

using namespace karvel;

namespace
{

using test::scriviRecord;

} // namespace

TEST(Form75, RicercaPredefinitaSullArchivioReale)
{
    test::CartellaTemporanea t;
    const LetturaArchivioTesto l = leggiArchivioTesto(test::archivioReale());
    ASSERT_TRUE(l.ok());
    test::preparaCartellaMetodi(t, l.archivio);
    t.scrivi(FileAmministratore, QByteArray());
    test::EditoreMetodi editore;
    Form75 f(t.cartella());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Metodo OMBRA SOMMA (by DOVRENTI)"));
    ASSERT_EQ(f.comboMesi()->currentText(), QStringLiteral(" 60"));
    ASSERT_EQ(f.comboColpi()->currentText(), QStringLiteral(" 18"));
    ASSERT_TRUE(test::eseguiEAttendi(f));
    ASSERT_TRUE(f.RicercaEseguita());
    EXPECT_EQ(f.Text3()->text(),
              QStringLiteral("Giocate valide in corso da giocare per le 18 estrazioni successive alla data della previsione."));
    const QStringList gioco = f.List2(0)->righe();
    ASSERT_FALSE(gioco.isEmpty());
    EXPECT_TRUE(gioco.contains(QString(26, QLatin1Char('=')) + QStringLiteral("FINE RICERCA") + QString(27, QLatin1Char('='))));
    const QStringList generale = f.List3(0)->righe();
    EXPECT_EQ(generale.first(), QStringLiteral("Previsioni calcolate nel periodo di  60 mesi giocando"));
    EXPECT_EQ(generale[3],
              QStringLiteral("Previsioni totali           : ") + QString::number(f.lista(ListaCorsa::Casi)->count()));
    // Every case is in exactly one outcome list; the counters are the list lengths.
    const int inGioco = f.lista(ListaCorsa::CasiInGioco)->count();
    EXPECT_EQ(inGioco + f.lista(ListaCorsa::CasiPositivi)->count() + f.lista(ListaCorsa::CasiNegativi)->count(),
              f.lista(ListaCorsa::Casi)->count());
    for (const ListaCorsa quale : {ListaCorsa::Casi, ListaCorsa::AmbateSortite, ListaCorsa::CasiPositivi, ListaCorsa::CasiInGioco,
                                   ListaCorsa::CasiNegativi, ListaCorsa::AmbiDaAnalizzare})
        EXPECT_EQ(f.contatore(quale)->text(), QString::number(f.lista(quale)->count()));
    EXPECT_EQ(gioco.filter(QRegularExpression(QStringLiteral("^================Previsione n°"))).size(), inGioco);

    // The reminder: title, status line, the fixed lines, the play list, the version line.
    QTest::mouseClick(f.Command3(), Qt::LeftButton);
    QStringList attese{QStringLiteral("Metodo OMBRA SOMMA"), f.Text3()->text(), QString(),
                       QStringLiteral("Le previsioni ricavate sono le seguenti:"), QString()};
    attese << gioco << QString() << rigaVersione() + QStringLiteral(" Metodo OMBRA SOMMA by DOVRENTI & Karvel Software..")
           << QString();
    EXPECT_EQ(t.leggi(QStringLiteral("Report.Txt")), attese.join(QStringLiteral("\r\n")).toLatin1());

    // The statistics file of each tab.
    QTest::mouseClick(f.CmdStampaReport(), Qt::LeftButton);
    QStringList s0{QStringLiteral("Metodo OMBRA SOMMA - Report statistica vincite:"), QString()};
    s0 << generale << QString() << rigaVersione() + QStringLiteral(" Metodo OMBRA SOMMA by DOVRENTI & Karvel Software.")
       << QString();
    EXPECT_EQ(t.leggi(QStringLiteral("Statistica metodo OMBRA SOMMA.Txt")), s0.join(QStringLiteral("\r\n")).toLatin1());
    f.ColoraTab(1);
    QTest::mouseClick(f.CmdStampaReport(), Qt::LeftButton);
    EXPECT_TRUE(t.leggi(QStringLiteral("Stampa.metodo.OMBRA.SOMMA.Txt"))
                    .startsWith("Metodo OMBRA SOMMA - Stampa contenuto report analisi analistica\r\n\r\n"));
    EXPECT_EQ(editore.aperti.size(), 3u);
    f.ColoraTab(0);
    test::schermata(f, QStringLiteral("Form75"));

    // A click on a case line of the panel writes its length over the first caption.
    f.show();
    f.Frame1Shadow()->show();
    ListaRighe *casiPannello = f.lista(ListaCorsa::Casi);
    QTest::mouseClick(casiPannello->viewport(), Qt::LeftButton, {}, casiPannello->rettangoloRiga(0).center());
    QStringList testi;
    for (const QLabel *e : f.Frame1Shadow()->findChildren<QLabel *>())
        testi << e->text();
    EXPECT_FALSE(testi.contains(QStringLiteral("Casi trovati nel periodo:")));
    EXPECT_TRUE(testi.contains(QStringLiteral("60")));
}

// The interval of sums comes from record 75 at each run, a bound of 0 taking its default alone.
TEST(Form75, IntervalloDalRecord75)
{
    test::CartellaTemporanea t;
    // 45 + 50 on BARI and 40 + 55 on CAGLIARI at positions 1 and 2: sum 95.
    test::preparaCartellaMetodi(t, test::archivioOgniDueGiorni(60, {{50, {{1, {45, 50, 0, 0, 0}}, {2, {40, 55, 0, 0, 0}}}}}));
    Form75 f(t.cartella());
    f.comboMesi()->setEditText(QStringLiteral("3"));
    struct Caso {
        int16_t i1, i2;
        int casi;
    } casi[] = {{0, 0, 1}, {0, 95, 1}, {96, 0, 0}, {0, 94, 0}, {120, 0, 0}};
    for (const Caso &c : casi) {
        scriviRecord(t, 75, {18, c.i1, c.i2, 0, 0, 0, 0, 0});
        ASSERT_TRUE(test::eseguiEAttendi(f));
        EXPECT_EQ(f.lista(ListaCorsa::Casi)->count(), c.casi) << c.i1 << " " << c.i2;
    }
}

// Colpi below 1 move the focus to their box; months of 1 stop without a word;
// months beyond the archive get a notice; nothing is cleared.
TEST(Form75, ParametriNonValidi)
{
    test::CartellaTemporanea t;
    test::preparaCartellaMetodi(t, test::archivioOgniDueGiorni(60, {{50, {{1, {45, 50, 0, 0, 0}}, {2, {40, 55, 0, 0, 0}}}}}));
    Form75 f(t.cartella());
    f.comboMesi()->setEditText(QStringLiteral("3"));
    ASSERT_TRUE(test::eseguiEAttendi(f));
    const QStringList prima = f.List3(0)->righe();
    test::UtenteFinto utente;
    f.comboColpi()->setEditText(QStringLiteral("0"));
    EXPECT_FALSE(test::eseguiEAttendi(f));
    f.comboColpi()->setEditText(QStringLiteral("18"));
    f.comboMesi()->setEditText(QStringLiteral("1"));
    EXPECT_FALSE(test::eseguiEAttendi(f));
    EXPECT_TRUE(utente.viste.empty());
    f.comboMesi()->setEditText(QStringLiteral("99"));
    EXPECT_FALSE(test::eseguiEAttendi(f));
    ASSERT_EQ(utente.viste.size(), 1u);
    EXPECT_EQ(f.List3(0)->righe(), prima);
}

// The dialog shows the stored values (defaults for an empty interval) and
// APPLICA writes I0..I2 only, keeping the rest of the record.
TEST(FormDialogoMetodi, MostraEScriveIlRecord)
{
    test::CartellaTemporanea t;
    test::preparaCartellaMetodi(t, test::archivioOgniDueGiorni(10, {}));
    struct Caso {
        int record;
        std::array<int16_t, 8> prima;
        const char *mostra[3];
        const char *scrivi[3]; // nullptr: the box as shown
        std::array<int16_t, 8> dopo;
    } casi[] = {
        {75, {18, 89, 101, 0, 7, 8, 9, 10}, {" 18", " 89", "101"}, {}, {18, 89, 101, 0, 7, 8, 9, 10}},
        {77, {18, 175, 179, 0, 0, 0, 0, 0}, {" 18", "175", "179"}, {}, {18, 175, 179, 0, 0, 0, 0, 0}},
        {75, {0, 0, 120, 0, 0, 0, 0, 0}, {" 14", " 89", "101"}, {}, {14, 89, 101, 0, 0, 0, 0, 0}},
        {75, {0, 95, 0, 0, 0, 0, 0, 0}, {" 14", " 95", "  0"}, {}, {14, 95, 0, 0, 0, 0, 0, 0}},
        {75, {1000, -100, 5, 0, 0, 0, 0, 0}, {"100", "-10", "  5"}, {"60", "12.5", "13.5"}, {60, 12, 14, 0, 0, 0, 0, 0}},
        {75, {18, 89, 101, 0, 0, 0, 0, 0}, {" 18", " 89", "101"}, {"0.4", "abc", "7"}, {0, 0, 7, 0, 0, 0, 0, 0}},
        {77, {18, 175, 179, 0, 0, 0, 0, 0}, {" 18", "175", "179"}, {"", "3", "4"}, {18, 175, 179, 0, 0, 0, 0, 0}},
        {77, {18, 175, 179, 0, 0, 0, 0, 0}, {" 18", "175", "179"}, {"-3", "3", "4"}, {18, 175, 179, 0, 0, 0, 0, 0}},
    };
    {
        // The default interval of each method, as its own engine gives it.
        FormDialogoMetodi d(t.cartella(), 75);
        QStringList testi;
        for (const QLabel *l : d.findChildren<QLabel *>())
            testi << l->text();
        EXPECT_TRUE(testi.contains(QStringLiteral("Ombra SOMMA: intervallo 89-101")));
        EXPECT_TRUE(testi.contains(QStringLiteral("Ombra TEMPLARE: intervallo 175-179")));
    }
    for (const Caso &c : casi) {
        scriviRecord(t, c.record, c.prima);
        FormDialogoMetodi d(t.cartella(), c.record);
        for (int i = 0; i < 3; ++i) {
            QComboBox *box = i == 0 ? d.Combo1() : d.Combo2(i - 1);
            EXPECT_EQ(box->currentText(), QString::fromLatin1(c.mostra[i])) << c.record << " " << i;
            if (c.scrivi[i])
                box->setEditText(QString::fromLatin1(c.scrivi[i]));
        }
        QTest::mouseClick(d.Command1(), Qt::LeftButton);
        EXPECT_EQ(Impostazioni(t.cartella()).leggi(c.record).i, c.dopo) << c.record;
    }
    // ANNULLA writes nothing; a value beyond 16 bits gets a notice and writes nothing.
    scriviRecord(t, 75, {18, 89, 101, 0, 0, 0, 0, 0});
    FormDialogoMetodi d(t.cartella(), 75);
    d.Combo2(0)->setEditText(QStringLiteral("5"));
    QTest::mouseClick(d.Command2(), Qt::LeftButton);
    test::UtenteFinto utente;
    FormDialogoMetodi g(t.cartella(), 75);
    g.Combo2(1)->setEditText(QStringLiteral("40000"));
    QTest::mouseClick(g.Command1(), Qt::LeftButton);
    EXPECT_EQ(utente.viste.size(), 1u);
    EXPECT_EQ(Impostazioni(t.cartella()).leggi(75).i, (std::array<int16_t, 8>{18, 89, 101, 0, 0, 0, 0, 0}));
    test::schermata(g, QStringLiteral("FormDialogoMetodi"));
}
