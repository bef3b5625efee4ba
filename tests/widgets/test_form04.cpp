/*
 * Tests the Form04 message box through domanda and avviso, the digit-only and focus-highlight
 * helpers for line edits, and the fixed-column draw lines that are read back. Each dialog is
 * caught by an InterceptoreTemporaneo for the test's scope: the lambda reads the box, presses a
 * button, and its return becomes the dialog's result.
 */
#include "core/RigheEstrazione.h"
#include "widgets/Convenzioni.h"
#include "widgets/Form04.h"
#include "widgets/Modale.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace karvel;

TEST(Form04, OgniMostraRiparteDalloStatoDiProgetto)
{
    QStringList visti;
    QString caption;
    int risposta = 2;
    // The lambda records the lines and the visible buttons, then clicks button risposta, so
    // domanda answers with that index.
    InterceptoreTemporaneo i([&](QDialog &d) {
        auto &box = static_cast<Form04 &>(d);
        visti = box.righe() + QStringList{QStringLiteral("|")} + box.pulsantiVisibili();
        caption = box.windowTitle();
        QTest::mouseClick(box.Command1(risposta), Qt::LeftButton);
        return box.result();
    });
    EXPECT_EQ(domanda(nullptr, {"a", "b", "c"}, {"SOVRASCRIVI", "AGGIUNGI", "ANNULLA"}, "Titolo"), 2);
    EXPECT_EQ(caption, "Titolo");

    risposta = 0;
    avviso(nullptr, "solo una riga");
    // A one-line notice is padded to three lines with empty ones, and gets the single button
    // CONTINUA under the caption ATTENZIONE!.
    EXPECT_EQ(visti, (QStringList{"solo una riga", "", "", "|", "CONTINUA"}));
    EXPECT_EQ(caption, "ATTENZIONE!");
}

TEST(Form04, ChiudereSenzaPulsanteNonSiPuo)
{
    InterceptoreTemporaneo i([](QDialog &d) {
        auto &box = static_cast<Form04 &>(d);
        box.show();
        EXPECT_FALSE(box.close());             // the close command is refused
        QTest::keyClick(&box, Qt::Key_Escape); // no right button: Esc does nothing
        EXPECT_TRUE(box.isVisible());
        // Only a button closes the box: pressing 0 ends it, and premuto then gives 0.
        box.premi(0);
        return box.result();
    });
    Form04 box;
    EXPECT_FALSE(box.windowFlags() & Qt::WindowCloseButtonHint);
    box.mostra();
    EXPECT_EQ(box.premuto(-1), 0);
}

TEST(Form04, DomandaSenzaPulsantePremutoRispondeConLUltimo)
{
    // Only a test's stand-in can leave the box without a button: the answer is
    // then the last button, the refusal ("ANNULLA", "NO") of every question.
    InterceptoreTemporaneo i([](QDialog &) { return 0; });
    // With no button pressed, the answer is the last index: 1 of two buttons, 2 of three.
    EXPECT_EQ(domanda(nullptr, {"a"}, {"SI", "NO"}), 1);
    EXPECT_EQ(domanda(nullptr, {"a"}, {"SOVRASCRIVI", "AGGIUNGI", "ANNULLA"}), 2);
}

TEST(Convenzioni, CaselleSoloCifreEdEvidenziate)
{
    QWidget w;
    auto *a = new QLineEdit(&w);
    auto *b = new QLineEdit(&w);
    FiltroSoloCifre(a);
    EvidenziaFocus(a);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    a->setFocus();
    // Letters, signs and spaces are dropped, so only 7 and 0 remain.
    QTest::keyClicks(a, "7a-. 0");
    EXPECT_EQ(a->text(), "70");
    // Backspace also leaves the text as it was.
    QTest::keyClick(a, Qt::Key_Backspace);
    EXPECT_EQ(a->text(), "70");
    EXPECT_EQ(a->palette().color(QPalette::Base), QColor(255, 255, 0));
    b->setFocus();
    EXPECT_NE(a->palette().color(QPalette::Base), QColor(255, 255, 0));
    a->setText("12");
    a->setFocus();
    // The focus change is handled before typing, so the 5 replaces "12" instead of being added to
    // it.
    QCoreApplication::processEvents();
    QTest::keyClicks(a, "5");
    EXPECT_EQ(a->text(), "5");
}

TEST(RigheEstrazione, ColonneFisseELetturaDelloStorico)
{
    // The number and the storico are each right-aligned in four columns around the date: 1 becomes
    // "   1".
    EXPECT_EQ(rigaListaEstrazione(12, "04/05/2005", 3897), "  12 04/05/2005 3897");
    EXPECT_EQ(rigaListaEstrazione(1, "07/01/1939", 1), "   1 07/01/1939    1");
    EXPECT_EQ(storicoDaRigaLista(rigaListaEstrazione(1, "07/01/1939", 1)), 1);
    EXPECT_EQ(rigaComboEstrazione(3897, "04/05/2005"), "N° 3897 del 04/05/2005");
    EXPECT_EQ(storicoDaRigaCombo(rigaComboEstrazione(32767, "01/01/2099")), 32767);
    // The year line is fourteen characters wide and right-aligned.
    EXPECT_EQ(rigaAnno(1939), "          1939");
    EXPECT_EQ(annoDaRiga(rigaAnno(1939)), 1939);
}
