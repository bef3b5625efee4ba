// The OMBRA DETERMINATA DIABOLICA window driven as a user would: a default run
// on the real archive, the play reminder it prints, and the notices of
// parameters that cannot be used, which leave the window as it was.

#include "core/ArchivioTesto.h"
#include "methods/SupportoMetodi.h"
#include "methods/determinata_diabolica/finestre/Form74.h"
#include "support/Schermata.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

using namespace karvel;

TEST(Form74, RicercaPredefinitaSullArchivioReale)
{
    test::CartellaTemporanea t;
    const LetturaArchivioTesto l = leggiArchivioTesto(test::archivioReale());
    ASSERT_TRUE(l.ok());
    test::preparaCartellaMetodi(t, l.archivio);
    test::EditoreMetodi editore;
    Form74 f(t.cartella());
    ASSERT_EQ(f.comboMesi()->currentText(), QStringLiteral(" 60"));
    ASSERT_EQ(f.comboColpi()->currentText(), QStringLiteral(" 25"));
    ASSERT_TRUE(test::eseguiEAttendi(f));
    ASSERT_TRUE(f.RicercaEseguita());

    EXPECT_EQ(f.Text3()->text(),
              QStringLiteral("Giocate valide in corso da giocare per le 25 estrazioni successive alla data della previsione."));
    const QStringList gioco = f.List2(0)->righe();
    ASSERT_FALSE(gioco.isEmpty());
    EXPECT_EQ(gioco.last(), QStringLiteral("===========================FINE RICERCA=========================="));
    EXPECT_EQ(f.List3(1)->righe().last(), QStringLiteral("==========================FINE RICERCA==========================="));
    EXPECT_EQ(f.List3(0)->righe().first(), QStringLiteral("Previsioni calcolate nel periodo di  60 mesi giocando"));
    EXPECT_EQ(f.List3(2)->count(), 0);
    // The counters are the lengths of the hidden lists; every case is in exactly one outcome list.
    EXPECT_EQ(f.Label4()->text(), QString::number(f.List1Shadow()->count()));
    EXPECT_EQ(f.Label5()->text(), QString::number(f.List4Shadow()->count()));
    EXPECT_EQ(f.Label7(0)->text(), QString::number(f.List6Shadow(0)->count()));
    EXPECT_EQ(f.Label7(1)->text(), QString::number(f.List6Shadow(1)->count()));
    EXPECT_EQ(f.Label7(2)->text(), QString::number(f.List6Shadow(2)->count()));
    EXPECT_EQ(f.List6Shadow(0)->count() + f.List6Shadow(1)->count() + f.List6Shadow(2)->count(), f.List1Shadow()->count());
    EXPECT_EQ(gioco.filter(QRegularExpression(QStringLiteral("^Previsione n°"))).size(), f.List6Shadow(0)->count());

    // The play reminder: the status line, the fixed lines and the play list.
    QTest::mouseClick(f.Command3(), Qt::LeftButton);
    const QStringList promemoria = QString::fromLatin1(t.leggi(QStringLiteral("Report.Txt"))).split(QStringLiteral("\r\n"));
    ASSERT_GT(promemoria.size(), 8);
    EXPECT_EQ(promemoria[0], QStringLiteral("Metodo OMBRA DETERMINATA DIABOLICA"));
    EXPECT_EQ(promemoria[1], f.Text3()->text());
    EXPECT_EQ(promemoria[5], QStringLiteral("Per sorte di ambata, ambo e ambetto giocare le seguenti sequenze:"));
    EXPECT_EQ(promemoria.mid(6, gioco.size()), gioco);
    EXPECT_EQ(editore.aperti.size(), 1u);

    // The report of the analytic tab.
    f.ColoraTab(1);
    QTest::mouseClick(f.CmdStampaReport(), Qt::LeftButton);
    const QStringList report = QString::fromLatin1(t.leggi(QStringLiteral("Statistica metodo OMBRA DETERMINATA DIABOLICA.Txt")))
                                   .split(QStringLiteral("\r\n"));
    QStringList attese{QStringLiteral("Metodo OMBRA DETERMINATA DIABOLICA - Report statistica analitica:"), QString()};
    attese << f.List3(1)->righe() << QString();
    EXPECT_EQ(report.mid(0, attese.size()), attese);

    test::schermata(f, QStringLiteral("Form74"));
}

