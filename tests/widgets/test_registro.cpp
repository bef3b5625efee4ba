// The window registry: identifiers to openers, the context handed to them,
// the state kept for tests and the refusal of a window already open.

#include "support/Fixture.h"
#include "widgets/ControlloAperture.h"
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

// After the user declined the rebuild at start, the tables showed pair 1-2
// BARI with last draw "-7", frequency 32767 and delay -3. Now a window that
// reads the archive files does not open on a folder that fails the check:
// one notice, and the rebuild one click away. The rebuild itself, the
// options and the other windows that read none of those files still open.
TEST(RegistroFinestre, SuArchiviDanneggiatiUnAvvisoENessunaCifra)
{
    CartellaTemporanea t;
    t.preparaArchivio(test::archivioSintetico(30));
    RegistroFinestre r;
    impostaControlloArchivi(true); // as the main window does at start
    std::vector<Finestra> aperte;
    for (const Finestra f : {Finestra::Form30, Finestra::Form83, Finestra::Form91, Finestra::Form15})
        r.registra(f, [&aperte, f](const ContestoApertura &) { aperte.push_back(f); });
    std::vector<QStringList> avvisi;
    int risposta = 1; // "ANNULLA"
    InterceptoreTemporaneo utente([&](QDialog &d) {
        if (auto *box = qobject_cast<Form04 *>(&d)) {
            avvisi.push_back(box->righe());
            box->premi(risposta);
        }
        return 0;
    });

    // Sound: every window opens, no notice.
    EXPECT_TRUE(r.apri(Finestra::Form30, nullptr, t.cartella()));
    EXPECT_EQ(aperte, std::vector<Finestra>{Finestra::Form30});
    EXPECT_TRUE(avvisi.empty());

    // Pair statistics out of range: the pair table and the statistics do not open.
    QByteArray ambi = t.leggi(CartellaProgramma::StatisticheAmbi);
    ambi[6] = '\xff';
    ambi[7] = '\x7f';
    t.scrivi(CartellaProgramma::StatisticheAmbi, ambi);
    aperte.clear();
    r.apri(Finestra::Form30, nullptr, t.cartella());
    r.apri(Finestra::Form83, nullptr, t.cartella());
    r.apri(Finestra::Form15, nullptr, t.cartella());
    EXPECT_EQ(aperte, std::vector<Finestra>{Finestra::Form15});
    ASSERT_EQ(avvisi.size(), 2u);
    EXPECT_EQ(avvisi[0].value(0), "Gli archivi sono danneggiati:");
    EXPECT_TRUE(avvisi[0].value(1).contains(CartellaProgramma::StatisticheAmbi)) << avvisi[0].value(1).toStdString();

    // "RICOSTRUZIONE" opens the rebuild.
    risposta = 0;
    aperte.clear();
    r.apri(Finestra::Form30, nullptr, t.cartella());
    EXPECT_EQ(aperte, std::vector<Finestra>{Finestra::Form91});
    impostaControlloArchivi(false);
}
