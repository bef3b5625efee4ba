// The main window's commands: menus, toolbar and large buttons with their
// captions, tooltips and flags, the windows they open, the settings records
// they write, the methods disclaimer, the toolbar switch, external programs
// and the end of the program.

#include "shell/ProgrammaProva.h"
#include "shell/ServerHttpProva.h"
#include "shell/finestre/Collegamenti.h"
#include "shell/finestre/Form12.h"
#include "shell/motore/CacheSfondo.h"
#include "shell/motore/RegoleAvvio.h"
#include "tables_systems/finestre/Form30.h"
#include "tables_systems/finestre/Form40.h"

#include "widgets/Indirizzi.h"
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace karvel;
using namespace karvel::test;
using W = Form00::Finestra;

namespace
{

// Opens nothing; counts and remembers what the command had set when it ran.
struct FinestraFinta {
    // Counts the calls made through the opener that apertura() returns.
    int aperture = 0;
    // Starts at -1, which no opening can leave behind, so a test can tell whether any opening
    // happened. Each call overwrites it with the form's contesto().modo at that moment.
    int pubblica = -1;
    // The returned opener keeps a pointer to this object, so the object has to stay alive for as
    // long as a command may call that opener.
    Form00::Apertura apertura()
    {
        // Reads the mode while the command is still running, which shows what the command set
        // before it asked for the window.
        return [this](Form00 &principale) {
            ++aperture;
            pubblica = principale.contesto().modo;
        };
    }
};

// Returns the menu bar's entries in order, with their & mnemonics left in, so a test can compare
// them directly with the captions.
QStringList titoliMenu(const Form00 &f)
{
    // QWidget::actions() also returns hidden actions, so an entry appears here even when it is not
    // shown.
    QStringList out;
    for (QAction *a : f.menuBar()->actions())
        out << a->text();
    return out;
}

} // namespace

// Checks the menus of a newly built form: the order of the top-level entries, then the caption,
// visibility and flags of each named item.
TEST(Form00Comandi, MenuConCaptionEStatoDiProgetto)
{
    ProgrammaProva p;
    Form00 f(p.t.cartella());
    // The update notice is the last entry and is listed even though mnuDisp, which has that text,
    // is hidden and disabled below.
    EXPECT_EQ(titoliMenu(f),
              (QStringList{"&Estrazioni", "&Analisi statistiche", "&Tabelle", "&Sistemi", "&Utilità", "&Manutenzione archivi",
                           "&Metodologie", "&Fine", "(Nuovo aggiornamento estrazioni disponibile!)"}));

    // Pairs the name given to voce() with the expected text and visibility. A single & marks the
    // mnemonic and && shows a literal ampersand.
    struct Voce {
        const char *nome;
        const char *caption;
        bool visibile;
    };
    // Only some indices are listed. The six indices missing from mnuTab and mnuVoce5 are
    // separators and are checked after this loop.
    const Voce voci[] = {
        {"mnuVoce1(0)", "&Inserimento", true},
        {"mnuVoce1(1)", "&Consultazione", true},
        {"mnuVoce1(2)", "&Correzione", true},
        {"MnuVoce2(0)", "&Analisi combinazioni", true},
        {"MnuVoce2(2)", "&Frequenze && Ritardi", true},
        {"MnuVoce2(4)", "&Numero determinato", true},
        {"MnuVoce2(6)", "Numeri &Chiamati", true},
        {"MnuVoce2(8)", "Numeri &Spia", true},
        {"MnuVoce2(10)", "&Cicli di estrazioni", true},
        {"mnuTab(0)", "&Ambi", true},
        {"mnuAmbi(11)", "&Complementari", true},
        {"mnuAmbi(15)", "&Vertibili", true},
        {"mnuTab(1)", "&Cadenze", true},
        {"mnuTab(6)", "&Radicali", true},
        {"mnuTab(9)", "&Cinquine pentagonali", true},
        {"mnuTab(16)", "Tabella degli ambi", true},
        {"mnuTab(20)", "&Tabellone analitico", true},
        {"mnuSistemiRidotti", "&Gestione sistemi", true},
        {"mnuVoce5(0)", "Leggimi.....", true},
        {"mnuVoce5(1)", "&Appunti", false},
        {"mnuVoce5(2)", "&Esporta annate estrazioni", true},
        {"mnuVoce5(3)", "Ca&lendario", true},
        {"mnuVoce5(4)", "&Opzioni", true},
        {"mnuVoce5(6)", "&Aggiornamento archivi da file", true},
        {"mnuVoce5(8)", "Barra degli strumenti", true},
        {"mnuVoce5(10)", "&Informazioni", true},
        {"mnuVoce5(12)", "Trasferimento dati FTP", true},
        {"mnuMan(0)", "&Esporta archivio storico", true},
        {"mnuMan(1)", "&Ricostruzione base dati", true},
        {"mnuMan(2)", "&Configurazione di sistema", false},
        {"mnuMan(3)", "Aggiornamento automatico da web", false},
        {"mnuMet(0)", "Metodo OMBRA", true},
        {"mnuMet(3)", "Metodo OMBRA DETERMINATA DIABOLICA", true},
        {"mnuMet(9)", "Metodo OMBRA AMBO REALE DIAMETRALE GEMELLA", true},
        {"mnuMet(10)", "Metodo OMBRA TRIO", false},
        {"mnuMet(11)", "Metodo OMBRA VENUS", false},
        {"mnuMet(12)", "Metodo VEnTO", true},
        {"mnuFineSi", "&Si", true},
        {"mnuFineNo", "&No", true},
        {"mnuDisp", "(Nuovo aggiornamento estrazioni disponibile!)", false},
    };
    // ASSERT stops at the first missing item because the lines after it would dereference null.
    // Streaming the name into the message identifies which item failed.
    for (const Voce &v : voci) {
        QAction *a = f.voce(v.nome);
        ASSERT_NE(a, nullptr) << v.nome;
        EXPECT_EQ(a->text(), QString::fromUtf8(v.caption)) << v.nome;
        EXPECT_EQ(a->isVisible(), v.visibile) << v.nome;
    }
    // The && makes a missing item count as a failure instead of a crash.
    for (const char *separatore : {"mnuTab(7)", "mnuTab(11)", "mnuTab(18)", "mnuVoce5(7)", "mnuVoce5(9)", "mnuVoce5(11)"})
        EXPECT_TRUE(f.voce(separatore) && f.voce(separatore)->isSeparator()) << separatore;

    // Design-time flags apart from the windows: the FTP item, the hidden web
    // update, the two methods without a window, the update notice.
    for (const char *spento : {"mnuVoce5(12)", "mnuMan(3)", "mnuMet(10)", "mnuMet(11)", "mnuDisp"})
        EXPECT_FALSE(f.voce(spento)->isEnabled()) << spento;
    // The toolbar item is checkable and starts checked, to match the toolbar being visible at
    // startup.
    EXPECT_TRUE(f.voce("mnuVoce5(8)")->isCheckable());
    EXPECT_TRUE(f.voce("mnuVoce5(8)")->isChecked());
    EXPECT_TRUE(f.voce("mnuFineSi")->isEnabled());
}

