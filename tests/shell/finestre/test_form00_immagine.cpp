// The main window as the user sees it after the start-up: nothing cut or
// hidden behind something else. With KARVEL_SCREENSHOT_DIR set, its picture
// is saved there as Form00.png (scripts/screenshot.sh --offscreen).

#include "shell/ProgrammaProva.h"
#include "shell/ServerHttpProva.h"
#include "shell/motore/FileVersione.h"

#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace karvel;
using namespace karvel::test;

namespace
{

// The rectangle of `w` in the coordinates of `finestra`.
QRect rettangolo(const QWidget *w, const QWidget *finestra)
{
    return QRect(w->mapTo(finestra, QPoint(0, 0)), w->size());
}

} // namespace

TEST(Form00Immagine, FinestraPrincipaleCompleta)
{
    ServerHttpProva server;
    ProgrammaProva p(400);
    server.offri("/downloads/Karvel02.Dat", p.copia(0));
    const RecordVersione versione = codificaVersione(numeroVersione(versioneProgramma()), "https://example.org/k.zip", 0);
    QByteArray file(RecordVersione::Lunghezza, '\0');
    versione.scrivi(file.data());
    server.offri("/downloads/ZQKOMA00.Dat", file);
    p.server(server.indirizzo());

    Form00 f(p.t.cartella());
    limitiBrevi(f);
    ASSERT_TRUE(f.caricamento());
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));

    const QRect area = rettangolo(f.centralWidget(), &f);
    // The toolbar panel holds all its buttons and fits above the status bar.
    const QRect barra = rettangolo(f.Picture5(), &f);
    EXPECT_TRUE(area.contains(barra));
    for (int i = 0; i < 16; ++i)
        EXPECT_TRUE(barra.contains(rettangolo(f.CmdBarra(i), &f))) << i;
    for (int k = 0; k <= 12; ++k) {
        if (f.CmdBarraMetodi(k)->isVisible()) {
            EXPECT_TRUE(barra.contains(rettangolo(f.CmdBarraMetodi(k), &f))) << k;
        }
    }
    // Large buttons side by side, each caption whole.
    for (int i : {0, 2, 3}) {
        EXPECT_TRUE(area.contains(rettangolo(f.CmdBar1(i), &f))) << i;
        EXPECT_GE(f.CmdBar1(i)->width(), f.CmdBar1(i)->sizeHint().width()) << i;
    }
    EXPECT_LT(rettangolo(f.CmdBar1(0), &f).right(), rettangolo(f.CmdBar1(2), &f).left());
    EXPECT_LT(rettangolo(f.CmdBar1(2), &f).right(), rettangolo(f.CmdBar1(3), &f).left());
    EXPECT_LT(rettangolo(f.CmdBar1(0), &f).bottom(), barra.top());
    // The link pictures do not cover the toolbar.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(area.contains(rettangolo(f.Image3(i), &f))) << i;
        EXPECT_FALSE(rettangolo(f.Image3(i), &f).intersects(barra)) << i;
    }
    // Both panels show their text in full.
    for (int i = 1; i <= 2; ++i) {
        EXPECT_TRUE(f.pannello(i)->isVisible());
        const QFontMetrics fm(f.statusBar()->font());
        EXPECT_LE(fm.horizontalAdvance(f.testoPannello(i)), f.pannello(i)->contentsRect().width()) << i;
    }
    EXPECT_EQ(f.testoPannello(1), "Connessione internet: ON-LINE");
    EXPECT_EQ(f.testoPannello(2), "Nessun aggiornamento del programma disponibile.");

    const QPixmap immagine = f.grab();
    EXPECT_EQ(immagine.size(), f.size());
    const QString cartella = qEnvironmentVariable("KARVEL_SCREENSHOT_DIR");
    if (!cartella.isEmpty()) {
        EXPECT_TRUE(immagine.save(cartella + QStringLiteral("/Form00.png")));
    }
}
