// The analytic board window (Form86): the build on the real archive, the
// highlights, the order and the export opened in a stand-in editor.

#include "statistics/finestre/Form86.h"
#include "support/ArchivioRealeTesto.h"
#include "support/SupportoFinestre.h"
#include "widgets/ApriInNotepad.h"

#include "support/Schermata.h"
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace karvel;
using namespace karvel::test;

namespace
{

// A stand-in text editor: a script that writes each argument it receives on a line of `uscita`.
void editoreFinto(const CartellaTemporanea &t, const QString &uscita)
{
    const QString script = t.percorso(QStringLiteral("editore finto.sh"));
    t.scrivi(QStringLiteral("editore finto.sh"),
             QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"%1.tmp\"\nmv \"%1.tmp\" \"%1\"\n")
                 .arg(uscita)
                 .toUtf8());
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    t.scrivi(FileEditore, script.toUtf8() + "\r\n");
}

QByteArray attendiFile(const QString &percorso)
{
    for (int i = 0; i < 200 && !QFile::exists(percorso); ++i)
        QTest::qWait(50);
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QColor sfondoCella(const Form86 &f, int r, int c)
{
    return f.MSFlexGrid1()->item(r, c)->background().color();
}

} // namespace

TEST(Form86Reale, CostruzioneEsportazioneEdEditore)
{
    CartellaTemporanea t;
    const Estrazioni archivio = archivioRealeLetto();
    preparaCartella(t, archivio);
    const int n = static_cast<int>(archivio.size());
    const QString uscita = t.percorso(QStringLiteral("argomenti.txt"));
    editoreFinto(t, uscita);
    UtenteFinto utente;

    Form86 f(t.cartella());
    f.show();
    EXPECT_EQ(f.Combo1()->count(), n);
    EXPECT_EQ(f.Label1(7)->text(), QString::number(n).rightJustified(5));
    EXPECT_EQ(f.Label1(6)->text(), archivio.back().dataTesto());
    EXPECT_EQ(f.storicoScelto(), n);
    EXPECT_TRUE(f.Option1(1)->isChecked());
    EXPECT_FALSE(f.Command3(0)->isEnabled());
    EXPECT_EQ(f.MSFlexGrid1()->rowCount(), 50);

    // Export before a build: nothing at all.
    clicca(f.Command4());
    EXPECT_TRUE(utente.viste.empty());
    EXPECT_FALSE(QDir(t.percorso(CartellaProgramma::Stampe)).exists());

    clicca(f.Command1());
    ASSERT_TRUE(f.costruito());
    EXPECT_EQ(f.Label2()->text(), QStringLiteral("900"));
    EXPECT_TRUE(QFile::exists(t.percorso(FileTabellone)));
    EXPECT_EQ(f.MSFlexGrid1()->rowCount(), f.righe());
    EXPECT_EQ(f.MSFlexGrid1()->item(0, 0)->text(), archivio.back().dataTesto() + QStringLiteral("   0"));
    EXPECT_EQ(f.MSFlexGrid1()->item(0, 11)->text(), QString(15, QLatin1Char(' ')));
    for (int c = 1; c <= 10; ++c)
        EXPECT_EQ(f.numeriCella(0, c), 5);

    // NAZIONALE included: 990 numbers, and its cells are filled.
    clicca(f.Option1(0));
    clicca(f.Command1());
    EXPECT_EQ(f.Label2()->text(), QStringLiteral("990"));
    EXPECT_EQ(f.numeriCella(0, 11), 5);

    // Cells with two numbers take their colour, and lose it at the second click; order keeps it.
    clicca(f.CmdTab(2));
    int conDue = -1, conUno = -1;
    for (int r = 0; r < f.righe() && (conDue < 0 || conUno < 0); ++r) {
        if (conDue < 0 && f.numeriCella(r, 1) == 2)
            conDue = r;
        if (conUno < 0 && f.numeriCella(r, 1) == 1)
            conUno = r;
    }
    ASSERT_GE(conDue, 0);
    ASSERT_GE(conUno, 0);
    EXPECT_EQ(sfondoCella(f, conDue, 1), QColor(255, 192, 255));
    EXPECT_EQ(sfondoCella(f, conUno, 1), QColor(255, 255, 192));
    clicca(f.Command3(1));
    EXPECT_EQ(f.MSFlexGrid1()->item(f.righe() - 1, 0)->text().right(4), QStringLiteral("   0"));
    EXPECT_EQ(sfondoCella(f, f.righe() - 1 - conDue, 1), QColor(255, 192, 255));
    schermata(f, QStringLiteral("Form86"));
    clicca(f.Command3(0));
    clicca(f.CmdTab(2));
    EXPECT_EQ(sfondoCella(f, conDue, 1), QColor(255, 255, 192));

    // The export: the notice, then the editor with the path as one argument.
    clicca(f.Command4());
    const QString atteso =
        t.percorso(QStringLiteral("Stampe/Tabellone analitico ") +
                   archivio.back().dataTesto().replace(QLatin1Char('/'), QLatin1Char('-')) + QStringLiteral(".Txt"));
    ASSERT_EQ(utente.viste.size(), 1u);
    EXPECT_EQ(utente.viste[0].righe, (QStringList{QString(), QStringLiteral("File correttamente esportato nella cartella:"),
                                                  QDir::toNativeSeparators(atteso)}));
    EXPECT_EQ(attendiFile(uscita), atteso.toUtf8() + "\n");

    QFile file(atteso);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> linee = file.readAll().split('\n');
    ASSERT_EQ(linee.size(), f.righe() + 6 + 1); // and the empty text after the last CR LF
    EXPECT_EQ(linee[0], "Tabellone analitico alla estrazione del " + f.Combo1()->currentText().toLatin1() + "\r");
    for (int k = 1; k <= f.righe() + 4; ++k)
        ASSERT_EQ(linee[k].size(), 193) << k;

    // FINE removes the work file.
    clicca(f.Command2());
    EXPECT_FALSE(QFile::exists(t.percorso(FileTabellone)));
}

