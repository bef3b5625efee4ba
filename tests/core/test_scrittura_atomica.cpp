#include "core/FileSicuro.h"
#include "core/ScritturaAtomica.h"
#include "support/Fixture.h"
#include "support/Interruzione.h"

#include <QDir>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>

using namespace karvel;
using karvel::test::CartellaTemporanea;

TEST(ScritturaAtomica, TuttiIFileInsieme)
{
    CartellaTemporanea t;
    t.scrivi("Karvel01.Dat", "vecchio a");
    ScritturaAtomica s;
    s.prepara(t.percorso("Karvel01.Dat"), "nuovo a");
    s.prepara(t.percorso("Karvel03.Dat"), "nuovo b");
    ASSERT_TRUE(s.esegui());
    EXPECT_EQ(t.leggi("Karvel01.Dat"), "nuovo a");
    EXPECT_EQ(t.leggi("Karvel03.Dat"), "nuovo b");
    EXPECT_EQ(QDir(t.cartella().radice()).entryList(QDir::Files).size(), 2);
}

TEST(ScritturaAtomica, UnGuastoInQualunquePassoLasciaTuttoComEra)
{
    // Two existing files and one new: 3 writes, then 2 + 2 + 1 renames.
    for (int guasto = 0; guasto < 8; ++guasto) {
        CartellaTemporanea t;
        t.scrivi("Karvel01.Dat", "vecchio a");
        t.scrivi("Karvel03.Dat", "vecchio b");
        ScritturaAtomica s;
        s.prepara(t.percorso("Karvel01.Dat"), "nuovo a");
        s.prepara(t.percorso("Karvel03.Dat"), "nuovo b");
        s.prepara(t.percorso("Karvel04.Dat"), "nuovo c");
        s.simulaGuasto(guasto);
        QString fallito;
        ASSERT_FALSE(s.esegui(&fallito)) << "step " << guasto;
        EXPECT_FALSE(fallito.isEmpty());
        EXPECT_EQ(t.leggi("Karvel01.Dat"), "vecchio a") << "step " << guasto;
        EXPECT_EQ(t.leggi("Karvel03.Dat"), "vecchio b") << "step " << guasto;
        EXPECT_FALSE(QFile::exists(t.percorso("Karvel04.Dat"))) << "step " << guasto;
        EXPECT_EQ(QDir(t.cartella().radice()).entryList(QDir::Files), (QStringList{"Karvel01.Dat", "Karvel03.Dat"}))
            << "step " << guasto;
    }
}

// Stopped after each rename of a change of two existing files and one new:
// the next start finds all three new. Stopped before the journal (a crash
// while the new contents were being written): all old, leftovers ignored.
TEST(ScritturaAtomica, InterrottaAllAvvioTuttoNuovo)
{
    auto prepara = [](const CartellaTemporanea &t) {
        t.scrivi("Karvel01.Dat", "vecchio a");
        t.scrivi("Karvel03.Dat", "vecchio b");
    };
    auto scrivi = [](const CartellaTemporanea &t) {
        ScritturaAtomica s;
        s.prepara(t.percorso("Karvel01.Dat"), "nuovo a");
        s.prepara(t.percorso("Karvel03.Dat"), "nuovo b");
        s.prepara(t.percorso("Karvel04.Dat"), "nuovo c");
        return s.esegui().ok();
    };
    for (int k = 0; k <= 5; ++k) {
        CartellaTemporanea t;
        prepara(t);
        ASSERT_EQ(test::eseguiInterrotto(k, [&] { return scrivi(t); }), test::FineFiglio::Fermato) << k;
        EXPECT_TRUE(ScritturaAtomica::giornalePresente(t.cartella().radice())) << k;
        ASSERT_TRUE(ScritturaAtomica::completaInterrotta(t.cartella().radice())) << k;
        EXPECT_EQ(t.leggi("Karvel01.Dat"), "nuovo a") << k;
        EXPECT_EQ(t.leggi("Karvel03.Dat"), "nuovo b") << k;
        EXPECT_EQ(t.leggi("Karvel04.Dat"), "nuovo c") << k;
        EXPECT_EQ(QDir(t.cartella().radice()).entryList(QDir::Files),
                  (QStringList{"Karvel01.Dat", "Karvel03.Dat", "Karvel04.Dat"}))
            << k;
    }

    // New contents written beside, no journal yet: nothing was decided.
    CartellaTemporanea t;
    prepara(t);
    t.scrivi("Karvel01.Dat.nuovo", "nuovo a");
    EXPECT_TRUE(ScritturaAtomica::completaInterrotta(t.cartella().radice()));
    EXPECT_EQ(t.leggi("Karvel01.Dat"), "vecchio a");
    EXPECT_EQ(t.leggi("Karvel03.Dat"), "vecchio b");
}

