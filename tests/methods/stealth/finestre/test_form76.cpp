// The OMBRA STEALTH windows driven as a user would: the spy number asked for,
// a run on the real archive with its lists, counters, reminder and statistics
// file, and the DIAMETRALE GEMELLA window reading its own record.

#include "core/ArchivioTesto.h"
#include "core/Impostazioni.h"
#include "methods/ArchiviMetodi.h"
#include "methods/SupportoMetodi.h"
#include "methods/stealth/finestre/Form76.h"
#include "support/Schermata.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace karvel;

// With the spy box left at " -", the run is refused: eseguiEAttendi returns false, the window
// shows one notice of three lines whose middle line asks for a number from 1 to 90, and no search
// is marked as done.
TEST(Form76, SpiaMancanteChiedeUnNumero)
{
    test::CartellaTemporanea t;
    test::preparaCartellaMetodi(t, test::archivioOgniDueGiorni(100, {}));
    Form76 f(t.cartella());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Metodo OMBRA STEALTH"));
    EXPECT_EQ(f.comboSpia()->currentText(), QStringLiteral(" -"));
    // Created before the run, so that avviso() holds the notice that the refused run shows.
    test::UtenteFinto utente;
    EXPECT_FALSE(test::eseguiEAttendi(f));
    ASSERT_EQ(utente.avviso().size(), 3);
    EXPECT_EQ(utente.avviso()[1], QStringLiteral("Selezionare o digitare un numero da 1 a 90 da utilizzare con numero spia."));
    EXPECT_FALSE(f.RicercaEseguita());
}

// Runs the same search with spy 7 in Form76 and in its subclass Form79, on the real archive. The
// checks differ only in the method name and in the statistics lines for all wheels.
TEST(Form76, RicercaSullArchivioReale)
{
    test::CartellaTemporanea t;
    const LetturaArchivioTesto l = leggiArchivioTesto(test::archivioReale());
    ASSERT_TRUE(l.ok());
    test::preparaCartellaMetodi(t, l.archivio);
    t.scrivi(FileAmministratore, QByteArray());
    test::EditoreMetodi editore;
    for (const bool gemella : {false, true}) {
        std::unique_ptr<Form76> f = gemella ? std::make_unique<Form79>(t.cartella()) : std::make_unique<Form76>(t.cartella());
        const QString nome = gemella ? QStringLiteral("OMBRA STEALTH DIAMETRALE GEMELLA") : QStringLiteral("OMBRA STEALTH");
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Metodo ") + nome);
        // The text is right-aligned to three characters, as the box's items are. The play list
        // then opens with the spy number alone: "Analisi del numero spia: 7".
        f->comboSpia()->setCurrentText(QStringLiteral("  7"));
        // Created before the run, so that it records each status text the window sets while
        // searching.
        test::TestiStato stati(*f);
        ASSERT_TRUE(test::eseguiEAttendi(*f));
        ASSERT_TRUE(f->RicercaEseguita());
        // The search's status line stays until the validity line replaces it.
        EXPECT_EQ(stati.testi, QStringList({QStringLiteral("RICERCA IN CORSO....."),
                                            QStringLiteral("Giocate valide in corso da giocare per le 18 estrazioni successive "
                                                           "alla data della previsione.")}));
        // This panel has no table of the cases by spy number.
        EXPECT_EQ(f->lista(ListaCorsa::Sequenza), nullptr);
        // Matches the null Sequenza list: none of the hidden lists carries the caption for cases
        // by spy number either.
        for (const ListaPannello &voce : f->configurazione().listeNascoste)
            EXPECT_NE(voce.caption, QStringLiteral("Casi trovati per nr spia:"));
        const QStringList gioco = f->listaGioco()->righe();
        ASSERT_FALSE(gioco.isEmpty());
        EXPECT_EQ(gioco.first(), QStringLiteral("Analisi del numero spia: 7"));
        const int casi = f->lista(ListaCorsa::Casi)->count();
        EXPECT_GT(casi, 0);
        // Each case lands in exactly one of the three outcome lists, so their lengths add up to
        // the number of cases.
        EXPECT_EQ(f->lista(ListaCorsa::CasiInGioco)->count() + f->lista(ListaCorsa::CasiNegativi)->count() +
                      f->lista(ListaCorsa::CasiPositivi)->count(),
                  casi);
        // Every counter label shows the length of its own list.
        for (const ListaCorsa quale : {ListaCorsa::Casi, ListaCorsa::AmbateSortite, ListaCorsa::CasiInGioco,
                                       ListaCorsa::CasiNegativi, ListaCorsa::CasiPositivi, ListaCorsa::AmbiDaAnalizzare})
            EXPECT_EQ(f->contatore(quale)->text(), QString::number(f->lista(quale)->count()));
        const QStringList generale = f->List3(3)->righe();
        ASSERT_GE(generale.size(), 27);
        EXPECT_EQ(generale[3], QStringLiteral("Previsioni totali           : ") + QString::number(casi));
        // The plain window prints two statistics lines for all wheels; DIAMETRALE GEMELLA prints
        // none.
        EXPECT_EQ(generale.filter(QStringLiteral("su TUTTE")).size(), gemella ? 0 : 2);

        // The reminder and the statistics file of the chosen tab.
        QTest::mouseClick(f->Command3(), Qt::LeftButton);
        // The reminder is the title, the status line, a blank line, the fixed heading, a blank
        // line, the play list, a blank line and the version line ending in two dots. The trailing
        // empty string makes the join end in CR LF.
        QStringList attese{QStringLiteral("Metodo ") + nome, f->Text3()->text(), QString(),
                           QStringLiteral("Le previsioni ricavate sono le seguenti:"), QString()};
        attese << gioco << QString()
               << rigaVersione() + QStringLiteral(" Metodo ") + nome + QStringLiteral(" by DOVRENTI & Karvel Software..")
               << QString();
        EXPECT_EQ(t.leggi(QStringLiteral("Report.Txt")), attese.join(QStringLiteral("\r\n")).toLatin1());
        QTest::mouseClick(f->CmdStampaReport(), Qt::LeftButton);
        // The statistics file is named after the method, and its version line ends in one dot, not
        // two.
        QStringList s3{QStringLiteral("Metodo ") + nome + QStringLiteral(" - Report statistica analitica:"), QString()};
        s3 << generale << QString()
           << rigaVersione() + QStringLiteral(" Metodo ") + nome + QStringLiteral(" by DOVRENTI & Karvel Software.") << QString();
        EXPECT_EQ(t.leggi(QStringLiteral("Statistica metodo ") + nome + QStringLiteral(".Txt")),
                  s3.join(QStringLiteral("\r\n")).toLatin1());
        // The screenshot is named after the window class, so the two windows do not overwrite each
        // other's image.
        test::schermata(*f, gemella ? QStringLiteral("Form79") : QStringLiteral("Form76"));
    }
}
