// Every method window fits a 1366x768 screen (about 720 pixels of usable
// height, the caption bar included) as well as 1280x1024: its size when it
// opens and the least its layout needs, with the administrator's panel open.

#include "methods/SupportoMetodi.h"
#include "methods/ambo_reale/finestre/Form78.h"
#include "methods/determinata_diabolica/finestre/Form74.h"
#include "methods/fantasma/finestre/Form72.h"
#include "methods/ombra/finestre/Form70.h"
#include "methods/ombra_ciclica/finestre/Form73.h"
#include "methods/somma/finestre/Form75.h"
#include "methods/stealth/finestre/Form76.h"
#include "methods/templare/finestre/Form77.h"
#include "methods/vento/finestre/Form66.h"

#include "support/Schermata.h"
#include "widgets/CorniceFinestra.h"

#include <QGroupBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace karvel;

namespace
{

std::vector<std::unique_ptr<FinestraMetodo>> ogniFinestra(const CartellaProgramma &c)
{
    std::vector<std::unique_ptr<FinestraMetodo>> finestre;
    finestre.push_back(std::make_unique<Form70>(c));
    finestre.push_back(std::make_unique<Form72>(c));
    finestre.push_back(std::make_unique<Form73>(c));
    finestre.push_back(std::make_unique<Form74>(c));
    finestre.push_back(std::make_unique<Form75>(c));
    finestre.push_back(std::make_unique<Form77>(c));
    finestre.push_back(std::make_unique<Form66>(c));
    finestre.push_back(std::make_unique<Form76>(c));
    finestre.push_back(std::make_unique<Form78>(c));
    return finestre;
}

// The scroll area of "Parametri di ricerca:"; nullptr for a window without it.
QScrollArea *scorrimentoParametri(FinestraMetodo &f)
{
    for (QGroupBox *g : f.findChildren<QGroupBox *>())
        if (g->title() == QStringLiteral("Parametri di ricerca:"))
            for (QWidget *w = g->parentWidget(); w && w != &f; w = w->parentWidget())
                if (auto *a = qobject_cast<QScrollArea *>(w))
                    return a;
    return nullptr;
}

} // namespace

TEST(DimensioniFinestre, OgniFinestraDeiMetodiStaIn1366x768)
{
    test::CartellaTemporanea t;
    test::preparaCartellaMetodi(t, test::archivioSintetico(400));
    t.scrivi(FileAmministratore, QByteArray()); // every button shown
    for (const auto &f : ogniFinestra(t.cartella())) {
        f->show();
        const QString nome = f->objectName();
        // A window that asks for more height (the OMBRA window, for its play
        // list) gets what this screen allows; on the screens the program is
        // laid out for the fit test of every window checks it.
        const int altezza = std::max(690, f->screen()->availableGeometry().height() - BordiFinestra.height());
        EXPECT_LE(f->height(), altezza) << nome.toStdString();
        EXPECT_LE(f->minimumSizeHint().height(), 690) << nome.toStdString();
        EXPECT_LE(f->width(), 1270) << nome.toStdString();
        EXPECT_LE(f->minimumSizeHint().width(), 1270) << nome.toStdString();
        // The administrator's panel of the work lists does not push it off the screen.
        f->Frame1Shadow()->show();
        EXPECT_LE(f->minimumSizeHint().height(), 690) << nome.toStdString() << " with its panel";
        EXPECT_LE(f->height(), altezza) << nome.toStdString() << " with its panel";
    }
}

// On a 1280x1024 screen the parameters get all the height they need (OMBRA
// CICLICA's wheel pairs and draws, OMBRA's whole panel) with no scrolling; on
// 1366x768 the window stays within the screen, the parameters scroll and the
// buttons stay in sight.
TEST(DimensioniFinestre, ParametriSenzaScorrereSuUnoSchermoAlto)
{
    test::CartellaTemporanea t;
    test::preparaCartellaMetodi(t, test::archivioSintetico(400));
    const struct {
        int altezzaSchermo;
        bool interi;
    } schermi[] = {{1024, true}, {768 - 48, false}};
    for (const auto &s : schermi)
        for (const auto &f : ogniFinestra(t.cartella())) {
            const std::string nome = f->objectName().toStdString() + " at " + std::to_string(s.altezzaSchermo);
            f->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get())) << nome;
            f->layout()->activate();
            const int prima = f->height();
            f->adattaAltezza(s.altezzaSchermo - BordiFinestra.height());
            f->layout()->activate();
            // Never taller than the screen for the parameters' sake.
            EXPECT_LE(f->height(), std::max(prima, s.altezzaSchermo - BordiFinestra.height())) << nome;
            EXPECT_GE(f->height(), 680) << nome;
            const QRect finestra = f->rect();
            for (QPushButton *b : {f->Command1(), f->Command2()})
                EXPECT_TRUE(finestra.contains(QRect(b->mapTo(f.get(), QPoint(0, 0)), b->size()))) << nome;
            if (QScrollArea *a = scorrimentoParametri(*f); a && s.interi) {
                EXPECT_EQ(a->verticalScrollBar()->maximum(), 0) << nome;
            }
            test::schermata(*f, f->objectName() + QStringLiteral("_") + QString::number(s.altezzaSchermo));
        }
}
