/*
 * Checks the windows that show and edit the numbers noted in the appunti files: Form95 over the
 * single record of FileAppunti, Form96 over the twelve records of FileAppuntiRuote, and the clear
 * commands of PulsantiAppunti. Each test works in its own CartellaTemporanea. It seeds records
 * through scriviAppunti, scriviAppuntiRuote or Impostazioni, drives the window with clic or
 * through a Risponditore that answers the modal dialog, then reads the files back. The settings
 * records EsitoAppunti and RuotaAppunti carry which button closed Form95 and which wheel Form96
 * shows.
 */
#include "core/Appunti.h"
#include "core/Impostazioni.h"
#include "shell/ProgrammaProva.h"
#include "support/UtenteFinto.h"
#include "widgets/EtichettaCliccabile.h"
#include "widgets/Form95.h"
#include "widgets/Form96.h"
#include "widgets/PulsantiAppunti.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace karvel;
using karvel::test::CartellaTemporanea;
using karvel::test::Risponditore;

namespace
{
using test::clic;

// Field i[0] of EsitoAppunti holds the index of the Form95 button that closed the window (0 or 1),
// or whatever was written before when no button closed it.
int esitoAppunti(const CartellaTemporanea &t)
{
    return Impostazioni(t.cartella()).leggi(Impostazioni::EsitoAppunti).i[0];
}

// Giallo is the background of a noted tile or of the chosen wheel; GrigioChiaroQ is the background
// of a wheel label that is not chosen.
const QColor Giallo(255, 255, 0);
const QColor GrigioChiaroQ(224, 224, 224);
} // namespace

// With no notes file, no tile starts noted and the counter reads " 0" with a leading blank.
// Pressing Command1(0) creates the file as one all-zero record of 182 bytes and stores 0 as the
// outcome.
TEST(Form95, SenzaFileNovantaTessereSpenteEFineLoCrea)
{
    CartellaTemporanea t;
    Form95 f(t.cartella());
    EXPECT_EQ(f.windowTitle(), "Visualizza appunti");
    EXPECT_EQ(f.conteggio(), 0);
    EXPECT_EQ(f.Label3()->text(), " 0");
    EXPECT_EQ(f.Label1(7)->text(), " 7");
    EXPECT_NE(f.Label1(7)->sfondo(), Giallo);
    clic(f.Command1(0));
    EXPECT_EQ(t.leggi(FileAppunti), QByteArray(182, '\0'));
    EXPECT_EQ(esitoAppunti(t), 0);
}

// Runs once per button. The outcome is seeded with the other button's index (1 - pulsante), so
// reading back pulsante proves that the click wrote it.
TEST(Form95, SelezioneSalvataDaEntrambiIPulsanti)
{
    struct Caso {
        int pulsante;
    };
    for (const Caso caso : {Caso{0}, Caso{1}}) {
        CartellaTemporanea t;
        RecordOpzioni r95;
        r95.i[0] = static_cast<int16_t>(1 - caso.pulsante);
        r95.i[5] = 42; // other fields of the record are kept
        ASSERT_TRUE(Impostazioni(t.cartella()).scrivi(Impostazioni::EsitoAppunti, r95));
        RecordAppunti prima;
        prima.elemento[0] = 9;  // not a number: kept as read
        prima.elemento[45] = 2; // not 1: not noted, saved as 0
        prima.nota(80, true);
        ASSERT_TRUE(scriviAppunti(t.cartella(), prima));

        Form95 f(t.cartella());
        // On loading, only 80 counts as noted, because element 45 held 2 rather than 1.
        EXPECT_FALSE(f.selezionato(45));
        EXPECT_TRUE(f.selezionato(80));
        EXPECT_EQ(f.Label1(80)->sfondo(), Giallo);
        EXPECT_EQ(f.conteggio(), 1);
        // Each click toggles a tile: 7 and 12 go on and 80 goes off, so the count goes from 1 to
        // 2.
        clic(f.Label1(7));
        clic(f.Label1(12));
        clic(f.Label1(80));
        EXPECT_EQ(f.Label3()->text(), " 2");
        EXPECT_EQ(f.Label1(7)->sfondo(), Giallo);
        EXPECT_NE(f.Label1(80)->sfondo(), Giallo);
        clic(f.Command1(caso.pulsante));

        const RecordAppunti dopo = leggiAppunti(t.cartella());
        EXPECT_EQ(dopo.numeri(), (std::vector<int>{7, 12}));
        // Element 0 comes back as 9 and element 45 as 0, and field i[5] keeps its 42, so the save
        // rewrites only the noted flags and the outcome field.
        EXPECT_EQ(dopo.elemento[0], 9);
        EXPECT_EQ(dopo.elemento[45], 0);
        const RecordOpzioni esito = Impostazioni(t.cartella()).leggi(Impostazioni::EsitoAppunti);
        EXPECT_EQ(esito.i[0], caso.pulsante);
        EXPECT_EQ(esito.i[5], 42);

        // The notes outlive the window: the next opening shows them.
        Form95 g(t.cartella());
        EXPECT_TRUE(g.selezionato(7));
        EXPECT_TRUE(g.selezionato(12));
        EXPECT_EQ(g.conteggio(), 2);
    }
}

