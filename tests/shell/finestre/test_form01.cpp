/*
 * Drives Form01, the window that adds a new draw to the archive, through real keys, clicks and
 * clipboard contents. Each test prepares a temporary program folder, either with a small made-up
 * archive written as is or with the real archive rebuilt, then writes the insertion settings
 * through impostazioni before building the window. A Risponditore records every message box that
 * opens and answers it, so the tests can check both what the window shows and what it asked. The
 * checks follow the window's order: the proposed date confirmed with Command1, the 55 boxes filled
 * by typing or by pasting and transferring with Command7, then archiving with Command3, whose
 * files are compared with a complete rebuild.
 */
#include "core/ArchivioTesto.h"
#include "core/GruppiClassici.h"
#include "maintenance/motore/RicostruzioneArchivi.h"
#include "shell/EstrazioneProva.h"
#include "shell/ProgrammaProva.h"
#include "shell/finestre/Form01.h"
#include "shell/motore/CaptionPrincipale.h"
#include "shell/motore/IncollaEstrazione.h"
#include "support/Schermata.h"

#include "support/UtenteFinto.h"
#include "widgets/Indirizzi.h"
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace karvel;
using karvel::test::archivioDi;
using karvel::test::archivioReale;
using karvel::test::CartellaTemporanea;
using karvel::test::kNumeri;
using karvel::test::numero;
using karvel::test::Risponditore;

