/*
 * Drives two export windows through their buttons. Form90 writes the whole draw archive out as the
 * text archive. Form17 loads one year into a grid and exports the chosen wheels to a file under
 * Stampe. Both announce the written path in a Form04 notice and pass that path to the fake editor
 * installed on the folder. Modali intercepts every modal dialog, so the clicks run unattended, and
 * keeps what the notices and message boxes said. The checks cover file bytes and layout, widget
 * state afterwards, and that a failed write or a damaged archive leaves ARCHIVIO.TXT as it was.
 */
#include "core/FileRecord.h"
#include "maintenance/EditoreFinto.h"
#include "maintenance/SupportoAggiornamento.h"
#include "maintenance/finestre/Form17.h"
#include "maintenance/finestre/Form90.h"
#include "maintenance/motore/EsportazioneAnno.h"
#include "widgets/Form04.h"
#include "widgets/Modale.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace karvel;
using namespace karvel::test;

namespace
{

// Answers every modal window; keeps the notice lines and the message boxes' texts.
struct Modali {
    // Each Form04 notice adds one entry holding its lines in order, so the tests can compare whole
    // notices including empty lines.
    std::vector<QStringList> avvisi;
    QStringList messaggi;
    // Dialogs are answered only while this struct lives, so each test builds it before the click
    // that opens them. A QMessageBox with any icon other than Warning fails the test, and other
    // dialog kinds get 0 without being recorded.
    InterceptoreTemporaneo interceptore{[this](QDialog &d) {
        if (auto *box = qobject_cast<Form04 *>(&d)) {
            avvisi.push_back(box->righe());
            // Pressing the first button lets the export carry on past the notice.
            box->premi(0);
        } else if (auto *m = qobject_cast<QMessageBox *>(&d)) {
            messaggi << m->text();
            EXPECT_EQ(m->icon(), QMessageBox::Warning);
        }
        return 0;
    }};
};

void clicca(QAbstractButton *b)
{
    QTest::mouseClick(b, Qt::LeftButton);
}

// Splits an exported file on CR LF. Every line ends with CR LF, so the last piece is empty; it is
// checked and then dropped. For example, "a\r\nb\r\n" splits to {a, b, ""} and returns {a, b}.
// Latin-1 maps each byte to one character, so mid() columns match byte offsets.
QStringList righeDelFile(const QByteArray &b)
{
    QStringList r = QString::fromLatin1(b).split(QStringLiteral("\r\n"));
    EXPECT_EQ(r.back(), QString());
    r.removeLast();
    return r;
}

} // namespace

TEST(FinestraForm90, EsportaLArchivioEApreLEditore)
{
    CartellaTemporanea t;
    // a[BaseNazionale] is the first NAZIONALE draw, so BaseNazionale + 4 draws include four draws
    // with all eleven wheels.
    const Estrazioni a = archivioSintetico(BaseNazionale + 4);
    ricostruisci(t, a);
    // The equality check below, with no leftover tail from these two million bytes, shows that the
    // export replaces the whole file rather than writing over its start.
    t.scrivi(CartellaProgramma::ArchivioTesto, QByteArray(2'000'000, 'x')); // an older, longer file
    EditoreFinto editore;
    editore.installa(t.cartella());

    Form90 f(t.cartella());
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_EQ(f.windowTitle(), "Creazione archivio estrazioni in formato testo");
    // Label16 appears only once an export has finished.
    EXPECT_TRUE(f.Label16()->isHidden());
    Modali modali;
    clicca(f.Command1());
    const QString percorso = t.percorso(CartellaProgramma::ArchivioTesto);
    EXPECT_EQ(t.leggi(CartellaProgramma::ArchivioTesto), testoDi(a));
    ASSERT_EQ(modali.avvisi.size(), 1u);
    EXPECT_EQ(modali.avvisi[0], (QStringList{QString(), "File correttamente esportato nella cartella:", percorso}));
    EXPECT_EQ(editore.argomenti(), QStringList{percorso});
    // Item 2 is the first draw, so the list holds two lines before the draws and three after them.
    EXPECT_EQ(f.List1()->count(), static_cast<int>(a.size()) + 5);
    EXPECT_EQ(f.List1()->item(2)->text(), QString::fromLatin1(rigaEstrazione(a[0])));
    EXPECT_FALSE(f.Label16()->isHidden());
    EXPECT_EQ(f.ProgressBar1()->value(), f.ProgressBar1()->maximum());
}

