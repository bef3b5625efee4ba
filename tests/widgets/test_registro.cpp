// The window registry: identifiers to openers, the context handed to them,
// the state kept for tests and the refusal of a window already open.

#include "support/Fixture.h"
#include "widgets/Form04.h"
#include "widgets/Modale.h"
#include "widgets/RegistroFinestre.h"

#include <QDialog>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <vector>

using namespace karvel;
using karvel::test::CartellaTemporanea;

TEST(RegistroFinestre, AperturaContestoEStatoPredefinito)
{
    CartellaTemporanea t;
    RegistroFinestre r;
    QSignalSpy cambi(&r, &RegistroFinestre::cambiato);
    QWidget genitore;
    std::vector<int> modi;
    int archivioCambiato = 0;

    EXPECT_FALSE(r.apri(Finestra::Form02, &genitore, t.cartella())); // nothing registered
    r.registra(Finestra::Form02, [&](const ContestoApertura &c) {
        EXPECT_EQ(c.genitore, &genitore);
        EXPECT_EQ(c.cartella.percorso(QStringLiteral("x")), t.cartella().percorso(QStringLiteral("x")));
        modi.push_back(c.modo);
        c.archivioCambiato();
    });
    EXPECT_TRUE(r.disponibile(Finestra::Form02));
    EXPECT_FALSE(r.disponibile(Finestra::Form03));

    // A plain opening: mode 0 and the context's callbacks do nothing.
    EXPECT_TRUE(r.apri(Finestra::Form02, &genitore, t.cartella()));
    ContestoApertura c{&genitore, t.cartella()};
    c.modo = 2;
    c.archivioCambiato = [&] { ++archivioCambiato; };
    EXPECT_TRUE(r.apri(Finestra::Form02, c));
    EXPECT_EQ(modi, (std::vector<int>{0, 2}));
    EXPECT_EQ(archivioCambiato, 1);

    // Tests change the registry and come back to the start-up state.
    r.fissaPredefinite();
    r.registra(Finestra::Form02, {});
    r.registra(Finestra::Form03, [](const ContestoApertura &) {});
    EXPECT_FALSE(r.disponibile(Finestra::Form02));
    r.ripristinaPredefinite();
    EXPECT_TRUE(r.disponibile(Finestra::Form02));
    EXPECT_FALSE(r.disponibile(Finestra::Form03));
    EXPECT_EQ(cambi.count(), 4); // every change is told, so the commands follow
}

TEST(RegistroFinestre, ScorciatoiaNonRiapreUnaFinestraGiaAperta)
{
    CartellaTemporanea t;
    RegistroFinestre r;
    std::vector<QStringList> avvisi;
    InterceptoreTemporaneo utente([&](QDialog &d) {
        if (auto *box = qobject_cast<Form04 *>(&d)) {
            avvisi.push_back(box->righe());
            box->premi(0);
        }
        return 0;
    });
    int aperture = 0;
    // The opener shows a QDialog: while it is open, the shortcut to the same window is refused.
    r.registra(
        Finestra::Form55,
        [&](const ContestoApertura &c) {
            ++aperture;
            QDialog aperta;
            aperta.show();
            r.apriScorciatoia(Finestra::Form55, c.genitore, c.cartella);
        },
        &QDialog::staticMetaObject);
    EXPECT_TRUE(r.apriScorciatoia(Finestra::Form55, nullptr, t.cartella()));
    EXPECT_EQ(aperture, 1);
    ASSERT_EQ(avvisi.size(), 1u);
    EXPECT_EQ(avvisi[0], (QStringList{"", "Funzione già in esecuzione...", ""}));
    EXPECT_FALSE(r.apriScorciatoia(Finestra::Form20, nullptr, t.cartella()));
}
