// The OMBRA CICLICA window driven as a user would: a default run on the real
// archive hands the OMBRA search the pair, the monthly draw and the months and
// shows its pairs and cases; the reminder it prints; months the archive cannot give.

#include "core/ArchivioTesto.h"
#include "methods/SupportoMetodi.h"
#include "methods/ombra/motore/RicercaOmbra.h"
#include "methods/ombra_ciclica/finestre/Form73.h"
#include "support/Schermata.h"
#include "widgets/EtichettaCliccabile.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

using namespace karvel;

namespace
{

struct CartellaReale {
    test::CartellaTemporanea t;
    Estrazioni archivio;
    CartellaReale()
    {
        const LetturaArchivioTesto l = leggiArchivioTesto(test::archivioReale());
        EXPECT_TRUE(l.ok());
        archivio = l.archivio;
        test::preparaCartellaMetodi(t, archivio);
        t.scrivi(QStringLiteral("Admin.Exe.Txt"), {}); // the administrator's statistics button
    }
    QStringList righe(const QString &nome) const { return QString::fromLatin1(t.leggi(nome)).split(QStringLiteral("\r\n")); }
};

} // namespace

// The captions of the parameter frames, each frame with its line of
// instructions in view (not only as a tooltip).
TEST(Form73, DidascalieDeiParametri)
{
    CartellaReale c;
    Form73 f(c.t.cartella());
    QStringList testi;
    for (const QLabel *l : f.findChildren<QLabel *>())
        if (l->isVisibleTo(&f))
            testi << l->text();
    for (const QGroupBox *g : f.findChildren<QGroupBox *>())
        testi << g->title();
    for (const char *atteso : {"Numero mesi da considerare:", "Mesi da analizzare:", "&Ruote su cui effettuare le giocate:",
                               "Selezionare la coppia di ruote su cui effettuare le previsioni delle giocate",
                               "&Selezionare l'estrazione da analizzare:",
                               "Selezionare l'estrazione mensile da cui iniziare ad effettuare la ricerca"})
        EXPECT_TRUE(testi.contains(QString::fromUtf8(atteso))) << atteso;
    EXPECT_FALSE(testi.contains(QStringLiteral("ANALISI PERIODO STORICO:")));
}

