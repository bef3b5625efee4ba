// The parameter dialog of the STEALTH and AMBO REALE windows driven as a user
// would: the record it opens on, APPLICA, ANNULLA, and an addend it refuses.

#include "methods/stealth/finestre/FormDlgMetodo76.h"

#include "core/Impostazioni.h"
#include "methods/ArchiviMetodi.h"
#include "methods/SupportoMetodi.h"
#include "support/Schermata.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace karvel;

namespace
{

using test::scriviRecord;

// Reads the record back through a new Impostazioni on the folder, so the check sees what the
// dialog wrote rather than state the dialog holds.
std::array<int16_t, 8> leggiRecord(const test::CartellaTemporanea &t, int n)
{
    return Impostazioni(t.cartella()).leggi(n).i;
}

// Selecting everything first makes the typed keys replace the shown text instead of adding to it.
void digita(QComboBox *c, const QString &testo)
{
    c->lineEdit()->selectAll();
    QTest::keyClicks(c->lineEdit(), testo);
}

} // namespace

// I3 of 1 checks Option1(1), and the option frame shows only for record 78. APPLICA rewrites
// I0..I2 from the boxes and keeps I3..I7 (1, 9, 8, 7, 6).
TEST(FormDlgMetodo76, Record78ConUnCasoPerSpia)
{
    test::CartellaTemporanea t;
    test::preparaCartellaMetodi(t, test::archivioOgniDueGiorni(5, {}));
    scriviRecord(t, 78, {18, 45, 51, 1, 9, 8, 7, 6});
    FormDlgMetodo76 d(t.cartella(), 78);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Parametri di analisi metodi"));
    EXPECT_FALSE(d.FrameOptFrm78()->isHidden());
    EXPECT_TRUE(d.Option1(1)->isChecked());
    EXPECT_EQ(d.Combo1()->currentText(), QStringLiteral(" 18"));
    EXPECT_EQ(d.Combo1()->count(), 52);
    EXPECT_EQ(d.Combo2(0)->itemText(0), QStringLiteral("  1"));
    test::schermata(d, QStringLiteral("FormDlgMetodo76_78"));

    // Combo2(1) maps to I2, so the written record has 30 where 51 was.
    digita(d.Combo2(1), QStringLiteral("30"));
    QTest::mouseClick(d.Command1(), Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(leggiRecord(t, 78), (std::array<int16_t, 8>{18, 45, 30, 1, 9, 8, 7, 6}));
}

// An unwritten record 76 reads as eight zeros, and the dialog shows the defaults 14, 45 and 51.
TEST(FormDlgMetodo76, Record76DiZeriEAnnulla)
{
    test::CartellaTemporanea t;
    test::preparaCartellaMetodi(t, test::archivioOgniDueGiorni(5, {}));
    FormDlgMetodo76 d(t.cartella(), 76);
    EXPECT_TRUE(d.FrameOptFrm78()->isHidden());
    EXPECT_EQ(d.Combo1()->currentText(), QStringLiteral(" 14"));
    EXPECT_EQ(d.Combo2(0)->currentText(), QStringLiteral(" 45"));
    EXPECT_EQ(d.Combo2(1)->currentText(), QStringLiteral(" 51"));
    test::schermata(d, QStringLiteral("FormDlgMetodo76"));
    digita(d.Combo1(), QStringLiteral("20"));
    // ANNULLA discards the typed 20 and leaves the record at zeros.
    QTest::mouseClick(d.Command2(), Qt::LeftButton);
    EXPECT_EQ(leggiRecord(t, 76), (std::array<int16_t, 8>{}));

    FormDlgMetodo76 e(t.cartella(), 76);
    // APPLICA with the boxes untouched writes the shown defaults and zeros for the rest.
    QTest::mouseClick(e.Command1(), Qt::LeftButton);
    EXPECT_EQ(leggiRecord(t, 76), (std::array<int16_t, 8>{14, 45, 51, 0, 0, 0, 0, 0}));
}

TEST(FormDlgMetodo76, AddendoFuoriDaUnoANovantaRifiutato)
{
    test::CartellaTemporanea t;
    test::preparaCartellaMetodi(t, test::archivioOgniDueGiorni(5, {}));
    scriviRecord(t, 79, {18, 45, 51, 0, 0, 0, 0, 0});
    test::UtenteFinto utente;
    FormDlgMetodo76 d(t.cartella(), 79);
    d.show();
    digita(d.Combo2(0), QStringLiteral("95"));
    QTest::mouseClick(d.Command1(), Qt::LeftButton);
    // value(1) yields an empty string when the notice has fewer than two lines, so a missing
    // notice fails the check instead of going out of range.
    EXPECT_EQ(utente.avviso().value(1), QStringLiteral("Selezionare o digitare un addendo compreso tra 1 e 90."));
    // After a refused addend the dialog stays open, so the user can correct the value.
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(leggiRecord(t, 79), (std::array<int16_t, 8>{18, 45, 51, 0, 0, 0, 0, 0}));

    // Colpi of 0: closed without writing, no notice.
    digita(d.Combo2(0), QStringLiteral("40"));
    digita(d.Combo1(), QStringLiteral("0"));
    QTest::mouseClick(d.Command1(), Qt::LeftButton);
    // The count is still the one notice from the refused 95, so colpi of 0 added none.
    EXPECT_EQ(utente.viste.size(), 1u);
    EXPECT_EQ(leggiRecord(t, 79), (std::array<int16_t, 8>{18, 45, 51, 0, 0, 0, 0, 0}));
}

// An emptied addend box is written as 0, which the engines read as 45 and 51;
// Enter is APPLICA.
TEST(FormDlgMetodo76, AddendoVuotoScrittoComeZero)
{
    test::CartellaTemporanea t;
    test::preparaCartellaMetodi(t, test::archivioOgniDueGiorni(5, {}));
    scriviRecord(t, 76, {18, 30, 40, 0, 0, 0, 0, 0});
    test::UtenteFinto utente;
    FormDlgMetodo76 d(t.cartella(), 76);
    d.show();
    d.Combo2(1)->lineEdit()->selectAll();
    QTest::keyClick(d.Combo2(1)->lineEdit(), Qt::Key_Delete);
    QTest::keyClick(d.Combo2(1)->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(utente.viste.empty());
    EXPECT_FALSE(d.isVisible());
    // Only I2 changes, from 40 to 0; I1 keeps its 30.
    EXPECT_EQ(leggiRecord(t, 76), (std::array<int16_t, 8>{18, 30, 0, 0, 0, 0, 0, 0}));
}
