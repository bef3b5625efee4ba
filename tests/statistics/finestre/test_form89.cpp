#include "statistics/finestre/Form89.h"
#include "statistics/motore/Archivi.h"
#include "support/SupportoFinestre.h"
#include "widgets/Controlli.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace karvel;
using namespace karvel::test;

namespace
{

// 12 weekly draws: 7 out on GENOVA in the 5th and 9th with others.
class Finestra89 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        preparaCartella(t, archivioCon(12, {{5, 4, {7, 8, 9, 10, 11}}, {9, 4, {12, 7, 13, 14, 8}}, {9, 2, {7, 90, 89, 88, 87}}}));
    }
    QStringList casella(const Form89 &f, int j) const
    {
        const CellaNumero *c = f.Picture5(j);
        return {c->numero()->text(), c->frequenza()->text(), c->ritardo()->text(), c->storico()->text()};
    }
    CartellaTemporanea t;
};

TEST_F(Finestra89, CalcolaAlCaricamentoEOrdina)
{
    scriviRecordOpzioni(t, 89, {4, 1, 12, 13, 0, 0, 7, 1});
    Form89 f(t.cartella());
    EXPECT_EQ(f.windowTitle(), "Frequenze & Ritardi: dati statistici sul periodo analizzato");
    EXPECT_EQ(f.Label6_36()->text(), "Calcolo dei numeri sincroni del capogioco 7 sulla ruota di GENOVA");
    EXPECT_EQ(f.LabelRuota()->text(), "GENOVA");
    EXPECT_EQ(f.Combo1()->currentText(), " 7");
    EXPECT_EQ(f.LabelAnalizzate()->text(), "12");
    EXPECT_EQ(f.LabelArchivio()->text(), "12");
    EXPECT_EQ(f.LabelPeriodo(1, 1)->text(), "25/03/1939");
    EXPECT_EQ(f.LabelMese()->text(), "TUTTI I MESI");
    EXPECT_EQ(f.LabelNazionale()->text(), "No");
    EXPECT_TRUE(f.Option2(1)->isChecked());
    // By frequency: 7 and 8 (twice, lower number first), then the four with one sortita each.
    EXPECT_EQ(casella(f, 1), (QStringList{"7", "2", "3", "4"}));
    EXPECT_EQ(casella(f, 2), (QStringList{"8", "2", "3", "4"}));
    EXPECT_EQ(casella(f, 3), (QStringList{"9", "1", "7", "4"}));
    EXPECT_EQ(coloreTesto(f.Picture5(1)->storico()), colori::VerdeSincroni);

    // "&Ordinale": the numbers 1 to 90 in order; then equal frequencies from the higher number.
    clicca(f.Option2(0));
    EXPECT_EQ(casella(f, 1), (QStringList{"1", "0", "12", "0"}));
    EXPECT_EQ(casella(f, 90).front(), "90");
    clicca(f.Option2(1));
    EXPECT_EQ(casella(f, 1).front(), "8");
    EXPECT_EQ(casella(f, 3).front(), "14");
    clicca(f.Option2(3));
    EXPECT_EQ(casella(f, 1).front(), "14"); // historic delay 8, first in the frequency order

    // Another capogioco.
    scriviELascia(f.Combo1(), QStringLiteral("12"));
    QTest::mouseClick(f.Command2(), Qt::LeftButton);
    EXPECT_EQ(f.Label6_36()->text(), "Calcolo dei numeri sincroni del capogioco 12 sulla ruota di GENOVA");
    EXPECT_EQ(casella(f, 1), (QStringList{"7", "1", "3", "8"}));
}

TEST_F(Finestra89, CapogiocoSenzaSortiteEMese)
{
    scriviRecordOpzioni(t, 89, {4, 1, 12, 2, 0, 0, 7, 0});
    Form89 f(t.cartella());
    EXPECT_EQ(f.LabelMese()->text(), "FEBBRAIO");
    EXPECT_EQ(coloreTesto(f.LabelMese()), colori::Rosso);
    EXPECT_EQ(f.LabelNazionale()->text(), "Si");
    // Only the February draw (storico 5) counts as a sortita; every draw counts for the delays.
    EXPECT_EQ(casella(f, 1), (QStringList{"7", "1", "7", "4"}));
    for (const QString &testo : {QStringLiteral("0"), QStringLiteral("95"), QStringLiteral("abc")}) {
        f.Combo1()->setEditText(testo);
        QTest::mouseClick(f.Command2(), Qt::LeftButton);
        for (int j : {1, 45, 90}) {
            EXPECT_EQ(casella(f, j)[1], "0") << testo.toStdString();
            EXPECT_EQ(casella(f, j)[2], "12") << testo.toStdString();
            EXPECT_EQ(casella(f, j)[3], "0") << testo.toStdString();
        }
    }
}

TEST_F(Finestra89, RecordDanneggiato)
{
    // All wheels, a period past the archive, a capogioco out of range.
    scriviRecordOpzioni(t, 89, {12, 0, 500, 13, 0, 0, 95, 1});
    Form89 f(t.cartella());
    EXPECT_EQ(f.parametri().ruota, 1);
    EXPECT_EQ(f.parametri().primo, 1);
    EXPECT_EQ(f.parametri().ultimo, 12);
    EXPECT_EQ(f.LabelRuota()->text(), "BARI");
    EXPECT_EQ(f.Combo1()->currentText(), "");
    EXPECT_EQ(casella(f, 1)[2], "12");
    scriviRecordOpzioni(t, 89, {11, 1, 12, 13, 0, 0, 7, 1});
    Form89 n(t.cartella());
    EXPECT_EQ(n.LabelRuota()->text(), "RUOTA NAZIONALE");
    EXPECT_EQ(casella(n, 1)[2], "0"); // no NAZIONALE draw in the period
}

} // namespace
