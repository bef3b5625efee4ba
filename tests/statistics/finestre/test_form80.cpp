#include "statistics/FinestreCollegate.h"
#include "statistics/finestre/Form80.h"
#include "statistics/finestre/Form83.h"
#include "statistics/finestre/SelettorePeriodo.h"
#include "support/SupportoFinestre.h"
#include "widgets/RegistroFinestre.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace karvel;
using namespace karvel::test;

namespace
{

using Record = std::array<int16_t, 8>;

class Finestra80 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        archivio = archivioSettimanale(300, [](int) { return std::array<int, 55>{}; });
        preparaCartella(t, archivio);
    }
    Record record80() const { return recordOpzioni(t, 80).i; }
    // Picks month m (1..13) in the panel's month box as the user does.
    static void scegliMese(Form80 &f, int m)
    {
        f.Combo2()->setCurrentIndex(m - 1);
        emit f.Combo2()->activated(m - 1);
    }
    SenzaFinestreCollegate collegate;
    CartellaTemporanea t;
    Estrazioni archivio;
};

TEST_F(Finestra80, AvvioConIPredefinitiScriveIlRecordEApreLAnalisi)
{
    UtenteFinto utente;
    Form80 f(t.cartella());
    EXPECT_EQ(f.windowTitle(), "Frequenze e ritardi");
    EXPECT_TRUE(f.Option1(12)->isChecked());
    EXPECT_EQ(f.Option1(12)->text(), "T&UTTE ");
    EXPECT_EQ(f.Label1_12()->text(), "TUTTI I MESI");
    EXPECT_TRUE(f.Option2(1)->isChecked());
    QTest::mouseClick(f.Command5(0), Qt::LeftButton);
    EXPECT_EQ(record80(), (Record{12, 1, 300, 13, 0, 0, 0, 1}));
    EXPECT_EQ(utente.classi(), QStringList{"karvel::Form82"});

    // Another wheel and period.
    clicca(f.Option1(5));
    f.selettore()->mostraPeriodo(40, 90);
    QTest::mouseClick(f.Command5(0), Qt::LeftButton);
    EXPECT_EQ(record80(), (Record{5, 40, 90, 13, 0, 0, 0, 1}));
}

TEST_F(Finestra80, PeriodoSenzaEstrazioniNonApreNulla)
{
    scriviRecordOpzioni(t, 80, {3, 7, 9, 4, 0, 0, 0, 1});
    UtenteFinto utente;
    Form80 f(t.cartella());
    f.show();
    f.selettore()->mostraPeriodo(101, 100);
    EXPECT_EQ(f.selettore()->LabelConteggio()->text(), " 0");
    QTest::mouseClick(f.Command5(0), Qt::LeftButton);
    QTest::keyClick(&f, Qt::Key_Return);
    EXPECT_TRUE(utente.viste.empty());
    EXPECT_EQ(record80(), (Record{3, 7, 9, 4, 0, 0, 0, 1}));
}

TEST_F(Finestra80, PannelloMeseApplicaOIndietro)
{
    UtenteFinto utente;
    Form80 f(t.cartella());
    f.show();
    // INDIETRO, Esc and Enter all go back and discard the month picked in the panel.
    for (int modo = 0; modo < 3; ++modo) {
        QTest::mouseClick(f.Command4(), Qt::LeftButton);
        ASSERT_TRUE(f.pannelloAperto());
        scegliMese(f, 3);
        EXPECT_EQ(f.mese(), 3);
        if (modo == 0)
            QTest::mouseClick(f.Command9(1), Qt::LeftButton);
        else
            QTest::keyClick(&f, modo == 1 ? Qt::Key_Escape : Qt::Key_Return);
        EXPECT_FALSE(f.pannelloAperto()) << modo;
        EXPECT_EQ(f.mese(), 13) << modo;
        EXPECT_EQ(f.Label1_12()->text(), "TUTTI I MESI");
        EXPECT_EQ(f.Combo2()->currentText(), "TUTTI I MESI");
    }
    EXPECT_TRUE(utente.viste.empty());
    EXPECT_TRUE(f.isVisible());

    // APPLICA keeps it; a NAZIONALE choice stays even after INDIETRO.
    QTest::mouseClick(f.Command4(), Qt::LeftButton);
    scegliMese(f, 3);
    clicca(f.Option2(0));
    QTest::mouseClick(f.Command9(0), Qt::LeftButton);
    EXPECT_EQ(f.Label1_12()->text(), "MARZO");
    QTest::mouseClick(f.Command4(), Qt::LeftButton);
    clicca(f.Option2(1));
    clicca(f.Option2(0));
    QTest::mouseClick(f.Command9(1), Qt::LeftButton);
    EXPECT_EQ(f.Label1_12()->text(), "MARZO");
    QTest::mouseClick(f.Command5(0), Qt::LeftButton);
    EXPECT_EQ(record80(), (Record{12, 1, 300, 3, 0, 0, 0, 0}));
}