namespace
{

// The caption of the message shown when the entered date starts a new year.
const QString kOperativo = QStringLiteral("Attenzione. Messaggio Operativo.");

// Settings: record 1 (duplicates, zeros) and record 2 (draw weekdays, 1 Sunday .. 7 Saturday).
void impostazioni(const CartellaProgramma &c, bool doppi, bool zeri, std::initializer_list<int> giorni = {3, 5, 7})
{
    // Record 1 holds the two checks as 0 or 1; record 2 keeps each weekday g at index g with value
    // g and their count in i[0]. With the default {3, 5, 7}: i[3] = 3, i[5] = 5, i[7] = 7, i[0] =
    // 3, that is Tuesday, Thursday and Saturday; an empty list leaves i[0] = 0, which the tests
    // use for manual dating.
    Impostazioni imp(c);
    RecordOpzioni r1;
    r1.i[0] = doppi;
    r1.i[1] = zeri;
    imp.scrivi(Impostazioni::ControlliInserimento, r1);
    RecordOpzioni r2;
    for (int g : giorni)
        r2.i[static_cast<std::size_t>(g)] = static_cast<int16_t>(g);
    r2.i[0] = static_cast<int16_t>(giorni.size());
    imp.scrivi(Impostazioni::DatazioneAutomatica, r2);
}

// A small archive ending on Friday 21/08/2026; the draw before it is on Thursday.
Estrazioni archivioPiccolo()
{
    // Wheel w holds w, w + 11, w + 22, w + 33, w + 44: wheel 1 is 1 12 23 34 45 and wheel 11 is 11
    // 22 33 44 55, so no wheel repeats a number.
    std::vector<test::Estrazione> e;
    for (const char *data : {"28/07/2026", "18/08/2026", "20/08/2026", "21/08/2026"}) {
        test::Estrazione x;
        x.data = QString::fromLatin1(data);
        for (int w = 1; w <= 11; ++w)
            x.ruote[w] = {w, w + 11, w + 22, w + 33, w + 44};
        e.push_back(x);
    }
    return archivioDi(e);
}

// The small archives of these tests start in 2026: their files are written
// as they are, since no road in accepts such an archive.
void preparaCartella(const CartellaTemporanea &t, const Estrazioni &a)
{
    // Both the binary archive and its text form are written, so the window finds the folder as a
    // rebuild would leave it.
    t.preparaArchivio(a);
    t.scrivi(CartellaProgramma::ArchivioTesto, scriviArchivioTesto(a, rigaVersione()));
}

// The tests that archive a draw use the real archive, which ends on the same
// Friday 21/08/2026 after a Thursday draw: a draw archived on top of a
// small made-up archive would be refused as no real draw could be.
void preparaCartellaReale(const CartellaTemporanea &t)
{
    // A failed ASSERT in this void helper only returns from the helper; the calling test goes on
    // with a folder left unprepared.
    t.preparaStatistiche();
    t.scrivi(CartellaProgramma::ArchivioTesto, archivioReale());
    ASSERT_TRUE(ricostruisciArchivi(t.cartella()).ok());
}

void mostra(Form01 &f)
{
    // Waiting until the window is active makes the later key events land on its focused widget.
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
}

QWidget *fuoco()
{
    return QApplication::focusWidget();
}

// Keys to the widget that has the focus, then the pending selection.
void tasti(const QString &testo)
{
    // The first processEvents lets a pending focus change take effect before the keys are sent to
    // whatever has the focus at that moment.
    QCoreApplication::processEvents();
    QTest::keyClicks(fuoco(), testo);
    QCoreApplication::processEvents();
}
void tasto(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::keyClick(fuoco(), k, m);
    QCoreApplication::processEvents();
}

using test::clic;

// Types the numbers of boxes da..a, each followed by Tab.
void digitaGriglia(int da = 1, int a = 55, const std::function<int(int)> &valore = numero)
{
    // Relies on Tab moving the focus to box k + 1, so it must start with the focus already on box
    // da.
    for (int k = da; k <= a; ++k) {
        tasti(QString::number(valore(k)));
        tasto(Qt::Key_Tab);
    }
}

QColor sfondo(QLineEdit *b)
{
    // Base is the role the boxes paint their background with; the colour checks compare it.
    return b->palette().color(QPalette::Base);
}
QColor testo(QLineEdit *b)
{
    return b->palette().color(QPalette::Text);
}

const QColor kBlu(0, 0, 255), kGiallo(255, 255, 0), kRosso(255, 0, 0), kGrigio(128, 128, 128);

void incolla(Form01 &f, const QString &testo)
{
    // The paste itself is set off by the click on the paste box's viewport, not by setText.
    QGuiApplication::clipboard()->setText(testo);
    clic(f.RichTextBox1()->viewport());
}

QString testoPubblicato()
{
    // Each wheel's name is padded to 12 characters and each number right-aligned in 4, so wheel
    // rows read like "   2  26  39  65  74"; the later tests rely on this spacing when they
    // replace parts of the text.
    QString s = QStringLiteral("ESTRAZIONE DEL LOTTO\nConcorso n. 101 di sabato 22/08/2026\n\n");
    for (int w = 1; w <= 11; ++w) {
        s += nomeRuota(w).leftJustified(12);
        for (int n : kNumeri[w - 1])
            s += QString::number(n).rightJustified(4);
        s += QLatin1Char('\n');
    }
    return s;
}

} // namespace

// The settings give the draw days Tuesday, Thursday and Saturday, so the day after Friday
// 21/08/2026 is proposed; before Command1 the boxes are grey, unfocusable and ignore the mouse.
TEST(Form01, ApreConLUltimaEstrazioneELaDataProposta)
{
    CartellaTemporanea t;
    preparaCartella(t, archivioPiccolo());
    impostazioni(t.cartella(), true, true);
    Form01 f(t.cartella(), {});
    EXPECT_EQ(f.windowTitle(), "Inserimento nuove estrazioni in archivio.");
    EXPECT_EQ(f.Label3(1)->text(), "4");
    EXPECT_EQ(f.Label3(3)->text(), "21/08/2026");
    EXPECT_EQ(f.Label3(5)->text(), "4");
    EXPECT_EQ(f.Label3(8)->text(), "3");
    EXPECT_EQ(f.Label5(1)->text(), "ON");
    EXPECT_EQ(f.Text2(0)->text() + "/" + f.Text2(1)->text() + "/" + f.Text2(2)->text(), "22/08/2026");
    EXPECT_FALSE(f.Command3()->isEnabled());
    EXPECT_FALSE(f.Frame3()->isVisibleTo(&f));
    EXPECT_FALSE(f.Command4()->isVisibleTo(&f));
    for (int k : {1, 28, 55}) {
        EXPECT_EQ(f.Text1(k)->focusPolicy(), Qt::NoFocus);
        EXPECT_TRUE(f.Text1(k)->testAttribute(Qt::WA_TransparentForMouseEvents));
        EXPECT_EQ(sfondo(f.Text1(k)), kGrigio);
    }

    // Manual dating: the boxes open empty, "OFF"; the FTP client when its file is there.
    impostazioni(t.cartella(), true, true, {});
    // Only the presence of this file in the folder tells the two windows apart besides the dating
    // settings: with it, Command4 is shown.
    t.scrivi(QStringLiteral("KarvelFtp.Txt"), "\"/usr/bin/ftp client\",altro\r\n");
    Form01 m(t.cartella(), {});
    EXPECT_EQ(m.Label5(1)->text(), "OFF");
    EXPECT_TRUE(m.Text2(0)->text().isEmpty() && m.Text2(1)->text().isEmpty() && m.Text2(2)->text().isEmpty());
    EXPECT_TRUE(m.Command4()->isVisibleTo(&m));
}

