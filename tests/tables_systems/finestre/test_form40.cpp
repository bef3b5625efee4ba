// The classic tables window and its list of tables: the table of record 40,
// a group's figures for each play kind, the change of table, a damaged group file.

#include "core/Impostazioni.h"
#include "support/Schermata.h"
#include "support/SupportoFinestre.h"
#include "support/UtenteFinto.h"
#include "tables_systems/DatiTabelle.h"
#include "tables_systems/finestre/Form40.h"
#include "tables_systems/finestre/Form41.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace karvel;
using namespace karvel::test;

namespace
{

void scriviCodice(const CartellaTemporanea &t, int codice)
{
    RecordOpzioni r;
    r.i = {static_cast<int16_t>(codice), 5, 5, 5, 5, 5, 5, 5};
    Impostazioni(t.cartella()).scrivi(Impostazioni::CodiceTabella, r);
}

void cliccaRiga(QListWidget *l, int riga)
{
    const QRect r = l->visualItemRect(l->item(riga));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
}

std::array<QString, 4> valori(const Form40 &f, int i)
{
    return {f.Label3(i)->text(), f.Label4(i)->text(), f.Label5(i)->text(), f.Label6(i)->text()};
}

class Form40Test : public ::testing::Test
{
protected:
    void SetUp() override { preparaCartellaTabelle(t, treEstrazioniBari()); }
    CartellaTemporanea t;
};

} // namespace

