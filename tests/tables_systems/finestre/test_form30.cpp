// The ambi table window: the search through its dialogs, the summary and the
// count, the ways a dialog is left, the order options and direction buttons.

#include "support/Schermata.h"
#include "support/UtenteFinto.h"
#include "tables_systems/DatiTabelle.h"
#include "tables_systems/finestre/Form30.h"
#include "tables_systems/finestre/Form31.h"
#include "tables_systems/finestre/Form32.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace karvel;
using namespace karvel::test;

namespace
{

// Answers the one-value dialog: types `testo` and presses "APPLICA".
std::function<int(QDialog &)> digita(const QString &testo, QString *domanda = nullptr)
{
    return [testo, domanda](QDialog &d) {
        auto *f = qobject_cast<Form31 *>(&d);
        if (!f)
            return 0;
        if (domanda)
            *domanda = f->Label1()->text();
        f->Text1()->setText(testo);
        QTest::mouseClick(f->Command1(0), Qt::LeftButton);
        return f->result();
    };
}

// Answers the interval dialog: types `testi` (when given) and presses "APPLICA".
std::function<int(QDialog &)> applicaIntervalli(const QStringList &testi = {})
{
    return [testi](QDialog &d) {
        auto *f32 = qobject_cast<Form32 *>(&d);
        if (!f32)
            return 0;
        for (int i = 0; i < 4 && i < testi.size(); ++i)
            f32->Text1(i)->setText(testi[i]);
        QTest::mouseClick(f32->Command1(0), Qt::LeftButton);
        return f32->result();
    };
}

QStringList colonna(const Form30 &f, int c, int quante)
{
    QStringList out;
    for (int r = 0; r < quante; ++r)
        out << f.cella(r, c);
    return out;
}

bool righeVuote(const Form30 &f)
{
    if (f.righe().size() != 29u)
        return false;
    for (int r = 0; r < 29; ++r)
        for (int c = 0; c < 6; ++c)
            if (!f.cella(r, c).isEmpty())
                return false;
    return true;
}

class Form30Test : public ::testing::Test
{
protected:
    void SetUp() override { preparaCartellaTabelle(t, treEstrazioniBari()); }
    CartellaTemporanea t;
};

} // namespace

// Key 0 with 7 on BARI: the 89 pairs of 7 in pair order, then the orders:
// frequency puts the pairs out (7-8 .. 7-11, 7-20 .. 7-50) first, in pair
// order; "Ambo" is descending after a key-0 search; its direction button
// gives descending, then ascending.
TEST_F(Form30Test, CapogiocoEOrdinamenti)
{
    Form30 f(t.cartella());
    UtenteFinto u;
    QString domanda;
    u.altre = digita(QStringLiteral("7"), &domanda);
    clicca(f.Option1(RuotaBari));
    f.Command1()->click();
    EXPECT_EQ(u.classi(), QStringList{QStringLiteral("karvel::Form31")});
    EXPECT_EQ(domanda, QStringLiteral("Inserire numero capogioco:"));
    ASSERT_EQ(f.righe().size(), 89u);
    EXPECT_EQ(f.Label5(1)->text(), QStringLiteral(" 89"));
    EXPECT_EQ(f.Label2(0)->text(), QStringLiteral("Numero capogioco:"));
    EXPECT_EQ(f.Label2(1)->text(), QStringLiteral("7"));
    EXPECT_FALSE(f.Label2(1)->isHidden());
    EXPECT_EQ(f.cella(0, 0), QStringLiteral("  1  7"));
    EXPECT_EQ(f.cella(0, 5), QStringLiteral("BARI"));
    EXPECT_EQ(f.direzione(OrdineAmbo), 1);

    clicca(f.Option3(OrdineFrequenza));
    EXPECT_EQ(colonna(f, 0, 10),
              (QStringList{"  7  8", "  7  9", "  7 10", "  7 11", "  7 20", "  7 30", "  7 40", "  7 50", "  1  7", "  2  7"}));
    clicca(f.Option3(OrdineAmbo));
    EXPECT_EQ(f.cella(0, 0), QStringLiteral("  7 90"));
    EXPECT_EQ(f.cella(88, 0), QStringLiteral("  1  7"));
    f.Command6(OrdineAmbo)->click(); // its state goes to -1: descending
    EXPECT_EQ(f.cella(0, 0), QStringLiteral("  7 90"));
    f.Command6(OrdineAmbo)->click(); // back to 0: ascending
    EXPECT_EQ(f.cella(0, 0), QStringLiteral("  1  7"));
    EXPECT_TRUE(f.Option3(OrdineAmbo)->isChecked());

    // The first click on the frequency's button: lowest first; the second: highest first.
    f.Command6(OrdineFrequenza)->click();
    EXPECT_TRUE(f.Option3(OrdineFrequenza)->isChecked());
    EXPECT_EQ(f.cella(0, 0), QStringLiteral("  1  7"));
    EXPECT_EQ(f.cella(88, 0), QStringLiteral("  7 50"));
    f.Command6(OrdineFrequenza)->click();
    EXPECT_EQ(f.cella(0, 0), QStringLiteral("  7  8"));

    // A new search lists in pair order again, "Ambo" chosen.
    u.altre = digita(QStringLiteral("1"));
    f.Command1()->click();
    EXPECT_TRUE(f.Option3(OrdineAmbo)->isChecked());
    EXPECT_EQ(f.cella(0, 0), QStringLiteral("  1  2"));
    EXPECT_EQ(f.cella(0, 1), QStringLiteral("   1 07/01/1939"));
}

