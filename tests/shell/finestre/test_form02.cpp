#include "core/Appunti.h"
#include "shell/ProgrammaProva.h"
#include "shell/finestre/FinestreShell.h"
#include "shell/finestre/Form02.h"
#include "support/Schermata.h"
#include "support/SupportoFinestre.h"
#include "support/UtenteFinto.h"
#include "widgets/EtichettaCliccabile.h"
#include "widgets/Form96.h"
#include "widgets/RegistroFinestre.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace karvel;
using karvel::test::archivioDi;
using karvel::test::CartellaTemporanea;
using karvel::test::Risponditore;

namespace
{

// Three years: 1939 with three draws, 1940 with two, 1941 with one.
class CartellaConsultazione
{
public:
    CartellaConsultazione()
    {
        archivio = archivioDi({
            {"07/01/1939", {{1, {5, 12, 33, 47, 80}}, {4, {7, 8, 45, 46, 90}}}},
            {"14/01/1939", {{1, {1, 2, 3, 4, 5}}}},
            {"04/02/1939", {{1, {9, 19, 29, 39, 49}}}},
            {"06/01/1940", {{4, {45, 7, 1, 2, 3}}}},
            {"13/01/1940", {{8, {10, 20, 30, 40, 50}}}},
            {"04/01/1941", {{10, {11, 22, 33, 44, 55}}}},
        });
        t.scrivi(CartellaProgramma::Archivio, codificaTutti(archivio));
        EXPECT_TRUE(ricostruisciIndici(t.cartella()));
    }
    Estrazioni archivio;
    CartellaTemporanea t;
};

QStringList testiCelle(const Form02 &f, int da, int a)
{
    QStringList out;
    for (int i = da; i <= a; ++i)
        out << f.Text1(i)->text();
    return out;
}

using test::clic;

// Selects line `riga` of the list as the user does.
void scegli(Form02 &f, int riga)
{
    QListWidget *l = f.List1();
    const QRect r = l->visualItemRect(l->item(riga));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
}

void mostraAttiva(QWidget &w)
{
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

} // namespace

TEST(Form02, ConsultazionePerAnnoEOrdine)
{
    CartellaConsultazione c;
    Form02 f(c.t.cartella(), 0); // never set by the main window: consultation
    f.resize(f.sizeHint());
    EXPECT_EQ(f.windowTitle(), "Consultazione estrazioni inserite in archivio.");
    EXPECT_FALSE(f.inCorrezione());
    EXPECT_EQ(f.Label2(0)->text(), "Anni di estrazioni");
    EXPECT_EQ(test::testiLista(f.List1()), (QStringList{"          1941", "          1940", "          1939"}));

    // Clicking a year does nothing; loading it lists its draws newest first.
    scegli(f, 2);
    EXPECT_FALSE(f.estrazioneMostrata());
    clic(f.Command(1));
    EXPECT_TRUE(f.listaEstrazioni());
    EXPECT_EQ(f.Label2(0)->text(), "Estrazioni del 1939");
    EXPECT_EQ(f.Label2(1)->text(), "  Nr Data estr. Storica");
    EXPECT_EQ(test::testiLista(f.List1()), (QStringList{"   3 04/02/1939    3", "   2 14/01/1939    2", "   1 07/01/1939    1"}));

    // The up arrow lists the same year oldest first.
    clic(f.Label7(1));
    EXPECT_EQ(f.ordine(), OrdineVecchie);
    EXPECT_EQ(f.Label7(1)->coloreTesto(), QColor(0, 255, 0));
    EXPECT_EQ(f.Label7(0)->coloreTesto(), QColor(Qt::black));
    EXPECT_EQ(test::testiLista(f.List1()).first(), "   1 07/01/1939    1");

    // A draw fills the data and the grid: lone "0" below 10, NAZIONALE zeros.
    scegli(f, 0);
    ASSERT_TRUE(f.estrazioneMostrata());
    EXPECT_EQ(f.Label3(5)->text(), "1");
    EXPECT_EQ(f.Label3(1)->text(), "1");
    EXPECT_EQ(f.Label3(8)->text(), "1");
    EXPECT_EQ(f.Label3(3)->text(), "07/01/1939");
    EXPECT_EQ(testiCelle(f, 1, 5), (QStringList{"   5 ", "  12", "  33", "  47", "  80"}));
    EXPECT_EQ(testiCelle(f, 51, 55), (QStringList(5, "   0 ")));
    // The correction buttons stay hidden in consultation.
    EXPECT_TRUE(f.Command(7)->isHidden());

    // Loading a year while draws are listed does nothing; back to the years
    // clears the grid and lists the years in the order chosen.
    clic(f.Command(1));
    EXPECT_EQ(f.List1()->count(), 3);
    clic(f.Command(2));
    EXPECT_FALSE(f.listaEstrazioni());
    EXPECT_FALSE(f.estrazioneMostrata());
    EXPECT_EQ(f.Text1(1)->text(), "");
    EXPECT_EQ(f.Label3(5)->text(), "");
    EXPECT_EQ(test::testiLista(f.List1()), (QStringList{"          1939", "          1940", "          1941"}));

    // A double click on a year loads it too.
    scegli(f, 1);
    const QRect r = f.List1()->visualItemRect(f.List1()->item(1));
    QTest::mouseDClick(f.List1()->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(f.Label2(0)->text(), "Estrazioni del 1940");
}

TEST(Form02, EvidenziareUnNumeroSoloConUnaEstrazione)
{
    CartellaConsultazione c;
    Form02 f(c.t.cartella(), 1);
    clic(f.Text1(1));
    EXPECT_EQ(f.coloreCella(1), Form02::Blu); // nothing shown yet
    f.mostraRichiesta(1, 0, {});
    clic(f.Text1(1));
    clic(f.Text1(7));
    EXPECT_EQ(f.coloreCella(1), Form02::Giallo);
    EXPECT_EQ(f.Text1(1)->palette().color(QPalette::Base).name().toStdString(), "#ffff00");
    EXPECT_EQ(f.Text1(1)->palette().color(QPalette::Text), QColor(Qt::black));
    clic(f.Text1(7));
    EXPECT_EQ(f.coloreCella(7), Form02::Blu);
    EXPECT_EQ(f.Text1(7)->palette().color(QPalette::Base), QColor(0, 0, 255));
    const CelleEstrazione celle = f.celle();
    EXPECT_TRUE(celle.evidenziato[0]);
    EXPECT_EQ(std::count(celle.evidenziato.begin(), celle.evidenziato.end(), true), 1);
    EXPECT_EQ(celle.numeri[0], 5);
}

TEST(Form02, SelezionePerStorico)
{
    CartellaConsultazione c;
    Form02 f(c.t.cartella(), 1);
    mostraAttiva(f);
    clic(f.Option1(2));
    EXPECT_FALSE(f.Frame2(1)->isHidden());
    EXPECT_TRUE(f.Frame2(0)->isHidden());
    EXPECT_EQ(f.Combo1()->currentText(), "N°    1 del 07/01/1939");
    clic(f.Option2(2));
    EXPECT_EQ(f.Combo1()->currentText(), "N°    6 del 04/01/1941");
    clic(f.Command(5));
    EXPECT_EQ(f.Label3(5)->text(), "6");
    EXPECT_EQ(f.Text1(46)->text(), "  11");

    // A storico outside the archive: the notice, and nothing else changes.
    Risponditore r;
    f.Combo1()->setEditText(QStringLiteral("N°    7 del"));
    clic(f.Command(5));
    ASSERT_EQ(r.visti().size(), 1u);
    EXPECT_EQ(r.visti()[0].righe,
              (QStringList{"", "Numero estrazione oltre il limite massimo/minimo.", "Ripetere l'inserimento."}));
    EXPECT_EQ(f.Label3(5)->text(), "6");

    // Back to the years: the grid is cleared and the first reading order is selected again.
    clic(f.Option1(1));
    EXPECT_FALSE(f.Frame2(0)->isHidden());
    EXPECT_TRUE(f.Option2(1)->isChecked());
    EXPECT_EQ(f.Text1(46)->text(), "");
}

TEST(Form02, RichiestaDellaFinestraCombinazioni)
{
    CartellaConsultazione c;
    Form02 f(c.t.cartella(), 1);
    f.mostraRichiesta(1, 4, QStringLiteral("  7 45 90 12"));
    EXPECT_EQ(f.Label3(5)->text(), "1");
    // GENOVA holds 7 8 45 46 90: 7, 45 and 90 are asked; 12 is a BARI number, not coloured.
    std::vector<Form02::ColoreCella> genova;
    for (int i = 16; i <= 20; ++i)
        genova.push_back(f.coloreCella(i));
    EXPECT_EQ(genova, (std::vector<Form02::ColoreCella>{Form02::Rosso, Form02::Blu, Form02::Rosso, Form02::Blu, Form02::Rosso}));
    for (int i = 1; i <= 55; ++i) {
        if (i < 16 || i > 20) {
            EXPECT_EQ(f.coloreCella(i), Form02::Blu) << i;
        }
    }
    EXPECT_EQ(f.Text1(16)->palette().color(QPalette::Base), QColor(255, 0, 0));

    // A storico outside the archive shows nothing.
    Form02 g(c.t.cartella());
    g.mostraRichiesta(99, 4, QStringLiteral("  7"));
    EXPECT_FALSE(g.estrazioneMostrata());
}

TEST(Form02, IlModoRestaQuelloImpostatoDallaFinestraPrincipale)
{
    CartellaConsultazione c;
    RegistroFinestre registro;
    registraFinestreShell(registro);
    std::vector<bool> correzioni;
    std::vector<QString> titoli;
    InterceptoreTemporaneo utente([&](QDialog &d) {
        if (auto *f = qobject_cast<Form02 *>(&d)) {
            correzioni.push_back(f->inCorrezione());
            titoli.push_back(f->windowTitle());
            EXPECT_EQ(f->Frame2(3)->isHidden(), f->inCorrezione());
            if (f->inCorrezione()) {
                EXPECT_FALSE(f->windowIcon().isNull());
            }
        }
        return 0;
    });
    // Opened by another window before the main window set a mode: consultation.
    registro.apri(Finestra::Form02, nullptr, c.t.cartella());
    ContestoApertura principale{nullptr, c.t.cartella()};
    principale.modo = Form02::Correzione;
    registro.apri(Finestra::Form02, principale);
    // Another window opening it later gets the same mode.
    registro.apri(Finestra::Form02, nullptr, c.t.cartella());
    principale.modo = Form02::Consultazione;
    registro.apri(Finestra::Form02, principale);
    EXPECT_EQ(correzioni, (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ(titoli[1], "Correzione estrazioni inserite in archivio.");
    EXPECT_EQ(titoli[3], "Consultazione estrazioni inserite in archivio.");
}

TEST(Form02, CorrezioneDiUnNumeroRiscriveSoloQuelRecord)
{
    CartellaConsultazione c;
    c.t.preparaStatistiche();
    std::map<QString, QByteArray> prima = test::contenuti(c.t);

    Form02 f(c.t.cartella(), Form02::Correzione);
    mostraAttiva(f);
    scegli(f, 2); // 1939
    clic(f.Command(1));
    scegli(f, 2); // storico 1, the oldest of the year
    ASSERT_EQ(f.Label3(5)->text(), "1");
    EXPECT_TRUE(f.Command(7)->isVisible());
    EXPECT_TRUE(f.Command(7)->isEnabled());
    EXPECT_TRUE(f.Command(8)->isVisible());
    EXPECT_FALSE(f.Command(8)->isEnabled());

    // Before "MODIFICA" the cells are out of the tab order.
    EXPECT_EQ(f.Text1(1)->focusPolicy(), Qt::ClickFocus);
    clic(f.Command(7));
    EXPECT_EQ(f.Text1(1)->focusPolicy(), Qt::StrongFocus);
    ASSERT_TRUE(f.Text1(1)->hasFocus());
    EXPECT_EQ(f.coloreCella(1), Form02::Rosso);
    QCoreApplication::processEvents(); // the whole text gets selected

    // Tabbing through an unchanged cell changes nothing.
    QTest::keyClick(f.Text1(1), Qt::Key_Tab);
    EXPECT_FALSE(f.Command(8)->isEnabled());

    // 95 is erased as it is typed, Backspace does nothing, then 5 becomes 50.
    f.Text1(1)->setFocus();
    QCoreApplication::processEvents();
    QTest::keyClicks(f.Text1(1), "95");
    EXPECT_EQ(f.Text1(1)->text(), "");
    QTest::keyClicks(f.Text1(1), "50");
    QTest::keyClick(f.Text1(1), Qt::Key_Backspace);
    EXPECT_EQ(f.Text1(1)->text(), "50");
    QTest::keyClick(f.Text1(1), Qt::Key_Tab);
    EXPECT_EQ(f.Text1(1)->text(), "  50");
    EXPECT_EQ(f.coloreCella(1), Form02::Blu);
    EXPECT_TRUE(f.Command(8)->isEnabled());
    EXPECT_FALSE(f.Frame2(2)->isHidden());
    EXPECT_EQ(f.Label6()->text(), "Attenzione! L'estrazione è stata modificata.");

    clic(f.Command(8));
    EXPECT_FALSE(f.Command(8)->isEnabled());
    EXPECT_EQ(f.Label6()->text(), "L'estrazione modificata è stata correttamente archiviata.");

    // Slot 1 of record 1 holds 50; every other byte of every file is as it was.
    QByteArray atteso = prima[CartellaProgramma::Archivio];
    atteso[12] = 50;
    atteso[13] = 0;
    EXPECT_EQ(c.t.leggi(CartellaProgramma::Archivio), atteso);
    for (const QString &n : test::FileDati) {
        if (n != CartellaProgramma::Archivio) {
            EXPECT_EQ(c.t.leggi(n), prima[n]) << n.toStdString();
        }
    }

    // Back to the years: both correction buttons are disabled.
    clic(f.Command(2));
    EXPECT_FALSE(f.Command(7)->isEnabled());
    EXPECT_FALSE(f.Command(8)->isEnabled());
}

TEST(Form02, CorrezioneSuUnaSecondaEstrazioneConfrontaConQuella)
{
    CartellaConsultazione c;
    Form02 f(c.t.cartella(), Form02::Correzione);
    mostraAttiva(f);
    scegli(f, 2);
    clic(f.Command(1));
    scegli(f, 2); // storico 1
    clic(f.Command(7));
    QCoreApplication::processEvents();
    // Another draw of the list while editing: leaving its cells unchanged is no modification.
    scegli(f, 1); // storico 2
    ASSERT_EQ(f.Label3(5)->text(), "2");
    f.Text1(1)->setFocus();
    QCoreApplication::processEvents();
    QTest::keyClick(f.Text1(1), Qt::Key_Tab);
    EXPECT_FALSE(f.Command(8)->isEnabled());
    EXPECT_EQ(f.Label6()->text(), "");
}

TEST(Form02, PulsantiAppuntiInConsultazione)
{
    CartellaConsultazione c;
    RecordAppunti r;
    r.nota(7, true);
    ASSERT_TRUE(scriviAppunti(c.t.cartella(), r));
    Form02 f(c.t.cartella(), Form02::Consultazione);
    {
        Risponditore annulla({1});
        clic(f.FrameAppuntii()->CommandAppunti(1));
        ASSERT_EQ(annulla.visti().size(), 1u);
        EXPECT_EQ(annulla.visti()[0].righe, (QStringList{"", "Cancellare tutti i numeri dagli appunti?", ""}));
        EXPECT_EQ(annulla.visti()[0].pulsanti, (QStringList{"CANCELLA", "ANNULLA"}));
    }
    EXPECT_EQ(leggiAppunti(c.t.cartella()).numeri(), (std::vector<int>{7}));
    {
        Risponditore cancella({0});
        clic(f.FrameAppuntii()->CommandAppunti(1));
    }
    EXPECT_TRUE(leggiAppunti(c.t.cartella()).vuoto());
    {
        Risponditore mostra({}, [](QDialog &d) { return d.result(); });
        clic(f.FrameAppuntii()->CommandAppunti(0));
        EXPECT_EQ(mostra.classi(), QStringList{"Form95"});
    }
    {
        Risponditore esporta({}, [](QDialog &d) { return d.result(); });
        clic(f.Command(4));
        EXPECT_EQ(esporta.classi(), QStringList{"Form17"});
    }
    // The per-wheel buttons exist but are not part of the design.
    EXPECT_TRUE(f.NCmdAppunti(0)->isHidden() || f.NCmdAppunti(0)->parentWidget()->isHidden());
}

TEST(Form02, AppuntiPerRuotaDaiNumeriEvidenziati)
{
    struct Caso {
        int risposta; // -1: no notes before, no question
        std::vector<int> bari;
        std::vector<int> roma;
        bool finestra;
    };
    const Caso casi[] = {
        {1, {5, 12, 80}, {33}, true}, // AGGIUNGI
        {0, {12, 80}, {}, true},      // SOVRASCRIVI
        {2, {5}, {33}, false},        // ANNULLA
        {-1, {12, 80}, {}, true},     // empty notes
    };
    for (const Caso &caso : casi) {
        CartellaConsultazione c;
        AppuntiRuote prima{};
        if (caso.risposta >= 0) {
            prima[0].nota(5, true);
            prima[7].nota(33, true);
        }
        prima[11].nota(1, true); // TUTTE, never touched
        ASSERT_TRUE(scriviAppuntiRuote(c.t.cartella(), prima));

        Form02 f(c.t.cartella(), Form02::Consultazione);
        // With no draw shown the button does nothing.
        {
            Risponditore niente;
            f.NCmdAppunti(0)->click();
            EXPECT_TRUE(niente.visti().empty());
        }
        f.mostraRichiesta(1, 0, {});
        clic(f.Text1(2)); // 12
        clic(f.Text1(5)); // 80
        Risponditore r(caso.risposta >= 0 ? QList<int>{caso.risposta} : QList<int>{}, [](QDialog &d) { return d.result(); });
        f.NCmdAppunti(0)->click();
        const AppuntiRuote dopo = leggiAppuntiRuote(c.t.cartella());
        EXPECT_EQ(dopo[0].numeri(), caso.bari) << caso.risposta;
        EXPECT_EQ(dopo[7].numeri(), caso.roma) << caso.risposta;
        EXPECT_EQ(dopo[11], prima[11]);
        EXPECT_EQ(r.classi().contains("Form96"), caso.finestra) << caso.risposta;
        EXPECT_EQ(r.classi().contains("Form04"), caso.risposta >= 0);
        if (caso.risposta >= 0) {
            EXPECT_EQ(r.visti()[0].pulsanti, (QStringList{"SOVRASCRIVI", "AGGIUNGI", "ANNULLA"}));
            EXPECT_EQ(r.visti()[0].righe[0], "Ci sono già dei numeri memorizzati negli appunti!");
        }
    }
}