// Without touching the pair buttons the run is on BARI / CAGLIARI, first draw
// of the month, 60 months and 9 colpi: the pairs and the cases are those of
// the OMBRA search with these parameters.
TEST(Form73, RicercaPredefinitaSullArchivioReale)
{
    CartellaReale c;
    test::EditoreMetodi editore;
    Form73 f(c.t.cartella());
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(f.Option1(i)->isChecked());
    EXPECT_TRUE(f.Option2(1)->isChecked());
    ASSERT_TRUE(test::eseguiEAttendi(f));
    ASSERT_TRUE(f.RicercaEseguita());

    const RisultatoOmbra ombra =
        eseguiRicercaOmbra(c.archivio, parametriOmbra(60, 1, 1, 2, 9, static_cast<int>(c.archivio.size())));
    ASSERT_EQ(ombra.esito, StatoRicercaOmbra::Completata);
    EXPECT_EQ(f.List2(0)->righe(), ombra.coppie.mid(0, 5));
    EXPECT_EQ(f.List2(2)->righe(), ombra.casiRecenti);
    EXPECT_EQ(f.etichettaScheda(0)->text(), QStringLiteral("STATISTICA SU BARI / CAGLIARI"));

    // One forecast per case in both check tabs; the statistics count them.
    const QStringList suCoppia = f.List3(0)->righe();
    const QRegularExpression titolo(QStringLiteral("^Previsione n° \\d+ calcolata sulla Prima estrazione del mese di "));
    EXPECT_EQ(suCoppia.filter(titolo).size(), ombra.casiRecenti.size());
    EXPECT_EQ(f.List3(1)->righe().filter(titolo).size(), ombra.casiRecenti.size());
    const QStringList generale = f.List3(2)->righe();
    ASSERT_EQ(generale.size(), 16);
    EXPECT_EQ(generale[0], QStringLiteral("Analisi del metodo OMBRA CICLICA nel corso degli ultimi 60 mesi:"));
    const int valide = generale[1].mid(23).toInt();
    const int nonValide = generale[2].mid(23).toInt();
    EXPECT_EQ(valide + nonValide, ombra.casiRecenti.size());
    EXPECT_EQ(nonValide, suCoppia.count(QStringLiteral("Condizione non valida.... :(")));

    // The plays of the current case, the newest.
    const QStringList gioco = f.List4()->righe();
    ASSERT_GE(gioco.size(), 3);
    EXPECT_EQ(gioco[0], QStringLiteral("Per gioco di ambata:"));
    EXPECT_EQ(gioco[2], QStringLiteral("Per sorte di ambo e/o superiore:"));
    EXPECT_EQ(f.Text1()->text(), QStringLiteral("Sequenze valide per il mese in corso. Giocare le quartine a partire "
                                                "dalla estrazione successiva al ") +
                                     ombra.casiRecenti.first().right(10) + QStringLiteral(" per 12 colpi."));

    QTest::mouseClick(f.Command3(), Qt::LeftButton);
    const QStringList promemoria = c.righe(QStringLiteral("Report.Txt"));
    ASSERT_GT(promemoria.size(), 6);
    EXPECT_EQ(promemoria[0], QStringLiteral("Metodo OMBRA CICLICA - ") + f.Text1()->text());
    EXPECT_EQ(promemoria[4], QStringLiteral("Per sorte di ambata, ambo e superiori sulle ruote di BARI / CAGLIARI:"));
    EXPECT_EQ(promemoria.mid(5, gioco.size()), gioco);

    // The statistics file holds the three tabs under their captions.
    ASSERT_TRUE(f.pulsanteReportAmministratore()->isVisibleTo(&f));
    QTest::mouseClick(f.pulsanteReportAmministratore(), Qt::LeftButton);
    QStringList attese{QStringLiteral("Metodo OMBRA CICLICA - Report statistica vincite:")};
    for (int k = 0; k < 3; ++k)
        attese << QString() << f.etichettaScheda(k)->text() << QString() << f.List3(k)->righe();
    const QStringList statistica = c.righe(QStringLiteral("Statistica metodo OMBRA CICLICA.Txt"));
    EXPECT_EQ(statistica.mid(0, attese.size()), attese);
    EXPECT_EQ(statistica[attese.size() + 1].section(QLatin1Char(' '), 3),
              QStringLiteral("Metodo OMBRA CICLICA by DOVRENTI & Karvel Software."));

    test::schermata(f, QStringLiteral("Form73"));
}

// A pair chosen after the run does not change what the reminder says the plays are for.
TEST(Form73, PromemoriaSullaCoppiaDellUltimaRicerca)
{
    CartellaReale c;
    test::EditoreMetodi editore;
    Form73 f(c.t.cartella());
    f.Option1(5)->click();
    f.comboMesi()->setEditText(QStringLiteral("  24"));
    ASSERT_TRUE(test::eseguiEAttendi(f));
    EXPECT_EQ(f.etichettaScheda(0)->text(), QStringLiteral("STATISTICA SU TORINO / VENEZIA"));
    EXPECT_EQ(f.List3(2)->righe().first(), QStringLiteral("Analisi del metodo OMBRA CICLICA nel corso degli ultimi   24 mesi:"));
    f.Option1(2)->click();
    QTest::mouseClick(f.Command3(), Qt::LeftButton);
    EXPECT_EQ(c.righe(QStringLiteral("Report.Txt"))[4],
              QStringLiteral("Per sorte di ambata, ambo e superiori sulle ruote di TORINO / VENEZIA:"));
}

// Months the archive cannot give: the search's notice, nothing shown, no run done.
TEST(Form73, MesiNonValidi)
{
    test::CartellaTemporanea t;
    test::preparaCartellaMetodi(t, test::archivioSintetico(300));
    Form73 f(t.cartella());
    for (const char *mesi : {"0", "", "9999"}) {
        f.comboMesi()->setEditText(QLatin1String(mesi));
        test::UtenteFinto utente;
        ASSERT_TRUE(test::eseguiEAttendi(f)) << mesi;
        ASSERT_EQ(utente.viste.size(), 1u) << mesi;
        EXPECT_FALSE(utente.viste[0].righe.join(QString()).trimmed().isEmpty()) << mesi;
        EXPECT_FALSE(f.RicercaEseguita()) << mesi;
        EXPECT_EQ(f.List4()->count(), 0) << mesi;
        EXPECT_EQ(f.List3(2)->count(), 0) << mesi;
    }
}
