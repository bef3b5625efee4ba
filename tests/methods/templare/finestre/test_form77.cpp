// The OMBRA TEMPLARE window: a default run on the real archive with its work
// files, which a run removes only once its parameters have passed the checks.

#include "core/ArchivioTesto.h"
#include "methods/SupportoMetodi.h"
#include "methods/templare/finestre/Form77.h"
#include "methods/templare/motore/FileLavoroTemplare.h"
#include "support/Schermata.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace karvel;

TEST(Form77, RicercaPredefinitaEFileDiLavoro)
{
    test::CartellaTemporanea t;
    const LetturaArchivioTesto l = leggiArchivioTesto(test::archivioReale());
    ASSERT_TRUE(l.ok());
    test::preparaCartellaMetodi(t, l.archivio);
    Form77 f(t.cartella());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Metodo OMBRA TEMPLARE"));
    EXPECT_EQ(f.Label6(13)->text(), QStringLiteral("-"));
    test::TestiStato stati(f);
    ASSERT_TRUE(test::eseguiEAttendi(f));
    // The status line tells the search, the date sort and the walk over the cases.
    EXPECT_EQ(stati.testi,
              QStringList({QStringLiteral("RICERCA IN CORSO....."), QStringLiteral("ORDINAMENTO TABELLE IN CORSO....."),
                           QStringLiteral("ANALISI STORICO IN CORSO....."),
                           QStringLiteral("Giocate valide in corso da giocare per le 18 estrazioni successive alla "
                                          "data della previsione.")}));
    const QStringList casi = f.lista(ListaCorsa::Casi)->righe();
    ASSERT_GT(casi.size(), 1000);
    EXPECT_EQ(t.leggi(QStringLiteral("OTCT01.Dat")), casi.join(QString()).toLatin1());
    EXPECT_EQ(t.leggi(QStringLiteral("OTAS01.Dat")).size(), 20 * f.lista(ListaCorsa::AmbateSortite)->count());
    EXPECT_EQ(t.leggi(QStringLiteral("OTEP01.Dat")), f.lista(ListaCorsa::CasiPositivi)->righe().join(QString()).toLatin1());
    // The panel counts the records written.
    EXPECT_EQ(f.Label6(13)->text(),
              QString::number(t.leggi(QStringLiteral("OTAS01.Dat")).size() / 20) + QStringLiteral(" record salvati nel file."));
    EXPECT_EQ(f.Label6(14)->text(),
              QString::number(t.leggi(QStringLiteral("OTEP01.Dat")).size() / 22) + QStringLiteral(" record salvati nel file."));
    EXPECT_EQ(f.Label6(11)->text(), QStringLiteral("0"));
    EXPECT_EQ(f.Label6(15)->text(), QStringLiteral("record salvati nel file."));
    // A click on a line of the panel shows its length.
    const struct {
        ListaCorsa lista;
        int etichetta;
        const char *lunghezza;
    } clic[] = {{ListaCorsa::Casi, 10, "42"}, {ListaCorsa::AmbateSortite, 12, "20"}, {ListaCorsa::CasiPositivi, 12, "22"}};
    f.show();
    f.Frame1Shadow()->show();
    for (const auto &c : clic) {
        ListaRighe *lista = f.lista(c.lista);
        ASSERT_GT(lista->count(), 0);
        lista->scrollToTop();
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->rettangoloRiga(0).center());
        EXPECT_EQ(f.Label6(c.etichetta)->text(), QString::fromLatin1(c.lunghezza));
    }
    f.Frame1Shadow()->hide();
    EXPECT_TRUE(f.List2(0)->righe().contains(QString(27, QLatin1Char('=')) + QStringLiteral("FINE RICERCA") +
                                             QString(26, QLatin1Char('='))));
    test::schermata(f, QStringLiteral("Form77"));
    f.Frame1Shadow()->show();
    test::schermata(f, QStringLiteral("Form77_pannello"));
    f.Frame1Shadow()->hide();

    // A run stopped at its checks leaves the files of the last run.
    const QByteArray prima = t.leggi(QStringLiteral("OTCT01.Dat"));
    f.comboColpi()->setEditText(QStringLiteral("0"));
    EXPECT_FALSE(test::eseguiEAttendi(f));
    f.comboColpi()->setEditText(QStringLiteral("18"));
    f.comboMesi()->setEditText(QStringLiteral("1"));
    EXPECT_FALSE(test::eseguiEAttendi(f));
    EXPECT_EQ(t.leggi(QStringLiteral("OTCT01.Dat")), prima);
}
