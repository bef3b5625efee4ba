// The main window's load step: installation and draw-index checks, the
// archive copy and the connection panel, the program version, the optional
// external programs and the background.

#include "core/ArchivioTesto.h"
#include "core/FileSicuro.h"
#include "core/ScritturaAtomica.h"
#include "maintenance/motore/RicostruzioneArchivi.h"
#include "shell/ProgrammaProva.h"
#include "shell/ServerHttpProva.h"
#include "shell/motore/FileVersione.h"
#include "shell/motore/RegoleAvvio.h"
#include "support/Schermata.h"
#include "support/StampaTesto.h"

#include <QAction>
#include <QDesktopServices>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <cerrno>
#include <gtest/gtest.h>

using namespace karvel;
using namespace karvel::test;

namespace
{

const QString Copia = QStringLiteral("/downloads/Karvel02.Dat");
const QString SulServerVersione = QStringLiteral("/downloads/ZQKOMA00.Dat");

bool haColore(const QImage &img, const QColor &c, int tolleranza = 40)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor p = img.pixelColor(x, y);
            if (std::abs(p.red() - c.red()) + std::abs(p.green() - c.green()) + std::abs(p.blue() - c.blue()) <= tolleranza)
                return true;
        }
    return false;
}

// The panel's picture: its background and whether text of the given colour is drawn on it.
void controllaPannello(const Form00 &f, int indice, const QString &testo, const QColor &colore, const QColor &fondo)
{
    EXPECT_EQ(f.testoPannello(indice), testo);
    EXPECT_EQ(f.colorePannello(indice), colore);
    const QImage img = f.pannello(indice)->pixmap().toImage();
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.pixelColor(1, 1), fondo);
    EXPECT_TRUE(haColore(img, colore)) << testo.toStdString();
    EXPECT_TRUE(f.pannello(indice)->text().isEmpty());
}

QByteArray fileVersione(const QString &versione, const QString &indirizzo, int spostamento = 0)
{
    const RecordVersione r = codificaVersione(versione, indirizzo, spostamento);
    QByteArray b(RecordVersione::Lunghezza, '\0');
    r.scrivi(b.data());
    return b;
}

// Receives the addresses that the program asks the desktop to open.
class Browser : public QObject
{
    Q_OBJECT
public:
    Browser()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "apri");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "apri");
    }
    ~Browser() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }
    QStringList aperti;
public slots:
    void apri(const QUrl &url) { aperti << url.toString(); }
};

} // namespace

TEST(Form00Avvio, SenzaServerOffLineSenzaCopia)
{
    ProgrammaProva p;
    p.t.scrivi("karvel02W.dat", p.copia(5)); // left by an earlier run, any letter case
    Risponditore r;
    Form00 f(p.t.cartella());
    ASSERT_TRUE(f.caricamento());

    EXPECT_FALSE(f.InLinea());
    controllaPannello(f, 1, "Connessione internet: OFF-LINE", QColor(255, 0, 0), f.palette().color(QPalette::Button));
    EXPECT_TRUE(f.testoPannello(2).isEmpty());
    EXPECT_TRUE(f.pannello(2)->pixmap().isNull());
    EXPECT_FALSE(f.NuovaVersione());
    EXPECT_FALSE(p.t.cartella().esiste(CartellaProgramma::CopiaArchivio));
    EXPECT_FALSE(p.t.cartella().esiste("ZQKOMA00.Dat"));
    EXPECT_TRUE(r.visti().empty());
    EXPECT_TRUE(f.windowTitle().contains("storica n° 20 (annua n° "));
}

