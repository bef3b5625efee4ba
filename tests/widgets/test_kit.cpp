// The pieces of the widget kit the windows are built from: the number board,
// the clickable label as a screen reader sees it, the focus highlight, the
// wheel selector and the pattern of long runs with its progress panel.

#include "widgets/Convenzioni.h"
#include "widgets/EsecuzioneLunga.h"
#include "widgets/EtichettaCliccabile.h"
#include "widgets/PannelloAvanzamento.h"
#include "widgets/SelettoreRuota.h"
#include "widgets/TabelloneNumeri.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>
#include <vector>

using namespace karvel;

TEST(TabelloneNumeri, UnClicDiceIlNumeroESegnareColora)
{
    TabelloneNumeri t;
    std::vector<int> cliccati;
    QObject::connect(&t, &TabelloneNumeri::numeroCliccato, [&](int n) { cliccati.push_back(n); });
    for (int n : {1, 37, 90})
        QTest::mouseClick(t.cella(n), Qt::LeftButton);
    EXPECT_EQ(cliccati, (std::vector<int>{1, 37, 90}));
    EXPECT_EQ(t.cella(7)->text(), "7");
    // A screen reader finds a cell by its number, whatever the window writes in it, and presses it.
    t.cella(7)->setText(QStringLiteral(" 7"));
    QAccessibleInterface *sette = QAccessible::queryAccessibleInterface(t.cella(7));
    ASSERT_NE(sette, nullptr);
    EXPECT_EQ(sette->role(), QAccessible::Button);
    EXPECT_EQ(sette->text(QAccessible::Name), QStringLiteral("7"));
    sette->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(cliccati.back(), 7);
    EXPECT_EQ(t.cella(0), nullptr);
    EXPECT_EQ(t.cella(91), nullptr);

    // Ninety cells, ten a row: 11 stands under 1, 90 at the end of the ninth row.
    t.show();
    EXPECT_EQ(t.cella(11)->x(), t.cella(1)->x());
    EXPECT_GT(t.cella(11)->y(), t.cella(1)->y());
    EXPECT_EQ(t.cella(90)->y(), t.cella(81)->y());

    const QColor normale = t.cella(5)->sfondo();
    t.segna(5, true);
    t.segna(91, true); // ignored
    EXPECT_TRUE(t.segnato(5));
    EXPECT_NE(t.cella(5)->sfondo(), normale);
    // The marked cell shows yellow in a picture of the board.
    const QImage foto = t.grab().toImage();
    EXPECT_EQ(foto.pixelColor(t.cella(5)->geometry().topLeft() + QPoint(4, 4)).name(), "#ffff00");
    t.pulisci();
    EXPECT_FALSE(t.segnato(5));
    EXPECT_EQ(t.cella(5)->sfondo(), normale);
}

namespace
{
// The colour the label shows at its top left corner (clear of its text) in a
// picture of its white parent.
QColor coloreMostrato(QWidget &padre, const QLabel &l)
{
    return padre.grab().toImage().pixelColor(l.geometry().topLeft() + QPoint(2, 2));
}
} // namespace

// A background colour shows whether the label was made transparent or filled;
// a text colour alone leaves a transparent label showing its parent.
TEST(EtichettaCliccabile, IlColoreDiSfondoSiVede)
{
    const QColor bianco(255, 255, 255), rosso(255, 0, 0), verde(0, 160, 0);
    struct Caso {
        Fondo fondo;
        QColor sfondo;
        QColor atteso;
    };
    for (const Caso &c :
         {Caso{Fondo::Trasparente, rosso, rosso}, Caso{Fondo::Pieno, rosso, rosso}, Caso{Fondo::Trasparente, QColor(), bianco}}) {
        SCOPED_TRACE(c.fondo == Fondo::Pieno ? "pieno" : "trasparente");
        QWidget padre;
        padre.setAutoFillBackground(true);
        QPalette p = padre.palette();
        p.setColor(QPalette::Window, bianco);
        padre.setPalette(p);
        padre.resize(100, 60);
        auto *l = new EtichettaCliccabile(QStringLiteral("x"), &padre, c.fondo);
        l->setGeometry(20, 10, 60, 40);
        l->colora(c.sfondo, verde);
        EXPECT_EQ(coloreMostrato(padre, *l).name(), c.atteso.name());
        // A later text colour alone keeps the background.
        l->colora(QColor(), Qt::black);
        EXPECT_EQ(coloreMostrato(padre, *l).name(), c.atteso.name());
    }
}

// A clickable label's name for a screen reader: its accessible name, its
// caption as shown, or the tooltip of its picture; a label showing nothing
// is no button. A disabled one is not pressed.
TEST(EtichettaCliccabile, NomePerUnLettoreDiSchermo)
{
    struct Caso {
        QString testo, suggerimento, nome;
        bool figura;
        QAccessible::Role ruolo;
        QString atteso;
    } casi[] = {
        {QStringLiteral(" 12 "), {}, {}, false, QAccessible::Button, QStringLiteral("12")},
        {QStringLiteral("&Anno iniziale: R&&D"), {}, {}, false, QAccessible::Button, QStringLiteral("Anno iniziale: R&D")},
        {{}, QStringLiteral("Frequenze e ritardi"), {}, true, QAccessible::Button, QStringLiteral("Frequenze e ritardi")},
        {QStringLiteral("0"), QStringLiteral("suggerimento"), QStringLiteral("Numero 5"), false, QAccessible::Button,
         QStringLiteral("Numero 5")},
        {{}, {}, {}, false, QAccessible::StaticText, {}},
    };
    for (const Caso &c : casi) {
        EtichettaCliccabile e(c.testo);
        e.setToolTip(c.suggerimento);
        e.setAccessibleName(c.nome);
        if (c.figura) {
            QPixmap p(8, 8);
            p.fill(Qt::red);
            e.setPixmap(p);
        }
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(&e);
        EXPECT_EQ(i->text(QAccessible::Name), c.atteso) << c.testo.toStdString();
        EXPECT_EQ(i->role(), c.ruolo) << c.testo.toStdString();
    }
    EtichettaCliccabile spenta(QStringLiteral("3"));
    int clic = 0;
    QObject::connect(&spenta, &EtichettaCliccabile::clicked, [&clic] { ++clic; });
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(&spenta);
    i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    spenta.setEnabled(false);
    i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clic, 1);
}