// A journal that says the change was being undone (a rename failed and the
// process died while putting the old files back) is rolled back: all old.
TEST(ScritturaAtomica, GiornaleDiRitornoRipristinaIVecchi)
{
    CartellaTemporanea t;
    t.scrivi("Karvel01.Dat", "nuovo a"); // already swapped
    t.scrivi("Karvel01.Dat.vecchio", "vecchio a");
    t.scrivi("Karvel03.Dat.vecchio", "vecchio b"); // moved aside, the new one not yet in
    t.scrivi("Karvel03.Dat.nuovo", "nuovo b");
    t.scrivi("Karvel04.Dat", "nuovo c"); // a file that did not exist before
    t.scrivi(ScritturaAtomica::NomeGiornale,
             "KARVEL SCRITTURA 1\nINDIETRO\n1 Karvel01.Dat\n1 Karvel03.Dat\n0 Karvel04.Dat\nFINE\n");
    ASSERT_TRUE(ScritturaAtomica::completaInterrotta(t.cartella().radice()));
    EXPECT_EQ(QDir(t.cartella().radice()).entryList(QDir::Files), (QStringList{"Karvel01.Dat", "Karvel03.Dat"}));
    EXPECT_EQ(t.leggi("Karvel01.Dat"), "vecchio a");
    EXPECT_EQ(t.leggi("Karvel03.Dat"), "vecchio b");
}

