// The OMBRA AMBO REALE windows driven as a user would: a period outside 2..48
// months refused with its notice, and a run of both windows on the real
// archive with their lists, counters, reminder and statistics file.

#include "core/ArchivioTesto.h"
#include "methods/ArchiviMetodi.h"
#include "methods/SupportoMetodi.h"
#include "methods/ambo_reale/finestre/Form78.h"
#include "support/Schermata.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace karvel;

TEST(Form78, PeriodoFuoriDa2A48MesiRifiutato)
{
    test::CartellaTemporanea t;
    test::preparaCartellaMetodi(t, test::archivioOgniDueGiorni(400, {}));
    Form78 f(t.cartella());
    f.comboMesi()->setCurrentText(QStringLiteral("60"));
    test::UtenteFinto utente;
    EXPECT_FALSE(test::eseguiEAttendi(f));
    ASSERT_EQ(utente.avviso().size(), 3);
    EXPECT_EQ(utente.avviso()[1], QStringLiteral("Selezionare un periodo compreso tra 2 e 48 mesi."));
    EXPECT_FALSE(f.RicercaEseguita());
}

TEST(Form78, RicercaSullArchivioReale)
{
    test::CartellaTemporanea t;
    const LetturaArchivioTesto lettura = leggiArchivioTesto(test::archivioReale());
    ASSERT_TRUE(lettura.ok());
    test::preparaCartellaMetodi(t, lettura.archivio);
    t.scrivi(FileAmministratore, QByteArray());
    test::EditoreMetodi editore;
    for (const bool gemella : {false, true}) {
        std::unique_ptr<Form78> f = gemella ? std::make_unique<Form71>(t.cartella()) : std::make_unique<Form78>(t.cartella());
        const QString nome = gemella ? QStringLiteral("OMBRA AMBO REALE DIAMETRALE GEMELLA") : QStringLiteral("OMBRA AMBO REALE");
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Metodo ") + nome);
        f->comboMesi()->setCurrentText(QStringLiteral("6"));
        test::TestiStato stati(*f);
        ASSERT_TRUE(test::eseguiEAttendi(*f));
        // The status line tells the phases of the run, then how long the forecasts hold.
        EXPECT_EQ(stati.testi,
                  QStringList({QStringLiteral("RICERCA IN CORSO....."), QStringLiteral("ORDINAMENTO TABELLE IN CORSO....."),
                               QStringLiteral("ANALISI STORICO IN CORSO....."),
                               QStringLiteral("Giocate valide in corso da giocare per le 18 estrazioni successive "
                                              "alla data della previsione.")}));
        ASSERT_TRUE(f->RicercaEseguita());
        const int casi = f->lista(ListaCorsa::Casi)->count();
        EXPECT_GT(casi, 0);
        // Every case is filed in exactly one class.
        EXPECT_EQ(f->lista(ListaCorsa::CasiInGioco)->count() + f->lista(ListaCorsa::CasiNegativi)->count() +
                      f->lista(ListaCorsa::CasiPositivi)->count(),
                  casi);
        for (const ListaCorsa l : {ListaCorsa::Casi, ListaCorsa::CasiInGioco, ListaCorsa::CasiNegativi, ListaCorsa::CasiPositivi,
                                   ListaCorsa::Sequenza})
            EXPECT_EQ(f->contatore(l)->text(), QString::number(f->lista(l)->count()));
        // The first case of each spy number: one line per spy number met, in
        // spy-number order, each among the cases of the period.
        const QStringList casiTrovati = f->lista(ListaCorsa::Casi)->righe();
        const QStringList primi = f->lista(ListaCorsa::Sequenza)->righe();
        ASSERT_TRUE(f->posizione(ListaCorsa::Sequenza));
        EXPECT_EQ(f->configurazione().listeNascoste[*f->posizione(ListaCorsa::Sequenza)].caption,
                  QStringLiteral("Casi trovati per nr spia:"));
        ASSERT_FALSE(primi.isEmpty());
        int spiaPrima = 0;
        for (const QString &riga : primi) {
            const int spia = riga.mid(23, 3).trimmed().toInt();
            EXPECT_GT(spia, spiaPrima) << riga.toStdString();
            spiaPrima = spia;
            EXPECT_TRUE(casiTrovati.contains(riga)) << riga.toStdString();
        }
        const QStringList generale = f->List3(3)->righe();
        ASSERT_GE(generale.size(), 4);
        EXPECT_EQ(generale[3], QStringLiteral("Previsioni totali           : ") + QString::number(casi));

        // The reminder holds the play list as shown.
        QTest::mouseClick(f->Command3(), Qt::LeftButton);
        QStringList attese{QStringLiteral("Metodo ") + nome, f->Text3()->text(), QString(),
                           QStringLiteral("Le previsioni ricavate sono le seguenti:"), QString()};
        attese << f->listaGioco()->righe() << QString();
        EXPECT_TRUE(t.leggi(QStringLiteral("Report.Txt")).startsWith(attese.join(QStringLiteral("\r\n")).toLatin1()));
        test::schermata(*f, gemella ? QStringLiteral("Form71") : QStringLiteral("Form78"));
        f->Frame1Shadow()->show();
        test::schermata(*f, gemella ? QStringLiteral("Form71_pannello") : QStringLiteral("Form78_pannello"));
        f->Frame1Shadow()->hide();
    }
}