TEST(Form86, EsportazioneCheNonRiesceLoDice)
{
    CartellaTemporanea t;
    preparaCartella(t, archivioSettimanale(30, [](int s) {
                        std::array<int, 55> v{};
                        for (int k = 0; k < 50; ++k)
                            v[static_cast<std::size_t>(k)] = (s * 5 + k) % 90 + 1;
                        return v;
                    }));
    // The editor's start is taken through the launcher seam: what was started, with which arguments.
    editoreFinto(t, t.percorso(QStringLiteral("argomenti.txt")));
    std::vector<QStringList> avvii;
    impostaAvviatoreEditore([&](const QString &, const QStringList &argomenti) {
        avvii.push_back(argomenti);
        return true;
    });
    struct Ripristino {
        ~Ripristino() { impostaAvviatoreEditore({}); }
    } ripristino;
    t.scrivi(CartellaProgramma::Stampe, "a file where the folder should be");
    UtenteFinto utente;
    Form86 f(t.cartella());
    f.show();
    // Another draw picked: its date names the file and the title.
    f.scegliEstrazione(5);
    EXPECT_EQ(f.storicoScelto(), 25);
    clicca(f.Command1());
    clicca(f.Command4());
    ASSERT_EQ(utente.viste.size(), 1u);
    EXPECT_EQ(utente.viste[0].righe[0], QStringLiteral("Impossibile esportare il tabellone nel file:"));
    EXPECT_TRUE(utente.viste[0].righe[1].endsWith(QStringLiteral("Tabellone analitico 24-06-1939.Txt")));
    // The cause of the failed call: a file where a folder should be is a plain write error.
    EXPECT_EQ(utente.viste[0].righe[2], QStringLiteral("Errore di scrittura sul disco."));
    EXPECT_TRUE(avvii.empty()); // the editor was not started

    // With the folder in place the same export succeeds.
    QFile::remove(t.percorso(CartellaProgramma::Stampe));
    clicca(f.Command4());
    ASSERT_EQ(utente.viste.size(), 2u);
    EXPECT_EQ(utente.viste[1].righe[1], QStringLiteral("File correttamente esportato nella cartella:"));
    ASSERT_EQ(avvii.size(), 1u);
    EXPECT_EQ(avvii[0], QStringList{t.percorso(QStringLiteral("Stampe/Tabellone analitico 24-06-1939.Txt"))});
}
