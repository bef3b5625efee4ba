// Every window of the program as a user meets it: each one that the menus,
// the toolbar and the other windows open through the window registry, and
// each one that a window opens itself. Each fits a 1366x768 screen (about 720
// pixels of usable height, the caption bar included: 690 for the window) and
// a 1280x1024 one, as it opens and at the least its layout needs, on the
// offscreen platform and under X11 (a virtual X server, whose fonts measure as
// a user's screen does); with KARVEL_SCHERMATE set, its picture on each
// screen is saved. And every control a user clicks has a name for a screen
// reader, its caption, its number or what its picture stands for; no caption
// shows the "&" of its access key.

#include "analyses/finestre/Form55.h"
#include "analyses/finestre/Form61.h"
#include "core/Impostazioni.h"
#include "core/Metodi.h"
#include "methods/common/finestre/FormDialogoMetodi.h"
#include "methods/stealth/finestre/FormDlgMetodo76.h"
#include "shell/finestre/Form00.h"
#include "shell/finestre/Form98.h"
#include "support/Fixture.h"
#include "support/Schermata.h"
#include "tables_systems/finestre/Form31.h"
#include "tables_systems/finestre/Form32.h"
#include "tables_systems/motore/Sistemi.h"
#include "widgets/CorniceFinestra.h"
#include "widgets/EtichettaCliccabile.h"
#include "widgets/Form04.h"
#include "widgets/Form95.h"
#include "widgets/Modale.h"
#include "widgets/RegistroFinestre.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace karvel;
using namespace karvel::test;

namespace
{

QString nomeClasse(const QObject &o)
{
    return QString::fromLatin1(o.metaObject()->className()).remove(QStringLiteral("karvel::"));
}

QString nomeAccessibile(QWidget *w)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(QAccessible::Name) : QString();
}

// A folder where every window has something to show: 400 draws with their
// statistics, the settings, a period for the analyses, a system of 8 numbers
// selected in record 20 (so the editor opens on its sequences), a saved
// development, and the marker that shows the administrator's buttons of the
// method windows.
class FinestreProgramma : public ::testing::Test
{
protected:
    void SetUp() override
    {
        t.preparaArchivio(archivioSintetico(400));
        t.scrivi(CartellaProgramma::Opzioni, QByteArray(16 * 100, '\0'));
        t.scrivi(FileAmministratore, QByteArray());
        QDir(t.cartella().radice()).mkdir(QStringLiteral("Sistemi"));
        QDir(t.cartella().radice()).mkdir(QStringLiteral("Stampe"));
        RecordSistema r;
        r.idSistema = 1;
        r.titolo = QByteArray(" 8 Numeri in 3 Miste").leftJustified(30);
        r.tipoCombinazione = TipoMiste;
        r.impostaGaranzia(3);
        r.quantitaNumeri = 8;
        r.numeroSequenze = 3;
        ASSERT_EQ(LibreriaSistemi(t.cartella()).salva(r, {{1, 2, 3, 4, 5, 6, 7, 8, 1, 2}, {1, 3}, {2, 4, 6}}, QString()),
                  LibreriaSistemi::Esito::Ok);
        RecordOpzioni scelto;
        scelto.i[0] = 1;
        ASSERT_TRUE(Impostazioni(t.cartella()).scrivi(RecordSistemaSelezionato, scelto));
        // The analyses of a period and of one number: BARI over the whole archive, number 7.
        RecordOpzioni periodo;
        periodo.i = {1, 1, 400, 13, 0, 0, 7, 1};
        for (int record : {80, 84, 88, 89})
            ASSERT_TRUE(Impostazioni(t.cartella()).scrivi(record, periodo));
        t.scrivi(QStringLiteral("Stampe/BARI - 8 Numeri in 3 Miste 13-12-2026 001.Txt"),
                 "Sviluppo del sistema:  8 Numeri in 3 Miste\r\nNumeri giocati:\r\n  1  2  3  4  5  6  7  8\r\n"
                 "Sequenze del sistema:\r\nSequenza   1:  1  2  3\r\n\r\n");
    }

