// The windows on a folder made from the real archive. With KARVEL_SCHERMATE
// set to a folder, each window is also saved there as a picture.

#include "core/ArchivioTesto.h"
#include "statistics/finestre/Form80.h"
#include "statistics/finestre/Form82.h"
#include "statistics/finestre/Form89.h"
#include "statistics/finestre/SelettorePeriodo.h"
#include "support/SupportoFinestre.h"
#include "widgets/Controlli.h"

#include "support/Schermata.h"
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace karvel;
using namespace karvel::test;

namespace
{

// Reads the real archive text, stops the test if it does not parse, and writes the draws into a
// temporary program folder for the windows.
class FinestreArchivioReale : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const LetturaArchivioTesto l = leggiArchivioTesto(archivioReale());
        ASSERT_TRUE(l.ok());
        archivio = l.archivio;
        preparaCartella(t, archivio);
    }
    CartellaTemporanea t;
    Estrazioni archivio;
};

TEST_F(FinestreArchivioReale, ParametriEAnalisiSuTuttoLArchivio)
{
    UtenteFinto utente;
    // Form80 opens Form82 as a dialog, and this callback drives its three pages. Any other dialog
    // gets 0.
    utente.altre = [this](QDialog &d) {
        auto *f = qobject_cast<Form82 *>(&d);
        if (!f)
            return 0;
        // Sized and shown so the widgets have geometry for the clicks, the visibility checks and
        // the picture.
        f->resize(f->sizeHint());
        f->show();
        QTest::mouseClick(f->Command3(0), Qt::LeftButton);
        // Whole archive on TUTTE: no notice of a shorter period.
        EXPECT_FALSE(f->Image2()->isVisible());
        // The count label shows the whole archive size.
        EXPECT_EQ(f->Label1(18)->text(), QString::number(archivio.size()));
        schermata(*f, QStringLiteral("form82_pagina0"));
        clicca(f->Option2(1));
        // Option2(1) sorts by frequency, so row 1 never has less than row 2.
        EXPECT_GE(f->tabella().riga(1).frequenza, f->tabella().riga(2).frequenza);
        f->mostraPagina(1);
        QTest::mouseClick(f->Command4(), Qt::LeftButton);
        schermata(*f, QStringLiteral("form82_pagina1"));
        f->mostraPagina(2);
        // On page 2, number 23 is typed and left, then the summary is run, then the list for wheel
        // 6.
        scriviELascia(f->Combo1(), QStringLiteral("23"));
        QTest::mouseClick(f->Command7(0), Qt::LeftButton);
        QTest::mouseClick(f->Command6(6), Qt::LeftButton);
        schermata(*f, QStringLiteral("form82_pagina2"));
        return 0;
    };
    Form80 f(t.cartella());
    f.resize(f.sizeHint());
    f.show();
    // The period selector starts on the whole archive and shows the date of the last draw.
    EXPECT_EQ(f.selettore()->conteggio(), static_cast<int>(archivio.size()));
    EXPECT_EQ(f.selettore()->LabelAggiornato(1)->text(), QString::fromLatin1(archivio.back().data));
    schermata(f, QStringLiteral("form80"));
    // The panel is opened only for its picture, then left.
    f.apriPannello();
    schermata(f, QStringLiteral("form80_pannello"));
    f.indietro();
    // Command5(0) runs the analysis, whose window the callback above handles.
    QTest::mouseClick(f.Command5(0), Qt::LeftButton);
    EXPECT_EQ(utente.classi(), QStringList{"karvel::Form82"});
}

TEST_F(FinestreArchivioReale, SincroniDiUnNumero)
{
    // Record 89 asks for number 23 on wheel 6 over the whole archive; slot 6 carries the number,
    // as in the Form82 hand-off test.
    scriviRecordOpzioni(t, 89, {6, 1, static_cast<int16_t>(archivio.size()), 13, 0, 0, 23, 1});
    Form89 f(t.cartella());
    f.resize(f.sizeHint());
    f.show();
    EXPECT_EQ(f.tabella().riga(1).numero, 23); // the capogioco comes with itself every time
    schermata(f, QStringLiteral("form89"));
}

} // namespace