// Values that find nothing: the notice, 29 empty rows and a count of 0.
TEST_F(Form30Test, NessunElementoTrovato)
{
    const struct {
        int chiave;
        const char *testo;
        const char *riga;
    } casi[] = {
        {ChiaveCapogioco, "91", "Numero capogioco: 91"},
        {ChiaveCapogioco, "0", "Numero capogioco: 0"},
        {ChiaveCapogioco, "", "Numero capogioco: 0"},
        {ChiaveRitardo, "4", "Ritardo di sortita maggiore o uguale a: 4"},
        {ChiaveFrequenza, " 2 volte", "Frequenza di sortita maggiore o uguale a: 2"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.testo);
        Form30 f(t.cartella());
        UtenteFinto u;
        u.altre = digita(QString::fromLatin1(c.testo));
        clicca(f.Option1(RuotaBari));
        clicca(f.Option2(c.chiave));
        f.Command1()->click();
        EXPECT_EQ(u.classi(), (QStringList{"karvel::Form31", "karvel::Form04"}));
        EXPECT_EQ(u.avviso(),
                  (QStringList{"Nessun elemento trovato con questa chiave di ricerca:", QString::fromLatin1(c.riga), ""}));
        EXPECT_TRUE(righeVuote(f));
        EXPECT_EQ(f.Label5(1)->text(), QStringLiteral(" 0"));
    }
}