    // Hands `prova` every window of the program, shown, with its name.
    void ogniFinestra(const std::function<void(QWidget &, const QString &)> &prova)
    {
        // The windows of the registry, as the menus and the other windows open them.
        for (const Finestra id : registroFinestre().registrate()) {
            // The spy results open only on a search's files: built below.
            if (id == Finestra::Form61)
                continue;
            bool aperta = false;
            InterceptoreTemporaneo interceptore([&](QDialog &d) {
                if (aperta || qobject_cast<Form04 *>(&d))
                    return 0;
                aperta = true;
                d.show();
                prova(d, nomeClasse(d));
                d.hide();
                return 0;
            });
            registroFinestre().apri(id, nullptr, t.cartella());
            EXPECT_TRUE(aperta) << "window " << static_cast<int>(id) << " did not open";
        }
        // The windows that another window builds itself.
        InterceptoreTemporaneo notizie([](QDialog &) { return 0; });
        const CartellaProgramma &c = t.cartella();
        std::vector<std::unique_ptr<QWidget>> altre;
        auto principale = std::make_unique<Form00>(c);
        principale->caricamento();
        altre.push_back(std::move(principale));
        altre.push_back(std::make_unique<Form04>());
        altre.push_back(std::make_unique<Form31>(QStringLiteral("Numero da cercare")));
        altre.push_back(std::make_unique<Form32>());
        altre.push_back(std::make_unique<Form61>(c));
        altre.push_back(std::make_unique<Form95>(c));
        auto aiuto = std::make_unique<Form98>();
        aiuto->mostraTesto(10);
        altre.push_back(std::move(aiuto));
        altre.push_back(std::make_unique<FormDialogoMetodi>(c, 75));
        altre.push_back(std::make_unique<FormDlgMetodo76>(c, 76));
        for (const auto &w : altre) {
            w->show();
            prova(*w, nomeClasse(*w));
            w->hide();
        }
    }

    CartellaTemporanea t;
};

} // namespace

namespace
{

// A virtual X server of one screen, for as long as it lives. Xvfb chooses a
// free display itself and says which (-displayfd), so that two runs side by
// side never take the same one.
class ServerX
{
public:
    explicit ServerX(QSize schermo)
    {
        // Its messages go to a file: a pipe nobody reads could fill and stop it.
        processo_.setStandardErrorFile(messaggi_.filePath(QStringLiteral("Xvfb.log")));
        processo_.start(QStringLiteral("Xvfb"),
                        {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                         QStringLiteral("%1x%2x24").arg(schermo.width()).arg(schermo.height()), QStringLiteral("-nolisten"),
                         QStringLiteral("tcp")});
        if (!processo_.waitForStarted(10000)) {
            errore_ = QStringLiteral("Xvfb did not start (%1): the check under X11 needs the Debian package xvfb, "
                                     "which scripts/deps.sh installs")
                          .arg(processo_.errorString());
            return;
        }
        // The display number, written once the server accepts connections.
        const QDeadlineTimer scadenza(60000);
        while (!processo_.canReadLine() && processo_.state() == QProcess::Running && !scadenza.hasExpired())
            processo_.waitForReadyRead(static_cast<int>(scadenza.remainingTime()));
        const QByteArray riga = processo_.readLine().trimmed();
        bool ok = false;
        riga.toInt(&ok);
        if (ok) {
            display_ = QStringLiteral(":") + QString::fromLatin1(riga);
            return;
        }
        QFile registro(messaggi_.filePath(QStringLiteral("Xvfb.log")));
        errore_ = QStringLiteral("Xvfb gave no display number: ") +
                  (registro.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(registro.readAll()) : QString());
    }
    ~ServerX()
    {
        if (processo_.state() == QProcess::NotRunning)
            return;
        processo_.terminate();
        if (!processo_.waitForFinished(10000))
            processo_.kill();
        processo_.waitForFinished(10000);
    }
    const QString &display() const { return display_; }
    const QString &errore() const { return errore_; }

private:
    QTemporaryDir messaggi_;
    QProcess processo_;
    QString display_;
    QString errore_;
};

// The window as the screen shows it: exposed, and what it does once shown
// (the size it takes then, the layouts that asks for) done.
void assesta(QWidget &f)
{
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&f)) << f.objectName().toStdString();
    for (int giro = 0; giro < 3; ++giro) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Runs the fit check in a child process on the screen `ambiente` gives it