// The administrator's one button shows the panel: the cases, the ambata hits
// and the three outcome lists in the top row, the ambetti of the last case below.
TEST(Form74, PannelloDellAmministratore)
{
    test::CartellaTemporanea t;
    test::preparaCartellaMetodi(t, test::archivioSintetico(400));
    t.scrivi(FileAmministratore, QByteArray("x"));
    Form74 f(t.cartella());
    f.show();
    EXPECT_TRUE(f.Command6(0)->isVisible());
    EXPECT_FALSE(f.Command6(1)->isVisible());
    test::UtenteFinto utente;
    f.comboMesi()->setEditText(QStringLiteral(" 24"));
    ASSERT_TRUE(test::eseguiEAttendi(f));
    EXPECT_TRUE(utente.viste.empty());
    QTest::mouseClick(f.Command6(0), Qt::LeftButton);
    ASSERT_TRUE(f.Frame1Shadow()->isVisible());

    const auto *griglia = qobject_cast<QGridLayout *>(f.Frame1Shadow()->layout());
    ASSERT_NE(griglia, nullptr);
    const auto nome = [griglia](int riga, int colonna) {
        const QLayoutItem *voce = griglia->itemAtPosition(riga, colonna);
        return voce && voce->widget() ? voce->widget()->objectName() : QString();
    };
    EXPECT_EQ((QStringList{nome(1, 0), nome(1, 1), nome(1, 2), nome(1, 3), nome(1, 4), nome(3, 0)}),
              (QStringList{QStringLiteral("List1Shadow"), QStringLiteral("List4Shadow"), QStringLiteral("List6Shadow(0)"),
                           QStringLiteral("List6Shadow(1)"), QStringLiteral("List6Shadow(2)"), QStringLiteral("List5Shadow")}));
    test::schermata(f, QStringLiteral("Form74_pannello"));
}

// Months beyond the archive and colpi beyond the largest give a notice; months
// below 3 and colpi below 1 stop without one (colpi move the focus to their
// box, as in every method window); the window keeps what it showed.
TEST(Form74, ParametriNonValidi)
{
    test::CartellaTemporanea t;
    test::preparaCartellaMetodi(t, test::archivioSintetico(400));
    Form74 f(t.cartella());
    struct Caso {
        const char *mesi, *colpi, *messaggio;
    };
    const Caso casi[] = {
        {"2", " 25", nullptr},
        {"0", " 25", nullptr},
        {"999", " 25", "Selezionare un periodo compreso tra 3 e "},
        {" 24", "1000", "Selezionare un numero di colpi compreso tra 1 e 999."},
        {" 24", "0", nullptr},
        {" 24", "", nullptr},
    };
    for (const Caso &c : casi) {
        f.comboMesi()->setEditText(QLatin1String(c.mesi));
        f.comboColpi()->setEditText(QLatin1String(c.colpi));
        test::UtenteFinto utente;
        EXPECT_FALSE(test::eseguiEAttendi(f));
        if (c.messaggio) {
            ASSERT_EQ(utente.viste.size(), 1u) << c.mesi << "/" << c.colpi;
            ASSERT_EQ(utente.viste[0].righe.size(), 3);
            EXPECT_TRUE(utente.viste[0].righe[1].startsWith(QLatin1String(c.messaggio)))
                << utente.viste[0].righe[1].toStdString();
        } else {
            EXPECT_TRUE(utente.viste.empty()) << c.mesi << "/" << c.colpi;
        }
        // Months too short stop with the search still announced, as the
        // other method windows do on months of 1.
        if (QByteArray(c.mesi).toInt() < 3) {
            EXPECT_EQ(f.Text3()->text(), QStringLiteral("RICERCA IN CORSO.....")) << c.mesi;
        }
        EXPECT_FALSE(f.RicercaEseguita());
        EXPECT_EQ(f.List2(0)->count(), 0);
    }

    // A completed run, then a refused one: the lists and the done flag stay.
    f.comboMesi()->setEditText(QStringLiteral(" 24"));
    f.comboColpi()->setEditText(QStringLiteral(" 25"));
    ASSERT_TRUE(test::eseguiEAttendi(f));
    ASSERT_TRUE(f.RicercaEseguita());
    const QStringList prima = f.List3(0)->righe();
    ASSERT_FALSE(prima.isEmpty());
    f.comboMesi()->setEditText(QStringLiteral("2"));
    test::UtenteFinto utente;
    EXPECT_FALSE(test::eseguiEAttendi(f));
    EXPECT_TRUE(f.RicercaEseguita());
    EXPECT_EQ(f.List3(0)->righe(), prima);
}