TEST(Form00Avvio, CopiaTenutaSoloConPiuEstrazioni)
{
    struct Caso {
        int piu;
        bool tenuta;
    };
    for (const Caso c : {Caso{0, false}, Caso{1, true}, Caso{-3, false}}) {
        ServerHttpProva server;
        ProgrammaProva p;
        const QByteArray copia = p.copia(c.piu);
        server.offri(Copia, copia);
        p.server(server.indirizzo());
        Form00 f(p.t.cartella());
        limitiBrevi(f);
        ASSERT_TRUE(f.caricamento());

        EXPECT_EQ(server.richieste(Copia), 1);
        EXPECT_TRUE(f.InLinea()) << c.piu;
        controllaPannello(f, 1, "Connessione internet: ON-LINE", QColor(0, 128, 0), f.palette().color(QPalette::Button));
        EXPECT_EQ(p.t.cartella().esiste(CartellaProgramma::CopiaArchivio), c.tenuta) << c.piu;
        if (c.tenuta) {
            EXPECT_EQ(p.t.leggi(CartellaProgramma::CopiaArchivio), copia);
        }
        // The version file is not on the server: no offer and an empty panel.
        EXPECT_TRUE(f.testoPannello(2).isEmpty());
    }
}

TEST(Form00Avvio, ScaricamentoFallitoOffLineSenzaFile)
{
    for (const auto modo : {ServerHttpProva::Modo::NonTrovato, ServerHttpProva::Modo::Muto, ServerHttpProva::Modo::Interrotta}) {
        ServerHttpProva server;
        ProgrammaProva p;
        server.offri(Copia, p.copia(10), modo);
        server.offri(SulServerVersione, fileVersione("9.9", "https://example.org/k.zip"), modo);
        p.server(server.indirizzo());
        Form00 f(p.t.cartella());
        limitiBrevi(f);
        ASSERT_TRUE(f.caricamento());

        EXPECT_FALSE(f.InLinea());
        EXPECT_EQ(f.testoPannello(1), "Connessione internet: OFF-LINE");
        EXPECT_EQ(f.colorePannello(1), QColor(255, 0, 0));
        EXPECT_TRUE(f.testoPannello(2).isEmpty());
        EXPECT_FALSE(f.NuovaVersione());
        // The background kept for the next start is in the user's cache folder, not here.
        const QStringList rimasti = QDir(p.t.cartella().radice()).entryList(QDir::Files);
        EXPECT_FALSE(rimasti.contains(CartellaProgramma::CopiaArchivio, Qt::CaseInsensitive)) << rimasti.join(' ').toStdString();
        EXPECT_FALSE(rimasti.contains("ZQKOMA00.Dat", Qt::CaseInsensitive));
        EXPECT_EQ(rimasti.size(), 8) << rimasti.join(' ').toStdString(); // 4 archive files, 2 statistics, settings, server
    }
}

TEST(Form00Avvio, VersioneNuovaNelPannelloRossoEOfferta)
{
    ServerHttpProva server;
    ProgrammaProva p;
    server.offri(Copia, p.copia(0));
    server.offri(SulServerVersione, fileVersione("9.9", "https://example.org/Karvel-9.9.zip"));
    p.server(server.indirizzo());
    Form00 f(p.t.cartella());
    limitiBrevi(f);
    ASSERT_TRUE(f.caricamento());

    EXPECT_TRUE(f.NuovaVersione());
    EXPECT_EQ(f.VersioneDisponibile(), "9.9");
    EXPECT_EQ(f.IndirizzoAggiornamento(), "https://example.org/Karvel-9.9.zip");
    EXPECT_EQ(f.ColoreSfondoPannello(), QColor(225, 0, 0));
    controllaPannello(f, 2, "Karvel 9.9 disponibile. Click qui per il download!", QColor(255, 255, 255), QColor(225, 0, 0));
    EXPECT_TRUE(p.t.cartella().esiste("ZQKOMA00.Dat")); // the downloaded file stays

    Browser browser;
    {
        Risponditore r({1}); // ANNULLA
        QTest::mouseClick(f.pannello(2), Qt::LeftButton);
        ASSERT_EQ(r.visti().size(), 1u);
        const Visto &v = r.visti()[0];
        EXPECT_EQ(v.caption, "E' disponibile una nuova versione, si consiglia l'aggiornamento.");
        EXPECT_EQ(v.righe, (QStringList{"Aggiornamento disponibile: 9.9. Versione installata: " + f.VersioneInstallata(),
                                        "Al termine del download:",
                                        "1) chiudere Karvel 2) avviare l'aggiornamento (se necessario decomprimerlo)"}));
        EXPECT_EQ(v.pulsanti, (QStringList{"SCARICA", "ANNULLA"}));
        EXPECT_TRUE(browser.aperti.isEmpty());
    }
    {
        Risponditore r({0}); // SCARICA
        QTest::mouseClick(f.pannello(2), Qt::LeftButton);
        EXPECT_EQ(browser.aperti, QStringList{"https://example.org/Karvel-9.9.zip"});
    }
    {
        Risponditore r;
        QTest::mouseClick(f.pannello(1), Qt::LeftButton); // the other panel does nothing
        EXPECT_TRUE(r.visti().empty());
    }
}