// Cadence 1 on the three draws of BARI: 1 out in draw 1, 11 in draw 2, so
// the ambata won twice, last in draw 2 (delay 1), never missing a draw
// between wins (historic delay 0); no ambo.
TEST_F(Form40Test, CadenzaSuTreEstrazioni)
{
    scriviCodice(t, 1);
    Form40 f(t.cartella());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Analisi tabelle classiche"));
    EXPECT_EQ(f.Label1(0)->text(),
              QStringLiteral("Analisi dalla estrazione n° 1 del 07/01/1939 alla estrazione n°  3 del 21/01/1939"));
    EXPECT_EQ(f.Label8()->text(), QStringLiteral("Cadenze:"));
    ASSERT_EQ(f.List1()->count(), 10);
    EXPECT_TRUE(f.Option1(1)->isChecked());
    // The focus alone chooses no group.
    QFocusEvent entrata(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(f.List1(), &entrata);
    EXPECT_TRUE(f.Label3(RuotaBari)->text().isEmpty());
    EXPECT_TRUE(f.Label9()->text().isEmpty());

    cliccaRiga(f.List1(), 1);
    EXPECT_EQ(f.Label9()->text(), QStringLiteral("01 11 21 31 41 51 61 71 81"));
    for (int k = 1; k <= 5; ++k)
        EXPECT_TRUE(f.Option1(k)->isEnabled());
    EXPECT_EQ(valori(f, RuotaBari), (std::array<QString, 4>{" 2", " 1", " 0", "1"}));
    EXPECT_EQ(valori(f, 0), (std::array<QString, 4>{" 2", " 1", " 0", "1"}));
    EXPECT_EQ(valori(f, 2), (std::array<QString, 4>{" 0", " 3", " 0", "3"}));

    clicca(f.Option1(2));
    EXPECT_EQ(f.sorte(), 2);
    EXPECT_EQ(valori(f, RuotaBari), (std::array<QString, 4>{" 0", " 3", " 0", "3"}));
}

// No table in record 40 (0 as installed, or the unused codes 3 and 7): an
// empty list and no heading; "CAMBIA TABELLA" then loads the table picked.
TEST_F(Form40Test, NessunaTabellaPoiCambiaTabella)
{
    for (int codice : {0, 3, 7}) {
        SCOPED_TRACE(codice);
        scriviCodice(t, codice);
        Form40 f(t.cartella());
        EXPECT_EQ(f.List1()->count(), 0);
        EXPECT_TRUE(f.Label8()->text().isEmpty());

        UtenteFinto u;
        u.altre = [](QDialog &d) {
            auto *f41 = qobject_cast<Form41 *>(&d);
            EXPECT_EQ(f41->List1()->count(), 13);
            f41->List1()->setCurrentRow(2); // "Ambi gemelli"
            f41->Command1()->click();
            return f41->result();
        };
        f.Command2()->click();
        EXPECT_EQ(u.classi(), QStringList{QStringLiteral("karvel::Form41")});
        const RecordOpzioni r = Impostazioni(t.cartella()).leggi(Impostazioni::CodiceTabella);
        EXPECT_EQ(r.i, (std::array<int16_t, 8>{13, 0, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(f.Label8()->text(), QStringLiteral("Ambi gemelli:"));
        ASSERT_EQ(f.List1()->count(), 28);
        EXPECT_TRUE(f.List1()->item(0)->text().startsWith(QStringLiteral("Ambo <11 22>")));
    }
}

// Leaving the list of tables with "ANNULLA", its close box, or "CARICA
// TABELLA" with no table picked writes nothing; the same list is rebuilt.
TEST_F(Form40Test, CambiaTabellaSenzaScelta)
{
    scriviCodice(t, 9);
    const QByteArray prima = t.leggi(CartellaProgramma::Opzioni);
    const std::function<int(Form41 &)> modi[] = {
        [](Form41 &d) {
            d.Command2()->click();
            return d.result();
        },
        [](Form41 &d) {
            d.show();
            d.close();
            return d.result();
        },
        [](Form41 &d) {
            // The list takes a current line with the focus: that is no choice.
            d.show();
            QFocusEvent entrata(QEvent::FocusIn, Qt::TabFocusReason);
            QApplication::sendEvent(d.List1(), &entrata);
            d.Command1()->click();
            const bool aperto = d.isVisible();
            d.close();
            return aperto ? d.result() : 1;
        },
    };
    for (const auto &modo : modi) {
        Form40 f(t.cartella());
        const QStringList lista = test::testiLista(f.List1());
        ASSERT_EQ(lista.size(), 18);
        UtenteFinto u;
        u.altre = [&modo](QDialog &d) { return modo(*qobject_cast<Form41 *>(&d)); };
        f.Command2()->click();
        EXPECT_EQ(t.leggi(CartellaProgramma::Opzioni), prima);
        EXPECT_EQ(test::testiLista(f.List1()), lista);
        EXPECT_EQ(f.Label8()->text(), QStringLiteral("Cinquine pentagonali:"));
    }
}

// A pair after a six-number group with "Cinquina" chosen: the kind stays
// chosen though disabled, and the rows show a kind the pair cannot win.
TEST_F(Form40Test, SorteOltreIlGruppo)
{
    scriviCodice(t, 10);
    Form40 f(t.cartella());
    // A kind chosen before any group shows the empty group: delay N everywhere.
    clicca(f.Option1(5));
    EXPECT_EQ(valori(f, RuotaBari), (std::array<QString, 4>{" 0", " 3", " 0", "3"}));
    EXPECT_EQ(valori(f, RuotaNazionale)[1], QStringLiteral("-3893")); // N - 3896, N = 3

    cliccaRiga(f.List1(), 0); // "Sestina 1": 01 16 31 46 61 76
    EXPECT_EQ(f.Label9()->text(), QStringLiteral("01 16 31 46 61 76"));
    EXPECT_TRUE(f.Option1(5)->isEnabled());

    scriviCodice(t, 11);
    UtenteFinto u; // the list of tables left with "ANNULLA": record 40 read again
    f.Command2()->click();
    EXPECT_EQ(f.Label9()->text(), QStringLiteral("01 16 31 46 61 76"));
    cliccaRiga(f.List1(), 0); // "Ambo <01 89>"
    EXPECT_EQ(f.Label9()->text(), QStringLiteral("01 89"));
    EXPECT_TRUE(f.Option1(5)->isChecked());
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(f.Option1(k)->isEnabled(), k <= 2);
    EXPECT_EQ(valori(f, RuotaBari), (std::array<QString, 4>{" 0", " 3", " 0", "3"}));
}

// A group file shorter than the tables: a notice when the window shows, and
// the lists hold only the groups present.
TEST_F(Form40Test, FileGruppiIncompleto)
{
    t.scrivi(CartellaProgramma::StatisticheGruppi,
             t.leggi(CartellaProgramma::StatisticheGruppi).left(100 * RecordGruppo::Lunghezza));
    scriviCodice(t, 11);
    Form40 f(t.cartella());
    UtenteFinto u;
    f.show();
    EXPECT_EQ(u.classi(), QStringList{QStringLiteral("karvel::Form04")});
    EXPECT_TRUE(u.avviso().value(0).contains(QStringLiteral("Karvel05.Dat")));
    EXPECT_EQ(f.List1()->count(), 0);
    scriviCodice(t, 1);
    f.Command2()->click();
    EXPECT_EQ(f.List1()->count(), 10);
}

// The real archive: the window fits the screen (and its picture with KARVEL_SCHERMATE set).
TEST(Form40Reale, Schermata)
{
    CartellaTemporanea t;
    preparaCartellaTabelle(t, archivioRealeTabelle());
    scriviCodice(t, 1);
    Form40 f(t.cartella());
    cliccaRiga(f.List1(), 1);
    schermata(f, QStringLiteral("Form40"));
    EXPECT_LE(f.sizeHint().width(), 1280);
    EXPECT_LE(f.sizeHint().height(), 1024);

    // The list of tables, and an ambi table, whose lines are the longest.
    UtenteFinto u;
    u.altre = [](QDialog &d) {
        auto *f41 = qobject_cast<Form41 *>(&d);
        if (!f41)
            return 0;
        schermata(*f41, QStringLiteral("Form41"));
        cliccaRiga(f41->List1(), 0);
        f41->Command1()->click();
        return f41->result();
    };
    f.Command2()->click();
    ASSERT_EQ(f.List1()->count(), 44);
    cliccaRiga(f.List1(), 43);
    EXPECT_EQ(f.Label9()->text(), QStringLiteral("44 46"));
    // The ambata of 44-46 per wheel, counted on the text lines of
    // data/Archivio.Txt: the numbers out (hits) and the draws since the last.
    const int frequenze[12] = {0, 818, 825, 814, 833, 787, 815, 791, 790, 802, 818, 417};
    const int ritardi[12] = {0, 9, 0, 11, 8, 19, 26, 11, 2, 5, 0, 3};
    for (int i = 1; i <= 11; ++i) {
        EXPECT_EQ(f.Label3(i)->text(), QStringLiteral(" %1").arg(frequenze[i])) << i;
        EXPECT_EQ(f.Label4(i)->text(), QStringLiteral(" %1").arg(ritardi[i])) << i;
    }
    schermata(f, QStringLiteral("Form40_ambi"));
    EXPECT_LE(f.sizeHint().width(), 1280);
}