// The journal is written beside and renamed, so a journal cut short or naming
// anything but the bare name of a data file was not written by this program.
// Before, "INDIETRO / 0 /path" deleted that file at start-up and "AVANTI / 1
// ../victim" replaced it with "../victim.nuovo". Now the whole journal is set
// aside and no file is touched, inside the folder or out.
TEST(ScritturaAtomica, GiornaleEstraneoMessoDaParteSenzaToccareNulla)
{
    const char *giornali[] = {
        "KARVEL SCRITTURA 1\nINDIETRO\n0 %1\nFINE\n",                         // absolute path
        "KARVEL SCRITTURA 1\nAVANTI\n1 ../vittima\nFINE\n",                   // up and out
        "KARVEL SCRITTURA 1\nAVANTI\n1 Karvel01.Dat\n1 ../vittima\nFINE\n",   // one good line does not save it
        "KARVEL SCRITTURA 1\nINDIETRO\n0 Stampe/../../vittima\nFINE\n",       // through a subfolder
        "KARVEL SCRITTURA 1\nINDIETRO\n0 appunti.txt\nFINE\n",                // not a data file
        "KARVEL SCRITTURA 1\nAVANTI\n1 Karvel01.Dat\n1 KARVEL01.DAT\nFINE\n", // the same file twice
        "KARVEL SCRITTURA 1\nAVANTI\n1 Karvel01.Dat\nFINE\n0 vittima\n",      // lines after the end
        "KARVEL SCRITTURA 1\nAVANTI\n1 Karvel01.D",                           // cut short
        "KARVEL SCRITTURA 1\nAVANTI\n1 Sistemi/../../vittima\nFINE\n",        // out through the systems folder
        "KARVEL SCRITTURA 1\nAVANTI\n1 Sistemi/../Karvel01.Dat\nFINE\n",      // a data file by a detour
        "KARVEL SCRITTURA 1\nINDIETRO\n0 %1/Sistemi/Karvel1.Sis\nFINE\n",     // a system's file, absolute
        "KARVEL SCRITTURA 1\nINDIETRO\n0 Sistemi/Karvel1.Dat\nFINE\n",        // not a system's file
        "KARVEL SCRITTURA 1\nINDIETRO\n0 Sistemi/Karvel0.Sis\nFINE\n",        // no system 0
        "KARVEL SCRITTURA 1\nINDIETRO\n0 Sistemi//Karvel1.Sis\nFINE\n",       // not as a save names it
        "KARVEL SCRITTURA 1\nINDIETRO\n0 Karvel1.Sis\nFINE\n",                // outside the systems folder
    };
    for (const char *modello : giornali) {
        QTemporaryDir fuori;
        const QString vittima = QDir(fuori.path()).filePath("vittima");
        // The folder of the program inside the outer one, so that "../vittima" reaches it.
        QDir(fuori.path()).mkdir("programma");
        const QString radice = QDir(fuori.path()).filePath("programma");
        auto scrivi = [](const QString &p, const QByteArray &b) {
            QFile f(p);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(b);
        };
        scrivi(vittima, "dell'utente");
        scrivi(vittima + ".nuovo", "dell'utente, nuovo");
        scrivi(radice + "/Karvel01.Dat", "vecchio a");
        scrivi(radice + "/Karvel01.Dat.nuovo", "nuovo a");
        QString testo = QString::fromLatin1(modello);
        if (testo.contains(QLatin1String("%1"))) // the journals that name the outside file by its full path
            testo = testo.arg(vittima);
        const QByteArray giornale = testo.toUtf8();
        scrivi(radice + "/" + ScritturaAtomica::NomeGiornale, giornale);

        EXPECT_EQ(ScritturaAtomica::recupera(radice), ScritturaAtomica::Recupero::Scartato) << modello;
        auto leggi = [](const QString &p) {
            QFile f(p);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(assente)");
        };
        EXPECT_EQ(leggi(vittima), "dell'utente") << modello;
        EXPECT_EQ(leggi(vittima + ".nuovo"), "dell'utente, nuovo") << modello;
        EXPECT_EQ(leggi(radice + "/Karvel01.Dat"), "vecchio a") << modello;
        EXPECT_EQ(leggi(radice + "/Karvel01.Dat.nuovo"), "nuovo a") << modello;
        EXPECT_FALSE(ScritturaAtomica::giornalePresente(radice)) << modello;
        EXPECT_EQ(leggi(radice + "/" + ScritturaAtomica::NomeGiornaleScartato), giornale) << modello;
        // The next change goes on as usual.
        ScritturaAtomica s;
        s.prepara(radice + "/Karvel01.Dat", "nuovo");
        EXPECT_TRUE(s.esegui()) << modello;
        EXPECT_EQ(leggi(radice + "/Karvel01.Dat"), "nuovo") << modello;
    }

    // A change of anything but a data file of one folder is refused before it starts.
    CartellaTemporanea t;
    for (const QString &nome : {QStringLiteral("appunti.txt"), QStringLiteral("Stampe/Karvel01.Dat")}) {
        ScritturaAtomica s;
        s.prepara(t.percorso(CartellaProgramma::Archivio), "x");
        s.prepara(t.percorso(nome), "x");
        EXPECT_FALSE(s.esegui()) << nome.toStdString();
        EXPECT_TRUE(QDir(t.cartella().radice()).entryList(QDir::Files).isEmpty()) << nome.toStdString();
    }
}