// The focus highlight gives a box back the colour its window fixed for it,
// not the one it had when the focus came: a box marked red in between turns
// its own colour once the user has been in it.
TEST(EvidenziaFocus, AllUscitaIlColoreDellaCasella)
{
    QWidget finestra;
    auto *propria = new QLineEdit(&finestra);
    auto *fissata = new QLineEdit(&finestra);
    auto *altra = new QLineEdit(&finestra);
    new QHBoxLayout(&finestra);
    for (QLineEdit *c : {propria, fissata, altra})
        finestra.layout()->addWidget(c);
    const QColor bianco = propria->palette().color(QPalette::Base), argento(192, 192, 192), rosso(255, 0, 0);
    EvidenziaFocus(propria);
    EvidenziaFocus(fissata, QColor(255, 255, 0), argento);
    EXPECT_EQ(fissata->palette().color(QPalette::Base), argento);
    finestra.show();
    finestra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    altra->setFocus();
    for (const auto &[casella, normale] : {std::pair{propria, bianco}, std::pair{fissata, argento}}) {
        QPalette p = casella->palette();
        p.setColor(QPalette::Base, rosso);
        casella->setPalette(p);
        casella->setFocus();
        EXPECT_EQ(casella->palette().color(QPalette::Base), QColor(255, 255, 0));
        altra->setFocus();
        EXPECT_EQ(casella->palette().color(QPalette::Base), normale);
    }
}

TEST(SelettoreRuota, UnaRuotaAllaVolta)
{
    SelettoreRuota senzaTutte(false);
    EXPECT_EQ(senzaTutte.pulsante(RuotaTutte), nullptr);
    EXPECT_EQ(senzaTutte.pulsante(RuotaNazionale)->text(), "NAZIONALE");

    SelettoreRuota s(true);
    std::vector<int> scelte;
    QObject::connect(&s, &SelettoreRuota::ruotaScelta, [&](int r) { scelte.push_back(r); });
    EXPECT_EQ(s.ruota(), 0);
    QTest::mouseClick(s.pulsante(8), Qt::LeftButton);
    QTest::mouseClick(s.pulsante(RuotaTutte), Qt::LeftButton);
    EXPECT_EQ(scelte, (std::vector<int>{8, RuotaTutte}));
    EXPECT_EQ(s.ruota(), RuotaTutte);
    EXPECT_FALSE(s.pulsante(8)->isChecked());
    EXPECT_EQ(s.pulsante(RuotaTutte)->text(), "TUTTE");
    s.impostaRuota(1);
    EXPECT_EQ(s.ruota(), 1);
}

TEST(EsecuzioneLunga, FuoriDalThreadConGuardiaEAvanzamento)
{
    EsecuzioneLunga e;
    PannelloAvanzamento pannello(QStringLiteral("Calcolo:"));
    pannello.segui(e);
    QSemaphore via; // the work waits for it, so the test decides when it ends
    const QThread *interfaccia = QThread::currentThread();
    const QThread *lavoratore = nullptr;
    const QThread *consegna = nullptr;
    int risultato = 0;

    ASSERT_TRUE(e.avvia<int>(
        [&](Avanzamento &a) {
            lavoratore = QThread::currentThread();
            via.acquire();
            for (int i = 1; i <= 1000; ++i)
                a.imposta(i, 1000);
            return 42;
        },
        [&](int r) {
            consegna = QThread::currentThread();
            risultato = r;
        }));
    EXPECT_TRUE(e.inCorso());

    // A second run, and the close of the window, are refused meanwhile.
    bool secondaPartita = false;
    EXPECT_FALSE(e.avvia<int>(
        [&](Avanzamento &) {
            secondaPartita = true;
            return 0;
        },
        {}));
    QCloseEvent chiusura;
    EXPECT_TRUE(e.rifiutaChiusura(&chiusura));
    EXPECT_FALSE(chiusura.isAccepted());

    via.release();
    e.attendi();
    EXPECT_FALSE(e.inCorso());
    EXPECT_FALSE(secondaPartita);
    EXPECT_EQ(risultato, 42);
    EXPECT_NE(lavoratore, interfaccia);
    EXPECT_EQ(consegna, interfaccia);
    // The last figures always reach the panel.
    EXPECT_EQ(pannello.conteggio()->text(), "1000 / 1000");
    QCloseEvent dopo;
    EXPECT_FALSE(e.rifiutaChiusura(&dopo));

    // Once it has ended, another run may start.
    EXPECT_TRUE(e.avvia<int>([](Avanzamento &) { return 7; }, [&](int r) { risultato = r; }));
    e.attendi();
    EXPECT_EQ(risultato, 7);
}