TEST(Form00Avvio, VersioneNonNuovaOIllegibile)
{
    struct Caso {
        const char *nome;
        QByteArray file;
        QString testo; // empty: the panel stays empty
    };
    RecordVersione lungo = codificaVersione("9.9", "https://example.org/x", 0);
    lungo.versione[0] = 6;
    QByteArray fileLungo(RecordVersione::Lunghezza, '\0');
    lungo.scrivi(fileLungo.data());
    const QString nessuno = "Nessun aggiornamento del programma disponibile.";
    const std::vector<Caso> casi = {
        {"same version", fileVersione(numeroVersione(versioneProgramma()), "https://example.org/x"), nessuno},
        {"older", fileVersione("0.9", "https://example.org/x"), nessuno},
        {"own shift", fileVersione("0.5", "https://example.org/x", 21), nessuno},
        {"length above 5", fileLungo, {}},
        {"empty answer", QByteArray(), {}},
        {"newer, offered as a local program", fileVersione("9.9", "file:///usr/bin/xterm"), {}},
        {"newer, offered as a path", fileVersione("9.9", "/tmp/setup.sh"), {}},
    };
    for (const Caso &c : casi) {
        ServerHttpProva server;
        ProgrammaProva p;
        server.offri(SulServerVersione, c.file);
        p.server(server.indirizzo());
        Form00 f(p.t.cartella());
        limitiBrevi(f);
        ASSERT_TRUE(f.caricamento());
        EXPECT_FALSE(f.NuovaVersione()) << c.nome;
        EXPECT_EQ(f.testoPannello(2), c.testo) << c.nome;
        if (!c.testo.isEmpty()) {
            controllaPannello(f, 2, c.testo, QColor(0, 0, 0), f.palette().color(QPalette::Button));
        }
        Risponditore r;
        QTest::mouseClick(f.pannello(2), Qt::LeftButton);
        EXPECT_TRUE(r.visti().empty()) << c.nome;
    }
}

TEST(Form00Avvio, InstallazioneSoloSeImpostazioniCorte)
{
    for (const int lunghezza : {0, 1584, 1600}) {
        ProgrammaProva p(ProgrammaProva::Estrazioni, false);
        if (lunghezza > 0)
            p.t.scrivi(CartellaProgramma::Opzioni, QByteArray(lunghezza, '\0'));
        Risponditore r;
        Form00 f(p.t.cartella());
        ASSERT_TRUE(f.caricamento()); // the start-up goes on, whatever the installation did
        EXPECT_EQ(r.classi(), lunghezza > 1584 ? QStringList{} : QStringList{"Form07"}) << lunghezza;
        EXPECT_EQ(f.testoPannello(1), "Connessione internet: OFF-LINE");
    }
}