// A change stopped before its journal leaves its new contents and the
// journal's own new copy (1.7 MB for an archiving). Before, they stayed for
// ever; now the next recovery removes every working file that no journal
// names, and nothing of the user's.
TEST(ScritturaAtomica, ResiduiSenzaGiornaleRimossi)
{
    CartellaTemporanea t;
    t.scrivi("Karvel01.Dat", "vecchio a");
    t.scrivi("Karvel01.Dat.nuovo", "nuovo a");
    t.scrivi("karvel02.dat.NUOVO", "nuovo b");
    t.scrivi("Karvel07.Dat.vecchio", "vecchio c");
    t.scrivi(ScritturaAtomica::NomeGiornale + ".nuovo", "KARVEL SCRITTURA 1\nAVANTI\n");
    t.scrivi("foto.nuovo", "dell'utente");
    t.scrivi("Karvel01.Dat.bak", "dell'utente");
    EXPECT_EQ(ScritturaAtomica::recupera(t.cartella().radice()), ScritturaAtomica::Recupero::Niente);
    QStringList rimasti = QDir(t.cartella().radice()).entryList(QDir::Files);
    rimasti.sort();
    EXPECT_EQ(rimasti, (QStringList{"Karvel01.Dat", "Karvel01.Dat.bak", "foto.nuovo"}));
    EXPECT_EQ(t.leggi("Karvel01.Dat"), "vecchio a");
}

// The two failures after the journal that used to be mishandled, each with a
// stop at every later step, as the kill tests above: the folder flush right
// after the journal fails (before, the new contents were deleted while the
// journal still named them, so a stop half-way left some files new), and the
// journal that undoes a failed rename cannot be written (before, the undoing
// went on under a journal that said forward). Whatever the stop, the next
// start finds all old or all new, and no working file.
TEST(ScritturaAtomica, GuastiDopoIlGiornaleFinisconoInUnoStatoCheIlRecuperoCompleta)
{
    const std::map<QString, QByteArray> vecchi = {{"Karvel01.Dat", "vecchio a"}, {"Karvel03.Dat", "vecchio b"}};
    const std::map<QString, QByteArray> nuovi = {
        {"Karvel01.Dat", "nuovo a"}, {"Karvel03.Dat", "nuovo b"}, {"Karvel04.Dat", "nuovo c"}};
    auto prepara = [&](const CartellaTemporanea &t) {
        for (const auto &[nome, bytes] : vecchi)
            t.scrivi(nome, bytes);
    };
    auto stato = [](const CartellaTemporanea &t) {
        std::map<QString, QByteArray> out;
        for (const QString &nome : QDir(t.cartella().radice()).entryList(QDir::Files))
            out[nome] = t.leggi(nome);
        return out;
    };
    enum Guasto { Sincronizzazione, Ritorno };
    // Sincronizzazione: undone. Ritorno (a rename fails, then the journal
    // that would undo it): the journal on the disk says forward, so the
    // change is finished.
    for (const Guasto guasto : {Sincronizzazione, Ritorno}) {
        auto scrivi = [&](const CartellaTemporanea &t) {
            ScritturaAtomica s;
            for (const auto &[nome, bytes] : nuovi)
                s.prepara(t.percorso(nome), bytes);
            if (guasto == Sincronizzazione) {
                s.simulaGuastoSincronizzazione();
            } else {
                s.simulaGuasto(5); // 3 writes, then the second file's move aside
                s.simulaGuastoGiornaleRitorno();
            }
            return s.esegui().ok();
        };
        {
            CartellaTemporanea t;
            prepara(t);
            EXPECT_EQ(scrivi(t), guasto == Ritorno) << guasto;
            EXPECT_EQ(stato(t), guasto == Ritorno ? nuovi : vecchi) << guasto;
        }
        for (int k = 0; k <= 8; ++k) {
            CartellaTemporanea t;
            prepara(t);
            test::eseguiInterrotto(k, [&] { return scrivi(t); }); // stopped, or ended on its own
            EXPECT_TRUE(ScritturaAtomica::completaInterrotta(t.cartella().radice())) << guasto << " " << k;
            const auto dopo = stato(t);
            EXPECT_TRUE(dopo == vecchi || dopo == nuovi) << guasto << " " << k;
            if (guasto == Sincronizzazione && k > 0) {
                EXPECT_EQ(dopo, vecchi) << k; // the journal was already turned back
            }
        }
    }
}