// Checks the two columns of toolbar buttons, the X button above them and the four large buttons:
// their texts, tooltips, icons, spacing and visibility.
TEST(Form00Comandi, BarraEPulsantiGrandi)
{
    ProgrammaProva p;
    Form00 f(p.t.cartella());
    // A child reports isVisible() as true only when its window is shown, and its geometry is only
    // final after the window is exposed. So the form is shown before anything is measured.
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));

    // Entry i is the tooltip of CmdBarra(i). The trailing blank in "Opzioni " is part of the
    // expected text.
    const QStringList tooltip = {"Inserimento estrazioni",
                                 "Consultazione estrazioni",
                                 "Modifica estrazioni",
                                 "Analisi combinazioni",
                                 "Frequenze e ritardi",
                                 "Numeri chiamati",
                                 "Numeri spia",
                                 "Tabelle classiche",
                                 "Tabellone analitico",
                                 "Opzioni ",
                                 "Aggiornamento automatico archivi da file",
                                 "Fine",
                                 "Gestione sistemi",
                                 "Cicli storici di estrazioni",
                                 "Tabelle degli ambi",
                                 "Frequenze e ritardi numeri determinati"};
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(f.CmdBarra(i)->toolTip(), tooltip[i]) << i;
        // Each button shows only its icon, either because it has no text or because its style is
        // icon-only.
        EXPECT_TRUE(f.CmdBarra(i)->text().isEmpty() || f.CmdBarra(i)->toolButtonStyle() == Qt::ToolButtonIconOnly);
        EXPECT_FALSE(f.CmdBarra(i)->icon().isNull()) << i;
    }
    // Each method button takes its tooltip from the caption of the menu item with the same index.
    // Buttons 10 and 11 are hidden, like mnuMet(10) and mnuMet(11).
    for (int k = 0; k <= 12; ++k) {
        EXPECT_EQ(f.CmdBarraMetodi(k)->toolTip(), f.voce(QStringLiteral("mnuMet(%1)").arg(k))->text()) << k;
        EXPECT_EQ(f.CmdBarraMetodi(k)->isVisible(), k != 10 && k != 11) << k;
    }

    // The two columns from the top, 32 pixels apart.
    const int sinistra[] = {0, 1, 2, 3, 4, 15, 5, 6, 13, 7, 14, 8, 12, 9, 10, 11};
    // The indices of the method buttons from the top. Button 12 sits between 9 and 10.
    const int destra[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 10, 11};
    // Each button is 32 pixels below the one listed before it. For example, at r = 5 CmdBarra(15)
    // must be 32 pixels below CmdBarra(4). All buttons share the left edge of CmdBarra(0).
    for (int r = 1; r < 16; ++r) {
        EXPECT_EQ(f.CmdBarra(sinistra[r])->y() - f.CmdBarra(sinistra[r - 1])->y(), 32) << r;
        EXPECT_EQ(f.CmdBarra(sinistra[r])->x(), f.CmdBarra(0)->x());
    }
    // Stops at r = 10, whose entry is button 12. The hidden buttons 10 and 11 at the end of the
    // list are not measured.
    for (int r = 1; r < 11; ++r)
        EXPECT_EQ(f.CmdBarraMetodi(destra[r])->y() - f.CmdBarraMetodi(destra[r - 1])->y(), 32) << r;
    // The method column is to the right of the left column and starts at the same height.
    EXPECT_GT(f.CmdBarraMetodi(0)->x(), f.CmdBarra(0)->x());
    EXPECT_EQ(f.CmdBarraMetodi(0)->y(), f.CmdBarra(0)->y());
    // The X button sits above the toolbar. Clicking it hides the toolbar, as the toolbar test
    // below shows.
    EXPECT_EQ(f.Command1()->text(), "X");
    EXPECT_LT(f.Command1()->y(), f.CmdBarra(0)->y());

    const QStringList grandi = {"AGGIORNAMENTO ESTRAZIONI MANUALE", "CONSULTA ESTRAZIONI", "AGGIORNAMENTO ESTRAZIONI DA INTERNET",
                                "CHIUDI PROGRAMMA"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f.CmdBar1(i)->text(), grandi[i]);
        // Only "CONSULTA ESTRAZIONI" is hidden.
        EXPECT_EQ(f.CmdBar1(i)->isVisible(), i != 1);
        // The caption is shown whole.
        if (i != 1) {
            // A width at least as large as sizeHint keeps the caption from being cut. The hidden
            // button is skipped because its geometry is not meaningful.
            EXPECT_GE(f.CmdBar1(i)->width(), f.CmdBar1(i)->sizeHint().width()) << i;
        }
    }
}