// (the platform, and KARVEL_SCHERMO_PROVA with the usable size it must find).
void provaSuSchermo(QProcessEnvironment ambiente, const QString &schermo)
{
    QProcess figlio;
    // The one case runs whole in the child, whichever shard of the binary this process is.
    for (const char *v : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE", "GTEST_OUTPUT"})
        ambiente.remove(QString::fromLatin1(v));
    ambiente.insert(QStringLiteral("KARVEL_SCHERMO_PROVA"), schermo);
    figlio.setProcessEnvironment(ambiente);
    figlio.setProcessChannelMode(QProcess::MergedChannels);
    figlio.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=FinestreProgramma.OgniFinestraStaIn1366x768")});
    ASSERT_TRUE(figlio.waitForFinished(300000)) << schermo.toStdString();
    const QString uscita = QString::fromLocal8Bit(figlio.readAll());
    const std::string piattaforma =
        ambiente.value(QStringLiteral("QT_QPA_PLATFORM")).section(QLatin1Char(':'), 0, 0).toStdString();
    EXPECT_EQ(figlio.exitCode(), 0) << piattaforma << " " << schermo.toStdString() << "\n" << uscita.toStdString();
    EXPECT_TRUE(uscita.contains(QStringLiteral("[  PASSED  ] 1 test"))) << piattaforma << "\n" << uscita.toStdString();
}

} // namespace

// Run again in a process of its own on each screen: this process's offscreen
// screen is neither. Offscreen, the screens are the usable areas less a panel
// of 40 pixels; under a virtual X server with no window manager the usable
// area is the whole screen. There every window fits the usable area less its
// caption bar and borders, once it has taken the size it takes on the
// screen, and as it opens needs at the least FinestraMassima.
TEST_F(FinestreProgramma, OgniFinestraStaIn1366x768)
{
    if (!qEnvironmentVariableIsSet("KARVEL_SCHERMO_PROVA")) {
        const QProcessEnvironment sistema = QProcessEnvironment::systemEnvironment();
        for (const QSize s : {QSize(1366, 728), QSize(1280, 984)}) {
            const QString configurazione = t.percorso(QStringLiteral("schermo.json"));
            t.scrivi(
                QStringLiteral("schermo.json"),
                QStringLiteral(R"({"screens": [{"name": "prova", "x": 0, "y": 0, "width": %1, "height": %2, "logicalDpi": 96}]})")
                    .arg(s.width())
                    .arg(s.height())
                    .toLatin1());
            QProcessEnvironment ambiente = sistema;
            ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + configurazione);
            provaSuSchermo(ambiente, QStringLiteral("%1x%2").arg(s.width()).arg(s.height()));
        }
        for (const QSize s : {QSize(1366, 768), QSize(1280, 1024)}) {
            const ServerX server(s);
            ASSERT_TRUE(server.errore().isEmpty()) << server.errore().toStdString();
            QProcessEnvironment ambiente = sistema;
            ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            ambiente.insert(QStringLiteral("DISPLAY"), server.display());
            ambiente.remove(QStringLiteral("XAUTHORITY"));
            ambiente.remove(QStringLiteral("WAYLAND_DISPLAY"));
            provaSuSchermo(ambiente, QStringLiteral("%1x%2").arg(s.width()).arg(s.height()));
        }
        return;
    }
    const QSize schermo = QGuiApplication::primaryScreen()->availableGeometry().size();
    ASSERT_EQ(QStringLiteral("%1x%2").arg(schermo.width()).arg(schermo.height()), qEnvironmentVariable("KARVEL_SCHERMO_PROVA"));
    const QSize massima = schermo - BordiFinestra;
    const QString suffisso =
        QLatin1Char('_') + QGuiApplication::platformName() + QLatin1Char('_') + qEnvironmentVariable("KARVEL_SCHERMO_PROVA");
    auto entro = [&](QWidget &f, const std::string &nome) {
        EXPECT_LE(f.height(), massima.height()) << nome;
        EXPECT_LE(f.width(), massima.width()) << nome;
        EXPECT_LE(f.minimumSizeHint().height(), massima.height()) << nome;
        EXPECT_LE(f.minimumSizeHint().width(), massima.width()) << nome;
    };
    QStringList viste;
    ogniFinestra([&](QWidget &f, const QString &nome) {
        viste << nome;
        // As it opens, before the screen gives it room.
        EXPECT_LE(f.minimumSizeHint().height(), FinestraMassima.height()) << nome.toStdString();
        EXPECT_LE(f.minimumSizeHint().width(), FinestraMassima.width()) << nome.toStdString();
        assesta(f);
        entro(f, nome.toStdString());
        schermata(f, nome + suffisso);
        // The called-numbers window with the panel of whole draws in place of its parameters.
        if (auto *pannello = f.findChild<QPushButton *>(QStringLiteral("Command15")); pannello && nome == "Form50") {
            pannello->click();
            EXPECT_LE(f.minimumSizeHint().height(), FinestraMassima.height()) << "Form50 with its panel";
            assesta(f);
            entro(f, "Form50 with its panel");
            schermata(f, nome + QStringLiteral("_pannello") + suffisso);
        }
    });
    // Every window of the menus, the method windows and the systems windows among them.
    for (const char *nome : {"Form00", "Form10", "Form20", "Form21", "Form24", "Form50", "Form55", "Form66", "Form70", "Form71",
                             "Form79", "Form82", "Form87", "Form93", "FormDlgMetodo76"})
        EXPECT_TRUE(viste.contains(QLatin1String(nome))) << nome;
}