TEST(FinestraForm90, UnaScritturaFallitaNonDichiaraSuccesso)
{
    CartellaTemporanea t;
    ricostruisci(t, archivioSintetico(10));
    // With the file gone and a folder of the same name in its place, writing ARCHIVIO.TXT fails.
    QFile::remove(t.percorso(CartellaProgramma::ArchivioTesto));
    QDir(t.cartella().radice()).mkdir(CartellaProgramma::ArchivioTesto); // a folder where the file should go
    Form90 f(t.cartella());
    Modali modali;
    clicca(f.Command1());
    // A failed write brings no success notice; the warning box is the only answer.
    EXPECT_TRUE(modali.avvisi.empty());
    // Before, every failure was told as a missing permission.
    EXPECT_EQ(modali.messaggi, QStringList{"Errore di scrittura sul disco.\nARCHIVIO.TXT non è stato modificato."});
}

// An archive that lost its last bytes would have been exported over the good
// text archive, the one file the rebuild can mend it from.
TEST(FinestraForm90, ArchivioDanneggiatoNonSovrascriveIlTesto)
{
    CartellaTemporanea t;
    ricostruisci(t, archivioSintetico(40));
    const QByteArray testo = t.leggi(CartellaProgramma::ArchivioTesto);
    // Cutting 200 bytes off the draw archive leaves it out of step with the other data files.
    t.scrivi(CartellaProgramma::Archivio, t.leggi(CartellaProgramma::Archivio).chopped(200));
    Form90 f(t.cartella());
    Modali modali;
    clicca(f.Command1());
    ASSERT_EQ(modali.avvisi.size(), 1u);
    // value() gives an empty string for a missing line, so a shorter notice fails the comparison
    // instead of indexing out of range.
    EXPECT_EQ(modali.avvisi[0].value(0), "Gli archivi sono danneggiati:");
    EXPECT_EQ(modali.avvisi[0].value(2), "Esportazione non eseguita: ARCHIVIO.TXT non è stato modificato.");
    // The text archive is left byte for byte as it was.
    EXPECT_EQ(t.leggi(CartellaProgramma::ArchivioTesto), testo);
}

TEST(FinestraForm17, AperturaEScelteDelleRuote)
{
    CartellaTemporanea t;
    ricostruisci(t, estrazioniReali());
    Form17 f(t.cartella());
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_EQ(f.windowTitle(), "Esporta annate estrazioni");
    // The current entry is the newest year. With one entry per year from 1939 to 2026, the count
    // is 2026 - 1938 = 88.
    EXPECT_EQ(f.Combo1()->currentText(), "2026  7237  7370");
    EXPECT_EQ(f.Combo1()->count(), 2026 - 1938);
    // Box 0 is the all-wheels switch and boxes 1 to 11 are the wheels; all of them start checked.
    for (int b = 0; b <= 11; ++b)
        EXPECT_TRUE(f.Check1(b)->isChecked()) << b;
    // Sorting and export stay disabled until a year is loaded with Command1, as the next test
    // shows.
    EXPECT_FALSE(f.Command3(0)->isEnabled());
    EXPECT_FALSE(f.Command3(1)->isEnabled());
    EXPECT_FALSE(f.Command4()->isEnabled());
    // Column 0 holds the draw heading, so wheel b sits in column b, and column 11 is NAZIONALE.
    EXPECT_EQ(f.MSFlexGrid1()->horizontalHeaderItem(11)->text(), "NAZIONALE");

    // "Tutte le ruote + Nazionale" inverts every wheel box.
    clicca(f.Check1(0));
    for (int b = 0; b <= 11; ++b)
        EXPECT_FALSE(f.Check1(b)->isChecked()) << b;
    clicca(f.Check1(1));
    clicca(f.Check1(2));
    // Box 0 inverts every wheel box and ends checked. With 1 and 2 on and the rest off, this click
    // leaves 1 and 2 off and 3 to 11 on.
    clicca(f.Check1(0));
    for (int b = 1; b <= 11; ++b)
        EXPECT_EQ(f.Check1(b)->isChecked(), b > 2) << b;
    EXPECT_TRUE(f.Check1(0)->isChecked());
}