TEST(Form01, DataRifiutataPoiAccettata)
{
    CartellaTemporanea t;
    preparaCartella(t, archivioPiccolo());
    impostazioni(t.cartella(), true, true);
    Form01 f(t.cartella(), {});
    mostra(f);
    Risponditore r;

    // 31 April: refused, the boxes return to the proposed date.
    f.Text2(0)->setText("31");
    f.Text2(1)->setText("4");
    // 31/4 is checked as a whole date: one message with three lines, and the three boxes go back
    // to the proposed date.
    clic(f.Command1());
    ASSERT_EQ(r.visti().size(), 1u);
    EXPECT_EQ(r.visti()[0].righe, (QStringList{"La data inserita non è corretta. Controllare.", "", ""}));
    EXPECT_EQ(f.Text2(0)->text() + "/" + f.Text2(1)->text(), "22/08");
    EXPECT_EQ(fuoco(), f.Text2(0));

    // A day above 31 cannot even be typed.
    tasti("32");
    EXPECT_TRUE(f.Text2(0)->text().isEmpty());

    // Five days after the last draw: a warning once, then accepted.
    f.Text2(0)->setText("26");
    f.Text2(1)->setText("08");
    clic(f.Command1());
    EXPECT_EQ(r.visti().back().righe[1], "Sono passati più di 4 giorni dall'ultima estrazione.");
    EXPECT_TRUE(f.Command1()->isEnabled());
    clic(f.Command1());
    EXPECT_EQ(r.visti().size(), 2u);
    EXPECT_FALSE(f.Command1()->isEnabled());
    EXPECT_EQ(f.DataNuovaEstrazione(), QDate(2026, 8, 26));
    EXPECT_FALSE(f.NuovoAnno());
    // The date is frozen, the grid is reached with Tab from box 1.
    EXPECT_EQ(fuoco(), f.Text1(1));
    EXPECT_EQ(f.Label8()->text(), "1");
    for (int i = 0; i < 3; ++i) {
        // Once accepted the three date boxes turn yellow and leave the tab order, while the grid
        // boxes take Tab focus but not click focus.
        EXPECT_EQ(f.Text2(i)->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(sfondo(f.Text2(i)), kGiallo);
    }
    EXPECT_EQ(f.Text1(30)->focusPolicy(), Qt::TabFocus);
    EXPECT_FALSE(f.Command3()->isEnabled());
}

TEST(Form01, NuovoAnnoConIlMessaggioOperativo)
{
    CartellaTemporanea t;
    preparaCartella(t, archivioDi({{"28/12/2026", {{1, {1, 2, 3, 4, 5}}}}, {"30/12/2026", {{1, {6, 7, 8, 9, 10}}}}}));
    impostazioni(t.cartella(), false, false);
    Form01 f(t.cartella(), {});
    mostra(f);
    EXPECT_EQ(f.Text2(0)->text() + "/" + f.Text2(2)->text(), "31/2026"); // Wednesday -> Thursday
    Risponditore r;
    f.Text2(0)->setText("2");
    f.Text2(1)->setText("1");
    // 02/01/2027 lies past the year of the last draw, so the only message is the operative one and
    // NuovoAnno() turns true.
    f.Text2(2)->setText("2027");
    clic(f.Command1());
    ASSERT_EQ(r.visti().size(), 1u);
    EXPECT_EQ(r.visti()[0].caption, kOperativo);
    EXPECT_EQ(r.visti()[0].righe, (QStringList{"", "Si inizia l'inserimento delle estrazioni dell'anno 2027.", ""}));
    EXPECT_TRUE(f.NuovoAnno());
    EXPECT_EQ(fuoco(), f.Text1(1));
}

TEST(Form01, LaGrigliaSiDigitaSiPercorreESiSvuota)
{
    CartellaTemporanea t;
    preparaCartella(t, archivioPiccolo());
    impostazioni(t.cartella(), true, true);
    Form01 f(t.cartella(), {});
    mostra(f);
    Risponditore r;
    // Command1 with the proposed date unchanged raises no message, as visti() being empty at the
    // end confirms.
    clic(f.Command1());
    ASSERT_EQ(fuoco(), f.Text1(1));
    EXPECT_EQ(sfondo(f.Text1(1)), kGiallo);
    EXPECT_TRUE(f.Text1(1)->font().bold());

    // A number, then Tab: blue with white text, four characters right-aligned.
    tasti("7");
    tasto(Qt::Key_Tab);
    // Leaving a box pads its number to four characters on the left: 7 becomes three spaces and 7.
    EXPECT_EQ(f.Text1(1)->text(), "   7");
    EXPECT_EQ(sfondo(f.Text1(1)), kBlu);
    EXPECT_EQ(testo(f.Text1(1)), QColor(Qt::white));
    EXPECT_FALSE(f.Text1(1)->font().bold());
    EXPECT_EQ(fuoco(), f.Text1(2));
    EXPECT_EQ(f.Label8()->text(), "2");
    EXPECT_TRUE(f.InserimentoInCorso());

    // 9 then 1: 91 is above 90 and empties the box; 0 empties it at once.
    tasti("9");
    EXPECT_EQ(f.Text1(2)->text(), "9");
    tasti("1");
    // The value is checked at each keystroke: "9" is kept, "91" is refused and the box is emptied.
    EXPECT_TRUE(f.Text1(2)->text().isEmpty());
    tasti("0");
    EXPECT_TRUE(f.Text1(2)->text().isEmpty());
    // Leaving it empty with the zero check on: light red, still empty.
    tasto(Qt::Key_Tab);
    EXPECT_TRUE(f.Text1(2)->text().isEmpty());
    EXPECT_EQ(sfondo(f.Text1(2)), kRosso);
    // Shift+Tab goes back; entering selects the whole text, so typing replaces it.
    tasto(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(fuoco(), f.Text1(2));
    tasto(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(fuoco(), f.Text1(1));
    // The whole old text was selected on entering, so "45" replaces "7" rather than adding to it.
    tasti("45");
    EXPECT_EQ(f.Text1(1)->text(), "45");
    tasto(Qt::Key_Tab);
    EXPECT_EQ(f.Text1(1)->text(), "  45");
    karvel::test::schermata(f, QStringLiteral("Form01_griglia"));
    // A click does not move into the grid.
    clic(f.Text1(40));
    // The focus stays on box 2, where the last Shift+Tab and Tab left it.
    EXPECT_EQ(fuoco(), f.Text1(2));
    EXPECT_EQ(r.visti().size(), 0u);
}

TEST(Form01, ControlliAllUscitaDallUltimaCasella)
{
    CartellaTemporanea t;
    preparaCartella(t, archivioPiccolo());
    // NAPOLI's 4th number repeats its 2nd.
    auto conDoppio = [](int k) { return k == 29 ? numero(27) : numero(k); };
    // With the duplicates check on and the zeros check off, box 29 is red and nothing becomes
    // ready; with the duplicates check off, the same grid is ready; the last case puts 0 in boxes
    // 51 to 55.
    struct Caso {
        bool doppi, zeri;
        std::function<int(int)> valore;
        bool pronta;
        std::vector<int> rosse;
    } casi[] = {
        {true, true, numero, true, {}},
        {true, false, conDoppio, false, {29}},
        {false, true, conDoppio, true, {}},
        {false, false, [](int k) { return k > 50 ? 0 : numero(k); }, true, {}}, // zeros allowed: "0"
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::to_string(c.doppi) + std::to_string(c.zeri));
        impostazioni(t.cartella(), c.doppi, c.zeri);
        Form01 f(t.cartella(), {});
        mostra(f);
        Risponditore r;
        clic(f.Command1());
        digitaGriglia(1, 54, c.valore);
        // Command3 and Frame3 change only on leaving box 55, so both are checked after each of the
        // two calls.
        EXPECT_FALSE(f.Command3()->isEnabled()); // nothing before box 55 is left
        digitaGriglia(55, 55, c.valore);
        EXPECT_EQ(f.Command3()->isEnabled(), c.pronta);
        EXPECT_EQ(f.Frame3()->isVisibleTo(&f), c.pronta);
        for (int k : c.rosse)
            EXPECT_EQ(sfondo(f.Text1(k)), kRosso) << k;
        if (c.valore(55) == 0) {
            // With the zeros check off a 0 is kept and padded like any number.
            EXPECT_EQ(f.Text1(55)->text(), "   0");
        }
        EXPECT_TRUE(r.visti().empty());
    }
}

TEST(Form01, IncollaUnRisultatoPubblicato)
{
    CartellaTemporanea t;
    preparaCartellaReale(t);
    impostazioni(t.cartella(), true, true);
    Form01 f(t.cartella(), {});
    mostra(f);
    Risponditore r;

    // The paste before the date: the grid fills, archiving waits for CONTINUA.
    incolla(f, testoPubblicato());
    EXPECT_EQ(f.RichTextBox1()->toPlainText(), testoPubblicato());
    EXPECT_TRUE(t.cartella().esiste(FileEstrazioneIncollata));
    clic(f.Command7());
    EXPECT_TRUE(r.visti().empty());
    EXPECT_FALSE(t.cartella().esiste(FileEstrazioneIncollata));
    for (int k = 1; k <= 55; ++k) {
        EXPECT_EQ(f.Text1(k)->text().trimmed(), QString::number(numero(k))) << k;
        EXPECT_EQ(sfondo(f.Text1(k)), kBlu);
    }
    EXPECT_TRUE(f.Frame3()->isVisibleTo(&f));
    EXPECT_FALSE(f.Command3()->isEnabled());
    EXPECT_TRUE(f.InserimentoInCorso());
    // Only after the date is confirmed does Command3 become enabled, though the grid was already
    // full.
    clic(f.Command1());
    EXPECT_TRUE(f.Command3()->isEnabled());

    // Archived: the window stays with the numbers, clipboard and paste box emptied.
    clic(f.Command3());
    EXPECT_TRUE(r.visti().empty());
    EXPECT_FALSE(f.Command3()->isEnabled());
    EXPECT_FALSE(f.InserimentoInCorso());
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
    EXPECT_TRUE(f.RichTextBox1()->toPlainText().isEmpty());
    const Estrazioni a = caricaArchivio(t.cartella());
    // 7370 draws before, one added.
    ASSERT_EQ(a.size(), 7371u);
    EXPECT_EQ(a.back().dataTesto(), "22/08/2026");
    EXPECT_EQ(a.back().numero(11, 5), 85);
    // Going through the grid again does not enable archiving a second time.
    f.Text1(55)->setFocus();
    QCoreApplication::processEvents();
    // Leaving box 55 again after archiving must not re-enable Command3.
    tasto(Qt::Key_Tab);
    EXPECT_FALSE(f.Command3()->isEnabled());

    // The same draw pasted again: the repeated-draw notice.
    Form01 g(t.cartella(), {});
    mostra(g);
    clic(g.Command1());
    incolla(g, testoPubblicato());
    clic(g.Command7());
    ASSERT_EQ(r.visti().size(), 1u);
    EXPECT_EQ(r.visti()[0].righe,
              (QStringList{"", "Estrazione già presente in archivio.....", "Verificare il corretto inserimento dei dati!!"}));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
    EXPECT_TRUE(g.RichTextBox1()->toPlainText().isEmpty());
    EXPECT_TRUE(g.Command3()->isEnabled());
}

TEST(Form01, IncollaCioCheNonEUnEstrazione)
{
    CartellaTemporanea t;
    preparaCartella(t, archivioPiccolo());
    impostazioni(t.cartella(), true, true);
    Form01 f(t.cartella(), {});
    mostra(f);
    // Command1 comes first here, so every paste below runs with the date already confirmed.
    clic(f.Command1());
    Risponditore r;

    // An empty clipboard, an image: a notice, nothing written.
    QGuiApplication::clipboard()->clear();
    clic(f.RichTextBox1()->viewport());
    QImage immagine(8, 8, QImage::Format_RGB32);
    immagine.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(immagine);
    clic(f.RichTextBox1()->viewport());
    ASSERT_EQ(r.visti().size(), 2u);
    EXPECT_EQ(r.visti()[0].righe[0], "Gli appunti sono vuoti: non c'è alcun testo da incollare.");
    EXPECT_EQ(r.visti()[1].righe[0], "Gli appunti contengono un'immagine, non il testo di un'estrazione.");
    EXPECT_FALSE(t.cartella().esiste(FileEstrazioneIncollata));
    // Transfer without a paste.
    clic(f.Command7());
    EXPECT_EQ(r.visti().back().righe[0], "Nessuna estrazione da trasferire sulla griglia.");

    // The heading row of the grid selected too.
    incolla(f, QStringLiteral("RUOTA 1° 2° 3° 4° 5°\n") + testoPubblicato());
    clic(f.Command7());
    EXPECT_EQ(r.visti().back().righe[0], "Operazione di copia-incolla non eseguita.");
    EXPECT_TRUE(f.RichTextBox1()->toPlainText().isEmpty());
    EXPECT_TRUE(f.Text1(1)->text().isEmpty());
    EXPECT_FALSE(f.Command3()->isEnabled());

    // Some text, but not a draw.
    incolla(f, QStringLiteral("Buongiorno,\necco i numeri:\n12 e 45\n"));
    clic(f.Command7());
    EXPECT_EQ(r.visti().back().righe[0], "Operazione di copia-incolla incompleta.");
    // The notice reports how many numbers of the 55 were found in the pasted text.
    EXPECT_EQ(r.visti().back().righe[1], "Sono stati trovati 1 numeri sui 55 dell'estrazione.");
    EXPECT_FALSE(f.Command3()->isEnabled());

    // A whole grid with a number above 90: the box stays empty and red, no archiving.
    QString errato = testoPubblicato();
    // The replaced "  88" ends the first wheel's row, that is box 5, the box the checks then find
    // empty and red.
    errato.replace(QStringLiteral("  88\n"), QStringLiteral("  98\n"));
    incolla(f, errato);
    clic(f.Command7());
    EXPECT_EQ(r.visti().back().righe[0], "Operazione di copia-incolla da verificare.");
    EXPECT_TRUE(f.Text1(5)->text().isEmpty());
    EXPECT_EQ(sfondo(f.Text1(5)), kRosso);
    EXPECT_FALSE(f.Command3()->isEnabled());

    // A duplicate with the duplicates check on: marked, no archiving.
    QString doppio = testoPubblicato();
    // The replacement puts 26 in place of 65 in NAPOLI's row, as its 4th number, which is box 29
    // of the grid.
    doppio.replace(QStringLiteral("   2  26  39  65  74"), QStringLiteral("   2  26  39  26  74"));
    incolla(f, doppio);
    clic(f.Command7());
    EXPECT_EQ(r.visti().back().righe[1], "Controllare i numeri evidenziati in rosso.");
    EXPECT_EQ(sfondo(f.Text1(29)), kRosso);
    EXPECT_FALSE(f.Command3()->isEnabled());
    // Four draws as before: no paste in this test archived anything.
    EXPECT_EQ(contaEstrazioni(t.cartella()), 4);
}

TEST(Form01, FineChiedeSeLInserimentoEInCorso)
{
    CartellaTemporanea t;
    preparaCartella(t, archivioPiccolo());
    impostazioni(t.cartella(), true, true);
    {
        Form01 f(t.cartella(), {});
        mostra(f);
        Risponditore r;
        clic(f.Command2()); // nothing typed: closes at once
        EXPECT_TRUE(r.visti().empty());
        EXPECT_FALSE(f.isVisible());
    }
    Form01 f(t.cartella(), {});
    mostra(f);
    clic(f.Command1());
    digitaGriglia(1, 3);
    {
        // The list picks the button to press: index 1 is NO, so the window stays; index 0 below is
        // SI and closes it.
        Risponditore r({1});
        clic(f.Command2());
        ASSERT_EQ(r.visti().size(), 1u);
        EXPECT_EQ(r.visti()[0].righe, (QStringList{"", "Si desidera annullare l'inserimento della estrazione?", ""}));
        EXPECT_EQ(r.visti()[0].pulsanti, (QStringList{"SI", "NO"}));
        EXPECT_TRUE(f.isVisible());
    }
    {
        Risponditore r({0});
        tasto(Qt::Key_Escape); // Esc is FINE
        EXPECT_EQ(r.visti().size(), 1u);
        EXPECT_FALSE(f.isVisible());
    }
}

TEST(Form01, UltimaEstrazioneNelVisoreENuovoInserimento)
{
    CartellaTemporanea t;
    preparaCartellaReale(t);
    impostazioni(t.cartella(), true, true);
    Form01 f(t.cartella(), {});
    mostra(f);
    Risponditore r;
    // Command9 opens Form05 and stores 7370, the last draw, as the one to display; the next three
    // clicks open Form16, Form03 and Form15 in that order.
    clic(f.Command9());
    EXPECT_EQ(r.classi(), QStringList{"Form05"});
    EXPECT_EQ(Impostazioni(t.cartella()).leggi(Impostazioni::EstrazioneDaVisualizzare).i[0], 7370);
    clic(f.Command5(0));
    clic(f.Command5(1));
    clic(f.Label5(1));
    EXPECT_EQ(r.classi(), (QStringList{"Form05", "Form16", "Form03", "Form15"}));
    QString aperto;
    // The window calls this function for its links, so the click is captured here and the address
    // compared.
    f.apriCollegamento = [&](const QString &u) { aperto = u; };
    clic(f.Image3(1));
    EXPECT_EQ(aperto, indirizzi::IndirizzoEstrazioni);

    // New insertion after an archiving: the window starts again from the new last draw.
    incolla(f, testoPubblicato());
    clic(f.Command1());
    clic(f.Command7());
    clic(f.Command3());
    ASSERT_EQ(contaEstrazioni(t.cartella()), 7371);
    // A leftover paste file is written so that the check below can see Label10(0) remove it.
    scriviEstrazioneIncollata(t.cartella(), QStringLiteral("resto"));
    clic(f.Label10(0));
    EXPECT_FALSE(t.cartella().esiste(FileEstrazioneIncollata));
    EXPECT_EQ(f.Label3(5)->text(), "7371");
    EXPECT_EQ(f.Label3(3)->text(), "22/08/2026");
    // After Saturday 22/08 the next of the Tuesday, Thursday and Saturday draw days is Tuesday
    // 25/08.
    EXPECT_EQ(f.Text2(0)->text() + "/" + f.Text2(1)->text(), "25/08");
    EXPECT_TRUE(f.Command1()->isEnabled());
    EXPECT_EQ(f.Text1(1)->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(f.Text1(1)->text().isEmpty());
    EXPECT_FALSE(f.InserimentoInCorso());
}

TEST(Form01, ArchiviaIl22Agosto2026SullArchivioReale)
{
    // The real archive, as the complete rebuild lays it out: 7,370 draws.
    CartellaTemporanea t;
    t.preparaStatistiche();
    const QByteArray reale = archivioReale();
    ASSERT_FALSE(reale.isEmpty());
    t.scrivi(CartellaProgramma::ArchivioTesto, reale);
    ASSERT_TRUE(ricostruisciArchivi(t.cartella()).ok());
    const Estrazioni prima = caricaArchivio(t.cartella());
    ASSERT_EQ(prima.size(), 7370u);
    impostazioni(t.cartella(), true, true);

    int caption = 0;
    // The callback counts how many times the window asks for the main caption to be refreshed; one
    // archiving must ask once.
    Form01 f(t.cartella(), [&] { ++caption; });
    mostra(f);
    EXPECT_EQ(f.Label3(3)->text(), "21/08/2026");
    EXPECT_EQ(f.Text2(0)->text() + "/" + f.Text2(1)->text() + "/" + f.Text2(2)->text(), "22/08/2026");
    Risponditore r;
    clic(f.Command1());
    digitaGriglia();
    ASSERT_TRUE(f.Command3()->isEnabled());
    karvel::test::schermata(f, QStringLiteral("Form01"));
    clic(f.Command3());
    EXPECT_TRUE(r.visti().empty());
    EXPECT_EQ(caption, 1);
    EXPECT_FALSE(f.Command3()->isEnabled());

    // Record 7371 of the archive and of the index.
    const Estrazioni dopo = caricaArchivio(t.cartella());
    ASSERT_EQ(dopo.size(), 7371u);
    const RecordEstrazione &nuova = dopo.back();
    EXPECT_EQ(nuova.storico, 7371);
    EXPECT_EQ(nuova.dataTesto(), "22/08/2026");
    // The last draw of 21/08 was the 134th of 2026, so the new one is the 135th.
    EXPECT_EQ(nuova.numeroAnno, 135);
    // Each August 2026 draw adds 1, so the new draw's place in the month is their count plus one.
    int agosto = 0;
    for (const RecordEstrazione &e : prima)
        agosto += e.anno() == 2026 && e.mese() == 8;
    EXPECT_EQ(nuova.ordinaleMese, agosto + 1);
    for (int k = 1; k <= 55; ++k)
        EXPECT_EQ(nuova.numeri[static_cast<std::size_t>(k - 1)], numero(k)) << k;
    // Every earlier record must stay unchanged, as only one record is appended.
    EXPECT_TRUE(std::equal(prima.begin(), prima.end(), dopo.begin()));
    const auto indice = decodificaTutti<RecordIndiceEstrazione>(t.leggi(CartellaProgramma::IndiceEstrazioni));
    ASSERT_EQ(indice.size(), 7371u);
    EXPECT_EQ(indice.back(), (RecordIndiceEstrazione{7371, "22/08/2026", 135}));
    // 2026 now spans the historical numbers 7237 to 7371.
    EXPECT_EQ(decodificaTutti<RecordAnno>(t.leggi(CartellaProgramma::IndiceAnni)).back(), (RecordAnno{"2026", 7237, 7371}));
    EXPECT_TRUE(captionPrincipale(t.cartella()).value_or(QString()).contains("n° 7371 (annua n°  135 del 22/08/2026)"));

    // Exactly what a complete rebuild over the 7,371 draws gives.
    Estrazioni tutte = prima;
    tutte.push_back(nuova);
    // A second folder is rebuilt from the text of all 7,371 draws; each data file of the archived
    // folder must match it byte for byte.
    CartellaTemporanea riferimento;
    riferimento.preparaStatistiche();
    riferimento.scrivi(CartellaProgramma::ArchivioTesto, test::testoDi(tutte));
    ASSERT_TRUE(ricostruisciArchivi(riferimento.cartella()).ok());
    for (const QString &file : test::FileDati)
        EXPECT_TRUE(t.leggi(file) == riferimento.leggi(file)) << file.toStdString();
}