TEST_F(Finestra80, RipristinoDellUltimaAnalisi)
{
    // Right after installation (record of zeros): nothing changes.
    {
        Form80 f(t.cartella());
        f.selettore()->mostraPeriodo(10, 20);
        clicca(f.Option3(1));
        EXPECT_EQ(f.selettore()->storicoIniziale(), 10);
        EXPECT_EQ(f.ruota(), 12);
    }
    // A record written by the cycles window: its wheel and draws, all months, NAZIONALE not considered.
    scriviRecordOpzioni(t, 80, {7, 55, 180, 13, 0, 0, 42, 1});
    {
        Form80 f(t.cartella());
        clicca(f.Option3(1));
        EXPECT_TRUE(f.Option1(7)->isChecked());
        EXPECT_EQ(f.selettore()->storicoIniziale(), 55);
        EXPECT_EQ(f.selettore()->storicoFinale(), 180);
        EXPECT_EQ(f.Label1_12()->text(), "TUTTI I MESI");
        EXPECT_TRUE(f.Option2(1)->isChecked());
    }
    // NAZIONALE considered, a month; then the defaults keep the NAZIONALE choice.
    scriviRecordOpzioni(t, 80, {11, 5, 250, 6, 0, 0, 0, 0});
    {
        Form80 f(t.cartella());
        clicca(f.Option3(1));
        EXPECT_TRUE(f.Option2(0)->isChecked());
        EXPECT_EQ(f.Label1_12()->text(), "GIUGNO");
        EXPECT_EQ(f.Combo2()->currentText(), "GIUGNO");
        clicca(f.Option3(0));
        EXPECT_TRUE(f.Option1(12)->isChecked());
        EXPECT_EQ(f.selettore()->storicoIniziale(), 1);
        EXPECT_EQ(f.selettore()->storicoFinale(), 300);
        EXPECT_EQ(f.Label1_12()->text(), "TUTTI I MESI");
        EXPECT_EQ(f.sceltaNazionale(), 0);
    }
}

TEST_F(Finestra80, RecordDanneggiatoNonEsceDallArchivio)
{
    // Wheel 99, month 14, a period past the archive and a NAZIONALE value 7.
    scriviRecordOpzioni(t, 80, {99, 250, 900, 14, 0, 0, 0, 7});
    UtenteFinto utente;
    Form80 f(t.cartella());
    clicca(f.Option3(1));
    EXPECT_TRUE(f.Option1(12)->isChecked());
    EXPECT_EQ(f.selettore()->storicoIniziale(), 250);
    EXPECT_EQ(f.selettore()->storicoFinale(), 300);
    EXPECT_EQ(f.Label1_12()->text(), "TUTTI I MESI");
    EXPECT_TRUE(f.Option2(0)->isChecked());
    // An end before the start: the whole archive.
    scriviRecordOpzioni(t, 80, {2, 200, 100, 5, 0, 0, 0, 1});
    clicca(f.Option3(1));
    EXPECT_EQ(f.selettore()->storicoIniziale(), 1);
    EXPECT_EQ(f.selettore()->storicoFinale(), 300);
    EXPECT_TRUE(f.Option1(2)->isChecked());
}

TEST_F(Finestra80, DatiStatisticiSoloQuandoLaFinestraEsiste)
{
    {
        Form80 f(t.cartella());
        EXPECT_FALSE(f.Command5(1)->isEnabled());
    }
    int aperture = 0;
    registroFinestre().registra(
        Finestra::Form83, [&](const ContestoApertura &) { ++aperture; }, &Form83::staticMetaObject);
    {
        Form80 f(t.cartella());
        ASSERT_TRUE(f.Command5(1)->isEnabled());
        clicca(f.Option1(3));
        QTest::mouseClick(f.Command5(1), Qt::LeftButton);
        EXPECT_EQ(aperture, 1);
        EXPECT_EQ(record80(), (Record{3, 1, 300, 13, 0, 0, 0, 1}));
    }
}

} // namespace

namespace
{

TEST_F(Finestra80, DallaTastiera)
{
    UtenteFinto utente;
    Form80 f(t.cartella());
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    // A year typed in the final box takes effect when Tab leaves it.
    f.selettore()->Combo1(1)->setFocus();
    f.selettore()->Combo1(1)->lineEdit()->selectAll();
    QTest::keyClicks(f.selettore()->Combo1(1)->lineEdit(), QStringLiteral("1941"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(f.selettore()->Label3(1)->text(), " 1941");
    const int finale = f.selettore()->storicoFinale();
    EXPECT_EQ(QString::fromLatin1(archivio[static_cast<std::size_t>(finale - 1)].data).right(4), "1941");
    EXPECT_EQ(QString::fromLatin1(archivio[static_cast<std::size_t>(finale)].data).right(4), "1942");
    // Alt+Z chooses NAZIONALE (a mnemonic clicks once its button has been
    // drawn pressed); Enter presses "&FREQUENZE E RITARDI".
    QTest::keyClick(f.windowHandle(), Qt::Key_Z, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.ruota() == 11; }));
    QTest::keyClick(f.windowHandle(), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !utente.viste.empty(); }));
    EXPECT_EQ(utente.classi(), QStringList{"karvel::Form82"});
    EXPECT_EQ(record80(), (Record{11, 1, static_cast<int16_t>(finale), 13, 0, 0, 0, 1}));
    // Esc is "F&INE".
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
}

} // namespace

// The wheel is stored when its button turns on, also by an accessibility
// toggle, which sends no click: the run then uses the wheel shown.
TEST_F(Finestra80, RuotaSceltaSenzaClic)
{
    UtenteFinto utente;
    Form80 f(t.cartella());
    f.Option1(7)->toggle();
    ASSERT_TRUE(f.Option1(7)->isChecked());
    EXPECT_EQ(f.ruota(), 7);
    QTest::mouseClick(f.Command5(0), Qt::LeftButton);
    EXPECT_EQ(record80()[0], 7);
}
