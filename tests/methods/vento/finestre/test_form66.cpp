// The VEnTO window: a default run on the real archive, its three class lists
// and hidden panel, the reminder and the one statistics file of its tabs.

#include "core/ArchivioTesto.h"
#include "methods/ArchiviMetodi.h"
#include "methods/SupportoMetodi.h"
#include "methods/vento/finestre/Form66.h"
#include "support/Schermata.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace karvel;

TEST(Form66, RicercaPredefinitaSullArchivioReale)
{
    test::CartellaTemporanea t;
    const LetturaArchivioTesto l = leggiArchivioTesto(test::archivioReale());
    ASSERT_TRUE(l.ok());
    test::preparaCartellaMetodi(t, l.archivio);
    t.scrivi(FileAmministratore, QByteArray());
    // Records the files opened for viewing. The four checked below are the reminder plus the three
    // tab reports.
    test::EditoreMetodi editore;
    Form66 f(t.cartella());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Metodo VEnTO"));
    // The combo texts carry a leading space.
    ASSERT_EQ(f.comboMesi()->currentText(), QStringLiteral(" 60"));
    ASSERT_EQ(f.comboColpi()->currentText(), QStringLiteral(" 18"));
    // Starts on tab 1; a finished run moves the window to tab 3.
    f.ColoraTab(1);
    test::TestiStato stati(f);
    ASSERT_TRUE(test::eseguiEAttendi(f));
    EXPECT_EQ(stati.testi, QStringList({QStringLiteral("RICERCA IN CORSO....."), QStringLiteral("ANALISI STORICO IN CORSO....."),
                                        QStringLiteral("Giocate valide in corso da giocare per le 18 estrazioni successive alla "
                                                       "data della previsione.")}));
    ASSERT_TRUE(f.RicercaEseguita());
    EXPECT_EQ(f.scheda(), 3);
    // Every game block list ends with a line of 73 equals signs.
    const QString chiusura(73, QLatin1Char('='));
    const QStringList gioco = f.listaGioco()->righe();
    ASSERT_FALSE(gioco.isEmpty());
    EXPECT_EQ(gioco.last(), chiusura);
    // List3(1) holds the negative cases and List3(2) the positive ones, as the title counts below
    // confirm.
    EXPECT_EQ(f.List3(1)->righe().last(), chiusura);
    EXPECT_EQ(f.List3(2)->righe().last(), chiusura);
    const QStringList generale = f.List3(3)->righe();
    ASSERT_FALSE(generale.isEmpty());
    EXPECT_EQ(generale.first(), QStringLiteral("Previsioni calcolate nel periodo di  60 mesi giocando"));
    EXPECT_TRUE(generale.contains(QStringLiteral("GIOCO LUNGHETTA SU RUOTE FISSE:")));

    // The panel of the classes: every case in one class list, counts beside the lists.
    EXPECT_EQ(f.lista(ListaCorsa::CasiPositivi)->objectName(), QStringLiteral("List6Shadow(2)"));
    const int inGioco = f.lista(ListaCorsa::CasiInGioco)->count();
    const int negativi = f.lista(ListaCorsa::CasiNegativi)->count();
    const int positivi = f.lista(ListaCorsa::CasiPositivi)->count();
    // The three class lists split the cases between them, with none left over or repeated.
    EXPECT_EQ(inGioco + negativi + positivi, f.lista(ListaCorsa::Casi)->count());
    // Each counter beside a list shows that list's count.
    for (const ListaCorsa c : {ListaCorsa::Casi, ListaCorsa::AmbateSortite, ListaCorsa::CasiPositivi, ListaCorsa::CasiInGioco,
                               ListaCorsa::CasiNegativi, ListaCorsa::Sequenza, ListaCorsa::AmbiDaAnalizzare})
        EXPECT_EQ(f.contatore(c)->text(), QString::number(f.lista(c)->count()));
    // The ambi to analyse always number ten here.
    EXPECT_EQ(f.contatore(ListaCorsa::AmbiDaAnalizzare)->text(), QStringLiteral("10"));
    // Each case in play gets one "Previsione n°" title in the game list, and likewise for each
    // class tab.
    EXPECT_EQ(gioco.filter(QStringLiteral("Previsione n°")).size(), inGioco);
    EXPECT_EQ(f.List3(1)->righe().filter(QStringLiteral("Previsione n°")).size(), negativi);
    EXPECT_EQ(f.List3(2)->righe().filter(QStringLiteral("Previsione n°")).size(), positivi);

    // The reminder copies the list of the cases in play.
    QTest::mouseClick(f.Command3(), Qt::LeftButton);
    QStringList attese{QStringLiteral("Metodo VEnTO"), f.Text3()->text(), QString(),
                       QStringLiteral("Le previsioni ricavate sono le seguenti:"), QString()};
    attese << gioco << QString() << rigaVersione() + QStringLiteral(" Metodo VEnTO by Velastri & Karvel Software..") << QString();
    // The reminder is written as Latin-1 lines joined by CRLF. Its second line is the text of
    // Text3, followed by the game list.
    EXPECT_EQ(t.leggi(QStringLiteral("Report.Txt")), attese.join(QStringLiteral("\r\n")).toLatin1());

    // Every tab writes the one statistics file, headed by its own line.
    const struct {
        int scheda;
        const char *intestazione;
    } schede[] = {{1, " - Report casi negativi:"}, {2, " - Report casi positivi:"}, {3, " - Report statistica analitica:"}};
    for (const auto &s : schede) {
        f.ColoraTab(s.scheda);
        QTest::mouseClick(f.CmdStampaReport(), Qt::LeftButton);
        // The same statistics file is rewritten on each click, so it is checked after each tab.
        // Its heading says "Metodo VENTO" in capitals and its closing line ends with one dot.
        QStringList righe{QStringLiteral("Metodo VENTO") + QString::fromLatin1(s.intestazione), QString()};
        righe << f.List3(s.scheda)->righe() << QString()
              << rigaVersione() + QStringLiteral(" Metodo VENTO by Velastri & Karvel Software.") << QString();
        EXPECT_EQ(t.leggi(QStringLiteral("Statistica metodo VENTO.Txt")), righe.join(QStringLiteral("\r\n")).toLatin1())
            << s.scheda;
    }
    // One view for the reminder and one for each of the three tab reports.
    EXPECT_EQ(editore.aperti.size(), 4u);
    f.ColoraTab(3);
    test::schermata(f, QStringLiteral("Form66"));
    f.Frame1Shadow()->show();
    test::schermata(f, QStringLiteral("Form66_pannello"));
}