// Saving a wheeling system replaces the systems index in the program folder
// and the system's two files in "Sistemi" as one change: its journal names
// those two by their place under the program folder. Stopped after any
// rename, the next start finds all old or all new; leftovers of a change
// stopped before its journal are removed from the systems folder too.
TEST(ScritturaAtomica, IlSalvataggioDiUnSistemaPassaPerIlGiornale)
{
    const QString indice = QStringLiteral("Karvel08.Dat");
    const QString sequenze = QStringLiteral("Sistemi/Karvel2.Sis"), note = QStringLiteral("Sistemi/Karvel2.Txt");
    auto prepara = [&](const CartellaTemporanea &t) {
        QDir(t.cartella().radice()).mkdir(CartellaProgramma::Sistemi);
        t.scrivi(indice, "un sistema");
        t.scrivi("Sistemi/Karvel1.Sis", "sequenze 1");
    };
    auto salva = [&](const CartellaTemporanea &t) {
        ScritturaAtomica s;
        s.prepara(t.percorso(indice), "due sistemi");
        s.prepara(t.percorso(sequenze), "sequenze 2");
        s.prepara(t.percorso(note), "note 2");
        return s.esegui().ok();
    };
    auto stato = [&](const CartellaTemporanea &t) {
        QStringList out;
        for (const QString &nome : {indice, sequenze, note})
            out << QString::fromLatin1(QFile::exists(t.percorso(nome)) ? t.leggi(nome) : QByteArray("-"));
        QDir dir(t.cartella().radice());
        out << dir.entryList(QDir::Files).join(' ') << QDir(dir.filePath("Sistemi")).entryList(QDir::Files).join(' ');
        return out;
    };
    const QStringList nuovo = {"due sistemi", "sequenze 2", "note 2", "Karvel08.Dat", "Karvel1.Sis Karvel2.Sis Karvel2.Txt"};
    {
        CartellaTemporanea t;
        prepara(t);
        ASSERT_TRUE(salva(t));
        EXPECT_EQ(stato(t), nuovo);
    }
    // Four renames: the index aside and in, the two new files in.
    for (int k = 0; k <= 4; ++k) {
        CartellaTemporanea t;
        prepara(t);
        ASSERT_EQ(test::eseguiInterrotto(k, [&] { return salva(t); }), test::FineFiglio::Fermato) << k;
        EXPECT_EQ(ScritturaAtomica::recupera(t.cartella().radice()), ScritturaAtomica::Recupero::Completato) << k;
        EXPECT_EQ(stato(t), nuovo) << k;
    }
    // Stopped before the journal: the working files beside the system's files go.
    CartellaTemporanea t;
    prepara(t);
    t.scrivi(sequenze + ".nuovo", "sequenze 2");
    t.scrivi("Sistemi/Karvel1.Sis.vecchio", "sequenze 0");
    t.scrivi("Sistemi/schema.nuovo", "dell'utente");
    EXPECT_EQ(ScritturaAtomica::recupera(t.cartella().radice()), ScritturaAtomica::Recupero::Niente);
    EXPECT_EQ(QDir(t.percorso("Sistemi")).entryList(QDir::Files), (QStringList{"Karvel1.Sis", "schema.nuovo"}));
}