TEST(Form00Avvio, IndiceMancanteRicostruzioneEPoiAvanti)
{
    ProgrammaProva p;
    p.t.preparaStatistiche();
    p.t.scrivi(CartellaProgramma::ArchivioTesto, scriviArchivioTesto(archivioSintetico(30), rigaVersione()));
    QFile::remove(p.t.percorso(CartellaProgramma::IndiceEstrazioni));

    Risponditore r({}, [&](QDialog &) {
        EXPECT_TRUE(ricostruisciArchivi(p.t.cartella()).ok());
        return int(QDialog::Accepted);
    });
    Form00 f(p.t.cartella());
    ASSERT_TRUE(f.caricamento());
    EXPECT_EQ(r.classi(), (QStringList{"Form04", "Form91"}));
    EXPECT_EQ(r.visti()[0].righe, (QStringList{"Errore 001-01", "File di sistema mancante.",
                                               "E' necessario eseguire la funzione <Ricostruzione base dati>."}));
    EXPECT_EQ(r.visti()[0].pulsanti, QStringList{"CONTINUA"});
    EXPECT_TRUE(f.windowTitle().contains("storica n° 30 "));
    EXPECT_EQ(f.testoPannello(1), "Connessione internet: OFF-LINE"); // the rest of the start-up ran
}

// The rebuild not done: the program ends, saying what mends the folder.
// Reinstalling mends a program folder of its own; it leaves the user's data
// folder as it is, and the notice there (which used to say the same) says
// what can: the rebuild, or a new folder that the next start fills.
TEST(Form00Avvio, IndiceAncoraMancanteIlProgrammaFinisce)
{
    for (const bool datiUtente : {false, true}) {
        SCOPED_TRACE(datiUtente);
        ProgrammaProva p;
        p.t.scrivi(CartellaProgramma::ArchivioTesto, scriviArchivioTesto(archivioSintetico(30), rigaVersione()));
        QFile::remove(p.t.percorso(CartellaProgramma::IndiceEstrazioni));
        Risponditore r; // the rebuild window is closed without rebuilding
        Form00 f(p.t.cartella());
        f.impostaDatiUtente(datiUtente);
        EXPECT_FALSE(f.caricamento());
        EXPECT_EQ(r.classi(), (QStringList{"Form04", "Form91", "Form04"}));
        const QString fase = "La fase di ricostruzione degli archivi non è stata eseguita correttamente.";
        const QStringList attese =
            datiUtente ? QStringList{fase, "Cartella dei dati: " + p.t.cartella().radice(),
                                     "Riavviare Karvel ed eseguire la ricostruzione, oppure spostare altrove la "
                                     "cartella: il prossimo avvio ne creerà una nuova con l'archivio fornito."}
                       : QStringList{fase, "", "Se il problema persiste è consigliato disintallare e reinstallare Karvel."};
        EXPECT_EQ(r.visti()[2].righe, attese);
        EXPECT_TRUE(f.testoPannello(1).isEmpty()); // nothing after that step ran
        EXPECT_EQ(f.windowTitle(), "Karvel Versione 1.00");
    }
}

// A folder that lost a statistics file is offered the rebuild at start, which
// makes the file again. Before, nothing was said: the rebuild refused on the
// missing file, and an archiving wrote a pair file of one draw's pairs.
TEST(Form00Avvio, StatisticaMancanteRicostruita)
{
    ProgrammaProva attesa;
    for (const QString &manca : {CartellaProgramma::StatisticheGruppi, CartellaProgramma::StatisticheAmbi}) {
        SCOPED_TRACE(manca.toStdString());
        ProgrammaProva p;
        p.t.scrivi(CartellaProgramma::ArchivioTesto,
                   scriviArchivioTesto(archivioSintetico(ProgrammaProva::Estrazioni), rigaVersione()));
        ASSERT_TRUE(QFile::remove(p.t.percorso(manca)));
        Risponditore r({0}, [&](QDialog &) {
            EXPECT_TRUE(ricostruisciArchivi(p.t.cartella()).ok());
            return int(QDialog::Accepted);
        });
        Form00 f(p.t.cartella());
        ASSERT_TRUE(f.caricamento());
        EXPECT_EQ(r.classi(), (QStringList{"Form04", "Form91"}));
        EXPECT_EQ(r.visti()[0].righe,
                  (QStringList{"Gli archivi sono incompleti:",
                               QStringLiteral("Il file %1 non è presente nella cartella di lavoro.").arg(manca),
                               "E' necessario eseguire la funzione <Ricostruzione base dati>."}));
        EXPECT_EQ(r.visti()[0].pulsanti, (QStringList{"RICOSTRUZIONE", "ANNULLA"}));
        for (const QString &nome : FileDati)
            EXPECT_EQ(p.t.leggi(nome), attesa.t.leggi(nome)) << nome.toStdString();
        EXPECT_TRUE(f.windowTitle().contains("storica n° 20 "));
    }
}