// However a dialog is left without "APPLICA" (its button, Esc, the close box)
// the search is cancelled: empty rows, empty summary, the count as it was, no notice.
TEST_F(Form30Test, DialogoChiusoSenzaApplicare)
{
    const std::function<void(QDialog &, QPushButton *)> modi[] = {
        [](QDialog &, QPushButton *annulla) { QTest::mouseClick(annulla, Qt::LeftButton); },
        [](QDialog &d, QPushButton *) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](QDialog &d, QPushButton *) { d.close(); },
    };
    for (int chiave : {ChiaveRitardo, ChiaveIntervalli}) {
        for (std::size_t m = 0; m < std::size(modi); ++m) {
            SCOPED_TRACE(QStringLiteral("chiave %1 modo %2").arg(chiave).arg(m).toStdString());
            Form30 f(t.cartella());
            UtenteFinto u;
            u.altre = digita(QStringLiteral("0"));
            clicca(f.Option2(ChiaveRitardo));
            f.Command1()->click();
            ASSERT_EQ(f.Label5(1)->text(), QStringLiteral(" 4005"));
            const QStringList prime = colonna(f, 0, 29), ritardi = colonna(f, 5, 29);
            QStringList riepilogo;
            for (int i = 0; i < 4; ++i)
                riepilogo << f.Label2(i)->text() + (f.Label2(i)->isHidden() ? "|nascosta" : "");
            ASSERT_FALSE(riepilogo[0].isEmpty());

            clicca(f.Option2(chiave));
            u.altre = [&](QDialog &d) {
                QPushButton *annulla = nullptr;
                if (auto *f31 = qobject_cast<Form31 *>(&d))
                    annulla = f31->Command1(1);
                else if (auto *f32 = qobject_cast<Form32 *>(&d))
                    annulla = f32->Command1(1);
                d.show();
                modi[m](d, annulla);
                return d.result();
            };
            f.Command1()->click();
            EXPECT_EQ(u.classi().count(QStringLiteral("karvel::Form04")), 0);
            EXPECT_EQ(f.Label5(1)->text(), QStringLiteral(" 4005"));
            if (m == 2) {
                // The close box is no choice: the table, its summary and its count as they were.
                EXPECT_EQ(f.righe().size(), 4005u);
                EXPECT_EQ(colonna(f, 0, 29), prime);
                EXPECT_EQ(colonna(f, 5, 29), ritardi);
                for (int i = 0; i < 4; ++i)
                    EXPECT_EQ(f.Label2(i)->text() + (f.Label2(i)->isHidden() ? "|nascosta" : ""), riepilogo[i]);
                continue;
            }
            // "ANNULLA" and Esc cancel the search.
            EXPECT_TRUE(righeVuote(f));
            for (int i = 0; i < 4; ++i) {
                EXPECT_TRUE(f.Label2(i)->text().isEmpty());
                EXPECT_FALSE(f.Label2(i)->isHidden());
            }
        }
    }
}

// A value too large for the table's figures is refused in the dialog with a
// notice, never shown in exponent form; a large value that fits is shown in
// plain digits.
TEST_F(Form30Test, ValoreEnorme)
{
    for (const QString &testo : {QStringLiteral("1e20"), QStringLiteral("100000000000000000000"), QStringLiteral("-1e300")}) {
        SCOPED_TRACE(testo.toStdString());
        Form30 f(t.cartella());
        UtenteFinto u;
        bool rifiutato = false;
        u.altre = [&](QDialog &d) {
            auto *f31 = qobject_cast<Form31 *>(&d);
            f31->Text1()->setText(testo);
            QTest::mouseClick(f31->Command1(0), Qt::LeftButton);
            rifiutato = f31->result() != QDialog::Accepted;
            QTest::mouseClick(f31->Command1(1), Qt::LeftButton);
            return f31->result();
        };
        clicca(f.Option2(ChiaveFrequenza));
        f.Command1()->click();
        EXPECT_TRUE(rifiutato);
        EXPECT_EQ(u.classi(), (QStringList{"karvel::Form31", "karvel::Form04"}));
        EXPECT_EQ(u.avviso().value(0), QStringLiteral("Il valore inserito è fuori dall'intervallo ammesso:"));
        for (const QString &riga : u.avviso())
            EXPECT_FALSE(riga.contains(QLatin1Char('e')) && riga.contains(QLatin1Char('+'))) << riga.toStdString();
    }
    Form30 f(t.cartella());
    UtenteFinto u;
    u.altre = digita(QStringLiteral("123456789012"));
    clicca(f.Option2(ChiaveFrequenza));
    f.Command1()->click();
    EXPECT_EQ(f.Label2(1)->text(), QStringLiteral("123456789012"));
}