// Each way into a window is enabled only while that window has an opener. Commands that need no
// window stay enabled either way.
TEST(Form00Comandi, ComandiSpentiFinoAllaFinestra)
{
    ProgrammaProva p;
    Form00 f(p.t.cartella());
    // Windows that exist already.
    for (const char *acceso : {"mnuVoce5(0)", "mnuVoce5(4)", "mnuVoce5(10)", "mnuMan(1)"})
        EXPECT_TRUE(f.voce(acceso)->isEnabled()) << acceso;
    // The Options button is enabled, like its menu item mnuVoce5(4) checked above.
    EXPECT_TRUE(f.CmdBarra(9)->isEnabled());
    EXPECT_TRUE(f.CmdBarra(11)->isEnabled()); // "Fine" needs no window
    EXPECT_TRUE(f.CmdBar1(3)->isEnabled());

    // Without its window every way to it is off, until the window is given.
    f.impostaApertura(W::Form01, {});
    // An empty opener disables the menu item, the toolbar button and the large button together.
    EXPECT_FALSE(f.voce("mnuVoce1(0)")->isEnabled());
    EXPECT_FALSE(f.CmdBarra(0)->isEnabled());
    EXPECT_FALSE(f.CmdBar1(0)->isEnabled());
    FinestraFinta inserimento;
    // Giving the opener back enables all three at once.
    f.impostaApertura(W::Form01, inserimento.apertura());
    EXPECT_TRUE(f.voce("mnuVoce1(0)")->isEnabled());
    EXPECT_TRUE(f.CmdBarra(0)->isEnabled());
    EXPECT_TRUE(f.CmdBar1(0)->isEnabled());
    // The three paths reach the same opener, so the count below is 3.
    f.voce("mnuVoce1(0)")->trigger();
    QTest::mouseClick(f.CmdBarra(0), Qt::LeftButton);
    QTest::mouseClick(f.CmdBar1(0), Qt::LeftButton);
    EXPECT_EQ(inserimento.aperture, 3);

    // Each remaining command reaches its own window.
    struct Caso {
        W finestra;
        std::function<void()> comando;
    };
    // Each case pairs a window with one command that should open it. Most windows have both a menu
    // item and a toolbar button.
    const std::vector<Caso> casi = {
        {W::Form55, [&] { f.voce("MnuVoce2(0)")->trigger(); }},       {W::Form55, [&] { f.CmdBarra(3)->click(); }},
        {W::Form80, [&] { f.voce("MnuVoce2(2)")->trigger(); }},       {W::Form80, [&] { f.CmdBarra(4)->click(); }},
        {W::Form87, [&] { f.voce("MnuVoce2(4)")->trigger(); }},       {W::Form87, [&] { f.CmdBarra(15)->click(); }},
        {W::Form50, [&] { f.voce("MnuVoce2(6)")->trigger(); }},       {W::Form50, [&] { f.CmdBarra(5)->click(); }},
        {W::Form60, [&] { f.voce("MnuVoce2(8)")->trigger(); }},       {W::Form60, [&] { f.CmdBarra(6)->click(); }},
        {W::Form10, [&] { f.voce("MnuVoce2(10)")->trigger(); }},      {W::Form10, [&] { f.CmdBarra(13)->click(); }},
        {W::Form30, [&] { f.voce("mnuTab(16)")->trigger(); }},        {W::Form30, [&] { f.CmdBarra(14)->click(); }},
        {W::Form86, [&] { f.voce("mnuTab(20)")->trigger(); }},        {W::Form86, [&] { f.CmdBarra(8)->click(); }},
        {W::Form20, [&] { f.voce("mnuSistemiRidotti")->trigger(); }}, {W::Form20, [&] { f.CmdBarra(12)->click(); }},
        {W::Form92, [&] { f.voce("mnuVoce5(6)")->trigger(); }},       {W::Form92, [&] { f.CmdBarra(10)->click(); }},
        {W::Form15, [&] { f.voce("mnuVoce5(4)")->trigger(); }},       {W::Form15, [&] { f.CmdBarra(9)->click(); }},
        {W::Form17, [&] { f.voce("mnuVoce5(2)")->trigger(); }},       {W::Form16, [&] { f.voce("mnuVoce5(3)")->trigger(); }},
        {W::Form99, [&] { f.voce("mnuVoce5(10)")->trigger(); }},      {W::Form08, [&] { f.voce("mnuVoce5(0)")->trigger(); }},
        {W::Form90, [&] { f.voce("mnuMan(0)")->trigger(); }},         {W::Form91, [&] { f.voce("mnuMan(1)")->trigger(); }},
    };
    // A new counter is created for each case, and the window's opener is replaced just before the
    // command runs. A count of 1 therefore comes from this command alone.
    for (const Caso &c : casi) {
        FinestraFinta finta;
        f.impostaApertura(c.finestra, finta.apertura());
        c.comando();
        // The enum is cast to int so that a failure message names the window.
        EXPECT_EQ(finta.aperture, 1) << static_cast<int>(c.finestra);
    }
}