TEST(FinestraForm17, EsportazioneDel2025)
{
    CartellaTemporanea t;
    ricostruisci(t, estrazioniReali());
    EditoreFinto editore;
    editore.installa(t.cartella());
    Form17 f(t.cartella());
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // MatchStartsWith picks the entry by its leading year.
    f.Combo1()->setCurrentIndex(f.Combo1()->findText("2025", Qt::MatchStartsWith));
    // Only BARI, NAPOLI and VENEZIA.
    clicca(f.Check1(0));
    for (int b : {1, 6, 10})
        clicca(f.Check1(b));
    // Command1 loads the chosen year into the grid and writes the temporary year file that
    // Command2 removes at the end.
    clicca(f.Command1());
    EXPECT_TRUE(t.cartella().esiste(FileAnnataTemporaneo));
    const auto anni = decodificaTutti<RecordAnno>(t.leggi(CartellaProgramma::IndiceAnni));
    // Year records are counted from 1, hence the -1. primo and ultimo are the year's first and
    // last historical numbers, which gives n draws.
    const RecordAnno &anno = anni[static_cast<std::size_t>(recordAnno(2025) - 1)];
    const int n = anno.ultimo - anno.primo + 1;
    EXPECT_EQ(f.MSFlexGrid1()->rowCount(), n);
    EXPECT_TRUE(f.Command4()->isEnabled());

    Modali modali;
    clicca(f.Command4());
    const QString percorso = t.cartella().radice() + "/Stampe/Estrazioni 2025.Txt";
    ASSERT_EQ(modali.avvisi.size(), 1u);
    EXPECT_EQ(modali.avvisi[0], (QStringList{QString(), "File correttamente esportato nella cartella:", percorso}));
    EXPECT_EQ(editore.argomenti(), QStringList{percorso});

    const QStringList righe = righeDelFile(t.leggi("Stampe/Estrazioni 2025.Txt"));
    ASSERT_EQ(righe.size(), n + 5);
    for (int k = 0; k < righe.size() - 1; ++k)
        EXPECT_EQ(righe[k].size(), LunghezzaRigaTabellaRuote) << k;
    // Chosen wheels are packed to the left in wheel order, one 16-character column each after the
    // 16-character heading column. BARI starts at 16, NAPOLI at 32 and VENEZIA at 48, and the
    // eight unchosen columns from 64 are blank.
    EXPECT_EQ(righe[1].mid(16, 9), "BARI     ");
    EXPECT_EQ(righe[1].mid(32, 9), "NAPOLI   ");
    EXPECT_EQ(righe[1].mid(48, 9), "VENEZIA  ");
    EXPECT_EQ(righe[1].mid(64), QStringLiteral("               |").repeated(8));
    EXPECT_EQ(righe.back(), rigaVersione() + " 2026");
    const RecordEstrazione &primo = estrazioniReali()[static_cast<std::size_t>(anno.primo - 1)];
    EXPECT_EQ(righe[3].mid(1, 14), QString::fromLatin1(testaAnnata(primo)));
    // Each cell is a space, the 14 characters of cellaAnnata, and a bar.
    EXPECT_EQ(righe[3].mid(16, 16), " " + QString::fromLatin1(cellaAnnata(primo, 1)) + "|");
    EXPECT_EQ(righe[3].mid(32, 16), " " + QString::fromLatin1(cellaAnnata(primo, 6)) + "|");
    EXPECT_EQ(righe[3].mid(48, 16), " " + QString::fromLatin1(cellaAnnata(primo, 10)) + "|");
    EXPECT_EQ(righe[3].mid(64), QStringLiteral("               |").repeated(8));

    // Descending order puts the year's last draw on top; an export of an older
    // year is named after the year the list shows, with the grid as it is.
    clicca(f.Command3(1));
    const RecordEstrazione &ultimo = estrazioniReali()[static_cast<std::size_t>(anno.ultimo - 1)];
    EXPECT_EQ(f.MSFlexGrid1()->item(0, 0)->text(), QString::fromLatin1(testaAnnata(ultimo)));
    // Changing the year without pressing Command1 leaves the 2025 grid loaded; only the file name
    // follows the list.
    f.Combo1()->setCurrentIndex(f.Combo1()->findText("1939", Qt::MatchStartsWith));
    clicca(f.Command4());
    const QStringList vecchio = righeDelFile(t.leggi("Stampe/Estrazioni 1939.Txt"));
    ASSERT_EQ(vecchio.size(), n + 5);
    EXPECT_EQ(vecchio[3].mid(1, 14), QString::fromLatin1(testaAnnata(ultimo)));
    // The first row of the descending export equals the last row of the ascending one.
    EXPECT_EQ(vecchio[3], righe[n + 2]);
    EXPECT_EQ(vecchio.back(), rigaVersione() + " 2026");

    clicca(f.Command2());
    // Command2 removes the temporary year file.
    EXPECT_FALSE(t.cartella().esiste(FileAnnataTemporaneo));
}