TEST(Form00Avvio, IndiceVuotoLasciaLaCaptionDiProgetto)
{
    ProgrammaProva p;
    p.t.scrivi(CartellaProgramma::IndiceEstrazioni, QByteArray());
    Risponditore r({1});
    Form00 f(p.t.cartella());
    ASSERT_TRUE(f.caricamento());
    // The index exists but disagrees with the archive: said, the rebuild offered and declined.
    ASSERT_EQ(r.visti().size(), 1u);
    EXPECT_TRUE(r.visti()[0].righe.value(1).contains("Karvel01.Dat")) << r.visti()[0].righe.value(1).toStdString();
    EXPECT_EQ(r.visti()[0].pulsanti, (QStringList{"RICOSTRUZIONE", "ANNULLA"}));
    EXPECT_EQ(f.windowTitle(), "Karvel Versione 1.00");
    EXPECT_EQ(f.testoPannello(1), "Connessione internet: OFF-LINE");
}

TEST(Form00Avvio, ProgrammiEsterniSfondoEOrdinali)
{
    ProgrammaProva p;
    // An archive whose ordinals in month went wrong is renumbered.
    karvel::Estrazioni a = archivioSintetico(ProgrammaProva::Estrazioni);
    const int16_t giusto = a[5].ordinaleMese;
    a[5].ordinaleMese = 9;
    p.scriviArchivio(a);
    {
        Form00 f(p.t.cartella());
        ASSERT_TRUE(f.caricamento());
        EXPECT_FALSE(f.voce("mnuMan(2)")->isVisible());
        EXPECT_FALSE(f.voce("mnuVoce5(12)")->isEnabled());
        EXPECT_EQ(f.sfondoCorrente(), 0); // record 100 I7 = 0
        EXPECT_EQ(caricaArchivio(p.t.cartella())[5].ordinaleMese, giusto);
    }

    p.t.scrivi("form0000.exe", "#!/bin/sh\n");
    p.t.scrivi("KarvelFtp.Txt", "\"/opt/ftp client/ftp\" -s, secondo\r\n");
    RecordOpzioni schermo;
    schermo.i[7] = 3;
    p.impostazioni().scrivi(Impostazioni::DatiSchermo, schermo);
    {
        Form00 f(p.t.cartella());
        ASSERT_TRUE(f.caricamento());
        EXPECT_TRUE(f.voce("mnuMan(2)")->isVisible());
        EXPECT_TRUE(f.voce("mnuVoce5(12)")->isEnabled());
        EXPECT_EQ(f.ComandoFtp(), "/opt/ftp client/ftp");
        EXPECT_EQ(f.sfondoCorrente(), 3);
    }

    schermo.i[7] = 8; // outside 0..7: no picture
    p.impostazioni().scrivi(Impostazioni::DatiSchermo, schermo);
    p.t.scrivi("KarvelFtp.Txt", "");
    {
        Form00 f(p.t.cartella());
        ASSERT_TRUE(f.caricamento());
        EXPECT_FALSE(f.sfondoCorrente().has_value());
        EXPECT_TRUE(f.voce("mnuVoce5(12)")->isEnabled()); // an empty file still enables the item
        EXPECT_TRUE(f.ComandoFtp().isEmpty());
    }
}