// A text that does not begin with a number is refused in the dialog with a
// notice; the dialog stays open, and "ANNULLA" then cancels.
TEST_F(Form30Test, TestoNonNumerico)
{
    Form30 f(t.cartella());
    UtenteFinto u;
    bool apertoDopoAvviso = false;
    u.altre = [&](QDialog &d) {
        auto *f31 = qobject_cast<Form31 *>(&d);
        f31->Text1()->setText(QStringLiteral("abc"));
        QTest::mouseClick(f31->Command1(0), Qt::LeftButton);
        apertoDopoAvviso = f31->result() != QDialog::Accepted;
        QTest::mouseClick(f31->Command1(1), Qt::LeftButton);
        return f31->result();
    };
    clicca(f.Option2(ChiaveFrequenza));
    f.Command1()->click();
    EXPECT_TRUE(apertoDopoAvviso);
    EXPECT_EQ(u.classi(), (QStringList{"karvel::Form31", "karvel::Form04"}));
    EXPECT_EQ(u.avviso().value(0), QStringLiteral("Il valore inserito non è un numero:"));
    EXPECT_TRUE(righeVuote(f));
    EXPECT_EQ(f.Label5(1)->text(), QStringLiteral("0"));

    // The interval dialog checks its four boxes the same way.
    UtenteFinto u2;
    u2.altre = [](QDialog &d) {
        auto *f32 = qobject_cast<Form32 *>(&d);
        f32->Text1(3)->setText(QStringLiteral("molti"));
        QTest::mouseClick(f32->Command1(0), Qt::LeftButton);
        const bool rifiutato = f32->result() != QDialog::Accepted;
        f32->Text1(3)->setText(QStringLiteral("40000"));
        QTest::mouseClick(f32->Command1(0), Qt::LeftButton);
        return rifiutato ? f32->result() : 0;
    };
    clicca(f.Option2(ChiaveIntervalli));
    f.Command1()->click();
    EXPECT_EQ(u2.classi(), (QStringList{"karvel::Form32", "karvel::Form04"}));
    EXPECT_EQ(f.Label5(1)->text(), QStringLiteral(" 4005"));
    EXPECT_EQ(f.Label2(3)->text(), QStringLiteral("0/40000"));
    EXPECT_EQ(f.Label3(3)->text(), QStringLiteral("40000"));
}

// The interval dialog's design values: every pair, the summary of both intervals.
TEST_F(Form30Test, IntervalliPredefiniti)
{
    Form30 f(t.cartella());
    UtenteFinto u;
    u.altre = [](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Tabella degli ambi - Parametri ricerca"));
        schermata(d, QStringLiteral("Form32"));
        return applicaIntervalli()(d);
    };
    clicca(f.Option1(RuotaBari));
    clicca(f.Option2(ChiaveIntervalli));
    f.Command1()->click();
    EXPECT_EQ(f.Label5(1)->text(), QStringLiteral(" 4005"));
    EXPECT_EQ(f.Label2(0)->text(), QStringLiteral("Intervallo frequenza:"));
    EXPECT_EQ(f.Label2(1)->text(), QStringLiteral("0/9999"));
    EXPECT_EQ(f.Label2(2)->text(), QStringLiteral("Intervallo ritardo:"));
    EXPECT_EQ(f.Label2(3)->text(), QStringLiteral("0/9999"));
}

// Sorting the empty rows keeps 29 rows and shows their figures as 0.
TEST_F(Form30Test, OrdinareLaGrigliaVuota)
{
    Form30 f(t.cartella());
    EXPECT_TRUE(righeVuote(f));
    clicca(f.Option3(OrdineRitardo));
    ASSERT_EQ(f.righe().size(), 29u);
    EXPECT_EQ(f.cella(28, 2), QStringLiteral("    0"));
    EXPECT_EQ(f.cella(28, 0), QString());
    EXPECT_TRUE(f.Picture1()->isHidden());
}

// Virgin pairs ignore the wheel and list more rows than 16 bits count.
TEST_F(Form30Test, AmbiVergini)
{
    Form30 f(t.cartella());
    UtenteFinto u;
    clicca(f.Option2(ChiaveVergini));
    f.Command1()->click();
    EXPECT_TRUE(u.viste.empty());
    EXPECT_EQ(f.Label5(1)->text(), QStringLiteral(" 44025"));
    EXPECT_EQ(f.Label2(0)->text(), QStringLiteral("Ambi vergini:"));
    clicca(f.Option3(OrdineRitardo));
    EXPECT_EQ(f.righe().size(), 44025u);
    EXPECT_EQ(f.cella(0, 3), QStringLiteral("    3"));
    EXPECT_EQ(f.cella(44024, 5), QStringLiteral("NAZIONALE"));
}