// No opener is replaced here, so the form opens its own Form50. The Risponditore records each
// dialog that gets shown.
TEST(Form00Comandi, NumeriChiamatiDalMenuEDallaBarra)
{
    ProgrammaProva p;
    Form00 f(p.t.cartella());
    Risponditore r;
    EXPECT_TRUE(f.voce("MnuVoce2(6)")->isEnabled());
    EXPECT_TRUE(f.CmdBarra(5)->isEnabled());
    f.voce("MnuVoce2(6)")->trigger();
    QTest::mouseClick(f.CmdBarra(5), Qt::LeftButton);
    // classi() lists the dialog classes in the order they were shown, one per command.
    EXPECT_EQ(r.classi(), (QStringList{"Form50", "Form50"}));
    EXPECT_EQ(r.visti().front().caption, QStringLiteral("Numeri chiamati."));
}

// Both commands open Form02 and set contesto().modo first: 1 for Consultazione and 2 for
// Correzione, from either the toolbar or the menu.
TEST(Form00Comandi, ConsultazioneECorrezioneImpostanoPubblica)
{
    ProgrammaProva p;
    Form00 f(p.t.cartella());
    FinestraFinta browsing;
    f.impostaApertura(W::Form02, browsing.apertura());
    f.CmdBarra(1)->click();
    EXPECT_EQ(browsing.pubblica, 1);
    f.CmdBarra(2)->click();
    EXPECT_EQ(browsing.pubblica, 2);
    f.voce("mnuVoce1(1)")->trigger();
    EXPECT_EQ(browsing.pubblica, 1);
    f.voce("mnuVoce1(2)")->trigger();
    EXPECT_EQ(browsing.pubblica, 2);
    EXPECT_EQ(browsing.aperture, 4);
    // The last mode set, 2, is still held after the windows close.
    EXPECT_EQ(f.modoBrowsing(), 2); // kept for whoever opens the browsing window next
}

// Record 96 is written before the form is built, so the form starts from stored values 4 and 7.
TEST(Form00Comandi, AppuntiPerRuotaAzzeraLaRuota)
{
    ProgrammaProva p;
    RecordOpzioni r96;
    r96.i[0] = 4;
    r96.i[1] = 7;
    p.impostazioni().scrivi(Impostazioni::RuotaAppunti, r96);
    Form00 f(p.t.cartella());
    // The item is hidden but enabled, so trigger() still runs its command.
    EXPECT_FALSE(f.voce("mnuVoce5(1)")->isVisible());
    int ruotaAllApertura = -1;
    // Reads the record while the window is opening, which shows what the command wrote just
    // before.
    f.impostaApertura(W::Form96, [&](Form00 &) { ruotaAllApertura = p.impostazioni().leggi(96).i[1]; });
    f.voce("mnuVoce5(1)")->trigger();
    // The command set field 1 to 0 before the window opened.
    EXPECT_EQ(ruotaAllApertura, 0);
    EXPECT_EQ(p.impostazioni().leggi(96).i[0], 4); // read first: the other fields stay
}

// Table commands write the table code into record 40 before opening Form40. The toolbar button
// writes nothing.
TEST(Form00Comandi, MenuTabelleScrivonoIlRecord40)
{
    ProgrammaProva p;
    RecordOpzioni sporco;
    // Every field is set to 7, so any field a command leaves unwritten would still show 7.
    sporco.i.fill(7);
    p.impostazioni().scrivi(Impostazioni::CodiceTabella, sporco);
    Form00 f(p.t.cartella());
    std::vector<int> codiciAllApertura;
    f.impostaApertura(W::Form40, [&](Form00 &) { codiciAllApertura.push_back(p.impostazioni().leggi(40).i[0]); });

    // The toolbar opens on whatever code is stored and leaves the whole record as it was.
    f.CmdBarra(7)->click(); // the toolbar opens on the stored code
    EXPECT_EQ(p.impostazioni().leggi(40), sporco);

    // Each menu item with the code it stores. The indices listed are the ones this test checks.
    const std::vector<std::pair<const char *, int>> voci = {
        {"mnuTab(1)", 1},    {"mnuTab(2)", 2},    {"mnuTab(4)", 4},    {"mnuTab(5)", 5},    {"mnuTab(6)", 6},
        {"mnuTab(8)", 8},    {"mnuTab(9)", 9},    {"mnuTab(10)", 10},  {"mnuAmbi(11)", 11}, {"mnuAmbi(12)", 12},
        {"mnuAmbi(13)", 13}, {"mnuAmbi(14)", 14}, {"mnuAmbi(15)", 15},
    };
    // After each item the record equals a fresh RecordOpzioni with only field 0 set. The other
    // fields that held 7 are not kept.
    for (const auto &[nome, codice] : voci) {
        f.voce(nome)->trigger();
        RecordOpzioni atteso;
        atteso.i[0] = static_cast<int16_t>(codice);
        EXPECT_EQ(p.impostazioni().leggi(40), atteso) << nome;
    }
    // This click opens on the last code written, 15, from mnuAmbi(15).
    f.CmdBarra(7)->click();
    EXPECT_EQ(codiciAllApertura.front(), 7);
    EXPECT_EQ(codiciAllApertura.back(), 15);
    // 13 menu openings plus 2 toolbar openings make 15.
    EXPECT_EQ(codiciAllApertura.size(), voci.size() + 2);
    // The options file keeps its 1600 bytes after all the rewrites.
    EXPECT_EQ(p.t.leggi(CartellaProgramma::Opzioni).size(), 1600); // nothing but record 40 changed in size
}

