// The main window's methods menu and toolbar open the eleven method windows,
// each with its caption and its combos' texts.

#include "methods/common/finestre/FinestraMetodo.h"
#include "methods/common/motore/Metodi.h"
#include "shell/ProgrammaProva.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace karvel;
using namespace karvel::test;

TEST(Form00Metodi, OgniVoceApreLaSuaFinestra)
{
    ProgrammaProva p;
    RecordOpzioni accettato;
    accettato.i[7] = 1;
    p.impostazioni().scrivi(Impostazioni::AccettazioneDisclaimer, accettato);
    Form00 f(p.t.cartella());
    for (const DescrizioneMetodo &m : tabellaMetodi()) {
        SCOPED_TRACE(m.nomeForm.toStdString());
        struct Aperta {
            QString caption, classe, mesi, colpi;
            bool esegui = false;
        } aperta;
        Risponditore r({}, [&aperta](QDialog &d) {
            aperta.caption = d.windowTitle();
            aperta.classe = d.objectName();
            if (auto *mf = qobject_cast<FinestraMetodo *>(&d)) {
                aperta.mesi = mf->comboMesi() ? mf->comboMesi()->currentText() : QString();
                aperta.colpi = mf->comboColpi() ? mf->comboColpi()->currentText() : QString();
                aperta.esegui = mf->Command1()->isEnabled();
            }
            return QDialog::Accepted;
        });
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