// The renumbering of the start that cannot be written says so, with the
// cause; the archive stays as it was and the program starts. Before, it
// failed without a word.
TEST(Form00Avvio, OrdinaliNonRiscrittiSiDiceLaCausa)
{
    ProgrammaProva p;
    karvel::Estrazioni a = archivioSintetico(ProgrammaProva::Estrazioni);
    a[5].ordinaleMese = 9;
    p.scriviArchivio(a);
    const QByteArray prima = p.t.leggi(CartellaProgramma::Archivio);
    Risponditore r;
    Form00 f(p.t.cartella());
    simulaErroreDisco(ENOSPC);
    const bool avviato = f.caricamento();
    simulaErroreDisco(0);
    EXPECT_TRUE(avviato);
    ASSERT_EQ(r.visti().size(), 1u);
    EXPECT_EQ(r.visti()[0].righe, (QStringList{"Impossibile rinumerare le estrazioni del mese nel file Karvel02.Dat.",
                                               "Spazio su disco esaurito.", "Le estrazioni archiviate restano com'erano."}));
    EXPECT_EQ(p.t.leggi(CartellaProgramma::Archivio), prima);
}

#include "test_form00_avvio.moc"

// A server that sends a byte at a time kept the start-up silent for a minute:
// the network checks now share one time limit, and what is under way is said.
TEST(Form00Avvio, ControlliDiReteEntroUnLimiteComplessivo)
{
    ProgrammaProva p;
    ServerHttpProva server;
    server.offri(QStringLiteral("/downloads/Karvel02.Dat"), p.copia(2), ServerHttpProva::Modo::Lenta);
    server.offri(QStringLiteral("/downloads/ZQKOMA00.Dat"), QByteArray(200, 'x'));
    p.server(server.indirizzo());
    Risponditore r;
    Form00 f(p.t.cartella());
    f.parametriScaricamento().inattivitaMs = 400;
    f.parametriScaricamento().totaleMs = 60000;
    f.limiteReteAvvioMs() = 800;
    // What the status bar says while the copy trickles in.
    QString durante;
    QTimer::singleShot(200, [&] { durante = f.testoPannello(1); });
    ASSERT_TRUE(f.caricamento());
    EXPECT_EQ(durante, "Verifica della connessione in corso...");
    EXPECT_FALSE(f.InLinea());
    EXPECT_EQ(f.testoPannello(1), "Connessione internet: OFF-LINE");
    EXPECT_FALSE(p.t.cartella().esiste(CartellaProgramma::CopiaArchivio));
    // The time was spent on the copy: the version check was not even asked for.
    EXPECT_EQ(server.richieste(QStringLiteral("/downloads/ZQKOMA00.Dat")), 0);
    EXPECT_TRUE(f.testoPannello(2).isEmpty());
    EXPECT_TRUE(r.visti().empty());
}

// A change of the archive cut short by a crash: the start-up completes it
// before anything reads the files, and says nothing.
TEST(Form00Avvio, ScritturaInterrottaCompletataAllAvvio)
{
    ProgrammaProva p(20);
    ProgrammaProva nuovo(21);
    const QByteArray archivioNuovo = nuovo.t.leggi(CartellaProgramma::Archivio);
    const QByteArray indiceNuovo = nuovo.t.leggi(CartellaProgramma::IndiceEstrazioni);
    // Stopped after the archive was swapped and the index moved aside.
    QFile::rename(p.t.percorso(CartellaProgramma::Archivio), p.t.percorso(CartellaProgramma::Archivio) + ".vecchio");
    p.t.scrivi(CartellaProgramma::Archivio, archivioNuovo);
    QFile::rename(p.t.percorso(CartellaProgramma::IndiceEstrazioni),
                  p.t.percorso(CartellaProgramma::IndiceEstrazioni) + ".vecchio");
    p.t.scrivi(CartellaProgramma::IndiceEstrazioni + ".nuovo", indiceNuovo);
    for (const QString &nome : {CartellaProgramma::TabellaMesi, CartellaProgramma::IndiceAnni, CartellaProgramma::StatisticheAmbi,
                                CartellaProgramma::StatisticheGruppi})
        p.t.scrivi(nome + ".nuovo", nuovo.t.leggi(nome));
    p.t.scrivi(ScritturaAtomica::NomeGiornale, "KARVEL SCRITTURA 1\nAVANTI\n1 Karvel02.Dat\n1 Karvel01.Dat\n1 Karvel03.Dat\n"
                                               "1 Karvel04.Dat\n1 Karvel07.Dat\n1 Karvel05.Dat\nFINE\n");

    Risponditore r;
    Form00 f(p.t.cartella());
    ASSERT_TRUE(f.caricamento());
    EXPECT_TRUE(r.visti().empty());
    EXPECT_TRUE(f.windowTitle().contains("storica n° 21 (annua n° "));
    for (const QString &nome : FileDati)
        EXPECT_EQ(p.t.leggi(nome), nuovo.t.leggi(nome)) << nome.toStdString();
    EXPECT_FALSE(ScritturaAtomica::giornalePresente(p.t.cartella().radice()));
}