// A damaged pair file: the notice, no dialog, the grid as it was.
TEST_F(Form30Test, FileAmbiDanneggiato)
{
    t.scrivi(CartellaProgramma::StatisticheAmbi, t.leggi(CartellaProgramma::StatisticheAmbi).left(5000));
    Form30 f(t.cartella());
    UtenteFinto u;
    f.Command1()->click();
    EXPECT_EQ(u.classi(), QStringList{QStringLiteral("karvel::Form04")});
    EXPECT_TRUE(u.avviso().value(0).contains(QStringLiteral("Karvel07.Dat")));
    EXPECT_TRUE(righeVuote(f));
}

// The real archive: the pair 1-2 on BARI came out 25 times, last in draw 7349
// (a count from the text lines in the engine tests); the window shows it so.
TEST(Form30Reale, Ambo1e2SuBari)
{
    CartellaTemporanea t;
    preparaCartellaTabelle(t, archivioRealeTabelle());
    const Estrazioni &a = archivioRealeTabelle();
    Form30 f(t.cartella());
    UtenteFinto u;
    u.altre = [](QDialog &d) {
        schermata(d, QStringLiteral("Form31"));
        return digita(QStringLiteral("1"))(d);
    };
    clicca(f.Option1(RuotaBari));
    f.Command1()->click();
    ASSERT_EQ(f.righe().size(), 89u);
    EXPECT_EQ(f.cella(0, 0), QStringLiteral("  1  2"));
    EXPECT_EQ(f.cella(0, 1), QStringLiteral("%1 %2").arg(a[7348].numeroAnno, 4).arg(a[7348].dataTesto()));
    EXPECT_EQ(f.cella(0, 2), QStringLiteral("   25"));
    EXPECT_EQ(f.cella(0, 3), QStringLiteral("%1").arg(7370 - 7349, 5));
    clicca(f.Option3(OrdineRitardo));
    schermata(f, QStringLiteral("Form30"));
    EXPECT_LE(f.sizeHint().width(), 1280);
    EXPECT_LE(f.sizeHint().height(), 1024);
}

// The real archive, frequency 5..6 and delay 100..200 on NAZIONALE (counted
// from the text lines, the delay from the wheel's own draws): 83 pairs, the
// first 1-65 (6 hits, last the 152nd draw of 2025, storico 7180), the last
// 83-84 (5 hits, last the 182nd draw of 2025, storico 7210).
TEST(Form30Reale, IntervalliSullaNazionale)
{
    CartellaTemporanea t;
    preparaCartellaTabelle(t, archivioRealeTabelle());
    Form30 f(t.cartella());
    UtenteFinto u;
    u.altre = applicaIntervalli({QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("100"), QStringLiteral("200")});
    clicca(f.Option1(RuotaNazionale));
    clicca(f.Option2(ChiaveIntervalli));
    f.Command1()->click();
    EXPECT_EQ(f.Label5(1)->text(), QStringLiteral(" 83"));
    ASSERT_EQ(f.righe().size(), 83u);
    const QStringList prima{f.cella(0, 0), f.cella(0, 1), f.cella(0, 2), f.cella(0, 3), f.cella(0, 5)};
    EXPECT_EQ(prima, (QStringList{"  1 65", " 152 23/09/2025", "    6", "  190", "NAZIONALE"}));
    const QStringList ultima{f.cella(82, 0), f.cella(82, 1), f.cella(82, 2), f.cella(82, 3), f.cella(82, 5)};
    EXPECT_EQ(ultima, (QStringList{" 83 84", " 182 14/11/2025", "    5", "  160", "NAZIONALE"}));
    EXPECT_EQ(f.Label2(1)->text(), QStringLiteral("5/6"));
    EXPECT_EQ(f.Label2(3)->text(), QStringLiteral("100/200"));

    // Every pair has come out on every wheel by now (the same count): no
    // virgin pair, the notice, the 29 empty rows.
    clicca(f.Option2(ChiaveVergini));
    f.Command1()->click();
    EXPECT_EQ(f.Label5(1)->text(), QStringLiteral(" 0"));
    ASSERT_FALSE(u.viste.empty());
    EXPECT_EQ(u.viste.back().righe, (QStringList{QStringLiteral("Nessun elemento trovato con questa chiave di ricerca:"),
                                                 QStringLiteral("Ambi vergini: 0"), QString()}));
    EXPECT_TRUE(righeVuote(f));
}
