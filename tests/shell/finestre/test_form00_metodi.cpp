// The main window's methods menu and toolbar open the eleven method windows,
// each with its caption and its combos' texts; the methods with an engine
// open their own window with ESEGUI LA RICERCA enabled.

#include "core/Metodi.h"
#include "methods/common/finestre/FinestraMetodo.h"
#include "methods/determinata_diabolica/finestre/Form74.h"
#include "methods/ombra/finestre/Form70.h"
#include "methods/ombra_ciclica/finestre/Form73.h"
#include "shell/ProgrammaProva.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace karvel;
using namespace karvel::test;

namespace
{

// The program with the methods' disclaimer already accepted, and its main window.
class Form00Metodi : public ::testing::Test
{
protected:
    // Static so that it can run inside f's initializer: it writes the disclaimer record (i[7] = 1)
    // into the program's settings and returns the same program, so the call can be chained to
    // t.cartella().
    static const ProgrammaProva &accettaDisclaimer(const ProgrammaProva &programma)
    {
        RecordOpzioni accettato;
        accettato.i[7] = 1;
        programma.impostazioni().scrivi(Impostazioni::AccettazioneDisclaimer, accettato);
        return programma;
    }
    // p must stay declared above f: members are initialized in declaration order, so f's
    // initializer finds p built and the disclaimer record written before Form00 is constructed on
    // that folder.
    ProgrammaProva p;
    Form00 f{accettaDisclaimer(p).t.cartella()};
};

} // namespace

TEST_F(Form00Metodi, OgniVoceApreLaSuaFinestra)
{
    for (const DescrizioneMetodo &m : tabellaMetodi()) {
        SCOPED_TRACE(m.nomeForm.toStdString());
        struct Aperta {
            QString caption, classe, mesi, colpi;
            bool esegui = false;
        } aperta;
        // The callback is handed the dialog that opens and returns Accepted to close it; it copies
        // out what the checks need, since the dialog is gone once trigger() returns.
        Risponditore r({}, [&aperta](QDialog &d) {
            aperta.caption = d.windowTitle();
            aperta.classe = d.objectName();
            if (auto *mf = qobject_cast<FinestraMetodo *>(&d)) {
                // A window without a months or shots combo gives an empty string, so the table's
                // initial text for that combo must then be empty too.
                aperta.mesi = mf->comboMesi() ? mf->comboMesi()->currentText() : QString();
                aperta.colpi = mf->comboColpi() ? mf->comboColpi()->currentText() : QString();
                aperta.esegui = mf->Command1()->isEnabled();
            }
            return QDialog::Accepted;
        });
        // The item is found by its name built from the table's menu index; the ASSERTs stop this
        // test at the first missing or disabled item.
        QAction *voce = f.voce(QStringLiteral("mnuMet(%1)").arg(m.indiceMenu));
        ASSERT_NE(voce, nullptr);
        ASSERT_TRUE(voce->isEnabled());
        voce->trigger();
        EXPECT_EQ(aperta.caption, m.caption);
        EXPECT_EQ(aperta.classe, m.nomeForm);
        EXPECT_EQ(aperta.mesi, m.mesi.testoIniziale);
        EXPECT_EQ(aperta.colpi, m.colpi.testoIniziale);
        // The toolbar button opens the same window.
        aperta = {};
        f.CmdBarraMetodi(m.indiceMenu)->click();
        EXPECT_EQ(aperta.caption, m.caption);
    }
}

TEST_F(Form00Metodi, OmbraApreForm70)
{
    bool ombra = false;
    bool esegui = false;
    // The flags change only when a Form70 opens, so any other class leaves ombra false and fails
    // the test.
    Risponditore r({}, [&](QDialog &d) {
        if (auto *o = qobject_cast<Form70 *>(&d)) {
            ombra = true;
            esegui = o->Command1()->isEnabled();
        }
        return QDialog::Accepted;
    });
    f.voce(QStringLiteral("mnuMet(0)"))->trigger();
    EXPECT_TRUE(ombra);
    EXPECT_TRUE(esegui);
}

TEST_F(Form00Metodi, CiclicaEDiabolicaConIlLoroMotore)
{
    bool ciclica = false, diabolica = false;
    // Each flag is set only by its own class, so both ending true shows that the two items
    // together opened a Form73 and a Form74 with ESEGUI enabled.
    Risponditore r({}, [&](QDialog &d) {
        if (auto *w = qobject_cast<Form73 *>(&d))
            ciclica = w->Command1()->isEnabled();
        if (auto *w = qobject_cast<Form74 *>(&d))
            diabolica = w->Command1()->isEnabled();
        return QDialog::Accepted;
    });
    f.voce(QStringLiteral("mnuMet(2)"))->trigger();
    f.voce(QStringLiteral("mnuMet(3)"))->trigger();
    EXPECT_TRUE(ciclica);
    EXPECT_TRUE(diabolica);
}