// A damaged last index record was shown in the caption as "storica n° -1 ...
// del \xff\xff..." with no word: now the damage is said and the rebuild offered.
TEST(Form00Avvio, IndiceDanneggiatoSiDiceESiOffreLaRicostruzione)
{
    ProgrammaProva p;
    QByteArray indice = p.t.leggi(CartellaProgramma::IndiceEstrazioni);
    indice.replace(indice.size() - 14, 14, QByteArray(14, '\xff'));
    p.t.scrivi(CartellaProgramma::IndiceEstrazioni, indice);
    Risponditore r({0});
    Form00 f(p.t.cartella());
    ASSERT_TRUE(f.caricamento());
    ASSERT_GE(r.visti().size(), 2u);
    EXPECT_EQ(r.visti()[0].righe.value(0), "Gli archivi sono danneggiati:");
    EXPECT_EQ(r.visti()[0].righe.value(1), "L'indice Karvel01.Dat non corrisponde all'archivio Karvel02.Dat.");
    EXPECT_EQ(r.visti()[0].righe.value(2), "E' necessario eseguire la funzione <Ricostruzione base dati>.");
    EXPECT_TRUE(r.classi().contains("Form91")) << r.classi().join(' ').toStdString();
    EXPECT_EQ(f.windowTitle(), "Karvel Versione 1.00");
    Form04 box;
    box.impostaRighe(r.visti()[0].righe);
    box.impostaPulsanti(r.visti()[0].pulsanti);
    test::schermata(box, QStringLiteral("avviso_archivi_danneggiati"));
}

// A journal that names a file outside the folder (planted, or left by
// anything but this program). Before, "INDIETRO / 0 <path>" deleted that file
// at start-up. Now nothing is touched, the journal is set aside, and one
// notice says so; the start-up goes on.
TEST(Form00Avvio, GiornaleEstraneoMessoDaParteConUnAvviso)
{
    ProgrammaProva p;
    QTemporaryDir fuori;
    const QString vittima = QDir(fuori.path()).filePath("vittima");
    {
        QFile f(vittima);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("dell'utente");
    }
    const auto prima = contenuti(p.t);
    const QByteArray giornale = "KARVEL SCRITTURA 1\nINDIETRO\n0 " + vittima.toUtf8() + "\nFINE\n";
    p.t.scrivi(ScritturaAtomica::NomeGiornale, giornale);

    Risponditore r;
    Form00 f(p.t.cartella());
    ASSERT_TRUE(f.caricamento());
    EXPECT_TRUE(QFile::exists(vittima));
    EXPECT_EQ(contenuti(p.t), prima);
    EXPECT_EQ(p.t.leggi(ScritturaAtomica::NomeGiornaleScartato), giornale);
    EXPECT_FALSE(ScritturaAtomica::giornalePresente(p.t.cartella().radice()));
    ASSERT_EQ(r.visti().size(), 1u);
    EXPECT_EQ(r.visti()[0].righe.value(0),
              "Il file Karvel.Jrn non è un giornale scritto da Karvel: nessun file è stato toccato.");
    EXPECT_EQ(r.visti()[0].righe.value(1), "È stato messo da parte come Karvel.Jrn.non-valido.");
}