// Closing through reject makes mostraAppunti return -1. It creates no notes file and leaves the
// seeded outcome of 1 untouched.
TEST(Form95, ChiusaSenzaPulsanteNonSalvaNulla)
{
    CartellaTemporanea t;
    RecordOpzioni r95;
    r95.i[0] = 1;
    ASSERT_TRUE(Impostazioni(t.cartella()).scrivi(Impostazioni::EsitoAppunti, r95));
    {
        Risponditore r({}, [](QDialog &d) {
            auto &f = static_cast<Form95 &>(d);
            clic(f.Label1(33));
            f.reject(); // the system's close command
            return f.result();
        });
        EXPECT_EQ(mostraAppunti(nullptr, t.cartella()), -1);
    }
    EXPECT_FALSE(t.cartella().esiste(FileAppunti));
    EXPECT_EQ(esitoAppunti(t), 1);

    // A caller recaptions the second button and reads which one closed the window.
    Risponditore r({}, [](QDialog &d) {
        auto &f = static_cast<Form95 &>(d);
        EXPECT_EQ(f.Command1(1)->text(), "INCOLLA");
        clic(f.Command1(1));
        return f.result();
    });
    // The third argument of mostraAppunti becomes the caption of Command1(1), and the return value
    // is the index of the button that closed the window.
    EXPECT_EQ(mostraAppunti(nullptr, t.cartella(), QStringLiteral("INCOLLA")), 1);
}

// CommandAppunti_Click with index 1 clears only when the question box is answered with button 0.
// Answering with button 1 leaves the record exactly as written.
TEST(PulsantiAppunti, CancellaSoloDopoConferma)
{
    CartellaTemporanea t;
    RecordAppunti r;
    r.nota(12, true);
    ASSERT_TRUE(scriviAppunti(t.cartella(), r));
    {
        Risponditore annulla({1});
        CommandAppunti_Click(nullptr, t.cartella(), 1);
        // The question box shows three lines: a blank one, the question, and another blank one.
        EXPECT_EQ(annulla.visti()[0].righe, (QStringList{"", "Cancellare tutti i numeri dagli appunti?", ""}));
    }
    EXPECT_EQ(leggiAppunti(t.cartella()), r);
    {
        Risponditore conferma({0});
        CommandAppunti_Click(nullptr, t.cartella(), 1);
    }
    EXPECT_EQ(t.leggi(FileAppunti), QByteArray(182, '\0'));

    // The per-wheel clear empties numbers 1..90 of all twelve records.
    AppuntiRuote ruote{};
    ruote[3].nota(4, true);
    ruote[11].nota(90, true);
    // Element 0 is not a number slot, so it must survive the per-wheel clear.
    ruote[11].elemento[0] = 5;
    ASSERT_TRUE(scriviAppuntiRuote(t.cartella(), ruote));
    {
        Risponditore annulla({1});
        // NCmdAppunti_Click follows the same confirmation rule on the twelve-record file.
        NCmdAppunti_Click(nullptr, t.cartella(), 1, nullptr);
    }
    EXPECT_EQ(leggiAppuntiRuote(t.cartella()), ruote);
    {
        Risponditore conferma({0});
        NCmdAppunti_Click(nullptr, t.cartella(), 1, nullptr);
    }
    const AppuntiRuote vuote = leggiAppuntiRuote(t.cartella());
    // Every record is empty of numbers, yet element 0 of record 11 still holds 5.
    for (const RecordAppunti &x : vuote)
        EXPECT_TRUE(x.vuoto());
    EXPECT_EQ(vuote[11].elemento[0], 5);
}