// A failed change tells the errno of the call that failed and the file it
// was writing, wherever it failed: the new content beside a file, the
// journal, a rename. Nothing has changed after any of them.
TEST(ScritturaAtomica, IlFallimentoPortaLaCausaDellaChiamata)
{
    auto prepara = [](const CartellaTemporanea &t) {
        t.scrivi("Karvel01.Dat", "vecchio a");
        t.scrivi("Karvel03.Dat", "vecchio b");
    };
    auto commit = [](const CartellaTemporanea &t) {
        auto s = std::make_unique<ScritturaAtomica>();
        s->prepara(t.percorso("Karvel01.Dat"), "nuovo a");
        s->prepara(t.percorso("Karvel03.Dat"), "nuovo b");
        return s;
    };
    const struct {
        const char *dove;
        std::function<void(ScritturaAtomica &)> guasta;
        const char *file;
    } passi[] = {
        // the second write: Karvel03.Dat's new content
        {"scrittura", [](ScritturaAtomica &) { simulaErroreDisco(ENOSPC, 1); }, "Karvel03.Dat"},
        // the third write is the journal's
        {"giornale", [](ScritturaAtomica &) { simulaErroreDisco(ENOSPC, 2); }, "Karvel.Jrn"},
        // 2 writes, Karvel01.Dat aside and in, Karvel03.Dat aside
        {"rinomina", [](ScritturaAtomica &s) { s.simulaGuasto(4, ENOSPC); }, "Karvel03.Dat"},
    };
    for (const auto &p : passi) {
        SCOPED_TRACE(p.dove);
        CartellaTemporanea t;
        prepara(t);
        const auto s = commit(t);
        p.guasta(*s);
        QString fallito;
        const EsitoScrittura e = s->esegui(&fallito);
        simulaErroreDisco(0);
        EXPECT_FALSE(e);
        EXPECT_EQ(e.codice, ENOSPC);
        EXPECT_EQ(e.nomeFile(), p.file);
        EXPECT_EQ(fallito, e.percorso);
        EXPECT_FALSE(e.inSospeso);
        EXPECT_EQ(t.leggi("Karvel01.Dat"), "vecchio a");
        EXPECT_EQ(t.leggi("Karvel03.Dat"), "vecchio b");
        EXPECT_EQ(QDir(t.cartella().radice()).entryList(QDir::Files), (QStringList{"Karvel01.Dat", "Karvel03.Dat"}));
    }
}

// The notice of a change that could be neither finished nor undone does not
// claim that nothing changed: the next start finishes it one way or the other.
TEST(ScritturaAtomica, UnaModificaInSospesoNonSiDiceAnnullata)
{
    EsitoScrittura e = EsitoScrittura::fallita(ENOSPC, "/cartella/Karvel02.Dat");
    EXPECT_EQ(e.nomeFile(), "Karvel02.Dat");
    EXPECT_EQ(
        righeErroreScrittura("Archiviazione non eseguita.", e, "Gli archivi non sono stati modificati."),
        (QStringList{"Archiviazione non eseguita.", "Spazio su disco esaurito.", "Gli archivi non sono stati modificati."}));
    e.inSospeso = true;
    EXPECT_EQ(righeErroreScrittura("Archiviazione non eseguita.", e, "Gli archivi non sono stati modificati."),
              (QStringList{"Archiviazione non eseguita.", "Spazio su disco esaurito.",
                           "Il prossimo avvio del programma completerà o annullerà la modifica."}));
    // A failure with no errno is told as a write error, never as success.
    EXPECT_FALSE(EsitoScrittura::fallita(0));
    EXPECT_EQ(EsitoScrittura::fallita(0).causa(), CausaErrore::Scrittura);
}

// What tells a change under way or cut short, for whatever lays out a folder:
// a journal, or a working file of any name, in the folder or in "Sistemi".
TEST(ScritturaAtomica, TracceDiUnaModificaInSospeso)
{
    const struct {
        const char *file;
        bool inSospeso;
    } casi[] = {
        {"Karvel.Jrn", true},
        {"karvel.jrn", true},
        {"Karvel02.Dat.nuovo", true},
        {"Karvel02.Dat.VECCHIO", true},
        {"Report.Txt.nuovo", true},
        {"Sistemi/Karvel3.Sis.nuovo", true},
        {"Sistemi/Karvel3.Txt.vecchio", true},
        {"Karvel02.Dat", false},
        {"Karvel.Jrn.non-valido", false},
        {"nuovo.txt", false},
        {"Sistemi/Karvel3.Sis", false},
    };
    for (const auto &c : casi) {
        CartellaTemporanea t;
        QDir(t.cartella().radice()).mkdir(CartellaProgramma::Sistemi);
        t.scrivi(QString::fromLatin1(c.file), "x");
        EXPECT_EQ(ScritturaAtomica::modificaInSospeso(t.cartella().radice()), c.inSospeso) << c.file;
    }
}
