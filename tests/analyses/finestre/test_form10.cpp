// The cycles window driven as a user drives it: the run, the lists and their
// captions, the reversal, the hand-off of a cycle to the parametric analysis
// through record 80, the final draw refused, and the zoom.

#include "analyses/finestre/Form10.h"
#include "analyses/motore/ArchivioProva.h"
#include "core/Impostazioni.h"
#include "core/RigheEstrazione.h"
#include "support/Schermata.h"
#include "support/SupportoFinestre.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <cmath>
#include <gtest/gtest.h>

using namespace karvel;
using namespace karvel::test;

namespace
{

const QString Intestazione = QStringLiteral("Nr. Dalla alla RS Nr");

class Form10Prova : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // BARI: 1..10 by draw 3, again by draw 5; 11..15 in draw 40.
        preparaCartella(t, archivioProva(60, {{RuotaBari,
                                               {{1, {1, 2, 3, 4, 5}},
                                                {2, {3, 4, 5, 6, 7}},
                                                {3, {6, 7, 8, 9, 10}},
                                                {4, {1, 2, 3, 4, 5}},
                                                {5, {6, 7, 8, 9, 10}},
                                                {40, {11, 12, 13, 14, 15}}}}}));
    }
    static void ricerca(Form10 &f)
    {
        QTest::mouseClick(f.Command1(), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&f] { return !f.inCorso(); }, 60000));
    }
    static void quantita(Form10 &f, int q)
    {
        while (valoreNumerico(f.Label3(3)->text()) != q)
            QTest::mouseClick(f.Command7(0), Qt::LeftButton);
    }
    CartellaTemporanea t;
};

TEST_F(Form10Prova, RicercaListeERovescio)
{
    Form10 f(t.cartella());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Cicli di estrazioni."));
    EXPECT_EQ(f.Combo1()->currentText(), QStringLiteral("N°   60 del 24/02/1940"));
    EXPECT_EQ(f.Combo1()->count(), 60);
    EXPECT_EQ(f.Label1(1)->text(), QStringLiteral("cicli."));
    EXPECT_EQ(f.Label3(3)->text(), QStringLiteral("90"));
    // q runs round at both ends.
    QTest::mouseClick(f.Command7(1), Qt::LeftButton);
    EXPECT_EQ(f.Label3(3)->text(), QStringLiteral(" 1"));
    QTest::mouseClick(f.Command7(0), Qt::LeftButton);
    EXPECT_EQ(f.Label3(3)->text(), QStringLiteral(" 90"));

    quantita(f, 10);
    ricerca(f);
    const QStringList bari{QStringLiteral("  3    6 ????  54  5"), QStringLiteral("  2    4    5   1 10"),
                           QStringLiteral("  1    1    3   2 10"), Intestazione, Intestazione};
    EXPECT_EQ(testiLista(f.List1(1)), bari);
    EXPECT_EQ(f.Label1(1)->text(), QStringLiteral(" 3 cicli."));
    // A wheel with nothing drawn: the open cycle only; NAZIONALE from its first draw.
    EXPECT_EQ(testiLista(f.List1(2)), (QStringList{QStringLiteral("  1    1 ????  59  0"), Intestazione, Intestazione}));
    EXPECT_EQ(testiLista(f.List1(11)).front(), QStringLiteral("  1 3897 ????   0  0"));
    EXPECT_EQ(f.Label1(11)->text(), QStringLiteral(" 1 cicli."));
    // All wheels read BARI's numbers and stop at CAGLIARI's zeros.
    EXPECT_EQ(testiLista(f.List1(12)).front(), QStringLiteral("   3    6 ???? 54  5"));

    QTest::mouseClick(f.Command3(1), Qt::LeftButton);
    QStringList rovescio = bari;
    std::reverse(rovescio.begin(), rovescio.end());
    EXPECT_EQ(testiLista(f.List1(1)), rovescio);
    QTest::mouseClick(f.Command3(1), Qt::LeftButton);
    EXPECT_EQ(testiLista(f.List1(1)), bari);
    schermata(f, QStringLiteral("Form10"));
    EXPECT_LE(f.sizeHint().height(), 720);
    EXPECT_LE(f.sizeHint().width(), 1280);
}