// A label that shows nothing yet (a number cell before its table is made)
// offers nothing to press: a screen reader reads it as plain text.
TEST_F(FinestreProgramma, OgniComandoHaUnNome)
{
    ogniFinestra([](QWidget &f, const QString &nome) {
        QList<QWidget *> comandi;
        for (QAbstractButton *b : f.findChildren<QAbstractButton *>())
            comandi << b;
        for (EtichettaCliccabile *e : f.findChildren<EtichettaCliccabile *>())
            if (QAccessible::queryAccessibleInterface(e)->role() == QAccessible::Button)
                comandi << e;
        for (QWidget *w : comandi) {
            if (w->isVisibleTo(&f)) {
                EXPECT_FALSE(nomeAccessibile(w).trimmed().isEmpty())
                    << nome.toStdString() << " " << w->objectName().toStdString() << " " << w->metaObject()->className();
            }
        }
    });
}

// The combinations window driven from outside, as a screen reader would: its
// number cells found by their names, one clicked, one pressed.
TEST_F(FinestreProgramma, Form55DaiNomiDelleCaselle)
{
    Form55 f(t.cartella());
    f.show();
    auto casella = [&f](const QString &nome) -> EtichettaCliccabile * {
        for (EtichettaCliccabile *e : f.findChildren<EtichettaCliccabile *>()) {
            QAccessibleInterface *i = QAccessible::queryAccessibleInterface(e);
            if (i && i->role() == QAccessible::Button && i->text(QAccessible::Name) == nome)
                return e;
        }
        return nullptr;
    };
    int trovate = 0;
    for (int n = 1; n <= 90; ++n)
        trovate += casella(QString::number(n)) != nullptr;
    EXPECT_EQ(trovate, 90);
    EtichettaCliccabile *sette = casella(QStringLiteral("7"));
    ASSERT_NE(sette, nullptr);
    QTest::mouseClick(sette, Qt::LeftButton);
    EtichettaCliccabile *novanta = casella(QStringLiteral("90"));
    ASSERT_NE(novanta, nullptr);
    QAccessibleActionInterface *azioni = QAccessible::queryAccessibleInterface(novanta)->actionInterface();
    ASSERT_NE(azioni, nullptr);
    azioni->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(f.TotaleScelti(), 2);
    EXPECT_TRUE(f.scelto(7));
    EXPECT_TRUE(f.scelto(90));
    EXPECT_EQ(f.Label17(1)->text(), QStringLiteral("7"));
    EXPECT_EQ(f.Label17(2)->text(), QStringLiteral("90"));
}

// The "&" of a caption marks its access key: the label underlines the letter
// and Alt with it goes to the control the label names, its buddy. A plain
// label with no buddy shows the "&" as typed, which no caption means ("&&" is
// an ampersand meant to be shown; a rich text label has its own markup).
TEST_F(FinestreProgramma, NessunaDidascaliaMostraLaE)
{
    ogniFinestra([](QWidget &f, const QString &nome) {
        for (const QLabel *l : f.findChildren<QLabel *>()) {
            QString testo = l->text();
            testo.remove(QStringLiteral("&&"));
            const bool ricco =
                l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
            if (!testo.contains(QLatin1Char('&')) || ricco)
                continue;
            EXPECT_NE(l->buddy(), nullptr) << nome.toStdString() << " " << l->objectName().toStdString() << " \""
                                           << l->text().toStdString() << "\"";
        }
    });
}