// Colpi below 1 and months of 1 stop without a word and leave the lists.
TEST(Form66, ParametriNonValidi)
{
    test::CartellaTemporanea t;
    // One case in the last 3 months: draw 50 with 60 fourth on wheel 9 and 15 fourth on wheel 10.
    test::preparaCartellaMetodi(t, test::archivioOgniDueGiorni(60, {{50, {{9, {1, 2, 3, 60, 4}}, {10, {5, 6, 7, 15, 8}}}}}));
    Form66 f(t.cartella());
    f.comboMesi()->setEditText(QStringLiteral("3"));
    ASSERT_TRUE(test::eseguiEAttendi(f));
    EXPECT_EQ(f.lista(ListaCorsa::Casi)->count(), 1);
    const QStringList prima = f.listaGioco()->righe();
    // Collects the messages shown to the user, so silent stops can be told from reported ones.
    test::UtenteFinto utente;
    f.comboColpi()->setEditText(QStringLiteral("0"));
    EXPECT_FALSE(test::eseguiEAttendi(f));
    f.comboColpi()->setEditText(QStringLiteral("18"));
    f.comboMesi()->setEditText(QStringLiteral("1"));
    EXPECT_FALSE(test::eseguiEAttendi(f));
    // Colpi 0 and months 1 fail without showing any message.
    EXPECT_TRUE(utente.viste.empty());
    f.comboMesi()->setEditText(QStringLiteral("99"));
    EXPECT_FALSE(test::eseguiEAttendi(f));
    // Months 99 fails with exactly one message.
    EXPECT_EQ(utente.viste.size(), 1u);
    // None of the failed runs touched the game list of the last valid run.
    EXPECT_EQ(f.listaGioco()->righe(), prima);
}