TEST_F(Form10Prova, DoppioClicPassaIlCicloAllAnalisi)
{
    scriviRecordOpzioni(t, Impostazioni::DatiSchermo, {19200, 15360, 0, 0, 0, 0, 17, 0});
    Form10 f(t.cartella());
    quantita(f, 10);
    ricerca(f);
    struct Caso {
        int riga;
        std::array<int16_t, 8> record80;
    };
    // A closed cycle hands its range; the open one runs to the final draw; I6 comes from record 100.
    for (const Caso &c : {Caso{1, {1, 4, 5, 13, 0, 0, 17, 1}}, Caso{0, {1, 6, 60, 13, 0, 0, 17, 1}}}) {
        UtenteFinto u;
        f.doppioClic(1, c.riga);
        EXPECT_EQ(u.classi(), QStringList{"karvel::Form82"});
        EXPECT_EQ(recordOpzioni(t, Impostazioni::ParametriAnalisi).i, c.record80);
        EXPECT_EQ(f.Label4()->text(), f.List1(1)->item(c.riga)->text());
    }
    // The lines with no number: the headings, and an open cycle that met none.
    const auto prima = recordOpzioni(t, Impostazioni::ParametriAnalisi).i;
    for (const auto &[lista, riga] : {std::pair{1, 3}, std::pair{1, 4}, std::pair{2, 0}}) {
        UtenteFinto u;
        f.doppioClic(lista, riga);
        EXPECT_TRUE(u.viste.empty()) << lista << " " << riga;
    }
    EXPECT_EQ(recordOpzioni(t, Impostazioni::ParametriAnalisi).i, prima);
    // After a reversal the same line still hands its own cycle.
    QTest::mouseClick(f.Command3(1), Qt::LeftButton);
    UtenteFinto u;
    f.doppioClic(1, 3);
    EXPECT_EQ(recordOpzioni(t, Impostazioni::ParametriAnalisi).i, (std::array<int16_t, 8>{1, 4, 5, 13, 0, 0, 17, 1}));
}

TEST_F(Form10Prova, EstrazioneFinaleRifiutata)
{
    Form10 f(t.cartella());
    for (const QString &testo : {QStringLiteral("abc"), QStringLiteral("N°    0 del"), QStringLiteral("N°   61 del")}) {
        UtenteFinto u;
        f.Combo1()->setEditText(testo);
        QTest::mouseClick(f.Command1(), Qt::LeftButton);
        EXPECT_FALSE(f.inCorso());
        EXPECT_EQ(u.avviso(), (QStringList{QString(), QStringLiteral("Numero estrazione oltre il limite massimo/minimo."),
                                           QStringLiteral("Ripetere l'inserimento.")}))
            << testo.toStdString();
        EXPECT_EQ(f.List1(1)->count(), 0);
    }
}

TEST_F(Form10Prova, ZoomConRiferimentoSempreSopraZero)
{
    // Record 100 never written (zeros): the screen stands in, no division by zero.
    {
        Form10 f(t.cartella());
        EXPECT_GT(f.altezzaRiferimento(), 0);
        QTest::mouseClick(f.Command4(1), Qt::LeftButton);
        EXPECT_TRUE(std::isfinite(f.scala()));
        EXPECT_GT(f.scala(), 0.0);
    }
    // A reference of 100 twips: "-" once reaches 50, and no further.
    scriviRecordOpzioni(t, Impostazioni::DatiSchermo, {100, 100, 0, 0, 0, 0, 0, 0});
    Form10 f(t.cartella());
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(f.Command4(0), Qt::LeftButton);
    EXPECT_EQ(f.altezzaRiferimento(), 50);
    EXPECT_EQ(f.larghezzaRiferimento(), 50);
    EXPECT_TRUE(std::isfinite(f.scala()));
    EXPECT_LE(f.List1(1)->font().pointSizeF(), 40.0);
    EXPECT_GE(f.List1(1)->font().pointSizeF(), 5.0);
}

} // namespace