// The first method asks for the disclaimer once. Acceptance is stored as field 7 of record 3 and
// read again by any form built later from the same folder.
TEST(Form00Comandi, DisclaimerChiestoUnaVoltaERicordato)
{
    ProgrammaProva p;
    RecordOpzioni r3;
    r3.i[0] = 5; // a field the disclaimer does not own stays as it was
    p.impostazioni().scrivi(Impostazioni::AccettazioneDisclaimer, r3);
    Form00 f(p.t.cartella());
    FinestraFinta ombra, vento;
    // A method without an opener is shown disabled.
    f.impostaApertura(W::Form70, {});
    f.impostaApertura(W::Form72, {});
    EXPECT_FALSE(f.voce("mnuMet(0)")->isEnabled());
    EXPECT_FALSE(f.CmdBarraMetodi(0)->isEnabled());
    f.impostaApertura(W::Form70, ombra.apertura());
    f.impostaApertura(W::Form66, vento.apertura());
    EXPECT_TRUE(f.voce("mnuMet(0)")->isEnabled());
    EXPECT_TRUE(f.CmdBarraMetodi(12)->isEnabled());
    // Button 1 stays disabled, because only the openers for Form70 and Form66 were given back.
    EXPECT_FALSE(f.CmdBarraMetodi(1)->isEnabled());

    {
        // The Risponditore answers with the button at index 1.
        Risponditore r({1}); // ANNULLA
        f.voce("mnuMet(0)")->trigger();
        ASSERT_EQ(r.visti().size(), 1u);
        EXPECT_EQ(r.visti()[0].righe,
                  (QStringList{"DISCLAIMER - LEGGERE CON ATTENZIONE",
                               "Le previsioni ottenute con le METODOLOGIE presenti in Karvel si basano su statistiche "
                               "effettuate",
                               "sull'archivio storico pertanto NON si garantisce il verificarsi di tali previsioni in "
                               "futuro."}));
        EXPECT_EQ(r.visti()[0].pulsanti, (QStringList{"ACCETTO", "ANNULLA"}));
        EXPECT_EQ(ombra.aperture, 0);
        // Cancelling opens nothing and leaves record 3 exactly as written.
        EXPECT_EQ(p.impostazioni().leggi(3), r3);
    }
    {
        Risponditore r({0}); // ACCETTO
        f.CmdBarraMetodi(0)->click();
        EXPECT_EQ(r.visti().size(), 1u);
        EXPECT_EQ(ombra.aperture, 1);
        // Accepting sets field 7 to 1 and keeps field 5 stored earlier in field 0.
        EXPECT_EQ(p.impostazioni().leggi(3).i[7], 1);
        EXPECT_EQ(p.impostazioni().leggi(3).i[0], 5);
    }
    {
        // A cancel answer is queued, but no dialog appears, so both methods open directly.
        Risponditore r({1});
        f.CmdBarraMetodi(12)->click();
        f.voce("mnuMet(0)")->trigger();
        EXPECT_TRUE(r.visti().empty());
        EXPECT_EQ(vento.aperture, 1);
        EXPECT_EQ(ombra.aperture, 2);
    }
    // Remembered across runs.
    Form00 g(p.t.cartella());
    g.impostaApertura(W::Form70, ombra.apertura());
    Risponditore r;
    g.voce("mnuMet(0)")->trigger();
    EXPECT_TRUE(r.visti().empty());
    EXPECT_EQ(ombra.aperture, 3);
}

// The menu item and the X button both control the toolbar, Picture5, and the item's check mark
// follows the toolbar's visibility.
TEST(Form00Comandi, BarraDegliStrumentiNascostaERimostrata)
{
    ProgrammaProva p;
    Form00 f(p.t.cartella());
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QAction *voce = f.voce("mnuVoce5(8)");
    voce->trigger(); // checked already: nothing changes
    EXPECT_TRUE(voce->isChecked());
    EXPECT_TRUE(f.Picture5()->isVisible());

    // The X button hides the toolbar and clears the check mark, so the next trigger of the item
    // shows the toolbar again.
    QTest::mouseClick(f.Command1(), Qt::LeftButton);
    EXPECT_FALSE(f.Picture5()->isVisible());
    EXPECT_FALSE(voce->isChecked());
    voce->trigger();
    EXPECT_TRUE(f.Picture5()->isVisible());
    EXPECT_TRUE(voce->isChecked());
}

// The large "da internet" button depends on the connection. Without a server it shows a notice;
// with a server that offers the archive it opens Form93.
TEST(Form00Comandi, AggiornamentoDaInternetSecondoLaConnessione)
{
    // Off-line: a notice that leaves the window usable, shown once however often asked.
    {
        ProgrammaProva p;
        Form00 f(p.t.cartella());
        // Loading has to succeed before the connection state is known.
        ASSERT_TRUE(f.caricamento());
        FinestraFinta web;
        f.impostaApertura(W::Form93, web.apertura());
        f.show();
        Risponditore r;
        // Two clicks still produce a single notice, as the count of Form04 children below shows.
        QTest::mouseClick(f.CmdBar1(2), Qt::LeftButton);
        QTest::mouseClick(f.CmdBar1(2), Qt::LeftButton);
        // The notice is shown as a non-modal child instead of through the modal path the
        // Risponditore records.
        EXPECT_TRUE(r.visti().empty()); // not through the modal path
        EXPECT_EQ(web.aperture, 0);
        const auto avvisi = f.findChildren<Form04 *>();
        ASSERT_EQ(avvisi.size(), 1);
        Form04 *box = avvisi.front();
        EXPECT_TRUE(box->isVisible());
        EXPECT_FALSE(box->isModal());
        // The first line of the notice is empty.
        EXPECT_EQ(box->righe(), (QStringList{"", "Connessione internet assente... ",
                                             "Se si è certi che il computer è connesso al web chiudere e riavvare Karvel."}));
        EXPECT_EQ(box->pulsantiVisibili(), QStringList{"CONTINUA"});
        // Other commands stay usable while the notice is open.
        EXPECT_TRUE(f.CmdBarra(9)->isEnabled());
        // Pressing CONTINUA, at index 0, hides the notice.
        box->premi(0);
        EXPECT_FALSE(box->isVisible());
    }
    // On-line: the update window.
    {
        // The server offers a copy of archive 2 at the path the program downloads from, and
        // p.server() points the program at that server.
        ServerHttpProva server;
        ProgrammaProva p;
        server.offri("/downloads/Karvel02.Dat", p.copia(2));
        p.server(server.indirizzo());
        Form00 f(p.t.cartella());
        limitiBrevi(f);
        ASSERT_TRUE(f.caricamento());
        FinestraFinta web;
        f.impostaApertura(W::Form93, web.apertura());
        f.CmdBar1(2)->click();
        EXPECT_EQ(web.aperture, 1);
        // On-line, no notice is created.
        EXPECT_TRUE(f.findChildren<Form04 *>().isEmpty());
    }
}