// mostraAppuntiRuote resets i[1] of RuotaAppunti from the seeded 5 to 0. While no wheel is chosen,
// clicking a number tile notes nothing and Label4(0) shows "0".
TEST(Form96, SenzaRuotaNienteTessereFinoAlClicSullaSigla)
{
    CartellaTemporanea t;
    RecordOpzioni r96;
    r96.i[1] = 5;
    ASSERT_TRUE(Impostazioni(t.cartella()).scrivi(Impostazioni::RuotaAppunti, r96));
    // The opener writes 0 into I1 first; the missing file is created empty.
    Risponditore r({}, [&t](QDialog &d) {
        auto &f = static_cast<Form96 &>(d);
        // The missing file is created as twelve all-zero records of 182 bytes each.
        EXPECT_EQ(t.leggi(FileAppuntiRuote), QByteArray(12 * 182, '\0'));
        EXPECT_EQ(f.ruotaMostrata(), 0);
        EXPECT_EQ(f.Label4(0)->text(), "0");
        EXPECT_EQ(f.Label5()->text(), "Cliccare sulla sigla della ruota per visualizzare i numeri messi negli appunti.");
        clic(f.Label1(10));
        EXPECT_FALSE(f.selezionato(1, 10));
        EXPECT_EQ(f.Label3()->text(), " 0");
        clic(f.Label4(0)); // does nothing
        EXPECT_EQ(f.ruotaMostrata(), 0);
        return f.result();
    });
    mostraAppuntiRuote(nullptr, t.cartella());
    // Only Form96 was opened, so no notice or other dialog came up.
    EXPECT_EQ(r.classi(), QStringList{"Form96"});
    EXPECT_EQ(Impostazioni(t.cartella()).leggi(Impostazioni::RuotaAppunti).i[1], 0);
}

// Label4(k) chooses record k-1: wheel 8 shows record 7 and wheel 12 shows record 11. Edits to one
// wheel are kept while another is shown, and APPLICA writes them all together.
TEST(Form96, SceltaDellaRuotaModificaEApplica)
{
    CartellaTemporanea t;
    AppuntiRuote ruote{};
    ruote[7].nota(33, true); // ROMA
    ruote[11].nota(1, true); // TUTTE
    ASSERT_TRUE(scriviAppuntiRuote(t.cartella(), ruote));

    {
        Form96 f(t.cartella());
        // Label4(0) echoes the chosen wheel's number, and Label3 counts that wheel's noted
        // numbers: 33, then 44, which makes 2.
        clic(f.Label4(8));
        EXPECT_EQ(f.ruotaMostrata(), 8);
        EXPECT_EQ(f.Label4(0)->text(), "8");
        EXPECT_EQ(f.Label4(8)->sfondo(), Giallo);
        EXPECT_EQ(f.Label4(1)->sfondo(), GrigioChiaroQ);
        EXPECT_EQ(f.Label3()->text(), " 1");
        EXPECT_EQ(f.Label1(33)->sfondo(), Giallo);
        clic(f.Label1(44));
        EXPECT_EQ(f.Label3()->text(), " 2");
        // Switching to wheel 12 unmarks wheel 8 and repaints the tiles from record 11, where only
        // 1 is noted.
        clic(f.Label4(12));
        EXPECT_EQ(f.Label4(8)->sfondo(), GrigioChiaroQ);
        EXPECT_NE(f.Label1(33)->sfondo(), Giallo);
        EXPECT_EQ(f.Label1(1)->sfondo(), Giallo);
        clic(f.Command1(0)); // FINE: nothing written
    }
    // FINE discards the edits, so the file still equals what was seeded.
    EXPECT_EQ(leggiAppuntiRuote(t.cartella()), ruote);

    Form96 g(t.cartella());
    clic(g.Label4(8));
    clic(g.Label1(44));
    clic(g.Label1(33));
    clic(g.Label4(1));
    clic(g.Label1(2));
    clic(g.Command1(1)); // APPLICA
    const AppuntiRuote dopo = leggiAppuntiRuote(t.cartella());
    // Wheel 8 went from {33} to {44} and wheel 1 gained 2 before APPLICA; record 11 keeps its 1.
    EXPECT_EQ(dopo[7].numeri(), (std::vector<int>{44}));
    EXPECT_EQ(dopo[0].numeri(), (std::vector<int>{2}));
    EXPECT_EQ(dopo[11].numeri(), (std::vector<int>{1}));
}