// External programs are started directly with their arguments, each one kept as a separate
// argument, and a failed start shows a notice.
TEST(Form00Comandi, ProgrammiEsterniSenzaShell)
{
    ProgrammaProva p;
    const QString traccia = p.t.percorso("traccia.txt");
    // A stand-in program that writes its arguments, one a line.
    const QByteArray script = "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + traccia.toLocal8Bit() + "'; done\n" +
                              "printf 'fine\\n' >> '" + traccia.toLocal8Bit() + "'\n";
    // The same script is written under both names. Read, write and execute rights for the owner
    // let it be run directly.
    p.t.scrivi("Form0000.Exe", script);
    QFile::setPermissions(p.t.percorso("Form0000.Exe"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    p.t.scrivi("ftp client.sh", script);
    QFile::setPermissions(p.t.percorso("ftp client.sh"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The whole line quoted: a program path with a blank and no arguments.
    p.t.scrivi("KarvelFtp.Txt", "\"" + p.t.percorso("ftp client.sh").toLocal8Bit() + "\", altro\r\n");

    // Waits up to 100 × 30 ms, about 3 seconds, for the trace to match. Then it deletes the trace
    // so the next wait starts from an empty file.
    const auto attendi = [&](const QByteArray &atteso) {
        for (int i = 0; i < 100 && p.t.leggi("traccia.txt") != atteso; ++i)
            QTest::qWait(30);
        EXPECT_EQ(p.t.leggi("traccia.txt"), atteso);
        QFile::remove(traccia);
    };

    Form00 f(p.t.cartella());
    Risponditore nessunAvviso;
    ASSERT_TRUE(f.caricamento());
    ASSERT_TRUE(f.voce("mnuMan(2)")->isVisible());
    // The trace shows "fine" alone, so the program ran with no arguments.
    f.voce("mnuMan(2)")->trigger();
    attendi("fine\n");
    ASSERT_TRUE(f.voce("mnuVoce5(12)")->isEnabled());
    // The quoted path in KarvelFtp.Txt contains a blank. ", altro" after the closing quote reaches
    // the program as no argument at all, since the trace again shows only "fine".
    f.voce("mnuVoce5(12)")->trigger();
    attendi("fine\n");
    EXPECT_TRUE(nessunAvviso.visti().empty());

    // Arguments after the program reach it one by one, untouched by any shell.
    p.t.scrivi("KarvelFtp.Txt", p.t.percorso("ftp client.sh").toLocal8Bit() + " --sito \"due parole\" $(touch iniettato);x\r\n");
    // A new form reads KarvelFtp.Txt again.
    Form00 g(p.t.cartella());
    ASSERT_TRUE(g.caricamento());
    g.voce("mnuVoce5(12)")->trigger();
    // The line is split on blanks and the quotes only group words. "--sito", "due parole",
    // "$(touch" and "iniettato);x" arrive as four arguments, and no substitution is performed.
    attendi("--sito\ndue parole\n$(touch\niniettato);x\nfine\n");
    EXPECT_FALSE(p.t.cartella().esiste("iniettato"));
    EXPECT_TRUE(nessunAvviso.visti().empty());

    // A program that cannot start: a notice, and the program goes on.
    QFile::remove(p.t.percorso("ftp client.sh"));
    // f still holds the quoted path it read earlier, and that file has now been removed.
    Risponditore r;
    f.voce("mnuVoce5(12)")->trigger();
    ASSERT_EQ(r.visti().size(), 1u);
    EXPECT_EQ(r.visti()[0].righe[0], "Impossibile avviare il programma:");
}

// A double click on the background opens the Form12 chooser. Its APPLICA button changes the
// background immediately and stores the choice.
TEST(Form00Comandi, ImmaginiESfondo)
{
    ProgrammaProva p;
    Form00 f(p.t.cartella());
    ASSERT_TRUE(f.caricamento());
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // A double click on the background opens the chooser, whose "&APPLICA" takes effect at once.
    Risponditore r({}, [&](QDialog &d) {
        // The callback runs in place of the dialog's event loop. It picks image 6, presses APPLICA
        // and returns the result the dialog ends with.
        auto &scelta = dynamic_cast<Form12 &>(d);
        scelta.scegli(6);
        EXPECT_EQ(scelta.Command1(0)->text(), "&APPLICA");
        scelta.Command1(0)->click();
        return d.result();
    });
    QWidget *sfondo = f.centralWidget();
    // The double click is sent to the middle of the central widget.
    QTest::mouseDClick(sfondo, Qt::LeftButton, {}, QPoint(sfondo->width() / 2, sfondo->height() / 2));
    EXPECT_EQ(r.classi(), QStringList{"Form12"});
    EXPECT_EQ(f.sfondoCorrente(), 6);
    // The choice is stored as field 7 of the screen record.
    EXPECT_EQ(p.impostazioni().leggi(Impostazioni::DatiSchermo).i[7], 6);
    // Double clicks on the toolbar are not on the background.
    QTest::mouseDClick(f.Picture5(), Qt::LeftButton, {}, QPoint(3, f.Picture5()->height() - 3));
    // A double click on the toolbar opens no second chooser.
    EXPECT_EQ(r.classi().size(), 1);
    // Both Image3 labels have a picture. They are the links tested in CollegamentiWeb.
    EXPECT_FALSE(f.Image3(0)->pixmap().isNull());
    EXPECT_FALSE(f.Image3(1)->pixmap().isNull());
}

// The background drawn at a start is kept in the user's cache folder (the
// program folder holds only its own files) and read back by the next one.
// Before, it sat in the program folder and was trusted on its header alone:
// a matching header with wrong pixels was painted as it was, and a FIFO of
// that name hung the start-up for ever.
TEST(Form00Comandi, SfondoTenutoPerLAvvioSeguente)
{
    // cartellaCacheSfondo() names the cache folder. Emptying it makes the first start draw the
    // background and write the file.
    ProgrammaProva p;
    const QString cache = cartellaCacheSfondo();
    ASSERT_FALSE(cache.isEmpty());
    QDir(cache).removeRecursively();
    // QDir::System also lists FIFOs, sockets and device files on Unix, so a FIFO with the cache
    // name is found as well.
    auto fileCache = [&] { return QDir(cache).entryList({QStringLiteral("KarvelSfondo*.Cache")}, QDir::Files | QDir::System); };
    QString salvato;
    // Each call is a full start: a new form, loading, showing, then a grab of the central widget.
    auto primaPittura = [&] {
        Form00 f(p.t.cartella());
        EXPECT_TRUE(f.caricamento());
        f.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
        return f.centralWidget()->grab().toImage();
    };
    // Returns an empty array when the file cannot be opened.
    auto leggi = [&] {
        QFile f(salvato);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };

    // The first start draws the background and leaves exactly one cache file.
    const QImage disegnata = primaPittura();
    ASSERT_EQ(fileCache().size(), 1);
    salvato = QDir(cache).filePath(fileCache().front());
    const QByteArray tenuto = leggi();
    // More than 1000 bytes means the file holds pixels beyond its header.
    ASSERT_GT(tenuto.size(), 1000);
    // A second start paints the same image and leaves the file byte for byte unchanged.
    EXPECT_EQ(primaPittura(), disegnata);
    EXPECT_EQ(leggi(), tenuto);
    EXPECT_FALSE(QDir(p.t.cartella().radice()).entryList(QDir::Files).join(' ').contains("Sfondo"));

    // The signature (8 bytes), the key (32 and the Qt version), the checksum (32), then the pixels.
    QByteArray altraChiave = tenuto;
    altraChiave[24] = static_cast<char>(altraChiave[24] ^ 1); // the size of another executable
    QByteArray altriPixel = tenuto;
    // With a version string of n characters the pixels start at 8 + 32 + n + 32, which is 72 + n.
    const qsizetype pixel = 8 + 32 + qstrlen(qVersion()) + 32;
    std::fill(altriPixel.begin() + pixel, altriPixel.end(), '\0'); // same header, black pixels
    // Three damaged files: a different key, the right header with wrong pixels, and the first half
    // alone. After each, the start paints the same image and the file is rewritten to match the
    // original.
    for (const QByteArray &guasto : {altraChiave, altriPixel, tenuto.left(tenuto.size() / 2)}) {
        // The file is removed before writing, so the damaged content is written into a new file.
        QFile::remove(salvato);
        QFile f(salvato);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(guasto);
        f.close();
        EXPECT_EQ(primaPittura(), disegnata);
        EXPECT_EQ(leggi(), tenuto);
    }

    // A FIFO in its place: refused without waiting on it.
    QFile::remove(salvato);
    // A FIFO with 0600 rights. Opening it for reading would block with no writer, so this line
    // only returns if the start never waits on it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(salvato).constData(), 0600), 0);
    EXPECT_EQ(primaPittura(), disegnata);
    QFile::remove(salvato);

    // A link in its place to a file of the user. Before, the picture was
    // written through it, over the user's notes; now the link is replaced.
    const QString appunti = QDir(p.t.cartella().radice()).filePath(QStringLiteral("appunti.txt"));
    // 390 bytes of 'n' that must survive unchanged.
    p.t.scrivi(QStringLiteral("appunti.txt"), QByteArray(390, 'n'));
    // The cache name now points, as a symbolic link, to the user's file.
    ASSERT_TRUE(QFile::link(appunti, salvato));
    EXPECT_EQ(primaPittura(), disegnata);
    EXPECT_EQ(p.t.leggi(QStringLiteral("appunti.txt")), QByteArray(390, 'n'));
    // Afterwards the cache name is a plain file again, holding the same bytes as before.
    EXPECT_FALSE(QFileInfo(salvato).isSymLink());
    EXPECT_EQ(leggi(), tenuto);
}

// Ending the program hides the form, its non-modal notices and even windows it does not own. The
// one other item on the end menu leaves everything open.
TEST(Form00Comandi, TerminaChiudeOgniFinestra)
{
    ProgrammaProva p;
    Form00 f(p.t.cartella());
    ASSERT_TRUE(f.caricamento());
    FinestraFinta web;
    f.impostaApertura(W::Form93, web.apertura());
    f.show();
    // A separate top-level widget with no parent, which must also close.
    QWidget altra;
    altra.show();
    f.CmdBar1(2)->click(); // off-line: the modeless notice is open
    ASSERT_EQ(f.findChildren<Form04 *>().size(), 1);

    f.CmdBar1(3)->click(); // "CHIUDI PROGRAMMA"
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(altra.isVisible());
    for (Form04 *box : f.findChildren<Form04 *>())
        EXPECT_FALSE(box->isVisible());

    // Three more ways to end the program. Both windows are shown again before each one.
    for (const char *via : {"Fine", "mnuFineSi", "close"}) {
        f.show();
        altra.show();
        if (QString(via) == "Fine")
            f.CmdBarra(11)->click();
        else if (QString(via) == "mnuFineSi")
            f.voce("mnuFineSi")->trigger();
        else
            f.close();
        EXPECT_FALSE(f.isVisible()) << via;
        EXPECT_FALSE(altra.isVisible()) << via;
    }
    f.show();
    // mnuFineNo leaves the form open.
    f.voce("mnuFineNo")->trigger();
    EXPECT_TRUE(f.isVisible());
    // The form is hidden here so that it does not stay open after the test.
    f.hide();
}

namespace
{

// Stands in for the desktop's browser and notes the pointer it was called with.
class BrowserFinto : public QObject
{
    Q_OBJECT
public:
    // Registers the apri slot as the handler for https addresses. The destructor removes it, so
    // later code goes back to the desktop's own handler.
    BrowserFinto() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "apri"); }
    ~BrowserFinto() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    QStringList aperti;
    // Records whether the wait cursor was set at the moment the address was opened.
    bool attesa = false;
public slots:
    void apri(const QUrl &url)
    {
        aperti << url.toString();
        // overrideCursor() returns null when no cursor is set, so it is checked before its shape.
        attesa = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    }
};

} // namespace

TEST(Form00Comandi, CollegamentiWeb)
{
    ProgrammaProva p;
    Form00 f(p.t.cartella());
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    {
        // The handler is registered only inside this block.
        BrowserFinto browser;
        Risponditore r;
        QTest::mouseClick(f.Image3(0), Qt::LeftButton);
        QTest::mouseClick(f.Image3(1), Qt::LeftButton);
        // Image3(0) and Image3(1) open their addresses in this order.
        EXPECT_EQ(browser.aperti, (QStringList{indirizzi::IndirizzoEstrazioni, indirizzi::IndirizzoGiocoLotto}));
        EXPECT_TRUE(browser.attesa);
        EXPECT_TRUE(r.visti().empty());
        // The cursor is restored after each open.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    // An address that nothing opens: the message, and the pointer back to normal.
    Risponditore r;
    // No handler is registered for this scheme, so ExecuteLink returns false and shows its
    // message.
    EXPECT_FALSE(ExecuteLink(QStringLiteral("karvel-nessuno://pagina"), &f));
    ASSERT_EQ(r.visti().size(), 1u);
    EXPECT_EQ(r.visti()[0].classe, "QMessageBox");
    EXPECT_EQ(r.visti()[0].caption, "ExecuteLink");
    EXPECT_EQ(r.visti()[0].righe, QStringList{"Errore nell'aprire il link: karvel-nessuno://pagina\r\n\r\n1"});
    // The message box no longer exists once the call has returned.
    const auto *box = f.findChild<QMessageBox *>();
    EXPECT_EQ(box, nullptr); // gone with the call
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

#include "test_form00_comandi.moc"

// The tables menu and toolbar show the ambi table and the classic tables,
// the latter on the table the menu item names; their shortcut to the browsing
// of draws is there, the combinations are not yet.
TEST(Form00Comandi, TabelleApronoLeFinestre)
{
    // Each table command opens a real dialog. The callback reads its heading and shortcuts, then
    // rejects it so the dialog closes.
    ProgrammaProva p;
    Form00 f(p.t.cartella());
    QStringList intestazioni;
    std::vector<std::pair<bool, bool>> scorciatoie;
    // Form40 has both a heading and a BarraTabelle. For Form30 only its BarraTabelle is read.
    Risponditore r({}, [&](QDialog &d) {
        BarraTabelle *barra = nullptr;
        if (auto *f40 = qobject_cast<Form40 *>(&d)) {
            intestazioni << f40->Label8()->text();
            barra = f40->Barra();
        } else if (auto *f30 = qobject_cast<Form30 *>(&d)) {
            barra = f30->Barra();
        }
        if (barra)
            scorciatoie.emplace_back(barra->CmdShortCut(0)->isEnabled(), barra->CmdShortCut(1)->isEnabled());
        return QDialog::Rejected;
    });
    f.voce("mnuTab(16)")->trigger();
    f.CmdBarra(14)->click();
    f.voce("mnuTab(1)")->trigger();
    f.voce("mnuAmbi(13)")->trigger();
    f.CmdBarra(7)->click();
    // Form30 comes from the menu item and the toolbar button of the ambi table. Form40 comes from
    // the two menu items and the toolbar button of the classic tables.
    EXPECT_EQ(r.classi(), (QStringList{"Form30", "Form30", "Form40", "Form40", "Form40"}));
    // The toolbar opens on the last code stored, the one written by mnuAmbi(13), so its heading
    // repeats "Ambi gemelli:".
    EXPECT_EQ(intestazioni, (QStringList{"Cadenze:", "Ambi gemelli:", "Ambi gemelli:"}));
    // All five dialogs show both shortcuts enabled.
    for (const auto &[combinazioni, consultazione] : scorciatoie) {
        EXPECT_TRUE(combinazioni);
        EXPECT_TRUE(consultazione);
    }
}
